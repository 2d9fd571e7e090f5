/*
 * Edits an HDMI 1.4b vendor-specific data block: the physical address, ten capability flags, the
 * TMDS clock, the latencies, and the HDMI video and 3D fields, including rows of HDMI VICs and of
 * 2D-VIC-order 3D entries. Every change that can alter the block's length goes through
 * SizeMayHaveChanged. That method recomputes the payload with GetBlockPayloadSize and undoes a
 * change that grows the block past the CTA limit. It emits SIGNAL_ConfigurationChanged whenever
 * the size changes. SetHdmi14bVendorSpecific loads a record and keeps its reserved bits together
 * with a snapshot of the controls. GetHdmi14bVendorSpecific gives those bits back only while the
 * controls still match the snapshot.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CtaBlockLimit.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

namespace
{
const int maxHdmiVicRows = 7; // HDMI_VIC_LEN has 3 bits
// Most 3D rows the editor holds: Add2dVicOrderRow stops there, and SetHdmi14bVendorSpecific drops
// loaded entries beyond it.
const int maxVicOrderRows = 20;
// Written into every record by GetHdmi14bVendorSpecific; the label in InitWidget shows the same
// value, which the user cannot edit.
const SDWord ouiHdmi14b = 3075; // 0x000C03

// 3D_Structure codes from this one on carry a 3D_Detail byte in the block.
const int firstStructureWithDetail = 8;

// Index of the 3D structure combo of a 2D VIC order row -> HDMI 3D_Structure code.
const QMap<int, int> Hdmi3dStructureCodeMap = {{0, 15}, {1, 0}, {2, 8}, {3, 6}, {4, 1},
                                               {5, 2},  {6, 3}, {7, 4}, {8, 5}};
// Texts indexed by the map's key, that is by combo position: position 2 reads "Side-by-Side
// (Half)" and carries code 8.
const char* const structureItems[9] = {"Reserved",
                                       "Frame Packing",
                                       "Side-by-Side (Half)",
                                       "Top and Bottom",
                                       "Field Alternative",
                                       "Line Alternative",
                                       "Side-by-Side (Full)",
                                       "L + Depth",
                                       "L + Depth + Graphics-depth"};

QList<T_KIT_CODE_ITEM> StructureItems()
{
    QList<T_KIT_CODE_ITEM> items;
    // QMap walks its keys in ascending order, so the items come out in the order of the text
    // table, each paired with its structure code.
    for (auto it = Hdmi3dStructureCodeMap.cbegin(); it != Hdmi3dStructureCodeMap.cend(); ++it)
        items.append({it.value(), QString::fromLatin1(structureItems[it.key()])});
    return items;
}

// Sixteen items, one for each 4-bit 3D_Detail value: the first loop gives codes 2 to 5, the second
// gives codes 11 to 15.
QList<T_KIT_CODE_ITEM> DetailItems()
{
    QList<T_KIT_CODE_ITEM> items = {{0, QStringLiteral("ALL")}, {1, QStringLiteral("HORIZONTAL")}};
    for (int i = 1; i <= 4; ++i)
        items.append({1 + i, QStringLiteral("NOT_IN_USE") + QString::number(i)});
    items.append({6, QStringLiteral("ALL_QUINCUNX")});
    items.append({7, QStringLiteral("ODD_L_ODD_R")});
    items.append({8, QStringLiteral("ODD_L_EVEN_R")});
    items.append({9, QStringLiteral("EVEN_L_ODD_R")});
    items.append({10, QStringLiteral("EVEN_L_EVEN_R")});
    for (int i = 1; i <= 5; ++i)
        items.append({10 + i, QStringLiteral("Reserved") + QString::number(i)});
    return items;
}

QList<T_KIT_CODE_ITEM> HdmiVicItems()
{
    // Items for HDMI VIC codes 0 to 4.
    return {{0, QStringLiteral("Reserved")},
            {1, QStringLiteral("4K x 2K 29.97, 30 Hz")},
            {2, QStringLiteral("4K x 2K 25 Hz")},
            {3, QStringLiteral("4K x 2K 23.98, 24 Hz")},
            {4, QStringLiteral("4K x 24 Hz (SMPTE)")}};
}

// The nine supported 3D structures: bit of 3D_Structure_ALL, text and place.
const QList<T_KIT_CHECK_ENTRY> structureEntries = {
    {0, "Frame Packing", 0, 0},       {6, "Top and Bottom", 0, 1},
    {3, "Side-by-Side (Full)", 1, 0}, {8, "Side-by-Side (Half) with horizontal sub-sampling", 1, 1},
    {2, "Line Alternative", 2, 0},    {15, "Side-by-Side (Half) with all quincunx sub-sampling", 2, 1},
    {4, "L + Depth", 3, 0},           {5, "L + Depth + Graphics-depth", 3, 1},
    {1, "Field Alternative", 4, 0},
};

// "VIC Index1" to "VIC Index16", four to a row; box n is 3D_MASK bit n - 1.
QList<T_KIT_CHECK_ENTRY> MaskEntries()
{
    // The entries keep pointers from constData, so the texts must outlive the returned list;
    // static storage gives them that. Every call rewrites the same sixteen strings with the same
    // content.
    static QByteArray texts[16];
    QList<T_KIT_CHECK_ENTRY> entries;
    for (int n = 1; n <= 16; ++n)
    {
        texts[n - 1] = "VIC Index" + QByteArray::number(n);
        // Example: n = 6 gives 3D_MASK bit 5, placed at row 1, column 1.
        entries.append({n - 1, texts[n - 1].constData(), (n - 1) / 4, (n - 1) % 4});
    }
    return entries;
}

QSpinBox* MakeSpin(int minimum, int maximum, int step)
{
    QSpinBox* spin = new QSpinBox();
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

// Byte 7 holds the clock in units of 5 MHz: a typed clock is taken only as a
// multiple of 5 (rounded when the edit ends).
QSpinBox* MakeTmdsSpin()
{
    // 1275 is 255 x 5, the highest clock one byte can carry.
    QSpinBox* spin = new CLASS_KIT_STEP_SPIN_BOX(5);
    spin->setRange(0, 1275);
    return spin;
}

// A latency byte v stands for 2 x (v - 1) ms: -2 ms (byte 0, no information)
// to 508 ms (byte 255), so every loaded value is shown. Only even values can
// be written: a typed odd value is rounded when the edit ends.
QSpinBox* MakeLatencySpin()
{
    QSpinBox* spin = new CLASS_KIT_STEP_SPIN_BOX(2);
    spin->setRange(-2, 508);
    return spin;
}

// The reserved bits of a loaded byte while its controls show what they
// showed at load; none once the user has changed them.
template <typename T_KEPT> Byte KeptBits(const T_KEPT& kept, int controls)
{
    // Example: the form loads with only flag 0 checked, so controls is 1. Unchecking that flag
    // makes the value 0, and the bits drop out. Checking it again gives 1, and the loaded bits
    // return.
    return kept.controls == controls ? kept.bits : 0;
}

// A bit array of 16 entries from a record's array (missing entries clear).
QBitArray Sixteen(const QBitArray& bits)
{
    QBitArray copy = bits;
    // Truncates a longer array and pads a shorter one with false, so SetBits always gets exactly
    // 16 entries.
    copy.resize(16);
    return copy;
}
} // namespace

CLASS_HDMI_14B_VENDOR_SPECIFIC::CLASS_HDMI_14B_VENDOR_SPECIFIC(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("HDMI 1.4B Vendor Specific"), parent),
      editorLayout(new QVBoxLayout()), tmdsSpinBox(MakeTmdsSpin()), outerTabWidget(new QTabWidget()),
      hdmiVideoCheckBox(new QCheckBox(QStringLiteral("HDMI Video/3D"))), imageSizeComboBox(new QComboBox()),
      innerTabWidget(new QTabWidget()), hdmiVicLayout(new QVBoxLayout()), hdmiVicSelector(new QComboBox()),
      addHdmiVicButton(new QPushButton(QStringLiteral("Add"))),
      deleteHdmiVicButton(new QPushButton(QStringLiteral("Delete"))),
      latencyCheckBox(new QCheckBox(QStringLiteral("Latency field is present"))),
      interlacedLatencyCheckBox(new QCheckBox(QStringLiteral("Interlaced Latency field is present"))),
      videoLatencySpinBox(MakeLatencySpin()), audioLatencySpinBox(MakeLatencySpin()),
      interlacedVideoLatencySpinBox(MakeLatencySpin()), interlacedAudioLatencySpinBox(MakeLatencySpin()),
      threeDPresentCheckBox(new QCheckBox(QStringLiteral("3D is Present"))),
      structureAndMaskComboBox(new QComboBox()), structureChecks(new CLASS_KIT_CHECK_ARRAY(16, this)),
      maskChecks(new CLASS_KIT_CHECK_ARRAY(16, this)), threeDLayout(new QVBoxLayout()),
      vicOrderSelector(new QComboBox()), addVicOrderButton(new QPushButton(QStringLiteral("Add"))),
      deleteVicOrderButton(new QPushButton(QStringLiteral("Delete"))), lastPayloadSize(0),
      lastStructureAndMaskIndex(0), keptCapability{0, 0}, keptPresence{0, 0}, keptVideo{0, 0}
{
    // Each spin holds one nibble of the address A.B.C.D.
    for (int i = 0; i < 4; ++i)
        physicalAddressSpin[i] = MakeSpin(0, 15, 1);
    // The order matters: GetBlockPayloadSize and CapabilityControls treat flags 0-5 as the
    // capability flags. PresenceControls puts flags 6-9 with the presence byte.
    static const char* const flagTexts[10] = {"Supports ACP, ISRC1 or ISRC2",
                                              "Supports 48 bits/pixel",
                                              "Supports 36 bits/pixel",
                                              "Supports 30 bits/pixel",
                                              "Supports YCbCr 4:4:4 in Deep Color modes",
                                              "Supports DVI dual-link operation",
                                              "CNC0 - Graphics (text) supported",
                                              "CNC1 - Photo supported",
                                              "CNC2 - Cinema supported",
                                              "CNC3 - Game supported"};
    for (int i = 0; i < 10; ++i)
        flagCheckBoxes[i] = new QCheckBox(QString::fromLatin1(flagTexts[i]));
    // Runs only after every control above exists, since InitWidget lays them out and wires them.
    InitWidget();
}

CLASS_HDMI_14B_VENDOR_SPECIFIC::~CLASS_HDMI_14B_VENDOR_SPECIFIC() = default;

void CLASS_HDMI_14B_VENDOR_SPECIFIC::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    // Uses the grid set up by the base class's InitWidget, one row below its contents and eight
    // columns wide.
    mainLayout->addLayout(editorLayout, 1, 0, 1, 8);

    // OUI (shown, never edited) and source physical address A.B.C.D.
    QHBoxLayout* ouiRow = new QHBoxLayout();
    ouiRow->addWidget(new QLabel(QStringLiteral("IEEE OUI:")));
    ouiRow->addWidget(new QLabel(QStringLiteral("000c03")));
    QHBoxLayout* addressRow = new QHBoxLayout();
    addressRow->addWidget(new QLabel(QStringLiteral("Physical Address: ")));
    for (QSpinBox* spin : physicalAddressSpin)
        addressRow->addWidget(spin);

    QFormLayout* flagForm = new QFormLayout();
    flagForm->setFormAlignment(Qt::AlignLeft);
    flagForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two boxes to a row: row r holds flags 2r and 2r + 1.
    for (int row = 0; row < 5; ++row)
        flagForm->addRow(flagCheckBoxes[2 * row], flagCheckBoxes[2 * row + 1]);

    QHBoxLayout* tmdsRow = new QHBoxLayout();
    tmdsRow->addWidget(new QLabel(QStringLiteral("Maximum TMDS Clock rate:")));
    tmdsRow->addWidget(tmdsSpinBox);

    // "Audio/Video Latency" page.
    QWidget* latencyPage = new QWidget();
    QFormLayout* latencyForm = new QFormLayout(latencyPage);
    latencyForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QSpinBox* spin : {videoLatencySpinBox, audioLatencySpinBox, interlacedVideoLatencySpinBox,
                           interlacedAudioLatencySpinBox})
        spin->setMinimumWidth(100);
    latencyForm->addRow(latencyCheckBox);
    latencyForm->addRow(QStringLiteral("Video Latency:"), videoLatencySpinBox);
    latencyForm->addRow(QStringLiteral("Audio Latency:"), audioLatencySpinBox);
    latencyForm->addRow(interlacedLatencyCheckBox);
    latencyForm->addRow(QStringLiteral("Interlaced Video Latency:"), interlacedVideoLatencySpinBox);
    latencyForm->addRow(QStringLiteral("Interlaced Audio Latency:"), interlacedAudioLatencySpinBox);
    // Both start unchecked; the handler calls at the end of InitWidget then set the enabled states
    // to match.
    latencyCheckBox->setChecked(false);
    interlacedLatencyCheckBox->setChecked(false);
    outerTabWidget->addTab(latencyPage, QStringLiteral("Audio/Video Latency"));

    // "HDMI Video/3D" page.
    QWidget* videoPage = new QWidget();
    QFormLayout* videoForm = new QFormLayout(videoPage);
    videoForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The combo index is the 2-bit Image_Size value.
    imageSizeComboBox->addItems(
        {QStringLiteral("No additional information"), QStringLiteral("Only indicates correct aspect ratio"),
         QStringLiteral("Accurate to 1 cm"), QStringLiteral("Must be multiplied by 5 in both directions")});
    videoForm->addRow(hdmiVideoCheckBox);
    videoForm->addRow(QStringLiteral("Image Size:"), imageSizeComboBox);
    // The inner tabs are hidden, not only disabled, while HDMI Video is unchecked (see
    // OnHdmiVideoCheckBoxStateChanged).
    videoForm->addRow(innerTabWidget);
    hdmiVideoCheckBox->setChecked(false);
    outerTabWidget->addTab(videoPage, QStringLiteral("HDMI Video/3D"));

    // "HDMI VICs" page.
    QWidget* vicPage = new QWidget();
    vicPage->setLayout(hdmiVicLayout);
    QHBoxLayout* vicSelectorRow = new QHBoxLayout();
    vicSelectorRow->addWidget(new QLabel(QStringLiteral("HDMI VIC")));
    vicSelectorRow->addWidget(hdmiVicSelector);
    vicSelectorRow->addWidget(addHdmiVicButton);
    vicSelectorRow->addWidget(deleteHdmiVicButton);
    hdmiVicLayout->addLayout(vicSelectorRow);
    hdmiVicLayout->setAlignment(vicSelectorRow, Qt::AlignTop);
    innerTabWidget->addTab(vicPage, QStringLiteral("HDMI VICs"));

    // "3D" page.
    QWidget* threeDPage = new QWidget();
    threeDPage->setLayout(threeDLayout);
    threeDLayout->addWidget(threeDPresentCheckBox);
    QHBoxLayout* structureAndMaskRow = new QHBoxLayout();
    structureAndMaskRow->addWidget(new QLabel(QStringLiteral("Structure and Mask:")));
    structureAndMaskRow->addWidget(structureAndMaskComboBox);
    threeDLayout->addLayout(structureAndMaskRow);
    QGroupBox* structureGroup = new QGroupBox(QStringLiteral("Supported 3D Structures"));
    QGridLayout* structureGrid = new QGridLayout(structureGroup);
    structureChecks->Build(structureGrid, structureEntries);
    threeDLayout->addWidget(structureGroup);
    QGroupBox* maskGroup = new QGroupBox(QStringLiteral("Supported Structures VIC Index Mask"));
    QGridLayout* maskGrid = new QGridLayout(maskGroup);
    maskChecks->Build(maskGrid, MaskEntries());
    threeDLayout->addWidget(maskGroup);
    QHBoxLayout* vicOrderRow = new QHBoxLayout();
    vicOrderRow->addWidget(new QLabel(QStringLiteral("Specific VIC 3D Information")));
    vicOrderRow->addWidget(vicOrderSelector);
    vicOrderRow->addWidget(addVicOrderButton);
    vicOrderRow->addWidget(deleteVicOrderButton);
    threeDLayout->addLayout(vicOrderRow);
    threeDLayout->setAlignment(vicOrderRow, Qt::AlignTop);
    innerTabWidget->addTab(threeDPage, QStringLiteral("3D"));

    threeDPresentCheckBox->setChecked(false);
    // The index is the 3D_Multi_present value 0-3; OnStructureAndMaskIndexChanged turns it into
    // the enabled state of the two check grids.
    structureAndMaskComboBox->addItems({QStringLiteral("Neither present"), QStringLiteral("Structure only"),
                                        QStringLiteral("Structure and Mask"), QStringLiteral("Reserved")});

    editorLayout->addLayout(ouiRow);
    editorLayout->addLayout(addressRow);
    editorLayout->addLayout(flagForm);
    editorLayout->addLayout(tmdsRow);
    editorLayout->addWidget(outerTabWidget);

    // Connections, all queued.
    KitQueued(latencyCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::OnLatencyCheckBoxStateChanged);
    KitQueued(interlacedLatencyCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::OnInterlacedLatencyCheckBoxStateChanged);
    KitQueued(hdmiVideoCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::OnHdmiVideoCheckBoxStateChanged);
    // Rows are added only through these queued slots, and each add checks the row limit and the
    // block limit first.
    KitQueued(addHdmiVicButton, &QPushButton::clicked, this, &CLASS_HDMI_14B_VENDOR_SPECIFIC::AddHdmiVicRow);
    KitQueued(deleteHdmiVicButton, &QPushButton::clicked, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::DeleteHdmiVicRow);
    KitQueued(hdmiVicSelector, &QComboBox::currentIndexChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::ShowHdmiVicRow);
    KitQueued(structureAndMaskComboBox, &QComboBox::currentIndexChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::OnStructureAndMaskIndexChanged);
    KitQueued(threeDPresentCheckBox, &QCheckBox::stateChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::On3dPresentCheckBoxStateChanged);
    KitQueued(addVicOrderButton, &QPushButton::clicked, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::Add2dVicOrderRow);
    KitQueued(deleteVicOrderButton, &QPushButton::clicked, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::Delete2dVicOrderRow);
    KitQueued(vicOrderSelector, &QComboBox::currentIndexChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::ShowSpecific3dInfoRow);
    // The capability flags and the TMDS clock decide how many of bytes 6-8
    // the block carries.
    for (QCheckBox* flag : flagCheckBoxes)
        KitQueued(flag, &QCheckBox::stateChanged, this, [this]() { SizeMayHaveChanged(nullptr); });
    // No undo here: a flag or clock change that grows the block past the limit is still accepted.
    // The call only refreshes the stored size and signals.
    KitQueued(tmdsSpinBox, &QSpinBox::valueChanged, this, [this]() { SizeMayHaveChanged(nullptr); });

    // The rules run once on the initial states.
    lastPayloadSize = GetBlockPayloadSize();
    // Called directly, so the enabled states and the size reference are right before any queued
    // signal arrives.
    OnLatencyCheckBoxStateChanged();
    OnInterlacedLatencyCheckBoxStateChanged();
    OnHdmiVideoCheckBoxStateChanged();
    On3dPresentCheckBoxStateChanged();
    OnStructureAndMaskIndexChanged(structureAndMaskComboBox->currentIndex());
}

// ----- Rules ---------------------------------------------------------------------------------

void CLASS_HDMI_14B_VENDOR_SPECIFIC::OnLatencyCheckBoxStateChanged()
{
    // The interlaced box can be changed only while the latencies are on.
    const bool on = latencyCheckBox->isChecked();
    videoLatencySpinBox->setEnabled(on);
    audioLatencySpinBox->setEnabled(on);
    interlacedLatencyCheckBox->setEnabled(on);
    // The undo only runs when this change grew the block past the limit. Unchecking the box queues
    // this handler again, and that run disables the spins once more.
    SizeMayHaveChanged([this]() { latencyCheckBox->setChecked(false); });
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::OnInterlacedLatencyCheckBoxStateChanged()
{
    const bool on = interlacedLatencyCheckBox->isChecked();
    interlacedVideoLatencySpinBox->setEnabled(on);
    interlacedAudioLatencySpinBox->setEnabled(on);
    SizeMayHaveChanged([this]() { interlacedLatencyCheckBox->setChecked(false); });
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::OnHdmiVideoCheckBoxStateChanged()
{
    const bool on = hdmiVideoCheckBox->isChecked();
    imageSizeComboBox->setEnabled(on);
    // The VIC and 3D pages are hidden while HDMI Video is off.
    innerTabWidget->setVisible(on);
    SizeMayHaveChanged([this]() { hdmiVideoCheckBox->setChecked(false); });
}

// Asks for no size check: 3D_present does not enter GetBlockPayloadSize. It does enter
// VideoControls, so toggling it changes whether the kept video bits are given back.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::On3dPresentCheckBoxStateChanged()
{
    const bool on = threeDPresentCheckBox->isChecked();
    structureAndMaskComboBox->setEnabled(on);
    vicOrderSelector->setEnabled(on);
    addVicOrderButton->setEnabled(on);
    deleteVicOrderButton->setEnabled(on);
    // Each existing 3D row follows the box; rows added later take the same state in
    // Append2dVicOrderRow.
    for (const T_SPECIFIC_3D_ROW& row : specific3dRows)
        row.rowWidget->setEnabled(on);
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::OnStructureAndMaskIndexChanged(SDWord currentIndex)
{
    // Check can give no box for a bit: the structure array has 16 bits but only nine boxes, so the
    // lambda skips the empty bits.
    const auto enableAll = [](CLASS_KIT_CHECK_ARRAY* checks, bool on)
    {
        for (int bit = 0; bit < checks->Size(); ++bit)
            if (QCheckBox* box = checks->Check(bit))
                box->setEnabled(on);
    };
    // "Neither present" and "Reserved" carry no structure or mask field, so both grids are
    // disabled.
    if (currentIndex == 0 || currentIndex == 3)
    {
        enableAll(structureChecks, false);
        enableAll(maskChecks, false);
    }
    else if (currentIndex == 1)
    {
        enableAll(structureChecks, true);
        // The block carries no mask with "Structure only".
        enableAll(maskChecks, false);
    }
    else if (currentIndex == 2)
    {
        enableAll(structureChecks, true);
        enableAll(maskChecks, true);
    }
    // The old index is saved before it is overwritten, so the undo can restore the index that was
    // in effect. The undo's setCurrentIndex queues this handler again, which then syncs
    // lastStructureAndMaskIndex back.
    const int previous = lastStructureAndMaskIndex;
    lastStructureAndMaskIndex = structureAndMaskComboBox->currentIndex();
    SizeMayHaveChanged([this, previous]() { structureAndMaskComboBox->setCurrentIndex(previous); });
}

// One slot serves every row's structure combo; the sender tells which row changed.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::Specific3dInfoTypeHasChanged(SDWord currentIndex)
{
    Q_UNUSED(currentIndex);
    QObject* origin = sender();
    for (const T_SPECIFIC_3D_ROW& row : specific3dRows)
    {
        if (row.structureCombo != origin)
            continue;
        UpdateDetailEnabled(row);
        QComboBox* combo = row.structureCombo;
        // Each combo keeps its own last accepted index in the "previousIndex" property, the undo
        // target for this row.
        const int previous = combo->property("previousIndex").toInt();
        combo->setProperty("previousIndex", combo->currentIndex());
        // The lambda captures the combo itself, so the undo reaches the right row even if other
        // rows are added or removed in between.
        SizeMayHaveChanged([combo, previous]() { combo->setCurrentIndex(previous); });
        return;
    }
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::UpdateDetailEnabled(const T_SPECIFIC_3D_ROW& row)
{
    // Structures 8 to 15 (Side-by-Side (Half) and the reserved codes above it)
    // carry a 3D_Detail byte.
    row.detailCombo->setEnabled(row.structureCodes->GetCode(0) >= firstStructureWithDetail);
}

// ----- Size of the block --------------------------------------------------------------------

int CLASS_HDMI_14B_VENDOR_SPECIFIC::GetBlockPayloadSize() const
{
    // What the data model writes for the record that GetHdmi14bVendorSpecific gives.
    int size = 3 + 2; // OUI, physical address
    // Collects whether any of flags 0-5 is set, or whether kept capability bits will be written
    // back; either way the block needs byte 6.
    bool capabilities = false;
    for (int i = 0; i < 6; ++i)
        capabilities = capabilities || flagCheckBoxes[i]->isChecked();
    capabilities = capabilities || KeptBits(keptCapability, CapabilityControls()) != 0;
    // The interlaced latencies count only together with the latencies, as GetHdmi14bVendorSpecific
    // writes them.
    const bool interlaced = latencyCheckBox->isChecked() && interlacedLatencyCheckBox->isChecked();
    bool presence = latencyCheckBox->isChecked() || interlaced || hdmiVideoCheckBox->isChecked() ||
                    KeptBits(keptPresence, PresenceControls()) != 0;
    for (int i = 6; i < 10; ++i)
        presence = presence || flagCheckBoxes[i]->isChecked();
    // Bytes 6 to 8 are written up to the last one needed. The presence byte brings all three, a
    // clock brings bytes 6-7, and capabilities alone bring byte 6.
    if (presence)
        size += 3;
    else if (tmdsSpinBox->value() > 0)
        size += 2;
    else if (capabilities)
        size += 1;
    // Example: with only the latencies on, the size is 5 + 3 + 2 = 10 bytes. Adding HDMI Video
    // with one VIC, "Structure only" and one row of code 8 gives 10 + 3 + 2 + 2 = 17 bytes.
    if (latencyCheckBox->isChecked())
    {
        size += 2;
        if (interlacedLatencyCheckBox->isChecked())
            size += 2;
    }
    if (hdmiVideoCheckBox->isChecked())
    {
        // The fixed 2 counts the byte holding 3D_present, 3D_Multi_present and Image_Size, and the
        // byte holding the VIC and 3D lengths; each VIC row adds one byte.
        size += 2 + static_cast<int>(hdmiVicRows.size());
        const int multiPresent = structureAndMaskComboBox->currentIndex();
        if (multiPresent == 1 || multiPresent == 2)
            size += 2;
        if (multiPresent == 2)
            size += 2;
        // A row takes 1 byte, or 2 when its structure carries a 3D_Detail byte.
        for (const T_SPECIFIC_3D_ROW& row : specific3dRows)
            size += row.structureCodes->GetCode(0) >= firstStructureWithDetail ? 2 : 1;
    }
    // Adds the kept trailing bytes that Hdmi14bEndBytesAfter gives for a body of this size.
    return size +
           static_cast<int>(
               CLASS_EXTENSION_CEA_861::Hdmi14bEndBytesAfter(trailingBytes, trailingBytesFrom, size).size());
}

// Bit i is flag i for flags 0-5; this is the snapshot KeptBits compares for the capability
// reserved bits.
int CLASS_HDMI_14B_VENDOR_SPECIFIC::CapabilityControls() const
{
    int shown = 0;
    for (int i = 0; i < 6; ++i)
        shown |= flagCheckBoxes[i]->isChecked() ? 1 << i : 0;
    return shown;
}

// Flags 6-9 take bits 6-9, and the three presence boxes take bits 0-2, so no two controls share a
// bit.
int CLASS_HDMI_14B_VENDOR_SPECIFIC::PresenceControls() const
{
    int shown = 0;
    for (int i = 6; i < 10; ++i)
        shown |= flagCheckBoxes[i]->isChecked() ? 1 << i : 0;
    shown |= latencyCheckBox->isChecked() ? 1 : 0;
    shown |= interlacedLatencyCheckBox->isChecked() ? 2 : 0;
    shown |= hdmiVideoCheckBox->isChecked() ? 4 : 0;
    return shown;
}

int CLASS_HDMI_14B_VENDOR_SPECIFIC::VideoControls() const
{
    // Example: 3D on, "Structure and Mask" (index 2) and image size 1 give 1 | 4 | 256 = 261.
    return (threeDPresentCheckBox->isChecked() ? 1 : 0) | (structureAndMaskComboBox->currentIndex() << 1) |
           (imageSizeComboBox->currentIndex() << 8);
}

// Called with a null undo, this method never refuses and only tracks the size.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::SizeMayHaveChanged(const std::function<void()>& undo)
{
    // A refused change leaves lastPayloadSize and the signal untouched, because the undo brings
    // the size back.
    const int size = GetBlockPayloadSize();
    // Only a change that makes the block grow past the limit is refused, so
    // a loaded block is never cut.
    if (size > KIT_CTA_MAX_PAYLOAD && size > lastPayloadSize && undo)
    {
        KitTellCtaBlockTooLong(this, title);
        undo();
        return;
    }
    // Emits only on a real size change, so a check that finds the same size stays silent.
    if (size != lastPayloadSize)
    {
        lastPayloadSize = size;
        emit SIGNAL_ConfigurationChanged();
    }
}

// Rows count toward the size only while HDMI Video is checked, so an add is never refused while it
// is off.
bool CLASS_HDMI_14B_VENDOR_SPECIFIC::RefuseAdd(int extraBytes)
{
    if (!hdmiVideoCheckBox->isChecked() || GetBlockPayloadSize() + extraBytes <= KIT_CTA_MAX_PAYLOAD)
        return false;
    KitTellCtaBlockTooLong(this, title);
    return true;
}

// ----- Rows ------------------------------------------------------------------------------

void CLASS_HDMI_14B_VENDOR_SPECIFIC::AddHdmiVicRow()
{
    // Adding a VIC row adds one byte.
    if (hdmiVicRows.size() >= maxHdmiVicRows || RefuseAdd(1))
        return;
    AppendHdmiVicRow(0);
}

// Shared by the Add button and by loading: the size is taken directly, with no limit check, so
// loaded rows are never refused.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::AppendHdmiVicRow(int code)
{
    const int n = static_cast<int>(hdmiVicRows.size());
    // The selector's texts are 1-based row numbers.
    hdmiVicSelector->addItem(QString::number(n + 1));
    QComboBox* combo = new QComboBox();
    CLASS_KIT_CODE_COMBO* codes = new CLASS_KIT_CODE_COMBO(combo, HdmiVicItems());
    codes->SetCode(code);
    hdmiVicRows.append(combo);
    hdmiVicCodes.append(codes);
    hdmiVicLayout->setSpacing(0);
    hdmiVicLayout->addWidget(combo, 0, Qt::AlignTop);
    // Only the new row is shown; the selector then points at it.
    for (int i = 0; i < hdmiVicRows.size(); ++i)
        hdmiVicRows.at(i)->setVisible(i == n);
    hdmiVicSelector->setCurrentIndex(n);
    lastPayloadSize = GetBlockPayloadSize();
    emit SIGNAL_ConfigurationChanged();
}

// Removes the row the selector points at. An empty list gives index -1 and returns.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::DeleteHdmiVicRow()
{
    const int index = hdmiVicSelector->currentIndex();
    if (index < 0 || index >= hdmiVicRows.size())
        return;
    QComboBox* combo = hdmiVicRows.takeAt(index);
    hdmiVicCodes.removeAt(index);
    // Hidden at once because deleteLater frees the combo only when control returns to the event
    // loop.
    combo->hide();
    combo->deleteLater();
    // Refilling the empty selector makes its first entry current, so the queued ShowHdmiVicRow
    // shows row 1. The -1 that clear sends is ignored there.
    hdmiVicSelector->clear();
    for (int i = 0; i < hdmiVicRows.size(); ++i)
        hdmiVicSelector->addItem(QString::number(i + 1));
    lastPayloadSize = GetBlockPayloadSize();
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::ShowHdmiVicRow(SDWord index)
{
    // Skips the -1 that a cleared selector reports.
    if (index < 0)
        return;
    for (int i = 0; i < hdmiVicRows.size(); ++i)
        hdmiVicRows.at(i)->setVisible(i == index);
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::Add2dVicOrderRow()
{
    // A new row starts at "Reserved" (code 15), which carries a detail byte.
    if (specific3dRows.size() >= maxVicOrderRows || RefuseAdd(2))
        return;
    // Starts at VIC order 0 and detail code 0.
    Append2dVicOrderRow(0, 15, 0);
}

// Shared by the Add button and by loading. As with VIC rows, the size is taken without a limit
// check.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::Append2dVicOrderRow(int vicOrder, int structure, int detail,
                                                         int detailReserved)
{
    const int n = static_cast<int>(specific3dRows.size());
    vicOrderSelector->addItem(QString::number(n + 1));

    T_SPECIFIC_3D_ROW row;
    row.rowWidget = new QWidget();
    row.vicOrderCombo = new QComboBox();
    row.structureCombo = new QComboBox();
    row.detailCombo = new QComboBox();
    row.detailCombo->setEnabled(false);
    QFormLayout* form = new QFormLayout(row.rowWidget);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(QStringLiteral("2D VIC Order:"), row.vicOrderCombo);
    form->addRow(QStringLiteral("3D Structure:"), row.structureCombo);
    form->addRow(QStringLiteral("3D Detail:"), row.detailCombo);
    threeDLayout->addWidget(row.rowWidget);

    // Item i is 2D_VIC_order i, so the combo index is the value itself.
    for (int order = 0; order <= 15; ++order)
        row.vicOrderCombo->addItem(QString::number(order));
    row.structureCodes = new CLASS_KIT_CODE_COMBO(row.structureCombo, StructureItems());
    row.detailCodes = new CLASS_KIT_CODE_COMBO(row.detailCombo, DetailItems());

    // 2D_VIC_order has 4 bits: every value has its item.
    row.vicOrderCombo->setCurrentIndex(vicOrder & 0x0F);
    row.structureCodes->SetCode(structure);
    row.structureCombo->setProperty("previousIndex", row.structureCombo->currentIndex());
    // A structure with a detail byte keeps the loaded detail.
    if (structure >= firstStructureWithDetail)
        row.detailCodes->SetCode(detail);
    // GetHdmi14bVendorSpecific compares this detail with the current one to decide whether
    // detailReservedBits return.
    row.loadedDetail = row.detailCodes->GetCode(0);
    row.detailReservedBits = detailReserved & 0x0F;
    UpdateDetailEnabled(row);
    row.rowWidget->setEnabled(threeDPresentCheckBox->isChecked());
    specific3dRows.append(row);

    // Connected only after the loaded selection is set, so loading a row queues no size check or
    // undo.
    KitQueued(row.structureCombo, &QComboBox::currentIndexChanged, this,
              &CLASS_HDMI_14B_VENDOR_SPECIFIC::Specific3dInfoTypeHasChanged);
    // Only the new row is shown, and the selector then points at it.
    for (int i = 0; i < specific3dRows.size(); ++i)
        specific3dRows.at(i).rowWidget->setVisible(i == n);
    vicOrderSelector->setCurrentIndex(n);
    lastPayloadSize = GetBlockPayloadSize();
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::Delete2dVicOrderRow()
{
    const int index = vicOrderSelector->currentIndex();
    if (index < 0 || index >= specific3dRows.size())
        return;
    // The row is copied out of the list before its widget is scheduled for deletion.
    const T_SPECIFIC_3D_ROW row = specific3dRows.takeAt(index);
    row.rowWidget->hide();
    row.rowWidget->deleteLater();
    vicOrderSelector->clear();
    // As in DeleteHdmiVicRow, refilling makes the first entry current and the queued
    // ShowSpecific3dInfoRow shows that row.
    for (int i = 0; i < specific3dRows.size(); ++i)
        vicOrderSelector->addItem(QString::number(i + 1));
    lastPayloadSize = GetBlockPayloadSize();
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::ShowSpecific3dInfoRow(SDWord index)
{
    // Skips the -1 that a cleared selector reports.
    if (index < 0)
        return;
    for (int i = 0; i < specific3dRows.size(); ++i)
        specific3dRows.at(i).rowWidget->setVisible(i == index);
}

// Neither updates lastPayloadSize nor signals: SetHdmi14bVendorSpecific, which calls it, sets the
// size reference at its end.
void CLASS_HDMI_14B_VENDOR_SPECIFIC::RemoveAllRows()
{
    for (QComboBox* combo : hdmiVicRows)
    {
        combo->hide();
        combo->deleteLater();
    }
    hdmiVicRows.clear();
    hdmiVicCodes.clear();
    hdmiVicSelector->clear();
    for (const T_SPECIFIC_3D_ROW& row : specific3dRows)
    {
        row.rowWidget->hide();
        row.rowWidget->deleteLater();
    }
    specific3dRows.clear();
    vicOrderSelector->clear();
}

// ----- Load and read-back ------------------------------------------------------------------------

void CLASS_HDMI_14B_VENDOR_SPECIFIC::SetHdmi14bVendorSpecific(
    const CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB& hdmi14bVsdb)
{
    // The connections are queued, so the handlers for the controls set here run after this method
    // returns.
    for (int i = 0; i < 4; ++i)
        physicalAddressSpin[i]->setValue(hdmi14bVsdb.physicalAddress[i]);
    for (int i = 0; i < 10; ++i)
        flagCheckBoxes[i]->setChecked(hdmi14bVsdb.flags[i]);

    tmdsSpinBox->setValue(hdmi14bVsdb.maxTmdsClock);
    latencyCheckBox->setChecked(hdmi14bVsdb.latencyFieldsPresent);
    videoLatencySpinBox->setValue(hdmi14bVsdb.videoLatency);
    audioLatencySpinBox->setValue(hdmi14bVsdb.audioLatency);
    interlacedLatencyCheckBox->setChecked(hdmi14bVsdb.interlacedLatencyFieldsPresent);
    interlacedVideoLatencySpinBox->setValue(hdmi14bVsdb.interlacedVideoLatency);
    interlacedAudioLatencySpinBox->setValue(hdmi14bVsdb.interlacedAudioLatency);

    // Image_Size and 3D_Multi_present come with their bits in place.
    hdmiVideoCheckBox->setChecked(hdmi14bVsdb.hdmiVideoPresent);
    // Image_Size sits in bits 3-4 of the record's field.
    imageSizeComboBox->setCurrentIndex((hdmi14bVsdb.imageSize >> 3) & 3);

    RemoveAllRows();
    // VICs beyond seven are dropped.
    for (int i = 0; i < hdmi14bVsdb.hdmiVics.size() && i < maxHdmiVicRows; ++i)
        AppendHdmiVicRow(hdmi14bVsdb.hdmiVics.at(i));

    threeDPresentCheckBox->setChecked(hdmi14bVsdb.threeDPresent);
    // 3D_Multi_present sits in bits 5-6 of the record's field.
    structureAndMaskComboBox->setCurrentIndex((hdmi14bVsdb.threeDMultiPresent >> 5) & 3);
    // Synced now so that a queued undo returns to the loaded index, not to the one held before the
    // load.
    lastStructureAndMaskIndex = structureAndMaskComboBox->currentIndex();

    // Both arrays in the block's numbering (entry n = field_n).
    if (!hdmi14bVsdb.threeDStructureAll.isEmpty())
        structureChecks->SetBits(Sixteen(hdmi14bVsdb.threeDStructureAll));
    // An empty array leaves the boxes as they were.
    if (!hdmi14bVsdb.threeDMask.isEmpty())
        maskChecks->SetBits(Sixteen(hdmi14bVsdb.threeDMask));

    // Entries beyond twenty are dropped.
    for (int i = 0; i < hdmi14bVsdb.threeDStructures.size() && i < maxVicOrderRows; ++i)
    {
        const CLASS_EXTENSION_CEA_861::T_HDMI_3D_STRUCTURE& entry = hdmi14bVsdb.threeDStructures.at(i);
        Append2dVicOrderRow(entry.vicOrder, entry.structure, entry.detail, entry.detailReserved);
    }

    // What the form does not show, kept with what the controls show now.
    keptCapability = {CapabilityControls(), static_cast<Byte>(hdmi14bVsdb.capabilityReservedBits & 0x06)};
    keptPresence = {PresenceControls(), static_cast<Byte>(hdmi14bVsdb.presenceReservedBits & 0x10)};
    keptVideo = {VideoControls(), static_cast<Byte>(hdmi14bVsdb.videoReservedBits & 0x07)};
    trailingBytes = hdmi14bVsdb.trailingBytes;
    trailingBytesFrom = hdmi14bVsdb.trailingBytesFrom;
    // The loaded block's size is the reference for the size checks that the
    // loaded controls queue.
    lastPayloadSize = GetBlockPayloadSize();
}

void CLASS_HDMI_14B_VENDOR_SPECIFIC::GetHdmi14bVendorSpecific(
    CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB& hdmi14bVsdb)
{
    hdmi14bVsdb.oui = ouiHdmi14b;
    for (int i = 0; i < 4; ++i)
        hdmi14bVsdb.physicalAddress[i] = static_cast<Byte>(physicalAddressSpin[i]->value());
    for (int i = 0; i < 10; ++i)
        hdmi14bVsdb.flags[i] = flagCheckBoxes[i]->isChecked();

    // The spin allows only multiples of 5, rounding a typed value when the edit ends.
    hdmi14bVsdb.maxTmdsClock = tmdsSpinBox->value();
    hdmi14bVsdb.latencyFieldsPresent = latencyCheckBox->isChecked();
    hdmi14bVsdb.videoLatency = videoLatencySpinBox->value();
    hdmi14bVsdb.audioLatency = audioLatencySpinBox->value();
    // The interlaced latencies are written only together with the latencies.
    hdmi14bVsdb.interlacedLatencyFieldsPresent =
        latencyCheckBox->isChecked() && interlacedLatencyCheckBox->isChecked();
    hdmi14bVsdb.interlacedVideoLatency = interlacedVideoLatencySpinBox->value();
    hdmi14bVsdb.interlacedAudioLatency = interlacedAudioLatencySpinBox->value();

    hdmi14bVsdb.hdmiVideoPresent = hdmiVideoCheckBox->isChecked();
    // The combo index, 0-3.
    hdmi14bVsdb.imageSize = imageSizeComboBox->currentIndex();

    // One entry per VIC row.
    hdmi14bVsdb.hdmiVicLength = static_cast<SDWord>(hdmiVicRows.size());
    hdmi14bVsdb.hdmiVics.clear();
    for (const CLASS_KIT_CODE_COMBO* codes : hdmiVicCodes)
        hdmi14bVsdb.hdmiVics.append(codes->GetCode(0));

    hdmi14bVsdb.threeDPresent = threeDPresentCheckBox->isChecked();
    hdmi14bVsdb.threeDMultiPresent = structureAndMaskComboBox->currentIndex();

    hdmi14bVsdb.threeDStructures.clear();
    SDWord threeDLength = 0;
    for (const T_SPECIFIC_3D_ROW& row : specific3dRows)
    {
        CLASS_EXTENSION_CEA_861::T_HDMI_3D_STRUCTURE entry;
        // The index is the 2D_VIC_order value.
        entry.vicOrder = row.vicOrderCombo->currentIndex();
        entry.structure = row.structureCodes->GetCode(0);
        entry.detail = row.detailCodes->GetCode(0);
        // Example: a row loaded with detail 1 and reserved bits 5 writes 0 once its detail becomes
        // 6, and writes 5 again when the detail goes back to 1.
        entry.detailReserved = entry.detail == row.loadedDetail ? row.detailReservedBits : 0;
        // Counts 1 or 2 bytes per row, as GetBlockPayloadSize does.
        threeDLength += entry.structure >= firstStructureWithDetail ? 2 : 1;
        hdmi14bVsdb.threeDStructures.append(entry);
    }
    hdmi14bVsdb.hdmi3dLength = threeDLength;

    hdmi14bVsdb.threeDStructureAll = structureChecks->GetBits();
    hdmi14bVsdb.threeDMask = maskChecks->GetBits();

    // Each set of reserved bits is given back only while its controls match the snapshot taken at
    // load.
    hdmi14bVsdb.capabilityReservedBits = KeptBits(keptCapability, CapabilityControls());
    hdmi14bVsdb.presenceReservedBits = KeptBits(keptPresence, PresenceControls());
    hdmi14bVsdb.videoReservedBits = KeptBits(keptVideo, VideoControls());
    // The trailing bytes and their offset pass through unchanged from the last load.
    hdmi14bVsdb.trailingBytes = trailingBytes;
    hdmi14bVsdb.trailingBytesFrom = trailingBytesFrom;
}
