/*
 * Builds the shared text-block form and moves its text between the box and a held serial-number or
 * ASCII block. The constructor makes the title grid, then the header rows and the box.
 * LoadTextBlock fills the box and records what it showed. SaveCurrentConfiguration writes the
 * text, the header and the raw bytes back, and hands back the loaded text itself while the box is
 * untouched.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_DisplayIdTextBlockEditor.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::CLASS_DISPLAYID_TEXT_BLOCK_EDITOR(
    const QString& title, CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), T_KIT_DISPLAYID_FRAME(block), textEdit(new QTextEdit())
{
    // Plain text only, so toPlainText is all the payload there is; pasted formatting never reaches
    // the block.
    textEdit->setAcceptRichText(false);
    // InitWidget must run first: InitBlockWidget adds its grid to mainLayout, which only
    // InitWidget creates.
    InitWidget();
    InitBlockWidget();
}

CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::~CLASS_DISPLAYID_TEXT_BLOCK_EDITOR() = default;

void CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    const int row = AddHeaderRows(editorGrid, 0, true);
    editorGrid->addWidget(textEdit, row, 0, 1, 4);
    editorGrid->setAlignment(Qt::AlignTop);
    // Queued, so TextChanged and its byte cut run on a later pass of the event loop, not inside
    // the edit's own signal.
    KitQueued(textEdit, &QTextEdit::textChanged, this, [this]() { TextChanged(); });
    mainLayout->addLayout(editorGrid, 1, 0, 1, 4);
}

void CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::TextChanged()
{
    emit SIGNAL_ConfigurationChanged();
    // The payload is the text's UTF-8 bytes: at most 248 of them fit.
    KitLimitUtf8Length(textEdit, MAX_TEXT_BYTES);
}

void CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::LoadTextBlock(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block)
{
    if (!HoldForLoad(block))
        return;
    loadedText = block->GetText();
    textEdit->setPlainText(loadedText);
    shownText = textEdit->toPlainText();
    ShowHeader();
}

void CLASS_DISPLAYID_TEXT_BLOCK_EDITOR::SaveCurrentConfiguration()
{
    CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block = GetDataBlock();
    if (block == nullptr)
        return;
    const QString text = textEdit->toPlainText();
    block->SetText(text == shownText ? loadedText : text);
    WriteHeader();
    // Last, so the raw bytes are rebuilt from both the text and the header just written.
    block->UpdateRawData();
}
