#ifndef TESTS_JOURNEYTESTSUPPORT_H
#define TESTS_JOURNEYTESTSUPPORT_H

// The whole program as a user meets it, for the journey tests: the real
// controller and main window (deza_gui, not the shell fakes), started in a
// private home (configuration, settings, temporary and working folders of
// the run's own), with every message box and file dialog answered through
// the dialog seam of GUI/GUI_Dialogs.h.
//
//   JourneyProgram program;                       // private home, dialog answers
//   program.Start();                              // no file: the wizard's splash
//   program.SkipSplash();                         // Return, as a user does
//   program.AnswerNextFile(program.WorkPath("out.bin"));
//   QVERIFY(program.ChooseMenuItem("File", "Save As..."));
//   QVERIFY(program.WaitUntil([&] { return QFileInfo::exists(program.WorkPath("out.bin")); }));
//   QCOMPARE(ReadFileBytes(program.WorkPath("out.bin")), expected);
//   QVERIFY(program.WaitForMessages(1));
//   QCOMPARE(program.Dialogs().messages.at(0).title, "...");
//
// A path given to Start is loaded the way the command line does it
// (straight to the controller, after the window is shown); DropFiles
// drops files on the window; ChooseMenuItem opens a menu of the header bar
// with the mouse and picks the item with the keyboard. Click, ClickTreeRow
// and TypeInto act on controls as a user does, and refuse (false) what a
// user could not reach: a hidden or disabled control. Close closes the
// window and answers the unsaved-changes question.
//
// For the journey tests at the top of tests/ (tst_DEZA_*.cpp, without the
// shell-fakes marker, so they link the real modes): tests/GUI, with the
// editor kit's helpers, is on their include path.
//
// Waiting: the program's own connections are queued, so an effect shows on a
// later pass of the event loop. WaitUntil pumps the loop (the editor kit's
// Pump) until a condition holds, Settle until no queued call is left, both
// with a generous time limit for loaded machines; no test sleeps for a fixed
// time.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "DEZA_ClassDezaZizovi.h"
#include "DEZA_Startup.h"
#include "EditorTestSupport.h"
#include "GUI/GUI_ClassDezaZizoviWindow.h"
#include "GUI/GUI_ClassMainWidget.h"
#include "ShellTestSupport.h"
#include "TestData.h"
#include "TestWaits.h"

// The longest wait for one effect of a user's action, in milliseconds: far
// more than any step needs, so that a loaded machine (all tests in parallel
// under the sanitizers) does not fail a journey.
const int JOURNEY_TIMEOUT_MS = 60000;

// Writes bytes to a file, replacing it; false when that fails.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    return file.write(bytes) == bytes.size() && file.flush();
}

// Counts the queued calls (queued connections, invokeMethod) the event loop
// delivers while it exists.
class QueuedCallCounter : public QObject
{
public:
    QueuedCallCounter() { qApp->installEventFilter(this); }
    ~QueuedCallCounter() override { qApp->removeEventFilter(this); }
    QueuedCallCounter(const QueuedCallCounter&) = delete;
    QueuedCallCounter& operator=(const QueuedCallCounter&) = delete;

