// The wizard frame: the splash ends by itself after 5000 ms or at once
// through SkipSplashScreen and announces its end exactly once; then the five
// pages, the buttons of each, the navigation with the audio-page skip rule,
// the relayed signals and the reset.

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/GUI_Resources.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardSummarySave.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardAudioSettings.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardVideoSettings.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardPlugFormat.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardOpenNew.h"
#include "TestWaits.h"
#include "WizardTestSupport.h"

namespace
{
// Each test builds its own CLASS_APP_WIZARD and drives it through public getters, buttons and
// QSignalSpy, so no state carries from one test to the next. SplashTimer takes the first QTimer
// child of the wizard as the splash timer. Most tests call SkipSplashScreen first, because the
// pages exist and show only once the splash has ended. State turns page and button visibility into
// one string, and Pages turns a change spy into a list of page numbers; the tests compare both
// against fixed expectations. Clicks and relayed signals take effect on a later event-loop pass,
// so the tests call Pump before checking them.
QTimer* SplashTimer(CLASS_APP_WIZARD& wizard)
{
    return wizard.findChild<QTimer*>();
}

// Which page is shown, and which buttons.
QString State(CLASS_APP_WIZARD& wizard)
{
    // The array order gives each page its index, 0 to 4, the same numbering that GetCurrentPage
    // returns. isHidden is used instead of isVisible because the wizard is never shown, so
    // isVisible would be false for every page.
    QWidget* pages[5] = {wizard.GetOpenNewPage(), wizard.GetPlugFormatPage(), wizard.GetVideoSettingsPage(),
                         wizard.GetAudioSettingsPage(), wizard.GetSummaryPage()};
    QString shown;
    // Every page that is not hidden adds its index, so two pages shown at once would give "01" and
    // fail every comparison.
    for (int i = 0; i < 5; ++i)
        if (!pages[i]->isHidden())
            shown += QString::number(i);
    // Buttons are added in a fixed order, each with a leading space; when all three are hidden, as
    // on page 0, the result ends at the number, e.g. "page 0 current 0".
    QString buttons;
    if (!wizard.GetBackButton()->isHidden())
        buttons += QStringLiteral(" Back");
    if (!wizard.GetNextButton()->isHidden())
        buttons += QStringLiteral(" Next");
    if (!wizard.GetSaveAsButton()->isHidden())
        buttons += QStringLiteral(" Save");
    return QStringLiteral("page ") + shown + QStringLiteral(" current ") +
           QString::number(wizard.GetCurrentPage()) + buttons;
}

// The change signals' page numbers, in order.
QList<DWord> Pages(const QSignalSpy& spy)
{
    QList<DWord> pages;
    // The first argument of each emission is the page number, read back as a DWord.
    for (const QList<QVariant>& emission : spy)
        pages.append(emission.at(0).value<DWord>());
    return pages;
}
} // namespace

class tst_GUI_ClassAppWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so every wizard built below comes after this
        // registration and resource setup.
        DezaRegisterTypes();
        InitDezaResources();
    }
    void splashTimer();
    void skipEndsTheSplashOnce();
    void timeoutEndsTheSplash();
    void splashShowsTheAnimation();
    void pagesBuiltWhenTheSplashEnds();
    void firstPage();
    void navigation_data();
    void navigation();
    void nextOnTheSummaryDoesNothing();
    void resetWizard();
    void resetDuringTheSplash();
    void relayedSignals();
    void openNewPage();
};

void tst_GUI_ClassAppWizard::splashTimer()
{
    CLASS_APP_WIZARD wizard;
    QTimer* timer = SplashTimer(wizard);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // A single-shot 5000 ms timer that is already running right after construction.
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(wizard.IsSplashRunning());
}

void tst_GUI_ClassAppWizard::skipEndsTheSplashOnce()
{
    CLASS_APP_WIZARD wizard;
    // The spy is attached before the skip, so the one emission the skip causes is counted.
    QSignalSpy bar(&wizard, &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu);
    wizard.SkipSplashScreen();
    QCOMPARE(bar.size(), 1);
    QVERIFY(!wizard.IsSplashRunning());
    QVERIFY(!SplashTimer(wizard)->isActive());
    // A skip after the splash has ended must not emit SIGNAL_ShowBarMenu again.
    wizard.SkipSplashScreen();
    // The second skip shows nothing later: a fixed wait, as nothing is to
    // happen.
    QTest::qWait(10);
    QCOMPARE(bar.size(), 1);
}

