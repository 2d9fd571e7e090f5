#ifndef UTILS_QVPROCESS_H
#define UTILS_QVPROCESS_H

// Runs one external program at a time, either synchronously with time-outs or
// in the background, keeps its exit code and its standard output (white space
// simplified), traces failures and, optionally, the output, and announces the
// end of every run with SIGNAL_QvProcessHasFinished.
//
// The command is a program name (looked up in PATH when it holds no slash)
// started with an argument list; no shell is involved, so the command text is
// never split or interpreted: "ls -l" names a program called "ls -l".
//
// The runner is idle only while no program runs: a run that exceeds its finish
// time-out is killed and waited for, and a start while a program runs is
// refused.
//
// Exit code: -1 before any run, the program's exit code after a normal end, 3
// after a failed start, -1 after a crash or a kill, -2 after a time-out.

#include <QProcess>
#include <QString>
#include <QStringList>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_UTILS_QVPROCESS : public QProcess
{
    Q_OBJECT

public:
    // traceOutput: send the program's output to the info trace after a normal
    // end. traceFailure: trace a normal end with a non-zero exit code.
    explicit CLASS_UTILS_QVPROCESS(Bool traceOutput = true, Bool traceFailure = true,
                                   QObject* parent = nullptr);
    // Ends a program that still runs, without tracing or signalling it.
    ~CLASS_UTILS_QVPROCESS() override;

    Bool IsIdle() const;
    QString GetOutput() const;
    Bool IsSucceeded() const;
    SDWord GetExitCode() const;

    // Both take effect at the next end of a run.
    void SetTraceOutput(Bool traceOutput);
    void SetTraceFailure(Bool traceFailure);

    // Starts a background run and returns at once; the end is announced by
    // SIGNAL_QvProcessHasFinished. Refused, with a trace, while a run is
    // pending.
    void ShellProcessStartDetached(const QString& command, const QStringList& arguments = QStringList());

    // Runs the program and waits for it: up to startTimeoutMs for the start,
    // then up to finishTimeoutMs for the end (-1: no limit). True when it ran,
    // ended normally and returned 0. False at once, without a trace, while a
    // run is pending. A program still running at the finish time-out is
    // killed and waited for.
    Bool ShellProcessStart(const QString& command, SDWord startTimeoutMs, SDWord finishTimeoutMs,
                           const QStringList& arguments = QStringList());

    // Stops a run that is starting or running and waits for its end; the run
    // ends without a result and the end is announced, nothing is traced.
    void Kill();

signals:
    void SIGNAL_QvProcessHasFinished();

private:
    // End handlers, connected to the process's own finished and error signals.
    // They run in the runner's thread, from the event loop for background runs
    // and from inside the waits for synchronous ones.
    void ShellProcessFinished(SDWord code, QProcess::ExitStatus status);
    void ShellProcessError(QProcess::ProcessError error);

    // Kills a program that is starting or running and waits for its end.
    void StopRunningProgram();
    // "<program> <arguments joined by blanks>", as the process reports them.
    QString DescribeProgram() const;

    Bool traceOutput;
    Bool traceFailure;
    Bool idle;
    QString output;
    Bool succeeded;
    SDWord exitCode;
    // Set while the runner itself kills its program, so the end is not traced
    // as a crash.
    Bool stopping;
};

#endif // UTILS_QVPROCESS_H
