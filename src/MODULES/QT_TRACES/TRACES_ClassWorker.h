#ifndef TRACES_CLASSWORKER_H
#define TRACES_CLASSWORKER_H

// Abstract base of the trace workers. The calling thread builds a complete
// trace line and emits it; the line crosses into the worker's thread through a
// queued self-connection, where the subclass stores it.

#include <QObject>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

typedef void (*T_TRACE_ERROR_HOOK)();
typedef void (*T_TRACE_PERIODIC_CALLBACK)(DWord writeCount);

class CLASS_WORKER : public QObject
{
    Q_OBJECT

public:
    CLASS_WORKER(const QString& appName, T_TRACE_ERROR_HOOK errorHook,
                 T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period, QObject* parent);
    ~CLASS_WORKER() override;

    // Reduces the worker's storage under maxBytes.
    virtual void DeleteToSize(int maxBytes) = 0;
    // 0 file worker, 1 deported file worker, 2 a worker that cannot switch to
    // continuation files.
    virtual int GetKind() = 0;

    Bool IsEnabled() const { return enabled; }
    Bool IsRunning() const { return running; }
    void SetRunning(Bool isRunning) { running = isRunning; }
    // Number of write slots run while the period is not 0.
    DWord GetWriteCount() const { return writeCount; }
    const QString& GetHeader() const { return header; }

    void TraceErrorMessage(const QString& message, int level);
    void TraceInfoMessage(const QString& message, int level);
    void BuildAndEmitErrorLine(const QString& message, const QString& threadTag, int level);
    void BuildAndEmitInfoLine(const QString& message, const QString& threadTag, int level);

signals:
    void SIGNAL_WriteTraceError(QString TraceMessage);
    void SIGNAL_WriteTraceInfo(QString TraceMessage);

protected slots:
    // Count the write and call the periodic callback; the subclass then
    // stores the line.
    virtual void SLOT_WriteTraceError(QString TraceMessage);
    virtual void SLOT_WriteTraceInfo(QString TraceMessage);

protected:
    // Prepares the storage, builds the header and enables the worker.
    virtual void OpenFiles() = 0;

    void CountWrite();

    DWord writeCount;
    DWord period;
    T_TRACE_PERIODIC_CALLBACK periodicCallback;
    T_TRACE_ERROR_HOOK errorHook;
    Bool enabled;
    Bool running;
    Bool infoHeaderSent;
    Bool errorHeaderSent;
    QString appName;
    QString header;
};

#endif // TRACES_CLASSWORKER_H
