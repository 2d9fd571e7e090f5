#ifndef KIT_FIELDCHECK_H
#define KIT_FIELDCHECK_H

// A check on a line edit: when the user leaves the field (editingFinished,
// queued), a text the predicate refuses gets a message box through the
// program's dialog functions, with the field's editor as its parent, then
// the field is set back: to the check's last accepted value when it has one
// (resetTo), else to what it held before the user's typing (its reset text
// when that is unknown or refused too).

#include <functional>

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

typedef struct _KIT_FIELD_CHECK
{
    // True when the text is acceptable.
    std::function<bool(const QString&)> accept;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString title;
    QString text;
    // The text the field gets back after the message; when resetTo is set
    // it wins over resetText (e.g. "the last accepted value").
    QString resetText;
    std::function<QString()> resetTo;
} T_KIT_FIELD_CHECK;

// Installs the check on the edit; the connection lives as long as the edit.
// The message box takes the editor that holds the field as its parent.
QMetaObject::Connection KitInstallFieldCheck(QWidget* editor, QLineEdit* edit,
                                             const T_KIT_FIELD_CHECK& check);

// Runs the check at once (what leaving the field does); true when the text
// was accepted, false when the message was shown (parent: the editor) and
// the field set back.
bool KitRunFieldCheck(QWidget* editor, QLineEdit* edit, const T_KIT_FIELD_CHECK& check);

// A field's text from before the user's typing: what the program set last,
// or what the last check accepted (see KitAcceptFieldText). When the user
// typed nothing since, or that text is refused too, the fallback.
QString KitTextBeforeEdit(QLineEdit* edit, const std::function<bool(const QString&)>& accept,
                          const QString& fallback);
// The field's text is accepted: a later refusal sets the field back to it.
void KitAcceptFieldText(QLineEdit* edit);

#endif // KIT_FIELDCHECK_H
