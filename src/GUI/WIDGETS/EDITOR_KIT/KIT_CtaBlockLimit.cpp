/*
 * Gives the text refusing a CTA-861 block past 31 payload bytes and shows it as a warning dialog.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CtaBlockLimit.h"

#include "GUI/GUI_Dialogs.h"

QString KitCtaBlockTooLongText()
{
    return QStringLiteral("This change would make the data block longer than 31 bytes after its header byte, "
                          "which a CTA-861 data block cannot hold.");
}

void KitTellCtaBlockTooLong(QWidget* editor, const QString& title)
{
    DialogsTell(editor, QMessageBox::Warning, title, KitCtaBlockTooLongText());
}
