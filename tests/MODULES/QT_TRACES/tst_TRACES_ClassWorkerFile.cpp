// File trace workers built directly in private directories, each in its own
// started thread named THREAD_TRACES: trace line format, trace files, links,
// continuation files, the private directory and the clean-up passes.

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include <unistd.h>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"
#include "TraceCapture.h"
#include "TestWaits.h"
#include "TracesTestHelpers.h"

using namespace TracesTest;

namespace
{
// Used both as the last component of each trace directory and as the program name the worker
// writes in its first header line ("tst_app PROGRAM START").
const QString APP_NAME = QStringLiteral("tst_app");
// Start of every line written from the main thread: a 13-digit elapsed tag, then the thread tag.
// The level tag and the text follow.
const QString HEADER_TAGS = QStringLiteral("^\\[\\d{13}\\]\\[MAIN\\]");

// A file that is missing or unreadable gives zero lines. ReadAll returns an empty array, split
// gives one empty element, and that element is removed. This is what lets the QTRY waits poll a
// file that may not exist yet. "a\nb\n" gives two lines.
QList<QByteArray> Lines(const QString& path)
{
    QList<QByteArray> lines = ReadAll(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
    {
        lines.removeLast();
    }
    return lines;
}

// The pattern is compiled on each call and searched anywhere in the line. That is why callers
// anchor their patterns with ^ and $ when the whole line must match.
bool Matches(const QByteArray& line, const QString& pattern)
{
    return QRegularExpression(pattern).match(QString::fromUtf8(line)).hasMatch();
}

// Lists every entry, hidden ones included, sorted by name so it can be compared with a sorted
// expected list. QDir::System is needed because a dangling symbolic link, such as
// CURRENT_ERROR.lnk before the first ERROR line, is only listed with that filter.
QStringList Entries(const QString& directory)
{
    QStringList names = QDir(directory).entryList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    return names;
}

// Value returned by FixedMaxNumber. Set it before building a worker that is given FixedMaxNumber;
// when numbering passes no function it stores DWord(-1), which is then never read.
DWord fixedMaxNumber = 0;
// Ignores the listed files and returns the preset number, so a test chooses the run number without
// depending on what the directory holds.
DWord FixedMaxNumber(const QFileInfoList& files)
{
    Q_UNUSED(files);
    return fixedMaxNumber;
}

// Each write count handed to the periodic callback, in call order. periodicCallback clears it for
// every data row.
QList<DWord> periodicCounts;
void RecordPeriodicCount(DWord writeCount)
{
    periodicCounts.append(writeCount);
}

// Number of hook calls. Reset before each use, because it is global and shared by all rows.
int errorHookCalls = 0;
void CountErrorHook()
{
    ++errorHookCalls;
}

// A file worker living in a started thread named THREAD_TRACES.
class WorkerRun
{
public:
    // The deported worker is stored through a CLASS_WORKER_FILE pointer, so the same test body
    // drives both kinds. Arguments follow the worker's order: directory, name, hook, callback,
    // period, max-number function, then a null last argument.
    explicit WorkerRun(const QString& dirPath, DWord period = 0, T_TRACE_PERIODIC_CALLBACK callback = nullptr,
                       T_TRACE_ERROR_HOOK hook = nullptr, bool deport = false)
    {
        if (deport)
        {
            worker = new CLASS_WORKER_DEPORT(dirPath, APP_NAME, hook, callback, period, nullptr, nullptr);
        }
        else
        {
            worker = new CLASS_WORKER_FILE(dirPath, APP_NAME, hook, callback, period, nullptr, nullptr);
        }
        // Gives the worker thread the tag "[TRACES]". Lines still carry the caller's tag "[MAIN]"
        // although they are written in this thread, as lineFormat checks.
        thread.setObjectName(QStringLiteral("THREAD_TRACES"));
        // Moved before start, so calls queued to the worker run in its own thread from the first
        // event.
        worker->moveToThread(&thread);
        thread.start();
        // Called from the test thread after start. Until then, traced lines would be dropped, as
        // notRunningDropsLines shows.
        worker->SetRunning(true);
    }
    // Stops the thread before deleting the worker, so no queued call can reach the worker after it
    // is gone.
    ~WorkerRun()
    {
        Stop();
        delete worker;
    }
    // Ends the trace thread; every line queued before has been written.
    void Stop()
    {
        // wait blocks until the thread has finished, so files read afterwards are complete.
        // Calling Stop again from the destructor returns at once on a finished thread.
        thread.quit();
        thread.wait();
    }
    // Owned by WorkerRun and deleted in its destructor.
    CLASS_WORKER_FILE* worker = nullptr;
    QThread thread;
};

// Clean-up fixture names: "3E" and "3I" are the ERROR and INFO files of run 3,
// "3E.2" its second ERROR continuation file; other names are kept as written.
QString FixtureName(const QString& code)
{
    // Matches digits, then E or I, then an optional dot and digits. Other codes, such as
    // "notes.log.txt" or "-1_stray.log", are returned unchanged.
    static const QRegularExpression shortName(QStringLiteral("^(\\d+)([EI])(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = shortName.match(code);
    if (!match.hasMatch())
    {
        return code;
    }
    // The run number is padded to 8 digits like the worker's own names, and every fixture shares
    // one fixed timestamp. So "3E" gives "00000003_ERROR_" followed by the timestamp and ".log".
    QString name =
        QStringLiteral("%1").arg(match.captured(1).toUInt(), 8, 10, QLatin1Char('0')) +
        (match.captured(2) == QLatin1String("E") ? QStringLiteral("_ERROR_") : QStringLiteral("_INFO_")) +
        QStringLiteral("2024-03-05_14-07-09.log");
    // The suffix is padded to 3 digits but never cut. "3E.2" ends in ".log.002", and "1E.1000"
    // keeps ".log.1000".
    if (!match.captured(3).isEmpty())
    {
        name += QStringLiteral(".%1").arg(match.captured(3).toUInt(), 3, 10, QLatin1Char('0'));
    }
    return name;
}

// Sorted so the result can be compared directly with the name-sorted listing from Entries.
QStringList FixtureNames(const QStringList& codes)
{
    QStringList names;
    for (const QString& code : codes)
    {
        names.append(FixtureName(code));
    }
    names.sort();
    return names;
}

// RunCodes(1, 3) gives 1E 1I 2E 2I 3E 3I: six files, 6000 bytes at 1000 bytes each. If first is
// greater than last, the list is empty.
QStringList RunCodes(int first, int last)
{
    QStringList codes;
    for (int run = first; run <= last; ++run)
    {
        codes << QStringLiteral("%1E").arg(run) << QStringLiteral("%1I").arg(run);
    }
    return codes;
}
} // namespace

class tst_TRACES_ClassWorkerFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void threadTag_data();
    void threadTag();
    void elapsedTag_data();
    void elapsedTag();

    void lineFormat_data();
    void lineFormat();
    void headerOncePerStream();
    void nulCharacterKeepsTheLine();
    void notRunningDropsLines();
    void errorHookOnlyForErrorLines();
    void periodicCallback_data();
    void periodicCallback();

    void numbering_data();
    void numbering();
    void reopenStartsContinuationFiles_data();
    void reopenStartsContinuationFiles();

    void privateDirectory();
    void refusedTraceDirectory_data();
    void refusedTraceDirectory();
    void errorFileLinkNotFollowed();

    void directorySize();
    void directorySizeWrapsAt4GiB();
    void maxSuffixNumber_data();
    void maxSuffixNumber();
    void cleanUpPasses_data();
    void cleanUpPasses();
    void cleanupKeepsCurrentRunAndEnds();
    void cleanupDeletesLinksNotTargets();
};

void tst_TRACES_ClassWorkerFile::initTestCase()
{
    // Naming the main thread makes every line traced from the tests carry "[MAIN]". The clock is
    // started once so elapsed tags can be built.
    QThread::currentThread()->setObjectName(QStringLiteral("THREAD_MAIN"));
    TracesStartClock();
}

// The tag is the object name with each "THREAD_" removed, in brackets. Only an empty name gives
// UNKNOWN: "THREAD_" alone shrinks to "[]", and lower-case "thread_" is kept.
void tst_TRACES_ClassWorkerFile::threadTag_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("tag");
    QTest::newRow("trace thread") << "THREAD_TRACES"
                                  << "[TRACES]";
    QTest::newRow("gui thread") << "THREAD_MAIN"
                                << "[MAIN]";
    QTest::newRow("unnamed") << ""
                             << "[UNKNOWN]";
    QTest::newRow("every occurrence removed") << "MY_THREAD_X_THREAD_"
                                              << "[MY_X_]";
    QTest::newRow("case-sensitive") << "thread_WORK"
                                    << "[thread_WORK]";
    QTest::newRow("name is only the prefix") << "THREAD_"
                                             << "[]";
}

void tst_TRACES_ClassWorkerFile::threadTag()
{
    QFETCH(QString, objectName);
    QFETCH(QString, tag);
    // A plain QObject is enough, since the tag depends only on the object name here.
    QObject thread;
    thread.setObjectName(objectName);
    QCOMPARE(BuildThreadTag(&thread), tag);
    // A null object gives "[UNKNOWN]"; this is checked on every row.
    QCOMPARE(BuildThreadTag(nullptr), QStringLiteral("[UNKNOWN]"));
}

void tst_TRACES_ClassWorkerFile::elapsedTag_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("tag");
    // Zero-padded to 13 digits. A 14-digit value is written whole, not cut.
    QTest::newRow("zero") << qint64(0) << "[0000000000000]";
    QTest::newRow("1234 ms") << qint64(1234) << "[0000000001234]";
    QTest::newRow("13 digits") << qint64(9999999999999) << "[9999999999999]";
    QTest::newRow("14 digits not cut") << qint64(10000000000000) << "[10000000000000]";
}