void tst_GUI_ClassAppWizard::timeoutEndsTheSplash()
{
    CLASS_APP_WIZARD wizard;
    QSignalSpy bar(&wizard, &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu);
    // Shorten the wait; the timeout takes the same road as after 5000 ms.
    SplashTimer(wizard)->start(1);
    // Polls with the event loop running for up to TEST_WAIT_MS, so the 1 ms timeout can fire and
    // be handled.
    QTRY_COMPARE_WITH_TIMEOUT(bar.size(), 1, TEST_WAIT_MS);
    // A key press after the timeout does nothing more: a fixed wait, as
    // nothing is to happen.
    wizard.SkipSplashScreen();
    QTest::qWait(10);
    QCOMPARE(bar.size(), 1);
}

void tst_GUI_ClassAppWizard::splashShowsTheAnimation()
{
    CLASS_APP_WIZARD wizard;
    // Only direct children are searched, so labels inside the pages cannot match; the splash label
    // is the wizard's own QLabel child.
    QLabel* splash = wizard.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(splash);
    QVERIFY(splash->movie());
    QVERIFY(splash->movie()->isValid());
    QVERIFY(splash->movie()->frameCount() > 1);
    QCOMPARE(splash->movie()->state(), QMovie::Running);
    // The pages wait for the end of the splash.
    QVERIFY(wizard.GetOpenNewPage()->isHidden());
    QVERIFY(wizard.GetNextButton()->isHidden());
    // The QPointer becomes null once the label is destroyed; Pump lets a deferred deletion run
    // before the check.
    QPointer<QLabel> label(splash);
    wizard.SkipSplashScreen();
    Pump();
    QVERIFY(label.isNull());
}

void tst_GUI_ClassAppWizard::pagesBuiltWhenTheSplashEnds()
{
    // Nothing behind the splash is built while it shows.
    CLASS_APP_WIZARD wizard;
    // The five page classes have no instance yet while the splash runs.
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_OPEN_NEW*>().size(), 0);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_PLUG_FORMAT*>().size(), 0);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_VIDEO_SETTINGS*>().size(), 0);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_AUDIO_SETTINGS*>().size(), 0);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_SUMMARY_SAVE*>().size(), 0);
    wizard.SkipSplashScreen();
    // After the skip there is exactly one of each, and the first page is visible within the
    // wizard.
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_OPEN_NEW*>().size(), 1);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_PLUG_FORMAT*>().size(), 1);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_VIDEO_SETTINGS*>().size(), 1);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_AUDIO_SETTINGS*>().size(), 1);
    QCOMPARE(wizard.findChildren<CLASS_WIZARD_SUMMARY_SAVE*>().size(), 1);
    QVERIFY(wizard.GetOpenNewPage()->isVisibleTo(&wizard));
    // A getter asked during the splash builds them at once, once.
    CLASS_APP_WIZARD early;
    QVERIFY(early.GetVideoSettingsPage() != nullptr);
    QCOMPARE(early.findChildren<CLASS_WIZARD_VIDEO_SETTINGS*>().size(), 1);
    // Built early but still hidden, since the splash has not ended.
    QVERIFY(early.GetVideoSettingsPage()->isHidden());
    early.SkipSplashScreen();
    // The skip reuses the page the getter built instead of making a second one.
    QCOMPARE(early.findChildren<CLASS_WIZARD_VIDEO_SETTINGS*>().size(), 1);
}

void tst_GUI_ClassAppWizard::firstPage()
{
    CLASS_APP_WIZARD wizard;
    // The spy is attached before the skip, so any change emitted while the pages are built would
    // be caught.
    QSignalSpy changes(&wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration);
    wizard.SkipSplashScreen();
    QCOMPARE(State(wizard), QStringLiteral("page 0 current 0"));
    // No change signal for page 0, and the pages' own signals of their
    // construction were not yet relayed.
    QCOMPARE(changes.size(), 0);
    // The Back button's style sheet is compared as an exact string, so any spacing change fails
    // it.
    QCOMPARE(wizard.GetBackButton()->styleSheet(),
             QStringLiteral(
                 "QPushButton {background-color: #49535B;} QPushButton:hover {background-color: #53606A}"));
    QCOMPARE(wizard.GetNextButton()->text(), QStringLiteral("Next"));
    QCOMPARE(wizard.GetBackButton()->text(), QStringLiteral("Back"));
    QCOMPARE(wizard.GetSaveAsButton()->text(), QStringLiteral("Save As..."));
}

