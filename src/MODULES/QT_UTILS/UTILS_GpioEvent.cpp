/*
 * Turns edge notifications from a GPIO-style directory into debounced level signals. The
 * constructor sets valid only when every file check and the edge write succeed, and SetEdge and
 * StartWatching require valid. StartWatching keeps valueWatchFile open under a QSocketNotifier.
 * Each activation drains that file and then either evaluates at once or restarts a single-shot
 * timer. NewDebounceTimerEvent reads the level through the separate valueReadFile, which it opens
 * and closes on each evaluation, then filters by the edge flags.
 */
#include "MODULES/QT_UTILS/UTILS_GpioEvent.h"

#include <QDir>
#include <QSocketDescriptor>

#include "MODULES/QT_TRACES/TRACES_Message.h"

QByteArray GetGpioEdgeMode(Bool rising, Bool falling)
{
    // Both flags are tested first, so (true, true) gives "both", and (false, false) falls through
    // to "none".
    if (rising && falling)
    {
        return QByteArrayLiteral("both");
    }
    if (rising)
    {
        return QByteArrayLiteral("rising");
    }
    if (falling)
    {
        return QByteArrayLiteral("falling");
    }
    return QByteArrayLiteral("none");
}

CLASS_UTILS_GPIO_EVENT::CLASS_UTILS_GPIO_EVENT(const QString& gpioDir, Bool rising, Bool falling,
                                               Word debounceMs, QObject* parent)
    : QObject(parent), valueWatchFile(gpioDir + QStringLiteral("/value")),
      valueReadFile(gpioDir + QStringLiteral("/value")), edgeFile(gpioDir + QStringLiteral("/edge")),
      rising(rising), falling(falling), debounceMs(debounceMs), valid(false)
{
    if (!QDir(gpioDir).exists())
    {
        TRACE_ERROR(QStringLiteral("Can't find gpio directory ") + gpioDir);
        return;
    }
    if (!valueWatchFile.exists())
    {
        TRACE_ERROR(QStringLiteral("Can't find gpio value file ") + valueWatchFile.fileName());
        return;
    }
    if (!edgeFile.exists())
    {
        TRACE_ERROR(QStringLiteral("Can't find gpio edge file ") + edgeFile.fileName());
        return;
    }
    // Each open here only tests that the file can be read. The file is closed at once, and
    // StartWatching reopens the watch file.
    if (!valueWatchFile.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR(QStringLiteral("Can't open gpio value file ") + valueWatchFile.fileName());
        return;
    }
    valueWatchFile.close();
    if (!valueReadFile.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR(QStringLiteral("Can't open gpio value file ") + valueReadFile.fileName());
        return;
    }
    valueReadFile.close();
    // ExistingOnly: a file that vanished since the check is not created.
    if (!edgeFile.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
    {
        TRACE_ERROR(QStringLiteral("Can't open gpio edge file ") + edgeFile.fileName());
        return;
    }
    edgeFile.write(GetGpioEdgeMode(rising, falling));
    edgeFile.close();
    // Reached only after the edge word is written; every earlier return leaves valid false from
    // the initialiser list.
    valid = true;
}

CLASS_UTILS_GPIO_EVENT::~CLASS_UTILS_GPIO_EVENT() = default;

Bool CLASS_UTILS_GPIO_EVENT::IsValid() const
{
    return valid;
}

void CLASS_UTILS_GPIO_EVENT::SetDebounceTime(Word debounceMs)
{
    this->debounceMs = debounceMs;
}

void CLASS_UTILS_GPIO_EVENT::SetEdge(Bool rising, Bool falling)
{
    if (!valid)
    {
        return;
    }
    // The flags change even if the edge file fails to open, so evaluation still filters by the new
    // flags.
    this->rising = rising;
    this->falling = falling;
    if (edgeFile.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
    {
        edgeFile.write(GetGpioEdgeMode(rising, falling));
        edgeFile.close();
    }
}

void CLASS_UTILS_GPIO_EVENT::StartWatching()
{
    if (!valid)
    {
        return;
    }
    // Dropping first means a restart never leaves two notifiers on the file. It also closes the
    // watch file, so the open below starts fresh.
    DropNotifier();
    // Reading the value file once arms the system's notification.
    if (!valueWatchFile.open(QIODevice::ReadOnly))
    {
        return;
    }
    valueWatchFile.readAll();
    // Parented to this, so it is destroyed with the watcher. The Exception type matches the
    // exceptional condition raised on the value file.
    notifier = new QSocketNotifier(valueWatchFile.handle(), QSocketNotifier::Exception, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this](QSocketDescriptor socket)
            { SLOT_NewNotifierEvent(static_cast<SDWord>(qintptr(socket))); });
}

void CLASS_UTILS_GPIO_EVENT::StopWatching()
{
    DropNotifier();
}

void CLASS_UTILS_GPIO_EVENT::DropNotifier()
{
    if (notifier.isNull())
    {
        return;
    }
    // Disabled before the deferred deletion so no further activation arrives, and before the watch
    // file's handle is closed below.
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
    valueWatchFile.close();
}

void CLASS_UTILS_GPIO_EVENT::SLOT_NewNotifierEvent(SDWord fileNb)
{
    Q_UNUSED(fileNb);
    // Reading from the start re-arms the notification for the next edge.
    if (valueWatchFile.isOpen())
    {
        valueWatchFile.seek(0);
        valueWatchFile.readAll();
    }
    if (debounceMs == 0)
    {
        NewDebounceTimerEvent();
        return;
    }
    // Created lazily and kept while it runs. start(debounceMs) below passes the current setting,
    // so SetDebounceTime also affects an existing timer at the next notification.
    if (debounceTimer.isNull())
    {
        debounceTimer = new QTimer(this);
        debounceTimer->setSingleShot(true);
        debounceTimer->setInterval(debounceMs);
        connect(debounceTimer, &QTimer::timeout, this, &CLASS_UTILS_GPIO_EVENT::NewDebounceTimerEvent,
                Qt::QueuedConnection);
    }
    // Restarting a running timer reads the level only once no notification
    // has come for the settling time.
    debounceTimer->start(debounceMs);
}

void CLASS_UTILS_GPIO_EVENT::NewDebounceTimerEvent()
{
    QByteArray text;
    if (valueReadFile.open(QIODevice::ReadOnly))
    {
        text = valueReadFile.readAll().trimmed();
        valueReadFile.close();
    }
    // Example: "1\n" trims to 1 and reads high, and "2" parses but reads low. An empty text, as
    // after a failed open, is traced and reads low.
    Bool isNumber = false;
    const Word value = text.toUShort(&isNumber, 10);
    Bool level = false;
    if (isNumber)
    {
        level = value == 1;
    }
    else
    {
        TRACE_ERROR(QStringLiteral("Failed to convert GPIO value to Bool in: ") + valueReadFile.fileName());
    }

    // With rising only and a low level, or falling only and a high level, nothing is emitted.
    if (rising && falling)
    {
        emit SIGNAL_NewGpioEvent(level);
    }
    else if (rising && level)
    {
        emit SIGNAL_NewGpioEvent(true);
    }
    else if (falling && !level)
    {
        emit SIGNAL_NewGpioEvent(false);
    }

    // The timer lives from a notification to its expiry; one that a newer
    // notification has restarted stays.
    if (!debounceTimer.isNull() && !debounceTimer->isActive())
    {
        // The null check covers the direct call made when debounceMs is 0, where no timer exists.
        debounceTimer->deleteLater();
        debounceTimer = nullptr;
    }
}
