// Download utility against a real HTTPS server on the loopback interface.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_ClassUtilsDownload.h"
#include "TestWaits.h"
#include "TraceCapture.h"
#include "UPDATER_TestHttpsServer.h"

namespace
{
// Drives the download class against local HTTPS servers started once in initTestCase. One server
// uses a certificate trusted in this process and the other uses one that is not. Each test makes a
// fresh temporary directory and download object, starts a transfer and waits on the finished or
// failed signal through QSignalSpy. It then checks the signal arguments, the object's state, the
// files left behind and, where a TraceCapture is live, the trace messages. ReadFile yields
// "<missing>" for an unreadable path, so a failed comparison shows a visible value rather than an
// empty array.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True when one trace message holds every fragment.
bool HasTrace(const TraceCapture& traces, const QStringList& fragments)
{
    // Every fragment must occur in one and the same message. Fragments spread over different
    // messages do not count, so a failure is matched as one line holding its function, address and
    // reason together.
    for (const QString& message : traces.Messages())
    {
        bool all = true;
        for (const QString& fragment : fragments)
        {
            // The && short-circuits, so the remaining fragments are not searched once one is
            // missing. An empty fragment is contained in any message, which lets a row leave its
            // reason unpinned.
            all = all && message.contains(fragment);
        }
        if (all)
        {
            return true;
        }
    }
    return false;
}

// Creates or truncates the file. The running test is marked failed if the file cannot be opened or
// if not every byte is written.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}
} // namespace

class TST_UTILS_DOWNLOAD : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void FileNameFromUrl_data();
    void FileNameFromUrl();
    void DownloadWritesNewFile_data();
    void DownloadWritesNewFile();
    void DownloadFails_data();
    void DownloadFails();
    void RefusedBeforeSending_data();
    void RefusedBeforeSending();
    void SecondDownloadWhileRunningIsRefused();
    void AbortRemovesPartialFile();
    void DestroyedWhileRunningLeavesNoFile();
    void DownloadToByteArray_data();
    void DownloadToByteArray();

private:
    // Directory for the certificate files generated in initTestCase, kept for the lifetime of the
    // test object.
    QTemporaryDir certificates;
    TestCertificate trusted;
    TestCertificate untrusted;
    // Serves every route set in initTestCase with the trusted certificate.
    TestHttpsServer server;
    // Serves only /v.json, with a certificate the process is not told to trust, so requests to it
    // end in TLS errors.
    TestHttpsServer untrustedServer;
};

void TST_UTILS_DOWNLOAD::initTestCase()
{
    QVERIFY(certificates.isValid());
    QVERIFY2(trusted.Generate(certificates.path(), QStringLiteral("trusted")), qPrintable(trusted.error));
    QVERIFY2(untrusted.Generate(certificates.path(), QStringLiteral("untrusted")),
             qPrintable(untrusted.error));
    // Trust is set before either server starts and before any test sends a request.
    TrustOnlyInThisProcess(trusted.certificate);
    QVERIFY(server.Start(trusted));
    QVERIFY(untrustedServer.Start(untrusted));

    // Routes stay fixed for the whole run, and each test picks one by path. The body "[1,2,3]" is
    // what the success cases compare against.
    server.SetRoute(QStringLiteral("/~ftp-xml/rorivedorevo.json"), TestRoute::Ok("[1,2,3]"));
    server.SetRoute(QStringLiteral("/files/a.tar.gz"), TestRoute::Ok("tarball"));
    server.SetRoute(QStringLiteral("/files/download"), TestRoute::Ok("plain"));
    // An https redirect on the same server. The test expects it to be followed, and the file
    // written takes its name from the requested path, same.json, not from the target.
    server.SetRoute(QStringLiteral("/redirect/same.json"),
                    TestRoute::Redirect(server.Url(QStringLiteral("/~ftp-xml/rorivedorevo.json"))));
    // The target uses plain http, which DownloadFails expects to be refused and traced as an
    // insecure redirect against this target address.
    server.SetRoute(QStringLiteral("/redirect/insecure.json"),
                    TestRoute::Redirect(QStringLiteral("http://127.0.0.1:1/~ftp-xml/rorivedorevo.json")));
    server.SetRoute(QStringLiteral("/missing.json"), TestRoute::Status(404, "Not Found"));
    // Holds the request without answering. The timeout, abort and destroy tests use it.
    server.SetRoute(QStringLiteral("/stall.json"), TestRoute::Stall());
    // 4096 bytes: one more than the 4095 limit that must fail, and equal to the 4096 limit that
    // DownloadToByteArray must accept.
    server.SetRoute(QStringLiteral("/big.bin"), TestRoute::Ok(QByteArray(4096, 'x')));
    untrustedServer.SetRoute(QStringLiteral("/v.json"), TestRoute::Ok("[]"));
}

