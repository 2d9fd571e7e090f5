#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"

#include "GUI/GUI_Dialogs.h"

bool KitRunFieldCheck(QWidget* editor, QLineEdit* edit, const T_KIT_FIELD_CHECK& check)
{
    if (edit == nullptr || !check.accept || check.accept(edit->text()))
    {
        return true;
    }
    DialogsTell(editor, check.icon, check.title, check.text);
    edit->setText(check.resetTo ? check.resetTo() : check.resetText);
    return false;
}

QMetaObject::Connection KitInstallFieldCheck(QWidget* editor, QLineEdit* edit, const T_KIT_FIELD_CHECK& check)
{
    // Queued: the message box opens after the focus change that ended the
    // editing has been handled.
    return QObject::connect(
        edit, &QLineEdit::editingFinished, edit,
        [editor, edit, check]() { KitRunFieldCheck(editor, edit, check); }, Qt::QueuedConnection);
}
