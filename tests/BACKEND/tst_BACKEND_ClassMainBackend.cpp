// DEZA_TEST_WITH_SHELL_FAKES: the advanced and wizard modes are fakes whose
// answers the tests set.
//
// The main back-end: INI file, space-check latch and its boxes, the save
// guard, the unsaved-changes reference and the wizard connections.

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "DEZA_Startup.h"
#include "ShellTestSupport.h"
#include "TestWaits.h"

// Builds a fresh main widget and main back-end before each test, reaches the advanced-mode
// back-end the main back-end owns, and drives it through the widgets' signals and the back-end's
// slots. The tests set that back-end's answers (whether CEA and DisplayID fit, the rebuilt bytes,
// whether saving succeeds) and read its call counters. They check the INI value, the
// insufficient-space latch with its boxes and icon signal, the save guard, the last-saved
// reference behind the unsaved-changes test, and the wizard connections. Many relays are queued,
// so results are polled with a timeout instead of read right after the emit.
class tst_BACKEND_ClassMainBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void iniFileHoldsTheVersion();
    void iniValueRoundTrip();
    void constructionPointsAtThePane();
    void spaceCheckLatch_data();
    void spaceCheckLatch();
    void saveGuardChecksSpaceAfresh_data();
    void saveGuardChecksSpaceAfresh();
    void onlyCompletedSaveBecomesReference_data();
    void onlyCompletedSaveBecomesReference();
    void fileNameRelayedAfterSave();
    void unsavedChanges_data();
    void unsavedChanges();
    void loadSwitchesToAdvancedMode();
    void wizardConnections();
    void wizardInfoGoesToCurrentPane();
    void clearInsufficientSpace();

private:
    // Created first in init and deleted last in cleanup, so it is in place around the whole life
    // of the widget and back-end.
    PrivateEnvironment* environment = nullptr;
    CLASS_MAIN_WIDGET* mainWidget = nullptr;
    CLASS_MAIN_BACKEND* backend = nullptr;
    // Taken from the back-end in init and not deleted here; the tests set its answers and read its
    // counters through this pointer.
    CLASS_BACKEND_ADVANCED_MODE* advanced = nullptr;
};

void tst_BACKEND_ClassMainBackend::initTestCase()
{
    // Runs once for the whole run, before any init builds a widget or back-end.
    DezaRegisterTypes();
}

void tst_BACKEND_ClassMainBackend::init()
{
    environment = new PrivateEnvironment();
    mainWidget = new CLASS_MAIN_WIDGET(nullptr);
    // The back-end is built on the main widget, and the advanced back-end it holds is taken right
    // after for the tests to use.
    backend = new CLASS_MAIN_BACKEND(mainWidget, nullptr);
    advanced = backend->GetAdvancedBackend();
}

void tst_BACKEND_ClassMainBackend::cleanup()
{
    // The back-end is deleted before the widget it was built on, and the environment only after
    // both.
    delete backend;
    delete mainWidget;
    backend = nullptr;
    mainWidget = nullptr;
    delete environment;
    environment = nullptr;
}

