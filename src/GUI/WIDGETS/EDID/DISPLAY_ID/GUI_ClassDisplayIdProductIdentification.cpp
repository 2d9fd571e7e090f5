#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"

#include <cmath>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::CLASS_DISPLAYID_PRODUCT_IDENTIFICATION(
    CLASS_PRODUCT_IDENTIFICATION_BLOCK* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Product Identification"), parent),
      T_KIT_DISPLAYID_FRAME(block), vendorIdEdit(new QLineEdit()), productCodeSpin(new QSpinBox()),
      serialNumberSpin(new QDoubleSpinBox()), yearSpin(new QSpinBox()), weekSpin(new QSpinBox()),
      descriptionEdit(new QLineEdit())
{
    InitWidget();
    InitBlockWidget();
}

CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::~CLASS_DISPLAYID_PRODUCT_IDENTIFICATION() = default;

void CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    int row = AddHeaderRows(editorGrid, 0, true);

    // Three ASCII bytes in the block: other characters are refused.
    KitSetPrintableAsciiValidator(vendorIdEdit, 3);
    productCodeSpin->setRange(0, 65535);
    // A floating-point spin shows the whole unsigned 32-bit range; with no
    // decimals it holds whole numbers only.
    serialNumberSpin->setDecimals(0);
    serialNumberSpin->setRange(0.0, 4294967295.0);
    weekSpin->setRange(0, 255);
    // The block stores the year - 2000 in one byte.
    yearSpin->setRange(2000, 2255);
    yearSpin->setValue(2000);
    descriptionEdit->setMaxLength(MAX_DESCRIPTION_LENGTH);

    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Vendor ID"), vendorIdEdit);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Product Code"), productCodeSpin);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Serial number"), serialNumberSpin);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Week"), weekSpin);
    KitAddCaptionRow(editorGrid, row++, QStringLiteral("Year of Manufacture"), yearSpin);
    QLabel* descriptionLabel = new QLabel(QStringLiteral("Description"));
    editorGrid->addWidget(descriptionLabel, row, 0, 1, 2);
    editorGrid->addWidget(descriptionEdit, row, 2, 2, 2);

    KitQueued(descriptionEdit, &QLineEdit::textChanged, this,
              [this](const QString&)
              {
                  // The string's length is one byte of the block and the
                  // block holds its UTF-8 bytes: the limit counts bytes.
                  KitLimitUtf8Length(descriptionEdit, MAX_DESCRIPTION_LENGTH);
                  emit SIGNAL_ConfigurationChanged();
              });

    mainLayout->addLayout(editorGrid, 1, 0, 1, 6);
}

void CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_UpdateProductIdentification(
    CLASS_PRODUCT_IDENTIFICATION_BLOCK* block)
{
    if (!HoldForLoad(block))
        return;
    vendorIdEdit->setText(block->GetManufacturerId());
    productCodeSpin->setValue(block->GetProductCode());
    serialNumberSpin->setValue(static_cast<double>(block->GetSerialNumber()));
    yearSpin->setValue(block->GetYearOfManufacture());
    weekSpin->setValue(block->GetWeekOfManufacture());
    descriptionEdit->setText(block->GetProductIdString());
    ShowHeader();
}

void CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_WriteProductIdentification()
{
    CLASS_PRODUCT_IDENTIFICATION_BLOCK* block = GetDataBlock();
    if (block == nullptr)
        return;
    // A text the block already holds is not set again: its stored bytes stay,
    // also bytes that are not valid UTF-8.
    if (vendorIdEdit->text() != block->GetManufacturerId())
        block->SetManufacturerId(vendorIdEdit->text());
    block->SetProductCode(static_cast<Word>(productCodeSpin->value()));
    block->SetSerialNumber(static_cast<DWord>(std::trunc(serialNumberSpin->value())));
    block->SetYearOfManufacture(yearSpin->value());
    block->SetWeekOfManufacture(weekSpin->value());
    if (descriptionEdit->text() != block->GetProductIdString())
        block->SetProductIdString(descriptionEdit->text());
    WriteHeader();
    block->UpdateRawData();
}
