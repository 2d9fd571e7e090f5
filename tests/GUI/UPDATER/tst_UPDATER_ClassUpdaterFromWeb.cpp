// Web updater: version checks and program file downloads against a real
// HTTPS server on the loopback interface. Each test gets its own TMPDIR so it
// can check that no temporary directory of a check is left behind.

#include <memory>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromWeb.h"
#include "TestWaits.h"
#include "TraceCapture.h"
#include "UPDATER_TestHttpsServer.h"

namespace
{
// Route of the version file on the test servers, used by most tests and served with a different
// body by each.
const QString VERSION_PATH = QStringLiteral("/~ftp-xml/rorivedorevo.json");

// Builds one JSON entry with Version, ProductName, Url and ProductId 1003, the id the updaters
// below are built with; extra is inserted before the closing brace, e.g. ",\"Dev\":1" adds a Dev
// field.
QByteArray Entry(const QByteArray& version, const QByteArray& url, const QByteArray& extra = QByteArray())
{
    return "{\"Version\":\"" + version + "\",\"ProductName\":\"DEZA Zizovi\",\"Url\":\"" + url +
           "\",\"ProductId\":1003" + extra + "}";
}

// Lists everything but "." and "..", hidden and system entries included, so any leftover of a
// check fails the empty-list comparisons.
QStringList EntriesOf(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
} // namespace

// Drives the web updater against two loopback HTTPS servers, one with a certificate trusted by the
// process and one without, with a fresh TMPDIR for each test function.
class TST_UPDATER_FROM_WEB : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void DefaultsBeforeAnyCheck();
    void VersionFile_data();
    void VersionFile();
    void CheckFails_data();
    void CheckFails();
    void AddressNotHttpsEndsTheCheckAtOnce();
    void TemporaryDirectoryCannotBeCreated();
    void SecondCheckWhileRunning();
    void DestroyedDuringCheckLeavesNothing();
    void SetDevChannelSelectsAgain();
    void ResetForgetsTheCheck();
    void CopyMostRecentBinary_data();
    void CopyMostRecentBinary();
    void CopyBinaryOfUnknownVersion();

private:
    // True only when the check started and its end signal arrived within TEST_WAIT_MS; && skips
    // the wait when the start is refused.
    Bool RunCheck(CLASS_UPDATER_FROM_WEB& updater, QSignalSpy& spy);

    // Holds the generated certificate files for the whole test case.
    QTemporaryDir certificates;
    QTemporaryDir runtimeDirectory;
    TestCertificate trusted;
    TestCertificate untrusted;
    // Serves with the trusted certificate; its routes persist across test functions, so a route
    // set by one test is still there in the next.
    TestHttpsServer server;
    TestHttpsServer untrustedServer;
    // TMPDIR as found at start, put back after each test.
    QByteArray originalTmpDir;
    // A pointer so that init can make a fresh directory and cleanup can delete it before the next
    // test.
    std::unique_ptr<QTemporaryDir> tmpRoot;
};

void TST_UPDATER_FROM_WEB::initTestCase()
{
    // Without XDG_RUNTIME_DIR, Qt makes a "runtime-<user>" folder in the
    // temporary folder of the moment it first needs one, which can be the
    // private TMPDIR of a test. A runtime folder of the process's own (mode
    // 0700, as Qt requires) keeps every TMPDIR for what the updater leaves.
    QVERIFY(runtimeDirectory.isValid());
    // Set before any network or file work, so Qt's first need for a runtime folder already finds
    // it.
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toLocal8Bit());
    QVERIFY(certificates.isValid());
    QVERIFY2(trusted.Generate(certificates.path(), QStringLiteral("trusted")), qPrintable(trusted.error));
    QVERIFY2(untrusted.Generate(certificates.path(), QStringLiteral("untrusted")),
             qPrintable(untrusted.error));
    // From here on the updater is expected to accept server and refuse untrustedServer, as the
    // "untrusted server" row of CheckFails checks.
    TrustOnlyInThisProcess(trusted.certificate);
    QVERIFY(server.Start(trusted));
    QVERIFY(untrustedServer.Start(untrusted));
    // A valid version file, so a failed check against this server comes from its certificate and
    // not from the content.
    untrustedServer.SetRoute(VERSION_PATH, TestRoute::Ok("[" + Entry("3.9.0", "https://h/") + "]"));
    // Never answers; used for the timeout and destruction tests.
    server.SetRoute(QStringLiteral("/stall.json"), TestRoute::Stall());
    server.SetRoute(QStringLiteral("/bin/app_3_1_0.bin"), TestRoute::Ok("BINARY 3.1.0"));
    // Read once, before init first changes TMPDIR.
    originalTmpDir = qgetenv("TMPDIR");
}

