#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"

#include <QSignalBlocker>

#include "GUI/GUI_Dialogs.h"

// The field's undo history starts at the text the program set last (setText
// clears it) and holds the user's typing since: undoing all of it gives the
// text from before the edit.
QString KitTextBeforeEdit(QLineEdit* edit, const std::function<bool(const QString&)>& accept,
                          const QString& fallback)
{
    if (edit == nullptr || !edit->isUndoAvailable())
    {
        return fallback;
    }
    // Looked at without telling anyone: the field shows the typed text
    // again right after.
    const QSignalBlocker blocker(edit);
    const QString typed = edit->text();
    while (edit->isUndoAvailable())
    {
        edit->undo();
    }
    const QString before = edit->text();
    edit->setText(typed);
    return accept && accept(before) ? before : fallback;
}

void KitAcceptFieldText(QLineEdit* edit)
{
    if (edit != nullptr && edit->isUndoAvailable())
    {
        // Setting the same text starts a new history from it.
        const QSignalBlocker blocker(edit);
        edit->setText(edit->text());
    }
}

bool KitRunFieldCheck(QWidget* editor, QLineEdit* edit, const T_KIT_FIELD_CHECK& check)
{
    if (edit == nullptr || !check.accept || check.accept(edit->text()))
    {
        KitAcceptFieldText(edit);
        return true;
    }
    // A check that knows its last accepted value gives it; otherwise the
    // field gets back what it held before the user's typing.
    const QString before =
        check.resetTo ? check.resetTo() : KitTextBeforeEdit(edit, check.accept, check.resetText);
    DialogsTell(editor, check.icon, check.title, check.text);
    edit->setText(before);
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
