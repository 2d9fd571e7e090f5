// What the user sees at the end of a version check: the boxes, their exact
// texts (escaped, with a link only to a valid https address) and the INI value
// that makes a version announced once.

#include <memory>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "GUI/GUI_Dialogs.h"
#include "GUI/GUI_VersionAnnouncement.h"
#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromWeb.h"
#include "TestWaits.h"
#include "UPDATER_TestHttpsServer.h"

namespace
{
// The title expected on every box these tests see, whatever the outcome.
const QString TITLE = QStringLiteral("QV DEZA Zizovi");

// A copy of each message request the handler receives, kept so parent, text, format and buttons
// can be checked after the call.
struct T_SHOWN_BOX
{
    QWidget* parent;
    QString title;
    QString text;
    Qt::TextFormat format;
    QMessageBox::StandardButtons buttons;
};
} // namespace

class TST_GUI_VERSION_ANNOUNCEMENT : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void Announce_data();
    void Announce();
    void AnnouncedOncePerVersionAcrossStarts();

private:
    // Filled by the handler set in init; cleared again before each test function and each data
    // row.
    QList<T_SHOWN_BOX> shown;
};

void TST_GUI_VERSION_ANNOUNCEMENT::init()
{
    shown.clear();
    // The handler records the request and answers Ok without showing anything, so no modal box
    // blocks the run.
    DialogsSetMessageHandler(
        [this](const T_MESSAGE_REQUEST& request)
        {
            shown.append({request.parent, request.title, request.text, request.textFormat, request.buttons});
            return QMessageBox::Ok;
        });
}

void TST_GUI_VERSION_ANNOUNCEMENT::cleanup()
{
    // Resets to an empty handler after each row, because the installed one captures this test
    // object.
    DialogsSetMessageHandler(T_MESSAGE_HANDLER());
}

