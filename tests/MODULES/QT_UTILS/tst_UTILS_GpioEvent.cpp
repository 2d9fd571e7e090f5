/*
 * Tests the GPIO edge watcher against a fake sysfs line, a temporary folder holding value and edge
 * files. Notify invokes the watcher's notifier slot directly, so evaluation runs without hardware.
 * TraceCapture collects what the watcher traces, and QSignalSpy records the levels it signals. The
 * tests cover the edge word written at construction and by SetEdge, and the single trace and inert
 * behaviour after a failed construction. They also cover how value-file contents become levels,
 * debouncing through a settling timer that later notifications restart, and the socket notifier
 * that StartWatching creates and StopWatching removes.
 */
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_GpioEvent.h"
#include "TestWaits.h"
#include "TraceCapture.h"

namespace
{
Bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // True only if the file opens and every byte is written; QFile's WriteOnly truncates, so
    // writing a new level replaces the old content.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that does not open reads as "<missing>", which no expected edge word equals, so a
    // vanished file fails the comparison instead of matching.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A folder laid out like a sysfs GPIO line: <dir>/value and <dir>/edge.
QString MakeLine(const QTemporaryDir& root, const QString& name, const QByteArray& value = "0")
{
    const QString dir = root.filePath(name);
    // The edge file starts with text unlike any edge word, so a later comparison shows that the
    // watcher rewrote it; any failed step returns an empty path, which every caller rejects.
    if (!QDir().mkpath(dir) || !WriteFile(dir + QStringLiteral("/value"), value) ||
        !WriteFile(dir + QStringLiteral("/edge"), "previous edge setting"))
    {
        return QString();
    }
    return dir;
}

// Delivers one notification as the notifier would.
void Notify(CLASS_UTILS_GPIO_EVENT* watcher)
{
    // A direct connection runs the slot synchronously, so with debounce 0 the spies already hold
    // the result when Notify returns; a failing QVERIFY here only returns from this helper, not
    // from the calling test.
    QVERIFY(
        QMetaObject::invokeMethod(watcher, "SLOT_NewNotifierEvent", Qt::DirectConnection, Q_ARG(SDWord, 0)));
}

QList<Bool> Levels(const QSignalSpy& spy)
{
    QList<Bool> levels;
    for (const QList<QVariant>& arguments : spy)
    {
        // The first argument of each emission is the level.
        levels.append(arguments.at(0).toBool());
    }
    return levels;
}

void DeleteDeferred()
{
    // Objects released with deferred deletion stay alive until this flush, so findChildren and
    // QPointer checks are only meaningful after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Counts the argument-less form of the watcher's signal.
class T_COUNTER : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    void SLOT_Count() { ++count; }
};

class tst_UTILS_GpioEvent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void EdgeWords_data();
    void EdgeWords();
    void ConstructionChecks_data();
    void ConstructionChecks();
    void NeverCreatesTheEdgeFile();
    void Evaluation_data();
    void Evaluation();
    void LevelIsReadAfreshEachTime();
    void DebounceGivesOneEvaluation();
    void DebounceTimeChange();
    void ArgumentLessSignal();
    void StartAndStopWatching();

private:
    // One temporary root serves all tests, each in its own subfolder; every Evaluation row reuses
    // the "evaluation" folder.
    QTemporaryDir root;
};

void tst_UTILS_GpioEvent::initTestCase()
{
    QVERIFY(root.isValid());
}

void tst_UTILS_GpioEvent::EdgeWords_data()
{
    QTest::addColumn<Bool>("rising");
    QTest::addColumn<Bool>("falling");
    QTest::addColumn<QByteArray>("word");

    QTest::newRow("both") << true << true << QByteArray("both");
    QTest::newRow("rising") << true << false << QByteArray("rising");
    QTest::newRow("falling") << false << true << QByteArray("falling");
    QTest::newRow("none") << false << false << QByteArray("none");
}

