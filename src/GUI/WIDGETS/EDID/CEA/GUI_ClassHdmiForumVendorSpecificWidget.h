#ifndef GUI_CLASSHDMIFORUMVENDORSPECIFICWIDGET_H
#define GUI_CLASSHDMIFORUMVENDORSPECIFICWIDGET_H

// Editor of one HDMI Forum vendor-specific data block (tag 3, OUI
// C4-5D-D8): version, maximum TMDS character rate, maximum FRL rate, the
// flag bits and three optional groups that nest as the block's bytes do
// (additional flags, then the VRR range, then the DSC capabilities).
//
// The setter takes the DSC total chunk in bytes, as the data model's reader
// delivers it; the getter gives the 6-bit code the model's writer expects.
// Codes that no combo item carries are kept ("Reserved (n)"). Switching a
// group on or off changes the block's size and emits
// SIGNAL_ConfigurationChanged. The reserved bits of a loaded byte (byte 8
// bits 7-6, DSC byte bits 5-4, byte 13 bits 7-6) come back while the
// controls of that byte still show what was loaded.

#include <QBitArray>
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET(QWidget* parent = nullptr);
    ~CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET() override;

    void InitWidget() override;

    void SetHdmiForumVendorSpecific(const CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB& hdmiForumVsdb);
    void GetHdmiForumVendorSpecific(CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB& hdmiForumVsdb);

private:
    void OnAdditionalFieldsCheckBoxStateChanged();
    void OnVrrFieldsCheckBoxStateChanged();
    void OnDscFieldsCheckBoxStateChanged();

    QVBoxLayout* editorLayout;
    QSpinBox* versionSpinBox;
    QSpinBox* maxTmdsCharacterRateSpinBox;
    QComboBox* maxFrlRateComboBox;
    QList<QCheckBox*> flagCheckBoxes;
    QCheckBox* additionalFieldsCheckBox;
    QList<QCheckBox*> additionalCheckBoxes;
    QCheckBox* vrrFieldsCheckBox;
    QSpinBox* vrrMinSpinBox;
    QSpinBox* vrrMaxSpinBox;
    QCheckBox* dscFieldsCheckBox;
    QList<QCheckBox*> dscCheckBoxes;
    QComboBox* dscMaxFrlRateComboBox;
    QComboBox* dscMaxSlicesComboBox;
    QSpinBox* dscTotalChunkSpinBox;

    // The loaded additional and DSC flag bytes (reserved bits included) and
    // the loaded DSC_TotalChunkKBytes code with byte 13's reserved bits.
    QBitArray loadedByte8Flags;
    QBitArray loadedDscFlags;
    int loadedChunkCode;
    Byte loadedChunkReservedBits;

    CLASS_KIT_CODE_COMBO* maxFrlRateCodes;
    CLASS_KIT_CODE_COMBO* dscMaxFrlRateCodes;
    CLASS_KIT_CODE_COMBO* dscMaxSlicesCodes;
};

#endif // GUI_CLASSHDMIFORUMVENDORSPECIFICWIDGET_H
