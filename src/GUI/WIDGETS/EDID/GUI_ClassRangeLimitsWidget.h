#ifndef GUI_CLASSRANGELIMITSWIDGET_H
#define GUI_CLASSRANGELIMITSWIDGET_H

// Editor of the display range limits descriptor (tag FDh): rate and clock
// limits, the kind of timing support and the parameters of a secondary GTF
// curve or of the CVT support. Every spin covers the values its field can
// hold; the bytes no control shows are the data model's to keep.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_KIT_CODE_RADIOS;
class CLASS_KIT_CODE_COMBO;

class CLASS_RANGE_LIMITS_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_RANGE_LIMITS_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_RANGE_LIMITS_WIDGET() override;

    void InitWidget() override;

    CLASS_EDID::T_RANGE_LIMITS GetRangeLimits() const;
    void SetRangeLimits(const CLASS_EDID::T_RANGE_LIMITS& limits);

    // Shows and enables the parameter group of the chosen support kind.
    void SwitchTimingSupport(int index);

private:
    QHBoxLayout* groupRow;
    QGroupBox* limitsGroup;
    QGridLayout* limitsGrid;
    QSpinBox* minVRateSpin;
    QSpinBox* maxVRateSpin;
    QSpinBox* minHRateSpin;
    QSpinBox* maxHRateSpin;
    QSpinBox* maxPixelClockSpin;
    QComboBox* supportCombo;
    QGroupBox* gtfGroup;
    QGridLayout* gtfGrid;
    QSpinBox* startFrequencySpin;
    QSpinBox* c2Spin;
    QSpinBox* mSpin;
    QSpinBox* kSpin;
    QSpinBox* j2Spin;
    QGroupBox* cvtGroup;
    QVBoxLayout* cvtBox;
    QGridLayout* cvtGrid;
    QGridLayout* aspectGrid;
    QSpinBox* pixelClockPrecisionSpin;
    QSpinBox* versionSpin;
    QSpinBox* revisionSpin;
    QSpinBox* maxActivePixelsSpin;
    QSpinBox* preferredRefreshSpin;
    QCheckBox* standardBlankingCheck;
    QCheckBox* reducedBlankingCheck;
    QCheckBox* hShrinkCheck;
    QCheckBox* vShrinkCheck;
    QCheckBox* hStretchCheck;
    QCheckBox* vStretchCheck;
    QCheckBox* supported4x3Check;
    QCheckBox* supported16x9Check;
    QCheckBox* supported16x10Check;
    QCheckBox* supported5x4Check;
    QCheckBox* supported15x9Check;
    QRadioButton* preferred4x3Radio;
    QRadioButton* preferred16x9Radio;
    QRadioButton* preferred16x10Radio;
    QRadioButton* preferred5x4Radio;
    QRadioButton* preferred15x9Radio;
    QButtonGroup* preferredGroup;
    // The preferred radios with their aspect codes.
    CLASS_KIT_CODE_RADIOS* preferredRadios;
    CLASS_KIT_CODE_COMBO* supportCodes;
};

#endif // GUI_CLASSRANGELIMITSWIDGET_H
