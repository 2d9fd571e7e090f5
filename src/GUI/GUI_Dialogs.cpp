#include "GUI/GUI_Dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTreeView>
#include <memory>

#include "GUI/GUI_Palette.h"

namespace
{
T_MESSAGE_HANDLER messageHandler;
T_FILE_HANDLER fileHandler;

// Qt's own file dialog is made of plain widgets, which the application sheet
// paints white on the platform's light backgrounds. The dialog's own sheet
// wins over the application's wherever both set a property, so every text
// and background below is set here, in the program's dark colours.
const char* const FILE_DIALOG_STYLE_SHEET = R"(
* {
    color: WHITE_QV;
}
QFileDialog {
    background-color: SLATE_GREY_600;
}
QLabel, QCheckBox {
    color: WHITE_QV;
    background-color: transparent;
}
QLineEdit, QComboBox {
    color: WHITE_QV;
    background-color: SLATE_GREY_900;
    border: 1px solid SLATE_GREY_300;
    border-radius: 2px;
    padding: 3px 4px;
    selection-color: WHITE_QV;
    selection-background-color: BLUE_QV;
}
QLineEdit:focus, QComboBox:focus {
    border: 1px solid BLUE_QV;
}
QLineEdit:disabled, QComboBox:disabled {
    color: SLATE_GREY_100;
    background-color: SLATE_GREY_500;
}
QAbstractItemView {
    color: WHITE_QV;
    background-color: SLATE_GREY_800;
    alternate-background-color: SLATE_GREY_700;
    selection-color: WHITE_QV;
    selection-background-color: BLUE_QV;
    border: 1px solid SLATE_GREY_400;
    font-size: 14px;
}
QAbstractItemView::item:hover {
    color: WHITE_QV;
    background-color: SLATE_GREY_700;
}
QAbstractItemView::item:selected {
    color: WHITE_QV;
    background-color: BLUE_QV;
}
QHeaderView, QHeaderView::section {
    color: WHITE_QV;
    background-color: SLATE_GREY_700;
}
QHeaderView::section {
    border: none;
    border-right: 1px solid SLATE_GREY_500;
    padding: 4px;
}
QPushButton {
    color: WHITE_QV;
    background-color: SLATE_GREY_400;
    border: none;
    border-radius: 2px;
    padding: 6px 14px;
}
QPushButton:hover {
    background-color: QV_GREY_BUTTON_HOVER;
}
QPushButton:default {
    background-color: BLUE_QV;
}
QPushButton:default:hover {
    background-color: QV_BLUE_BUTTON_HOVER;
}
QPushButton:disabled {
    color: SLATE_GREY_100;
    background-color: SLATE_GREY_500;
}
QToolButton {
    background-color: transparent;
    border: none;
    border-radius: 2px;
    padding: 2px;
}
QToolButton:hover, QToolButton:checked {
    background-color: QV_GREY_BUTTON_HOVER;
}
QMenu {
    color: WHITE_QV;
    background-color: SLATE_GREY_900;
}
QMenu::item:selected {
    background-color: BLUE_QV;
}
QMenu::item:disabled {
    color: SLATE_GREY_200;
}
)";

// Room beside a column's text for the icon, the sort arrow and the margins.
const int COLUMN_PADDING = 40;

// The same colours for whatever the style draws from the palette.
QPalette FileDialogPalette()
{
    QPalette palette;
    const QColor window(QStringLiteral("#323F48"));
    const QColor base(QStringLiteral("#1B272F"));
    const QColor button(QStringLiteral("#49535B"));
    const QColor highlight(QStringLiteral("#2185D0"));
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(QStringLiteral("#283239")));
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Highlight, highlight);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
    {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#B0B3B5")));
    return palette;
}

// Gives a widget of the dialog the dialog's colours.
void ApplyFileDialogColors(QWidget* widget)
{
    widget->setPalette(FileDialogPalette());
    widget->setStyleSheet(DialogsFileDialogStyleSheet());
}
} // namespace

QMessageBox* DialogsBuildMessageBox(const T_MESSAGE_REQUEST& request)
{
    QMessageBox* box =
        new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setTextFormat(request.textFormat);
    // Links of a rich text (the version announcement) in the sheet's light
    // blue: the platform's dark blue hardly shows on the dark box.
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    for (QLabel* label : labels)
    {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Link, QColor(QStringLiteral("#54C8FF")));
        palette.setColor(QPalette::LinkVisited, QColor(QStringLiteral("#54C8FF")));
        label->setPalette(palette);
    }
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

void DialogsTellOnce(bool& pending, const QString& title, const QString& text)
{
    if (pending)
    {
        return;
    }
    pending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&pending, title, text]()
        {
            pending = false;
            DialogsTell(nullptr, QMessageBox::Information, title, text);
        },
        Qt::QueuedConnection);
}

QString DialogsFileDialogStyleSheet()
{
    return ReplacePaletteNames(QString::fromLatin1(FILE_DIALOG_STYLE_SHEET));
}

QFileDialog* DialogsBuildFileDialog(const T_FILE_REQUEST& request)
{
    // A directory that names a file starts in its folder with the file
    // selected, as the static QFileDialog functions do.
    QFileDialog* dialog = new QFileDialog(request.parent, request.caption, request.directory, request.filter);
    if (request.kind == FILE_DIALOG_SAVE)
    {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // A name typed without a dot gets the suffix before the dialog asks
        // whether to replace an existing file.
        dialog->setDefaultSuffix(request.defaultSuffix);
    }
    else
    {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    ApplyFileDialogColors(dialog);
    // Wide enough for an EDID file's name, size, type and date side by side.
    dialog->resize(900, 560);
    // Qt sized the columns of the detail view for the platform's font; the
    // sheet's font is larger, and a file name cut in the middle cannot be
    // read. The columns get the width of typical entries in that font.
    if (QTreeView* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
    {
        view->ensurePolished();
        const QFontMetrics metrics(view->font());
        const char* const samples[] = {"0123456789abcdef0123456789abcdef.bin", "999 bytes", "empty document",
                                       "28 Dec 2026 10:28:42"};
        for (int column = 0; column < 4 && column < view->header()->count(); ++column)
        {
            view->header()->resizeSection(
                column, metrics.horizontalAdvance(QString::fromLatin1(samples[column])) + COLUMN_PADDING);
        }
    }
    // The file name completer's list is a window of its own, outside the
    // dialog: it gets the colours itself.
    const QList<QCompleter*> completers = dialog->findChildren<QCompleter*>();
    for (QCompleter* completer : completers)
    {
        ApplyFileDialogColors(completer->popup());
    }
    return dialog;
}

namespace
{
QString RunFileDialog(const T_FILE_REQUEST& request)
{
    if (fileHandler)
    {
        return fileHandler(request);
    }
    const std::unique_ptr<QFileDialog> dialog(DialogsBuildFileDialog(request));
    if (dialog->exec() != QDialog::Accepted)
    {
        return QString();
    }
    return dialog->selectedFiles().value(0);
}
} // namespace

QString DialogsGetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter)
{
    return RunFileDialog({FILE_DIALOG_OPEN, parent, caption, directory, filter, QString()});
}

QString DialogsGetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                               const QString& filter, const QString& defaultSuffix)
{
    return RunFileDialog({FILE_DIALOG_SAVE, parent, caption, directory, filter, defaultSuffix});
}

void DialogsSetMessageHandler(const T_MESSAGE_HANDLER& handler)
{
    messageHandler = handler;
}

void DialogsSetFileHandler(const T_FILE_HANDLER& handler)
{
    fileHandler = handler;
}
