#ifndef GUI_CLASSVIDEOTIMINGRANGE_H
#define GUI_CLASSVIDEOTIMINGRANGE_H

// Editor of a DisplayID Video Timing Range Limits block: pixel clock,
// horizontal frequency and vertical rate limits, minimum blanking and four
// capability flags.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"

class CLASS_KIT_KEPT_DOUBLE_SPIN;

class CLASS_VIDEO_TIMING_RANGE_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                     public T_KIT_DISPLAYID_FRAME<CLASS_VIDEO_TIMING_RANGE>
{
    Q_OBJECT

public:
    CLASS_VIDEO_TIMING_RANGE_GUI(CLASS_VIDEO_TIMING_RANGE* block, QWidget* parent = nullptr);
    ~CLASS_VIDEO_TIMING_RANGE_GUI() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateVideoTimingRangeLimits(CLASS_VIDEO_TIMING_RANGE* videoTimingRangeLimits);
    void SaveCurrentConfiguration();

private:
    QDoubleSpinBox* minimumPixelClockSpin;
    QDoubleSpinBox* maximumPixelClockSpin;
    QSpinBox* minimumHorizontalFrequencySpin;
    QSpinBox* maximumHorizontalFrequencySpin;
    QSpinBox* minimumHorizontalBlankingSpin;
    QSpinBox* minimumVerticalRateSpin;
    QSpinBox* maximumVerticalRateSpin;
    QSpinBox* minimumVerticalBlankingSpin;
    QCheckBox* interlacedCheck;
    QCheckBox* standardBlankingCheck;
    QCheckBox* reducedBlankingCheck;
    QCheckBox* discreteFrequencyCheck;
    QVBoxLayout* mainBlockLayout = nullptr;
    // A loaded pixel clock of 0 lies below the spins' range: it is kept
    // until the user changes the spin.
    CLASS_KIT_KEPT_DOUBLE_SPIN* minimumPixelClock = nullptr;
    CLASS_KIT_KEPT_DOUBLE_SPIN* maximumPixelClock = nullptr;
};

#endif // GUI_CLASSVIDEOTIMINGRANGE_H
