/*
 * Turns trace calls into tagged lines in the calling thread and hands them to the worker's own
 * thread through queued signals, where the write slots count them. Each stream sends its header
 * once, ahead of its first line. Lines are dropped unless the worker is both enabled and running.
 */
#include "MODULES/QT_TRACES/TRACES_ClassWorker.h"

#include <QThread>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"

CLASS_WORKER::CLASS_WORKER(const QString& appName, T_TRACE_ERROR_HOOK errorHook,
                           T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period, QObject* parent)
    : QObject(parent), writeCount(0), period(period), periodicCallback(periodicCallback),
      errorHook(errorHook), enabled(false), running(false), infoHeaderSent(false), errorHeaderSent(false),
      appName(appName)
{
    // Every line is queued, so it is written in the worker's own thread and in
    // the order one thread emitted it.
    connect(this, &CLASS_WORKER::SIGNAL_WriteTraceError, this, &CLASS_WORKER::SLOT_WriteTraceError,
            Qt::QueuedConnection);
    connect(this, &CLASS_WORKER::SIGNAL_WriteTraceInfo, this, &CLASS_WORKER::SLOT_WriteTraceInfo,
            Qt::QueuedConnection);
}

CLASS_WORKER::~CLASS_WORKER() = default;

void CLASS_WORKER::TraceErrorMessage(const QString& message, int level)
{
    // The thread tag is taken here, in the caller's thread; inside the slot it would name the
    // worker's thread instead.
    BuildAndEmitErrorLine(message, BuildThreadTag(QThread::currentThread()), level);
}

void CLASS_WORKER::TraceInfoMessage(const QString& message, int level)
{
    BuildAndEmitInfoLine(message, BuildThreadTag(QThread::currentThread()), level);
}

void CLASS_WORKER::BuildAndEmitErrorLine(const QString& message, const QString& threadTag, int level)
{
    // A dropped line does not set the header flag, so the header still comes before the first line
    // that is kept.
    if (!enabled || !running)
    {
        return;
    }
    // The header goes through the same queued connection as the lines, so it
    // always reaches the file first.
    if (!errorHeaderSent)
    {
        errorHeaderSent = true;
        emit SIGNAL_WriteTraceError(header);
    }
    if (errorHook)
    {
        // The hook runs in the caller's thread, once for each kept error line, before that line is
        // queued.
        errorHook();
    }
    emit SIGNAL_WriteTraceError(BuildElapsedTag() + threadTag + TraceLevelTag(level) + message +
                                QLatin1Char('\n'));
}

void CLASS_WORKER::BuildAndEmitInfoLine(const QString& message, const QString& threadTag, int level)
{
    if (!enabled || !running)
    {
        return;
    }
    if (!infoHeaderSent)
    {
        infoHeaderSent = true;
        emit SIGNAL_WriteTraceInfo(header);
    }
    emit SIGNAL_WriteTraceInfo(BuildElapsedTag() + threadTag + TraceLevelTag(level) + message +
                               QLatin1Char('\n'));
}

void CLASS_WORKER::CountWrite()
{
    // A period of 0 turns counting off, so GetWriteCount stays 0. With a period of 3, the callback
    // receives 3, 6, 9 and so on.
    if (period == 0)
    {
        return;
    }
    ++writeCount;
    if ((writeCount % period) == 0 && periodicCallback)
    {
        periodicCallback(writeCount);
    }
}

void CLASS_WORKER::SLOT_WriteTraceError(QString TraceMessage)
{
    Q_UNUSED(TraceMessage);
    CountWrite();
}

void CLASS_WORKER::SLOT_WriteTraceInfo(QString TraceMessage)
{
    Q_UNUSED(TraceMessage);
    CountWrite();
}
