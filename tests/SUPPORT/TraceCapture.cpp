/*
 * Sends trace messages into one file-scope list while a TraceCapture lives. The constructor
 * empties the list and installs CaptureSink through TracesSetSink. The destructor installs nullptr
 * and empties the list again. Every query reads that same list, so all live instances share one
 * set of messages.
 */
#include "TraceCapture.h"

#include <QRegularExpression>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"

namespace
{
QStringList capturedMessages;

void CaptureSink(const QString& message, int level)
{
    // The level is ignored, so messages of every level are captured alike.
    Q_UNUSED(level);
    capturedMessages.append(message);
}
} // namespace

TraceCapture::TraceCapture()
{
    capturedMessages.clear();
    TracesSetSink(&CaptureSink);
}

TraceCapture::~TraceCapture()
{
    TracesSetSink(nullptr);
    capturedMessages.clear();
}

const QStringList& TraceCapture::Messages() const
{
    return capturedMessages;
}

int TraceCapture::Count() const
{
    return capturedMessages.size();
}

void TraceCapture::Clear()
{
    capturedMessages.clear();
}

bool TraceCapture::Contains(const QString& fragment) const
{
    return CountContaining(fragment) > 0;
}

bool TraceCapture::Contains(const QString& fragment1, const QString& fragment2) const
{
    for (const QString& message : capturedMessages)
    {
        if (message.contains(fragment1) && message.contains(fragment2))
        {
            return true;
        }
    }
    return false;
}

int TraceCapture::CountContaining(const QString& fragment) const
{
    int count = 0;
    for (const QString& message : capturedMessages)
    {
        if (message.contains(fragment))
        {
            ++count;
        }
    }
    return count;
}

QStringList TraceCapture::Texts() const
{
    static const QRegularExpression linePrefix(QStringLiteral("^.*?\\(\\) Line \\d+ "));
    QStringList texts;
    // The loop takes each message by value, so remove() edits the copy and the captured list stays
    // intact.
    for (QString message : capturedMessages)
    {
        texts.append(message.remove(linePrefix));
    }
    return texts;
}

QString TraceCapture::Dump() const
{
    return capturedMessages.join(QLatin1Char('\n'));
}