void tst_BACKEND_ClassMainBackend::iniFileHoldsTheVersion()
{
    // Right after construction the INI file holds exactly one key under [General], and a fresh
    // back-end reports that same value.
    QFile file(QStringLiteral("rorivedorevoversionsconfig"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[General]\nQV_DEZA_ZIZOVI_LAST_VERSION_CHECKED=3.0.20\n"));
    QCOMPARE(backend->GetLastVersionChecked(), QStringLiteral("3.0.20"));
}

void tst_BACKEND_ClassMainBackend::iniValueRoundTrip()
{
    // The setter writes through to the file at once, so the separate QSettings reader below sees
    // the new value.
    backend->SetLastVersionChecked(QStringLiteral("3.1.7"));
    // Written at once: a second reader sees it without any shutdown.
    QSettings reader(QStringLiteral("rorivedorevoversionsconfig"), QSettings::IniFormat);
    QCOMPARE(reader.value(QStringLiteral("QV_DEZA_ZIZOVI_LAST_VERSION_CHECKED")).toString(),
             QStringLiteral("3.1.7"));
    // A later back-end keeps the stored value.
    CLASS_MAIN_WIDGET otherWidget(nullptr);
    // A second back-end on its own widget reads the value the first one stored.
    CLASS_MAIN_BACKEND other(&otherWidget, nullptr);
    QCOMPARE(other.GetLastVersionChecked(), QStringLiteral("3.1.7"));
}

void tst_BACKEND_ClassMainBackend::constructionPointsAtThePane()
{
    // The advanced back-end is bound to the very pane the main widget exposes, the latch starts
    // clear and no reference is stored yet.
    QCOMPARE(advanced->advancedWidget, mainWidget->GetAdvancedWidget());
    QVERIFY(!backend->IsInsufficientSpace());
    QVERIFY(backend->GetLastSavedEdid().isEmpty());
}

// Trace of the last row: step 0 both overflow, so only the CEA box shows and the latch sets; step
// 1 DisplayID still overflows, the latch stays set and no new box shows; step 2 both fit and the
// latch clears; step 3 DisplayID overflows again, so its box shows and the latch sets. A box shows
// only when the latch goes from clear to set.
void tst_BACKEND_ClassMainBackend::spaceCheckLatch_data()
{
    // Each step: CEA fits, DisplayID fits; the expected icon state, the box
    // text shown at that step ("" for none) and the latch afterwards.
    QTest::addColumn<QList<bool>>("ceaFits");
    QTest::addColumn<QList<bool>>("displayIdFits");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<bool>>("latch");

    const QString cea = QStringLiteral("Insufficient space in this CEA Block.");
    const QString did = QStringLiteral("Insufficient space in this Display ID Block.");
    QTest::newRow("fits") << QList<bool>{true} << QList<bool>{true} << QStringList{""} << QList<bool>{false};
    QTest::newRow("cea overflow once, then again") << QList<bool>{false, false} << QList<bool>{true, true}
                                                   << QStringList{cea, ""} << QList<bool>{true, true};
    QTest::newRow("displayid alone") << QList<bool>{true} << QList<bool>{false} << QStringList{did}
                                     << QList<bool>{true};
    QTest::newRow("both: cea message only")
        << QList<bool>{false} << QList<bool>{false} << QStringList{cea} << QList<bool>{true};
    QTest::newRow("one fixed: no new box, then fits, then overflow again")
        << QList<bool>{false, true, true, true} << QList<bool>{false, false, true, false}
        << QStringList{cea, "", "", did} << QList<bool>{true, true, false, true};
}

void tst_BACKEND_ClassMainBackend::spaceCheckLatch()
{
    QFETCH(QList<bool>, ceaFits);
    QFETCH(QList<bool>, displayIdFits);
    QFETCH(QStringList, boxes);
    QFETCH(QList<bool>, latch);

    DialogResponder dialogs;
    // Counts one icon emission per check; its argument is true when either block overflows.
    QSignalSpy icon(mainWidget, &CLASS_MAIN_WIDGET::SIGNAL_ShowInsufficientSpaceWarning);
    for (int step = 0; step < ceaFits.size(); ++step)
    {
        advanced->ceaFits = ceaFits.at(step);
        advanced->displayIdFits = displayIdFits.at(step);
        // Cleared at every step so that any box counted belongs to this step alone.
        dialogs.messages.clear();
        // The counters are read before the emit, so each step must raise each of them by exactly
        // one.
        const int ceaChecks = advanced->ceaChecks;
        const int displayIdChecks = advanced->displayIdChecks;

        // The request travels through the main widget's queued relay.
        emit mainWidget->GetAdvancedWidget()->SIGNAL_VerifyEdidValidity();
        // Once the DisplayID count has risen, the CEA count must already have risen too, so it is
        // compared at once instead of polled.
        QTRY_COMPARE_WITH_TIMEOUT(advanced->displayIdChecks, displayIdChecks + 1, TEST_WAIT_MS);
        QCOMPARE(advanced->ceaChecks, ceaChecks + 1);

        QCOMPARE(icon.size(), step + 1);
        QCOMPARE(icon.last().at(0).toBool(), !(ceaFits.at(step) && displayIdFits.at(step)));
        if (boxes.at(step).isEmpty())
        {
            QCOMPARE(dialogs.messages.size(), 0);
        }
        else
        {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Insufficient space "));
            QCOMPARE(dialogs.messages.at(0).text, boxes.at(step));
            QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);
            QCOMPARE(dialogs.messages.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // The latch after each step follows the per-step table, not just the last result.
        QCOMPARE(backend->IsInsufficientSpace(), latch.at(step));
    }
}

// Row "latch set, now fitting": the latch is set beforehand, both blocks now fit, so saving goes
// ahead and the latch ends clear.
void tst_BACKEND_ClassMainBackend::saveGuardChecksSpaceAfresh_data()
{
    QTest::addColumn<bool>("latchBefore");
    QTest::addColumn<bool>("ceaFits");
    QTest::addColumn<bool>("displayIdFits");
    QTest::addColumn<bool>("saved");

    // A stale latch does not decide: the content is checked again.
    QTest::newRow("latch clear, now overflowing") << false << false << true << false;
    QTest::newRow("latch clear, displayid overflowing") << false << true << false << false;
    QTest::newRow("latch set, now fitting") << true << true << true << true;
    QTest::newRow("latch set, still overflowing") << true << true << false << false;
    QTest::newRow("fits") << false << true << true << true;
}

void tst_BACKEND_ClassMainBackend::saveGuardChecksSpaceAfresh()
{
    QFETCH(bool, latchBefore);
    QFETCH(bool, ceaFits);
    QFETCH(bool, displayIdFits);
    QFETCH(bool, saved);

    DialogResponder dialogs;
    // One check with CEA overflowing sets the latch; the responder answers the box it raises.
    if (latchBefore)
    {
        advanced->ceaFits = false;
        backend->SLOT_VerifyEdid();
        QVERIFY(backend->IsInsufficientSpace());
    }
    dialogs.messages.clear();
    advanced->ceaFits = ceaFits;
    advanced->displayIdFits = displayIdFits;
    // 128 bytes of 0x01 as the rebuilt EDID, so a save that goes ahead must make exactly these
    // bytes the reference.
    advanced->edidData = QByteArray(128, '\x01');

    // A refused save never reaches the advanced back-end's save, and the latch ends as the
    // opposite of the result.
    QCOMPARE(backend->SLOT_SaveModeAdvancedEdid(), saved);
    QCOMPARE(advanced->saveCalls, saved ? 1 : 0);
    QCOMPARE(backend->IsInsufficientSpace(), !saved);
    QCOMPARE(backend->GetLastSavedEdid(), saved ? advanced->edidData : QByteArray());
    if (saved)
    {
        QCOMPARE(dialogs.messages.size(), 0);
    }
    else
    {
        // A refusal raises exactly one box, with this title, text and icon.
        QCOMPARE(dialogs.Titles(), QStringList{QStringLiteral("Cannot Save ")});
        QCOMPARE(dialogs.messages.at(0).text,
                 QStringLiteral("You can't save this EDID. Not enough space in EDID blocks."));
        QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);
    }
}

void tst_BACKEND_ClassMainBackend::onlyCompletedSaveBecomesReference_data()
{
    QTest::addColumn<bool>("saveSucceeds");
    QTest::newRow("written") << true;
    QTest::newRow("cancelled, refused or failed") << false;
}

void tst_BACKEND_ClassMainBackend::onlyCompletedSaveBecomesReference()
{
    QFETCH(bool, saveSucceeds);
    DialogResponder dialogs;
    const QByteArray loaded(128, '\x02');
    // The reference (0x02) and the rebuilt bytes (0x03) differ, so there are unsaved changes
    // before the save.
    backend->SetLastSavedEdid(loaded);
    advanced->edidData = QByteArray(128, '\x03');
    advanced->saveSucceeds = saveSucceeds;
    QVERIFY(backend->HasUnsavedChanges());

    QCOMPARE(backend->SLOT_SaveModeAdvancedEdid(), saveSucceeds);
    QCOMPARE(advanced->saveCalls, 1);
    // Only a save that completes replaces the reference; otherwise the loaded bytes stay and the
    // changes stay unsaved.
    QCOMPARE(backend->GetLastSavedEdid(), saveSucceeds ? advanced->edidData : loaded);
    QCOMPARE(backend->HasUnsavedChanges(), !saveSucceeds);
}

void tst_BACKEND_ClassMainBackend::fileNameRelayedAfterSave()
{
    DialogResponder dialogs;
    QSignalSpy names(backend, &CLASS_MAIN_BACKEND::SIGNAL_ChangeFileName);
    advanced->saveFileName = QStringLiteral("monitor.bin");
    QVERIFY(backend->SLOT_SaveModeAdvancedEdid());
    // Still zero right after the slot returns because the name is relayed queued; the poll below
    // then waits for it.
    QCOMPARE(names.size(), 0); // queued
    QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, TEST_WAIT_MS);
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("monitor.bin"));
}