void tst_TRACES_ClassWorkerFile::elapsedTag()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, tag);
    QCOMPARE(FormatElapsedTag(elapsedMs), tag);

    // Restarts the clock and sleeps 30 ms, so the live tag must read at least 30 while still
    // having 13 digits.
    TracesStartClock();
    QTest::qSleep(30);
    const QString live = BuildElapsedTag();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[\\d{13}\\]$")).match(live).hasMatch(), qPrintable(live));
    QVERIFY(live.mid(1, 13).toLongLong() >= 30);
}

void tst_TRACES_ClassWorkerFile::lineFormat_data()
{
    // Levels 0, 1 and 2 map to [M], [V] and [T].
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::newRow("level 0") << 0 << "[M]";
    QTest::newRow("level 1") << 1 << "[V]";
    QTest::newRow("level 2") << 2 << "[T]";
    // Levels without a tag are written without one, nothing read past the tags.
    QTest::newRow("level 3") << 3 << "";
    QTest::newRow("level -1") << -1 << "";
    QTest::newRow("level 1000000") << 1000000 << "";
}

void tst_TRACES_ClassWorkerFile::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    QTemporaryDir root;
    // The directory does not exist yet; the worker creates it.
    WorkerRun run(root.filePath(APP_NAME));
    QVERIFY(run.worker->IsEnabled());

    run.worker->TraceErrorMessage(QStringLiteral("X.cpp F() Line 7 Some text"), level);
    run.worker->TraceInfoMessage(QStringLiteral("info text"), level);
    // Four lines: the three header lines, then the traced line. Writing happens in the trace
    // thread, so the test polls. The INFO file gets its own copy of the header.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetErrorPath()).size(), 4, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetInfoPath()).size(), 4, TEST_WAIT_MS);

    // The tag is escaped because its brackets are regex syntax. An empty tag adds nothing, so the
    // text follows the thread tag directly.
    const QString prefix = QStringLiteral("^\\[\\d{13}\\]\\[MAIN\\]") + QRegularExpression::escape(tag);
    const QByteArray errorFile = ReadAll(run.worker->GetErrorPath());
    // Checked on the raw bytes, because Lines would hide a missing final newline.
    QVERIFY(errorFile.endsWith('\n'));
    QVERIFY2(Matches(Lines(run.worker->GetErrorPath()).at(3),
                     prefix + QStringLiteral("X\\.cpp F\\(\\) Line 7 Some text$")),
             errorFile.constData());
    QVERIFY(Matches(Lines(run.worker->GetInfoPath()).at(3), prefix + QStringLiteral("info text$")));
}