void tst_GUI_ClassAppWizard::navigation_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("states");
    // "new" clicks NEW on page 0, which leads to page 1; each "next" or "back" clicks the wizard's
    // button. Each row's states list the State string after each step.
    const QStringList forward = {"new", "next", "next", "next"};
    QTest::newRow("HDMI visits the audio page")
        << 2 << false << (forward + QStringList{"back", "back", "back", "back"})
        << QStringList{"page 1 current 1 Back Next", "page 2 current 2 Back Next",
                       "page 3 current 3 Back Next", "page 4 current 4 Back Save",
                       "page 3 current 3 Back Next", "page 2 current 2 Back Next",
                       "page 1 current 1 Back Next", "page 0 current 0"};
    // With plug 2 and DVI mode set, "next" from page 2 goes to page 4, and "back" from page 4
    // returns to page 2; the audio page 3 is never reached.
    QTest::newRow("HDMI in DVI mode skips it")
        << 2 << true << QStringList{"new", "next", "next", "back", "back"}
        << QStringList{"page 1 current 1 Back Next", "page 2 current 2 Back Next",
                       "page 4 current 4 Back Save", "page 2 current 2 Back Next",
                       "page 1 current 1 Back Next"};
    // With plug 3, the checked DVI box does not cause the skip: page 3 is visited in both
    // directions.
    QTest::newRow("DisplayPort with DVI mode left set visits it")
        << 3 << true << QStringList{"new", "next", "next", "next", "back"}
        << QStringList{"page 1 current 1 Back Next", "page 2 current 2 Back Next",
                       "page 3 current 3 Back Next", "page 4 current 4 Back Save",
                       "page 3 current 3 Back Next"};
    QTest::newRow("Analog skips it") << 0 << false << QStringList{"new", "next", "next", "back"}
                                     << QStringList{
                                            "page 1 current 1 Back Next", "page 2 current 2 Back Next",
                                            "page 4 current 4 Back Save", "page 2 current 2 Back Next"};
    QTest::newRow("DVI skips it") << 1 << false << QStringList{"new", "next", "next", "back"}
                                  << QStringList{"page 1 current 1 Back Next", "page 2 current 2 Back Next",
                                                 "page 4 current 4 Back Save", "page 2 current 2 Back Next"};
}

void tst_GUI_ClassAppWizard::navigation()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, states);
    CLASS_APP_WIZARD wizard;
    wizard.SkipSplashScreen();
    WizardPlugControls controls(wizard.GetPlugFormatPage());
    // The settings are applied and pumped before the spy below exists, so any signals they cause
    // are not counted as navigation.
    controls.dviCheckBox->setChecked(dviMode);
    controls.plugCombo->setCurrentIndex(plug);
    Pump();
    QSignalSpy changes(&wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration);
    for (int i = 0; i < steps.size(); ++i)
    {
        const QString& step = steps.at(i);
        // Cleared on each step, so the check below sees only the emissions of that step.
        changes.clear();
        if (step == QLatin1String("new"))
            FindByText<QPushButton>(wizard.GetOpenNewPage(), QStringLiteral("NEW"))->click();
        else if (step == QLatin1String("next"))
            wizard.GetNextButton()->click();
        else
            wizard.GetBackButton()->click();
        // Queued: the click is handled on a later pass.
        const QString before = State(wizard);
        Pump();
        // If the click had moved the wizard at once, the state read before Pump would already
        // match and this check would fail; it shows the move waits for the event loop.
        QVERIFY2(before != State(wizard), qPrintable(step));
        QCOMPARE(State(wizard), states.at(i));
        // Each arrival on pages 1 to 4 signals the page once; page 0 none.
        const DWord page = wizard.GetCurrentPage();
        // E.g. in the Analog row, "next" from page 2 lands on page 4 and must emit exactly {4}.
        QCOMPARE(Pages(changes), page == 0 ? QList<DWord>() : QList<DWord>{page});
    }
}

