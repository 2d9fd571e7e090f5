/*
 * Builds and drives the Display Interface Data editor. InitBlockWidget fills the type list, wraps
 * the sub-type, content protection and spread spectrum combos in code combos, wraps the link count
 * spin in a kept spin and five bit fields in check arrays, and stacks the rows under the header
 * rows. The interface type drives the rest: its list index is the type code, it enables either the
 * analog sub-type or the link count, and it sets the read-only "Has HDMI" box.
 * SLOT_UpdateDisplayInterface copies one T_DISPLAY_INTERFACE_DATA into the controls.
 * SaveCurrentConfiguration builds a new one, stores it in the block, writes the header and has the
 * block rebuild its bytes.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// There are sixteen names, one for each code 0-15, in code order, so a plain combo index is the
// type code; codes 12 to 15 are all "Reserved".
const QStringList& DisplayInterfaceTypeNames()
{
    static const QStringList names = {
        QStringLiteral("Analog"),         QStringLiteral("LVDS"),
        QStringLiteral("TMDS"),           QStringLiteral("RSDS"),
        QStringLiteral("DVI-D"),          QStringLiteral("DVI-I, analog"),
        QStringLiteral("DVI-I, digital"), QStringLiteral("HDMI-A"),
        QStringLiteral("HDMI-B"),         QStringLiteral("MDDI"),
        QStringLiteral("DisplayPort"),    QStringLiteral("Proprietary Digital Interface"),
        QStringLiteral("Reserved"),       QStringLiteral("Reserved"),
        QStringLiteral("Reserved"),       QStringLiteral("Reserved"),
    };
    return names;
}

// The sub-type is used only when the interface type is 0, the analog one.
const QList<T_KIT_CODE_ITEM>& InterfaceSubTypeNames()
{
    static const QList<T_KIT_CODE_ITEM> names = {{0, QStringLiteral("15HD/VGA")},
                                                 {1, QStringLiteral("VESA NAVI-V")},
                                                 {2, QStringLiteral("VESA NAVI-D")}};
    return names;
}

const QList<T_KIT_CODE_ITEM>& ContentProtectionNames()
{
    static const QList<T_KIT_CODE_ITEM> names = {{0, QStringLiteral("No Content Protection Support")},
                                                 {1, QStringLiteral("HDCP")},
                                                 {2, QStringLiteral("DTCP")},
                                                 {3, QStringLiteral("DPCP")}};
    return names;
}

const QList<T_KIT_CODE_ITEM>& SpreadSpectrumNames()
{
    static const QList<T_KIT_CODE_ITEM> names = {{0, QStringLiteral("No Spread Support")},
                                                 {1, QStringLiteral("Down Spread")},
                                                 {2, QStringLiteral("Center Spread")}};
    return names;
}

// Colour depth boxes: bit 0 is the smallest depth.
const QList<T_KIT_CHECK_ENTRY>& SixDepths()
{
    static const QList<T_KIT_CHECK_ENTRY> entries = {
        {0, "6 bit per primary color", 0, 0},  {1, "8 bit per primary color", 1, 0},
        {2, "10 bit per primary color", 2, 0}, {3, "12 bit per primary color", 3, 0},
        {4, "14 bit per primary color", 4, 0}, {5, "16 bit per primary color", 5, 0},
    };
    return entries;
}

// Used for YCbCr 422: here bit 0 is 8 bits, and 6 bits is not offered.
const QList<T_KIT_CHECK_ENTRY>& FiveDepths()
{
    static const QList<T_KIT_CHECK_ENTRY> entries = {
        {0, "8 bit per primary color", 0, 0},  {1, "10 bit per primary color", 1, 0},
        {2, "12 bit per primary color", 2, 0}, {3, "14 bit per primary color", 3, 0},
        {4, "16 bit per primary color", 4, 0},
    };
    return entries;
}

// Bits 0 to 3 are supply voltages and bit 4 is the 6-bit compatible mode.
const QList<T_KIT_CHECK_ENTRY>& LvdsEntries()
{
    static const QList<T_KIT_CHECK_ENTRY> entries = {
        {0, "3.3 V Support", 0, 0}, {1, "5 V Support", 1, 0},           {2, "12 V Support", 2, 0},
        {3, "2.8 V Support", 3, 0}, {4, "6 bit compatible mode", 4, 0},
    };
    return entries;
}

const QList<T_KIT_CHECK_ENTRY>& ProprietaryEntries()
{
    static const QList<T_KIT_CHECK_ENTRY> entries = {
        {0, "Rising Edge", 0, 0}, {1, "Low", 1, 0}, {2, "DE Fixed Mode", 2, 0}};
    return entries;
}

// A group box holding the check boxes of a bit array, one under the other.
QGroupBox* CheckGroup(const QString& title, CLASS_KIT_CHECK_ARRAY* array,
                      const QList<T_KIT_CHECK_ENTRY>& entries)
{
    QGroupBox* group = new QGroupBox(title);
    QGridLayout* grid = new QGridLayout(group);
    // The array creates its check boxes in the group's grid, one for each entry.
    array->Build(grid, entries);
    return group;
}

// A version or release field from 0 to 15; the interface and content protection versions each use
// two of these spins.
QSpinBox* NewNibbleSpin()
{
    QSpinBox* spin = new QSpinBox();
    spin->setRange(0, 15);
    return spin;
}

// HDMI is carried by the interface types HDMI-A (7) and HDMI-B (8).
bool IsHdmiType(int interfaceType)
{
    // For example, DisplayPort (10) gives false, so "Has HDMI" is cleared when it is chosen.
    return interfaceType == 7 || interfaceType == 8;
}

// A version number of two segments (a missing one reads as 0).
int Segment(const QVersionNumber& version, int index)
{
    // For example, QVersionNumber(2) gives 2 at index 0 and 0 at index 1.
    return version.segmentCount() > index ? version.segmentAt(index) : 0;
}
} // namespace

CLASS_GUI_DISPLAY_INTERFACE::CLASS_GUI_DISPLAY_INTERFACE(CLASS_DISPLAY_INTERFACE* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Display Interface Data"), parent),
      T_KIT_DISPLAYID_FRAME(block), hasHdmiCheck(new QCheckBox(QStringLiteral("Has HDMI"))),
      interfaceTypeCombo(new QComboBox()), versionSpin(NewNibbleSpin()), releaseSpin(NewNibbleSpin()),
      subTypeCombo(new QComboBox()), linkCountSpin(new QSpinBox()), contentProtectionCombo(new QComboBox()),
      contentProtectionVersionSpin(NewNibbleSpin()), contentProtectionReleaseSpin(NewNibbleSpin()),
      spreadSpectrumCombo(new QComboBox()), spreadPercentageSpin(new QDoubleSpinBox())
{
    InitWidget();
    InitBlockWidget();
}

CLASS_GUI_DISPLAY_INTERFACE::~CLASS_GUI_DISPLAY_INTERFACE() = default;

void CLASS_GUI_DISPLAY_INTERFACE::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();

    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 0, true);

    interfaceTypeCombo->addItems(DisplayInterfaceTypeNames());
    // HDMI-A is the starting type, so "Has HDMI" starts checked and the enable state set further
    // down matches it.
    interfaceTypeCombo->setCurrentIndex(7);
    // The block does not carry "Has HDMI": it follows from the interface
    // type, so the box shows it and cannot be changed.
    hasHdmiCheck->setChecked(true);
    hasHdmiCheck->setEnabled(false);
    // The link count is a nibble of the block; the spin offers 0-4 and keeps
    // a larger loaded count until the user changes it.
    linkCountSpin->setRange(0, 4);
    // The kept spin gives back the loaded count, even one above 4, until the user edits the spin.
    linkCount = new CLASS_KIT_KEPT_SPIN(linkCountSpin);
    subTypeCodes = new CLASS_KIT_CODE_COMBO(subTypeCombo, InterfaceSubTypeNames());
    subTypeCombo->setCurrentIndex(0);
    contentProtectionCodes = new CLASS_KIT_CODE_COMBO(contentProtectionCombo, ContentProtectionNames());
    contentProtectionCombo->setCurrentIndex(0);
    spreadSpectrumCodes = new CLASS_KIT_CODE_COMBO(spreadSpectrumCombo, SpreadSpectrumNames());
    spreadSpectrumCombo->setCurrentIndex(0);
    // The block holds the percentage in tenths: the spin takes tenths only.
    spreadPercentageSpin->setDecimals(1);
    spreadPercentageSpin->setRange(0.0, 1.5);
    spreadPercentageSpin->setSingleStep(1.0);
    spreadPercentageSpin->setToolTip(QStringLiteral("0 - 1.5%"));

    // Each array covers 8 bits and is owned by this widget.
    rgbDepths = new CLASS_KIT_CHECK_ARRAY(8, this);
    ycbcr444Depths = new CLASS_KIT_CHECK_ARRAY(8, this);
    ycbcr422Depths = new CLASS_KIT_CHECK_ARRAY(8, this);
    lvdsAttributes = new CLASS_KIT_CHECK_ARRAY(8, this);
    proprietaryAttributes = new CLASS_KIT_CHECK_ARRAY(8, this);

    QHBoxLayout* typeLine = new QHBoxLayout();
    typeLine->addWidget(new QLabel(QStringLiteral("Interface type")));
    typeLine->addWidget(interfaceTypeCombo);
    typeLine->addWidget(hasHdmiCheck);
    QHBoxLayout* versionLine = new QHBoxLayout();
    versionLine->addWidget(new QLabel(QStringLiteral("Version")));
    versionLine->addWidget(versionSpin);
    versionLine->addWidget(releaseSpin);
    versionLine->addWidget(new QLabel(QStringLiteral("Number of links format")));
    versionLine->addWidget(linkCountSpin);
    QHBoxLayout* subTypeLine = new QHBoxLayout();
    subTypeLine->addWidget(new QLabel(QStringLiteral("Analog Interface Sub-type")));
    subTypeLine->addWidget(subTypeCombo);
    QHBoxLayout* depthLine = new QHBoxLayout();
    depthLine->addWidget(CheckGroup(QStringLiteral("RGB encoding"), rgbDepths, SixDepths()));
    depthLine->addWidget(CheckGroup(QStringLiteral("YCbCr 444 encoding"), ycbcr444Depths, SixDepths()));
    depthLine->addWidget(CheckGroup(QStringLiteral("YCbCr 422 encoding"), ycbcr422Depths, FiveDepths()));
    QHBoxLayout* protectionLine = new QHBoxLayout();
    protectionLine->addWidget(new QLabel(QStringLiteral("Supported content protection")));
    protectionLine->addWidget(contentProtectionCombo);
    protectionLine->addWidget(new QLabel(QStringLiteral("version")));
    protectionLine->addWidget(contentProtectionVersionSpin);
    protectionLine->addWidget(contentProtectionReleaseSpin);
    QHBoxLayout* spreadLine = new QHBoxLayout();
    spreadLine->addWidget(new QLabel(QStringLiteral("Spread Spectrum Information")));
    spreadLine->addWidget(spreadSpectrumCombo);
    spreadLine->addWidget(new QLabel(QStringLiteral("Spread Percentage")));
    spreadLine->addWidget(spreadPercentageSpin);
    QHBoxLayout* attributeLine = new QHBoxLayout();
    attributeLine->addWidget(
        CheckGroup(QStringLiteral("LVDS, Voltage & Color Mapping"), lvdsAttributes, LvdsEntries()));
    attributeLine->addWidget(CheckGroup(QStringLiteral("Proprietary Digital Interface"),
                                        proprietaryAttributes, ProprietaryEntries()));

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(typeLine);
    mainBlockLayout->addLayout(versionLine);
    mainBlockLayout->addLayout(subTypeLine);
    mainBlockLayout->addLayout(depthLine);
    mainBlockLayout->addLayout(protectionLine);
    mainBlockLayout->addLayout(spreadLine);
    mainBlockLayout->addLayout(attributeLine);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);

    // The state of interface type 7, then the rule for later changes.
    subTypeCombo->setEnabled(false);
    linkCountSpin->setEnabled(true);
    KitQueued(interfaceTypeCombo, &QComboBox::currentIndexChanged, this,
              [this](int index) { ApplyInterfaceType(index); });
    // Direct: "Has HDMI" shows the type's value as soon as the type changes.
    connect(interfaceTypeCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { hasHdmiCheck->setChecked(IsHdmiType(index)); });
}

// For example, index 0 enables the sub-type and disables the link count, and DisplayPort (10) does
// the reverse; an index of -1 is treated like a digital type.
void CLASS_GUI_DISPLAY_INTERFACE::ApplyInterfaceType(int index)
{
    // An analog interface has a sub-type, a digital one a number of links.
    subTypeCombo->setEnabled(index == 0);
    linkCountSpin->setEnabled(index != 0);
}

void CLASS_GUI_DISPLAY_INTERFACE::SLOT_UpdateDisplayInterface(CLASS_DISPLAY_INTERFACE* displayInterface)
{
    if (!HoldForLoad(displayInterface))
        return;
    const T_DISPLAY_INTERFACE_DATA data = displayInterface->GetDisplayInterfaceData();
    // Only the low nibble picks the item: a type value of 0x1A shows DisplayPort (10).
    interfaceTypeCombo->setCurrentIndex(data.interfaceType & 0x0F);
    // setCurrentIndex emits no signal when the index does not change, so the box is set here
    // directly.
    hasHdmiCheck->setChecked(IsHdmiType(interfaceTypeCombo->currentIndex()));
    versionSpin->setValue(Segment(data.interfaceVersion, 0));
    releaseSpin->setValue(Segment(data.interfaceVersion, 1));
    // A type other than 0 shows sub-type code 0 whatever the block holds.
    subTypeCodes->SetCode(data.interfaceType == 0 ? data.analogSubType : 0);
    linkCount->SetValue(data.numberOfLinks);
    rgbDepths->SetBits(data.rgbDepths);
    ycbcr444Depths->SetBits(data.ycbcr444Depths);
    ycbcr422Depths->SetBits(data.ycbcr422Depths);
    contentProtectionCodes->SetCode(data.contentProtection);
    contentProtectionVersionSpin->setValue(Segment(data.contentProtectionVersion, 0));
    contentProtectionReleaseSpin->setValue(Segment(data.contentProtectionVersion, 1));
    spreadSpectrumCodes->SetCode(data.spreadSpectrumType);
    // The block's percentage becomes the spin's value; the spin shows it to one decimal and clamps
    // it to 0-1.5.
    spreadPercentageSpin->setValue(static_cast<double>(data.spreadPercentage));
    lvdsAttributes->SetBits(data.firstAttributes);
    proprietaryAttributes->SetBits(data.secondAttributes);
    ShowHeader();
}

void CLASS_GUI_DISPLAY_INTERFACE::SaveCurrentConfiguration()
{
    CLASS_DISPLAY_INTERFACE* block = GetDataBlock();
    if (block == nullptr)
        return;
    T_DISPLAY_INTERFACE_DATA data;
    // With no item current the index is -1, and qMax stores type 0 instead.
    data.interfaceType = qMax(0, interfaceTypeCombo->currentIndex());
    // "Has HDMI" is derived again from the saved type; the check box is never read.
    data.hasHdmi = IsHdmiType(data.interfaceType);
    data.interfaceVersion = QVersionNumber(versionSpin->value(), releaseSpin->value());
    // The sub-type is saved even while its combo is disabled for a digital type.
    data.analogSubType = subTypeCodes->GetCode(0);
    // Unless the user changed the spin, this is the count that was loaded.
    data.numberOfLinks = static_cast<SDWord>(linkCount->GetValue());
    data.rgbDepths = rgbDepths->GetBits();
    data.ycbcr444Depths = ycbcr444Depths->GetBits();
    data.ycbcr422Depths = ycbcr422Depths->GetBits();
    data.contentProtection = contentProtectionCodes->GetCode(0);
    data.contentProtectionVersion =
        QVersionNumber(contentProtectionVersionSpin->value(), contentProtectionReleaseSpin->value());
    data.spreadSpectrumType = spreadSpectrumCodes->GetCode(0);
    data.spreadPercentage = static_cast<float>(spreadPercentageSpin->value());
    data.firstAttributes = lvdsAttributes->GetBits();
    data.secondAttributes = proprietaryAttributes->GetBits();
    // The data is stored and the header written before UpdateRawData rebuilds the bytes from them.
    block->SetDisplayInterfaceData(data);
    WriteHeader();
    block->UpdateRawData();
}
