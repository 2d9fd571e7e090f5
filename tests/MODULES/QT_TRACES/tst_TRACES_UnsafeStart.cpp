// Starts of the process-wide trace facility that must not trace: a missing
// directory, and trace directories that are links, files or another user's.
// No enabled worker exists until the last function, so every row starts
// afresh.

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"
#include "TestWaits.h"
#include "TracesTestHelpers.h"

using namespace TracesTest;

namespace
{
// Lists every entry, hidden and system ones included, sorted by name and without "." and "..". An
// empty list therefore means the code under test created nothing there, not even a dot file.
QStringList Entries(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

// True both when no worker exists and when the one left behind is disabled; the refused starts are
// allowed to end in either state.
bool NoEnabledWorker()
{
    return !TracesGetWorker() || !TracesGetWorker()->IsEnabled();
}
} // namespace

// QtTest runs the private slots in declaration order within one process, and the tracing state is
// process-wide. laterInitReplacesDisabledWorker therefore depends on refusedStart having run just
// before it.
class tst_TRACES_UnsafeStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void missingDirectory();
    void refusedStart_data();
    void refusedStart();
    void laterInitReplacesDisabledWorker();

private:
    // TMPDIR as found at start. It is put back in cleanupTestCase because every refusedStart row
    // points TMPDIR at its own temporary folder.
    QByteArray savedTmpDir;
};

void tst_TRACES_UnsafeStart::initTestCase()
{
    savedTmpDir = qgetenv("TMPDIR");
}

void tst_TRACES_UnsafeStart::cleanupTestCase()
{
    qputenv("TMPDIR", savedTmpDir);
}

// Runs TracesInit on a directory that does not exist. It expects one message on stderr and no
// worker at all. The later trace calls must then neither fail nor create anything under the
// temporary root.
void tst_TRACES_UnsafeStart::missingDirectory()
{
    QTemporaryDir root;
    // Only the root exists; nothing creates "missing" below it, so the start sees a path with no
    // directory behind it.
    const QString missing = root.filePath("missing");
    StderrCapture capture;
    TracesInit(QStringLiteral("app"), QDir(missing), nullptr, nullptr, nullptr, 0, nullptr);
    // The message quotes the directory exactly as it was passed in, so the whole stderr text can
    // be compared byte for byte.
    QCOMPARE(capture.Text(), ("Can't write logs, " + missing + " do not exist\n").toUtf8());
    // Unlike the refused rows of refusedStart, this start leaves no worker object behind at all.
    QCOMPARE(TracesGetWorker(), nullptr);
    TraceError(QStringLiteral("nowhere"), 0);
    TracesSetRunning(false);
    // The root stays empty, so neither TraceError nor TracesSetRunning brought the missing
    // directory into being.
    QCOMPARE(Entries(root.path()), QStringList());
}

// Each row names a setup by its suffix ("Link", "Owner", or anything else for a plain file), the
// level of the trace path it spoils, and the stderr message expected. The rows place the
// application directory at DEZA_ZIZOVI/QV_TRACES/<application name> under TMPDIR.
void tst_TRACES_UnsafeStart::refusedStart_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("refusedPath"); // below the temporary directory
    QTest::addColumn<QString>("message");     // %1: the refused directory
    // The application name comes from the QCoreApplication made by QTEST_GUILESS_MAIN. TracesStart
    // gets that same instance, so the refused path must use this name.
    const QString app = QCoreApplication::applicationName();
    const QString notThere = QStringLiteral("Can't write logs, %1 do not exist\n");
    QTest::newRow("DEZA_ZIZOVI is a link") << "zizoviLink"
                                           << "DEZA_ZIZOVI" << notThere;
    QTest::newRow("DEZA_ZIZOVI of another user") << "zizoviOwner"
                                                 << "DEZA_ZIZOVI" << notThere;
    QTest::newRow("DEZA_ZIZOVI is a file") << "zizoviFile"
                                           << "DEZA_ZIZOVI" << notThere;
    QTest::newRow("QV_TRACES is a link") << "tracesLink"
                                         << "DEZA_ZIZOVI/QV_TRACES" << notThere;
    QTest::newRow("QV_TRACES of another user") << "tracesOwner"
                                               << "DEZA_ZIZOVI/QV_TRACES" << notThere;
    QTest::newRow("application directory is a link") << "appLink"
                                                     << "DEZA_ZIZOVI/QV_TRACES/" + app << notThere;
    QTest::newRow("application directory of another user") << "appOwner"
                                                           << "DEZA_ZIZOVI/QV_TRACES/" + app << notThere;
    // A file in place of the application directory expects the creation message instead of the
    // not-exist one. This row must stay last: its state is what laterInitReplacesDisabledWorker
    // finds.
    QTest::newRow("application directory is a file")
        << "appFile"
        << "DEZA_ZIZOVI/QV_TRACES/" + app << "Can't create directory %1 for trace\n";
}