void tst_UTILS_GpioEvent::EdgeWords()
{
    QFETCH(Bool, rising);
    QFETCH(Bool, falling);
    QFETCH(QByteArray, word);

    QCOMPARE(GetGpioEdgeMode(rising, falling), word);

    // The constructor replaces the edge file's content by the word alone.
    const QString line = MakeLine(root, QStringLiteral("edge_%1").arg(QTest::currentDataTag()));
    QVERIFY(!line.isEmpty());
    TraceCapture traces;
    // The fourth argument is the settling time in milliseconds, 0 here, so there is no debouncing.
    CLASS_UTILS_GPIO_EVENT watcher(line, rising, falling, 0, nullptr);
    QVERIFY(watcher.IsValid());
    // A successful construction traces nothing.
    QCOMPARE(traces.Count(), 0);
    QCOMPARE(ReadFile(line + QStringLiteral("/edge")), word);

    // SetEdge writes the word of the new flags.
    watcher.SetEdge(!rising, !falling);
    // The inverted flags give a different word in every row, so an unchanged file would fail.
    QCOMPARE(ReadFile(line + QStringLiteral("/edge")), GetGpioEdgeMode(!rising, !falling));
}

void tst_UTILS_GpioEvent::ConstructionChecks_data()
{
    QTest::addColumn<QString>("broken");
    // The traced text, %D standing for the line's folder.
    QTest::addColumn<QString>("text");

    QTest::newRow("no folder") << QStringLiteral("folder") << QStringLiteral("Can't find gpio directory %D");
    QTest::newRow("no value file") << QStringLiteral("value")
                                   << QStringLiteral("Can't find gpio value file %D/value");
    QTest::newRow("no edge file") << QStringLiteral("edge")
                                  << QStringLiteral("Can't find gpio edge file %D/edge");
    // A folder in place of a file exists but does not open as a file.
    QTest::newRow("value file does not open")
        << QStringLiteral("value-folder") << QStringLiteral("Can't open gpio value file %D/value");
    QTest::newRow("edge file does not open")
        << QStringLiteral("edge-folder") << QStringLiteral("Can't open gpio edge file %D/edge");
}

void tst_UTILS_GpioEvent::ConstructionChecks()
{
    QFETCH(QString, broken);
    QFETCH(QString, text);

    const QString line = MakeLine(root, QStringLiteral("checks_%1").arg(broken));
    QVERIFY(!line.isEmpty());
    const QString value = line + QStringLiteral("/value");
    const QString edge = line + QStringLiteral("/edge");
    // Exactly one part of an otherwise complete line is broken per row, so a single trace naming
    // that part is expected.
    if (broken == QLatin1String("folder"))
    {
        QVERIFY(QDir(line).removeRecursively());
    }
    else if (broken == QLatin1String("value"))
    {
        QVERIFY(QFile::remove(value));
    }
    else if (broken == QLatin1String("edge"))
    {
        QVERIFY(QFile::remove(edge));
    }
    else if (broken == QLatin1String("value-folder"))
    {
        QVERIFY(QFile::remove(value) && QDir().mkdir(value));
    }
    else
    {
        QVERIFY(QFile::remove(edge) && QDir().mkdir(edge));
    }

    TraceCapture traces;
    CLASS_UTILS_GPIO_EVENT watcher(line, true, true, 0, nullptr);
    QVERIFY(!watcher.IsValid());
    QCOMPARE(traces.Count(), 1);
    // The trace names the constructor and a source line, and its message starts with the module
    // path written with backslashes.
    QVERIFY2(traces.Contains(QStringLiteral("CLASS_UTILS_GPIO_EVENT() Line ")), qPrintable(traces.Dump()));
    QVERIFY2(traces.Messages().first().startsWith(QStringLiteral("MODULES\\QT_UTILS\\UTILS_GpioEvent")),
             qPrintable(traces.Dump()));
    // %D becomes the folder; the "no value file" row, for example, expects "Can't find gpio value
    // file <root>/checks_value/value".
    QCOMPARE(traces.Texts(), QStringList{QString(text).replace(QStringLiteral("%D"), line)});

    // An invalid watcher neither watches nor writes the edge.
    watcher.StartWatching();
    QCOMPARE(watcher.findChildren<QSocketNotifier*>().size(), 0);
    // For the missing-value row the edge file still holds its seeded text, so an unchanged file
    // shows that SetEdge on an invalid watcher wrote nothing.
    if (broken == QLatin1String("value"))
    {
        const QByteArray before = ReadFile(edge);
        watcher.SetEdge(false, false);
        QCOMPARE(ReadFile(edge), before);
    }
}

