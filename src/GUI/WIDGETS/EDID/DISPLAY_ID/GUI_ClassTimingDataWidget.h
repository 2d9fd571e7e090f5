#ifndef GUI_CLASSTIMINGDATAWIDGET_H
#define GUI_CLASSTIMINGDATAWIDGET_H

// The form of one timing of a DisplayID timing block (a page of the timing
// list editors). Its layout depends on the timing type given at
// construction: 0 Type I, 1 Type II, 2 Type III, 4 Type V, 5 Type VI; any
// other value gives the Type I layout. The page holds no model record: the
// owning editor fills and reads its controls.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_TIMING_DATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_TIMING_DATA_WIDGET(const QString& title, int timingType, QWidget* parent = nullptr);
    ~CLASS_TIMING_DATA_WIDGET() override;

    int GetTimingType() const;
    // Stores the number only; the layout stays the one built.
    void SetTimingType(int timingType);
    bool IsInterlaced() const;
    void SetInterlaced(bool interlaced);
    bool IsPreferred() const;
    void SetPreferred(bool preferred);
    // The T_ASPECT_RATIO code of the aspect combo's current text.
    int GetAspectRatio() const;
    void SetAspectRatio(int code);
    int GetStereoMode() const;
    void SetStereoMode(int mode);
    bool IsReducedBlanking() const;
    void SetReducedBlanking(bool reducedBlanking);
    bool IsFractionalRate() const;
    void SetFractionalRate(bool fractionalRate);
    bool HasAdditionalInfo() const;
    void SetAdditionalInfo(bool additionalInfo);
    bool GetHPolarity() const;
    bool GetVPolarity() const;
    void SetHPolarity(bool positive);
    void SetVPolarity(bool positive);

public slots:
    void SLOT_ManageAdditionalType6Widgets(SDWord checkState);

private:
    void InitTimingWidget(int type);

    QGridLayout* pageGrid;
    int timingType;
    QCheckBox* interlacedCheck = nullptr;
    QCheckBox* preferredCheck = nullptr;
    QComboBox* aspectRatioCombo = nullptr;
    QComboBox* stereoCombo = nullptr;
    QCheckBox* reducedBlankingCheck = nullptr;
    QCheckBox* fractionalRateCheck = nullptr;
    QDoubleSpinBox* pixelClockSpin = nullptr;
    QSpinBox* horizontalActiveSpin = nullptr;
    QSpinBox* horizontalBlankSpin = nullptr;
    QSpinBox* horizontalFrontPorchSpin = nullptr;
    QSpinBox* horizontalSyncWidthSpin = nullptr;
    QSpinBox* verticalActiveSpin = nullptr;
    QSpinBox* verticalBlankSpin = nullptr;
    QSpinBox* verticalFrontPorchSpin = nullptr;
    QSpinBox* verticalSyncWidthSpin = nullptr;
    QSpinBox* refreshRateSpin = nullptr;
    QPushButton* verticalPlusButton = nullptr;
    QPushButton* verticalMinusButton = nullptr;
    bool verticalPolarity = false;
    QPushButton* horizontalPlusButton = nullptr;
    QPushButton* horizontalMinusButton = nullptr;
    bool horizontalPolarity = false;
    QButtonGroup* verticalPolarityGroup = nullptr;
    QButtonGroup* horizontalPolarityGroup = nullptr;
    QHBoxLayout* horizontalPolarityRow = nullptr;
    QHBoxLayout* verticalPolarityRow = nullptr;
    QCheckBox* additionalInfoCheck = nullptr;
    QSpinBox* aspectMultiplierSpin = nullptr;
    QSpinBox* verticalImageBaseSizeSpin = nullptr;
    QSpinBox* sizeMultiplierSpin = nullptr;
    QLabel* aspectMultiplierLabel = nullptr;
    QLabel* verticalImageBaseSizeLabel = nullptr;
    QLabel* sizeMultiplierLabel = nullptr;
};

#endif // GUI_CLASSTIMINGDATAWIDGET_H
