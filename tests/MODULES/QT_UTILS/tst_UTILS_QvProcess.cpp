/*
 * Drives CLASS_UTILS_QVPROCESS against small shell scripts written into a temporary folder. It
 * covers blocking runs through ShellProcessStart and background runs through
 * ShellProcessStartDetached, whose end is announced by SIGNAL_QvProcessHasFinished. initTestCase
 * must run first, because it creates the folder and the hello and sleep scripts that the later
 * slots share. Each test watches the runner with QSignalSpy and a TraceCapture. Lines turns the
 * traced messages into short "function: text" lines, and LinesMatch compares them, treating a
 * trailing * as a wildcard.
 */
#include <QtTest>

#include <signal.h>

#include "MODULES/QT_UTILS/UTILS_QvProcess.h"
#include "TestWaits.h"
#include "TraceCapture.h"

namespace
{
// Writes an executable shell script into the folder and returns its path.
QString WriteScript(const QTemporaryDir& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // A #!/bin/sh line is put in front so the file can run on its own. The function gives an empty
    // path if the file cannot be opened or written, which callers check with QVERIFY.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + "\n") < 0)
    {
        return QString();
    }
    file.close();
    // Owner read, write and execute bits let the script path itself be started as the program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A traced line as "<function>: <text>", or the message itself for the info
// line, which carries no source path, function or line.
QStringList Lines(const TraceCapture& traces)
{
    static const QRegularExpression prefix(QStringLiteral("^MODULES\\\\QT_UTILS\\\\UTILS_QvProcess(\\.cpp)? "
                                                          "(\\w+)\\(\\) Line \\d+ "));
    QStringList lines;
    for (const QString& message : traces.Messages())
    {
        const QRegularExpressionMatch match = prefix.match(message);
        lines.append(match.hasMatch()
                         ? match.captured(2) + QStringLiteral(": ") + message.mid(match.capturedLength())
                         : message);
    }
    return lines;
}

// Compares traced lines with expected ones; an expected line ending in "*"
// matches every line that starts with the text before it.
Bool LinesMatch(const QStringList& lines, const QStringList& expected)
{
    // Lines must match one to one and in order, so an extra, missing or reordered trace fails the
    // comparison.
    if (lines.size() != expected.size())
    {
        return false;
    }
    for (int i = 0; i < lines.size(); ++i)
    {
        const QString& pattern = expected.at(i);
        // chopped(1) drops the star, so "A: x*" matches "A: xyz" but not "A: y".
        const Bool matches = pattern.endsWith(QLatin1Char('*')) ? lines.at(i).startsWith(pattern.chopped(1))
                                                                : lines.at(i) == pattern;
        if (!matches)
        {
            return false;
        }
    }
    return true;
}

// One wait limit from TestWaits.h serves as the runner's time-outs and as the limit for every
// signal wait.
constexpr int WAIT_MS = TEST_WAIT_MS;
} // namespace

class tst_UTILS_QvProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void NewRunner();
    void SynchronousRun_data();
    void SynchronousRun();
    void BackgroundRun();
    void BackgroundFailedStart();
    void BackgroundCrash();
    void ErrorWhileRunningWaitsForTheEnd();
    void KillStopsABackgroundRun();
    void KillWhileIdleChangesNothing();
    void NextRunAfterATimeOutRunsTheNewProgram();
    void DestructorEndsARunningProgram();

private:
    QTemporaryDir folder;
    // helloScript prints two words separated by four blanks, and the expected output "hello world"
    // shows the runner collapsing runs of blanks and line ends into single spaces. sleepScript
    // runs for five seconds.
    QString helloScript;
    QString sleepScript;
};

void tst_UTILS_QvProcess::initTestCase()
{
    QVERIFY(folder.isValid());
    helloScript = WriteScript(folder, QStringLiteral("hello.sh"), "printf 'hello    world\\n'");
    // exec: the shell becomes the sleep, so a kill ends the whole program.
    sleepScript = WriteScript(folder, QStringLiteral("sleep.sh"), "exec sleep 5");
    // A failed initTestCase makes QtTest skip every other slot, all of which use these scripts.
    QVERIFY(!helloScript.isEmpty() && !sleepScript.isEmpty());
}

