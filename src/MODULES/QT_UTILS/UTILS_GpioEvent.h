#ifndef UTILS_GPIOEVENT_H
#define UTILS_GPIOEVENT_H

// Watches one general-purpose input line exposed as a directory with a
// "value" and an "edge" file (the layout of the Linux sysfs GPIO interface,
// e.g. /sys/class/gpio/gpio17). The watcher writes the edge selection to the
// edge file, waits for the exceptional condition the system raises on the
// value file at each selected edge, lets the line settle for the debounce
// time, reads the level and emits SIGNAL_NewGpioEvent when the edge is one the
// owner asked for.
//
// The directory is given by the owner, so any folder with those two files can
// stand for a line. The watcher never creates a file: the edge file is only
// ever opened for writing when it already exists.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// The word the edge file takes for the edge selection: "both", "rising",
// "falling" or "none", without a line end.
QByteArray GetGpioEdgeMode(Bool rising, Bool falling);

class CLASS_UTILS_GPIO_EVENT : public QObject
{
    Q_OBJECT

public:
    // Checks, in this order, that the directory, its value file and its edge
    // file exist, that the value file opens for reading (twice: once for
    // watching, once for reading the level) and that the edge file opens for
    // writing; then writes the edge word. The first failing check is traced
    // and leaves the watcher invalid: SetEdge and StartWatching then do
    // nothing.
    CLASS_UTILS_GPIO_EVENT(const QString& gpioDir, Bool rising, Bool falling, Word debounceMs,
                           QObject* parent);
    ~CLASS_UTILS_GPIO_EVENT() override;

    // True when every check of the constructor passed.
    Bool IsValid() const;

    // The next notification uses the new settling time; 0 reads at once.
    void SetDebounceTime(Word debounceMs);
    // Stores the edge flags and writes the new edge word.
    void SetEdge(Bool rising, Bool falling);
    // (Re)starts watching the value file.
    void StartWatching();
    void StopWatching();

    // Reads the level from the value file (high exactly when it reads as the
    // number 1) and emits by the edge flags: both set, the level at every
    // evaluation; rising only, true when high; falling only, false when low.
    void NewDebounceTimerEvent();

signals:
    // The level that follows the edge (true for high). The argument-less form
    // carries false.
    void SIGNAL_NewGpioEvent(Bool state = false);

private slots:
    // A notification from the value file: drains it, then evaluates at once
    // or (re)starts the settling timer.
    void SLOT_NewNotifierEvent(SDWord fileNb);

private:
    void DropNotifier();

    QFile valueWatchFile;
    QFile valueReadFile;
    QFile edgeFile;
    Bool rising;
    Bool falling;
    Word debounceMs;
    Bool valid;
    QPointer<QSocketNotifier> notifier;
    QPointer<QTimer> debounceTimer;
};

#endif // UTILS_GPIOEVENT_H
