#include "GUI/GUI_Dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>

namespace
{
T_MESSAGE_HANDLER messageHandler;
T_FILE_HANDLER fileHandler;
} // namespace

QMessageBox* DialogsBuildMessageBox(const T_MESSAGE_REQUEST& request)
{
    QMessageBox* box =
        new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setTextFormat(request.textFormat);
    if (request.defaultButton != QMessageBox::NoButton)
    {
        box->setDefaultButton(request.defaultButton);
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons)
    {
        if (request.styledButtons.testFlag(box->standardButton(button)))
        {
            button->setStyleSheet(request.buttonStyleSheet);
        }
    }
    return box;
}

QMessageBox::StandardButton DialogsAsk(const T_MESSAGE_REQUEST& request)
{
    if (messageHandler)
    {
        return messageHandler(request);
    }
    QMessageBox* box = DialogsBuildMessageBox(request);
    box->exec();
    QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
    delete box;
    return answer;
}

void DialogsTell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    T_MESSAGE_REQUEST request;
    request.parent = parent;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = QMessageBox::Ok;
    DialogsAsk(request);
}

QString DialogsGetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter)
{
    if (fileHandler)
    {
        return fileHandler({FILE_DIALOG_OPEN, parent, caption, directory, filter, QString()});
    }
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString DialogsGetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter, const QString& defaultSuffix)
{
    if (fileHandler)
    {
        return fileHandler({FILE_DIALOG_SAVE, parent, caption, directory, filter, defaultSuffix});
    }
    if (defaultSuffix.isEmpty())
    {
        return QFileDialog::getSaveFileName(parent, caption, directory, filter);
    }
    // The static function offers no default suffix: the same dialog, built here.
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
    {
        return QString();
    }
    return dialog.selectedFiles().value(0);
}

void DialogsSetMessageHandler(const T_MESSAGE_HANDLER& handler)
{
    messageHandler = handler;
}

void DialogsSetFileHandler(const T_FILE_HANDLER& handler)
{
    fileHandler = handler;
}
