/*
 * Edits a DisplayID Display Device Data block through combos, spins and check boxes. The
 * technology, sub-technology, operating mode, rotation and sub-pixel layout combos are wrapped in
 * CLASS_KIT_CODE_COMBO, so a row and the value stored in the record can differ. The other combos
 * use their row index as the value. Choosing a technology enables only the sub-technology rows
 * that belong to it. SLOT_UpdateDisplayDevice fills the controls from a block with the loading
 * flag set. SaveCurrentConfiguration reads the controls into a T_DISPLAY_DEVICE_DATA, writes the
 * header, and then updates the block's raw data.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"

namespace
{
// Device technologies; "Other type" stands for code 0xF (record value 12).
// The reserved codes 0xB-0xE (record value 11) have no item of their own.
const QList<T_KIT_CODE_ITEM>& DisplayDeviceTechnologyNames()
{
    // Row and value match for rows 0-10 only; row 11 holds value 12.
    // SLOT_ActivatePropersubTechnoItems switches on the row, which agrees with the value for CRT,
    // LCD and plasma (rows 0-2).
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("CRT")},
        {1, QStringLiteral("LCD")},
        {2, QStringLiteral("Plasma display")},
        {3, QStringLiteral("Electroluminescent")},
        {4, QStringLiteral("Inorganic LED")},
        {5, QStringLiteral("Organic LED/OEL")},
        {6, QStringLiteral("FED")},
        {7, QStringLiteral("Electrophoretic")},
        {8, QStringLiteral("Electrochromatic")},
        {9, QStringLiteral("Electromechanical")},
        {10, QStringLiteral("Electrowetting")},
        {12, QStringLiteral("Other type")},
    };
    return names;
}

const QStringList& DisplayDeviceSubTechnologyNames()
{
    // Sixteen rows, where each row is its sub-technology code. Rows 0-2 are CRT, rows 3-12 are
    // LCD, rows 13-14 are plasma, and row 15 is Reserved. These ranges are the ones that
    // SLOT_ActivatePropersubTechnoItems enables.
    static const QStringList names = {
        QStringLiteral("Monochrome CRT"),
        QStringLiteral("Standard tricolor CRT"),
        QStringLiteral("Other/undefined CRT"),
        QStringLiteral("Passive matrix TN"),
        QStringLiteral("Passive matrix cholesteric"),
        QStringLiteral("Passive matrix ferroelectric"),
        QStringLiteral("Other passive matrix"),
        QStringLiteral("Active matrix TN"),
        QStringLiteral("Active matrix IPS"),
        QStringLiteral("Active matrix VA"),
        QStringLiteral("Active matrix OCB"),
        QStringLiteral("Active matrix ferroelectric"),
        QStringLiteral("Other LCD type"),
        QStringLiteral("DC plasma PDP"),
        QStringLiteral("AC plasma PDP"),
        QStringLiteral("Reserved"),
    };
    return names;
}

const QStringList& DisplayDeviceOperatingModeNames()
{
    // Fifteen rows, with codes 0-14 through IndexedItems; row 14 is Reserved.
    static const QStringList names = {
        QStringLiteral("Direct-view reflective Ambient Lighting"),
        QStringLiteral("Direct-view reflective Illumination Ambient Lighting"),
        QStringLiteral("Direct-view reflective Illumination"),
        QStringLiteral("Direct-view transmissive Ambient Lighting"),
        QStringLiteral("Direct-view transmissive Illumination Ambient Lighting"),
        QStringLiteral("Direct-view transmissive Illumination"),
        QStringLiteral("Direct-view Emissive"),
        QStringLiteral("Direct-view transflective reflective"),
        QStringLiteral("Direct-view transflective Transmissive"),
        QStringLiteral("Transparent Ambient Light"),
        QStringLiteral("Transparent Emissive"),
        QStringLiteral("Projection Device Reflective"),
        QStringLiteral("Projection Device Transmissive"),
        QStringLiteral("Projection Device Emissive"),
        QStringLiteral("Reserved"),
    };
    return names;
}

const QStringList& DisplayDeviceOrientationNames()
{
    // Four rows, one for each value of a two-bit field. The load masks the field with 0x03, so
    // every stored value has a row.
    static const QStringList names = {QStringLiteral("Landscape"), QStringLiteral("Portrait"),
                                      QStringLiteral("Not fixed"), QStringLiteral("Undefined")};
    return names;
}

// Rotation capability: list rows 0-3 are the block codes 0-3; the record
// holds 0, 90 (clockwise), -90 (counterclockwise) and 1 (either).
const QList<T_KIT_CODE_ITEM>& DisplayDeviceRotationNames()
{
    // Here the row index, not the item value, is the block code: row 1 stores 90, not 1.
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("No rotation")},
        {90, QStringLiteral("90 degrees clockwise")},
        {-90, QStringLiteral("90 degrees counterclockwise")},
        {1, QStringLiteral("90 degrees either direction")},
    };
    return names;
}

const QStringList& DisplayDeviceZeroPixelNames()
{
    // Four rows for a two-bit field, selected by index on load and save.
    static const QStringList names = {QStringLiteral("Upper left"), QStringLiteral("Upper right"),
                                      QStringLiteral("Lower left"), QStringLiteral("Lower right")};
    return names;
}

const QStringList& DisplayDeviceScanDirectionNames()
{
    // Four rows for a two-bit field, selected by index on load and save.
    static const QStringList names = {QStringLiteral("Undefined"), QStringLiteral("Fast long"),
                                      QStringLiteral("Fast short"), QStringLiteral("Reserved")};
    return names;
}

const QStringList& DisplayDeviceSubpixelLayoutNames()
{
    // Fourteen rows, with codes 0-13 through IndexedItems.
    static const QStringList names = {
        QStringLiteral("Undefined"),
        QStringLiteral("RGB vertical stripes"),
        QStringLiteral("RGB horizontal stripes"),
        QStringLiteral("Vertical stripes"),
        QStringLiteral("Horizontal stripes"),
        QStringLiteral("Quad subpixel : Red top left"),
        QStringLiteral("Quad subpixel : Red bottom left"),
        QStringLiteral("Delta RGB"),
        QStringLiteral("Mosaic"),
        QStringLiteral("Quad subpixel : RGB with additional color"),
        QStringLiteral("Five subpixels"),
        QStringLiteral("Six subpixels"),
        QStringLiteral("Clairvoyante"),
        QStringLiteral("Reserved"),
    };
    return names;
}

// Items of a name list, the index being the code.
QList<T_KIT_CODE_ITEM> IndexedItems(const QStringList& names)
{
    // For example, {"CRT", "LCD"} becomes {0, "CRT"} and {1, "LCD"}.
    QList<T_KIT_CODE_ITEM> items;
    for (int i = 0; i < names.size(); ++i)
        items.append({i, names.at(i)});
    return items;
}

// Enables or disables one row of a combo (enabled and selectable together).
// A combo without a standard item model or a row it lacks is left alone.
void SetComboItemEnabled(QComboBox* combo, int row, bool state)
{
    // QComboBox uses a QStandardItemModel by default. The assertions stop a debug build, while a
    // release build silently skips the change.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    Q_ASSERT_X(model != nullptr, "SetComboItemEnabled", "Model");
    if (model == nullptr)
        return;
    QStandardItem* item = model->item(row, 0);
    Q_ASSERT_X(item != nullptr, "SetComboItemEnabled", "Item");
    if (item == nullptr)
        return;
    // A disabled, unselectable row cannot be picked from the popup. The code can still select it
    // with setCurrentIndex.
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsEnabled, state);
    flags.setFlag(Qt::ItemIsSelectable, state);
    item->setFlags(flags);
}

QDoubleSpinBox* NewDoubleSpin(double minimum, double maximum, const QString& toolTip)
{
    // The spin has no parent until InitBlockWidget adds it to a layout. It shows two decimals,
    // steps by 1.0 and starts at its minimum.
    QDoubleSpinBox* spin = new QDoubleSpinBox();
    spin->setDecimals(2);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1.0);
    spin->setValue(minimum);
    spin->setToolTip(toolTip);
    return spin;
}

QSpinBox* NewSpin(int maximum, const QString& toolTip)
{
    QSpinBox* spin = new QSpinBox();
    spin->setRange(0, maximum);
    // The pixel-count spins pass an empty tool tip, so they get none.
    if (!toolTip.isEmpty())
        spin->setToolTip(toolTip);
    return spin;
}

QFormLayout* NewForm()
{
    QFormLayout* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    return form;
}
} // namespace

// Each spin's range matches the field it feeds. The pixel counts run 0-65535, which fits the Word
// cast in SaveCurrentConfiguration.
CLASS_GUI_DISPLAY_DEVICE::CLASS_GUI_DISPLAY_DEVICE(CLASS_DISPLAY_DEVICE_BLOCK* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Display Device Data"), parent), T_KIT_DISPLAYID_FRAME(block),
      technologyCombo(new QComboBox()), subTechnologyCombo(new QComboBox()),
      operatingModeCombo(new QComboBox()), orientationCombo(new QComboBox()), rotationCombo(new QComboBox()),
      zeroPixelCombo(new QComboBox()), scanDirectionCombo(new QComboBox()),
      subPixelLayoutCombo(new QComboBox()),
      backlightSwitchedCheck(new QCheckBox(QStringLiteral("Backlight may be switched"))),
      backlightControlledCheck(new QCheckBox(QStringLiteral("Backlight can be controlled"))),
      whiteToBlackCheck(new QCheckBox(QStringLiteral("Is white to black"))),
      horizontalPixelCountSpin(NewSpin(65535, {})), verticalPixelCountSpin(NewSpin(65535, {})),
      colorBitDepthSpin(NewSpin(15, QStringLiteral("0 - 15"))),
      responseTimeSpin(NewSpin(127, QStringLiteral("0 - 127, 0=less than 1ms, 127=greater than 126ms"))),
      aspectRatioSpin(NewDoubleSpin(1.00, 3.55, QStringLiteral("1.00 - 3.55"))),
      horizontalPitchSpin(NewDoubleSpin(0.00, 2.55, QStringLiteral("0.00 - 2.55"))),
      verticalPitchSpin(NewDoubleSpin(0.00, 2.55, QStringLiteral("0.00 - 2.55")))
{
    // InitBlockWidget runs before the technology rule is connected below. This is why
    // InitBlockWidget applies the rule for row 0 itself.
    InitWidget();
    InitBlockWidget();
    // Direct: a load sets the technology, the rule selects its default
    // sub-technology at once, and the load then sets the block's own.
    connect(technologyCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { SLOT_ActivatePropersubTechnoItems(index); });
    // A loaded code that several codes share a value with (a reserved one)
    // is written back while its field is unchanged; once the user changes the
    // field's combo, the block writes the code of what the combo shows, also
    // when it is set back.
    ForgetLoadedCodeWhenChanged(technologyCombo, 0, 0xFF);
    // Each call names the payload byte and the bits of that byte whose loaded value is dropped.
    // Technology and sub-technology both use byte 0 with mask 0xFF; the operating mode uses the
    // high nibble of byte 1.
    ForgetLoadedCodeWhenChanged(subTechnologyCombo, 0, 0xFF);
    ForgetLoadedCodeWhenChanged(operatingModeCombo, 1, 0xF0);
    ForgetLoadedCodeWhenChanged(subPixelLayoutCombo, 8, 0xFF);
}

// Any index change counts, including one made by the technology rule, because the new index is
// ignored. Changes made during a load leave the kept bits alone, and nothing happens without a
// block.
void CLASS_GUI_DISPLAY_DEVICE::ForgetLoadedCodeWhenChanged(QComboBox* combo, SDWord payloadIndex, Byte mask)
{
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, payloadIndex, mask](int)
            {
                CLASS_DISPLAY_DEVICE_BLOCK* block = GetDataBlock();
                if (!loading && block != nullptr)
                    block->ForgetLoadedBits(payloadIndex, mask);
            });
}

CLASS_GUI_DISPLAY_DEVICE::~CLASS_GUI_DISPLAY_DEVICE() = default;

void CLASS_GUI_DISPLAY_DEVICE::InitBlockWidget()
{
    // Builds the header grid, the technology, mode and backlight lines, two forms side by side,
    // and the sub-pixel and aspect lines. All of them go into row 1 of mainLayout, spanning 8
    // columns.
    mainBlockLayout = new QVBoxLayout();

    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 0, true);

    QHBoxLayout* technologyLine = new QHBoxLayout();
    technologyLine->addWidget(new QLabel(QStringLiteral("Device Technology")));
    technologyLine->addWidget(technologyCombo);
    technologyLine->addWidget(new QLabel(QStringLiteral("Sub-Device Technology")));
    technologyLine->addWidget(subTechnologyCombo);
    QHBoxLayout* modeLine = new QHBoxLayout();
    modeLine->addWidget(new QLabel(QStringLiteral("Operating mode")));
    modeLine->addWidget(operatingModeCombo);
    QHBoxLayout* backlightLine = new QHBoxLayout();
    backlightLine->addWidget(backlightSwitchedCheck);
    backlightLine->addWidget(backlightControlledCheck);

    QFormLayout* left = NewForm();
    left->addRow(QStringLiteral("H. Pixel count"), horizontalPixelCountSpin);
    left->addRow(QStringLiteral("H. pitch"), horizontalPitchSpin);
    left->addRow(QStringLiteral("Default orientation"), orientationCombo);
    left->addRow(QStringLiteral("Zero pixel location"), zeroPixelCombo);
    left->addRow(QStringLiteral("Color bit depth"), colorBitDepthSpin);
    QFormLayout* right = NewForm();
    right->addRow(QStringLiteral("V. Pixel count"), verticalPixelCountSpin);
    right->addRow(QStringLiteral("V. pitch"), verticalPitchSpin);
    right->addRow(QStringLiteral("Rotation capability"), rotationCombo);
    right->addRow(QStringLiteral("Scan direction"), scanDirectionCombo);
    right->addRow(QStringLiteral("Response time"), responseTimeSpin);
    QHBoxLayout* forms = new QHBoxLayout();
    forms->addLayout(left);
    forms->addLayout(right);

    QHBoxLayout* subPixelLine = new QHBoxLayout();
    subPixelLine->addWidget(new QLabel(QStringLiteral("Sub-pixel layout")));
    subPixelLine->addWidget(subPixelLayoutCombo);
    QHBoxLayout* aspectLine = new QHBoxLayout();
    aspectLine->addWidget(new QLabel(QStringLiteral("Aspect ratio")));
    aspectLine->addWidget(aspectRatioSpin);
    aspectLine->addWidget(whiteToBlackCheck);

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(technologyLine);
    mainBlockLayout->addLayout(modeLine);
    mainBlockLayout->addLayout(backlightLine);
    mainBlockLayout->addLayout(forms);
    mainBlockLayout->addLayout(subPixelLine);
    mainBlockLayout->addLayout(aspectLine);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);

    // The code combos are made after the combos are placed in layouts. Orientation, zero pixel and
    // scan direction get plain items, so their row is their value.
    technologyCodes = new CLASS_KIT_CODE_COMBO(technologyCombo, DisplayDeviceTechnologyNames());
    subTechnologyCodes =
        new CLASS_KIT_CODE_COMBO(subTechnologyCombo, IndexedItems(DisplayDeviceSubTechnologyNames()));
    operatingModeCodes =
        new CLASS_KIT_CODE_COMBO(operatingModeCombo, IndexedItems(DisplayDeviceOperatingModeNames()));
    rotationCodes = new CLASS_KIT_CODE_COMBO(rotationCombo, DisplayDeviceRotationNames());
    orientationCombo->addItems(DisplayDeviceOrientationNames());
    zeroPixelCombo->addItems(DisplayDeviceZeroPixelNames());
    scanDirectionCombo->addItems(DisplayDeviceScanDirectionNames());
    subPixelLayoutCodes =
        new CLASS_KIT_CODE_COMBO(subPixelLayoutCombo, IndexedItems(DisplayDeviceSubpixelLayoutNames()));
    // Every combo starts on row 0 before any block is loaded.
    for (QComboBox* combo : {technologyCombo, subTechnologyCombo, operatingModeCombo, rotationCombo,
                             orientationCombo, zeroPixelCombo, scanDirectionCombo, subPixelLayoutCombo})
        combo->setCurrentIndex(0);
    // Disables all sub-technology rows except the CRT ones and Reserved, and selects "Monochrome
    // CRT".
    SLOT_ActivatePropersubTechnoItems(0);
}

// Takes a technology row. All sub-technology rows are disabled first, and then the technology's
// range is enabled. For example, row 1 (LCD) enables rows 3-12 plus row 15 and selects row 3,
// "Passive matrix TN". Any other row, or -1, returns early: every row stays disabled and the
// current sub-technology is left as it was.
void CLASS_GUI_DISPLAY_DEVICE::SLOT_ActivatePropersubTechnoItems(SDWord index)
{
    for (int row = 0; row < subTechnologyCombo->count(); ++row)
        SetComboItemEnabled(subTechnologyCombo, row, false);
    int first = 0;
    int last = -1;
    int selected = -1;
    // A technology without sub-technologies offers no row: the combo does
    // nothing there.
    subTechnologyCombo->setEnabled(index >= 0 && index <= 2);
    switch (index)
    {
    case 0: // CRT
        first = 0;
        last = 2;
        selected = 0;
        break;
    case 1: // LCD
        first = 3;
        last = 12;
        selected = 3;
        break;
    case 2: // plasma
        first = 13;
        last = 14;
        // Plasma selects row 14, "AC plasma PDP", not the first row of its range.
        selected = 14;
        break;
    default:
        return;
    }
    for (int row = first; row <= last; ++row)
        SetComboItemEnabled(subTechnologyCombo, row, true);
    // "Reserved": a code outside the technology's table.
    SetComboItemEnabled(subTechnologyCombo, 15, true);
    subTechnologyCombo->setCurrentIndex(selected);
}

void CLASS_GUI_DISPLAY_DEVICE::SLOT_UpdateDisplayDevice(CLASS_DISPLAY_DEVICE_BLOCK* displayDevice)
{
    // When HoldForLoad refuses the block, every control keeps its current value.
    if (!HoldForLoad(displayDevice))
        return;
    // The flag stops the forget lambdas from dropping the loaded bits while the controls are set.
    loading = true;
    const T_DISPLAY_DEVICE_DATA data = displayDevice->GetDisplayDeviceData();
    technologyCodes->SetCode(data.technology);
    subTechnologyCodes->SetCode(data.subTechnology);
    operatingModeCodes->SetCode(data.operatingMode);
    backlightSwitchedCheck->setChecked(data.backlightMayBeSwitched);
    backlightControlledCheck->setChecked(data.backlightCanBeControlled);
    horizontalPixelCountSpin->setValue(data.horizontalPixelCount);
    verticalPixelCountSpin->setValue(data.verticalPixelCount);
    horizontalPitchSpin->setValue(data.horizontalPixelPitch);
    verticalPitchSpin->setValue(data.verticalPixelPitch);
    aspectRatioSpin->setValue(static_cast<double>(data.aspectRatio));
    orientationCombo->setCurrentIndex(data.defaultOrientation & 0x03);
    // Any other rotation value shows "No rotation", as the block reads it.
    if (rotationCodes->IndexOfCode(data.rotationCapability) >= 0)
        rotationCodes->SetCode(data.rotationCapability);
    else
        rotationCombo->setCurrentIndex(0);
    zeroPixelCombo->setCurrentIndex(data.zeroPixelLocation & 0x03);
    scanDirectionCombo->setCurrentIndex(data.scanDirection & 0x03);
    subPixelLayoutCodes->SetCode(data.subPixelLayout);
    colorBitDepthSpin->setValue(data.colorBitDepth);
    whiteToBlackCheck->setChecked(data.whiteToBlackResponseTime);
    responseTimeSpin->setValue(data.responseTime);
    loading = false;
    // The header is shown after the flag is cleared, once all fields are in place.
    ShowHeader();
}

void CLASS_GUI_DISPLAY_DEVICE::SaveCurrentConfiguration()
{
    CLASS_DISPLAY_DEVICE_BLOCK* block = GetDataBlock();
    // Without a block there is nowhere to write, so nothing is read from the controls.
    if (block == nullptr)
        return;
    T_DISPLAY_DEVICE_DATA data;
    data.technology = technologyCodes->GetCode(0);
    data.subTechnology = subTechnologyCodes->GetCode(0);
    data.operatingMode = operatingModeCodes->GetCode(0);
    data.backlightMayBeSwitched = backlightSwitchedCheck->isChecked();
    data.backlightCanBeControlled = backlightControlledCheck->isChecked();
    data.horizontalPixelCount = static_cast<Word>(horizontalPixelCountSpin->value());
    data.verticalPixelCount = static_cast<Word>(verticalPixelCountSpin->value());
    data.aspectRatio = static_cast<float>(aspectRatioSpin->value());
    // currentIndex() is -1 when a combo has no selection, so qMax stores 0 instead.
    data.defaultOrientation = qMax(0, orientationCombo->currentIndex());
    data.rotationCapability = rotationCodes->GetCode(0);
    data.zeroPixelLocation = qMax(0, zeroPixelCombo->currentIndex());
    data.scanDirection = qMax(0, scanDirectionCombo->currentIndex());
    data.subPixelLayout = subPixelLayoutCodes->GetCode(0);
    data.horizontalPixelPitch = horizontalPitchSpin->value();
    data.verticalPixelPitch = verticalPitchSpin->value();
    data.colorBitDepth = colorBitDepthSpin->value();
    data.whiteToBlackResponseTime = whiteToBlackCheck->isChecked();
    data.responseTime = responseTimeSpin->value();
    // The record and header are written before UpdateRawData, the final step.
    block->SetDisplayDeviceData(data);
    WriteHeader();
    block->UpdateRawData();
}