void TST_UTILS_DOWNLOAD::FileNameFromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    // The expected name is the last path segment, percent-decoded and without the query. An empty
    // name marks addresses that must yield none: a trailing slash, no path, dot segments whether
    // plain or encoded, and an encoded backslash.
    QTest::newRow("last segment") << "https://h/~ftp-xml/rorivedorevo.json"
                                  << "rorivedorevo.json";
    QTest::newRow("query ignored") << "https://h/a/b.bin?x=1"
                                   << "b.bin";
    QTest::newRow("decoded") << "https://h/a/my%20file.bin"
                             << "my file.bin";
    QTest::newRow("ends with slash") << "https://h/dir/"
                                     << "";
    QTest::newRow("no path") << "https://h"
                             << "";
    QTest::newRow("dot") << "https://h/dir/."
                         << "";
    QTest::newRow("dot dot") << "https://h/dir/.."
                             << "";
    QTest::newRow("encoded dot dot") << "https://h/dir/%2E%2E"
                                     << "";
    QTest::newRow("encoded backslash") << "https://h/dir/..%5C..%5Cx.exe"
                                       << "";
}

void TST_UTILS_DOWNLOAD::FileNameFromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(CLASS_UTILS_DOWNLOAD::GetFileNameFromUrl(QUrl(url)), name);
}

void TST_UTILS_DOWNLOAD::DownloadWritesNewFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("content");

    // existing lists the files placed in the directory first, and written is the name the download
    // must pick. For example, with rorivedorevo.json and rorivedorevo(1).json taken, the next free
    // name is rorivedorevo(2).json.
    QTest::newRow("new name") << "/~ftp-xml/rorivedorevo.json" << QStringList() << "rorivedorevo.json"
                              << QByteArray("[1,2,3]");
    QTest::newRow("two taken") << "/~ftp-xml/rorivedorevo.json"
                               << QStringList{"rorivedorevo.json", "rorivedorevo(1).json"}
                               << "rorivedorevo(2).json" << QByteArray("[1,2,3]");
    // The counter goes before the complete suffix, so a.tar.gz becomes a(1).tar.gz, not
    // a.tar(1).gz.
    QTest::newRow("complete suffix kept")
        << "/files/a.tar.gz" << QStringList{"a.tar.gz"} << "a(1).tar.gz" << QByteArray("tarball");
    // With no suffix the expected name still ends in a dot: download becomes download(1). as the
    // class builds it.
    QTest::newRow("no suffix") << "/files/download" << QStringList{"download"} << "download(1)."
                               << QByteArray("plain");
    QTest::newRow("https redirect followed")
        << "/redirect/same.json" << QStringList() << "same.json" << QByteArray("[1,2,3]");
}

void TST_UTILS_DOWNLOAD::DownloadWritesNewFile()
{
    QFETCH(QString, path);
    QFETCH(QStringList, existing);
    QFETCH(QString, written);
    QFETCH(QByteArray, content);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Each existing file gets content of its own, so the check at the end proves none was
    // overwritten.
    for (const QString& name : existing)
    {
        WriteFile(directory.filePath(name), "old " + name.toUtf8());
    }

    CLASS_UTILS_DOWNLOAD download;
    QSignalSpy finished(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFinished);
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    QVERIFY(download.Download(QUrl(server.Url(path)), directory.path()));
    // Download returns before the transfer ends, and the state stays running until the finished
    // signal.
    QCOMPARE(download.GetState(), SDWord(CLASS_UTILS_DOWNLOAD::STATE_RUNNING));
    QVERIFY(finished.wait(TEST_WAIT_MS));

    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    const QString expectedPath = QDir(directory.path()).filePath(written);
    // The first argument of the finished signal is the full path of the file written.
    QCOMPARE(finished.at(0).at(0).toString(), expectedPath);
    QCOMPARE(ReadFile(expectedPath), content);
    QCOMPARE(download.GetState(), SDWord(CLASS_UTILS_DOWNLOAD::STATE_FINISHED));
    for (const QString& name : existing)
    {
        QCOMPARE(ReadFile(directory.filePath(name)), "old " + name.toUtf8());
    }
    // Exactly one new file, so no second copy and no partial file sits beside the result.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files).size(), existing.size() + 1);
}