void tst_UTILS_GpioEvent::NeverCreatesTheEdgeFile()
{
    const QString line = MakeLine(root, QStringLiteral("no_create"));
    QVERIFY(!line.isEmpty());
    const QString edge = line + QStringLiteral("/edge");

    CLASS_UTILS_GPIO_EVENT watcher(line, true, false, 0, nullptr);
    QVERIFY(watcher.IsValid());
    // Removed after a valid construction, the edge file must not be recreated by SetEdge; the
    // invalid watcher below must not create it either.
    QVERIFY(QFile::remove(edge));
    watcher.SetEdge(true, true);
    QVERIFY(!QFile::exists(edge));

    QVERIFY(QFile::remove(line + QStringLiteral("/value")));
    CLASS_UTILS_GPIO_EVENT invalid(line, true, false, 0, nullptr);
    invalid.SetEdge(false, true);
    QVERIFY(!QFile::exists(edge));
}

void tst_UTILS_GpioEvent::Evaluation_data()
{
    QTest::addColumn<Bool>("rising");
    QTest::addColumn<Bool>("falling");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QList<Bool>>("emitted");
    QTest::addColumn<Bool>("traced");

    const QList<Bool> high{true};
    const QList<Bool> low{false};
    const QList<Bool> nothing;
    // Contents are read as a number after trimming blanks: only 1, also written 01, reads high,
    // and other numbers read low without a trace. Text that fails to convert, such as "x", empty
    // content or 65537, reads low with one trace.
    QTest::newRow("both edges, 1 and a line end") << true << true << QByteArray("1\n") << high << false;
    QTest::newRow("both edges, 01") << true << true << QByteArray("01") << high << false;
    QTest::newRow("both edges, blanks around 1") << true << true << QByteArray(" 1 \n") << high << false;
    QTest::newRow("both edges, 0") << true << true << QByteArray("0\n") << low << false;
    QTest::newRow("both edges, 2 is low without a trace") << true << true << QByteArray("2") << low << false;
    QTest::newRow("both edges, x is low with a trace") << true << true << QByteArray("x") << low << true;
    QTest::newRow("both edges, empty is low with a trace") << true << true << QByteArray() << low << true;
    QTest::newRow("both edges, 65537 is no 16-bit number")
        << true << true << QByteArray("65537") << low << true;
    QTest::newRow("rising, high") << true << false << QByteArray("1") << high << false;
    // With a single edge enabled, only the level of that edge is signalled; with neither enabled,
    // nothing is.
    QTest::newRow("rising, low emits nothing") << true << false << QByteArray("0") << nothing << false;
    QTest::newRow("falling, low") << false << true << QByteArray("0") << low << false;
    QTest::newRow("falling, high emits nothing") << false << true << QByteArray("1") << nothing << false;
    QTest::newRow("falling, x counts as low") << false << true << QByteArray("x") << low << true;
    QTest::newRow("no edge, high") << false << false << QByteArray("1") << nothing << false;
    QTest::newRow("no edge, low") << false << false << QByteArray("0") << nothing << false;
}

