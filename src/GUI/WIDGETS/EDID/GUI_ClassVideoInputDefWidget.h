#ifndef GUI_CLASSVIDEOINPUTDEFWIDGET_H
#define GUI_CLASSVIDEOINPUTDEFWIDGET_H

// Editor of the video input definition of the base block (byte 20): an
// analog input with its signal level and sync capabilities, or a digital
// input with its colour bit depth and interface (EDID 1.4) or the DFP 1.x
// flag (EDID 1.3). The controls of the kind not chosen are disabled; those
// of the other revision are hidden. Hidden and disabled controls are still
// read by the getter. The reserved bits of a loaded EDID 1.3 digital input
// come back as they were.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_VIDEO_INPUT_DEF_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_VIDEO_INPUT_DEF_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_VIDEO_INPUT_DEF_WIDGET() override;

    void InitWidget() override;

    // Fills the flag and both records, whichever kind is chosen.
    void GetVideoInputDefinition(bool& isDigital, CLASS_EDID::T_ANALOG_VIDEO_INPUT& analog,
                                 CLASS_EDID::T_DIGITAL_VIDEO_INPUT& digital) const;
    // Chooses the kind (emitting SIGNAL_ChangeDisplayMode), then fills the
    // controls of that kind only from its record.
    void SetVideoInputDefinition(bool isDigital, const CLASS_EDID::T_ANALOG_VIDEO_INPUT& analog,
                                 const CLASS_EDID::T_DIGITAL_VIDEO_INPUT& digital);
    // EDID 1.4 shows the bit depth and interface rows, EDID 1.3 the DFP row.
    void SetEdid14(bool edid14);
    // What the rows shown give for a digital input, in the words of the
    // controls (color bit depth "8 Bits", interface "DVI", or "VESA DFP 1.x
    // compatible" checked); "an analog input" for an analog one.
    QString DescribeInput() const;
    // Enables the controls of the chosen kind and emits SIGNAL_ChangeDisplayMode.
    void UpdateDisplayMode();

signals:
    void SIGNAL_ChangeDisplayMode(Bool isDigital);

private:
    QGridLayout* innerGrid;
    QRadioButton* analogRadio;
    QComboBox* signalLevelCombo;
    QCheckBox* blankSetupCheck;
    QCheckBox* separateSyncCheck;
    QCheckBox* compositeSyncCheck;
    QCheckBox* syncOnGreenCheck;
    QCheckBox* serrationCheck;
    QRadioButton* digitalRadio;
    QComboBox* bitDepthCombo;
    QComboBox* interfaceCombo;
    QLabel* bitDepthCaption;
    QLabel* interfaceCaption;
    QCheckBox* dfpCheck;
    QLabel* dfpCaption;
    // The codes of the three combos; a code no item carries is shown as a
    // reserved item and given back unchanged.
    CLASS_KIT_CODE_COMBO* signalLevelCodes;
    CLASS_KIT_CODE_COMBO* bitDepthCodes;
    CLASS_KIT_CODE_COMBO* interfaceCodes;
    // The revision last given (the rows shown).
    bool isEdid14;
    // Bits 6-1 of a loaded EDID 1.3 digital input (reserved there, no
    // control shows them): given back until the user picks the analog kind.
    Byte reservedBits13;
};

#endif // GUI_CLASSVIDEOINPUTDEFWIDGET_H