void tst_UTILS_QvProcess::NewRunner()
{
    // A fresh runner is idle, with exit code -1, not succeeded and with empty output. The kill and
    // crash tests expect the same exit code afterwards.
    CLASS_UTILS_QVPROCESS runner;
    QVERIFY(runner.IsIdle());
    QCOMPARE(runner.GetExitCode(), -1);
    QVERIFY(!runner.IsSucceeded());
    QCOMPARE(runner.GetOutput(), QString());
}

// Exit codes in the data are the runner's own results. They are the program's exit status when it
// ran, 3 when it could not start, -1 after a crash and -2 after the finish time-out. A failure
// trace names the program and its arguments joined by blanks, with the exit status in brackets and
// the output appended when there is some.
void tst_UTILS_QvProcess::SynchronousRun_data()
{
    QTest::addColumn<QByteArray>("script");
    // Used instead of a script when not empty; %D is the test folder.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Bool>("traceOutput");
    QTest::addColumn<Bool>("traceFailure");
    QTest::addColumn<int>("finishTimeoutMs");
    QTest::addColumn<Bool>("result");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // %P is the program.
    QTest::addColumn<QStringList>("traces");

    const QStringList none;
    QTest::newRow("two words, exit 0")
        << QByteArray("printf 'hello    world\\n'") << QString() << none << true << true << WAIT_MS << true
        << 0 << QStringLiteral("hello world") << QStringList{QStringLiteral("Process return = hello world")};
    // traceOutput governs only the "Process return" line and traceFailure only the failure lines.
    // The result, exit code and output stay the same either way.
    QTest::newRow("output not traced")
        << QByteArray("printf 'hello    world\\n'") << QString() << none << false << true << WAIT_MS << true
        << 0 << QStringLiteral("hello world") << none;
    QTest::newRow("exit 2, nothing printed")
        << QByteArray("exit 2") << QString() << none << true << true << WAIT_MS << false << 2 << QString()
        << QStringList{QStringLiteral("ShellProcessFinished: Process failed : %P (2). ")};
    QTest::newRow("exit 2, failure not traced") << QByteArray("exit 2") << QString() << none << true << false
                                                << WAIT_MS << false << 2 << QString() << none;
    // With output present, the failure line quotes it and the output line still follows, so both
    // flags act on one run.
    QTest::newRow("exit 3 with output")
        << QByteArray("echo 'bad   thing'; exit 3") << QString() << none << true << true << WAIT_MS << false
        << 3 << QStringLiteral("bad thing")
        << QStringList{QStringLiteral("ShellProcessFinished: Process failed : %P (3).  Program output: "
                                      "bad thing"),
                       QStringLiteral("Process return = bad thing")};
    QTest::newRow("exit 3 with arguments")
        << QByteArray("exit 3") << QString() << QStringList{QStringLiteral("-x"), QStringLiteral("y")} << true
        << true << WAIT_MS << false << 3 << QString()
        << QStringList{QStringLiteral("ShellProcessFinished: Process failed : %P "
                                      "-x y(3). ")};
    // No shell sees the arguments: blanks, $ and ; arrive as they are.
    QTest::newRow("arguments are passed as they are")
        << QByteArray("printf '%s|' \"$@\"") << QString()
        << QStringList{QStringLiteral("a b"), QStringLiteral("$HOME"), QStringLiteral(";"),
                       QStringLiteral("*")}
        << false << true << WAIT_MS << true << 0 << QStringLiteral("a b|$HOME|;|*|") << none;
    QTest::newRow("program that does not exist")
        << QByteArray() << QStringLiteral("%D/missing") << none << true << true << WAIT_MS << false << 3
        << QString()
        << QStringList{QStringLiteral("ShellProcessError: Process failed to start :\"%P \""),
                       QStringLiteral("ShellProcessStart: Cannot start ShellCommand \"%P\": *")};
    // The whole text is taken as one program name and is not split at blanks, so this start fails
    // like a missing file.
    QTest::newRow("program and arguments in one text are one name")
        << QByteArray() << QStringLiteral("/bin/echo hi") << none << true << true << WAIT_MS << false << 3
        << QString()
        << QStringList{QStringLiteral("ShellProcessError: Process failed to start :\"%P \""),
                       QStringLiteral("ShellProcessStart: Cannot start ShellCommand \"%P\": *")};
    // The script kills itself with SIGSEGV. The runner reports this as a crash from both its error
    // and finished handlers, and the start call then reports an exit status error. The star covers
    // the rest of each line.
    QTest::newRow("crash")
        << QByteArray("kill -SEGV $$") << QString() << none << true << true << WAIT_MS << false << -1
        << QString()
        << QStringList{QStringLiteral("ShellProcessError: Process crashed :\"%P \" (*"),
                       QStringLiteral("ShellProcessFinished: Process crashed :\"%P \" (*"),
                       QStringLiteral("ShellProcessStart: Cannot execute ShellCommand (exit status error) "
                                      "\"%P\": *")};
    // The 200 ms finish time-out is far below the five-second sleep, so the run ends with -2.
    QTest::newRow("time-out kills the program")
        << QByteArray("exec sleep 5") << QString() << none << true << true << 200 << false << -2 << QString()
        << QStringList{QStringLiteral("ShellProcessStart: Timeout for ShellCommand \"%P\"")};
}

