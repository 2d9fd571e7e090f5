#ifndef GUI_DISPLAYIDTEXTBLOCKEDITOR_H
#define GUI_DISPLAYIDTEXTBLOCKEDITOR_H

// The form the Product Serial Number and General Purpose ASCII String editors
// share: a plain text box whose text is the block's payload, with the
// "Revision" and "Flags" spins. The payload holds at most 248 bytes, so the
// text is cut back to 248 bytes of UTF-8 (at the cursor) after each change.

#include <QGridLayout>
#include <QString>
#include <QTextEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"

class CLASS_DISPLAYID_TEXT_BLOCK_EDITOR
    : public CLASS_ABSTRACT_EDID_WIDGET,
      public T_KIT_DISPLAYID_FRAME<CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII>
{
    Q_OBJECT

public:
    enum
    {
        MAX_TEXT_BYTES = 248
    };

    ~CLASS_DISPLAYID_TEXT_BLOCK_EDITOR() override;

    void InitBlockWidget();

public slots:
    void SaveCurrentConfiguration();

protected:
    CLASS_DISPLAYID_TEXT_BLOCK_EDITOR(const QString& title,
                                      CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block, QWidget* parent);
    void LoadTextBlock(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block);

private:
    void TextChanged();

    QTextEdit* textEdit;
    QGridLayout* editorGrid = nullptr;
    // The block's text at the last load and what the text box made of it
    // (it turns carriage returns into line feeds, for one): while the box
    // still shows that, the block's own text is written back.
    QString loadedText;
    QString shownText;
};

#endif // GUI_DISPLAYIDTEXTBLOCKEDITOR_H
