/*
 * Wraps QProcess so that one external program runs at a time and its result is kept in idle,
 * succeeded, exitCode and output. The constructor routes the process's finished and errorOccurred
 * signals to ShellProcessFinished and ShellProcessError. These handlers fill those fields, trace,
 * and emit SIGNAL_QvProcessHasFinished. For ShellProcessStart they run inside its waits; for
 * ShellProcessStartDetached they run from the event loop. StopRunningProgram kills on purpose and
 * sets stopping, so the resulting crash is not traced. A new start is refused until idle is true
 * and nothing runs.
 */
#include "MODULES/QT_UTILS/UTILS_QvProcess.h"

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// How long a killed program is waited for.
constexpr int KILL_WAIT_MS = 5000;
} // namespace

CLASS_UTILS_QVPROCESS::CLASS_UTILS_QVPROCESS(Bool traceOutput, Bool traceFailure, QObject* parent)
    : QProcess(parent), traceOutput(traceOutput), traceFailure(traceFailure), idle(true), succeeded(false),
      exitCode(-1), stopping(false)
{
    // The lambda passes the int exit code on to the handler's SDWord parameter.
    connect(this, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { ShellProcessFinished(code, status); });
    connect(this, &QProcess::errorOccurred, this, &CLASS_UTILS_QVPROCESS::ShellProcessError);
}

CLASS_UTILS_QVPROCESS::~CLASS_UTILS_QVPROCESS()
{
    // The handlers must not run while the process base ends the program: this
    // object is already half destroyed by then.
    disconnect(this, nullptr, this, nullptr);
    // Waits at most KILL_WAIT_MS for the killed program to end.
    if (state() != QProcess::NotRunning)
    {
        QProcess::kill();
        waitForFinished(KILL_WAIT_MS);
    }
}

Bool CLASS_UTILS_QVPROCESS::IsIdle() const
{
    return idle;
}

QString CLASS_UTILS_QVPROCESS::GetOutput() const
{
    return output;
}

Bool CLASS_UTILS_QVPROCESS::IsSucceeded() const
{
    return succeeded;
}

SDWord CLASS_UTILS_QVPROCESS::GetExitCode() const
{
    return exitCode;
}

void CLASS_UTILS_QVPROCESS::SetTraceOutput(Bool traceOutput)
{
    this->traceOutput = traceOutput;
}

void CLASS_UTILS_QVPROCESS::SetTraceFailure(Bool traceFailure)
{
    this->traceFailure = traceFailure;
}

void CLASS_UTILS_QVPROCESS::ShellProcessStartDetached(const QString& command, const QStringList& arguments)
{
    // A pending run blocks a new start both while its program lives and until a handler has set
    // idle back. A refused start therefore leaves the earlier run's fields untouched.
    if (!idle || state() != QProcess::NotRunning)
    {
        TRACE_ERROR(QStringLiteral("Process not finished"));
        return;
    }
    output.clear();
    succeeded = false;
    idle = false;
    start(command, arguments, QIODevice::ReadWrite);
}

Bool CLASS_UTILS_QVPROCESS::ShellProcessStart(const QString& command, SDWord startTimeoutMs,
                                              SDWord finishTimeoutMs, const QStringList& arguments)
{
    if (!idle || state() != QProcess::NotRunning)
    {
        return false;
    }
    output.clear();
    succeeded = false;
    idle = false;
    start(command, arguments, QIODevice::ReadWrite);
    // When the start failed, ShellProcessError has already run and set exitCode to 3, set idle and
    // emitted the end signal. StopRunningProgram then finds nothing running.
    if (!waitForStarted(startTimeoutMs))
    {
        TRACE_ERROR(QStringLiteral("Cannot start ShellCommand \"%1\": %2").arg(command, errorString()));
        // Still starting after the time-out: end it before reporting.
        StopRunningProgram();
        idle = state() == QProcess::NotRunning;
        return false;
    }
    // waitForFinished also answers false for a program that has already
    // ended: only one still running has timed out.
    if (!waitForFinished(finishTimeoutMs) && state() != QProcess::NotRunning)
    {
        TRACE_ERROR(QStringLiteral("Timeout for ShellCommand \"%1\"").arg(command));
        StopRunningProgram();
        // This is set after the kill on purpose. The killed program's crash handlers store their
        // own code, and this line overrides it with the negated Timedout value.
        exitCode = -static_cast<SDWord>(QProcess::Timedout);
        // Stays false when the killed program did not end within KILL_WAIT_MS, which keeps further
        // starts refused.
        idle = state() == QProcess::NotRunning;
        return false;
    }
    if (exitStatus() != QProcess::NormalExit)
    {
        TRACE_ERROR(QStringLiteral("Cannot execute ShellCommand (exit status error) \"%1\": %2")
                        .arg(command, errorString()));
        return false;
    }
    // The finished handler has already stored this code during the wait. Success needs both a
    // normal exit and a code of 0.
    exitCode = QProcess::exitCode();
    return exitCode == 0;
}