// Each row gets a fresh root holding a "tmp" folder used as TMPDIR and a "victim" folder. One
// level of the trace path is spoiled and tracing is started. The row then checks the message, that
// no worker is enabled, and that later trace calls reach nothing.
void tst_TRACES_UnsafeStart::refusedStart()
{
    QFETCH(QString, setup);
    QFETCH(QString, refusedPath);
    QFETCH(QString, message);
    QTemporaryDir root;
    const QString temp = root.filePath("tmp");
    const QString victim = root.filePath("victim");
    QVERIFY(QDir().mkpath(temp));
    QVERIFY(QDir().mkpath(victim));
    // Sets the mode explicitly to 0755 so that the final ModeOf check compares against a known
    // value, whatever the umask.
    QVERIFY(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
    // Each refused path is built below this TMPDIR, so every row starts from an empty trace tree
    // of its own.
    qputenv("TMPDIR", QFile::encodeName(temp));

    // For example, the row "QV_TRACES is a link" gives <root>/tmp/DEZA_ZIZOVI/QV_TRACES.
    const QString refused = temp + "/" + refusedPath;
    // Makes only the parents, leaving the last level to the setup below; for the DEZA_ZIZOVI rows
    // that parent is just "tmp".
    QVERIFY(QDir().mkpath(QFileInfo(refused).path()));
    if (setup.endsWith("Link"))
    {
        // The link points at victim. A start that followed it would leave entries in victim or
        // change its mode, and the last two checks would catch either.
        QVERIFY(QFile::link(victim, refused));
    }
    else if (setup.endsWith("Owner"))
    {
        if (::geteuid() != 0)
        {
            QSKIP("giving a directory to another user needs root");
        }
        QVERIFY(QDir().mkpath(refused));
        // This branch runs only as root, so the owner 65534 differs from the effective uid 0 and
        // the directory belongs to someone else.
        QCOMPARE(::chown(QFile::encodeName(refused).constData(), 65534, 65534), 0);
    }
    else
    {
        // A regular file sits where a directory is expected.
        WriteFile(refused, "not a directory");
    }

    StderrCapture capture;
    TracesStart(QCoreApplication::instance(), nullptr);
    // An exact comparison, so the refused start must print this single line and nothing more; arg
    // puts the full refused path in place of %1.
    QCOMPARE(QString::fromUtf8(capture.Text()), message.arg(refused));
    QVERIFY(NoEnabledWorker());

    // Both levels of trace call are made after the refused start; neither may produce a file
    // anywhere.
    TraceError(QStringLiteral("must not be written"), 0);
    TraceInfo(QStringLiteral("must not be written"), 0);
    // Switching to running must not bring a worker to life after a refused start either.
    TracesSetRunning(true);
    // Whatever was queued runs, and still nothing is written: one pass of the
    // event loop, as nothing is to happen.
    QCoreApplication::processEvents();
    QVERIFY(NoEnabledWorker());
    // Nothing went through the link, and its target kept its mode.
    QCOMPARE(Entries(victim), QStringList());
    // 0755 is the mode set above, so any chmod through the link would show here.
    QCOMPARE(ModeOf(victim), 0755);
}

// Once a refused start has left a disabled worker, a TracesInit on a usable directory must put a
// new, enabled file worker in its place.
void tst_TRACES_UnsafeStart::laterInitReplacesDisabledWorker()
{
    // The last row left a disabled worker behind.
    CLASS_WORKER* disabled = TracesGetWorker();
    QVERIFY(disabled);
    QVERIFY(!disabled->IsEnabled());

    QTemporaryDir root;
    // Unlike missingDirectory, this directory exists.
    TracesInit(QStringLiteral("app"), QDir(root.path()), nullptr, nullptr, nullptr, 0, nullptr);
    // dynamic_cast yields null unless the new worker is a CLASS_WORKER_FILE, so the next check
    // also checks its type.
    CLASS_WORKER_FILE* worker = dynamic_cast<CLASS_WORKER_FILE*>(TracesGetWorker());
    QVERIFY(worker);
    QVERIFY(worker != disabled);
    QVERIFY(worker->IsEnabled());
    // The worker is not yet running right after TracesInit; TracesSetRunning decides that.
    QVERIFY(!worker->IsRunning());
    TracesSetRunning(false);
    // Without a trace thread the worker stays in this thread and its lines
    // are written by this thread's event loop.
    TraceError(QStringLiteral("works"), 0);
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events until the error file ends with the line, or
    // TEST_WAIT_MS passes. Processing events is what lets this thread's event loop write the line.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(worker->GetErrorPath()).endsWith("[M]works\n"), TEST_WAIT_MS);
    // The trace directory is the given directory plus the application name passed to TracesInit,
    // here "app".
    QCOMPARE(worker->GetDirPath(), root.path() + "/app");
}

// Creates the QCoreApplication that applicationName, TracesStart and the event loop above all
// need.
QTEST_GUILESS_MAIN(tst_TRACES_UnsafeStart)
#include "tst_TRACES_UnsafeStart.moc"