void TST_UTILS_DOWNLOAD::DownloadFails_data()
{
    QTest::addColumn<bool>("trustedServer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maximumSize");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("sslError");
    // The traced address when it is not the requested one.
    QTest::addColumn<QString>("tracedUrl");

    // reason is a fragment of the traced failure message. The empty reason in the stall and
    // certificate rows matches any wording.
    QTest::newRow("not found") << true << "/missing.json" << qint64(0) << 0 << "server replied: Not Found"
                               << false << "";
    QTest::newRow("redirect to http")
        << true << "/redirect/insecure.json" << qint64(0) << 0 << "Insecure redirect" << false
        << "http://127.0.0.1:1/~ftp-xml/rorivedorevo.json";
    // The 4096-byte body exceeds the 4095 limit, and the trace names that limit.
    QTest::newRow("too large") << true << "/big.bin" << qint64(4095) << 0 << "larger than 4095 bytes" << false
                               << "";
    // The 300 ms transfer timeout is what makes the held request fail. Other rows pass 0, and the
    // test then skips SetTransferTimeout.
    QTest::newRow("stalled") << true << "/stall.json" << qint64(0) << 300 << "" << false << "";
    // The only row against the untrusted server, and the only one that expects TLS errors in the
    // trace.
    QTest::newRow("untrusted certificate") << false << "/v.json" << qint64(0) << 0 << "" << true << "";
}

void TST_UTILS_DOWNLOAD::DownloadFails()
{
    QFETCH(bool, trustedServer);
    QFETCH(QString, path);
    QFETCH(qint64, maximumSize);
    QFETCH(int, timeout);
    QFETCH(QString, reason);
    QFETCH(bool, sslError);
    QFETCH(QString, tracedUrl);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Created before the download object so that every message the object traces is captured.
    TraceCapture traces;
    CLASS_UTILS_DOWNLOAD download;
    download.SetMaximumSize(maximumSize);
    if (timeout > 0)
    {
        download.SetTransferTimeout(timeout);
    }
    QSignalSpy finished(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFinished);
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    const QString url = trustedServer ? server.Url(path) : untrustedServer.Url(path);
    QVERIFY(download.Download(QUrl(url), directory.path()));
    QVERIFY(failed.wait(TEST_WAIT_MS));

    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(download.GetState(), SDWord(CLASS_UTILS_DOWNLOAD::STATE_FAILED));
    // The partial file is gone.
    QVERIFY(QDir(directory.path()).entryList(QDir::Files).isEmpty());
    // One message must hold the source file and slot, the failing address and the reason. For the
    // redirect row the address is the http target rather than the requested address.
    QVERIFY2(HasTrace(traces, {QStringLiteral("MODULES\\QT_UTILS\\UTILS_ClassUtilsDownload.cpp "
                                              "SLOT_DownloadFinished() Line"),
                               QStringLiteral("Download of ") + (tracedUrl.isEmpty() ? url : tracedUrl) +
                                   QStringLiteral(" failed: "),
                               reason}),
             qPrintable(traces.Dump()));
    if (sslError)
    {
        QVERIFY2(traces.Contains(QStringLiteral("SLOT_sslErrors() Line"), QStringLiteral("SSL error: ")),
                 qPrintable(traces.Dump()));
        // The TLS errors are traced before the failure.
        QVERIFY(traces.Messages().first().contains(QStringLiteral("SSL error: ")));
    }
    else
    {
        // Failures of other kinds must not be reported as TLS errors.
        QCOMPARE(traces.CountContaining(QStringLiteral("SSL error: ")), 0);
    }
}