void CLASS_UTILS_QVPROCESS::Kill()
{
    if (state() != QProcess::Starting && state() != QProcess::Running)
    {
        return;
    }
    StopRunningProgram();
    // The end handlers have already run inside the wait and announced the end. These lines make
    // the killed run report no result.
    output.clear();
    succeeded = false;
    idle = state() == QProcess::NotRunning;
}

void CLASS_UTILS_QVPROCESS::StopRunningProgram()
{
    if (state() == QProcess::NotRunning)
    {
        return;
    }
    // The flag covers the whole wait, because the killed program's error and finished handlers run
    // inside it.
    stopping = true;
    QProcess::kill();
    waitForFinished(KILL_WAIT_MS);
    stopping = false;
}

QString CLASS_UTILS_QVPROCESS::DescribeProgram() const
{
    // With no arguments, the text ends in a blank.
    return program() + QLatin1Char(' ') + arguments().join(QLatin1Char(' '));
}

void CLASS_UTILS_QVPROCESS::ShellProcessFinished(SDWord code, QProcess::ExitStatus status)
{
    // Normal end: the code comes from the program. Only this branch reads standard output,
    // simplified so that runs of white space become single blanks and both ends are trimmed.
    if (status == QProcess::NormalExit)
    {
        exitCode = code;
        output = QString::fromUtf8(readAllStandardOutput().simplified());
        if (code != 0)
        {
            if (traceFailure)
            {
                QString text = QStringLiteral("Process failed : ") + DescribeProgram() + QLatin1Char('(') +
                               QString::number(code) + QStringLiteral("). ");
                if (!output.isEmpty())
                {
                    text += QStringLiteral(" Program output: ") + output;
                }
                TRACE_ERROR(text);
            }
            succeeded = false;
        }
        else
        {
            succeeded = true;
        }
        // Output is traced whenever it is non-empty and traceOutput is set, even after a failure
        // that traceFailure has already reported along with it.
        if (!output.isEmpty() && traceOutput)
        {
            TraceInfo(QStringLiteral("Process return = ") + output, 0);
        }
        idle = true;
        emit SIGNAL_QvProcessHasFinished();
        return;
    }
    // Crash: the error handler has already announced the end.
    if (!stopping)
    {
        TRACE_ERROR(QStringLiteral("Process crashed :\"") + DescribeProgram() + QStringLiteral("\" (") +
                    errorString() + QLatin1Char(')'));
    }
    succeeded = false;
    output.clear();
    idle = true;
    // For a crash or a kill, error() reports Crashed, so the stored code is its negation.
    exitCode = -static_cast<SDWord>(error());
}

void CLASS_UTILS_QVPROCESS::ShellProcessError(QProcess::ProcessError processError)
{
    // Each branch picks the exit code: 3 for a failed start, the negated error for a crash, and
    // the program's own code otherwise. Example: a program name that cannot be started gives
    // FailedToStart and 3.
    if (processError == QProcess::FailedToStart)
    {
        TRACE_ERROR(QStringLiteral("Process failed to start :\"") + DescribeProgram() + QLatin1Char('"'));
        exitCode = 3;
    }
    else if (processError == QProcess::Crashed || exitStatus() == QProcess::CrashExit)
    {
        if (!stopping)
        {
            TRACE_ERROR(QStringLiteral("Process crashed :\"") + DescribeProgram() + QStringLiteral("\" (") +
                        errorString() + QLatin1Char(')'));
        }
        exitCode = -static_cast<SDWord>(error());
    }
    else if (QProcess::exitCode() != 0)
    {
        exitCode = QProcess::exitCode();
        TRACE_ERROR(QStringLiteral("Process failed : Exit code: ") + errorString() + QLatin1Char(' ') +
                    DescribeProgram() + QLatin1Char('(') + QString::number(exitCode) +
                    QStringLiteral(").  Program output: ") +
                    QString::fromUtf8(readAllStandardOutput().simplified()) + QStringLiteral(" ."));
    }
    else
    {
        exitCode = QProcess::exitCode();
    }
    succeeded = false;
    output.clear();
    // A read or write error can come while the program still runs: its end,
    // reported by the finished handler, completes the run then.
    if (processError != QProcess::FailedToStart && processError != QProcess::Crashed &&
        state() != QProcess::NotRunning)
    {
        return;
    }
    idle = true;
    emit SIGNAL_QvProcessHasFinished();
}