void tst_UTILS_GpioEvent::Evaluation()
{
    QFETCH(Bool, rising);
    QFETCH(Bool, falling);
    QFETCH(QByteArray, value);
    QFETCH(QList<Bool>, emitted);
    QFETCH(Bool, traced);

    // All rows share one folder, and MakeLine rewrites both files, so no row sees the previous
    // row's level.
    const QString line = MakeLine(root, QStringLiteral("evaluation"), value);
    QVERIFY(!line.isEmpty());
    QVERIFY(WriteFile(line + QStringLiteral("/value"), value));
    CLASS_UTILS_GPIO_EVENT watcher(line, rising, falling, 0, nullptr);
    QVERIFY(watcher.IsValid());
    QSignalSpy events(&watcher, &CLASS_UTILS_GPIO_EVENT::SIGNAL_NewGpioEvent);
    // The capture starts after construction, so only traces from the evaluation are counted.
    TraceCapture traces;

    Notify(&watcher);
    // Debounce 0: evaluated within the notification.
    QCOMPARE(Levels(events), emitted);
    if (traced)
    {
        QCOMPARE(traces.Count(), 1);
        QVERIFY2(traces.Contains(QStringLiteral("NewDebounceTimerEvent() Line ")), qPrintable(traces.Dump()));
        QCOMPARE(traces.Texts(), QStringList{QStringLiteral("Failed to convert GPIO value to Bool in: ") +
                                             line + QStringLiteral("/value")});
    }
    else
    {
        QCOMPARE(traces.Count(), 0);
    }
}

void tst_UTILS_GpioEvent::LevelIsReadAfreshEachTime()
{
    const QString line = MakeLine(root, QStringLiteral("afresh"), "0");
    QVERIFY(!line.isEmpty());
    CLASS_UTILS_GPIO_EVENT watcher(line, true, true, 0, nullptr);
    QSignalSpy events(&watcher, &CLASS_UTILS_GPIO_EVENT::SIGNAL_NewGpioEvent);
    watcher.StartWatching();

    // The repeated 1 is signalled again, which shows that the level is read from the file at each
    // notification rather than compared with the last one.
    for (const QByteArray& level : {QByteArray("0"), QByteArray("1"), QByteArray("1"), QByteArray("0")})
    {
        QVERIFY(WriteFile(line + QStringLiteral("/value"), level));
        Notify(&watcher);
    }
    QCOMPARE(Levels(events), (QList<Bool>{false, true, true, false}));
}

void tst_UTILS_GpioEvent::DebounceGivesOneEvaluation()
{
    const QString line = MakeLine(root, QStringLiteral("debounce"), "0");
    QVERIFY(!line.isEmpty());
    // Notifications 10 ms apart within a settling time of 2 s: far more
    // than the gap between two of them even on a loaded machine.
    const int settlingMs = 2000;
    CLASS_UTILS_GPIO_EVENT watcher(line, true, true, settlingMs, nullptr);
    QSignalSpy events(&watcher, &CLASS_UTILS_GPIO_EVENT::SIGNAL_NewGpioEvent);

    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0)
        {
            // The event loop runs between the notifications: a settling
            // timer that a notification did not restart would fire here.
            QTest::qWait(10);
        }
        Notify(&watcher);
        sinceLast.start();
        // Nothing is signalled while each notification restarts the settling time.
        QCOMPARE(events.count(), 0);
    }
    // The level is read when the line has settled, not at the notification.
    QVERIFY(WriteFile(line + QStringLiteral("/value"), "1"));
    QTRY_COMPARE_WITH_TIMEOUT(events.count(), 1, TEST_WAIT_MS);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(sinceLast.elapsed() >= settlingMs * 95 / 100, qPrintable(QString::number(sinceLast.elapsed())));
    QCOMPARE(Levels(events), QList<Bool>{true});
    // No second evaluation comes a settling time later: a fixed wait, as
    // nothing is to happen.
    QTest::qWait(settlingMs);
    QCOMPARE(events.count(), 1);
    // The settling timer is gone after its expiry.
    DeleteDeferred();
    QCOMPARE(watcher.findChildren<QTimer*>().size(), 0);

    // A later notification settles again.
    Notify(&watcher);
    QTRY_COMPARE_WITH_TIMEOUT(events.count(), 2, TEST_WAIT_MS);
}