    int Count() const { return count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
        {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int count = 0;
};

// A menu item's text as the user reads it: without the "&" of its shortcut.
inline QString ShownText(const QString& text)
{
    QString shown = text;
    return shown.remove(QLatin1Char('&'));
}

// One run of the program: private environment, dialog answers, controller
// and window. Create it inside a test function; it ends the run when it goes.
class JourneyProgram
{
public:
    // The private home and the dialog answers are in place; the program is
    // not started yet, so files can be written for its command line.
    JourneyProgram() = default;

    // Starts the program as main() does after the command line: types
    // registered, controller created (which checks the configuration file),
    // window shown; then the start-up path, if any, is loaded. The version
    // check stays on this machine: its address is a closed local port
    // unless the environment names another local one.
    void Start(const QString& startupPath = QString())
    {
        if (qEnvironmentVariableIsEmpty("DEZA_VERSION_FILE_URL"))
        {
            qputenv("DEZA_VERSION_FILE_URL", "https://127.0.0.1:1/~ftp-xml/rorivedorevo.json");
        }
        DezaRegisterTypes();
        controller.reset(new CLASS_DEZA_ZIZOVI(nullptr));
        controller->Start();
        if (!startupPath.isEmpty())
        {
            controller->LoadEdidFile(startupPath);
        }
        Pump();
    }
    ~JourneyProgram()
    {
        // The window goes with the controller, before the dialog answers
        // and the private folders.
        controller.reset();
        Pump();
        // The window set the application's style sheet. A process starts
        // without one: the next run builds its window as the first did, and
        // is not slowed down by restyling every widget as it is parented.
        qApp->setStyleSheet(QString());
    }
    JourneyProgram(const JourneyProgram&) = delete;
    JourneyProgram& operator=(const JourneyProgram&) = delete;

    CLASS_DEZA_ZIZOVI* Controller() { return controller.get(); }
    CLASS_DEZA_ZIZOVI_WINDOW* Window() { return controller->GetWindow(); }
    CLASS_MAIN_WIDGET* MainWidget() { return Window()->GetMainWidget(); }
    CLASS_MAIN_BACKEND* MainBackend() { return Window()->GetMainBackend(); }
    CLASS_APP_WIZARD* Wizard() { return MainWidget()->GetWizard(); }
    CLASS_ADVANCED_MODE_WIDGET* AdvancedWidget() { return MainWidget()->GetAdvancedWidget(); }
    // The answers and the record of every message box and file dialog.
    DialogResponder& Dialogs() { return dialogs; }
    const PrivateEnvironment& Environment() const { return environment; }
    // A path in the run's working folder (where the test keeps its files).
    QString WorkPath(const QString& name) const { return environment.Path("work") + QLatin1Char('/') + name; }

    // Writes a file into the working folder; its absolute path, empty when
    // the write failed.
    QString WriteWorkFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = WorkPath(name);
        return WriteFileBytes(path, bytes) ? path : QString();
    }

    // The next file dialog returns this path (an empty one: cancelled).
    void AnswerNextFile(const QString& path) { dialogs.files.append(path); }
    // The next message box is closed with this button (without an answer
    // it takes Ok when offered, else Cancel).
    void AnswerNextMessage(QMessageBox::StandardButton button) { dialogs.answers.append(button); }

    // Pumps the event loop until done() holds; false when the time ran out.
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs = JOURNEY_TIMEOUT_MS)
    {
        const QDeadlineTimer deadline(timeoutMs);
        Pump();
        while (!done())
        {
            if (deadline.hasExpired())
            {
                return false;
            }
            QTest::qWait(5);
            Pump(1);
        }
        return true;
    }
    // Waits until at least count message boxes have been shown in the run.
    bool WaitForMessages(int count, int timeoutMs = JOURNEY_TIMEOUT_MS)
    {
        return WaitUntil([this, count]() { return dialogs.messages.size() >= count; }, timeoutMs);
    }
    // Waits until at least count file dialogs have been shown in the run.
    bool WaitForFileDialogs(int count, int timeoutMs = JOURNEY_TIMEOUT_MS)
    {
        return WaitUntil([this, count]() { return dialogs.fileRequests.size() >= count; }, timeoutMs);
    }
    // Lets every queued step that is on its way run, however long the chain
    // of queued calls: the event loop is pumped until two passes in a row
    // deliver no queued call. False when the time ran out. For the checks
    // that nothing more comes; to wait for an effect, WaitUntil it.
    bool Settle(int timeoutMs = JOURNEY_TIMEOUT_MS)
    {
        const QueuedCallCounter calls;
        const QDeadlineTimer deadline(timeoutMs);
        for (int quietPasses = 0; quietPasses < 2;)
        {
            if (deadline.hasExpired())
            {
                return false;
            }
            const int before = calls.Count();
            Pump(1);
            quietPasses = (calls.Count() == before) ? quietPasses + 1 : 0;
        }
        return true;
    }

    // Ends the wizard's splash with Return, as a user does, and waits for the
    // header bar with the menus.
    bool SkipSplash()
    {
        QTest::keyClick(Window(), Qt::Key_Return);
        return WaitUntil([this]()
                         { return !Wizard()->IsSplashRunning() && Window()->GetHeaderBar()->isVisible(); });
    }

