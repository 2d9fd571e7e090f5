/*
 * Editor widget for the HDMI Forum vendor-specific data block. InitWidget lays out the header
 * fields, a grid of flag check boxes and three optional groups (additional fields, VRR, DSC), each
 * switched by its own check box. SetHdmiForumVendorSpecific fills the controls from the data
 * model's record and GetHdmiForumVendorSpecific builds a record back from them. The group handlers
 * chain: turning additional fields off clears and disables VRR, and turning VRR off clears and
 * disables DSC. Reserved bits of loaded flag bytes and of the chunk byte are remembered at load
 * and returned only while the matching controls still show the loaded values.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

namespace
{
// GetHdmiForumVendorSpecific writes this OUI into every record it returns, whatever the loaded
// record held.
const SDWord ouiHdmiForum = 12869080; // 0xC45DD8

// A check box of a list: its text and the bit of its record array.
typedef struct _FLAG_BOX
{
    // Label of the check box, also its visible text.
    const char* text;
    // Bit index in the record's QBitArray, which need not match the box's position in the table or
    // grid.
    int bit;
} T_FLAG_BOX;

// Positions 0-7: flag byte; 8-11: UHD and 4:2:0 deep colour array.
const T_FLAG_BOX flagBoxes[12] = {{"SCDC_Present", 7}, {"RR_Capable", 6},          {"CABLE_STATUS", 5},
                                  {"CCBPCI", 4},       {"LTE_340MHz_scramble", 3}, {"Independent_view", 2},
                                  {"Dual_View", 1},    {"3D_OSD_Disparity", 0},    {"UHD_VIC", 3},
                                  {"DC_48bit_420", 2}, {"DC_36bit_420", 1},        {"DC_30bit_420", 0}};
// Bits 5-0 of byte 8; bits 6 and 7 have no box and are handled as reserved by WithKeptReserved.
const T_FLAG_BOX additionalBoxes[6] = {{"Mdelta", 5}, {"CinemaVRR", 4}, {"CNMVRR", 3},
                                       {"FVA", 2},    {"ALLM", 1},      {"FAPA_start_location", 0}};
// DSC flag bits 0-3, 6 and 7; bits 4 and 5 have no box and are handled as reserved.
const T_FLAG_BOX dscBoxes[6] = {{"DSC_10bpc", 0}, {"DSC_12bpc", 1},   {"DSC_16bpc", 2},
                                {"DSC_1p2", 7},   {"DSC_All_bpp", 3}, {"DSC_Native_420", 6}};

// The code of each item is its index in the list, so the last "Reserved" entry of maxFrlRateTexts
// gets code 7.
QList<T_KIT_CODE_ITEM> CodeItems(const QStringList& texts)
{
    QList<T_KIT_CODE_ITEM> items;
    for (int code = 0; code < texts.size(); ++code)
        items.append({code, texts.at(code)});
    return items;
}

// Index is the Max_FRL_Rate code, 0-7.
const QStringList maxFrlRateTexts = {QStringLiteral("Not Supported"),
                                     QStringLiteral("3 Gbps per Lane on 3 Lanes"),
                                     QStringLiteral("6 Gbps per Lane on 3 Lanes"),
                                     QStringLiteral("6 Gbps per Lane on 4 Lanes"),
                                     QStringLiteral("8 Gbps per Lane on 4 Lanes"),
                                     QStringLiteral("10 Gbps per Lane on 4 Lanes"),
                                     QStringLiteral("12 Gbps per Lane on 4 Lanes"),
                                     QStringLiteral("Reserved")};
const QStringList dscMaxFrlRateTexts = {QStringLiteral("no Support for Compressed Video Transport"),
                                        QStringLiteral("3 Gbps"),
                                        QStringLiteral("6 Gbps 3 Lanes"),
                                        QStringLiteral("6 Gbps 4 Lanes"),
                                        QStringLiteral("8 Gbps"),
                                        QStringLiteral("10 Gbps"),
                                        QStringLiteral("12 Gbps"),
                                        QStringLiteral("Reserved")};
// Nine entries, so DSC_MaxSlices codes 0-8 have a text.
const QStringList dscMaxSlicesTexts = {
    QStringLiteral("VESA DSC 1.2a is not supported"),
    QStringLiteral("up to 1 slice and up to (340 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 2 slice and up to (340 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 4 slice and up to (340 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 8 slice and up to (340 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 8 slice and up to (400 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 12 slice and up to (400 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("up to 16 slice and up to (400 MHz/KSliceAdjust) pixel clock per slice"),
    QStringLiteral("Reserved")};

// Check boxes from a table, laid in a grid of the given width.
void BuildChecks(QList<QCheckBox*>& boxes, const T_FLAG_BOX* table, int count, QGridLayout* grid, int columns)
{
    // Boxes fill the grid row by row: with 4 columns, position 5 lands at row 1, column 1. Boxes
    // are appended in table order, which is what lets SetChecks and GetChecks find a box by table
    // position plus first.
    for (int i = 0; i < count; ++i)
    {
        QCheckBox* box = new QCheckBox(QString::fromLatin1(table[i].text));
        boxes.append(box);
        grid->addWidget(box, i / columns, i % columns);
    }
}

void SetChecks(const QList<QCheckBox*>& boxes, const T_FLAG_BOX* table, int first, int count,
               const QBitArray& bits)
{
    for (int i = 0; i < count; ++i)
    {
        const int bit = table[i].bit;
        // A bit at or past the end of a shorter array reads as unchecked instead of being tested.
        boxes.at(first + i)->setChecked(bit < bits.size() && bits.testBit(bit));
    }
}

QBitArray GetChecks(const QList<QCheckBox*>& boxes, const T_FLAG_BOX* table, int first, int count)
{
    // The result is always 8 bits; bits that no box in the range names stay clear, e.g. positions
    // 8-11 fill bits 3-0 of byte 7 and bits 7-4 stay zero.
    QBitArray bits(8);
    for (int i = 0; i < count; ++i)
        bits.setBit(table[i].bit, boxes.at(first + i)->isChecked());
    return bits;
}

// A flag byte read from its check boxes, with the reserved bits of the
// loaded byte while the check boxes still show the loaded byte.
QBitArray WithKeptReserved(const QBitArray& shown, const QBitArray& loaded,
                           std::initializer_list<int> reserved)
{
    // With nothing loaded (an empty array, so size 0 against 8) the shown byte is used as is.
    if (loaded.size() != shown.size())
        return shown;
    QBitArray loadedShown = loaded;
    for (int bit : reserved)
        loadedShown.clearBit(bit);
    // Example: loaded byte 8 has bits 7 and 1 set; without reserved bits 6 and 7 it equals a shown
    // byte with only bit 1, so the loaded byte with bit 7 comes back. If the user clears bit 1,
    // the two differ and the shown byte, without bit 7, is returned.
    return loadedShown == shown ? loaded : shown;
}

// Returns the same spin box so the constructor's initializer list can build and configure a member
// in one expression.
QSpinBox* SetUpSpin(QSpinBox* spin, int minimum, int maximum, const char* toolTip)
{
    spin->setRange(minimum, maximum);
    spin->setToolTip(QString::fromUtf8(toolTip));
    spin->setMinimumWidth(100);
    return spin;
}

QSpinBox* MakeSpin(int minimum, int maximum, const char* toolTip)
{
    return SetUpSpin(new QSpinBox(), minimum, maximum, toolTip);
}

// A field the block holds in units of step: a typed value is taken only as a
// multiple of it (rounded when the edit ends).
QSpinBox* MakeStepSpin(int minimum, int maximum, int step, const char* toolTip)
{
    // For the TMDS rate this is range 0-1275 with step 5, so only multiples of 5 are kept.
    return SetUpSpin(new CLASS_KIT_STEP_SPIN_BOX(step), minimum, maximum, toolTip);
}
} // namespace

// Controls are created in the initializer list so InitWidget can lay them out; the code combo
// wrappers start null and are created in InitWidget.
CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("HDMI Forum Vendor Specific"), parent), editorLayout(nullptr),
      versionSpinBox(MakeSpin(0, 255, "0-255; Should be set to 1")),
      maxTmdsCharacterRateSpinBox(MakeStepSpin(0, 1275, 5, "5-1275 MHz in steps of 5; 0=\"Not indicated\"")),
      maxFrlRateComboBox(new QComboBox()),
      additionalFieldsCheckBox(new QCheckBox(QStringLiteral("Enable Additional Fields"))),
      vrrFieldsCheckBox(new QCheckBox(QStringLiteral("Enable VRR Fields"))),
      vrrMinSpinBox(MakeSpin(0, 63, "Should be 48 or less")),
      vrrMaxSpinBox(MakeSpin(0, 1023, ">= 100; 0 = BRR, 1-99 = Reserved")),
      dscFieldsCheckBox(new QCheckBox(QStringLiteral("Enable DSC Fields"))),
      dscMaxFrlRateComboBox(new QComboBox()), dscMaxSlicesComboBox(new QComboBox()),
      dscTotalChunkSpinBox(MakeSpin(0, 63, "0-63 (Bytes = 1024 x (1 + DSC_TotalChunkkBytes))")),
      loadedChunkCode(0), loadedChunkReservedBits(0), maxFrlRateCodes(nullptr), dscMaxFrlRateCodes(nullptr),
      dscMaxSlicesCodes(nullptr)
{
    // The widget is fully built by the constructor; callers need not call InitWidget again.
    InitWidget();
}

CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::~CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET() = default;

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::InitWidget()
{
    // The base class's InitWidget runs first; the editor layout is then added to mainLayout at row
    // 1, spanning 8 columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    editorLayout = new QVBoxLayout();
    mainLayout->addLayout(editorLayout, 1, 0, 1, 8);

    QFormLayout* headerForm = new QFormLayout();
    headerForm->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    headerForm->setLabelAlignment(Qt::AlignLeft);
    headerForm->setContentsMargins(0, 0, 0, 0);
    // The wrapper maps between FRL codes and combo entries, used by SetCode on load and GetCode on
    // read.
    maxFrlRateCodes = new CLASS_KIT_CODE_COMBO(maxFrlRateComboBox, CodeItems(maxFrlRateTexts));
    maxFrlRateComboBox->setMinimumWidth(100);
    // Version starts at 1, the value the tooltip asks for.
    versionSpinBox->setValue(1);
    // The OUI is shown as a fixed label and cannot be edited.
    headerForm->addRow(QStringLiteral("IEEE OUI (6 Hex Digits): "), new QLabel(QStringLiteral("C45DD8")));
    headerForm->addRow(QStringLiteral("Version: "), versionSpinBox);
    headerForm->addRow(QStringLiteral("Maximum TMDS Character rate: "), maxTmdsCharacterRateSpinBox);
    headerForm->addRow(QStringLiteral("Maximum FRL rate: "), maxFrlRateComboBox);

    QGridLayout* flagGrid = new QGridLayout();
    BuildChecks(flagCheckBoxes, flagBoxes, 12, flagGrid, 4);
    QGridLayout* additionalGrid = new QGridLayout();
    BuildChecks(additionalCheckBoxes, additionalBoxes, 6, additionalGrid, 3);

    QFormLayout* vrrForm = new QFormLayout();
    vrrForm->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    vrrForm->setLabelAlignment(Qt::AlignLeft);
    vrrForm->addRow(QStringLiteral("VRRmin Hz: "), vrrMinSpinBox);
    vrrForm->addRow(QStringLiteral("VRRmax Hz: "), vrrMaxSpinBox);

    QGridLayout* dscGrid = new QGridLayout();
    BuildChecks(dscCheckBoxes, dscBoxes, 6, dscGrid, 3);
    QFormLayout* dscForm = new QFormLayout();
    dscForm->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    dscForm->setLabelAlignment(Qt::AlignLeft);
    dscMaxFrlRateCodes = new CLASS_KIT_CODE_COMBO(dscMaxFrlRateComboBox, CodeItems(dscMaxFrlRateTexts));
    dscMaxSlicesCodes = new CLASS_KIT_CODE_COMBO(dscMaxSlicesComboBox, CodeItems(dscMaxSlicesTexts));
    dscMaxFrlRateComboBox->setMinimumWidth(100);
    dscMaxSlicesComboBox->setMinimumWidth(100);
    dscForm->addRow(QStringLiteral("DSC_Max_FRL_Rate: "), dscMaxFrlRateComboBox);
    dscForm->addRow(QStringLiteral("DSC_MaxSlices: "), dscMaxSlicesComboBox);
    dscForm->addRow(QStringLiteral("DSC_TotalChunkKBytes: "), dscTotalChunkSpinBox);
    // The DSC form sits in row 2 of the DSC grid, below the two rows of three DSC check boxes,
    // spanning all three columns.
    dscGrid->addLayout(dscForm, 2, 0, 1, 3);

    editorLayout->addLayout(headerForm);
    editorLayout->addLayout(flagGrid);
    editorLayout->addWidget(additionalFieldsCheckBox);
    editorLayout->addLayout(additionalGrid);
    editorLayout->addWidget(vrrFieldsCheckBox);
    editorLayout->addLayout(vrrForm);
    editorLayout->addWidget(dscFieldsCheckBox);
    editorLayout->addLayout(dscGrid);

    KitQueued(additionalFieldsCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnAdditionalFieldsCheckBoxStateChanged);
    KitQueued(vrrFieldsCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnVrrFieldsCheckBoxStateChanged);
    KitQueued(dscFieldsCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnDscFieldsCheckBoxStateChanged);
    // Each group is a part of the block: switching one changes the block's
    // size.
    for (QCheckBox* group : {additionalFieldsCheckBox, vrrFieldsCheckBox, dscFieldsCheckBox})
        KitQueued(group, &QCheckBox::toggled, this, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);

    // Runs the handlers once so the enabled state matches the initial unchecked group boxes: with
    // all three off, every control inside the groups ends up disabled.
    OnDscFieldsCheckBoxStateChanged();
    OnVrrFieldsCheckBoxStateChanged();
    OnAdditionalFieldsCheckBoxStateChanged();
}

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnAdditionalFieldsCheckBoxStateChanged()
{
    // Turning additional fields on only enables the VRR check box; whether DSC becomes available
    // is left to the VRR handler.
    const bool on = additionalFieldsCheckBox->isChecked();
    for (QCheckBox* box : additionalCheckBoxes)
        box->setEnabled(on);
    if (!on)
        vrrFieldsCheckBox->setChecked(false);
    vrrFieldsCheckBox->setEnabled(on);
    if (!on)
    {
        // DSC depends on VRR, so it is cleared and disabled together with it.
        dscFieldsCheckBox->setChecked(false);
        dscFieldsCheckBox->setEnabled(false);
    }
}

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnVrrFieldsCheckBoxStateChanged()
{
    // Turning VRR off clears and disables DSC as well; turning it on only enables the DSC check
    // box.
    const bool on = vrrFieldsCheckBox->isChecked();
    vrrMinSpinBox->setEnabled(on);
    vrrMaxSpinBox->setEnabled(on);
    if (!on)
        dscFieldsCheckBox->setChecked(false);
    dscFieldsCheckBox->setEnabled(on);
}

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::OnDscFieldsCheckBoxStateChanged()
{
    // Enables or disables all DSC check boxes, combos and the chunk spin together with the group
    // box.
    const bool on = dscFieldsCheckBox->isChecked();
    for (QCheckBox* box : dscCheckBoxes)
        box->setEnabled(on);
    dscMaxFrlRateComboBox->setEnabled(on);
    dscMaxSlicesComboBox->setEnabled(on);
    dscTotalChunkSpinBox->setEnabled(on);
}

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::SetHdmiForumVendorSpecific(
    const CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB& hdmiForumVsdb)
{
    versionSpinBox->setValue(hdmiForumVsdb.version);
    maxTmdsCharacterRateSpinBox->setValue(hdmiForumVsdb.maxTmdsCharacterRate);
    SetChecks(flagCheckBoxes, flagBoxes, 0, 8, hdmiForumVsdb.byte6Flags);
    SetChecks(flagCheckBoxes, flagBoxes + 8, 8, 4, hdmiForumVsdb.byte7Flags);
    maxFrlRateCodes->SetCode(hdmiForumVsdb.maxFrlRate);

    additionalFieldsCheckBox->setChecked(hdmiForumVsdb.byte8Present);
    // Kept state is reset before each load so reserved bits from an earlier block cannot be
    // returned for a block without that group.
    loadedByte8Flags = QBitArray();
    loadedDscFlags = QBitArray();
    loadedChunkReservedBits = 0;
    if (hdmiForumVsdb.byte8Present)
    {
        SetChecks(additionalCheckBoxes, additionalBoxes, 0, 6, hdmiForumVsdb.byte8Flags);
        loadedByte8Flags = hdmiForumVsdb.byte8Flags;
        // Resized to 8 bits to match GetChecks' output, otherwise WithKeptReserved would see
        // differing sizes and drop the kept bits.
        loadedByte8Flags.resize(8);
    }
    vrrFieldsCheckBox->setChecked(hdmiForumVsdb.vrrPresent);
    // VRR spins are set only when the block has VRR fields; otherwise they keep their previous
    // values.
    if (hdmiForumVsdb.vrrPresent)
    {
        vrrMinSpinBox->setValue(hdmiForumVsdb.vrrMin);
        vrrMaxSpinBox->setValue(hdmiForumVsdb.vrrMax);
    }
    dscFieldsCheckBox->setChecked(hdmiForumVsdb.dscPresent);
    if (hdmiForumVsdb.dscPresent)
    {
        SetChecks(dscCheckBoxes, dscBoxes, 0, 6, hdmiForumVsdb.dscFlags);
        dscMaxSlicesCodes->SetCode(hdmiForumVsdb.dscMaxSlices);
        dscMaxFrlRateCodes->SetCode(hdmiForumVsdb.dscMaxFrlRate);
        // The reader gives the buffer in bytes, 1024 x (code + 1).
        dscTotalChunkSpinBox->setValue(hdmiForumVsdb.dscTotalChunkKBytes / 1024 - 1);
        loadedDscFlags = hdmiForumVsdb.dscFlags;
        loadedDscFlags.resize(8);
        // The chunk code as shown after load, e.g. 4096 bytes from the reader gives 4096 / 1024 -
        // 1 = 3.
        loadedChunkCode = dscTotalChunkSpinBox->value();
        // Keeps bits 7 and 6 of the chunk byte, the bits above the 6-bit code.
        loadedChunkReservedBits = hdmiForumVsdb.chunkReservedBits & 0xC0;
    }
}

void CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::GetHdmiForumVendorSpecific(
    CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB& hdmiForumVsdb)
{
    // Each header field is read straight from its control; codes come back through the same
    // wrappers the load used.
    hdmiForumVsdb.oui = ouiHdmiForum;
    hdmiForumVsdb.version = versionSpinBox->value();
    hdmiForumVsdb.maxTmdsCharacterRate = maxTmdsCharacterRateSpinBox->value();
    hdmiForumVsdb.byte6Flags = GetChecks(flagCheckBoxes, flagBoxes, 0, 8);
    hdmiForumVsdb.byte7Flags = GetChecks(flagCheckBoxes, flagBoxes + 8, 8, 4);
    hdmiForumVsdb.maxFrlRate = maxFrlRateCodes->GetCode(0);
    hdmiForumVsdb.byte8Present = additionalFieldsCheckBox->isChecked();
    // Bits 6 and 7 of byte 8 are the reserved ones kept from the load.
    hdmiForumVsdb.byte8Flags =
        WithKeptReserved(GetChecks(additionalCheckBoxes, additionalBoxes, 0, 6), loadedByte8Flags, {6, 7});
    hdmiForumVsdb.vrrPresent = vrrFieldsCheckBox->isChecked();
    // VRR and DSC values are filled from the controls even when their group is off, so the record
    // carries whatever the disabled controls show.
    hdmiForumVsdb.vrrMin = vrrMinSpinBox->value();
    hdmiForumVsdb.vrrMax = vrrMaxSpinBox->value();
    hdmiForumVsdb.dscPresent = dscFieldsCheckBox->isChecked();
    hdmiForumVsdb.dscFlags =
        WithKeptReserved(GetChecks(dscCheckBoxes, dscBoxes, 0, 6), loadedDscFlags, {4, 5});
    hdmiForumVsdb.dscMaxSlices = dscMaxSlicesCodes->GetCode(0);
    hdmiForumVsdb.dscMaxFrlRate = dscMaxFrlRateCodes->GetCode(0);
    // The writer takes the 6-bit code.
    hdmiForumVsdb.dscTotalChunkKBytes = dscTotalChunkSpinBox->value();
    // Reserved bits come back only while the spin shows the loaded code: loaded code 3 with bits
    // 0xC0 gives 0xC0, but after changing it to 4 they become 0.
    hdmiForumVsdb.chunkReservedBits =
        dscTotalChunkSpinBox->value() == loadedChunkCode ? loadedChunkReservedBits : 0;
}
