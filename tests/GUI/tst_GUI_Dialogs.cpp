// The dialog seam: the file dialogs as they would be shown (request,
// readable colours under any application style sheet, the completer's own
// window), and the real dialog answered by a user.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "GUI/GUI_Dialogs.h"
#include "GUI/GUI_Palette.h"
#include "GUI/GUI_Resources.h"
#include "ShellTestSupport.h"
#include "TestWaits.h"

namespace
{
// This is the minimum contrast ratio a text must reach against its background. A measured ratio of
// 4.49 already fails.
const double READABLE = 4.5;

QString ProgramStyleSheet()
{
    // The resources must be registered before the ":/" path can be opened.
    InitDezaResources();
    QFile file(QStringLiteral(":/STYLE_SHEET/Style.css"));
    if (!file.open(QIODevice::ReadOnly))
    {
        // An empty sheet makes the rows that use it test the unstyled case.
        return QString();
    }
    // Returns the sheet with its palette names replaced, as the program would apply it.
    return ReplacePaletteNames(QString::fromUtf8(file.readAll()));
}

// Every shown, enabled text of the widget's tree that does not stand out
// from its background; counts the texts looked at.
QStringList UnreadableTexts(const QWidget* root, int& looked)
{
    QStringList unreadable;
    // This skips hidden or disabled widgets and counts the rest. Each one under the threshold adds
    // an entry such as "File name: 3.12 (QLabel)".
    const auto check = [&](const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background,
                           const QString& what)
    {
        // Visibility is measured against the dialog's window, so a widget hidden inside the
        // dialog, such as the list view while the detail view shows, is neither counted nor
        // judged.
        if (!widget->isVisibleTo(root->window()) || !widget->isEnabled())
        {
            return;
        }
        ++looked;
        const double ratio = TextContrast(widget, text, background);
        if (ratio < READABLE)
        {
            unreadable.append(QStringLiteral("%1 %2 (%3)")
                                  .arg(what)
                                  .arg(ratio, 0, 'f', 2)
                                  .arg(QString::fromLatin1(widget->metaObject()->className())));
        }
    };
    for (const QLabel* label : root->findChildren<QLabel*>())
    {
        // A label without text has nothing to read and is not counted.
        if (!label->text().isEmpty())
        {
            check(label, QPalette::WindowText, QPalette::Window, label->text());
        }
    }
    for (const QLineEdit* edit : root->findChildren<QLineEdit*>())
    {
        check(edit, QPalette::Text, QPalette::Base, QStringLiteral("line edit"));
    }
    for (const QComboBox* combo : root->findChildren<QComboBox*>())
    {
        check(combo, QPalette::Text, QPalette::Base, QStringLiteral("combo box"));
        // The drop-down list is a widget of its own with its own palette. It is counted only when
        // visible.
        check(combo->view(), QPalette::Text, QPalette::Base, QStringLiteral("combo list"));
    }
    for (const QAbstractItemView* view : root->findChildren<QAbstractItemView*>())
    {
        // Headers are also item views, but they draw with the button roles, so they are checked
        // against Button and ButtonText.
        if (qobject_cast<const QHeaderView*>(view))
        {
            check(view, QPalette::ButtonText, QPalette::Button, QStringLiteral("header"));
        }
        else
        {
            check(view, QPalette::Text, QPalette::Base, QStringLiteral("view"));
        }
    }
    for (const QPushButton* button : root->findChildren<QPushButton*>())
    {
        check(button, QPalette::ButtonText, QPalette::Button, button->text());
    }
    return unreadable;
}
} // namespace

class tst_GUI_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void fileDialogRequest_data();
    void fileDialogRequest();
    void fileDialogReadable_data();
    void fileDialogReadable();
    void realFileDialogAnswered_data();
    void realFileDialogAnswered();
    void handlerAnswersInstead();
    void messageBoxLinkReadable();

private:
    // Qt's file dialog keeps its column widths and history in the user's
    // settings: the tests have a home of their own.
    PrivateEnvironment* environment = nullptr;
};

void tst_GUI_Dialogs::initTestCase()
{
    // One private environment serves the whole test case and is deleted in cleanupTestCase.
    environment = new PrivateEnvironment();
}

void tst_GUI_Dialogs::cleanupTestCase()
{
    delete environment;
    environment = nullptr;
}

