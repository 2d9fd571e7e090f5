// The program's start-up sequence, run whole on the real modes: command line,
// threads, controller, a file from the corpus, the event loop, and the end of
// the run.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "DEZA_Startup.h"
#include "GUI/GUI_ClassDezaZizoviWindow.h"
#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"
#include "ShellTestSupport.h"
#include "TestData.h"
#include "TestWaits.h"
#include "TraceCapture.h"

namespace
{
const QString BASE_TITLE = QStringLiteral("QV DEZA Zizovi v3.0.20");

// Walks the top-level widgets and returns the first one that casts to the main window, or nullptr
// when there is none; it reaches the window made inside DezaRunApplication and, after the run,
// shows that the window was destroyed.
CLASS_DEZA_ZIZOVI_WINDOW* FindWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
    {
        // qobject_cast yields null for every other top-level widget, so the loop just moves on
        // past them.
        if (CLASS_DEZA_ZIZOVI_WINDOW* window = qobject_cast<CLASS_DEZA_ZIZOVI_WINDOW*>(widget))
        {
            return window;
        }
    }
    return nullptr;
}
} // namespace

// Each test either starts the built program as a child process, where a failing window system
// cannot end this test process, or calls DezaRunApplication on this process's own application
// object; the _data slots supply the rows.
class tst_DEZA_Startup : public QObject
{
    Q_OBJECT

private slots:
    void helpAndUnknownOptionEndBeforeAnyWindow_data();
    void helpAndUnknownOptionEndBeforeAnyWindow();
    void startWithoutDisplayStillNeedsOne();
    void startWithCorpusFile();
    void startWithUnreadablePathWarnsAndGoesOn_data();
    void startWithUnreadablePathWarnsAndGoesOn();
};

// Each row gives the arguments, the expected exit code and text that must appear in the joined
// output: 0 for help, 1 for an option error, and help wins even after a file name or a platform
// option.
void tst_DEZA_Startup::helpAndUnknownOptionEndBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Edid binary file path to parse at startup";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "-e, --edid <Edid>";
    QTest::newRow("help with a file") << QStringList{"monitor.bin", "--help"} << 0 << "Usage: ";
    QTest::newRow("help after a Qt option") << QStringList{"-platform", "offscreen", "--help"} << 0
                                            << "Edid binary file path to parse at startup";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "Unknown option 'bogus'.";
    // There is no version option, so it fails like any unknown option.
    QTest::newRow("no version option") << QStringList{"--version"} << 1 << "Unknown option 'version'.";
    QTest::newRow("option without its value") << QStringList{"-e"} << 1 << "Missing value after '-e'.";
}

void tst_DEZA_Startup::helpAndUnknownOptionEndBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    PrivateEnvironment environment;
    // No display at all: a window system would abort the program.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and the xcb platform forced, any attempt to open a window
    // fails, so a passing row proves the program ended before touching the window system.
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(noDisplay);
    program.start(QStringLiteral(DEZA_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(TEST_WAIT_MS));
    // Both streams are joined so the expected text is found whichever one carries it.
    const QString text = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(text));
    QVERIFY2(text.contains(output), qPrintable(text));
    // The word "display" would only appear if the window system had been contacted.
    QVERIFY2(!text.contains(QStringLiteral("display")), qPrintable(text));
    // No window ran: nothing was configured.
    QVERIFY(!QFileInfo::exists(environment.Path("config") + QStringLiteral("/DezaZizovi")));
}

void tst_DEZA_Startup::startWithoutDisplayStillNeedsOne()
{
    // A start that is to show a window does need the window system: the
    // answer on the terminal is only for help and option errors.
    PrivateEnvironment environment;
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Turns off the leak report of an AddressSanitizer build, so this start is judged only by its
    // exit status and code.
    noDisplay.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(noDisplay);
    program.start(QStringLiteral(DEZA_EXECUTABLE), {QStringLiteral("monitor.bin")});
    QVERIFY(program.waitForFinished(TEST_WAIT_MS));
    const QString text = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(text.contains(QStringLiteral("could not connect to display")), qPrintable(text));
    // Either a crash or a non-zero exit code counts as the refusal to start.
    QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
}