void tst_UTILS_QvProcess::SynchronousRun()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(Bool, traceOutput);
    QFETCH(Bool, traceFailure);
    QFETCH(int, finishTimeoutMs);
    QFETCH(Bool, result);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QStringList, traces);

    // A command column replaces the script, and %D lets a row point inside the test folder.
    // Otherwise a script is written under the row's tag with blanks turned into underscores, so
    // each row gets its own file.
    QString program = command;
    program.replace(QStringLiteral("%D"), folder.path());
    if (program.isEmpty())
    {
        program = WriteScript(folder, QStringLiteral("%1.sh").arg(QTest::currentDataTag()).replace(' ', '_'),
                              script);
        QVERIFY(!program.isEmpty());
    }
    // The expected traces hold %P for the program, which is known only now, so it is filled in
    // before comparing.
    traces.replaceInStrings(QStringLiteral("%P"), program);

    CLASS_UTILS_QVPROCESS runner(traceOutput, traceFailure);
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    // The capture is created after the runner, so only traces from the run itself are compared.
    TraceCapture captured;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(runner.ShellProcessStart(program, WAIT_MS, finishTimeoutMs, arguments), result);
    // Three seconds is well below the five-second sleep, so a run that ignored the finish time-out
    // would fail here.
    QVERIFY(clock.elapsed() < 3000);

    QCOMPARE(runner.GetExitCode(), exitCode);
    QCOMPARE(runner.GetOutput(), output);
    QCOMPARE(runner.IsSucceeded(), result);
    QVERIFY(runner.IsIdle());
    QCOMPARE(runner.state(), QProcess::NotRunning);
    // Even a blocking run announces its end exactly once, whatever the outcome.
    QCOMPARE(finished.count(), 1);
    // On a mismatch the captured lines are printed in their short form to show what was traced.
    QVERIFY2(LinesMatch(Lines(captured), traces), qPrintable(Lines(captured).join(QLatin1Char('\n'))));
}

void tst_UTILS_QvProcess::BackgroundRun()
{
    CLASS_UTILS_QVPROCESS runner;
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    TraceCapture traces;

    // The detached start returns at once while the sleep is still pending.
    runner.ShellProcessStartDetached(sleepScript);
    QVERIFY(!runner.IsIdle());
    // Refused while the run is pending: the synchronous start silently, the
    // background start with a trace.
    QVERIFY(!runner.ShellProcessStart(helloScript, WAIT_MS, WAIT_MS));
    QCOMPARE(traces.Count(), 0);
    runner.ShellProcessStartDetached(helloScript);
    QCOMPARE(Lines(traces), QStringList{QStringLiteral("ShellProcessStartDetached: Process not finished")});
    // The refused starts did not replace the program of the pending run.
    QCOMPARE(runner.program(), sleepScript);
    // Kill brings the runner back to idle. The spy and traces are cleared so the hello run below
    // is checked on its own.
    runner.Kill();
    QVERIFY(runner.IsIdle());
    finished.clear();
    traces.Clear();

    runner.ShellProcessStartDetached(helloScript);
    QVERIFY(!runner.IsIdle());
    QVERIFY(finished.wait(WAIT_MS));
    QCOMPARE(finished.count(), 1);
    QVERIFY(runner.IsIdle());
    QVERIFY(runner.IsSucceeded());
    QCOMPARE(runner.GetExitCode(), 0);
    QCOMPARE(runner.GetOutput(), QStringLiteral("hello world"));
    QCOMPARE(Lines(traces), QStringList{QStringLiteral("Process return = hello world")});
}

