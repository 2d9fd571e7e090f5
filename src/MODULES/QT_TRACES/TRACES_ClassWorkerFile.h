#ifndef TRACES_CLASSWORKERFILE_H
#define TRACES_CLASSWORKERFILE_H

// Process-wide trace facility: the free trace calls, and the file worker that
// appends the trace lines to numbered ERROR and INFO files in the trace
// directory <temp>/DEZA_ZIZOVI/QV_TRACES/<application name>.

#include <QDir>
#include <QFile>
#include <QFileInfoList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>

#include "MODULES/QT_TRACES/TRACES_ClassWorker.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

typedef DWord (*T_TRACE_MAX_NUMBER_FN)(const QFileInfoList& files);

// Observer of every TraceError/TraceInfo call, called synchronously in the
// calling thread with the message as the caller built it (no tags). It lets
// tests check traced texts; the program itself never sets one.
typedef void (*T_TRACE_SINK)(const QString& message, int level);
void TracesSetSink(T_TRACE_SINK sink);

void TracesStart(QObject* application, QThread* thread);
void TracesInit(const QString& appName, const QDir& directory, QThread* thread, T_TRACE_ERROR_HOOK errorHook,
                T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period, T_TRACE_MAX_NUMBER_FN maxNumberFn);
void TracesSetRunning(Bool reopen);
void TracesPause();
void TraceError(const QString& message, int level);
void TraceInfo(const QString& message, int level);
void TraceDebug(const QString& message);
void TraceToDebugOutput(const QString& message);
void TracesDeleteToSize(int maxBytes);
void TracesSetDebugEcho(Bool echo);
Bool TracesGetDebugEcho();
void TracesSetAuxFlag(Bool flag);
Bool TracesGetAuxFlag();
void TracesStartClock();
qint64 TracesElapsedMs();
QString BuildElapsedTag();
QString BuildThreadTag(QObject* thread);

// The process-wide worker, null until TracesInit creates one. For tests.
CLASS_WORKER* TracesGetWorker();
// "[" + milliseconds right-justified to 13 zero-filled digits (never cut) + "]".
QString FormatElapsedTag(qint64 elapsedMs);
// "[M]", "[V]" or "[T]" for the levels 0, 1 and 2; empty for any other level.
QString TraceLevelTag(int level);

// prefix + local date and time as yyyy-MM-dd_HH-mm-ss + ".log".
QString BuildDatedLogName(const QString& prefix);
// Largest run number (the part before the first "_") of the names, compared
// unsigned; 0 when no name carries one.
DWord GetMaxLogNumber(const QFileInfoList& files);
// Largest continuation suffix (the third "."-separated part) of the names,
// compared unsigned; 0 when no name carries one.
DWord GetMaxLogSuffixNumber(const QFileInfoList& files);
// Total size of the entries under path, modulo 2^32. Symbolic links count
// with their own size and are never followed.
DWord GetLogDirectorySize(const QString& path);

class CLASS_WORKER_FILE : public CLASS_WORKER
{
public:
    CLASS_WORKER_FILE(const QString& dirPath, const QString& appName, T_TRACE_ERROR_HOOK errorHook,
                      T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period,
                      T_TRACE_MAX_NUMBER_FN maxNumberFn, QObject* parent);
    ~CLASS_WORKER_FILE() override;

    void DeleteToSize(int maxBytes) override;
    int GetKind() override;

    // Switches both streams to new continuation files (<run file>.001, .002, ...).
    void Reopen();
    Bool DeleteOldestByNumber(DWord maxBytes);
    Bool DeleteOldestBySuffix(DWord maxBytes);

    QString GetDirPath() const { return dirPath; }
    QString GetErrorPath() const { return errorPath; }
    QString GetInfoPath() const { return infoPath; }
    // The files the next lines go to (a continuation file after Reopen).
    QString GetCurrentErrorFileName();
    QString GetCurrentInfoFileName();

protected:
    void SLOT_WriteTraceError(QString TraceMessage) override;
    void SLOT_WriteTraceInfo(QString TraceMessage) override;
    void OpenFiles() override;

private:
    // Which property of a trace file name a clean-up pass works on.
    enum T_CLEANUP_KEY
    {
        CLEANUP_BY_NUMBER,
        CLEANUP_BY_SUFFIX
    };
    Bool DeleteOldest(DWord maxBytes, T_CLEANUP_KEY key);
    QFile* NewStreamFile(const QString& fileName);
    void MakeLinks();

    QFile* infoFile;
    QFile* errorFile;
    QString dirPath;
    QRecursiveMutex mutex;
    QString infoPath;
    QString errorPath;
    DWord infoReopenCount;
    DWord errorReopenCount;
    T_TRACE_MAX_NUMBER_FN maxNumberFn;
    // Run number of this worker's own files, which the number pass keeps.
    DWord runNumber;
};

class CLASS_WORKER_DEPORT : public CLASS_WORKER_FILE
{
    Q_OBJECT

public:
    CLASS_WORKER_DEPORT(const QString& dirPath, const QString& appName, T_TRACE_ERROR_HOOK errorHook,
                        T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period,
                        T_TRACE_MAX_NUMBER_FN maxNumberFn, QObject* parent);

    int GetKind() override;
};

#endif // TRACES_CLASSWORKERFILE_H