void TST_UTILS_DOWNLOAD::RefusedBeforeSending_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("subdirectory");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("function");

    // An empty subdirectory means the temporary directory itself is the target. An empty trace
    // means no message at all is expected.
    QTest::newRow("plain http") << "http://127.0.0.1:1/~ftp-xml/rorivedorevo.json"
                                << ""
                                << "Only https addresses are downloaded, refused: http://127.0.0.1:1/"
                                << "IsAcceptedUrl() Line";
    QTest::newRow("file scheme") << "file:///etc/hostname"
                                 << ""
                                 << "Only https addresses are downloaded, refused: file:///etc/hostname"
                                 << "IsAcceptedUrl() Line";
    // The test replaces SERVER with the trusted server's base address, so the https check passes
    // and the refusal comes from the empty file name.
    QTest::newRow("no file name") << "SERVER/dir/"
                                  << ""
                                  << "No file name in the download address "
                                  << "Download() Line";
    QTest::newRow("dot dot") << "SERVER/dir/%2E%2E"
                             << ""
                             << "No file name in the download address "
                             << "Download() Line";
    // The directory lies below a regular file, so the target cannot be created.
    QTest::newRow("file cannot be created") << "SERVER/~ftp-xml/rorivedorevo.json"
                                            << "plainfile/sub"
                                            << ""
                                            << "";
}

void TST_UTILS_DOWNLOAD::RefusedBeforeSending()
{
    QFETCH(QString, url);
    QFETCH(QString, subdirectory);
    QFETCH(QString, trace);
    QFETCH(QString, function);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // plainfile makes plainfile/sub impossible to create. It is also the one entry every row
    // expects to remain.
    WriteFile(directory.filePath(QStringLiteral("plainfile")), "x");
    url.replace(QStringLiteral("SERVER"), server.Url(QString()));
    // The request total taken before the call lets the test prove that nothing was sent.
    const int requestsBefore = server.TotalRequestCount();

    TraceCapture traces;
    CLASS_UTILS_DOWNLOAD download;
    QSignalSpy finished(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFinished);
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    const QString target = subdirectory.isEmpty() ? directory.path() : directory.filePath(subdirectory);
    // Refusal is synchronous: Download returns false, the object stays idle and no signal follows.
    QVERIFY(!download.Download(QUrl(url), target));
    QCOMPARE(download.GetState(), SDWord(CLASS_UTILS_DOWNLOAD::STATE_IDLE));

    // Nothing was sent, so nothing arrives: a fixed wait, as nothing is to
    // happen.
    QTest::qWait(200);
    QCOMPARE(server.TotalRequestCount(), requestsBefore);
    QCOMPARE(finished.count() + failed.count(), 0);
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{QStringLiteral("plainfile")});
    if (trace.isEmpty())
    {
        // An unusable target directory is refused without any trace message.
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QVERIFY2(traces.Contains(function, trace), qPrintable(traces.Dump()));
    }
}

void TST_UTILS_DOWNLOAD::SecondDownloadWhileRunningIsRefused()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    CLASS_UTILS_DOWNLOAD download;
    QSignalSpy finished(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFinished);
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    QVERIFY(
        download.Download(QUrl(server.Url(QStringLiteral("/~ftp-xml/rorivedorevo.json"))), directory.path()));
    // Both kinds of request are refused while the first runs, and the first still completes
    // unaffected.
    QVERIFY(!download.Download(QUrl(server.Url(QStringLiteral("/files/a.tar.gz"))), directory.path()));
    QVERIFY(!download.DownloadToByteArray(QUrl(server.Url(QStringLiteral("/files/a.tar.gz")))));
    QVERIFY(finished.wait(TEST_WAIT_MS));

    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ReadFile(finished.at(0).at(0).toString()), QByteArray("[1,2,3]"));
    // Only the first file exists, so the refused calls created nothing.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{QStringLiteral("rorivedorevo.json")});

    // A finished object accepts the next download.
    QVERIFY(download.Download(QUrl(server.Url(QStringLiteral("/files/a.tar.gz"))), directory.path()));
    QVERIFY(finished.wait(TEST_WAIT_MS));
    // a.tar.gz was not present before, so it keeps its plain name.
    QCOMPARE(ReadFile(directory.filePath(QStringLiteral("a.tar.gz"))), QByteArray("tarball"));
}

