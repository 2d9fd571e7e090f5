// The process-wide trace facility started the way the application starts it:
// TracesStart with a running thread named THREAD_TRACES, in a private
// temporary directory. The functions run in declaration order and share the
// one worker of the process.

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"
#include "TraceCapture.h"
#include "TestWaits.h"
#include "TracesTestHelpers.h"

using namespace TracesTest;

namespace
{
// Splitting on '\n' leaves an empty last element when the file ends in a newline, so "a\nb\n"
// gives ["a", "b", ""] and dropping that element makes the count 2; an empty or missing file gives
// 0 lines.
QList<QByteArray> Lines(const QString& path)
{
    QList<QByteArray> lines = ReadAll(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
    {
        lines.removeLast();
    }
    return lines;
}

// The pattern is compiled on every call, and the line is decoded as UTF-8 before matching.
bool Matches(const QByteArray& line, const QString& pattern)
{
    return QRegularExpression(pattern).match(QString::fromUtf8(line)).hasMatch();
}

// Hidden and system entries are listed too, so an empty result means the directory holds nothing
// at all; sorting by name puts the digit-led log file ahead of the CURRENT_ links.
QStringList Entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// Null when no worker exists or when it is not a CLASS_WORKER_FILE, so each caller verifies the
// result before using it.
CLASS_WORKER_FILE* FileWorker()
{
    return dynamic_cast<CLASS_WORKER_FILE*>(TracesGetWorker());
}
} // namespace

class tst_TRACES_Start : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void traceBeforeStart();
    void start();
    void linesReachTheFiles();
    void setRunningFalseChangesNothing();
    void pauseDropsLines();
    void debugCalls();
    void reopenThroughSetRunning();
    void secondInitIsNoop();
    void deleteToSizeTracesWhenNothingGoes();

private:
    // Created in initTestCase; the unique_ptr removes the directory and its contents when the test
    // object is destroyed.
    std::unique_ptr<QTemporaryDir> temp;
    // Running from initTestCase until cleanupTestCase; start() checks that the worker lives on
    // this thread.
    QThread traceThread;
    QString zizoviPath;
    QString appPath;
};

void tst_TRACES_Start::initTestCase()
{
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    // Pointing TMPDIR at the private directory makes QDir::tempPath return it, and the next check
    // stops the run if the platform ignores the variable.
    qputenv("TMPDIR", QFile::encodeName(temp->path()));
    QCOMPARE(QDir::tempPath(), temp->path());
    zizoviPath = temp->path() + "/DEZA_ZIZOVI";
    appPath = zizoviPath + "/QV_TRACES/" + QCoreApplication::applicationName();
    QThread::currentThread()->setObjectName(QStringLiteral("THREAD_MAIN"));
    // The trace lines checked later expect the [MAIN] tag for calls made from the main thread.
    traceThread.setObjectName(QStringLiteral("THREAD_TRACES"));
    // The thread is already running when start() hands it to TracesStart.
    traceThread.start();
}

void tst_TRACES_Start::cleanupTestCase()
{
    // Quit and wait stop the event loop before the QThread member is destroyed.
    traceThread.quit();
    traceThread.wait();
}

void tst_TRACES_Start::traceBeforeStart()
{
    TraceCapture traces;
    TraceError(QStringLiteral("before start"), 0);
    TraceInfo(QStringLiteral("before start"), 0);
    TracesSetRunning(true);
    TracesSetRunning(false);
    TracesDeleteToSize(0);
    // With no worker, these calls create nothing in the temporary directory.
    QCOMPARE(TracesGetWorker(), nullptr);
    QCOMPARE(Entries(temp->path()), QStringList());
    // The test observer still sees the calls.
    QCOMPARE(traces.Count(), 2);
}

