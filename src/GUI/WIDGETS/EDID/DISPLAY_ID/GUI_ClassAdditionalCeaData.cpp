/*
 * Edits a DisplayID block of CTA-861 data as a hex text field of up to 496 digits. Loading fills
 * the field from the block's bytes. Saving turns the field back into bytes and then sets the
 * block's data text, its header and its raw bytes, in that order.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_ADDITIONAL_CEA_DATA_GUI::CLASS_ADDITIONAL_CEA_DATA_GUI(CLASS_ADDITIONAL_CEA_DATA_BLOCKS* block,
                                                             QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Additional Cea Data"), parent), T_KIT_DISPLAYID_FRAME(block),
      payloadEdit(KitMakeHexEdit(MAX_HEX_DIGITS))
{
    // InitBlockWidget adds its grid to mainLayout, so the base set-up done by InitWidget comes
    // first.
    InitWidget();
    InitBlockWidget();
}

CLASS_ADDITIONAL_CEA_DATA_GUI::~CLASS_ADDITIONAL_CEA_DATA_GUI() = default;

void CLASS_ADDITIONAL_CEA_DATA_GUI::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    editorGrid->setHorizontalSpacing(12);
    editorGrid->setVerticalSpacing(12);
    editorGrid->setContentsMargins(12, 12, 12, 12);
    payloadEdit->setMaxLength(MAX_HEX_DIGITS);

    int row = AddHeaderRows(editorGrid, 0, true);
    editorGrid->addWidget(new QLabel(QStringLiteral("Payload (Hex string)")), row++, 0, 1, 4);
    editorGrid->addWidget(payloadEdit, row, 0, 1, 4);
    // Two digits make a byte: an odd count is refused when the user leaves
    // the field, and meanwhile the last whole bytes are written.
    KitInstallHexBytesCheck(this, payloadEdit, GetTitle());
    KitQueued(payloadEdit, &QLineEdit::textChanged, this,
              [this](const QString&) { emit SIGNAL_ConfigurationChanged(); });
    mainLayout->addLayout(editorGrid, 1, 0, 1, 4);
}

void CLASS_ADDITIONAL_CEA_DATA_GUI::SLOT_UpdateAdditionalCeaData(
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS* additionalCeaData)
{
    // When HoldForLoad refuses the block, the field and header stay as they were.
    if (!HoldForLoad(additionalCeaData))
        return;
    payloadEdit->setText(KitBytesToHex(additionalCeaData->GetData()));
    ShowHeader();
}

void CLASS_ADDITIONAL_CEA_DATA_GUI::SaveCurrentConfiguration()
{
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS* block = GetDataBlock();
    if (block == nullptr)
        return;
    // Passing the field through bytes and back to hex means only whole bytes reach the block as
    // text.
    block->SetDataText(KitBytesToHex(KitHexFieldBytes(payloadEdit)));
    WriteHeader();
    // Raw data is rebuilt last, after both the payload and the header have been set.
    block->UpdateRawData();
}
