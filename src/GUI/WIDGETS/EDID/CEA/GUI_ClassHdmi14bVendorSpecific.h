#ifndef GUI_CLASSHDMI14BVENDORSPECIFIC_H
#define GUI_CLASSHDMI14BVENDORSPECIFIC_H

// Editor of one HDMI 1.4b vendor-specific data block (tag 3, OUI 00-0C-03):
// source physical address, capability flags, maximum TMDS clock, the
// latencies and the HDMI video part (image size, HDMI VICs, 3D structures,
// mask and the per-VIC 3D entries).
//
// The setter takes the record as the data model's reader delivers it (image
// size and 3D_Multi_present with their bits in place); the getter gives it as
// the model's writer expects it (plain codes 0-3). 3D_Structure_ALL and
// 3D_MASK are exchanged in the block's own numbering (bit n = field_n).
//
// The block carries at most 31 bytes after its header: an Add or a switch
// that would make it longer is refused with a message. Every change of the
// block's size emits SIGNAL_ConfigurationChanged.
//
// What the form does not show comes back as loaded: the reserved bits of a
// byte while that byte's controls still show what was loaded, and the bytes
// at the block's end that no field takes. The latency boxes take only the
// even values that a latency byte can hold.

#include <functional>

#include <QBitArray>
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;
class CLASS_KIT_CHECK_ARRAY;

class CLASS_HDMI_14B_VENDOR_SPECIFIC : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_HDMI_14B_VENDOR_SPECIFIC(QWidget* parent = nullptr);
    ~CLASS_HDMI_14B_VENDOR_SPECIFIC() override;

    void InitWidget() override;

    void SetHdmi14bVendorSpecific(const CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB& hdmi14bVsdb);
    void GetHdmi14bVendorSpecific(CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB& hdmi14bVsdb);

    // The two "Add" operations (also used by the load). An Add past 7 HDMI
    // VIC rows or 20 2D VIC order rows is ignored; one that would make the
    // block longer than 31 bytes is refused with a message.
    void AddHdmiVicRow();
    void Add2dVicOrderRow();

    // Bytes after the header byte that the data model writes for the
    // current controls.
    int GetBlockPayloadSize() const;

public slots:
    void Specific3dInfoTypeHasChanged(SDWord currentIndex);

private:
    // One 2D VIC order row: its widget and its three combo boxes.
    typedef struct _SPECIFIC_3D_ROW
    {
        QWidget* rowWidget;
        QComboBox* vicOrderCombo;
        QComboBox* structureCombo;
        QComboBox* detailCombo;
        CLASS_KIT_CODE_COMBO* structureCodes;
        CLASS_KIT_CODE_COMBO* detailCodes;
        // Reserved bits 3-0 of the loaded detail byte, given back while the
        // detail combo shows the loaded detail.
        int loadedDetail;
        int detailReservedBits;
    } T_SPECIFIC_3D_ROW;

    // The reserved bits of a loaded byte and what its controls showed at
    // load.
    typedef struct _KEPT_RESERVED
    {
        int controls;
        Byte bits;
    } T_KEPT_RESERVED;

    void OnLatencyCheckBoxStateChanged();
    void OnInterlacedLatencyCheckBoxStateChanged();
    void OnHdmiVideoCheckBoxStateChanged();
    void On3dPresentCheckBoxStateChanged();
    void OnStructureAndMaskIndexChanged(SDWord currentIndex);
    void ShowHdmiVicRow(SDWord index);
    void ShowSpecific3dInfoRow(SDWord index);
    void DeleteHdmiVicRow();
    void Delete2dVicOrderRow();

    void AppendHdmiVicRow(int code);
    void Append2dVicOrderRow(int vicOrder, int structure, int detail, int detailReserved = 0);
    // What the controls of byte 6, of byte 8 and of the video flags byte show.
    int CapabilityControls() const;
    int PresenceControls() const;
    int VideoControls() const;
    void RemoveAllRows();
    // Runs after every control that can change the block's size: refuses a
    // change that makes the block too long (undo gives the control back its
    // previous state), and emits when the size changed.
    void SizeMayHaveChanged(const std::function<void()>& undo);
    bool RefuseAdd(int extraBytes);
    void UpdateDetailEnabled(const T_SPECIFIC_3D_ROW& row);

    QVBoxLayout* editorLayout;
    QSpinBox* physicalAddressSpin[4];
    QCheckBox* flagCheckBoxes[10];
    QSpinBox* tmdsSpinBox;
    QTabWidget* outerTabWidget;
    QCheckBox* hdmiVideoCheckBox;
    QComboBox* imageSizeComboBox;
    QTabWidget* innerTabWidget;
    QVBoxLayout* hdmiVicLayout;
    QComboBox* hdmiVicSelector;
    QPushButton* addHdmiVicButton;
    QPushButton* deleteHdmiVicButton;
    QList<QComboBox*> hdmiVicRows;
    QList<CLASS_KIT_CODE_COMBO*> hdmiVicCodes;
    QCheckBox* latencyCheckBox;
    QCheckBox* interlacedLatencyCheckBox;
    QSpinBox* videoLatencySpinBox;
    QSpinBox* audioLatencySpinBox;
    QSpinBox* interlacedVideoLatencySpinBox;
    QSpinBox* interlacedAudioLatencySpinBox;
    QCheckBox* threeDPresentCheckBox;
    QComboBox* structureAndMaskComboBox;
    CLASS_KIT_CHECK_ARRAY* structureChecks;
    CLASS_KIT_CHECK_ARRAY* maskChecks;
    QVBoxLayout* threeDLayout;
    QComboBox* vicOrderSelector;
    QPushButton* addVicOrderButton;
    QPushButton* deleteVicOrderButton;
    QList<T_SPECIFIC_3D_ROW> specific3dRows;

    int lastPayloadSize;
    int lastStructureAndMaskIndex;

    T_KEPT_RESERVED keptCapability;
    T_KEPT_RESERVED keptPresence;
    T_KEPT_RESERVED keptVideo;
    // The loaded bytes at the block's end that no field takes and the block
    // byte the first of them stood at; a field that grows into their place
    // takes it.
    QByteArray trailingBytes;
    SDWord trailingBytesFrom = 0;
};

#endif // GUI_CLASSHDMI14BVENDORSPECIFIC_H