void tst_GUI_Dialogs::cleanup()
{
    // This runs after every row, so a sheet set by one row never reaches the next.
    qApp->setStyleSheet(QString());
}

void tst_GUI_Dialogs::fileDialogRequest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("startAtFile");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("open, folder") << int(FILE_DIALOG_OPEN) << false << "";
    QTest::newRow("open, remembered file") << int(FILE_DIALOG_OPEN) << true << "";
    QTest::newRow("save, folder") << int(FILE_DIALOG_SAVE) << false << "";
    QTest::newRow("save, remembered file, suffix") << int(FILE_DIALOG_SAVE) << true << "bin";
}

void tst_GUI_Dialogs::fileDialogRequest()
{
    QFETCH(int, kind);
    QFETCH(bool, startAtFile);
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("monitor.bin"));
    // An empty file is enough to be selected when the request starts at it.
    QFile(file).open(QIODevice::WriteOnly);

    // The fields are the kind, no parent, the title, the start path (folder or file), the name
    // filter and the default suffix.
    const T_FILE_REQUEST request{T_FILE_DIALOG_KIND(kind),         nullptr,
                                 QStringLiteral("Load EDID file"), startAtFile ? file : folder.path(),
                                 QStringLiteral("*.bin *.hex"),    suffix};
    const std::unique_ptr<QFileDialog> dialog(DialogsBuildFileDialog(request));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Load EDID file"));
    QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("*.bin *.hex")});
    QCOMPARE(dialog->acceptMode(),
             kind == FILE_DIALOG_SAVE ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog accepts a name that does not exist yet, while an open dialog takes only an
    // existing file.
    QCOMPARE(dialog->fileMode(), kind == FILE_DIALOG_SAVE ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(dialog->defaultSuffix(), suffix);
    // Canonical paths are compared, since a temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    if (startAtFile)
    {
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("monitor.bin"));
    }
    // The dialog carries its own sheet, so its look does not depend on the application's sheet.
    QCOMPARE(dialog->styleSheet(), DialogsFileDialogStyleSheet());
    // No palette name is left for Qt to misread.
    QVERIFY(!DialogsFileDialogStyleSheet().contains(QStringLiteral("SLATE_")));
    QVERIFY(!DialogsFileDialogStyleSheet().contains(QStringLiteral("WHITE_QV")));
}

void tst_GUI_Dialogs::fileDialogReadable_data()
{
    QTest::addColumn<QString>("applicationSheet");
    QTest::addColumn<int>("platformPixelSize"); // 0: the platform's own font
    QTest::newRow("no application sheet") << QString() << 0;
    QTest::newRow("the program's sheet") << ProgramStyleSheet() << 0;
    // The sheet's font larger than the one the platform gave the dialog.
    QTest::newRow("the program's sheet, small platform font") << ProgramStyleSheet() << 9;
    QTest::newRow("white on white")
        << QStringLiteral("* { color: #FFFFFF; } QLabel, QLineEdit, QComboBox, QAbstractItemView, "
                          "QHeaderView, QPushButton, "
                          "QListView, QTreeView { color: #FFFFFF; background-color: #FFFFFF; }")
        << 0;
    QTest::newRow("black on black")
        << QStringLiteral("* { color: #000000; background-color: #000000; } QLabel { color: #000000; }") << 0;
}

