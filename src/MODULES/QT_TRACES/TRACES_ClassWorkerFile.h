#ifndef TRACES_CLASSWORKERFILE_H
#define TRACES_CLASSWORKERFILE_H

// Process-wide trace facility: the free trace calls. The worker classes that
// write the trace files are declared further down as they are built.

#include <QDir>
#include <QFileInfoList>
#include <QObject>
#include <QString>
#include <QThread>

#include "MODULES/QT_TYPES/TYPES_Global.h"

typedef void (*T_TRACE_ERROR_HOOK)();
typedef void (*T_TRACE_PERIODIC_CALLBACK)(DWord writeCount);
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

#endif // TRACES_CLASSWORKERFILE_H
