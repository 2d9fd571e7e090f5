/*
 * Builds the DisplayID section header editor as four captioned rows (version, revision, product
 * type, extension count) in a grid placed in the shared layout, with the defaults version 1,
 * revision 3, extension count 0 and the first product type item. The pane reads and writes the
 * values only through the accessors. The product type goes through a code combo, which turns codes
 * into items and back.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// Display product types by code; codes 8-15 have no name.
const QList<T_KIT_CODE_ITEM>& DisplayProductTypeNameMap()
{
    // The list is built once, on the first call, and shared by every header editor; code 7 has the
    // text "Reserved" but still has its own item.
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("Extension")},
        {1, QStringLiteral("Test Structure")},
        {2, QStringLiteral("Display panel or other transducer, LCD or PDP module, etc")},
        {3, QStringLiteral("Standalone display device, desktop monitor, TV monitor, etc")},
        {4, QStringLiteral("Television receiver")},
        {5, QStringLiteral("Repeater/translator")},
        {6, QStringLiteral("Direct Drive monitor")},
        {7, QStringLiteral("Reserved")},
    };
    return names;
}

// The product type is the low nibble of the section header's byte 3.
constexpr int MAX_PRODUCT_TYPE = 15;
} // namespace

CLASS_DISPLAY_ID_HEADER::CLASS_DISPLAY_ID_HEADER(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Header"), parent), editorGrid(new QGridLayout()),
      productTypeCombo(new QComboBox()), extensionCountSpin(new QSpinBox()), versionSpin(new QSpinBox()),
      revisionSpin(new QSpinBox()), productTypeCodes(nullptr)
{
    InitBlockWidget();
}

CLASS_DISPLAY_ID_HEADER::~CLASS_DISPLAY_ID_HEADER() = default;

void CLASS_DISPLAY_ID_HEADER::InitBlockWidget()
{
    InitWidget();
    mainLayout->addLayout(editorGrid, 1, 0, 1, 4);
    editorGrid->setHorizontalSpacing(12);
    editorGrid->setVerticalSpacing(12);
    editorGrid->setContentsMargins(12, 12, 12, 12);

    // Version and revision are the two nibbles of the section header's byte 1.
    versionSpin->setRange(0, 15);
    // Until SetVersion is called, GetVersion returns 1.3.
    versionSpin->setValue(1);
    revisionSpin->setRange(0, 15);
    revisionSpin->setValue(3);
    extensionCountSpin->setRange(0, 255);
    extensionCountSpin->setValue(0);
    // The first item is made current right away, so a new header shows a product type before any
    // load.
    productTypeCodes = new CLASS_KIT_CODE_COMBO(productTypeCombo, DisplayProductTypeNameMap());
    productTypeCombo->setCurrentIndex(0);

    KitAddCaptionRow(editorGrid, 0, QStringLiteral("Version"), versionSpin);
    KitAddCaptionRow(editorGrid, 1, QStringLiteral("Revision"), revisionSpin);
    KitAddCaptionRow(editorGrid, 2, QStringLiteral("Product Type"), productTypeCombo);
    KitAddCaptionRow(editorGrid, 3, QStringLiteral("Extension Count"), extensionCountSpin);
}

QVersionNumber CLASS_DISPLAY_ID_HEADER::GetVersion() const
{
    // For example, spins at 1 and 3 give QVersionNumber 1.3.
    return QVersionNumber(versionSpin->value(), revisionSpin->value());
}

void CLASS_DISPLAY_ID_HEADER::SetVersion(const QVersionNumber& version)
{
    // A one-segment version such as QVersionNumber(2) gives version 2 and revision 0; a segment
    // above 15 is clamped to 15 by the spin.
    versionSpin->setValue(version.segmentCount() > 0 ? version.segmentAt(0) : 0);
    revisionSpin->setValue(version.segmentCount() > 1 ? version.segmentAt(1) : 0);
}

int CLASS_DISPLAY_ID_HEADER::GetProductType() const
{
    // -1 is the value returned when no item is current, for example after SetProductType(20).
    return productTypeCodes->GetCode(-1);
}

void CLASS_DISPLAY_ID_HEADER::SetProductType(int productType)
{
    // A value from -1 down, or from 16 up, is refused here before it reaches the code combo.
    if (productType < 0 || productType > MAX_PRODUCT_TYPE)
    {
        // Not a code of the 4-bit field: nothing to show.
        productTypeCombo->setCurrentIndex(-1);
        return;
    }
    productTypeCodes->SetCode(productType);
}

int CLASS_DISPLAY_ID_HEADER::GetExtensionCount() const
{
    return extensionCountSpin->value();
}

void CLASS_DISPLAY_ID_HEADER::SetExtensionCount(int count)
{
    // The spin clamps the value: 300 shows as 255 and -5 shows as 0.
    extensionCountSpin->setValue(count);
}