void TST_UPDATER_FROM_WEB::init()
{
    // Made while TMPDIR still has its original value, so it lives outside any earlier test's
    // directory.
    tmpRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(tmpRoot->isValid());
    // Everything the updater makes as temporary now lands in tmpRoot, which the tests then expect
    // empty.
    qputenv("TMPDIR", tmpRoot->path().toLocal8Bit());
}

void TST_UPDATER_FROM_WEB::cleanup()
{
    // An unset and an empty TMPDIR both read as empty here, and both are restored as unset.
    if (originalTmpDir.isEmpty())
    {
        qunsetenv("TMPDIR");
    }
    else
    {
        qputenv("TMPDIR", originalTmpDir);
    }
    // Deletes the test's directory with anything left in it, after TMPDIR no longer points there.
    tmpRoot.reset();
}

Bool TST_UPDATER_FROM_WEB::RunCheck(CLASS_UPDATER_FROM_WEB& updater, QSignalSpy& spy)
{
    return updater.CheckIfNewVersionIsAvailable() && spy.wait(TEST_WAIT_MS);
}

void TST_UPDATER_FROM_WEB::DefaultsBeforeAnyCheck()
{
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QCOMPARE(updater.GetCurrentVersion(), QVersionNumber(3, 0, 20));
    // Before a check the most recent version is the running one, while the record of it is all
    // empty.
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 0, 20));
    QVERIFY(updater.GetVersions().isEmpty());
    const T_VERSION_INFO info = updater.GetMostRecentVersionInfo();
    QVERIFY(info.version.isNull());
    QVERIFY(info.versionName.isEmpty() && info.productName.isEmpty() && info.url.isEmpty());
    QCOMPARE(info.productId, SDWord(0));
    QCOMPARE(info.dev, SDWord(0));
    QCOMPARE(updater.GetUrl(), server.Url(VERSION_PATH));
    // Only the scheme of the built-in address is checked.
    QCOMPARE(CLASS_UPDATER_FROM_WEB::GetDefaultVersionFileUrl().left(8), QStringLiteral("https://"));
}