void tst_GUI_ClassAppWizard::nextOnTheSummaryDoesNothing()
{
    CLASS_APP_WIZARD wizard;
    wizard.SkipSplashScreen();
    // GoToNextPage acts at once, unlike the button clicks, so the states here are checked without
    // Pump.
    for (int i = 0; i < 4; ++i)
        wizard.GoToNextPage();
    QCOMPARE(State(wizard), QStringLiteral("page 4 current 4 Back Save"));
    QSignalSpy changes(&wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration);
    // Next on page 4 keeps the page and emits no change.
    wizard.GoToNextPage();
    QCOMPARE(State(wizard), QStringLiteral("page 4 current 4 Back Save"));
    QCOMPARE(changes.size(), 0);
    // Back on page 0 does nothing either.
    for (int i = 0; i < 4; ++i)
        wizard.GoToPreviousPage();
    QCOMPARE(State(wizard), QStringLiteral("page 0 current 0"));
    wizard.GoToPreviousPage();
    QCOMPARE(State(wizard), QStringLiteral("page 0 current 0"));
    // ShowPage ignores an unknown page.
    wizard.ShowPage(7);
    QCOMPARE(State(wizard), QStringLiteral("page 0 current 0"));
}

void tst_GUI_ClassAppWizard::resetWizard()
{
    CLASS_APP_WIZARD wizard;
    wizard.SkipSplashScreen();
    WizardPlugControls controls(wizard.GetPlugFormatPage());
    // Plug, video and audio are moved away from their starting values so the reset has something
    // to undo.
    controls.plugCombo->setCurrentIndex(3);
    SetVideo(wizard.GetVideoSettingsPage(), 19, true, true, false);
    // Each character of "1000001" sets the box named at that index of AudioSampleRateNameList;
    // "001" does the same with the size names.
    SetAudio(wizard.GetAudioSettingsPage(), 7, "1000001", "001");
    for (int i = 0; i < 4; ++i)
        wizard.GoToNextPage();
    Pump();
    QCOMPARE(State(wizard), QStringLiteral("page 4 current 4 Back Save"));
    QSignalSpy changes(&wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration);
    // The reset is immediate: it lands on page 1 and emits a change for page 1 at once, before any
    // Pump.
    wizard.ResetWizard();
    QCOMPARE(State(wizard), QStringLiteral("page 1 current 1 Back Next"));
    QCOMPARE(Pages(changes), QList<DWord>{1});
    Pump();
    // After Pump the pages are back at plug 2, encoding 2, colour space 0, no HDR, 2 channels and
    // the 44 and 48 kHz rates.
    QCOMPARE(wizard.GetPlugFormatPage()->GetPlugFormat().plugType, DWord(2));
    QCOMPARE(wizard.GetVideoSettingsPage()->GetVideoSettings().pixelEncoding, DWord(2));
    QCOMPARE(wizard.GetVideoSettingsPage()->GetVideoSettings().colorSpace, DWord(0));
    QVERIFY(!wizard.GetVideoSettingsPage()->GetVideoSettings().hdr);
    QCOMPARE(wizard.GetAudioSettingsPage()->GetAudioSettings().channels, DWord(2));
    QCOMPARE(wizard.GetAudioSettingsPage()->GetAudioSettings().frequencyNames,
             QStringList({"44kHz", "48kHz"}));
}

void tst_GUI_ClassAppWizard::resetDuringTheSplash()
{
    // A reset before the splash has ended lays the pages out first.
    CLASS_APP_WIZARD wizard;
    QSignalSpy bar(&wizard, &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu);
    // A reset while the splash runs ends it and emits SIGNAL_ShowBarMenu once, just like a skip.
    wizard.ResetWizard();
    QCOMPARE(bar.size(), 1);
    QVERIFY(!wizard.IsSplashRunning());
    QVERIFY(!SplashTimer(wizard)->isActive());
    QCOMPARE(State(wizard), QStringLiteral("page 1 current 1 Back Next"));
    // The plug page has been placed in the wizard's layout, not only created.
    QVERIFY(wizard.layout()->indexOf(wizard.GetPlugFormatPage()) >= 0);
    wizard.SkipSplashScreen();
    Pump();
    // The later skip ends nothing more, so the bar signal stays at one.
    QCOMPARE(bar.size(), 1);
}