    // The menu of the header bar with this title ("File", "Tools"; the "&"
    // of the shortcut left out); null when there is none.
    QMenu* Menu(const QString& title)
    {
        QMenuBar* bar = MenuBar();
        if (bar == nullptr)
        {
            return nullptr;
        }
        for (QAction* action : bar->actions())
        {
            if (action->menu() != nullptr && ShownText(action->text()) == title)
            {
                return action->menu();
            }
        }
        return nullptr;
    }
    // The item of a menu ("File", "Save As..."); null when there is none.
    QAction* MenuItem(const QString& menuTitle, const QString& itemText)
    {
        QMenu* menu = Menu(menuTitle);
        if (menu == nullptr)
        {
            return nullptr;
        }
        for (QAction* action : menu->actions())
        {
            if (ShownText(action->text()) == itemText)
            {
                return action;
            }
        }
        return nullptr;
    }
    // Clicks the menu's title in the header bar, walks down to the item with
    // the Down key and presses Return. False when the menu or the item is
    // missing, disabled, or the menu did not open or close.
    bool ChooseMenuItem(const QString& menuTitle, const QString& itemText)
    {
        QMenuBar* bar = MenuBar();
        QMenu* menu = Menu(menuTitle);
        QAction* item = MenuItem(menuTitle, itemText);
        if (bar == nullptr || menu == nullptr || item == nullptr || !item->isEnabled() || !bar->isVisible())
        {
            return false;
        }
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(menu->menuAction()).center());
        if (!WaitUntil([menu]() { return menu->isVisible(); }))
        {
            return false;
        }
        for (int step = 0; step < menu->actions().size() && menu->activeAction() != item; ++step)
        {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (menu->activeAction() != item)
        {
            menu->hide();
            return false;
        }
        QTest::keyClick(menu, Qt::Key_Return);
        return WaitUntil([menu]() { return !menu->isVisible(); });
    }

    // Clicks a button with the mouse, as a user does; false (and no click)
    // when the user could not: hidden or disabled.
    bool Click(QAbstractButton* button)
    {
        if (button == nullptr || !button->isVisible() || !button->isEnabled())
        {
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, ClickPoint(button));
        return true;
    }
    // Clicks a row of a tree (scrolled into view first); false when the row
    // is not in the tree or not shown.
    bool ClickTreeRow(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        if (tree == nullptr || item == nullptr || item->treeWidget() != tree || item->isHidden() ||
            !tree->isVisible())
        {
            return false;
        }
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        if (!rect.isValid())
        {
            return false;
        }
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return true;
    }
    // Replaces the text of a line edit as a user does: focus, select all,
    // type; false when the edit is hidden, disabled or read-only.
    bool TypeInto(QLineEdit* edit, const QString& text)
    {
        if (edit == nullptr || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
        {
            return false;
        }
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        return true;
    }

    // Drops local files on the window, as a file manager does.
    void DropFiles(const QStringList& paths)
    {
        QMimeData mimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
        {
            urls.append(QUrl::fromLocalFile(path));
        }
        mimeData.setUrls(urls);
        const QPointF center = QRectF(Window()->rect()).center();
        QDragEnterEvent enter(center.toPoint(), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &enter);
        QDropEvent drop(center, Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &drop);
    }

    // Closes the window as the user does; the unsaved-changes question, if
    // any, gets the answer. True when the window closed.
    bool Close(QMessageBox::StandardButton unsavedAnswer = QMessageBox::No)
    {
        const int asked = dialogs.messages.size();
        dialogs.answers.append(unsavedAnswer);
        Window()->close();
        Pump();
        // No question asked: the planned answer is not for a later box.
        if (dialogs.messages.size() == asked && !dialogs.answers.isEmpty())
        {
            dialogs.answers.removeLast();
        }
        return !Window()->isVisible();
    }

private:
    // Where a user clicks a button: a check box or a radio button takes
    // clicks on its indicator and its text only (the whole box when it has
    // no text would miss), any other button in its middle.
    static QPoint ClickPoint(QAbstractButton* button)
    {
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        if (!check && qobject_cast<QRadioButton*>(button) == nullptr)
        {
            return button->rect().center();
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        return button->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option,
                             button)
            .center();
    }

    QMenuBar* MenuBar() { return Window() ? Window()->findChild<QMenuBar*>() : nullptr; }

    // Declared first: the environment outlives the dialogs and the program.
    PrivateEnvironment environment;
    DialogResponder dialogs;
    std::unique_ptr<CLASS_DEZA_ZIZOVI> controller;
};

#endif // TESTS_JOURNEYTESTSUPPORT_H