void tst_TRACES_ClassWorkerFile::headerOncePerStream()
{
    QTemporaryDir root;
    WorkerRun run(root.filePath(APP_NAME));
    const QString errorPath = run.worker->GetErrorPath();
    const QString infoPath = run.worker->GetInfoPath();

    run.worker->TraceErrorMessage(QStringLiteral("first"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(errorPath).size(), 4, TEST_WAIT_MS);
    run.worker->TraceErrorMessage(QStringLiteral("second"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(errorPath).size(), 5, TEST_WAIT_MS);
    // The INFO file exists from construction but stays empty until its first line, so the header
    // is written on demand for each stream.
    QCOMPARE(ReadAll(infoPath), QByteArray());
    run.worker->TraceInfoMessage(QStringLiteral("info"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(infoPath).size(), 4, TEST_WAIT_MS);
    run.Stop();

    const QList<QByteArray> errorLines = Lines(errorPath);
    QVERIFY(Matches(errorLines.at(0), HEADER_TAGS + QStringLiteral("\\[M\\]tst_app PROGRAM START$")));
    QVERIFY(Matches(errorLines.at(1), HEADER_TAGS + QStringLiteral("\\[M\\]Version 1\\.1\\.3$")));
    QVERIFY(Matches(errorLines.at(2), HEADER_TAGS + QStringLiteral("\\[T\\]\\d{13}$")));
    const qint64 epochMs = QString::fromUtf8(errorLines.at(2).right(13)).toLongLong();
    // Must be within a minute of now: the third header line holds wall-clock milliseconds since
    // the epoch, not elapsed time.
    QVERIFY(qAbs(QDateTime::currentMSecsSinceEpoch() - epochMs) < 60000);
    QVERIFY(Matches(errorLines.at(3), HEADER_TAGS + QStringLiteral("\\[M\\]first$")));
    QVERIFY(Matches(errorLines.at(4), HEADER_TAGS + QStringLiteral("\\[M\\]second$")));

    // The INFO stream gets the same stored header, then its line.
    const QList<QByteArray> infoLines = Lines(infoPath);
    QCOMPARE(infoLines.mid(0, 3), errorLines.mid(0, 3));
    QVERIFY(Matches(infoLines.at(3), HEADER_TAGS + QStringLiteral("\\[M\\]info$")));
    // GetHeader is the exact bytes that open each file: the three lines joined by '\n', plus a
    // final newline.
    QCOMPARE(run.worker->GetHeader().toUtf8(), errorLines.mid(0, 3).join('\n') + '\n');
}

void tst_TRACES_ClassWorkerFile::nulCharacterKeepsTheLine()
{
    QTemporaryDir root;
    WorkerRun run(root.filePath(APP_NAME));
    // A NUL in the middle of the text must neither cut the line short nor end it.
    const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    run.worker->TraceErrorMessage(withNul, 0);
    run.worker->TraceErrorMessage(QStringLiteral("next"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetErrorPath()).size(), 5, TEST_WAIT_MS);

    const QList<QByteArray> lines = Lines(run.worker->GetErrorPath());
    // The length is given because a plain literal constructor would stop at the NUL. The next line
    // being whole shows the NUL did not break it.
    QVERIFY(lines.at(3).endsWith(QByteArray("[M]ab\0cd", 8)));
    QVERIFY(lines.at(4).endsWith("[M]next"));
}

// Lines traced while not running are dropped, not held back. Only "kept" reaches the ERROR file,
// and the INFO file stays empty.
void tst_TRACES_ClassWorkerFile::notRunningDropsLines()
{
    QTemporaryDir root;
    WorkerRun run(root.filePath(APP_NAME));
    run.worker->SetRunning(false);
    run.worker->TraceErrorMessage(QStringLiteral("dropped"), 0);
    run.worker->TraceInfoMessage(QStringLiteral("dropped"), 0);
    run.worker->SetRunning(true);
    run.worker->TraceErrorMessage(QStringLiteral("kept"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetErrorPath()).size(), 4, TEST_WAIT_MS);
    run.Stop();
    QVERIFY(Lines(run.worker->GetErrorPath()).at(3).endsWith("[M]kept"));
    QCOMPARE(ReadAll(run.worker->GetInfoPath()), QByteArray());
}

void tst_TRACES_ClassWorkerFile::errorHookOnlyForErrorLines()
{
    QTemporaryDir root;
    errorHookCalls = 0;
    WorkerRun run(root.filePath(APP_NAME), 0, nullptr, &CountErrorHook);
    run.worker->TraceErrorMessage(QStringLiteral("one"), 0);
    run.worker->TraceErrorMessage(QStringLiteral("two"), 0);
    run.worker->TraceInfoMessage(QStringLiteral("info"), 0);
    // Checked at once, with no wait, so the hook runs inside TraceErrorMessage on the calling
    // thread. It runs once per ERROR line and never for INFO lines.
    QCOMPARE(errorHookCalls, 2);
    run.worker->SetRunning(false);
    run.worker->TraceErrorMessage(QStringLiteral("dropped"), 0);
    // A line dropped because the worker is not running does not call the hook.
    QCOMPARE(errorHookCalls, 2);
}

void tst_TRACES_ClassWorkerFile::periodicCallback_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("errorLines");
    QTest::addColumn<QList<DWord>>("callbacks");
    QTest::addColumn<int>("writeCount");
    // The header counts as a write: 8 lines make 9 writes.
    QTest::newRow("period 3") << 3 << 8 << QList<DWord>{3, 6, 9} << 9;
    // With period 0 there are no callbacks and the write count is not kept: it stays 0.
    QTest::newRow("period 0 counts nothing") << 0 << 8 << QList<DWord>{} << 0;
    // Two lines plus the header make 3 writes, which never reaches 4.
    QTest::newRow("period not reached") << 4 << 2 << QList<DWord>{} << 3;
    // Period 1 calls back after every write, the header's included, with counts 1, 2, 3.
    QTest::newRow("period 1") << 1 << 2 << QList<DWord>{1, 2, 3} << 3;
}

void tst_TRACES_ClassWorkerFile::periodicCallback()
{
    QFETCH(int, period);
    QFETCH(int, errorLines);
    QFETCH(QList<DWord>, callbacks);
    QFETCH(int, writeCount);
    QTemporaryDir root;
    periodicCounts.clear();
    WorkerRun run(root.filePath(APP_NAME), DWord(period), &RecordPeriodicCount);
    for (int i = 0; i < errorLines; ++i)
    {
        run.worker->TraceErrorMessage(QStringLiteral("line %1").arg(i), 0);
    }
    // Waits for the header and every line, then stops the thread so the callback list is final
    // before it is compared.
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetErrorPath()).size(), 3 + errorLines, TEST_WAIT_MS);
    run.Stop();
    QCOMPARE(periodicCounts, callbacks);
    QCOMPARE(run.worker->GetWriteCount(), DWord(writeCount));
}