// The comparison covers length as well as content: a 130-byte reference against 128 equal bytes
// counts as changed, and an empty reference against 128 zero bytes does too.
void tst_BACKEND_ClassMainBackend::unsavedChanges_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("rebuilt");
    QTest::addColumn<bool>("changed");
    QTest::newRow("both empty") << QByteArray() << QByteArray() << false;
    QTest::newRow("nothing loaded, pane not empty") << QByteArray() << QByteArray(128, '\0') << true;
    QTest::newRow("equal") << QByteArray(256, '\x05') << QByteArray(256, '\x05') << false;
    QTest::newRow("one byte differs")
        << QByteArray(128, '\x05') << QByteArray(127, '\x05') + QByteArray(1, '\x06') << true;
    QTest::newRow("trailing bytes in the file") << QByteArray(130, '\x05') << QByteArray(128, '\x05') << true;
}

void tst_BACKEND_ClassMainBackend::unsavedChanges()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, rebuilt);
    QFETCH(bool, changed);
    backend->SetLastSavedEdid(reference);
    advanced->edidData = rebuilt;
    QCOMPARE(backend->HasUnsavedChanges(), changed);
}

void tst_BACKEND_ClassMainBackend::loadSwitchesToAdvancedMode()
{
    const QByteArray bytes(128, '\0');
    CLASS_EDID edid(bytes);
    // Mode 0 before the load and 1 after it: loading switches the main widget to the advanced
    // mode.
    QCOMPARE(mainWidget->GetMode(), 0);
    backend->LoadEdidInAdvancedMode(edid);
    QCOMPARE(advanced->loadEdidCalls, 1);
    QCOMPARE(mainWidget->GetMode(), 1);
    // Loading does not touch the reference: the controller sets it.
    QVERIFY(backend->GetLastSavedEdid().isEmpty());
}

