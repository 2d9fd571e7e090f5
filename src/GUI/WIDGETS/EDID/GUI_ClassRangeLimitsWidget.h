#ifndef GUI_CLASSRANGELIMITSWIDGET_H
#define GUI_CLASSRANGELIMITSWIDGET_H

// Editor of the display range limits descriptor (tag FDh): rate and clock
// limits, the kind of timing support and the parameters of a secondary GTF
// curve or of the CVT support. Every control takes only what the descriptor
// can hold in the EDID's version: rates up to 510 with the EDID 1.4 offsets
// (255 in an EDID 1.3, which has neither offsets nor the range-limits-only
// and CVT forms), the clock in steps of 10 MHz, the active pixels in steps of
// 8. A minimum rate above 255 needs its maximum at 255 or more (the offsets
// come in pairs): a rate that breaks this is refused with a message and set
// back.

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

    // The EDID version's limits (EDID 1.4 at construction). Turning to
    // EDID 1.3 brings a rate above 255 down to 255 and the range-limits-only
    // or CVT support to default GTF; true when that changed a value.
    Bool SetEdid14(Bool isEdid14);

private:
    // Runs one event-loop pass after a rate spin took a value: a minimum
    // above 255 with its maximum below 255 has no encoding, so the spin goes
    // back to the value it had, with a message.
    void CheckRatePair(QSpinBox* changed);
    // The rate spins' values as last accepted.
    void AcceptRates();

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
    // Minimum V, maximum V, minimum H, maximum H as last accepted.
    int acceptedRates[4];
};

#endif // GUI_CLASSRANGELIMITSWIDGET_H