void tst_GUI_Dialogs::fileDialogReadable()
{
    QFETCH(QString, applicationSheet);
    QFETCH(int, platformPixelSize);
    const QFont platformFont = QApplication::font();
    // The guard restores the platform font even when a check below returns early.
    const auto restoreFont = qScopeGuard([platformFont]() { QApplication::setFont(platformFont); });
    if (platformPixelSize > 0)
    {
        QFont small = platformFont;
        small.setPixelSize(platformPixelSize);
        QApplication::setFont(small);
    }
    qApp->setStyleSheet(applicationSheet);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A name as long as those of real EDID dumps.
    const QString longName = QStringLiteral("04bb39737882605c98e319d60e32ef98.bin");
    QFile dump(folder.filePath(longName));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    // A non-empty file gives the size column a real value to measure.
    dump.write(QByteArray(128, '\0'));
    dump.close();

    const std::unique_ptr<QFileDialog> dialog(
        DialogsBuildFileDialog({FILE_DIALOG_OPEN, nullptr, QStringLiteral("Load EDID file"), folder.path(),
                                "*.bin *.hex", QString()}));
    dialog->show();
    // Waiting for the exposure lets the widgets be laid out and polished before their palettes are
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), TEST_WAIT_MS));

    int looked = 0;
    const QStringList unreadable = UnreadableTexts(dialog.get(), looked);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    // Qt's own dialog was shown: "Look in:", "File name:", "Files of type:",
    // the two buttons, the views and the fields were all looked at.
    QVERIFY2(looked >= 10, qPrintable(QString::number(looked)));
    // Every column of the detail view shows the file's entry whole, in the
    // font it is drawn in (icon and margins beside the text).
    QTreeView* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details != nullptr);
    const QAbstractItemModel* model = details->model();
    // The file system model reads the folder in the background; the single file's row appears only
    // once that is done.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(details->rootIndex()), 1, TEST_WAIT_MS);
    const QFontMetrics metrics(details->font());
    // These are the four detail columns: name, size, type and date. For example, a text 200 pixels
    // wide needs a section of at least 216.
    for (int column = 0; column < 4; ++column)
    {
        const QString text = model->index(0, column, details->rootIndex()).data().toString();
        QVERIFY(!text.isEmpty());
        QVERIFY2(details->header()->sectionSize(column) >= metrics.horizontalAdvance(text) + 16,
                 qPrintable(QStringLiteral("%1: %2 for %3")
                                .arg(text)
                                .arg(details->header()->sectionSize(column))
                                .arg(metrics.horizontalAdvance(text))));
    }

    // The file name completer's list is a window of its own.
    const QList<QCompleter*> completers = dialog->findChildren<QCompleter*>();
    QVERIFY(!completers.isEmpty());
    for (QCompleter* completer : completers)
    {
        QWidget* popup = completer->popup();
        // As a window, the popup's colours are checked apart from the dialog. ensurePolished
        // applies the style sheet to it without showing it.
        QVERIFY(popup->isWindow());
        popup->ensurePolished();
        const double ratio = TextContrast(popup, QPalette::Text, QPalette::Base);
        QVERIFY2(ratio >= READABLE, qPrintable(QString::number(ratio)));
    }
    dialog->reject();
}

void tst_GUI_Dialogs::realFileDialogAnswered_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::newRow("open, chosen") << int(FILE_DIALOG_OPEN) << true << "monitor.bin";
    QTest::newRow("open, cancelled") << int(FILE_DIALOG_OPEN) << false << "";
    QTest::newRow("save, chosen") << int(FILE_DIALOG_SAVE) << true << "new.bin";
    QTest::newRow("save, cancelled") << int(FILE_DIALOG_SAVE) << false << "";
}

void tst_GUI_Dialogs::realFileDialogAnswered()
{
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile(folder.filePath(QStringLiteral("monitor.bin"))).open(QIODevice::WriteOnly);

    // A user who picks the file (or cancels) once the dialog is up; the
    // answer comes even when no dialog shows, so nothing hangs.
    bool sawStyledDialog = false;
    QTimer user;
    // The timer polls every 20 ms for a modal dialog and keeps trying until that dialog has
    // closed.
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this,
            [&]()
            {
                QFileDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                {
                    return;
                }
                // This records whether the real dialog carried the file dialog sheet. The last
                // tick's value is the one checked.
                sawStyledDialog = dialog->styleSheet() == DialogsFileDialogStyleSheet();
                if (accept)
                {
                    // The dialog reads its folder in the background: on a
                    // busy machine it may not take the file yet, and stays
                    // open; the user then tries again on the next tick.
                    const QString name = folder.filePath(
                        kind == FILE_DIALOG_SAVE ? QStringLiteral("new.bin") : QStringLiteral("monitor.bin"));
                    dialog->selectFile(name);
                    // What the user types in the name field, as a whole path.
                    if (QLineEdit* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    {
                        edit->setText(name);
                    }
                    static_cast<QDialog*>(dialog)->accept();
                }
                else
                {
                    dialog->reject();
                }
                // An accept that the dialog refused leaves it open, so the timer keeps going for
                // another try.
                if (!dialog->isVisible())
                {
                    user.stop();
                }
            });
    user.start();
    // Should the user never get the dialog to take the answer, it is closed
    // so that the test ends. A timer of this row only: a later row's dialog
    // is not closed by it.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this,
            []()
            {
                if (QWidget* modal = QApplication::activeModalWidget())
                {
                    // Closing the dialog counts as a cancel, so the row ends with an empty path
                    // and fails its comparison instead of hanging.
                    modal->close();
                }
            });
    giveUp.start(TEST_WAIT_MS);

    // These calls block in the dialog's own event loop, and both timers fire meanwhile.
    const QString path = (kind == FILE_DIALOG_SAVE)
                             ? DialogsGetSaveFileName(nullptr, QStringLiteral("Save Edid"), folder.path(),
                                                      QStringLiteral("Binary (*.bin *.dat *.edid)"))
                             : DialogsGetOpenFileName(nullptr, QStringLiteral("Load EDID file"),
                                                      folder.path(), QStringLiteral("*.bin *.hex"));
    // This proves a real, styled dialog was shown and answered, not skipped.
    QVERIFY(sawStyledDialog);
    QCOMPARE(QFileInfo(path).fileName(), expected);
    if (!expected.isEmpty())
    {
        // The chosen file must lie in the temporary folder itself.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    }
}

