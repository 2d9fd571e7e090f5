#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"

// Minimal trace calls: only the test sink is served until the file worker
// lands.

namespace
{
T_TRACE_SINK traceSink = nullptr;
}

void TracesSetSink(T_TRACE_SINK sink)
{
    traceSink = sink;
}

void TraceError(const QString& message, int level)
{
    if (traceSink)
    {
        traceSink(message, level);
    }
}

void TraceInfo(const QString& message, int level)
{
    if (traceSink)
    {
        traceSink(message, level);
    }
}

void TraceDebug(const QString& message)
{
    Q_UNUSED(message);
}