void tst_GUI_ClassAppWizard::relayedSignals()
{
    CLASS_APP_WIZARD wizard;
    wizard.SkipSplashScreen();
    Pump();
    QSignalSpy changes(&wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration);
    QSignalSpy save(&wizard, &CLASS_APP_WIZARD::SIGNAL_RequestSaveWizard);
    QSignalSpy advanced(&wizard, &CLASS_APP_WIZARD::SIGNAL_RequestAdvancedMode);
    QSignalSpy open(&wizard, &CLASS_APP_WIZARD::SIGNAL_OpenFile);
    QSignalSpy newEdid(&wizard, &CLASS_APP_WIZARD::SIGNAL_NewEdid);

    // The settings pages' own signals, with their page numbers.
    emit wizard.GetPlugFormatPage()->SIGNAL_ChangeInConfiguration(1);
    emit wizard.GetVideoSettingsPage()->SIGNAL_ChangeInConfiguration(2);
    emit wizard.GetAudioSettingsPage()->SIGNAL_ChangeInConfiguration(3);
    // Relayed changes are queued: nothing arrives until the event loop runs.
    QCOMPARE(changes.size(), 0);
    Pump();
    // Each page's number comes through unchanged and in emission order.
    QCOMPARE(Pages(changes), (QList<DWord>{1, 2, 3}));

    wizard.GetSaveAsButton()->click();
    FindByText<QPushButton>(wizard.GetSummaryPage(), QStringLiteral("Switch to Advanced Mode"))->click();
    FindByText<QPushButton>(wizard.GetSummaryPage(), QStringLiteral(" Open EDID"))->click();
    FindByText<QPushButton>(wizard.GetSummaryPage(), QStringLiteral(" New EDID"))->click();
    FindByText<QPushButton>(wizard.GetOpenNewPage(), QStringLiteral("OPEN"))->click();
    Pump();
    QCOMPARE(save.size(), 1);
    QCOMPARE(advanced.size(), 1);
    // Two open requests: one from " Open EDID" on the summary page and one from "OPEN" on page 0.
    QCOMPARE(open.size(), 2);
    QCOMPARE(newEdid.size(), 1);
    // "OPEN" stays on page 0.
    QCOMPARE(wizard.GetCurrentPage(), DWord(0));
    // The summary page's own save request is not relayed.
    emit wizard.GetSummaryPage()->SIGNAL_RequestSaveWizard();
    Pump();
    QCOMPARE(save.size(), 1);
}

void tst_GUI_ClassAppWizard::openNewPage()
{
    // The page is built alone, without a wizard around it.
    CLASS_WIZARD_OPEN_NEW page;
    QPushButton* open = FindByText<QPushButton>(&page, QStringLiteral("OPEN"));
    QPushButton* add = FindByText<QPushButton>(&page, QStringLiteral("NEW"));
    QVERIFY(open && add);
    // "OPEN" is checked by its actual size and "NEW" by equal minimum and maximum sizes, so both
    // are fixed at 235 by 235.
    QCOMPARE(open->size(), QSize(235, 235));
    QCOMPARE(add->minimumSize(), QSize(235, 235));
    QCOMPARE(add->maximumSize(), QSize(235, 235));
    QVERIFY(!open->icon().isNull());
    QVERIFY(!add->icon().isNull());
    // "OPEN" first, then "NEW".
    QCOMPARE(page.layout()->indexOf(open), 0);
    QCOMPARE(page.layout()->indexOf(add), 1);
    QSignalSpy create(&page, &CLASS_WIZARD_OPEN_NEW::SIGNAL_CreateNewConfig);
    QSignalSpy openConfig(&page, &CLASS_WIZARD_OPEN_NEW::SIGNAL_OpenConfig);
    add->click();
    open->click();
    // Both page signals are queued, so neither has arrived before Pump.
    QCOMPARE(create.size() + openConfig.size(), 0);
    Pump();
    QCOMPARE(create.size(), 1);
    // One click of each button gives exactly one signal of each kind.
    QCOMPARE(openConfig.size(), 1);
}

QTEST_MAIN(tst_GUI_ClassAppWizard)
#include "tst_GUI_ClassAppWizard.moc"
