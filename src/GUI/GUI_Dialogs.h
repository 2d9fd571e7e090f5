#ifndef GUI_DIALOGS_H
#define GUI_DIALOGS_H

// Every modal message box and file dialog of the program goes through these
// functions. A handler installed with DialogsSetMessageHandler or
// DialogsSetFileHandler answers them instead of the user (tests run headless
// with one), and sees every request with its exact texts.

#include <functional>

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>

enum T_FILE_DIALOG_KIND
{
    FILE_DIALOG_OPEN,
    FILE_DIALOG_SAVE
};

// One message box: what it shows and which buttons it offers.
typedef struct _MESSAGE_REQUEST
{
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Buttons that get their own style sheet over the application's.
    QMessageBox::StandardButtons styledButtons = QMessageBox::NoButton;
    QString buttonStyleSheet;
} T_MESSAGE_REQUEST;

// One file dialog.
typedef struct _FILE_REQUEST
{
    T_FILE_DIALOG_KIND kind = FILE_DIALOG_OPEN;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // Save dialogs: the suffix the dialog adds to a name typed without one,
    // before it asks whether to replace an existing file; empty for none.
    QString defaultSuffix;
} T_FILE_REQUEST;

typedef std::function<QMessageBox::StandardButton(const T_MESSAGE_REQUEST&)> T_MESSAGE_HANDLER;
typedef std::function<QString(const T_FILE_REQUEST&)> T_FILE_HANDLER;

// Shows the message box modally and returns the button that closed it
// (Escape or the close button give the escape button, Cancel when offered).
QMessageBox::StandardButton DialogsAsk(const T_MESSAGE_REQUEST& request);
// A box with the single button Ok.
void DialogsTell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
// An information box with the single button Ok, shown once the event loop
// runs again. While one posted with the same flag waits, another call adds
// nothing: several changes made at once give one message.
void DialogsTellOnce(bool& pending, const QString& title, const QString& text);
// The chosen path; empty when the dialog was cancelled.
QString DialogsGetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter);
// With a default suffix the dialog completes a name typed without a dot
// ("monitor" becomes "monitor.bin"), so its overwrite confirmation covers the
// name that is returned.
QString DialogsGetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter, const QString& defaultSuffix = QString());

// The box DialogsAsk would show, not yet shown; the caller owns it.
QMessageBox* DialogsBuildMessageBox(const T_MESSAGE_REQUEST& request);
// The dialog DialogsGetOpenFileName or DialogsGetSaveFileName would show, not
// yet shown; the caller owns it. When Qt draws the dialog itself (no native
// dialog on the platform), it carries its own colours, so its texts stay
// readable whatever the application style sheet sets.
QFileDialog* DialogsBuildFileDialog(const T_FILE_REQUEST& request);
// The style sheet of the program's file dialogs, colour values in place.
QString DialogsFileDialogStyleSheet();

// Installs a handler that answers instead of the user; an empty function
// brings back the real dialogs.
void DialogsSetMessageHandler(const T_MESSAGE_HANDLER& handler);
void DialogsSetFileHandler(const T_FILE_HANDLER& handler);

#endif // GUI_DIALOGS_H