// Per row: version file body, the two end signal flags, most recent version, url of its record,
// number of listed versions, and a text expected in a message of DownloadVersionFinished, empty
// for none.
void TST_UPDATER_FROM_WEB::VersionFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isSuccessfull");
    QTest::addColumn<bool>("moreRecentFound");
    QTest::addColumn<QString>("mostRecent");
    QTest::addColumn<QString>("infoUrl");
    QTest::addColumn<int>("versionCount");
    QTest::addColumn<QString>("trace");

    QTest::newRow("newer release") << "[" + Entry("3.0.21", "https://h/p") + "]" << true << true << "3.0.21"
                                   << "https://h/p" << 1 << "";
    // The Dev entry is listed, making three, but with channel -1 the newest is chosen among the
    // others: 3.1.0.
    QTest::newRow("release newest, dev ignored")
        << "[" + Entry("3.0.19", "https://h/19") + "," + Entry("3.1.0", "https://h/31") + "," +
               Entry("3.2.0", "https://h/32", ",\"Dev\":1") + "]"
        << true << true << "3.1.0"
        << "https://h/31" << 3 << "";
    // Not newer, yet the record is the entry's, so its url is set.
    QTest::newRow("running version listed")
        << "[" + Entry("3.0.20", "https://h/20") + "]" << true << false << "3.0.20"
        << "https://h/20" << 1 << "";
    // Listed, but no entry of the selected channel: the most recent stays 3.0.20 with an empty
    // url.
    QTest::newRow("other channel only")
        << "[" + Entry("3.2.0", "https://h/32", ",\"Dev\":1") + "]" << true << false << "3.0.20"
        << "" << 1 << "";
    // ProductId 2000 differs from 1003: the entry is not even listed.
    QTest::newRow("other product") << QByteArray("[{\"Version\":\"3.5.0\",\"ProductName\":\"Other\",\"Url\":"
                                                 "\"https://h/o\",\"ProductId\":2000}]")
                                   << true << false << "3.0.20"
                                   << "" << 0 << "";
    // One entry per version, the later one in the array: u2.
    QTest::newRow("equal versions") << "[" + Entry("3.1.0", "https://h/u1") + "," +
                                           Entry("3.1.0", "https://h/u2") + "]"
                                    << true << true << "3.1.0"
                                    << "https://h/u2" << 1 << "";
    // Listed, yet not chosen: the most recent stays 3.0.20.
    QTest::newRow("version as a number")
        << QByteArray("[{\"Version\":3.1,\"ProductName\":\"P\",\"Url\":\"https://h/n\",\"ProductId\":1003}]")
        << true << false << "3.0.20"
        << "" << 1 << "";
    // Without ProductId the entry is not listed.
    QTest::newRow("no ProductId") << QByteArray(
                                         "[{\"Version\":\"3.1.0\",\"ProductName\":\"P\",\"Url\":\"https://h/"
                                         "x\"}]")
                                  << true << false << "3.0.20"
                                  << "" << 0 << "";
    // The expected text is "3.1": the leading zero is not kept, and 3.1 is above 3.0.20.
    QTest::newRow("leading zero") << "[" + Entry("3.01", "https://h/301") + "]" << true << true << "3.1"
                                  << "https://h/301" << 1 << "";
    // Non-object elements are skipped without a trace.
    QTest::newRow("elements not objects")
        << "[1,\"x\",null,[]," + Entry("3.0.21", "https://h/p") + "]" << true << true << "3.0.21"
        << "https://h/p" << 1 << "";
    QTest::newRow("empty array") << QByteArray("[]") << true << false << "3.0.20"
                                 << "" << 0 << "";
    // 2 + 1048574 = 1048576 bytes, exactly 1 MiB, still accepted; CheckFails' "too large" row adds
    // one byte.
    QTest::newRow("exactly the size limit")
        << "[]" + QByteArray(1024 * 1024 - 2, ' ') << true << false << "3.0.20"
        << "" << 0 << "";
    // Valid JSON that is not an array: the parse reports no error, yet the check fails.
    QTest::newRow("object") << QByteArray("{}") << false << false << "3.0.20"
                            << "" << 0 << "Failed to extract JSonObject with error \"no error occurred\"";
    QTest::newRow("malformed") << QByteArray("[{\"Version\":") << false << false << "3.0.20"
                               << "" << 0 << "Failed to extract JSonObject with error \"";
    QTest::newRow("html page") << QByteArray("<html><body>portal</body></html>") << false << false << "3.0.20"
                               << "" << 0 << "Failed to extract JSonObject with error \"";
}

void TST_UPDATER_FROM_WEB::VersionFile()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isSuccessfull);
    QFETCH(bool, moreRecentFound);
    QFETCH(QString, mostRecent);
    QFETCH(QString, infoUrl);
    QFETCH(int, versionCount);
    QFETCH(QString, trace);

    // Replaces VERSION_PATH's body for this row on the shared server.
    server.SetRoute(VERSION_PATH, TestRoute::Ok(body));
    TraceCapture traces;
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QVERIFY(RunCheck(updater, finished));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), isSuccessfull);
    QCOMPARE(finished.at(0).at(1).toBool(), moreRecentFound);
    QCOMPARE(updater.GetMostRecentVersion().toString(), mostRecent);
    QCOMPARE(updater.GetMostRecentVersionInfo().url, infoUrl);
    QCOMPARE(updater.GetVersions().size(), versionCount);
    // The check's temporary directory and the downloaded file are gone.
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList());
    if (trace.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QVERIFY2(traces.Contains(QStringLiteral("MODULES\\QT_UPDATER\\UPDATER_ClassUpdaterFromWeb.cpp "
                                                "DownloadVersionFinished() Line"),
                                 trace),
                 qPrintable(traces.Dump()));
    }
}