void tst_UTILS_GpioEvent::DebounceTimeChange()
{
    const QString line = MakeLine(root, QStringLiteral("debounce_change"), "1");
    QVERIFY(!line.isEmpty());
    CLASS_UTILS_GPIO_EVENT watcher(line, true, false, 0, nullptr);
    QSignalSpy events(&watcher, &CLASS_UTILS_GPIO_EVENT::SIGNAL_NewGpioEvent);

    Notify(&watcher);
    QCOMPARE(events.count(), 1);
    // With 30 ms, a notification defers evaluation, so the count stays at 1 until the timer fires;
    // going back to 0 evaluates within the notification again.
    watcher.SetDebounceTime(30);
    Notify(&watcher);
    QCOMPARE(events.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(events.count(), 2, TEST_WAIT_MS);
    watcher.SetDebounceTime(0);
    Notify(&watcher);
    QCOMPARE(events.count(), 3);
}

void tst_UTILS_GpioEvent::ArgumentLessSignal()
{
    const QString line = MakeLine(root, QStringLiteral("no_argument"), "1");
    QVERIFY(!line.isEmpty());
    CLASS_UTILS_GPIO_EVENT watcher(line, true, true, 0, nullptr);
    T_COUNTER counter;
    // The string form of connect picks the signal's argument-less overload, which the pointer form
    // used by the spies would not select here.
    QVERIFY(QObject::connect(&watcher, SIGNAL(SIGNAL_NewGpioEvent()), &counter, SLOT(SLOT_Count())));

    Notify(&watcher);
    QVERIFY(WriteFile(line + QStringLiteral("/value"), "0"));
    Notify(&watcher);
    // Both levels reach the counter because rising and falling edges are both enabled.
    QCOMPARE(counter.count, 2);
}

void tst_UTILS_GpioEvent::StartAndStopWatching()
{
    const QString line = MakeLine(root, QStringLiteral("watching"), "1");
    QVERIFY(!line.isEmpty());
    CLASS_UTILS_GPIO_EVENT watcher(line, true, true, 0, nullptr);
    QVERIFY(watcher.IsValid());
    QCOMPARE(watcher.findChildren<QSocketNotifier*>().size(), 0);

    watcher.StartWatching();
    QList<QSocketNotifier*> notifiers = watcher.findChildren<QSocketNotifier*>();
    QCOMPARE(notifiers.size(), 1);
    // The notifier is of the Exception type, has a valid descriptor and is enabled as soon as it
    // is created.
    QCOMPARE(notifiers.first()->type(), QSocketNotifier::Exception);
    QVERIFY(notifiers.first()->isEnabled());
    QVERIFY(notifiers.first()->socket() >= 0);

    // A second start replaces the notifier.
    const QPointer<QSocketNotifier> first = notifiers.first();
    watcher.StartWatching();
    DeleteDeferred();
    QVERIFY(first.isNull());
    notifiers = watcher.findChildren<QSocketNotifier*>();
    QCOMPARE(notifiers.size(), 1);
    QVERIFY(notifiers.first()->isEnabled());

    // A notification while watching drains the value file and evaluates.
    QSignalSpy events(&watcher, &CLASS_UTILS_GPIO_EVENT::SIGNAL_NewGpioEvent);
    Notify(&watcher);
    QCOMPARE(Levels(events), QList<Bool>{true});

    watcher.StopWatching();
    DeleteDeferred();
    QCOMPARE(watcher.findChildren<QSocketNotifier*>().size(), 0);
    // A second stop, with no notifier left, still leaves none.
    watcher.StopWatching();
    QCOMPARE(watcher.findChildren<QSocketNotifier*>().size(), 0);
}

// A QCoreApplication is created because the settling timers, qWait and deferred deletions need an
// event loop.
QTEST_GUILESS_MAIN(tst_UTILS_GpioEvent)
#include "tst_UTILS_GpioEvent.moc"