// The new run number is one more than the largest leading number found before an underscore in
// names matching *.log*, padded to 8 digits. For example, 41 and 42 give 43, and "9_x.log" gives
// 00000010.
void tst_TRACES_ClassWorkerFile::numbering_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("maxNumberFnResult"); // -1: no function
    QTest::addColumn<QString>("number");
    const QString date = QStringLiteral("_2024-03-05_14-07-09.log");
    QTest::newRow("empty directory") << QStringList{} << -1 << "00000001";
    QTest::newRow("after 41 and 42") << QStringList{"00000041_ERROR" + date, "00000042_INFO" + date} << -1
                                     << "00000043";
    QTest::newRow("continuation files count")
        << QStringList{"00000005_INFO" + date + ".003", "00000002_ERROR" + date} << -1 << "00000006";
    // None of these has digits directly followed by an underscore at the start: "12.log" has no
    // underscore and "_x.log" has no digits. So the run starts at 1.
    QTest::newRow("names without a leading number")
        << QStringList{"notes.log.txt", "abc_12.log", "12.log", "_x.log"} << -1 << "00000001";
    QTest::newRow("names outside *.log*") << QStringList{"00000077_ERROR.txt"} << -1 << "00000001";
    QTest::newRow("unpadded number") << QStringList{"9_x.log"} << -1 << "00000010";
    // "-1" read as an unsigned number is the largest value, and adding one wraps to 0. It outranks
    // 3 and forces run 00000000.
    QTest::newRow("minus one wraps to 0")
        << QStringList{"-1_x.log", "00000003_INFO" + date} << -1 << "00000000";
    QTest::newRow("nine digits not cut") << QStringList{"99999999_ERROR" + date} << -1 << "100000000";
    // When a function is given, its result replaces the scan: 7 gives 8, although 41 is on disk.
    QTest::newRow("number function replaces the scan")
        << QStringList{"00000041_ERROR" + date} << 7 << "00000008";
}

void tst_TRACES_ClassWorkerFile::numbering()
{
    QFETCH(QStringList, existing);
    QFETCH(int, maxNumberFnResult);
    QFETCH(QString, number);
    QTemporaryDir root;
    const QString dirPath = root.filePath(APP_NAME);
    QVERIFY(QDir().mkpath(dirPath));
    for (const QString& name : existing)
    {
        WriteFile(dirPath + "/" + name, "x");
    }
    fixedMaxNumber = DWord(maxNumberFnResult);
    // Built in the test thread and never traced to: the constructor alone makes the directory, the
    // INFO file and both links.
    CLASS_WORKER_FILE worker(dirPath, APP_NAME, nullptr, nullptr, 0,
                             maxNumberFnResult >= 0 ? &FixedMaxNumber : nullptr, nullptr);
    QVERIFY(worker.IsEnabled());

    const QString datePattern = QStringLiteral("\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.log$");
    const QString infoName = QFileInfo(worker.GetInfoPath()).fileName();
    const QString errorName = QFileInfo(worker.GetErrorPath()).fileName();
    QVERIFY2(QRegularExpression("^" + number + "_INFO_" + datePattern).match(infoName).hasMatch(),
             qPrintable(infoName));
    QVERIFY2(QRegularExpression("^" + number + "_ERROR_" + datePattern).match(errorName).hasMatch(),
             qPrintable(errorName));
    QCOMPARE(QFileInfo(worker.GetInfoPath()).path(), dirPath);

    // The new INFO file (empty, owner-only) and the two links; no ERROR file yet.
    QStringList expected = existing;
    expected << infoName << "CURRENT_ERROR.lnk"
             << "CURRENT_INFO.lnk";
    expected.sort();
    // The ERROR file is not created at construction; only the INFO file and the two links are new
    // entries.
    QCOMPARE(Entries(dirPath), expected);
    QCOMPARE(ReadAll(worker.GetInfoPath()), QByteArray());
    // The mode is read through lstat: read and write for the owner only.
    QCOMPARE(ModeOf(worker.GetInfoPath()), 0600);
    QVERIFY(IsSymbolicLink(dirPath + "/CURRENT_ERROR.lnk"));
    QVERIFY(IsSymbolicLink(dirPath + "/CURRENT_INFO.lnk"));
    // Both links hold absolute paths. The ERROR link already points at a file that does not exist
    // yet, which QFileInfo::symLinkTarget still reports.
    QCOMPARE(QFile::symLinkTarget(dirPath + "/CURRENT_INFO.lnk"), worker.GetInfoPath());
    QCOMPARE(QFileInfo(dirPath + "/CURRENT_ERROR.lnk").symLinkTarget(), worker.GetErrorPath());
}