void tst_TRACES_Start::start()
{
    // A directory of ours left open by an earlier run is narrowed.
    QVERIFY(QDir().mkpath(zizoviPath));
    // The mode here is 0755, and the checks below expect TracesStart to narrow it to 0700.
    QVERIFY(QFile::setPermissions(zizoviPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther));
    // Echo true and aux false are set here, yet both read back inverted after TracesStart, so the
    // start call sets its own values.
    TracesSetDebugEcho(true);
    TracesSetAuxFlag(false);

    TracesStart(QCoreApplication::instance(), &traceThread);

    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    QVERIFY(worker->IsEnabled());
    QVERIFY(worker->IsRunning());
    QCOMPARE(worker->GetKind(), 0);
    QCOMPARE(worker->thread(), &traceThread);
    QVERIFY(!TracesGetDebugEcho());
    QVERIFY(TracesGetAuxFlag());

    QCOMPARE(ModeOf(zizoviPath), 0700);
    QCOMPARE(ModeOf(zizoviPath + "/QV_TRACES"), 0700);
    QCOMPARE(ModeOf(appPath), 0700);
    QCOMPARE(worker->GetDirPath(), appPath);

    const QStringList entries = Entries(appPath);
    // The three entries are the timestamped INFO log and the two links; the ERROR log is not among
    // them.
    QCOMPARE(entries.size(), 3);
    QVERIFY(
        Matches(entries.at(0).toUtf8(), "^00000001_INFO_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.log$"));
    QCOMPARE(entries.mid(1), (QStringList{"CURRENT_ERROR.lnk", "CURRENT_INFO.lnk"}));
    // The INFO log is still empty at this point.
    QCOMPARE(ReadAll(appPath + "/" + entries.at(0)), QByteArray());
    QCOMPARE(QFile::symLinkTarget(appPath + "/CURRENT_INFO.lnk"), worker->GetInfoPath());
    QCOMPARE(QFile::symLinkTarget(appPath + "/CURRENT_ERROR.lnk"), worker->GetErrorPath());
}

void tst_TRACES_Start::linesReachTheFiles()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    TraceCapture traces;
    TraceError(QStringLiteral("first"), 0);
    TraceError(QStringLiteral("second"), 0);
    TraceInfo(QStringLiteral("info"), 1);
    QCOMPARE(traces.Messages(), (QStringList{"first", "second", "info"}));

    // Three header lines plus the two errors give 5; the INFO file gets the same three header
    // lines plus the one info line, giving 4.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(worker->GetErrorPath()).size(), 5, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(worker->GetInfoPath()).size(), 4, TEST_WAIT_MS);
    const QList<QByteArray> errorLines = Lines(worker->GetErrorPath());
    // Each line starts with a 13-digit bracketed number and the thread tag.
    const QString tags = QStringLiteral("^\\[\\d{13}\\]\\[MAIN\\]");
    QVERIFY(Matches(errorLines.at(0),
                    tags + "\\[M\\]" + QCoreApplication::applicationName() + " PROGRAM START$"));
    QVERIFY(Matches(errorLines.at(1), tags + "\\[M\\]Version 1\\.1\\.3$"));
    // The third header line carries a [T] tag and a 13-digit number.
    QVERIFY(Matches(errorLines.at(2), tags + "\\[T\\]\\d{13}$"));
    QVERIFY(Matches(errorLines.at(3), tags + "\\[M\\]first$"));
    QVERIFY(Matches(errorLines.at(4), tags + "\\[M\\]second$"));
    const QList<QByteArray> infoLines = Lines(worker->GetInfoPath());
    QCOMPARE(infoLines.mid(0, 3), errorLines.mid(0, 3));
    // An info line at level 1 is tagged [V], while error lines are tagged [M].
    QVERIFY(Matches(infoLines.at(3), tags + "\\[V\\]info$"));
    QCOMPARE(ModeOf(worker->GetErrorPath()), 0600);
}

void tst_TRACES_Start::setRunningFalseChangesNothing()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    // With the worker already running, false is not a stop, and both current file names stay on
    // the first files.
    TracesSetRunning(false);
    QVERIFY(worker->IsRunning());
    QCOMPARE(worker->GetCurrentErrorFileName(), worker->GetErrorPath());
    QCOMPARE(worker->GetCurrentInfoFileName(), worker->GetInfoPath());
}

void tst_TRACES_Start::pauseDropsLines()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    // Lines traced while paused are dropped, not queued, and TracesSetRunning(false) resumes the
    // worker.
    TracesPause();
    QVERIFY(!worker->IsRunning());
    TraceError(QStringLiteral("dropped while paused"), 0);
    TracesSetRunning(false);
    QVERIFY(worker->IsRunning());
    TraceError(QStringLiteral("after the pause"), 0);
    // 5 lines from before plus "after the pause" gives 6, with no line for the dropped call.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(worker->GetErrorPath()).size(), 6, TEST_WAIT_MS);
    QVERIFY(Lines(worker->GetErrorPath()).at(5).endsWith("[M]after the pause"));
    QVERIFY(!ReadAll(worker->GetErrorPath()).contains("dropped"));
}