void tst_UTILS_QvProcess::BackgroundFailedStart()
{
    CLASS_UTILS_QVPROCESS runner;
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    TraceCapture traces;
    const QString missing = folder.filePath(QStringLiteral("missing"));

    runner.ShellProcessStartDetached(missing);
    // A missing program is still announced through the finished signal in a background run. QTRY
    // keeps the event loop running until it arrives.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, WAIT_MS);
    QVERIFY(runner.IsIdle());
    QCOMPARE(runner.GetExitCode(), 3);
    QVERIFY(!runner.IsSucceeded());
    // Unlike the blocking run, only the error handler's trace appears here, with no line from a
    // start call.
    QCOMPARE(Lines(traces),
             QStringList{QStringLiteral("ShellProcessError: Process failed to start :\"%1 \"").arg(missing)});
}

void tst_UTILS_QvProcess::BackgroundCrash()
{
    const QString crashScript = WriteScript(folder, QStringLiteral("crash.sh"), "kill -SEGV $$");
    CLASS_UTILS_QVPROCESS runner;
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    TraceCapture traces;

    runner.ShellProcessStartDetached(crashScript);
    QVERIFY(finished.wait(WAIT_MS));
    // Both crash traces are awaited before checking, since the second may come after the signal.
    QTRY_COMPARE_WITH_TIMEOUT(traces.Count(), 2, WAIT_MS);
    // The error handler announces the end; the finished handler only traces:
    // no second announcement comes later (a fixed wait, as nothing is to
    // happen).
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QVERIFY(runner.IsIdle());
    // A crash leaves exit code -1, the same value a fresh runner reports.
    QCOMPARE(runner.GetExitCode(), -1);
    QVERIFY(
        LinesMatch(Lines(traces),
                   {QStringLiteral("ShellProcessError: Process crashed :\"%1 \" (*").arg(crashScript),
                    QStringLiteral("ShellProcessFinished: Process crashed :\"%1 \" (*").arg(crashScript)}));
}

void tst_UTILS_QvProcess::ErrorWhileRunningWaitsForTheEnd()
{
    // The program closes its standard input, so writing to it fails while the
    // program still runs: it runs on until the test lets it end (the file
    // "go" appears), or for at most a minute.
    const QString go = folder.filePath(QStringLiteral("closed_input.go"));
    // Removing a file left by an earlier run keeps the script from ending at once.
    QFile::remove(go);
    // The loop checks for the file every 10 ms, and encodeName turns the path into the local 8-bit
    // bytes that go into the script text.
    const QByteArray waitForGo = "n=0\nwhile [ ! -e '" + QFile::encodeName(go) +
                                 "' ] && [ $n -lt 6000 ]; do\n    sleep 0.01; n=$((n + 1))\ndone\n";
    const QString script = WriteScript(folder, QStringLiteral("closed_input.sh"),
                                       "exec 0<&-\necho closed\n" + waitForGo + "echo done");
    // Failures are traced, yet the write error below must add no trace, as the last check shows.
    CLASS_UTILS_QVPROCESS runner(false, true);
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    QSignalSpy errors(&runner, &QProcess::errorOccurred);
    QSignalSpy outputReady(&runner, &QProcess::readyReadStandardOutput);
    TraceCapture traces;

    runner.ShellProcessStartDetached(script);
    // "closed" tells that the input is closed.
    QVERIFY(outputReady.wait(WAIT_MS));
    // Writing 4096 bytes to a program whose input is closed makes the write fail, which the test
    // expects as WriteError through errorOccurred.
    runner.write(QByteArray(4096, 'x'));
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, WAIT_MS);
    QCOMPARE(errors.first().first().value<QProcess::ProcessError>(), QProcess::WriteError);
    // The run is not over yet.
    QCOMPARE(runner.state(), QProcess::Running);
    QVERIFY(!runner.IsIdle());
    QCOMPARE(finished.count(), 0);

    // Creating the go file lets the script print done and exit with 0.
    QFile goFile(go);
    QVERIFY(goFile.open(QIODevice::WriteOnly));
    goFile.close();
    QVERIFY(finished.wait(WAIT_MS));
    QVERIFY(runner.IsIdle());
    QVERIFY(runner.IsSucceeded());
    QCOMPARE(runner.GetExitCode(), 0);
    // The two echo lines come back joined by one blank.
    QCOMPARE(runner.GetOutput(), QStringLiteral("closed done"));
    // The end is announced once: a fixed wait, as nothing more is to happen.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(traces.Count(), 0);
}