void tst_BACKEND_ClassMainBackend::wizardConnections()
{
    CLASS_BACKEND_WIZARD_MODE* wizardBackend = backend->GetWizardBackend();
    CLASS_APP_WIZARD* wizard = mainWidget->GetWizard();
    QSignalSpy openRequests(backend, &CLASS_MAIN_BACKEND::SIGNAL_OpenFile);

    // Each of the three wizard signals goes to its own target: the update, the wizard save and the
    // back-end's open-file signal.
    emit wizard->SIGNAL_ChangeInConfiguration(3);
    emit wizard->SIGNAL_RequestSaveWizard();
    emit wizard->SIGNAL_OpenFile();
    // Nothing has arrived right after the emits because the connections are queued.
    QCOMPARE(wizardBackend->updateCalls, 0); // queued
    QTRY_COMPARE_WITH_TIMEOUT(wizardBackend->updateCalls, 1, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(wizardBackend->saveCalls, 1, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(openRequests.size(), 1, TEST_WAIT_MS);
    // The page type arrives as a DWord, along with the wizard that sent it.
    QCOMPARE(wizardBackend->lastPageType, DWord(3));
    QCOMPARE(wizardBackend->lastWizard, wizard);

    // After disconnecting, none of the three signals reaches its target.
    backend->DisconnectWizard();
    emit wizard->SIGNAL_ChangeInConfiguration(2);
    emit wizard->SIGNAL_RequestSaveWizard();
    emit wizard->SIGNAL_OpenFile();
    // Disconnected, nothing arrives: a fixed wait, as nothing is to happen.
    QTest::qWait(20);
    QCOMPARE(wizardBackend->updateCalls, 1);
    QCOMPARE(wizardBackend->saveCalls, 1);
    QCOMPARE(openRequests.size(), 1);

    // Reconnecting must restore each connection once, which the fixed wait below checks by finding
    // the counts unchanged.
    backend->ConnectWizard();
    emit wizard->SIGNAL_ChangeInConfiguration(4);
    emit wizard->SIGNAL_RequestSaveWizard();
    emit wizard->SIGNAL_OpenFile();
    QTRY_COMPARE_WITH_TIMEOUT(wizardBackend->updateCalls, 2, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(wizardBackend->saveCalls, 2, TEST_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(openRequests.size(), 2, TEST_WAIT_MS);
    // Once per emission, not twice: a fixed wait, as nothing more is to
    // happen.
    QTest::qWait(20);
    QCOMPARE(wizardBackend->updateCalls, 2);
    QCOMPARE(wizardBackend->saveCalls, 2);
    QCOMPARE(openRequests.size(), 2);
}

void tst_BACKEND_ClassMainBackend::wizardInfoGoesToCurrentPane()
{
    // The format name is set before the pane is reset, so it must still reach the loader
    // afterwards.
    backend->GetWizardBackend()->configuration.formatName = QStringLiteral("1920x1080 60Hz");
    // The pane is read again after the reset, so the loader must be handed the pane current when
    // the request is emitted.
    mainWidget->ResetAdvancedWidget();
    CLASS_ADVANCED_MODE_WIDGET* current = mainWidget->GetAdvancedWidget();

    emit mainWidget->GetWizard()->SIGNAL_RequestAdvancedMode();
    QTRY_COMPARE_WITH_TIMEOUT(advanced->loadWizardCalls, 1, TEST_WAIT_MS);
    QCOMPARE(advanced->wizardWidget, current);
    QCOMPARE(advanced->wizardFormatName, QStringLiteral("1920x1080 60Hz"));
    // The loader worked on a copy: the wizard back-end's own record is intact.
    QCOMPARE(backend->GetWizardBackend()->configuration.formatName, QStringLiteral("1920x1080 60Hz"));
    // A wizard request switches to the advanced mode but, like a load, leaves the reference empty.
    QCOMPARE(mainWidget->GetMode(), 1);
    QVERIFY(backend->GetLastSavedEdid().isEmpty());
}

void tst_BACKEND_ClassMainBackend::clearInsufficientSpace()
{
    DialogResponder dialogs;
    advanced->ceaFits = false;
    backend->SLOT_VerifyEdid();
    QVERIFY(backend->IsInsufficientSpace());
    QSignalSpy icon(mainWidget, &CLASS_MAIN_WIDGET::SIGNAL_ShowInsufficientSpaceWarning);
    // Clearing drops the latch and emits the icon signal once with false.
    backend->ClearInsufficientSpace();
    QVERIFY(!backend->IsInsufficientSpace());
    QCOMPARE(icon.size(), 1);
    QCOMPARE(icon.at(0).at(0).toBool(), false);
    // The next overflow is reported again.
    dialogs.messages.clear();
    // With the latch clear, the same overflow raises its box again.
    backend->SLOT_VerifyEdid();
    QCOMPARE(dialogs.messages.size(), 1);
}

QTEST_MAIN(tst_BACKEND_ClassMainBackend)
#include "tst_BACKEND_ClassMainBackend.moc"