void tst_DEZA_Startup::startWithCorpusFile()
{
    PrivateEnvironment environment;
    // Records each message request in messages and answers from answers, so no box waits for a
    // real user.
    DialogResponder dialogs;
    const QStringList corpus = CorpusFiles();
    QVERIFY(!corpus.isEmpty());
    const QString path = corpus.first();
    const QString fileName = QFileInfo(path).fileName();

    QString title;
    // Every value starts as the opposite of what is expected, so if the timer lambda never ran,
    // every check below fails.
    SDWord mode = -1;
    bool visible = false;
    bool headerBeforeKey = true;
    bool headerAfterKey = false;
    QString mainThreadName;
    QString traceThreadName;
    bool traceThreadRunning = false;
    // A zero timer fires only once the event loop inside DezaRunApplication runs, when the window
    // exists; with no window it quits at once instead of waiting for the give-up timer.
    QTimer::singleShot(0, this,
                       [&]()
                       {
                           CLASS_DEZA_ZIZOVI_WINDOW* window = FindWindow();
                           if (!window)
                           {
                               qApp->quit();
                               return;
                           }
                           title = window->windowTitle();
                           mode = window->GetMainWidget()->GetMode();
                           visible = window->isVisible();
                           mainThreadName = QThread::currentThread()->objectName();
                           traceThreadName = DezaGetTraceThread()->objectName();
                           traceThreadRunning = DezaGetTraceThread()->isRunning();
                           // The header bar waits for the splash, which Space ends.
                           headerBeforeKey = window->GetHeaderBar()->isVisible();
                           QTest::keyClick(window, Qt::Key_Space);
                           // Read straight after the synchronous key click, with no event loop
                           // turn between.
                           headerAfterKey = window->GetHeaderBar()->isVisible();
                           // A burst of lines just before the end of the run: the
                           // last one must still reach the file.
                           for (int line = 0; line < 20000; ++line)
                           {
                               // Twenty thousand lines are queued right before quitting; the final
                               // marker is searched for in the trace files after the run, so it
                               // proves the trace thread drained its queue before it stopped.
                               TraceError(QStringLiteral("burst line %1").arg(line), 0);
                           }
                           TraceError(QStringLiteral("last line before quitting"), 0);
                           // Leave without saving the loaded file.
                           dialogs.answers = {QMessageBox::No};
                           // Closing asks about the loaded file; the queued No answer lets it
                           // close, which ends the event loop and the run.
                           window->close();
                       });
    // Ends the loop should the window not close. A timer of this test only:
    // it does not end the loop of a later one.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    // The give-up timer is a local object, so it is destroyed when this test returns and cannot
    // quit a later test's loop.
    giveUp.start(TEST_WAIT_MS);

    // The first argument stands for the program name, so the parser sees --edid with the corpus
    // path.
    const int result =
        DezaRunApplication(*qApp, {QStringLiteral("DezaZizovi"), QStringLiteral("--edid"), path});

    QCOMPARE(result, 0);
    QCOMPARE(title, fileName + QStringLiteral(" - ") + BASE_TITLE);
    // Mode is 1 once a file is loaded; the unreadable-path test expects 0.
    QCOMPARE(mode, SDWord(1));
    QVERIFY(visible);
    // The names are checked inside the running loop, where the trace thread must still be running.
    QCOMPARE(mainThreadName, QStringLiteral("THREAD_MAIN"));
    QCOMPARE(traceThreadName, QStringLiteral("THREAD_TRACES"));
    QVERIFY(traceThreadRunning);
    QVERIFY(!headerBeforeKey);
    QVERIFY(headerAfterKey);
    // The trace thread was stopped and waited for.
    QVERIFY(DezaGetTraceThread() == nullptr);
    // Its last line reached the error file.
    const QString traceDirectory = environment.Path("tmp") + QStringLiteral("/DEZA_ZIZOVI/QV_TRACES/") +
                                   QCoreApplication::applicationName();
    // All files in the trace directory are joined, since the marker may lie in any of them; on
    // failure the message shows how many bytes were read.
    QByteArray traced;
    const QFileInfoList traceFiles = QDir(traceDirectory).entryInfoList(QDir::Files);
    for (const QFileInfo& file : traceFiles)
    {
        traced += ReadFileBytes(file.absoluteFilePath());
    }
    QVERIFY2(traced.contains("last line before quitting"), qPrintable(QString::number(traced.size())));
    // The window's geometry was stored when it closed.
    QVERIFY(!GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
    // The INI file lies in the working directory.
    QVERIFY(QFileInfo::exists(environment.Path("work") + QStringLiteral("/rorivedorevoversionsconfig")));
    // The window was gone once the run ended.
    QVERIFY(FindWindow() == nullptr);
}

// The path comes either as a plain argument or after -e, and the warning quotes it exactly as
// given.
void tst_DEZA_Startup::startWithUnreadablePathWarnsAndGoesOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing file") << QStringList{"DezaZizovi", "missing.bin"}
                                  << "Couldn't open missing.bin: no such file";
    QTest::newRow("missing file, option") << QStringList{"DezaZizovi", "-e", "sub/missing.hex"}
                                          << "Couldn't open sub/missing.hex: no such file";
    QTest::newRow("folder") << QStringList{"DezaZizovi", "folder.bin"}
                            << "Couldn't open folder.bin: it is a folder";
}