void TST_GUI_VERSION_ANNOUNCEMENT::Announce_data()
{
    // automaticCheck false means the user asked for the check; iniBefore and iniAfter are the
    // stored value before and after the call, and an empty text means no box is expected.
    QTest::addColumn<bool>("automaticCheck");
    QTest::addColumn<bool>("isSuccessfull");
    QTest::addColumn<bool>("moreRecentFound");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("iniBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("richText");
    QTest::addColumn<QString>("iniAfter");

    const QString announced = QStringLiteral(
        "P v3.0.21 is available on Quorvia website. Please click <a href='https://h/p'>here</a> for more "
        "information.");
    // Newer than the stored value: a rich text box with a link, and the stored value becomes
    // 3.0.21.
    QTest::newRow("newer version") << true << true << true << "3.0.21"
                                   << "P"
                                   << "https://h/p"
                                   << "3.0.20" << announced << true << "3.0.21";
    // The stored value equals the found version, so an automatic check stays silent.
    QTest::newRow("already announced") << true << true << true << "3.0.21"
                                       << "P"
                                       << "https://h/p"
                                       << "3.0.21"
                                       << "" << false << "3.0.21";
    // A stored 3.0.21 with a trailing space is not equal text, so the version is announced again
    // and stored without the space.
    QTest::newRow("stored text compared exactly") << true << true << true << "3.0.21"
                                                  << "P"
                                                  << "https://h/p"
                                                  << "3.0.21 " << announced << true << "3.0.21";
    // QVersionNumber::fromString reads 3.01 as 3.1, which equals the stored 3.1, so nothing is
    // shown.
    QTest::newRow("leading zero read as 3.1") << true << true << true << "3.01"
                                              << "P"
                                              << "https://h/p"
                                              << "3.1"
                                              << "" << false << "3.1";
    // A check the user asked for announces even a version already stored.
    QTest::newRow("user's check announces again") << false << true << true << "3.0.21"
                                                  << "P"
                                                  << "https://h/p"
                                                  << "3.0.21" << announced << true << "3.0.21";
    // With nothing newer or a failed check, an automatic check shows nothing and leaves the value
    // alone.
    QTest::newRow("nothing newer") << true << true << false << ""
                                   << ""
                                   << ""
                                   << "3.0.20"
                                   << "" << false << "3.0.20";
    QTest::newRow("check failed") << true << false << false << ""
                                  << ""
                                  << ""
                                  << "3.0.20"
                                  << "" << false << "3.0.20";
    // For these outcomes the user's checks get a box; its format goes unchecked because
    // moreRecentFound is false.
    QTest::newRow("user's check, nothing newer")
        << false << true << false << ""
        << ""
        << ""
        << "3.0.20"
        << "There are currently no updates available." << false << "3.0.20";
    QTest::newRow("user's check failed")
        << false << false << false << ""
        << ""
        << ""
        << "3.0.20"
        << "Failed to check version, please check your connection before retrying." << false << "3.0.20";
    // Product name and address are HTML-escaped, with <, > and & turned into entities, so the name
    // shows literally in the rich text.
    QTest::newRow("markup escaped")
        << true << true << true << "3.0.21"
        << "<b>P</b> & Co"
        << "https://h/p?a=1&b=2"
        << "3.0.20"
        << "&lt;b&gt;P&lt;/b&gt; &amp; Co v3.0.21 is available on Quorvia website. Please "
           "click <a href='https://h/p?a=1&amp;b=2'>here</a> for more information."
        << true << "3.0.21";
    // A single quote in the address is percent-encoded to %27, so the href attribute still ends at
    // its own closing quote.
    QTest::newRow("quote cannot leave the link") << true << true << true << "3.0.21"
                                                 << "P"
                                                 << "https://h/p'onmouseover='x"
                                                 << "3.0.20"
                                                 << "P v3.0.21 is available on Quorvia website. Please click "
                                                    "<a href='https://h/p%27onmouseover=%27x'>here</a> "
                                                    "for more information."
                                                 << true << "3.0.21";
    // An http address gets no link and the box turns plain text, so the name's markup is shown as
    // typed, with no escaping.
    QTest::newRow("http address shown without link")
        << true << true << true << "3.0.21"
        << "<i>P</i>"
        << "http://h/p"
        << "3.0.20"
        << "<i>P</i> v3.0.21 is available on Quorvia website." << false << "3.0.21";
    // A non-https scheme or an empty address also gets the sentence without the link part.
    QTest::newRow("script address") << true << true << true << "3.0.21"
                                    << "P"
                                    << "javascript:alert(1)"
                                    << "3.0.20"
                                    << "P v3.0.21 is available on Quorvia website." << false << "3.0.21";
    QTest::newRow("file address") << true << true << true << "3.0.21"
                                  << "P"
                                  << "file:///etc/passwd"
                                  << "3.0.20"
                                  << "P v3.0.21 is available on Quorvia website." << false << "3.0.21";
    QTest::newRow("no address") << true << true << true << "3.0.21"
                                << "P"
                                << ""
                                << "3.0.20"
                                << "P v3.0.21 is available on Quorvia website." << false << "3.0.21";
}

void TST_GUI_VERSION_ANNOUNCEMENT::Announce()
{
    QFETCH(bool, automaticCheck);
    QFETCH(bool, isSuccessfull);
    QFETCH(bool, moreRecentFound);
    QFETCH(QString, version);
    QFETCH(QString, productName);
    QFETCH(QString, url);
    QFETCH(QString, iniBefore);
    QFETCH(QString, text);
    QFETCH(bool, richText);
    QFETCH(QString, iniAfter);

    // Builds the info the updater would hand over; an empty version string gives a null
    // QVersionNumber.
    T_VERSION_INFO info;
    info.version = QVersionNumber::fromString(version);
    info.productName = productName;
    info.url = url;
    // The getter and setter lambdas act on this local string, so the test sees what would be
    // written to the INI file.
    QString ini = iniBefore;
    QWidget window;

    AnnounceVersionCheckResult(
        &window, automaticCheck, isSuccessfull, moreRecentFound, info, [&ini]() { return ini; },
        [&ini](const QString& value) { ini = value; });

    // Exactly one box when a text is expected, none otherwise.
    QCOMPARE(shown.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty())
    {
        QCOMPARE(shown.at(0).parent, &window);
        QCOMPARE(shown.at(0).title, TITLE);
        QCOMPARE(shown.at(0).text, text);
        QCOMPARE(shown.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Format is compared only when a newer version was found.
        if (moreRecentFound)
        {
            QCOMPARE(shown.at(0).format, richText ? Qt::RichText : Qt::PlainText);
        }
    }
    QCOMPARE(ini, iniAfter);
}

void TST_GUI_VERSION_ANNOUNCEMENT::AnnouncedOncePerVersionAcrossStarts()
{
    // The certificate files last only as long as this directory; the loaded certificate and key
    // stay in memory after that.
    QTemporaryDir certificates;
    QVERIFY(certificates.isValid());
    TestCertificate trusted;
    QVERIFY2(trusted.Generate(certificates.path(), QStringLiteral("trusted")), qPrintable(trusted.error));
    TrustOnlyInThisProcess(trusted.certificate);
    TestHttpsServer server;
    QVERIFY(server.Start(trusted));
    const QString path = QStringLiteral("/~ftp-xml/rorivedorevo.json");
    // Replaces the route's body with a one-entry JSON array; its ProductId matches the 1003 handed
    // to the updater in start.
    auto publish = [&server, &path](const QByteArray& version)
    {
        server.SetRoute(path, TestRoute::Ok("[{\"Version\":\"" + version +
                                            "\",\"ProductName\":\"DEZA Zizovi\",\"Url\":\"https://h/" +
                                            version + "\",\"ProductId\":1003}]"));
    };

    QString ini = QStringLiteral("3.0.20");
    // One program start: a new updater, one automatic check, the announcement.
    auto start = [this, &server, &path, &ini]()
    {
        // Each call builds a fresh updater reporting 3.0.20, so only ini carries state from one
        // start to the next, as the INI file does between program runs.
        CLASS_UPDATER_FROM_WEB updater(QStringLiteral("3.0.20"), server.Url(path), 1003, -1, nullptr);
        // The spy exists before the check starts, so the finished signal cannot be missed; its
        // arguments 0 and 1 are read as the success and newer-found flags.
        QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
        QVERIFY(updater.CheckIfNewVersionIsAvailable());
        QVERIFY(finished.wait(TEST_WAIT_MS));
        // No parent window, and true marks the check as automatic, as at program start.
        AnnounceVersionCheckResult(
            nullptr, true, finished.at(0).at(0).toBool(), finished.at(0).at(1).toBool(),
            updater.GetMostRecentVersionInfo(), [&ini]() { return ini; },
            [&ini](const QString& value) { ini = value; });
    };

    publish("3.0.21");
    start();
    // First start: 3.0.21 is newer than the stored 3.0.20, so one box with the link appears and
    // ini becomes 3.0.21.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text,
             QStringLiteral("DEZA Zizovi v3.0.21 is available on Quorvia website. Please click "
                            "<a href='https://h/3.0.21'>here</a> for more information."));
    QCOMPARE(ini, QStringLiteral("3.0.21"));

    // Same published version again: the stored value matches, so no further box appears.
    start();
    QCOMPARE(shown.size(), 1);

    // A newer published version is announced once more and then stored.
    publish("3.0.22");
    start();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(1).text.startsWith(QStringLiteral("DEZA Zizovi v3.0.22 ")));
    QCOMPARE(ini, QStringLiteral("3.0.22"));

    // The server is gone: nothing is shown and the value stays.
    server.SetRoute(path, TestRoute::Status(404, "Not Found"));
    // The failed automatic check shows no box and does not touch ini.
    start();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(ini, QStringLiteral("3.0.22"));
}

QTEST_MAIN(TST_GUI_VERSION_ANNOUNCEMENT)
#include "tst_GUI_VersionAnnouncement.moc"