void tst_UTILS_QvProcess::KillStopsABackgroundRun()
{
    CLASS_UTILS_QVPROCESS runner;
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);
    QSignalSpy started(&runner, &QProcess::started);
    TraceCapture traces;

    runner.ShellProcessStartDetached(sleepScript);
    QVERIFY(started.wait(WAIT_MS));
    QElapsedTimer clock;
    clock.start();
    // Kill waits for the program to end: the state is NotRunning as soon as it returns, and the
    // timer shows that it returned well before the five seconds.
    runner.Kill();
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(runner.state(), QProcess::NotRunning);
    QVERIFY(runner.IsIdle());
    QVERIFY(!runner.IsSucceeded());
    QCOMPARE(runner.GetOutput(), QString());
    QCOMPARE(runner.GetExitCode(), -1);
    // A killed background run is announced once and leaves no trace.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(traces.Count(), 0);
}

void tst_UTILS_QvProcess::KillWhileIdleChangesNothing()
{
    CLASS_UTILS_QVPROCESS runner(false, false);
    QVERIFY(runner.ShellProcessStart(helloScript, WAIT_MS, WAIT_MS));
    // The spy is attached after the finished run, so only signals caused by Kill are counted.
    QSignalSpy finished(&runner, &CLASS_UTILS_QVPROCESS::SIGNAL_QvProcessHasFinished);

    // Kill on an idle runner keeps the last run's results and emits nothing.
    runner.Kill();
    QVERIFY(runner.IsIdle());
    QVERIFY(runner.IsSucceeded());
    QCOMPARE(runner.GetExitCode(), 0);
    QCOMPARE(runner.GetOutput(), QStringLiteral("hello world"));
    QCOMPARE(finished.count(), 0);
}

void tst_UTILS_QvProcess::NextRunAfterATimeOutRunsTheNewProgram()
{
    CLASS_UTILS_QVPROCESS runner(false, true);
    // The 100 ms finish time-out ends the sleep and leaves the runner idle.
    QVERIFY(!runner.ShellProcessStart(sleepScript, WAIT_MS, 100));
    QVERIFY(runner.IsIdle());

    // The next run must start the hello script and report its own output, without being refused or
    // mixed with the timed-out run.
    QVERIFY(runner.ShellProcessStart(helloScript, WAIT_MS, WAIT_MS));
    QCOMPARE(runner.GetOutput(), QStringLiteral("hello world"));
    QCOMPARE(runner.GetExitCode(), 0);
}

void tst_UTILS_QvProcess::DestructorEndsARunningProgram()
{
    auto runner = std::make_unique<CLASS_UTILS_QVPROCESS>();
    QSignalSpy started(runner.get(), &QProcess::started);
    runner->ShellProcessStartDetached(sleepScript);
    QVERIFY(started.wait(WAIT_MS));
    // processId is read while the sleep runs. kill with signal 0 sends nothing and only checks
    // that the process exists.
    const qint64 pid = runner->processId();
    QVERIFY(pid > 0);
    QVERIFY(::kill(static_cast<pid_t>(pid), 0) == 0);

    TraceCapture traces;
    // Destroying the runner must end the program without emitting any trace.
    runner.reset();
    // The program has ended and been reaped.
    QVERIFY(::kill(static_cast<pid_t>(pid), 0) != 0);
    QCOMPARE(traces.Count(), 0);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, whose event loop the signal spies, QTRY macros and
// qWait need.
QTEST_GUILESS_MAIN(tst_UTILS_QvProcess)
#include "tst_UTILS_QvProcess.moc"