void tst_TRACES_ClassWorkerFile::reopenStartsContinuationFiles_data()
{
    QTest::addColumn<bool>("deport");
    QTest::addColumn<int>("kind");
    // GetKind reports 0 for the file worker and 1 for the deported worker. Both must behave the
    // same on Reopen.
    QTest::newRow("file worker") << false << 0;
    QTest::newRow("deported worker") << true << 1;
}

void tst_TRACES_ClassWorkerFile::reopenStartsContinuationFiles()
{
    QFETCH(bool, deport);
    QFETCH(int, kind);
    QTemporaryDir root;
    const QString dirPath = root.filePath(APP_NAME);
    WorkerRun run(dirPath, 0, nullptr, nullptr, deport);
    QCOMPARE(run.worker->GetKind(), kind);
    const QString errorPath = run.worker->GetErrorPath();
    const QString infoPath = run.worker->GetInfoPath();

    run.worker->TraceErrorMessage(QStringLiteral("base"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(errorPath).size(), 4, TEST_WAIT_MS);

    // Reopen switches to ".001" continuations of the same base names, keeps the worker running and
    // repoints the links before any continuation file exists.
    run.worker->Reopen();
    QVERIFY(run.worker->IsRunning());
    QCOMPARE(run.worker->GetCurrentErrorFileName(), errorPath + ".001");
    QCOMPARE(run.worker->GetCurrentInfoFileName(), infoPath + ".001");
    // A continuation file is made by its first line.
    QVERIFY(!QFile::exists(errorPath + ".001"));
    QCOMPARE(QFile::symLinkTarget(dirPath + "/CURRENT_ERROR.lnk"), errorPath + ".001");
    run.worker->TraceErrorMessage(QStringLiteral("first continuation"), 0);
    run.worker->TraceInfoMessage(QStringLiteral("info continuation"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(errorPath + ".001").size(), 4, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(infoPath + ".001").size(), 4, TEST_WAIT_MS);

    // A second Reopen moves both streams to ".002", even though only an ERROR line follows.
    run.worker->Reopen();
    run.worker->TraceErrorMessage(QStringLiteral("second continuation"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(errorPath + ".002").size(), 4, TEST_WAIT_MS);
    run.Stop();

    const QByteArray header = run.worker->GetHeader().toUtf8();
    // Every continuation file starts with the same stored header as the base file.
    QCOMPARE(ReadAll(errorPath).left(header.size()), header);
    QVERIFY(Lines(errorPath).at(3).endsWith("[M]base"));
    // The base file keeps exactly four lines, so after Reopen nothing more goes to it.
    QCOMPARE(Lines(errorPath).size(), 4);
    QCOMPARE(ReadAll(errorPath + ".001").left(header.size()), header);
    QVERIFY(Lines(errorPath + ".001").at(3).endsWith("[M]first continuation"));
    QCOMPARE(ReadAll(infoPath + ".001").left(header.size()), header);
    QVERIFY(Lines(infoPath + ".001").at(3).endsWith("[M]info continuation"));
    QCOMPARE(ReadAll(errorPath + ".002").left(header.size()), header);
    QVERIFY(Lines(errorPath + ".002").at(3).endsWith("[M]second continuation"));
    // The INFO ".002" file was never written, yet its link already points there.
    QVERIFY(!QFile::exists(infoPath + ".002"));
    QCOMPARE(QFile::symLinkTarget(dirPath + "/CURRENT_ERROR.lnk"), errorPath + ".002");
    QCOMPARE(QFile::symLinkTarget(dirPath + "/CURRENT_INFO.lnk"), infoPath + ".002");
}

void tst_TRACES_ClassWorkerFile::privateDirectory()
{
    QTemporaryDir root;
    // Missing parents are made owner-only as well.
    const QString nested = root.filePath("a/b/" + APP_NAME);
    {
        CLASS_WORKER_FILE worker(nested, APP_NAME, nullptr, nullptr, 0, nullptr, nullptr);
        QVERIFY(worker.IsEnabled());
    }
    // Checked after the worker is gone: the directories it made remain, each with mode 0700.
    QCOMPARE(ModeOf(root.filePath("a")), 0700);
    QCOMPARE(ModeOf(root.filePath("a/b")), 0700);
    QCOMPARE(ModeOf(nested), 0700);

    // An existing directory of ours is narrowed to its owner.
    const QString existing = root.filePath("open");
    QVERIFY(QDir().mkpath(existing));
    // Mode 0757, including write access for others.
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther | QFile::WriteOther));
    QCOMPARE(ModeOf(existing), 0757);
    CLASS_WORKER_FILE worker(existing, APP_NAME, nullptr, nullptr, 0, nullptr, nullptr);
    QVERIFY(worker.IsEnabled());
    // Group and other bits are cleared; the owner bits stay as they were.
    QCOMPARE(ModeOf(existing), 0700);
}

// A symbolic link at the path and a directory owned by another uid are both refused with the
// missing-directory message. A path that cannot be created gives the create message, and an INFO
// name already taken by a link gives the open message.
void tst_TRACES_ClassWorkerFile::refusedTraceDirectory_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message"); // %1: the trace directory
    QTest::newRow("directory is a symbolic link") << "link"
                                                  << "^Can't write logs, %1 do not exist\\n$";
    QTest::newRow("directory of another user") << "owner"
                                               << "^Can't write logs, %1 do not exist\\n$";
    QTest::newRow("regular file in its place") << "file"
                                               << "^Can't create directory %1 for trace\\n$";
    QTest::newRow("path below a regular file") << "below"
                                               << "^Can't create directory %1 for trace\\n$";
    QTest::newRow("links planted for the INFO names")
        << "planted"
        << "^Can't open file %1/00000001_INFO_[-_0-9]+\\.log for trace\\n$";
}