void tst_GUI_Dialogs::handlerAnswersInstead()
{
    // While the responder exists, the dialog functions return its queued answers in order and
    // record each request; no dialog is shown.
    DialogResponder dialogs;
    // The first answer goes to the open call, and the empty second one stands for a cancelled
    // save.
    dialogs.files = {QStringLiteral("/data/a.bin"), QString()};
    QCOMPARE(DialogsGetOpenFileName(nullptr, QStringLiteral("Load EDID file"), QStringLiteral("/data"),
                                    QStringLiteral("*.bin *.hex")),
             QStringLiteral("/data/a.bin"));
    QCOMPARE(DialogsGetSaveFileName(nullptr, QStringLiteral("Save Edid"), QStringLiteral("/data/a.bin"),
                                    QStringLiteral("Binary (*.bin *.dat *.edid)")),
             QString());
    QCOMPARE(dialogs.fileRequests.size(), 2);
    QCOMPARE(dialogs.fileRequests.at(0).kind, FILE_DIALOG_OPEN);
    QCOMPARE(dialogs.fileRequests.at(1).kind, FILE_DIALOG_SAVE);
    // The start argument is recorded as the directory even when it names a file.
    QCOMPARE(dialogs.fileRequests.at(1).directory, QStringLiteral("/data/a.bin"));
}

void tst_GUI_Dialogs::messageBoxLinkReadable()
{
    // The program's own sheet is applied here; cleanup removes it afterwards.
    qApp->setStyleSheet(ProgramStyleSheet());
    T_MESSAGE_REQUEST request;
    request.title = QStringLiteral("QV DEZA Zizovi");
    request.text = QStringLiteral("P v3.0.21 is available on Quorvia website. Please click "
                                  "<a href='https://h/p'>here</a> for more information.");
    request.textFormat = Qt::RichText;
    const std::unique_ptr<QMessageBox> box(DialogsBuildMessageBox(request));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get(), TEST_WAIT_MS));
    const QLabel* label = nullptr;
    // The label is picked by its exact text, since the box holds other labels as well.
    for (const QLabel* candidate : box->findChildren<QLabel*>())
    {
        if (candidate->text() == request.text)
        {
            label = candidate;
        }
    }
    QVERIFY(label != nullptr);
    const QColor background = ShownColor(label, QPalette::Window);
    const double textRatio = TextContrast(label, QPalette::WindowText, QPalette::Window);
    // TextContrast covers only the plain text role. The link colour is therefore compared by hand
    // against the background the label is shown on, and both must reach the threshold.
    const double linkRatio = ContrastRatio(label->palette().color(QPalette::Link), background);
    QVERIFY2(textRatio >= READABLE, qPrintable(QString::number(textRatio)));
    QVERIFY2(linkRatio >= READABLE, qPrintable(QString::number(linkRatio)));
    box->close();
}

QTEST_MAIN(tst_GUI_Dialogs)
#include "tst_GUI_Dialogs.moc"