void TST_UTILS_DOWNLOAD::AbortRemovesPartialFile()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    TraceCapture traces;
    CLASS_UTILS_DOWNLOAD download;
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    QVERIFY(download.Download(QUrl(server.Url(QStringLiteral("/stall.json"))), directory.path()));
    // The target file exists as soon as Download returns, before any data arrives.
    QVERIFY(QFile::exists(directory.filePath(QStringLiteral("stall.json"))));
    // Abort ends like any other failure: the failed signal arrives after Abort returns, the state
    // becomes failed and the file is removed.
    download.Abort();
    QVERIFY(failed.wait(TEST_WAIT_MS));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(download.GetState(), SDWord(CLASS_UTILS_DOWNLOAD::STATE_FAILED));
    QVERIFY(QDir(directory.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(traces.Contains(QStringLiteral("Download of ") + server.Url(QStringLiteral("/stall.json")) +
                            QStringLiteral(" failed: ")));
}

void TST_UTILS_DOWNLOAD::DestroyedWhileRunningLeavesNoFile()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Counted per route, because earlier tests have already requested /stall.json.
    const int requestsBefore = server.RequestCount(QStringLiteral("/stall.json"));
    {
        // The inner scope ends the object's life while the stalled request is still open.
        CLASS_UTILS_DOWNLOAD download;
        QVERIFY(download.Download(QUrl(server.Url(QStringLiteral("/stall.json"))), directory.path()));
        // Destroyed while the server holds the request.
        QTRY_VERIFY_WITH_TIMEOUT(server.RequestCount(QStringLiteral("/stall.json")) > requestsBefore,
                                 TEST_WAIT_MS);
        QVERIFY(QFile::exists(directory.filePath(QStringLiteral("stall.json"))));
    }
    // The file is already gone right after the object is destroyed.
    QVERIFY(QDir(directory.path()).entryList(QDir::Files).isEmpty());
    // Nor does a file come back later: a fixed wait, as nothing is to happen.
    QTest::qWait(100);
    QVERIFY(QDir(directory.path()).entryList(QDir::Files).isEmpty());
}

void TST_UTILS_DOWNLOAD::DownloadToByteArray_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maximumSize");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("body") << "/files/a.tar.gz" << qint64(0) << true << QByteArray("tarball");
    // The limit is inclusive: a 4096-byte body passes a limit of 4096 and fails one of 4095.
    QTest::newRow("at the limit") << "/big.bin" << qint64(4096) << true << QByteArray(4096, 'x');
    QTest::newRow("over the limit") << "/big.bin" << qint64(4095) << false << QByteArray();
    QTest::newRow("not found") << "/missing.json" << qint64(0) << false << QByteArray();
}

void TST_UTILS_DOWNLOAD::DownloadToByteArray()
{
    QFETCH(QString, path);
    QFETCH(qint64, maximumSize);
    QFETCH(bool, succeeds);
    QFETCH(QByteArray, data);

    CLASS_UTILS_DOWNLOAD download;
    download.SetMaximumSize(maximumSize);
    // The byte-array path has its own finished signal but shares the failed signal and the states
    // with file downloads.
    QSignalSpy received(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadToByteArrayFinished);
    QSignalSpy failed(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed);
    QVERIFY(download.DownloadToByteArray(QUrl(server.Url(path))));
    // Waits on whichever signal the row expects.
    QVERIFY(succeeds ? received.wait(TEST_WAIT_MS) : failed.wait(TEST_WAIT_MS));
    QCOMPARE(received.count(), succeeds ? 1 : 0);
    QCOMPARE(failed.count(), succeeds ? 0 : 1);
    if (succeeds)
    {
        QCOMPARE(received.at(0).at(0).toByteArray(), data);
    }
    QCOMPARE(download.GetState(),
             SDWord(succeeds ? CLASS_UTILS_DOWNLOAD::STATE_FINISHED : CLASS_UTILS_DOWNLOAD::STATE_FAILED));
}

QTEST_MAIN(TST_UTILS_DOWNLOAD)
#include "tst_UTILS_ClassUtilsDownload.moc"