void tst_TRACES_ClassWorkerFile::refusedTraceDirectory()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QString victimDir = root.filePath("victim");
    const QString victimFile = root.filePath("victim.txt");
    QVERIFY(QDir().mkpath(victimDir));
    WriteFile(victimFile, "keep");
    QString dirPath = root.filePath(APP_NAME);

    // The trace path is a link to victimDir. Nothing may appear inside victimDir.
    if (setup == "link")
    {
        QVERIFY(QFile::link(victimDir, dirPath));
    }
    else if (setup == "owner")
    {
        // Changing a directory's owner with chown needs an effective uid of 0, so the row is
        // skipped otherwise.
        if (::geteuid() != 0)
        {
            QSKIP("giving a directory to another user needs root");
        }
        QVERIFY(QDir().mkpath(dirPath));
        QCOMPARE(::chown(QFile::encodeName(dirPath).constData(), 65534, 65534), 0);
    }
    else if (setup == "file")
    {
        // A regular file sits where the directory should be, so the directory cannot be created.
        WriteFile(dirPath, "not a directory");
    }
    else if (setup == "below")
    {
        // The parent is a regular file, so no directory can be made below it.
        WriteFile(root.filePath("plain"), "not a directory");
        dirPath = root.filePath("plain/" + APP_NAME);
    }
    else if (setup == "planted")
    {
        // The names are predictable: plant links for the next seconds.
        QVERIFY(QDir().mkpath(dirPath));
        const QDateTime now = QDateTime::currentDateTime();
        // Covers every second from one before now to ten after. Whichever second the worker uses
        // for its INFO name, a link to victimFile is already there.
        for (int second = -1; second <= 10; ++second)
        {
            const QString name =
                "00000001_INFO_" + now.addSecs(second).toString("yyyy-MM-dd_HH-mm-ss") + ".log";
            QVERIFY(QFile::link(victimFile, dirPath + "/" + name));
        }
    }

    // The planted links would themselves count as run 1.
    fixedMaxNumber = 0;
    // Capture starts before the constructor, so its message on file descriptor 2 goes to the
    // temporary file. Text restores descriptor 2 and then reads the file.
    StderrCapture capture;
    CLASS_WORKER_FILE worker(dirPath, APP_NAME, nullptr, nullptr, 0, &FixedMaxNumber, nullptr);
    const QString text = QString::fromUtf8(capture.Text());
    QVERIFY(!worker.IsEnabled());
    // The directory path is escaped because temporary paths can hold regex characters such as '.'.
    const QString pattern = message.arg(QRegularExpression::escape(dirPath));
    QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));

    // The worker stays disabled even when set running: the traced line must not be written
    // anywhere.
    worker.SetRunning(true);
    worker.TraceErrorMessage(QStringLiteral("never written"), 0);
    // Whatever was queued runs, and still nothing is written: one pass of the
    // event loop, as nothing is to happen.
    QCoreApplication::processEvents();
    // Nothing appears inside victimDir and victimFile keeps "keep", so no link was followed.
    QCOMPARE(Entries(victimDir), QStringList());
    QCOMPARE(ReadAll(victimFile), QByteArray("keep"));
}

