/*
 * Edits byte 20 as either an analog or a digital input. The revision chooses the digital rows: bit
 * depth and interface for EDID 1.4, or the DFP flag for 1.3, which share the same grid cells. Each
 * code combo pairs a QComboBox with its list of codes and captions. The radios decide which
 * controls are enabled, and each UpdateDisplayMode call emits SIGNAL_ChangeDisplayMode. The
 * reserved bits of a loaded digital input are kept in reservedBits13 and given back unchanged
 * until the user clicks Analog or an analog input is loaded.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// Byte 20 bits 6-5 of an analog input.
const QList<T_KIT_CODE_ITEM> SIGNAL_LEVEL_ITEMS = {{0, QStringLiteral("0.700 : 0.300 Vpp")},
                                                   {1, QStringLiteral("0.714 : 0.286 Vpp")},
                                                   {2, QStringLiteral("1.000 : 0.400 Vpp")},
                                                   {3, QStringLiteral("0.700 : 0.000 Vpp")}};
// Byte 20 bits 6-4 of a digital input (EDID 1.4); code 7 is reserved.
const QList<T_KIT_CODE_ITEM> BIT_DEPTH_ITEMS = {
    {0, QStringLiteral("Undefined")}, {1, QStringLiteral("6 Bits")},  {2, QStringLiteral("8 Bits")},
    {3, QStringLiteral("10 Bits")},   {4, QStringLiteral("12 Bits")}, {5, QStringLiteral("14 Bits")},
    {6, QStringLiteral("16 Bits")}};
// Byte 20 bits 3-0 of a digital input (EDID 1.4); codes 6-15 are reserved.
const QList<T_KIT_CODE_ITEM> INTERFACE_ITEMS = {
    {0, QStringLiteral("Undefined")}, {1, QStringLiteral("DVI")},  {2, QStringLiteral("HDMI-a")},
    {3, QStringLiteral("HDMI-b")},    {4, QStringLiteral("MDDI")}, {5, QStringLiteral("DisplayPort")}};
} // namespace

// The captions and the DFP check are created in the initializer list, so they exist before
// InitWidget places them; isEdid14 starts true to match the hidden DFP row.
CLASS_VIDEO_INPUT_DEF_WIDGET::CLASS_VIDEO_INPUT_DEF_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), innerGrid(nullptr), analogRadio(nullptr),
      signalLevelCombo(nullptr), blankSetupCheck(nullptr), separateSyncCheck(nullptr),
      compositeSyncCheck(nullptr), syncOnGreenCheck(nullptr), serrationCheck(nullptr), digitalRadio(nullptr),
      bitDepthCombo(nullptr), interfaceCombo(nullptr),
      bitDepthCaption(new QLabel(QStringLiteral("Color Bit Depth (1.4)"))),
      interfaceCaption(new QLabel(QStringLiteral("Interface (1.4)"))), dfpCheck(new QCheckBox()),
      dfpCaption(new QLabel(QStringLiteral("VESA DFP 1.x compatible (1.3)"))), signalLevelCodes(nullptr),
      bitDepthCodes(nullptr), interfaceCodes(nullptr), isEdid14(true), reservedBits13(0)
{
    CLASS_VIDEO_INPUT_DEF_WIDGET::InitWidget();
}

CLASS_VIDEO_INPUT_DEF_WIDGET::~CLASS_VIDEO_INPUT_DEF_WIDGET() = default;

void CLASS_VIDEO_INPUT_DEF_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    innerGrid->setHorizontalSpacing(12);
    innerGrid->setVerticalSpacing(12);
    innerGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);

    analogRadio = new QRadioButton();
    signalLevelCombo = new QComboBox();
    // Codes are read and written through this wrapper rather than through the combo's index.
    signalLevelCodes = new CLASS_KIT_CODE_COMBO(signalLevelCombo, SIGNAL_LEVEL_ITEMS);
    blankSetupCheck = new QCheckBox();
    separateSyncCheck = new QCheckBox();
    compositeSyncCheck = new QCheckBox();
    syncOnGreenCheck = new QCheckBox();
    serrationCheck = new QCheckBox();
    digitalRadio = new QRadioButton();
    bitDepthCombo = new QComboBox();
    bitDepthCodes = new CLASS_KIT_CODE_COMBO(bitDepthCombo, BIT_DEPTH_ITEMS);
    interfaceCombo = new QComboBox();
    interfaceCodes = new CLASS_KIT_CODE_COMBO(interfaceCombo, INTERFACE_ITEMS);

    analogRadio->setToolTip(QStringLiteral("The input is an analog video signal interface"));
    signalLevelCombo->setToolTip(QStringLiteral("Signal level standard: Video : Sync"));
    blankSetupCheck->setToolTip(QStringLiteral("Display expect a blank-to-black setup or pedestal"));
    separateSyncCheck->setToolTip(QStringLiteral("Display supports separate sync H & V signals"));
    compositeSyncCheck->setToolTip(QStringLiteral("Display supports composite sync signals on horizontal"));
    syncOnGreenCheck->setToolTip(QStringLiteral("Display supports composite sync signals on green video"));
    serrationCheck->setToolTip(QStringLiteral("Display supports serration on the vertical sync"));
    digitalRadio->setToolTip(QStringLiteral("The input is a digital video signal interface"));
    bitDepthCombo->setToolTip(QStringLiteral("Display color bit depth"));
    interfaceCombo->setToolTip(QStringLiteral("Digital video interface standard supported"));

    KitAddCaptionRow(innerGrid, 0, QStringLiteral("Analog"), analogRadio);
    KitAddCaptionRow(innerGrid, 1, QStringLiteral("Signal Level"), signalLevelCombo);
    KitAddCaptionRow(innerGrid, 2, QStringLiteral("Blank Setup Expected"), blankSetupCheck);
    KitAddCaptionRow(innerGrid, 3, QStringLiteral("Separate Sync"), separateSyncCheck);
    KitAddCaptionRow(innerGrid, 4, QStringLiteral("Composite Sync"), compositeSyncCheck);
    KitAddCaptionRow(innerGrid, 5, QStringLiteral("Sync On Green"), syncOnGreenCheck);
    KitAddCaptionRow(innerGrid, 6, QStringLiteral("Serration"), serrationCheck);
    KitAddCaptionRow(innerGrid, 7, QStringLiteral("Digital"), digitalRadio);
    innerGrid->addWidget(bitDepthCaption, 8, 0, 1, 2);
    innerGrid->addWidget(bitDepthCombo, 8, 2, 1, 2);
    innerGrid->addWidget(interfaceCaption, 9, 0, 1, 2);
    innerGrid->addWidget(interfaceCombo, 9, 2, 1, 2);
    // The DFP row of EDID 1.3 shares the cells of the bit depth row; the
    // revision decides which of the two is shown. A new editor is EDID 1.4.
    innerGrid->addWidget(dfpCaption, 8, 0, 1, 2);
    innerGrid->addWidget(dfpCheck, 8, 2, 1, 2);
    dfpCaption->hide();
    dfpCheck->hide();

    // This emits SIGNAL_ChangeDisplayMode(true) while still constructing, before any outside
    // receiver can be connected.
    digitalRadio->setChecked(true);
    UpdateDisplayMode();

    KitQueued(analogRadio, &QRadioButton::clicked, this, &CLASS_VIDEO_INPUT_DEF_WIDGET::UpdateDisplayMode);
    // The user's choice of an analog input gives byte 20 another meaning:
    // the reserved bits of the digital input loaded before go.
    connect(analogRadio, &QRadioButton::clicked, this, [this]() { reservedBits13 = 0; });
    KitQueued(digitalRadio, &QRadioButton::clicked, this, &CLASS_VIDEO_INPUT_DEF_WIDGET::UpdateDisplayMode);
}

void CLASS_VIDEO_INPUT_DEF_WIDGET::GetVideoInputDefinition(bool& isDigital,
                                                           CLASS_EDID::T_ANALOG_VIDEO_INPUT& analog,
                                                           CLASS_EDID::T_DIGITAL_VIDEO_INPUT& digital) const
{
    // Both records are filled whatever the mode, including from controls that are disabled or
    // hidden; the caller picks one by isDigital.
    isDigital = digitalRadio->isChecked();
    analog.signalLevel = signalLevelCodes->GetCode();
    analog.blankToBlackSetup = blankSetupCheck->isChecked() ? 1u : 0u;
    analog.separateSync = separateSyncCheck->isChecked();
    analog.compositeSyncOnHorizontal = compositeSyncCheck->isChecked();
    analog.syncOnGreen = syncOnGreenCheck->isChecked();
    analog.serration = serrationCheck->isChecked();
    digital.colorBitDepth = bitDepthCodes->GetCode();
    digital.interfaceType = interfaceCodes->GetCode();
    digital.dfpCompatible = dfpCheck->isChecked();
    // This is the value as loaded, or 0 after a click on Analog or an analog load.
    digital.reservedBits13 = reservedBits13;
}

void CLASS_VIDEO_INPUT_DEF_WIDGET::SetVideoInputDefinition(bool isDigital,
                                                           const CLASS_EDID::T_ANALOG_VIDEO_INPUT& analog,
                                                           const CLASS_EDID::T_DIGITAL_VIDEO_INPUT& digital)
{
    (isDigital ? digitalRadio : analogRadio)->setChecked(true);
    // Called directly because setChecked emits no clicked signal; it enables the chosen kind's
    // controls and emits the mode before the values are filled.
    UpdateDisplayMode();
    // Only the chosen kind's record is read: the other one is what the data
    // model refused to fill.
    if (isDigital)
    {
        bitDepthCodes->SetCode(digital.colorBitDepth);
        interfaceCodes->SetCode(digital.interfaceType);
        dfpCheck->setChecked(digital.dfpCompatible);
        reservedBits13 = digital.reservedBits13;
    }
    else
    {
        // An analog load clears the reserved bits of any digital input loaded before.
        reservedBits13 = 0;
        signalLevelCodes->SetCode(analog.signalLevel);
        blankSetupCheck->setChecked(analog.blankToBlackSetup != 0);
        separateSyncCheck->setChecked(analog.separateSync);
        compositeSyncCheck->setChecked(analog.compositeSyncOnHorizontal);
        syncOnGreenCheck->setChecked(analog.syncOnGreen);
        serrationCheck->setChecked(analog.serration);
    }
}

void CLASS_VIDEO_INPUT_DEF_WIDGET::SetEdid14(bool edid14)
{
    // Only visibility changes: the hidden row keeps its values, GetVideoInputDefinition still
    // returns them, and enabling stays with UpdateDisplayMode.
    isEdid14 = edid14;
    bitDepthCaption->setVisible(edid14);
    bitDepthCombo->setVisible(edid14);
    interfaceCaption->setVisible(edid14);
    interfaceCombo->setVisible(edid14);
    dfpCaption->setVisible(!edid14);
    dfpCheck->setVisible(!edid14);
}

QString CLASS_VIDEO_INPUT_DEF_WIDGET::DescribeInput() const
{
    // Example results: an analog input; color bit depth "8 Bits", interface "HDMI-a"; "VESA DFP
    // 1.x compatible" checked.
    if (!digitalRadio->isChecked())
    {
        return QStringLiteral("an analog input");
    }
    if (isEdid14)
    {
        return QStringLiteral("color bit depth \"%1\", interface \"%2\"")
            .arg(bitDepthCombo->currentText(), interfaceCombo->currentText());
    }
    // text() returns a copy, so remove strips " (1.3)" from it without touching the caption.
    const QString dfp = dfpCaption->text().remove(QStringLiteral(" (1.3)"));
    return QStringLiteral("\"%1\" %2")
        .arg(dfp, dfpCheck->isChecked() ? QStringLiteral("checked") : QStringLiteral("not checked"));
}

void CLASS_VIDEO_INPUT_DEF_WIDGET::UpdateDisplayMode()
{
    const bool analog = analogRadio->isChecked();
    // The initializer list needs a single element type, hence the casts to QWidget*.
    for (QWidget* control :
         {static_cast<QWidget*>(signalLevelCombo), static_cast<QWidget*>(blankSetupCheck),
          static_cast<QWidget*>(separateSyncCheck), static_cast<QWidget*>(compositeSyncCheck),
          static_cast<QWidget*>(syncOnGreenCheck), static_cast<QWidget*>(serrationCheck)})
    {
        control->setEnabled(analog);
    }
    // The digital radio is read on its own: with neither radio checked, both sets of controls are
    // disabled and false is emitted.
    const bool digital = digitalRadio->isChecked();
    bitDepthCombo->setEnabled(digital);
    interfaceCombo->setEnabled(digital);
    dfpCheck->setEnabled(digital);
    emit SIGNAL_ChangeDisplayMode(digital);
}