// Per row: which server answers, the path, a body to serve (empty to set no route), a transfer
// timeout in ms (0 for none) and a trace text.
void TST_UPDATER_FROM_WEB::CheckFails_data()
{
    QTest::addColumn<bool>("trustedServer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QString>("trace");

    QTest::newRow("missing") << true << "/missing.json" << QByteArray() << 0 << "server replied: Not Found";
    // 2 + 1048575 = 1048577 bytes, one over the limit named in the trace.
    QTest::newRow("too large") << true << "/big.json"
                               << "[]" + QByteArray(1024 * 1024 - 1, ' ') << 0
                               << "failed: larger than 1048576 bytes";
    // Stalls until the 300 ms transfer timeout ends it.
    QTest::newRow("stalled") << true << "/stall.json" << QByteArray() << 300 << "/stall.json failed: ";
    QTest::newRow("untrusted server") << false << VERSION_PATH << QByteArray() << 0 << "SSL error: ";
}

void TST_UPDATER_FROM_WEB::CheckFails()
{
    QFETCH(bool, trustedServer);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, timeout);
    QFETCH(QString, trace);

    // An empty body sets no route, so "/missing.json" is answered Not Found; "/stall.json" keeps
    // the route from initTestCase.
    if (!body.isEmpty())
    {
        server.SetRoute(path, TestRoute::Ok(body));
    }
    TraceCapture traces;
    const QString url = trustedServer ? server.Url(path) : untrustedServer.Url(path);
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), url, 1003, -1, nullptr);
    if (timeout > 0)
    {
        updater.SetTransferTimeout(timeout);
    }
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(RunCheck(updater, finished));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(updater.GetVersions().isEmpty());
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 0, 20));
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList());
    QVERIFY2(traces.Contains(trace), qPrintable(traces.Dump()));
    // Well under the 5000 ms bound, the 300 ms timeout ended the stalled transfer.
    if (timeout > 0)
    {
        QVERIFY(clock.elapsed() < 5000);
    }
    // The updater is idle again: the next check starts.
    QVERIFY(updater.CheckIfNewVersionIsAvailable());
    QVERIFY(finished.wait(TEST_WAIT_MS));
}

void TST_UPDATER_FROM_WEB::AddressNotHttpsEndsTheCheckAtOnce()
{
    TraceCapture traces;
    const QString url = QStringLiteral("http://127.0.0.1:") +
                        server.Url(QString()).section(QLatin1Char(':'), 2) + VERSION_PATH;
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), url, 1003, -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    // The count before the call, so any request the refused check made would show.
    const int requestsBefore = server.TotalRequestCount();

    // Refused at once with a false return, yet the end signal is emitted within the call, both
    // flags false.
    QVERIFY(!updater.CheckIfNewVersionIsAvailable());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList());
    QVERIFY2(traces.Contains(QStringLiteral("Only https addresses are downloaded, refused: ") + url),
             qPrintable(traces.Dump()));
    QVERIFY2(traces.Contains(QStringLiteral("CheckIfNewVersionIsAvailable() Line"),
                             QStringLiteral("Cannot start the download of the version file ") + url),
             qPrintable(traces.Dump()));
    // No request and no second end come later: a fixed wait, as nothing is
    // to happen.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(server.TotalRequestCount(), requestsBefore);
}

void TST_UPDATER_FROM_WEB::TemporaryDirectoryCannotBeCreated()
{
    server.SetRoute(VERSION_PATH, TestRoute::Ok("[]"));
    // A regular file as the temporary folder: no directory can be made in it.
    const QString plainFile = QDir(tmpRoot->path()).filePath(QStringLiteral("plainfile"));
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // TMPDIR now names the regular file made above.
    qputenv("TMPDIR", plainFile.toLocal8Bit());
    TraceCapture traces;
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    // Unlike the refused address, this failure emits no end signal.
    QVERIFY(!updater.CheckIfNewVersionIsAvailable());
    QVERIFY2(traces.Contains(QStringLiteral("CheckIfNewVersionIsAvailable() Line"),
                             QStringLiteral("Failed to create temporary directory : ")),
             qPrintable(traces.Dump()));
    // No end is announced later: a fixed wait, as nothing is to happen.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    // Still idle: once the directory can be made, a check runs.
    qputenv("TMPDIR", tmpRoot->path().toLocal8Bit());
    QVERIFY(RunCheck(updater, finished));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Only the file made by this test is left.
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList{QStringLiteral("plainfile")});
}