void tst_TRACES_Start::debugCalls()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    TraceDebug(QStringLiteral("debug text"));
    // With echo off, this output call emits nothing.
    TracesSetDebugEcho(false);
    TraceToDebugOutput(QStringLiteral("silent echo"));
    TracesSetDebugEcho(true);
    // With echo on, exactly one debug message matching this pattern must appear; QtTest fails the
    // function if it does not.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^\\[\\d{13}\\]\\[MAIN\\]echo text$")));
    TraceToDebugOutput(QStringLiteral("echo text"));
    TracesSetDebugEcho(false);

    // The marker brings the INFO file from 4 to 5 lines, and waiting for it gives earlier queued
    // lines time to land before the files are searched for the debug text.
    TraceInfo(QStringLiteral("marker"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(worker->GetInfoPath()).size(), 5, TEST_WAIT_MS);
    QVERIFY(!ReadAll(worker->GetInfoPath()).contains("debug text"));
    QVERIFY(!ReadAll(worker->GetErrorPath()).contains("debug text"));
}

void tst_TRACES_Start::reopenThroughSetRunning()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    // True on a running worker opens a continuation file named after the first ERROR file with a
    // ".001" suffix and retargets CURRENT_ERROR.lnk.
    TracesSetRunning(true);
    const QString continuation = worker->GetErrorPath() + ".001";
    QCOMPARE(worker->GetCurrentErrorFileName(), continuation);
    QCOMPARE(QFile::symLinkTarget(appPath + "/CURRENT_ERROR.lnk"), continuation);
    TraceError(QStringLiteral("continued"), 0);
    // The continuation starts with the same header as the first file, so 3 header lines plus
    // "continued" give 4, while the first file keeps its 6.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(continuation).size(), 4, TEST_WAIT_MS);
    QCOMPARE(ReadAll(continuation).left(worker->GetHeader().size()), worker->GetHeader().toUtf8());
    QVERIFY(Lines(continuation).at(3).endsWith("[M]continued"));
    QCOMPARE(Lines(worker->GetErrorPath()).size(), 6);
}

void tst_TRACES_Start::secondInitIsNoop()
{
    CLASS_WORKER* before = TracesGetWorker();
    const QString elsewhere = temp->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    // A second init keeps the existing worker and writes nothing in the new directory.
    TracesInit(QStringLiteral("other"), QDir(elsewhere), nullptr, nullptr, nullptr, 1, nullptr);
    QCOMPARE(TracesGetWorker(), before);
    QCOMPARE(Entries(elsewhere), QStringList());
}

void tst_TRACES_Start::deleteToSizeTracesWhenNothingGoes()
{
    CLASS_WORKER_FILE* worker = FileWorker();
    QVERIFY(worker);
    const QStringList before = Entries(appPath);

    // A negative limit is a very large one: nothing to do.
    TracesDeleteToSize(-1);
    QCOMPARE(Entries(appPath), before);

    // One run and one continuation: nothing may go, and the failure is traced
    // into the current ERROR file.
    TracesDeleteToSize(0);
    QCOMPARE(Entries(appPath), before);
    const QString continuation = worker->GetErrorPath() + ".001";
    // The 4 lines from before plus the traced failure give 5, the failure landing in the
    // continuation because it is the current ERROR file.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(continuation).size(), 5, TEST_WAIT_MS);
    QVERIFY(Matches(
        Lines(continuation).at(4),
        "\\[MAIN\\]\\[M\\]MODULES\\\\QT_TRACES\\\\TRACES_ClassWorkerFile\\.cpp DeleteToSize\\(\\) Line "
        "\\d+ Error in files logs suppressions$"));
}

// QTEST_GUILESS_MAIN creates the QCoreApplication whose applicationName the paths and header lines
// use.
QTEST_GUILESS_MAIN(tst_TRACES_Start)
#include "tst_TRACES_Start.moc"
