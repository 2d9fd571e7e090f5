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

namespace
{
const QString BASE_TITLE = QStringLiteral("QV DEZA Zizovi v3.0.20");

CLASS_DEZA_ZIZOVI_WINDOW* FindWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
    {
        if (CLASS_DEZA_ZIZOVI_WINDOW* window = qobject_cast<CLASS_DEZA_ZIZOVI_WINDOW*>(widget))
        {
            return window;
        }
    }
    return nullptr;
}
} // namespace

class tst_DEZA_Startup : public QObject
{
    Q_OBJECT

private slots:
    void helpAndUnknownOptionEndBeforeAnyWindow_data();
    void helpAndUnknownOptionEndBeforeAnyWindow();
    void startWithCorpusFile();
};

void tst_DEZA_Startup::helpAndUnknownOptionEndBeforeAnyWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << "--help" << 0 << "Edid binary file path to parse at startup";
    QTest::newRow("unknown option") << "--bogus" << 1 << "Unknown option 'bogus'.";
}

void tst_DEZA_Startup::helpAndUnknownOptionEndBeforeAnyWindow()
{
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    PrivateEnvironment environment;
    QProcess program;
    program.start(QStringLiteral(DEZA_EXECUTABLE), {option});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString text = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(text.contains(output), qPrintable(text));
    // No window ran: nothing was configured.
    QVERIFY(!QFileInfo::exists(environment.Path("config") + QStringLiteral("/DezaZizovi")));
}

void tst_DEZA_Startup::startWithCorpusFile()
{
    PrivateEnvironment environment;
    DialogResponder dialogs;
    const QStringList corpus = CorpusFiles();
    QVERIFY(!corpus.isEmpty());
    const QString path = corpus.first();
    const QString fileName = QFileInfo(path).fileName();

    QString title;
    SDWord mode = -1;
    bool visible = false;
    bool headerBeforeKey = true;
    bool headerAfterKey = false;
    QString mainThreadName;
    QString traceThreadName;
    bool traceThreadRunning = false;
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
                           headerAfterKey = window->GetHeaderBar()->isVisible();
                           // A burst of lines just before the end of the run: the
                           // last one must still reach the file.
                           for (int line = 0; line < 20000; ++line)
                           {
                               TraceError(QStringLiteral("burst line %1").arg(line), 0);
                           }
                           TraceError(QStringLiteral("last line before quitting"), 0);
                           // Leave without saving the loaded file.
                           dialogs.answers = {QMessageBox::No};
                           window->close();
                       });
    // Ends the loop should the window not close.
    QTimer::singleShot(20000, qApp, &QCoreApplication::quit);

    const int result =
        DezaRunApplication(*qApp, {QStringLiteral("DezaZizovi"), QStringLiteral("--edid"), path});

    QCOMPARE(result, 0);
    QCOMPARE(title, fileName + QStringLiteral(" - ") + BASE_TITLE);
    QCOMPARE(mode, SDWord(1));
    QVERIFY(visible);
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

QTEST_MAIN(tst_DEZA_Startup)
#include "tst_DEZA_Startup.moc"