void TST_UPDATER_FROM_WEB::SecondCheckWhileRunning()
{
    server.SetRoute(QStringLiteral("/once.json"), TestRoute::Ok("[" + Entry("3.0.21", "https://h/p") + "]"));
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(QStringLiteral("/once.json")), 1003,
                                   -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    // Both calls return true, yet the second starts nothing: one signal and one request below.
    QVERIFY(updater.CheckIfNewVersionIsAvailable());
    QVERIFY(updater.CheckIfNewVersionIsAvailable());
    QVERIFY(finished.wait(TEST_WAIT_MS));
    // The refused second check ends nothing later: a fixed wait, as nothing
    // more is to happen.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(server.RequestCount(QStringLiteral("/once.json")), 1);
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList());

    // A later check keeps the most recent version: nothing newer this time.
    QVERIFY(RunCheck(updater, finished));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toBool(), true);
    QCOMPARE(finished.at(1).at(1).toBool(), false);
    // The second check fetched the file again.
    QCOMPARE(server.RequestCount(QStringLiteral("/once.json")), 2);
}

void TST_UPDATER_FROM_WEB::DestroyedDuringCheckLeavesNothing()
{
    {
        CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(QStringLiteral("/stall.json")),
                                       1003, -1, nullptr);
        QVERIFY(updater.CheckIfNewVersionIsAvailable());
        // Waits until the server has the request, so the check is truly under way.
        QTRY_COMPARE_WITH_TIMEOUT(server.RequestCount(QStringLiteral("/stall.json")) > 0, true, TEST_WAIT_MS);
        // The check's temporary directory, made by this point.
        QCOMPARE(EntriesOf(tmpRoot->path()).size(), 1);
    }
    // Destroying the updater mid-transfer removed that directory.
    QCOMPARE(EntriesOf(tmpRoot->path()), QStringList());
}

void TST_UPDATER_FROM_WEB::SetDevChannelSelectsAgain()
{
    server.SetRoute(VERSION_PATH, TestRoute::Ok("[" + Entry("3.1.0", "https://h/31") + "," +
                                                Entry("3.2.0", "https://h/32", ",\"Dev\":1") + "]"));
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QVERIFY(RunCheck(updater, finished));
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 1, 0));

    // Selects again among the entries already listed, with no new request: channel 1 picks 3.2.0
    // and its url.
    updater.SetDevChannel(1);
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 2, 0));
    QCOMPARE(updater.GetMostRecentVersionInfo().url, QStringLiteral("https://h/32"));
    updater.SetDevChannel(7);
    // No entry of channel 7: the most recent version is null, not the running one.
    QVERIFY(updater.GetMostRecentVersion().isNull());
}

void TST_UPDATER_FROM_WEB::ResetForgetsTheCheck()
{
    server.SetRoute(VERSION_PATH, TestRoute::Ok("[" + Entry("3.1.0", "https://h/31") + "]"));
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QVERIFY(RunCheck(updater, finished));
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 1, 0));
    updater.Reset();
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 0, 20));
    QVERIFY(updater.GetVersions().isEmpty());
    // The record is emptied too.
    QVERIFY(updater.GetMostRecentVersionInfo().version.isNull());
}

// Per row: binary address (SERVER is replaced by the server's base url), target directory name,
// content of a file already at the final path (empty for none), expected return, expected success
// flag of the end signal, and a trace text.
void TST_UPDATER_FROM_WEB::CopyMostRecentBinary_data()
{
    QTest::addColumn<QString>("binaryUrl");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QString>("trace");

    QTest::newRow("placed") << "SERVER/bin/app_3_1_0.bin"
                            << "target" << QByteArray() << true << true << "";
    QTest::newRow("target exists") << "SERVER/bin/app_3_1_0.bin"
                                   << "target" << QByteArray("RUNNING PROGRAM") << true << false
                                   << "Failed to copy file : ";
    QTest::newRow("download fails") << "SERVER/bin/missing.bin"
                                    << "target" << QByteArray() << true << false
                                    << "server replied: Not Found";
    QTest::newRow("empty path") << "SERVER/bin/app_3_1_0.bin"
                                << "" << QByteArray() << false << false << "Invalid path.";
    QTest::newRow("path is a file") << "SERVER/bin/app_3_1_0.bin"
                                    << "file" << QByteArray() << false << false
                                    << "Path given is not a directory (or doesn't even exist)";
    // Port 1 is never reached: the address is refused before any connection and nothing starts.
    QTest::newRow("address not https")
        << "http://127.0.0.1:1/bin/app_3_1_0.bin"
        << "target" << QByteArray() << false << false << "Only https addresses are downloaded, refused: ";
}