void tst_TRACES_ClassWorkerFile::errorFileLinkNotFollowed()
{
    QTemporaryDir root;
    const QString victimFile = root.filePath("victim.txt");
    WriteFile(victimFile, "keep");
    WorkerRun run(root.filePath(APP_NAME));
    // The ERROR file does not exist before its first line: a link put there
    // must not lead the line elsewhere.
    QVERIFY(QFile::link(victimFile, run.worker->GetErrorPath()));
    // The ERROR line is queued before the INFO marker. Waiting for the marker relies on lines
    // being handled in the order they were queued.
    run.worker->TraceErrorMessage(QStringLiteral("secret"), 0);
    run.worker->TraceInfoMessage(QStringLiteral("marker"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Lines(run.worker->GetInfoPath()).size(), 4, TEST_WAIT_MS);
    run.Stop();
    QCOMPARE(ReadAll(victimFile), QByteArray("keep"));
    // The planted link stays in place, and its target still holds only "keep".
    QVERIFY(IsSymbolicLink(run.worker->GetErrorPath()));
}

// The size is summed recursively over a.log and sub/b.txt. The hidden file's 1000 bytes and
// outside.bin's 5000 bytes are not in the expected total.
void tst_TRACES_ClassWorkerFile::directorySize()
{
    QTemporaryDir root;
    const QString dir = root.filePath("logs");
    QVERIFY(QDir().mkpath(dir + "/sub"));
    WriteFile(dir + "/a.log", QByteArray(100, 'a'));
    WriteFile(dir + "/sub/b.txt", QByteArray(20, 'b'));
    WriteFile(dir + "/.hidden", QByteArray(1000, 'h'));
    WriteFile(root.filePath("outside.bin"), QByteArray(5000, 'o'));
    // Links count with their own size (the length of what they point at) and
    // are never followed: the loop back to the top ends, the outside file and
    // a.log are not counted again.
    const QByteArray loopTarget = "..";
    const QByteArray fileTarget = "a.log";
    const QByteArray outsideTarget = QFile::encodeName(root.filePath("outside.bin"));
    QCOMPARE(::symlink(loopTarget.constData(), QFile::encodeName(dir + "/sub/loop").constData()), 0);
    QCOMPARE(::symlink(fileTarget.constData(), QFile::encodeName(dir + "/again.log").constData()), 0);
    QCOMPARE(::symlink(outsideTarget.constData(), QFile::encodeName(dir + "/outside.log").constData()), 0);

    // Each link counts as the length of its target text: ".." is 2 bytes, "a.log" is 5 bytes, plus
    // the length of the absolute path of outside.bin.
    const DWord expected = 100 + 20 + DWord(loopTarget.size() + fileTarget.size() + outsideTarget.size());
    QCOMPARE(GetLogDirectorySize(dir), expected);
    // A missing directory counts as 0.
    QCOMPARE(GetLogDirectorySize(root.filePath("missing")), DWord(0));
}

void tst_TRACES_ClassWorkerFile::directorySizeWrapsAt4GiB()
{
    QTemporaryDir root;
    QFile big(root.filePath("big.log"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // A sparse file: its size is 2^32 + 5 bytes without using the space.
    if (!big.resize(qint64(4294967296) + 5))
    {
        QSKIP("the file system takes no file of 4 GiB");
    }
    big.close();
    WriteFile(root.filePath("small.log"), QByteArray(10, 's'));
    // The total is kept in a DWord, so it wraps modulo 2^32: 2^32 + 5 + 10 gives 15.
    QCOMPARE(GetLogDirectorySize(root.path()), DWord(15));
}

void tst_TRACES_ClassWorkerFile::maxSuffixNumber_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<DWord>("suffix");
    // The suffix is the third dot-separated part of the name: "1E.3" ends in ".log.003", which
    // gives 3. Names with no third part give 0.
    QTest::newRow("none") << QStringList{"1E", "1I"} << DWord(0);
    QTest::newRow("largest") << QStringList{"1E.3", "2I.12", "2I.4", "2E"} << DWord(12);
    // "a.b" has no third part and "txt" is not a number, so both give 0.
    QTest::newRow("third part not a number") << QStringList{"notes.log.txt", "a.b"} << DWord(0);
    QTest::newRow("more than three digits") << QStringList{"1E.1000"} << DWord(1000);
    // "-2" stored in a DWord is 0xFFFFFFFE, which compares above 5.
    QTest::newRow("negative compares unsigned") << QStringList{"x.log.-2", "1E.5"} << DWord(0xFFFFFFFEu);
}

void tst_TRACES_ClassWorkerFile::maxSuffixNumber()
{
    QFETCH(QStringList, names);
    QFETCH(DWord, suffix);
    QFileInfoList files;
    for (const QString& name : FixtureNames(names))
    {
        // Only the names are read, so the files need not exist.
        files.append(QFileInfo("/nowhere/" + name));
    }
    QCOMPARE(GetMaxLogSuffixNumber(files), suffix);
}

void tst_TRACES_ClassWorkerFile::cleanUpPasses_data()
{
    // Every fixture file holds 1000 bytes; the worker's own files are taken
    // out of the directory first, so the sizes are the fixture's alone.
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("pass"); // number, suffix or toSize
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("survivors");
    QTest::addColumn<bool>("traced");

    // 6000 bytes is already under 6001, so the pass returns true without deleting anything.
    QTest::newRow("under the limit") << RunCodes(1, 3) << "number" << 6001 << true << RunCodes(1, 3) << false;
    // 6000 equal to the limit counts as over it, so runs are deleted oldest first. Only run 3
    // survives, and the result is true.
    QTest::newRow("at the limit is not under")
        << RunCodes(1, 3) << "number" << 6000 << true << RunCodes(3, 3) << false;
    // Even the oldest seven runs together cannot bring 16000 bytes under 2000. The newest run is
    // never deleted, so the result is false.
    QTest::newRow("runs 1-8 down to the last run")
        << RunCodes(1, 8) << "number" << 2000 << false << RunCodes(8, 8) << false;
    QTest::newRow("runs 1-8 stop once under")
        << RunCodes(1, 8) << "number" << 4001 << true << RunCodes(7, 8) << false;
    // The ".1" and ".2" files of run 1 go with it. "notes.log.txt" has no run number and stays.
    QTest::newRow("continuation files go with their run")
        << (RunCodes(1, 2) + QStringList{"1E.1", "1I.2", "notes.log.txt"}) << "number" << 1 << false
        << QStringList{"2E", "2I", "notes.log.txt"} << false;
    QTest::newRow("suffix pass, first half across runs")
        << QStringList{"1E", "1E.1", "1E.2", "1E.3", "1E.4", "1E.5", "2I", "2I.1", "2I.3", "2I.5"} << "suffix"
        << 5001 << true << QStringList{"1E", "1E.4", "1E.5", "2I", "2I.5"} << false;
    // The limit of 0 is never reached: base files and the highest suffix stay, and the result is
    // false.
    QTest::newRow("suffix pass keeps the base files")
        << QStringList{"1E", "1I", "1E.1", "1E.2", "1E.3", "1E.4", "1E.5"} << "suffix" << 0 << false
        << QStringList{"1E", "1I", "1E.5"} << false;
    QTest::newRow("suffix pass without suffixes")
        << RunCodes(1, 2) << "suffix" << 0 << false << RunCodes(1, 2) << false;
    // Run 1 goes with its ".7" file, and run 3 keeps only its highest suffix. The directory is
    // still over 0, so one error is traced.
    QTest::newRow("limit 0 empties all but the newest, then traces")
        << (RunCodes(1, 3) + QStringList{"3E.1", "3E.2", "3E.3", "1I.7"}) << "toSize" << 0 << false
        << QStringList{"3E", "3I", "3E.3"} << true;
    // A single run cannot shrink, and being over the limit is traced.
    QTest::newRow("one run over the limit traces")
        << RunCodes(4, 4) << "toSize" << 10 << false << RunCodes(4, 4) << true;
    // A negative limit leaves every file and traces nothing.
    QTest::newRow("negative limit deletes nothing")
        << RunCodes(1, 3) << "toSize" << -1 << false << RunCodes(1, 3) << false;
    QTest::newRow("under the limit, no trace")
        << RunCodes(1, 3) << "toSize" << 100000 << false << RunCodes(1, 3) << false;
}

void tst_TRACES_ClassWorkerFile::cleanUpPasses()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, pass);
    QFETCH(int, limit);
    QFETCH(bool, result);
    QFETCH(QStringList, survivors);
    QFETCH(bool, traced);

    QTemporaryDir root;
    const QString dirPath = root.filePath(APP_NAME);
    CLASS_WORKER_FILE worker(dirPath, APP_NAME, nullptr, nullptr, 0, nullptr, nullptr);
    QVERIFY(worker.IsEnabled());
    // Removes the worker's own INFO file and links, so the sizes and listings below are the
    // fixture's alone.
    for (const QString& name : Entries(dirPath))
    {
        QVERIFY(QFile::remove(dirPath + "/" + name));
    }
    for (const QString& name : FixtureNames(fixture))
    {
        WriteFile(dirPath + "/" + name, QByteArray(1000, 'x'));
    }
    // Confirms the directory holds exactly the fixture files, at 1000 bytes each.
    QCOMPARE(GetLogDirectorySize(dirPath), DWord(1000 * fixture.size()));

    TraceCapture traces;
    if (pass == "number")
    {
        QCOMPARE(worker.DeleteOldestByNumber(DWord(limit)), result);
    }
    else if (pass == "suffix")
    {
        QCOMPARE(worker.DeleteOldestBySuffix(DWord(limit)), result);
    }
    else
    {
        // DeleteToSize takes the limit as a signed int, unlike the two passes, which take a DWord
        // and return whether the size got under the limit.
        worker.DeleteToSize(limit);
    }
    QCOMPARE(Entries(dirPath), FixtureNames(survivors));
    if (traced)
    {
        QCOMPARE(traces.Count(), 1);
        // The trace names the source path with backslashes, the DeleteToSize function and a line
        // number.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^MODULES\\\\QT_TRACES\\\\TRACES_ClassWorkerFile\\.cpp "
                                    "DeleteToSize\\(\\) Line \\d+ Error in files logs suppressions$"))
                     .match(traces.Messages().at(0))
                     .hasMatch(),
                 qPrintable(traces.Dump()));
    }
    else
    {
        QCOMPARE(traces.Count(), 0);
    }
}

