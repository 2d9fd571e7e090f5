/*
 * Builds and drives the Tiled Display Topology editor. The constructor creates the controls,
 * InitBlockWidget sets their ranges and lays them out, and a connection on the bezel check then
 * shows or hides the bezel panel. UpdateTiledDisplayTopology copies one
 * T_TILED_DISPLAY_TOPOLOGY_DATA from the block into the controls. SaveCurrentConfiguration fills a
 * new one from the controls, hands it to the block, writes the header and has the block rebuild
 * its bytes. The bezel pixel labels are derived text, computed from a size and the shared
 * multiplier, and are never read back.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"

#include <cmath>

#include <QHBoxLayout>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

namespace
{
// Codes 2 and 3 have the same text; they are still two items with two codes.
const QList<T_KIT_CODE_ITEM>& MoreThanOneTileNames()
{
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("Cannot be described")},
        {1, QStringLiteral("Image is displayed")},
        {2, QStringLiteral("Reserved")},
        {3, QStringLiteral("Reserved")},
    };
    return names;
}

// Code 7 of the three-bit field has no item: it is shown as "Reserved (7)".
const QList<T_KIT_CODE_ITEM>& OneTileNames()
{
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("Cannot be described")},
        {1, QStringLiteral("Image is displayed")},
        {2, QStringLiteral("Image is scaled")},
        {3, QStringLiteral("Image is cloned")},
        {4, QStringLiteral("Reserved")},
        {5, QStringLiteral("Reserved")},
        {6, QStringLiteral("Reserved")},
    };
    return names;
}

// Each spin starts at its minimum, so a new editor shows tile counts of 1 and a product code of 0.
QSpinBox* NewSpin(int minimum, int maximum, const QString& toolTip)
{
    QSpinBox* spin = new QSpinBox();
    spin->setRange(minimum, maximum);
    spin->setValue(minimum);
    spin->setToolTip(toolTip);
    return spin;
}

// A bezel size in pixels: size x multiplier tenths of a pixel.
QString PixelText(int size, int multiplier)
{
    return QString::number(static_cast<float>(size * multiplier) * 0.1F, 'g', 6) + QStringLiteral("pixels");
}

// "H." and "V." captions with the two spins; the stretch factors 1 and 10 give the spins most of
// the width.
QHBoxLayout* HorizontalVerticalLine(QSpinBox* horizontal, QSpinBox* vertical)
{
    QHBoxLayout* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(QStringLiteral("H.")), 1);
    line->addWidget(horizontal, 10);
    line->addWidget(new QLabel(QStringLiteral("V.")), 1);
    line->addWidget(vertical, 10);
    return line;
}
} // namespace

CLASS_DISPLAY_ID_TILED_DESCRIPTOR::CLASS_DISPLAY_ID_TILED_DESCRIPTOR(
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Tiled Display Description"), parent),
      T_KIT_DISPLAYID_FRAME(block), editorGrid(new QGridLayout()),
      multipleEnclosuresRadio(new QRadioButton()), singleEnclosureRadio(new QRadioButton()),
      moreThanOneTileCombo(new QComboBox()), oneTileCombo(new QComboBox()), horizontalTileCountSpin(nullptr),
      verticalTileCountSpin(nullptr), horizontalTileLocationSpin(nullptr), verticalTileLocationSpin(nullptr),
      tileWidthSpin(nullptr), tileHeightSpin(nullptr), vendorIdEdit(new QLineEdit()),
      productCodeSpin(nullptr), serialNumberSpin(new QDoubleSpinBox()), bezelCheck(new QCheckBox()),
      pixelMultiplierSpin(nullptr), bezelPanel(new QWidget())
{
    // The labels are created here because InitBlockWidget places them; the spins are created
    // there.
    for (int i = 0; i < 4; ++i)
    {
        bezelSpins[i] = nullptr;
        bezelPixelLabels[i] = new QLabel();
    }
    // InitWidget runs before InitBlockWidget, which adds the editor grid to mainLayout at its end.
    InitWidget();
    InitBlockWidget();
    // The connection is made after the build, so the panel stays hidden, as set in
    // InitBlockWidget, until the check state changes.
    KitQueued(bezelCheck, &QCheckBox::stateChanged, this,
              [this](int state) { SLOT_BezelFlagChangedState(static_cast<SDWord>(state)); });
}

CLASS_DISPLAY_ID_TILED_DESCRIPTOR::~CLASS_DISPLAY_ID_TILED_DESCRIPTOR() = default;

void CLASS_DISPLAY_ID_TILED_DESCRIPTOR::InitBlockWidget()
{
    // Tile counts and locations are offered from 1 to 64, and tile width and height from 1 to
    // 65536 pixels.
    const QString tileRange = QStringLiteral("1 - 64");
    horizontalTileCountSpin = NewSpin(1, 64, tileRange);
    verticalTileCountSpin = NewSpin(1, 64, tileRange);
    horizontalTileLocationSpin = NewSpin(1, 64, tileRange);
    verticalTileLocationSpin = NewSpin(1, 64, tileRange);
    tileWidthSpin = NewSpin(1, 65536, QStringLiteral("1 - 65536 pixels"));
    tileHeightSpin = NewSpin(1, 65536, QStringLiteral("1 - 65536 pixels"));
    productCodeSpin = NewSpin(0, 65535, QStringLiteral("0 - 65535"));
    // With no decimals the floating-point spin holds whole numbers only, across the full unsigned
    // 32-bit range that a QSpinBox's int cannot reach.
    serialNumberSpin->setDecimals(0);
    serialNumberSpin->setRange(0.0, 4294967295.0);
    serialNumberSpin->setToolTip(QStringLiteral("0 - 4'294'967'295"));
    // Three ASCII bytes in the block: other characters are refused.
    KitSetPrintableAsciiValidator(vendorIdEdit, 3);
    pixelMultiplierSpin = NewSpin(0, 255, QStringLiteral("0 - 255"));
    // The reference lets the loop store each new spin in its array slot.
    for (QSpinBox*& spin : bezelSpins)
        spin = NewSpin(0, 255, QStringLiteral("0 - 255"));

    QHBoxLayout* sizeLine = new QHBoxLayout();
    sizeLine->setContentsMargins(0, 0, 0, 0);
    sizeLine->addWidget(tileWidthSpin, 5);
    sizeLine->addWidget(new QLabel(QStringLiteral("x")), 0);
    sizeLine->addWidget(tileHeightSpin, 5);

    QGridLayout* bezelGrid = new QGridLayout(bezelPanel);
    bezelGrid->setContentsMargins(0, 0, 0, 0);
    bezelGrid->addWidget(new QLabel(QStringLiteral("Pixel mulitplier bezel size:")), 0, 0);
    bezelGrid->addWidget(pixelMultiplierSpin, 0, 1, 1, 2);
    // The captions follow the order of bezelSpins and of data.bezelSizes: index 0 top, 1 bottom, 2
    // right, 3 left.
    const char* const bezelCaptions[4] = {
        "Top bezel size:", "Bottom bezel size:", "Right bezel size:", "Left bezel size:"};
    for (int i = 0; i < 4; ++i)
    {
        bezelGrid->addWidget(new QLabel(QString::fromLatin1(bezelCaptions[i])), i + 1, 0);
        bezelGrid->addWidget(bezelSpins[i], i + 1, 1, 1, 2);
        bezelGrid->addWidget(bezelPixelLabels[i], i + 1, 3);
        // i is captured by value, so each spin refreshes only its own label.
        KitQueued(bezelSpins[i], &QSpinBox::valueChanged, this, [this, i](int) { UpdatePixelLabel(i); });
    }
    bezelPanel->hide();

    // Both radios end up under the same parent widget, so Qt's auto-exclusivity keeps a single one
    // checked; multiple enclosures is the default.
    multipleEnclosuresRadio->setChecked(true);
    multipleEnclosuresRadio->setToolTip(
        QStringLiteral("The tiled display consists of multiple physical display enclosures."));
    singleEnclosureRadio->setToolTip(
        QStringLiteral("The tiled display is within a single physical display enclosure."));
    bezelCheck->setToolTip(QStringLiteral("Tile Bezel Information descriptor is available."));
    moreThanOneTileCodes = new CLASS_KIT_CODE_COMBO(moreThanOneTileCombo, MoreThanOneTileNames());
    oneTileCodes = new CLASS_KIT_CODE_COMBO(oneTileCombo, OneTileNames());

    // The editor rows start at the first row after the header rows that AddHeaderRows fills.
    int row = AddHeaderRows(editorGrid, 0, true);
    editorGrid->addWidget(multipleEnclosuresRadio, row, 0);
    editorGrid->addWidget(new QLabel(QStringLiteral("Multiple Enclosures")), row, 1, 1, 2);
    editorGrid->addWidget(singleEnclosureRadio, row, 3);
    editorGrid->addWidget(new QLabel(QStringLiteral("Single Enclosure")), row, 4, 1, 2);
    ++row;
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Behavior with more than 1 tile"),
                     moreThanOneTileCombo, 0, 3, 3);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Behavior with one tile"), oneTileCombo, 0, 3, 3);
    editorGrid->addWidget(new QLabel(QStringLiteral("Num Tiles:")), row, 0, 1, 2);
    editorGrid->addLayout(HorizontalVerticalLine(horizontalTileCountSpin, verticalTileCountSpin), row++, 2, 1,
                          4);
    editorGrid->addWidget(new QLabel(QStringLiteral("Tile Location:")), row, 0, 1, 2);
    editorGrid->addLayout(HorizontalVerticalLine(horizontalTileLocationSpin, verticalTileLocationSpin), row++,
                          2, 1, 4);
    editorGrid->addWidget(new QLabel(QStringLiteral("Tile Resolution:")), row, 0, 1, 2);
    editorGrid->addLayout(sizeLine, row++, 2, 1, 4);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Tile Display Vendor ID:"), vendorIdEdit, 0, 2, 4);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Tile Display Product ID:"), productCodeSpin, 0, 2, 4);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Tile Display Serial Number:"), serialNumberSpin, 0, 2,
                     4);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Bezel Is Present:"), bezelCheck, 0, 2, 4);
    // The bezel panel takes the row after "Bezel Is Present:", in columns 2 to 5.
    editorGrid->addWidget(bezelPanel, row, 2, 1, 4);

    mainLayout->addLayout(editorGrid, 1, 0, 1, 6);
}

void CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdatePixelLabel(int index)
{
    bezelPixelLabels[index]->setText(PixelText(bezelSpins[index]->value(), pixelMultiplierSpin->value()));
}

void CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SLOT_BezelFlagChangedState(SDWord isActivated)
{
    // The value comes from QCheckBox::stateChanged: 0 is unchecked and 2 is checked, so any state
    // but unchecked shows the panel.
    bezelPanel->setVisible(isActivated != 0);
}

void CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology(
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY* block)
{
    if (!HoldForLoad(block))
        return;
    const T_TILED_DISPLAY_TOPOLOGY_DATA data = block->GetTiledDisplayTopologyData();
    // Both radios are set, one to each value, so the loaded flag decides which is checked.
    multipleEnclosuresRadio->setChecked(!data.singleEnclosure);
    singleEnclosureRadio->setChecked(data.singleEnclosure);
    moreThanOneTileCodes->SetCode(data.behaviourMoreThanOneTile);
    oneTileCodes->SetCode(data.behaviourOneTile);
    horizontalTileCountSpin->setValue(data.horizontalTileCount);
    verticalTileCountSpin->setValue(data.verticalTileCount);
    horizontalTileLocationSpin->setValue(data.horizontalTileLocation);
    verticalTileLocationSpin->setValue(data.verticalTileLocation);
    tileWidthSpin->setValue(data.horizontalTileSize);
    tileHeightSpin->setValue(data.verticalTileSize);
    vendorIdEdit->setText(data.vendorId);
    productCodeSpin->setValue(data.productCode);
    serialNumberSpin->setValue(static_cast<double>(data.serialNumber));
    // A change of the check state also shows or hides the bezel panel through the connection made
    // in the constructor.
    bezelCheck->setChecked(data.bezelInformationPresent);
    // Without bezel information, the multiplier and size spins keep their earlier values and only
    // the labels are reset.
    if (data.bezelInformationPresent)
    {
        pixelMultiplierSpin->setValue(data.pixelMultiplier);
        for (int i = 0; i < 4; ++i)
        {
            bezelSpins[i]->setValue(data.bezelSizes[i]);
            // The label is computed from the block's numbers, not read from the spins.
            bezelPixelLabels[i]->setText(PixelText(data.bezelSizes[i], data.pixelMultiplier));
        }
    }
    else
    {
        for (QLabel* label : bezelPixelLabels)
            label->setText(QStringLiteral("0.0pixels"));
    }
    ShowHeader();
}

void CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration()
{
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY* block = GetDataBlock();
    if (block == nullptr)
        return;
    // The structure starts default-constructed; when the bezel is absent, its multiplier and sizes
    // are left as it was built.
    T_TILED_DISPLAY_TOPOLOGY_DATA data;
    data.singleEnclosure = singleEnclosureRadio->isChecked();
    // 0 is the code used when no item is current.
    data.behaviourMoreThanOneTile = moreThanOneTileCodes->GetCode(0);
    data.behaviourOneTile = oneTileCodes->GetCode(0);
    data.horizontalTileCount = horizontalTileCountSpin->value();
    data.verticalTileCount = verticalTileCountSpin->value();
    data.horizontalTileLocation = horizontalTileLocationSpin->value();
    data.verticalTileLocation = verticalTileLocationSpin->value();
    data.horizontalTileSize = tileWidthSpin->value();
    data.verticalTileSize = tileHeightSpin->value();
    data.vendorId = vendorIdEdit->text();
    data.productCode = productCodeSpin->value();
    // The spin holds whole numbers from 0 to 4294967295, so the truncated value fits a DWord.
    data.serialNumber = static_cast<DWord>(std::trunc(serialNumberSpin->value()));
    data.bezelInformationPresent = bezelCheck->isChecked();
    if (data.bezelInformationPresent)
    {
        // The multiplier and size spins are limited to 0-255, so the Byte casts keep every value.
        data.pixelMultiplier = static_cast<Byte>(pixelMultiplierSpin->value());
        for (int i = 0; i < 4; ++i)
            data.bezelSizes[i] = static_cast<Byte>(bezelSpins[i]->value());
    }
    // The data is stored and the header written before UpdateRawData rebuilds the bytes from them.
    block->SetTiledDisplayTopologyData(data);
    WriteHeader();
    block->UpdateRawData();
}