void tst_DEZA_Startup::startWithUnreadablePathWarnsAndGoesOn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    PrivateEnvironment environment;
    // Only folder.bin is created, as a directory, so the folder row meets a directory while the
    // other paths do not exist at all.
    QVERIFY(QDir(environment.Path("work")).mkpath(QStringLiteral("folder.bin")));
    DialogResponder dialogs;
    // Captures trace lines so the warning can also be looked for in the traces.
    TraceCapture traces;

    QString title;
    SDWord mode = -1;
    bool visible = false;
    // Stays -1 if the lambda never ran, which fails the count check.
    int messagesWhileRunning = -1;
    QTimer::singleShot(0, this,
                       [&]()
                       {
                           CLASS_DEZA_ZIZOVI_WINDOW* window = FindWindow();
                           if (!window)
                           {
                               qApp->quit();
                               return;
                           }
                           // The program runs on, in the wizard, under the base title.
                           title = window->windowTitle();
                           mode = window->GetMainWidget()->GetMode();
                           visible = window->isVisible();
                           // A count of 1 here means the warning was shown during start-up, before
                           // this first timer event ran.
                           messagesWhileRunning = dialogs.messages.size();
                           // No file is loaded, so no answers are queued for the close.
                           window->close();
                       });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    giveUp.start(TEST_WAIT_MS);

    // An unreadable path is not fatal: the run still ends with code 0.
    QCOMPARE(DezaRunApplication(*qApp, arguments), 0);
    QCOMPARE(messagesWhileRunning, 1);
    // Still one after the close, so closing raised no further box.
    QCOMPARE(dialogs.messages.size(), 1);
    const T_MESSAGE_REQUEST& box = dialogs.messages.at(0);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Couldn't open EDID file"));
    QCOMPARE(box.text, text);
    // Only an OK button, so the warning asks no question.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(visible);
    QCOMPARE(title, BASE_TITLE);
    // Mode 0 is the wizard state, as against 1 with a file loaded.
    QCOMPARE(mode, SDWord(0));
    // Traced too, with the same text.
    QVERIFY2(traces.Contains(QStringLiteral("LoadEdidFile() Line"), text), qPrintable(traces.Dump()));
}

// QTEST_MAIN builds the application object that qApp refers to in the tests above, then runs every
// private slot in order.
QTEST_MAIN(tst_DEZA_Startup)
#include "tst_DEZA_Startup.moc"