void tst_TRACES_ClassWorkerFile::cleanupKeepsCurrentRunAndEnds()
{
    // A stray "-1_" name wraps the next run to number 0, the smallest of the
    // directory: the number pass keeps the current run's files and stops
    // once a pass finds nothing it may delete.
    QTemporaryDir root;
    const QString dirPath = root.filePath(APP_NAME);
    QVERIFY(QDir().mkpath(dirPath));
    // 500 bytes under a name whose leading number is -1.
    WriteFile(dirPath + "/-1_stray.log", QByteArray(500, 's'));
    WriteFile(dirPath + "/" + FixtureName("5E"), QByteArray(500, 'e'));
    CLASS_WORKER_FILE worker(dirPath, APP_NAME, nullptr, nullptr, 0, nullptr, nullptr);
    QVERIFY(worker.IsEnabled());
    // The -1 name wraps the new run to number 0.
    QVERIFY(QFileInfo(worker.GetInfoPath()).fileName().startsWith("00000000_INFO_"));
    WriteFile(worker.GetErrorPath(), "current run");

    // Limit 0 can never be reached, so the pass returns false. Run 5 is deleted, while the current
    // run's two files and the stray file stay.
    QVERIFY(!worker.DeleteOldestByNumber(0));
    QVERIFY(QFile::exists(worker.GetInfoPath()));
    QCOMPARE(ReadAll(worker.GetErrorPath()), QByteArray("current run"));
    QVERIFY(QFile::exists(dirPath + "/-1_stray.log"));
    QVERIFY(!QFile::exists(dirPath + "/" + FixtureName("5E")));
}

void tst_TRACES_ClassWorkerFile::cleanupDeletesLinksNotTargets()
{
    QTemporaryDir root;
    const QString dirPath = root.filePath(APP_NAME);
    const QString victimFile = root.filePath("victim.log");
    WriteFile(victimFile, QByteArray(3000, 'v'));
    CLASS_WORKER_FILE worker(dirPath, APP_NAME, nullptr, nullptr, 0, nullptr, nullptr);
    for (const QString& name : Entries(dirPath))
    {
        QVERIFY(QFile::remove(dirPath + "/" + name));
    }
    for (const QString& name : FixtureNames(RunCodes(2, 3)))
    {
        WriteFile(dirPath + "/" + name, QByteArray(1000, 'x'));
    }
    // A link named as run 1's ERROR file points outside the directory at 3000 bytes. It counts
    // only with the length of its target path.
    QVERIFY(QFile::link(victimFile, dirPath + "/" + FixtureName("1E")));

    // Runs 1 and 2 are deleted and run 3, the newest, stays. The result is false because limit 0
    // is not reached.
    QVERIFY(!worker.DeleteOldestByNumber(0));
    QCOMPARE(Entries(dirPath), FixtureNames(RunCodes(3, 3)));
    // Only the link was removed; its target keeps all 3000 bytes.
    QCOMPARE(ReadAll(victimFile), QByteArray(3000, 'v'));
}

// Runs with a QCoreApplication and no GUI. It supplies the event loop that processEvents drives in
// refusedTraceDirectory.
QTEST_GUILESS_MAIN(tst_TRACES_ClassWorkerFile)
#include "tst_TRACES_ClassWorkerFile.moc"