void TST_UPDATER_FROM_WEB::CopyMostRecentBinary()
{
    QFETCH(QString, binaryUrl);
    QFETCH(QString, target);
    QFETCH(QByteArray, existing);
    QFETCH(bool, started);
    QFETCH(bool, placed);
    QFETCH(QString, trace);

    binaryUrl.replace(QStringLiteral("SERVER"), server.Url(QString()));
    // The entry's Url is the binary address of the row.
    server.SetRoute(VERSION_PATH, TestRoute::Ok("[" + Entry("3.1.0", binaryUrl.toUtf8()) + "]"));

    // The release directory: its parent receives the download before it is
    // moved in, so the parent must hold nothing else afterwards.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("target")));
    QFile plainFile(work.filePath(QStringLiteral("file")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // Final path: the target directory plus the name given to CopyMostRecentBinary below.
    const QString finalPath = work.filePath(QStringLiteral("target/DezaZizovi-3.1.0"));
    if (!existing.isEmpty())
    {
        QFile file(finalPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }

    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    QSignalSpy checked(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QSignalSpy copied(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_BinaryDownloadFinished);
    QVERIFY(RunCheck(updater, checked));
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 1, 0));

    // Made after the check, so only traces of the copy count, and rows without a trace expect
    // none.
    TraceCapture traces;
    const QString path = target.isEmpty() ? QString() : work.filePath(target);
    // True means the download started; the outcome comes with the end signal.
    QCOMPARE(updater.CopyMostRecentBinary(path, QStringLiteral("DezaZizovi-3.1.0")), started);
    if (started)
    {
        // A check is refused while the file downloads.
        QVERIFY(!updater.CheckIfNewVersionIsAvailable());
        QVERIFY(copied.wait(TEST_WAIT_MS));
        QCOMPARE(copied.count(), 1);
        // The signal's first argument tells whether the file was placed.
        QCOMPARE(copied.at(0).at(0).toBool(), placed);
    }
    else
    {
        // Not started, so nothing ends: a fixed wait, as nothing is to
        // happen.
        QTest::qWait(100);
        QCOMPARE(copied.count(), 0);
    }

    if (placed)
    {
        QFile file(finalPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("BINARY 3.1.0"));
        // Stored only: nothing makes it executable.
        QVERIFY(!(file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
    }
    else if (!existing.isEmpty())
    {
        QFile file(finalPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The refused copy left the existing file's bytes unchanged.
        QCOMPARE(file.readAll(), existing);
    }
    else
    {
        QVERIFY(!QFile::exists(finalPath));
    }
    // No downloaded copy is left beside the target directory.
    QCOMPARE(EntriesOf(work.path()), (QStringList{QStringLiteral("file"), QStringLiteral("target")}));
    if (trace.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QVERIFY2(traces.Contains(trace), qPrintable(traces.Dump()));
    }
}

// CopyBinary returns false, with no trace, both before any check and for a version absent from the
// list.
void TST_UPDATER_FROM_WEB::CopyBinaryOfUnknownVersion()
{
    server.SetRoute(VERSION_PATH, TestRoute::Ok("[" + Entry("3.1.0", "https://h/31") + "]"));
    CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(VERSION_PATH), 1003, -1, nullptr);
    TraceCapture traces;
    // No check yet: no entries.
    QVERIFY(!updater.CopyBinary(QVersionNumber(3, 1, 0), tmpRoot->path(), QStringLiteral("x")));
    QSignalSpy checked(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QVERIFY(RunCheck(updater, checked));
    QVERIFY(!updater.CopyBinary(QVersionNumber(3, 2, 0), tmpRoot->path(), QStringLiteral("x")));
    QCOMPARE(traces.Count(), 0);
}

QTEST_MAIN(TST_UPDATER_FROM_WEB)
#include "tst_UPDATER_ClassUpdaterFromWeb.moc"
