#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

CLASS_VENDOR_SPECIFIC_GUI::CLASS_VENDOR_SPECIFIC_GUI(CLASS_VENDOR_SPECIFIC_DATA* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Vendor Specific"), parent), T_KIT_DISPLAYID_FRAME(block),
      vendorIdEdit(new QLineEdit()), dataEdit(KitMakeHexEdit(MAX_HEX_DIGITS))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_VENDOR_SPECIFIC_GUI::~CLASS_VENDOR_SPECIFIC_GUI() = default;

void CLASS_VENDOR_SPECIFIC_GUI::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    editorGrid->setHorizontalSpacing(12);
    editorGrid->setVerticalSpacing(12);
    editorGrid->setContentsMargins(12, 12, 12, 12);
    // Three ASCII bytes in the block: other characters are refused.
    KitSetPrintableAsciiValidator(vendorIdEdit, VENDOR_ID_SIZE);
    vendorIdEdit->setText(QStringLiteral("   "));
    dataEdit->setMaxLength(MAX_HEX_DIGITS);
    dataEdit->setToolTip(QStringLiteral("HEX string"));

    int row = AddHeaderRows(editorGrid, 0, true);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Vendor ID"), vendorIdEdit);
    editorGrid->addWidget(dataEdit, row, 0, 1, 4);
    // Two digits make a byte: an odd count is refused when the user leaves
    // the field, and meanwhile the last whole bytes are written.
    KitInstallHexBytesCheck(this, dataEdit, GetTitle());
    KitQueued(dataEdit, &QLineEdit::textChanged, this,
              [this](const QString&) { emit SIGNAL_ConfigurationChanged(); });
    mainLayout->addLayout(editorGrid, 1, 0, 1, 4);
}

QByteArray CLASS_VENDOR_SPECIFIC_GUI::VendorIdBytes(const QString& text)
{
    // Latin-1 turns a character outside its range into '?'.
    QByteArray bytes = text.left(VENDOR_ID_SIZE).toLatin1();
    // The block always carries three vendor ID bytes, else the next load
    // would take data bytes for the ID.
    while (bytes.size() < VENDOR_ID_SIZE)
        bytes.append(' ');
    return bytes;
}

void CLASS_VENDOR_SPECIFIC_GUI::SLOT_UpdateProductSerialNumber(CLASS_VENDOR_SPECIFIC_DATA* vendorSpecificData)
{
    if (!HoldForLoad(vendorSpecificData))
        return;
    const QByteArray payload = vendorSpecificData->GetData();
    vendorIdEdit->setText(QString::fromLatin1(payload.left(VENDOR_ID_SIZE)));
    dataEdit->setText(KitBytesToHex(payload.mid(VENDOR_ID_SIZE)));
    ShowHeader();
}

void CLASS_VENDOR_SPECIFIC_GUI::SaveCurrentConfiguration()
{
    CLASS_VENDOR_SPECIFIC_DATA* block = GetDataBlock();
    if (block == nullptr)
        return;
    const QByteArray data = KitHexFieldBytes(dataEdit);
    block->SetDataText(KitBytesToHex(VendorIdBytes(vendorIdEdit->text())) + KitBytesToHex(data));
    WriteHeader();
    block->UpdateRawData();
}
