// The wizard back-end's configuration check, driven through the wizard's
// pages: the plug rules with their hints and the "Next" state, the encoding
// flags, the summary lines, and the whole road from the pages through the
// main back-end's slots to the saved file.

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "DEZA_Startup.h"
#include "GUI/GUI_Resources.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "WIDGETS/WIZARD/WizardTestSupport.h"
#include "WizardConfigurationSupport.h"

namespace
{
// Hint texts expected from the back-end, compared character for character. When one page shows
// several hints, they are joined with a newline in the order the test rows list them, so any
// change in wording or order in the back-end breaks these comparisons.
const QString CEA_TEXT = QStringLiteral(
    "Your configuration needs a CEA extension block that will be automatically added to your EDID file.");
const QString DISPLAY_ID_TEXT = QStringLiteral("Your configuration needs a DisplayID extension block that "
                                               "will be automatically added to your EDID file.");
const QString NO_AUDIO_TEXT = QStringLiteral("This interface doesn't support audio.");
const QString TOO_HIGH_TEXT = QStringLiteral("Resolution is too high for this interface.");
const QString HDMI_21_TEXT = QStringLiteral("Your configuration only works with HDMI 2.1 or higher.");
const QString DP_20_TEXT = QStringLiteral("Your configuration only works with DisplayPort 2.0 or higher.");
const QString NO_TIMING_TEXT = QStringLiteral("This custom format cannot be generated.");
const QString CEA_ONLY_TEXT = QStringLiteral("3D and YCbCr 4:2:0 need a CEA-861 format.");
const QString AUDIO_CHOICE_TEXT = QStringLiteral("Check at least one audio frequency and one bit sampling.");

// The table row of a format given as "cea <row>", "vic <vic>", "dmtid <hex id>".
T_FORMAT_PARAMETERS TableFormat(const QString& format)
{
    // The text is split on single spaces, so every caller passes at least two words, such as "cea
    // 31", "vic 97" or "dmtid 4C"; the second word is the number looked up.
    const QStringList f = format.split(QLatin1Char(' '));
    if (f.at(0) == QLatin1String("cea"))
        return *GetCeaFormat(f.at(1).toInt());
    if (f.at(0) == QLatin1String("vic"))
        return FindCeaFormatByVicAlternate(static_cast<Word>(f.at(1).toInt()), nullptr);
    // Any other first word reaches the DMT lookup, with the id read as hexadecimal: "dmtid 4C"
    // passes 0x4C, which is 76.
    return FindDmtFormatById(static_cast<Word>(f.at(1).toUInt(nullptr, 16)), nullptr);
}

// Sets the plug page: plug, DVI mode, and "cea/vic/dmtid ..." or
// "custom <w> <h> <Hz> [rb]".
void SetPlugPage(CLASS_APP_WIZARD& wizard, int plug, bool dviMode, const QString& format)
{
    // The real controls of the plug page are driven, not its values, so each change fires the
    // page's own signals and reaches the back-end's check the way a click would.
    CLASS_WIZARD_PLUG_FORMAT* page = wizard.GetPlugFormatPage();
    WizardPlugControls controls(page);
    // Plug index as used throughout this file: 0 analog, 1 DVI, 2 HDMI, 3 DisplayPort, as the row
    // names and the interface-code mapping in Expected show.
    controls.plugCombo->setCurrentIndex(plug);
    controls.dviCheckBox->setChecked(dviMode);
    const QStringList f = format.split(QLatin1Char(' '));
    if (f.at(0) == QLatin1String("custom"))
    {
        // Width, height and refresh rate are read as integers, and reduced blanking is on only
        // when a fifth word equals "rb". For example, "custom 5120 2880 60 rb" gives 5120x2880 at
        // 60 Hz with reduced blanking, and "custom 1920 1080 60" gives the same size without it.
        SetCustomFormat(page, f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(),
                        f.size() > 4 && f.at(4) == QLatin1String("rb"));
    }
    else
    {
        // The table row's source and row index pick the matching entry in the page's standard
        // list.
        const T_FORMAT_PARAMETERS row = TableFormat(format);
        // If the selection fails, QVERIFY records the failure and returns from this helper, so the
        // pump below is skipped.
        QVERIFY(SelectStandardFormat(page, int(row.source), row.tableRow));
    }
    // The back-end is connected through a queued connection, so events must be processed before
    // the caller reads a hint, the "Next" state or the stored configuration.
    Pump();
}

// The configuration the check should store for these settings, built
// without the pages.
T_WIZARD_CONFIGURATION Expected(int plug, bool dviMode, const QString& format, int encoding, bool bt2020,
                                bool hdr, bool threeD, int channels, const QString& rates,
                                const QString& sizes)
{
    // Builds the configuration from the same text the pages were set from, with the check's rules
    // written out again here, so wizardToFile can compare field by field and regenerate the
    // expected bytes.
    T_WIZARD_CONFIGURATION c;
    const QStringList f = format.split(QLatin1Char(' '));
    if (f.at(0) == QLatin1String("custom"))
    {
        // For a custom format, ComputeCustomConfiguration receives the split words and fills the
        // format, its name and the custom flags.
        ComputeCustomConfiguration(c, f);
    }
    else
    {
        // A standard format is the table row itself, and its display name comes from the same
        // formatter, with both flags off.
        c.format = TableFormat(format);
        c.formatName = GetFormatDisplayName(c.format, false, false);
        // Standard mode reports the (hidden) box as the reset left it.
        c.reducedBlanking = false;
    }
    // Audio is dropped only for HDMI with DVI mode. The DVI box left checked with DisplayPort
    // keeps audio, as the "DisplayPort 1080p60, DVI mode left set" row of plugRules checks.
    c.noAudio = plug == 2 && dviMode;
    c.isDigital = plug != 0;
    // Plug to interface code: 1 gives 1, 2 gives 2, 3 (DisplayPort) gives 5, and analog gives 0.
    // So switching from DisplayPort to analog must bring the code back to 0.
    c.interfaceCode = plug == 1 ? 1u : plug == 2 ? 2u : plug == 3 ? 5u : 0u;
    // HDMI and DisplayPort need the CEA block; analog and DVI never do.
    c.needsCea = plug >= 2;
    // A DisplayID block is expected only with a CEA block, and only when the format does not fit a
    // detailed timing. The same static test that the back-end exposes is used here, so both sides
    // agree on the limit.
    c.needsDisplayId = c.needsCea && !CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    c.pixelEncoding = static_cast<Word>(encoding);
    // Encoding indices fall in ranges: above 17 is 4:2:0, 6 to 11 is 4:4:4, and every index above
    // 5 is YCbCr. For example, 14 sets only isYcc, 20 sets is420 and isYcc, and 2 sets none of the
    // three.
    c.is420 = encoding > 17;
    c.isYcc444 = encoding >= 6 && encoding <= 11;
    c.isYcc = encoding > 5;
    c.isBt2020 = bt2020;
    c.hdr = hdr;
    // The 3D box is taken away from a format without a short video
    // descriptor.
    c.threeD = threeD && !c.isCustomFormat && c.format.source == FORMAT_SOURCE_CEA;
    c.audioChannels = DWord(channels);
    // Seven rate bits and three size bits are read position by position from '0'/'1' strings,
    // which must be at least that long. For example, "0110000" sets rate bits 1 and 2, and "001"
    // sets size bit 2.
    c.sampleRates = QBitArray(7);
    c.sampleSizes = QBitArray(3);
    for (int i = 0; i < 7; ++i)
        c.sampleRates.setBit(i, rates.at(i) == QLatin1Char('1'));
    for (int i = 0; i < 3; ++i)
        c.sampleSizes.setBit(i, sizes.at(i) == QLatin1Char('1'));
    return c;
}

// Each field is compared on its own, so a failure names the field that differs. Only the fields
// listed here take part in the comparison.
void CompareConfigurations(const T_WIZARD_CONFIGURATION& actual, const T_WIZARD_CONFIGURATION& expected)
{
    QCOMPARE(actual.isCustomFormat, expected.isCustomFormat);
    QCOMPARE(actual.format.pixelClock, expected.format.pixelClock);
    QCOMPARE(actual.format.hActive, expected.format.hActive);
    QCOMPARE(actual.format.vActive, expected.format.vActive);
    QCOMPARE(actual.format.hTotal, expected.format.hTotal);
    QCOMPARE(actual.format.vTotal, expected.format.vTotal);
    QCOMPARE(actual.format.refreshRate, expected.format.refreshRate);
    QCOMPARE(actual.format.name, expected.format.name);
    QCOMPARE(actual.format.source, expected.format.source);
    QCOMPARE(actual.format.vic, expected.format.vic);
    QCOMPARE(actual.isDigital, expected.isDigital);
    QCOMPARE(actual.needsDisplayId, expected.needsDisplayId);
    QCOMPARE(actual.needsCea, expected.needsCea);
    QCOMPARE(actual.noAudio, expected.noAudio);
    QCOMPARE(actual.formatName, expected.formatName);
    QCOMPARE(actual.pixelEncoding, expected.pixelEncoding);
    QCOMPARE(actual.is420, expected.is420);
    QCOMPARE(actual.isYcc444, expected.isYcc444);
    QCOMPARE(actual.isYcc, expected.isYcc);
    QCOMPARE(actual.isBt2020, expected.isBt2020);
    QCOMPARE(actual.reducedBlanking, expected.reducedBlanking);
    QCOMPARE(actual.interfaceCode, expected.interfaceCode);
    QCOMPARE(actual.audioChannels, expected.audioChannels);
    QCOMPARE(actual.sampleRates, expected.sampleRates);
    QCOMPARE(actual.sampleSizes, expected.sampleSizes);
    QCOMPARE(actual.hdr, expected.hdr);
    QCOMPARE(actual.threeD, expected.threeD);
}

// A wizard past its splash with a back-end that checks on every change, as
// the main back-end connects them.
struct CheckedWizard
{
    // Connects the wizard's change signal to the back-end's check, as the main back-end does.
    // Because the connection is queued, every change to a page must be followed by Pump() before
    // results are read.
    CheckedWizard()
    {
        // Skipping the splash leaves the wizard on page 0, the open/new page, which GoToPage
        // relies on.
        wizard.SkipSplashScreen();
        // The back-end is the connection's context, so the connection ends when the backend member
        // is destroyed. Members are destroyed in reverse order, so that happens before the wizard
        // goes.
        QObject::connect(
            &wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, &backend,
            [this](DWord pageType) { backend.UpdateConfiguration(&wizard, pageType); }, Qt::QueuedConnection);
        // Runs any check queued while the wizard was set up, so each test starts from a
        // configuration that has already been checked.
        Pump();
    }
    // Returns the back-end's text, not the label. plugRules looks for the label on the plug page
    // separately.
    QString PlugHint() const
    {
        // The plug page's information label holds the hint.
        return backend.GetPlugInformationText();
    }
    // The page's text counts only if some label on the video page shows it. A text that is set but
    // not displayed comes back as "?", which no expected value matches.
    QString VideoHint()
    {
        // The video page's information label holds the hint.
        const QString text = wizard.GetVideoSettingsPage()->GetInformationText();
        return FindByText<QLabel>(wizard.GetVideoSettingsPage(), text) != nullptr ? text
                                                                                  : QStringLiteral("?");
    }
    // "NEW", then "Next" until the page is reached.
    void GoToPage(DWord page)
    {
        // From page 0, "NEW" moves the wizard to the plug page, page 1.
        if (wizard.GetCurrentPage() == 0)
        {
            FindByText<QPushButton>(wizard.GetOpenNewPage(), QStringLiteral("NEW"))->click();
            Pump();
        }
        // Stops at the target page or when "Next" is disabled. Callers check GetCurrentPage to
        // learn whether the page was really reached.
        while (wizard.GetCurrentPage() < page && wizard.GetNextButton()->isEnabled())
        {
            wizard.GetNextButton()->click();
            Pump();
        }
    }
    // The wizard is declared first, so it is built before the back-end and outlives it.
    CLASS_APP_WIZARD wizard;
    CLASS_BACKEND_WIZARD_MODE backend;
};
} // namespace

// Qt Test runs the private slots in declaration order. Each slot with a _data companion runs once
// per row of that table, and a new CheckedWizard in each test keeps the rows independent.
class tst_BACKEND_ClassWizardModeCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Types are registered once, before any test, so queued signals carrying them can be
        // delivered.
        DezaRegisterTypes();
        // The resources hold the images used by the pages, such as the video page's information
        // icon counted in bandwidthHintLeavesNextEnabled.
        InitDezaResources();
    }
    void plugRules_data();
    void plugRules();
    void hintFollowsItsCause();
    void bandwidthHintLeavesNextEnabled();
    void threeDAnd420OnlyForCeaFormats_data();
    void threeDAnd420OnlyForCeaFormats();
    void chosen420WithoutCeaFormatHoldsTheVideoPage();
    void audioPageNeedsARateAndASize_data();
    void audioPageNeedsARateAndASize();
    void unchangedCheckGivesTheSame();
    void encodingFlags_data();
    void encodingFlags();
    void summary_data();
    void summary();
    void summaryPageFollowsTheCheck();
    void wizardToFile_data();
    void wizardToFile();
    void advancedModeGivesTheWizardsBytes_data();
    void advancedModeGivesTheWizardsBytes();
};

void tst_BACKEND_ClassWizardModeCheck::plugRules_data()
{
    // Per row: the plug page settings, the video encoding, the expected plug hints (joined with
    // newlines), the expected video hint, the "Next" state, whether the video and audio pages are
    // enabled, and the stored interface code, DisplayID need and audio flag.
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("hint");
    QTest::addColumn<QString>("videoHint");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("pagesEnabled");
    QTest::addColumn<int>("interfaceCode");
    QTest::addColumn<bool>("needsDisplayId");
    QTest::addColumn<bool>("noAudio");
    // The empty string stands for "no video hint shown".
    const QString none;
    // clang-format off
    QTest::newRow("Analog 1080p60")
        << 0 << false << "cea 31" << 2 << QStringList{NO_AUDIO_TEXT} << none << true << false << 0 << false << false;
    // A format that is too high for the plug disables "Next" and puts its hint before the no-audio
    // hint. Analog and DVI also keep the video and audio pages disabled in every row.
    QTest::newRow("Analog 2560x1600: too high")
        << 0 << false << "dmtid 4C" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 0 << false << false;
    // This row is rejected for its vertical size, as its name says, not for the rate.
    QTest::newRow("Analog 1920x1200: too high (V)")
        << 0 << false << "dmtid 45" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 0 << false << false;
    QTest::newRow("Analog 1024x768 85 Hz")
        << 0 << false << "dmtid 13" << 2 << QStringList{NO_AUDIO_TEXT} << none << true << false << 0 << false << false;
    // A standard resolution can still be refused for its refresh rate: row 64 of the CTA-861 table
    // by code is too fast for analog.
    QTest::newRow("Analog 1080p 100 Hz: too high (rate)")
        << 0 << false << "vic 64" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 0 << false << false;
    QTest::newRow("Analog custom 1920x1080 60")
        << 0 << false << "custom 1920 1080 60" << 2 << QStringList{NO_AUDIO_TEXT} << none << true << false << 0 << false << false;
    // The same custom size is accepted at 60 Hz and refused at 86 Hz, so the analog limit depends
    // on the computed timing, not on the size alone.
    QTest::newRow("Analog custom 1920x1080 86: too high")
        << 0 << false << "custom 1920 1080 86" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 0 << false << false;
    QTest::newRow("DVI 148.5 MHz")
        << 1 << false << "cea 31" << 2 << QStringList{NO_AUDIO_TEXT} << none << true << false << 1 << false << false;
    QTest::newRow("DVI 297 MHz: too high")
        << 1 << false << "vic 95" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 1 << false << false;
    // A very low refresh rate does not save this size on DVI: the row expects a refusal because no
    // descriptor holds the timing.
    QTest::newRow("DVI custom 4096x2160 10 Hz: no descriptor holds it")
        << 1 << false << "custom 4096 2160 10 rb" << 2 << QStringList{TOO_HIGH_TEXT, NO_AUDIO_TEXT} << none << false << false << 1 << false << false;
    QTest::newRow("HDMI 1080p60")
        << 2 << false << "cea 31" << 2 << QStringList{CEA_TEXT} << none << true << true << 2 << false << false;
    QTest::newRow("HDMI DVI mode")
        << 2 << true << "cea 31" << 2 << QStringList{CEA_TEXT, NO_AUDIO_TEXT} << none << true << true << 2 << false << true;
    // A custom format with encoding 1 gets two video hints at once, the HDMI 2.1 bandwidth hint
    // and the CTA-only hint, in that order and joined with a newline.
    QTest::newRow("HDMI custom 5120x2880: DisplayID")
        << 2 << false << "custom 5120 2880 60 rb" << 1 << QStringList{CEA_TEXT, DISPLAY_ID_TEXT} << HDMI_21_TEXT + "\n" + CEA_ONLY_TEXT << true << true << 2 << true << false;
    // At 30 Hz the bandwidth hint disappears, but DisplayID is still needed for the size and DVI
    // mode still drops audio.
    QTest::newRow("HDMI custom 5120x2880 in DVI mode")
        << 2 << true << "custom 5120 2880 30 rb" << 1 << QStringList{CEA_TEXT, DISPLAY_ID_TEXT, NO_AUDIO_TEXT} << CEA_ONLY_TEXT << true << true << 2 << true << true;
    QTest::newRow("HDMI DMT 4096x2160: DisplayID")
        << 2 << false << "dmtid 58" << 13 << QStringList{CEA_TEXT, DISPLAY_ID_TEXT} << CEA_ONLY_TEXT << true << true << 2 << true << false;
    // The same 4K60 row needs HDMI 2.1 with encoding 2, but fits with encoding 15 in the next row,
    // so the bandwidth hint depends on the encoding as well as the format.
    QTest::newRow("HDMI 4K60 RGB 10: needs HDMI 2.1")
        << 2 << false << "vic 97" << 2 << QStringList{CEA_TEXT} << HDMI_21_TEXT << true << true << 2 << false << false;
    QTest::newRow("HDMI 4K60 YCbCr 4:2:2 12: fits")
        << 2 << false << "vic 97" << 15 << QStringList{CEA_TEXT} << none << true << true << 2 << false << false;
    // Above the detailed-timing pixel clock limit a CTA-861 format still needs DisplayID, and
    // "Next" stays enabled despite the bandwidth hint.
    QTest::newRow("HDMI 4K120 RGB 10: above 655.35 MHz, DisplayID and HDMI 2.1")
        << 2 << false << "vic 118" << 2 << QStringList{CEA_TEXT, DISPLAY_ID_TEXT} << HDMI_21_TEXT << true << true << 2 << true << false;
    // When no timing can be computed, "Next" is disabled but the video and audio pages stay
    // enabled, since the plug is HDMI.
    QTest::newRow("HDMI custom 65535x65535: no timing")
        << 2 << false << "custom 65535 65535 240" << 2 << QStringList{CEA_TEXT, NO_TIMING_TEXT} << CEA_ONLY_TEXT << false << true << 2 << false << false;
    // DisplayPort ignores the DVI box: there is no no-audio hint, and the interface code is 5.
    QTest::newRow("DisplayPort 1080p60, DVI mode left set")
        << 3 << true << "cea 31" << 2 << QStringList{CEA_TEXT} << none << true << true << 5 << false << false;
    QTest::newRow("DisplayPort DMT 4096x2160: DisplayID")
        << 3 << false << "dmtid 57" << 2 << QStringList{CEA_TEXT, DISPLAY_ID_TEXT} << CEA_ONLY_TEXT << true << true << 5 << true << false;
    // Encodings 5 and 3 on the same format show the DisplayPort 2.0 limit being crossed and then
    // not.
    QTest::newRow("DisplayPort 4K60 RGB 16: needs DisplayPort 2.0")
        << 3 << false << "vic 97" << 5 << QStringList{CEA_TEXT} << DP_20_TEXT << true << true << 5 << false << false;
    QTest::newRow("DisplayPort 4K60 RGB 12: fits")
        << 3 << false << "vic 97" << 3 << QStringList{CEA_TEXT} << none << true << true << 5 << false << false;
    // clang-format on
}

void tst_BACKEND_ClassWizardModeCheck::plugRules()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(QStringList, hint);
    QFETCH(QString, videoHint);
    QFETCH(bool, next);
    QFETCH(bool, pagesEnabled);
    QFETCH(int, interfaceCode);
    QFETCH(bool, needsDisplayId);
    QFETCH(bool, noAudio);

    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    // The last three arguments leave BT.2020, HDR and 3D off, so only the encoding affects the
    // video hint.
    SetPlugPage(wizard, plug, dviMode, format);
    SetVideo(wizard.GetVideoSettingsPage(), encoding, false, false, false);
    Pump();

    // Several hints are expected joined by newlines, in the order the row lists them.
    const QString joined = hint.join(QLatin1Char('\n'));
    QCOMPARE(checked.PlugHint(), joined);
    // The joined text must also be shown on the plug page as a label, not only returned by the
    // back-end.
    QVERIFY(FindByText<QLabel>(wizard.GetPlugFormatPage(), joined));
    QCOMPARE(checked.VideoHint(), videoHint);
    QCOMPARE(wizard.GetNextButton()->isEnabled(), next);
    // The video and audio pages are enabled only for HDMI and DisplayPort, even where "Next" is
    // disabled.
    QCOMPARE(wizard.GetVideoSettingsPage()->isEnabled(), pagesEnabled);
    QCOMPARE(wizard.GetAudioSettingsPage()->isEnabled(), pagesEnabled);
    const T_WIZARD_CONFIGURATION c = checked.backend.GetConfiguration();
    QCOMPARE(c.interfaceCode, DWord(interfaceCode));
    QCOMPARE(c.isDigital, plug != 0);
    QCOMPARE(c.needsCea, plug >= 2);
    QCOMPARE(c.needsDisplayId, needsDisplayId);
    QCOMPARE(c.noAudio, noAudio);
    // The stored format is the one chosen (or computed).
    const QStringList f = format.split(QLatin1Char(' '));
    // A standard format keeps the table row's pixel clock and the plug page's own display name. A
    // custom format is flagged as custom and stored with an empty name.
    if (f.at(0) != QLatin1String("custom"))
    {
        QCOMPARE(c.format.pixelClock, TableFormat(format).pixelClock);
        QCOMPARE(c.formatName, wizard.GetPlugFormatPage()->GetPlugFormat().formatName);
        QVERIFY(!c.isCustomFormat);
    }
    else
    {
        QVERIFY(c.isCustomFormat);
        QVERIFY(c.formatName.isEmpty());
    }
}

void tst_BACKEND_ClassWizardModeCheck::hintFollowsItsCause()
{
    // Each check recomputes the hints from the current settings, so a hint must vanish once its
    // cause is gone rather than pile up across checks.
    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    SetPlugPage(wizard, 0, false, "dmtid 4C");
    QVERIFY(!wizard.GetNextButton()->isEnabled());
    QCOMPARE(checked.PlugHint(), TOO_HIGH_TEXT + QLatin1Char('\n') + NO_AUDIO_TEXT);
    // A smaller format: "Next" again, and the refusal is gone.
    SetPlugPage(wizard, 0, false, "dmtid 10");
    QVERIFY(wizard.GetNextButton()->isEnabled());
    QCOMPARE(checked.PlugHint(), NO_AUDIO_TEXT);
    // HDMI with DVI mode, then DisplayPort with the box still checked.
    SetPlugPage(wizard, 2, true, "cea 31");
    QCOMPARE(checked.PlugHint(), CEA_TEXT + QLatin1Char('\n') + NO_AUDIO_TEXT);
    QVERIFY(checked.backend.GetConfiguration().noAudio);
    // Only the plug combo changes here, so the DVI box stays checked. Audio must come back because
    // DisplayPort ignores DVI mode.
    WizardPlugControls(wizard.GetPlugFormatPage()).plugCombo->setCurrentIndex(3);
    Pump();
    QCOMPARE(checked.PlugHint(), CEA_TEXT);
    QVERIFY(!checked.backend.GetConfiguration().noAudio);
    QCOMPARE(checked.backend.GetConfiguration().interfaceCode, DWord(5));
    // Analog after DisplayPort: no interface code is kept from before.
    WizardPlugControls(wizard.GetPlugFormatPage()).plugCombo->setCurrentIndex(0);
    Pump();
    QCOMPARE(checked.backend.GetConfiguration().interfaceCode, DWord(0));
    QVERIFY(!checked.backend.GetConfiguration().needsCea);
}

void tst_BACKEND_ClassWizardModeCheck::bandwidthHintLeavesNextEnabled()
{
    // A bandwidth hint only informs: it is shown while "Next" stays enabled, unlike a too-high
    // refusal on the plug page.
    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    SetPlugPage(wizard, 2, false, "vic 118");
    SetVideo(wizard.GetVideoSettingsPage(), 2, false, false, false);
    QCOMPARE(checked.VideoHint(), HDMI_21_TEXT);
    QVERIFY(wizard.GetNextButton()->isEnabled());
    // The video page's icon shows with the text.
    QList<QLabel*> icons;
    for (QLabel* label : wizard.GetVideoSettingsPage()->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            icons.append(label);
    QCOMPARE(icons.size(), 1);
    QVERIFY(!icons.at(0)->isHidden());
    // A format that fits clears the hint at the next check.
    SetPlugPage(wizard, 2, false, "cea 31");
    QCOMPARE(checked.VideoHint(), QString());
    QVERIFY(icons.at(0)->isHidden());
}

// The video page's 4:2:0 entries (18-23) and 3D box, by the plug page's format.
namespace
{
// Takes the first combo box found on the page as the encoding list. It returns false when the
// model is not a QStandardItemModel, so a different model makes every index read as not offered.
bool EncodingOffered(CLASS_WIZARD_VIDEO_SETTINGS* page, int index)
{
    auto* model = qobject_cast<QStandardItemModel*>(page->findChild<QComboBox*>()->model());
    return model != nullptr && model->item(index)->isEnabled();
}
} // namespace

void tst_BACKEND_ClassWizardModeCheck::threeDAnd420OnlyForCeaFormats_data()
{
    // Per row: the plug, the format to switch to, whether 3D and 4:2:0 remain offered, and the
    // video hint expected after the switch.
    QTest::addColumn<int>("plug");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("videoHint");
    // clang-format off
    QTest::newRow("HDMI CEA-861 1080p60")      << 2 << "cea 31" << true << QString();
    // A CTA-861 format that needs DisplayID still offers 3D and 4:2:0. Its only hint is the HDMI
    // 2.1 bandwidth text, not the CTA-only one.
    QTest::newRow("HDMI CEA-861 4K120 (DisplayID)") << 2 << "vic 118" << true << HDMI_21_TEXT;
    // A DMT format at the same resolution takes 3D and 4:2:0 away, so the hint depends on the
    // table the format comes from, not on its size.
    QTest::newRow("HDMI DMT 1080p60")          << 2 << "dmtid 52" << false << CEA_ONLY_TEXT;
    QTest::newRow("HDMI custom 1920x1080")     << 2 << "custom 1920 1080 60" << false << CEA_ONLY_TEXT;
    QTest::newRow("DisplayPort CEA-861 1080p60") << 3 << "cea 31" << true << QString();
    QTest::newRow("DisplayPort DMT 4096x2160") << 3 << "dmtid 57" << false << CEA_ONLY_TEXT;
    QTest::newRow("DisplayPort custom 2560x1440") << 3 << "custom 2560 1440 60 rb" << false << CEA_ONLY_TEXT;
    // clang-format on
}

// 3D and the YCbCr 4:2:0 encodings point at the format's short video
// descriptor: offered for a CTA-861 format only, with a hint otherwise. A
// checked 3D box is unchecked when the format takes it away.
void tst_BACKEND_ClassWizardModeCheck::threeDAnd420OnlyForCeaFormats()
{
    QFETCH(int, plug);
    QFETCH(QString, format);
    QFETCH(bool, offered);
    QFETCH(QString, videoHint);

    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    CLASS_WIZARD_VIDEO_SETTINGS* video = wizard.GetVideoSettingsPage();
    // The 3D box is found by its caption on the video page.
    QCheckBox* threeD = FindByCaption<QCheckBox>(video, QStringLiteral("3D"));
    // The test starts from a CTA-861 format with 3D checked and encoding 1, so that the switch
    // below can be seen clearing the box.
    SetPlugPage(wizard, plug, false, "cea 31");
    SetVideo(video, 1, false, false, true);
    QVERIFY(threeD->isChecked());
    QVERIFY(checked.backend.GetConfiguration().threeD);

    SetPlugPage(wizard, plug, false, format);
    // The enabled and checked states both follow the row: a format that takes 3D away also
    // unchecks it, and a format that keeps it leaves it checked.
    QCOMPARE(threeD->isEnabled(), offered);
    QCOMPARE(threeD->isChecked(), offered);
    // Indices 0 to 17 stay enabled for every format, while 18 to 23, the 4:2:0 entries, are
    // enabled only when offered. The failure message names the index.
    for (int index = 0; index < 24; ++index)
        QVERIFY2(EncodingOffered(video, index) == (index < 18 || offered),
                 qPrintable(QString::number(index)));
    QCOMPARE(checked.VideoHint(), videoHint);
    QCOMPARE(checked.backend.GetConfiguration().threeD, offered);
    QCOMPARE(checked.backend.GetSummary().at(4).endsWith(QStringLiteral("- with 3D support")), offered);
    if (!offered)
    {
        // A click on the disabled box changes nothing.
        threeD->click();
        Pump();
        QVERIFY(!threeD->isChecked());
        QVERIFY(!checked.backend.GetConfiguration().threeD);
    }

    // Back to a CTA-861 format: everything is offered again, the hint goes.
    SetPlugPage(wizard, plug, false, "cea 31");
    QVERIFY(threeD->isEnabled());
    QVERIFY(EncodingOffered(video, 23));
    QCOMPARE(checked.VideoHint(), QString());
}

// A 4:2:0 encoding chosen for a CTA-861 format stays chosen when the format
// changes to one without a short video descriptor; the video page then does
// not go on until another encoding is chosen. The plug page still does.
void tst_BACKEND_ClassWizardModeCheck::chosen420WithoutCeaFormatHoldsTheVideoPage()
{
    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    CLASS_WIZARD_VIDEO_SETTINGS* video = wizard.GetVideoSettingsPage();
    // Page 1 is reached through "NEW". SetPlugPage then sets an HDMI CTA-861 format so the video
    // page allows 4:2:0.
    checked.GoToPage(1);
    SetPlugPage(wizard, 2, false, "cea 31");
    checked.GoToPage(2);
    QCOMPARE(wizard.GetCurrentPage(), DWord(2));
    // Encoding 20 is above 17, so the stored configuration treats it as 4:2:0.
    SetVideo(video, 20, false, false, false);
    QVERIFY(wizard.GetNextButton()->isEnabled());
    QVERIFY(checked.backend.GetConfiguration().is420);

    wizard.GetBackButton()->click();
    Pump();
    QCOMPARE(wizard.GetCurrentPage(), DWord(1));
    // The DMT row has no short video descriptor, yet the plug page still lets the user go on.
    SetPlugPage(wizard, 2, false, "dmtid 52");
    QVERIFY(wizard.GetNextButton()->isEnabled());
    wizard.GetNextButton()->click();
    Pump();
    QCOMPARE(wizard.GetCurrentPage(), DWord(2));
    // The format change does not reset the chosen encoding, so the video page now holds a 4:2:0
    // value it no longer offers, and "Next" is disabled there.
    QCOMPARE(video->GetVideoSettings().pixelEncoding, DWord(20));
    QVERIFY(!wizard.GetNextButton()->isEnabled());
    QCOMPARE(checked.VideoHint(), CEA_ONLY_TEXT);

    // YCbCr 4:2:2 10-Bit can be written: "Next" again, the hint stays.
    SetVideo(video, 14, false, false, false);
    QVERIFY(wizard.GetNextButton()->isEnabled());
    QCOMPARE(checked.VideoHint(), CEA_ONLY_TEXT);
    QVERIFY(!checked.backend.GetConfiguration().is420);
}

void tst_BACKEND_ClassWizardModeCheck::audioPageNeedsARateAndASize_data()
{
    // Rates are seven '0'/'1' characters and sizes three, read position by position as in
    // Expected.
    QTest::addColumn<int>("plug");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<bool>("accepted");
    // clang-format off
    QTest::newRow("HDMI, no rate")            << 2 << "0000000" << "111" << false;
    QTest::newRow("HDMI, no size")            << 2 << "0110000" << "000" << false;
    QTest::newRow("HDMI, neither")            << 2 << "0000000" << "000" << false;
    QTest::newRow("HDMI, 32 kHz at 24 bits")  << 2 << "1000000" << "001" << true;
    QTest::newRow("DisplayPort, no rate")     << 3 << "0000000" << "010" << false;
    QTest::newRow("DisplayPort, 192 kHz at 16 bits") << 3 << "0000001" << "100" << true;
    // clang-format on
}

// The audio descriptor declares a rate and a size: the audio page asks for
// at least one of each before "Next", with a hint; the other pages go on.
void tst_BACKEND_ClassWizardModeCheck::audioPageNeedsARateAndASize()
{
    QFETCH(int, plug);
    QFETCH(QString, rates);
    QFETCH(QString, sizes);
    QFETCH(bool, accepted);

    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    CLASS_WIZARD_AUDIO_SETTINGS* audio = wizard.GetAudioSettingsPage();
    // The route goes through the video page. GoToPage(3) reaches the audio page only because HDMI
    // and DisplayPort carry audio.
    checked.GoToPage(1);
    SetPlugPage(wizard, plug, false, "cea 31");
    checked.GoToPage(3);
    QCOMPARE(wizard.GetCurrentPage(), DWord(3));
    // The untouched audio page already holds an accepted choice, with no hint.
    QVERIFY(wizard.GetNextButton()->isEnabled());
    QCOMPARE(audio->GetInformationText(), QString());

    // Two channels. Only the rate and size strings decide acceptance in these rows.
    SetAudio(audio, 2, rates, sizes);
    QCOMPARE(wizard.GetNextButton()->isEnabled(), accepted);
    const QString hint = accepted ? QString() : AUDIO_CHOICE_TEXT;
    QCOMPARE(audio->GetInformationText(), hint);
    // The label is looked up only when a hint is expected. Accepted rows return before it is used,
    // so the pointer used further down is never null.
    QLabel* hintLabel = hint.isEmpty() ? nullptr : FindByText<QLabel>(audio, hint);
    QCOMPARE(hintLabel != nullptr && !hintLabel->isHidden(), !accepted);
    if (accepted)
        return;

    // The video page goes on; back on the audio page "Next" waits again.
    wizard.GetBackButton()->click();
    Pump();
    QCOMPARE(wizard.GetCurrentPage(), DWord(2));
    QVERIFY(wizard.GetNextButton()->isEnabled());
    wizard.GetNextButton()->click();
    Pump();
    QCOMPARE(wizard.GetCurrentPage(), DWord(3));
    QVERIFY(!wizard.GetNextButton()->isEnabled());
    // One rate and one size: "Next", and the hint is gone.
    SetAudio(audio, 2, "0010000", "100");
    QVERIFY(wizard.GetNextButton()->isEnabled());
    QCOMPARE(audio->GetInformationText(), QString());
    QVERIFY(hintLabel->isHidden());
    wizard.GetNextButton()->click();
    Pump();
    // Page 4 is the summary and save page.
    QCOMPARE(wizard.GetCurrentPage(), DWord(4));
}

void tst_BACKEND_ClassWizardModeCheck::unchangedCheckGivesTheSame()
{
    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    // Custom 5120x2880 with 4:2:0, BT.2020, HDR and 3D set, so that many fields and hints are
    // filled in before the second check.
    SetPlugPage(wizard, 2, false, "custom 5120 2880 60 rb");
    SetVideo(wizard.GetVideoSettingsPage(), 20, true, true, true);
    const T_WIZARD_CONFIGURATION before = checked.backend.GetConfiguration();
    const QString hint = checked.PlugHint();
    const QStringList summary = checked.backend.GetSummary();
    // The check is called directly with page type 4 while nothing on the pages has changed. It
    // must reproduce the stored configuration, the hint and the summary exactly.
    checked.backend.UpdateConfiguration(&wizard, 4);
    CompareConfigurations(checked.backend.GetConfiguration(), before);
    QCOMPARE(checked.PlugHint(), hint);
    QCOMPARE(checked.backend.GetSummary(), summary);
    // The summary has eight lines: plug, format, CEA block, DisplayID block, video, channels,
    // rates and sizes.
    QCOMPARE(summary.size(), 8);
}

void tst_BACKEND_ClassWizardModeCheck::encodingFlags_data()
{
    // The bt2020 column both sets the page's colour space and is expected back unchanged,
    // independent of the encoding.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("is420");
    QTest::addColumn<bool>("isYcc444");
    QTest::addColumn<bool>("isYcc");
    QTest::newRow("RGB 6") << 0 << false << false << false << false;
    QTest::newRow("RGB 16, BT.2020") << 5 << true << false << false << false;
    QTest::newRow("YCbCr 4:4:4 6") << 6 << false << false << true << true;
    QTest::newRow("YCbCr 4:4:4 16") << 11 << false << false << true << true;
    QTest::newRow("YCbCr 4:2:2 6") << 12 << true << false << false << true;
    QTest::newRow("YCbCr 4:2:2 16") << 17 << false << false << false << true;
    QTest::newRow("YCbCr 4:2:0 6") << 18 << false << true << false << true;
    QTest::newRow("YCbCr 4:2:0 8") << 19 << true << true << false << true;
    QTest::newRow("YCbCr 4:2:0 16") << 23 << false << true << false << true;
}

void tst_BACKEND_ClassWizardModeCheck::encodingFlags()
{
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, is420);
    QFETCH(bool, isYcc444);
    QFETCH(bool, isYcc);
    CheckedWizard checked;
    // No plug page is set, so the wizard's default plug applies. The flags must depend on the
    // encoding index alone.
    SetVideo(checked.wizard.GetVideoSettingsPage(), encoding, bt2020, false, false);
    const T_WIZARD_CONFIGURATION c = checked.backend.GetConfiguration();
    QCOMPARE(c.pixelEncoding, Word(encoding));
    QCOMPARE(c.is420, is420);
    QCOMPARE(c.isYcc444, isYcc444);
    QCOMPARE(c.isYcc, isYcc);
    QCOMPARE(c.isBt2020, bt2020);
}

void tst_BACKEND_ClassWizardModeCheck::summary_data()
{
    // Per row: the page structures BuildSummary receives, the DisplayID need passed to it, the
    // eight expected lines, and which table a standard format comes from.
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<int>("formatMode");
    QTest::addColumn<bool>("reducedBlanking");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<bool>("needsDisplayId");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ceaFormat"); // Standard mode: a CTA-861 row, else a DMT one
    // A dash marks a summary line that does not apply to the plug.
    const QString dash = QStringLiteral("-");
    const QString std = QStringLiteral("HDTV 1080p (16:9) 60Hz");
    // clang-format off
    QTest::newRow("Analog")
        << 0 << false << 0 << false << 2 << 0 << false << false << "0110000" << "111" << false
        << QStringList{"Analog", std, dash, dash, dash, dash, dash, dash} << true;
    // DVI also shows dashes, even with HDR, 3D and DisplayID set in the row: those inputs do not
    // reach the summary for this plug.
    QTest::newRow("DVI")
        << 1 << false << 0 << false << 2 << 0 << true << true << "0110000" << "111" << true
        << QStringList{"DVI", std, dash, dash, dash, dash, dash, dash} << true;
    QTest::newRow("HDMI")
        << 2 << false << 0 << false << 2 << 0 << false << false << "0110000" << "111" << false
        << QStringList{"HDMI", std, "CEA Extension Block", dash, "RGB 10-Bit / BT.709",
                       "2x PCM Linear Audio Channels ", "44kHz / 48kHz", "16 Bits / 20 Bits / 24 Bits"} << true;
    // The 3D suffix is appended to the video line with no space before the dash. The comparison is
    // exact, so spacing counts.
    QTest::newRow("HDMI 3D with a CEA-861 format")
        << 2 << false << 0 << false << 2 << 0 << false << true << "0110000" << "111" << false
        << QStringList{"HDMI", std, "CEA Extension Block", dash, "RGB 10-Bit / BT.709- with 3D support",
                       "2x PCM Linear Audio Channels ", "44kHz / 48kHz", "16 Bits / 20 Bits / 24 Bits"} << true;
    // With a DMT row, 3D is dropped and only the HDR suffix shows, which ends in a trailing space.
    QTest::newRow("HDMI 3D with a DMT format: no 3D written")
        << 2 << false << 0 << false << 2 << 0 << true << true << "0110000" << "111" << false
        << QStringList{"HDMI", std, "CEA Extension Block", dash, "RGB 10-Bit / BT.709- with HDR activated ",
                       "2x PCM Linear Audio Channels ", "44kHz / 48kHz", "16 Bits / 20 Bits / 24 Bits"} << false;
    // HDMI in DVI mode keeps the CEA and video lines but turns the three audio lines into dashes.
    QTest::newRow("HDMI DVI mode")
        << 2 << true << 0 << false << 2 << 0 << false << false << "0110000" << "111" << false
        << QStringList{"HDMI", std, "CEA Extension Block", dash, "RGB 10-Bit / BT.709", dash, dash, dash} << true;
    // With DisplayPort the DVI box is ignored, so audio lines appear. Rates "1000001" join as
    // "32kHz / 192kHz", and sizes "000" give an empty line, not a dash.
    QTest::newRow("DisplayPort, DVI box left set, custom RB, DisplayID, 3D not written")
        << 3 << true << 1 << true << 14 << 1 << true << true << "1000001" << "000" << true
        << QStringList{"DisplayPort", "Custom Format 1920x1080 @ 60Hz RB", "CEA Extension Block",
                       "DisplayID Extension Block",
                       "YCbCr 4:2:2 10-Bit / BT.2020- with HDR activated ",
                       "2x PCM Linear Audio Channels ", "32kHz / 192kHz", ""} << true;
    // With no rate chosen, the rates line is empty, while the single size gives "16 Bits".
    QTest::newRow("HDMI custom without RB, HDR only, no rate")
        << 2 << false << 1 << false << 1 << 0 << true << false << "0000000" << "100" << false
        << QStringList{"HDMI", "Custom Format 1920x1080 @ 60Hz", "CEA Extension Block", dash,
                       "RGB 8-Bit / BT.709- with HDR activated ", "2x PCM Linear Audio Channels ", "", "16 Bits"} << true;
    // clang-format on
}

void tst_BACKEND_ClassWizardModeCheck::summary()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(int, formatMode);
    QFETCH(bool, reducedBlanking);
    QFETCH(int, encoding);
    QFETCH(int, colorSpace);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(QString, rates);
    QFETCH(QString, sizes);
    QFETCH(bool, needsDisplayId);
    QFETCH(QStringList, lines);
    QFETCH(bool, ceaFormat);

    // The page structures are built by hand and passed to the static BuildSummary, so this test
    // does not involve the wizard or the back-end instance.
    T_WIZARD_PLUG_FORMAT p;
    p.plugType = DWord(plug);
    p.plugName = PlugTypeNameList.at(plug);
    p.dviMode = dviMode;
    p.formatMode = DWord(formatMode);
    // Only standard mode (formatMode 0) has a name and a table format.
    p.formatName = formatMode == 0 ? QStringLiteral("HDTV 1080p (16:9) 60Hz") : QString();
    if (formatMode == 0)
        p.format = ceaFormat ? *GetCeaFormat(31) : TableFormat(QStringLiteral("dmtid 52"));
    // Custom mode always uses 1920x1080, and every row uses 60 Hz, which appear in the expected
    // custom format line.
    p.customHActive = formatMode == 1 ? 1920 : 0;
    p.customVActive = formatMode == 1 ? 1080 : 0;
    p.reducedBlanking = reducedBlanking;
    p.refreshRate = 60;
    T_WIZARD_VIDEO_SETTINGS v;
    v.pixelEncoding = DWord(encoding);
    v.pixelEncodingName = PixelEncodingNameList.at(encoding);
    v.colorSpace = DWord(colorSpace);
    v.colorSpaceName = colorSpace == 0 ? QStringLiteral("BT.709") : QStringLiteral("BT.2020");
    v.hdr = hdr;
    v.threeD = threeD;
    T_WIZARD_AUDIO_SETTINGS a;
    a.channels = 2;
    // Names are appended in index order, which gives the order of the joined line: for "1000001",
    // "32kHz / 192kHz".
    for (int i = 0; i < 7; ++i)
        if (rates.at(i) == QLatin1Char('1'))
            a.frequencyNames.append(AudioSampleRateNameList.at(i));
    for (int i = 0; i < 3; ++i)
        if (sizes.at(i) == QLatin1Char('1'))
            a.bitDepthNames.append(AudioSampleSizeNameList.at(i));
    QCOMPARE(CLASS_BACKEND_WIZARD_MODE::BuildSummary(p, v, a, needsDisplayId), lines);
}

void tst_BACKEND_ClassWizardModeCheck::summaryPageFollowsTheCheck()
{
    CheckedWizard checked;
    CLASS_APP_WIZARD& wizard = checked.wizard;
    // The summary page is filled on each check, without anyone visiting it.
    SetPlugPage(wizard, 2, false, "custom 5120 2880 60 rb");
    CLASS_WIZARD_SUMMARY_SAVE* page = wizard.GetSummaryPage();
    QCOMPARE(page->GetSummaryLine(0), QStringLiteral("HDMI"));
    QCOMPARE(page->GetSummaryLine(1), QStringLiteral("Custom Format 5120x2880 @ 60Hz RB"));
    QCOMPARE(page->GetSummaryLine(3), QStringLiteral("DisplayID Extension Block"));
    SetPlugPage(wizard, 0, false, "cea 31");
    QCOMPARE(page->GetSummaryLine(0), QStringLiteral("Analog"));
    for (int i = 2; i < 8; ++i)
        QCOMPARE(page->GetSummaryLine(i), QStringLiteral("-"));
}

void tst_BACKEND_ClassWizardModeCheck::wizardToFile_data()
{
    // Per row: the page settings, the audio settings, the saved file's size in bytes, and the
    // route, the current page recorded after each step.
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("route"); // pages visited after "NEW"
    // clang-format off
    QTest::newRow("HDMI 1080p60 RGB 8 defaults audio")  << 2 << false << "cea 31" << 1 << false << false << false << 2 << "0110000" << "111" << 256 << "1234";
    QTest::newRow("HDMI 4K60 YCbCr 4:2:0 10 BT.2020 HDR") << 2 << false << "vic 97" << 20 << true << true << false << 8 << "1111111" << "001" << 256 << "1234";
    QTest::newRow("HDMI 1080p 3D YCbCr 4:4:4 12")      << 2 << false << "cea 31" << 9 << false << false << true << 6 << "0010100" << "110" << 256 << "1234";
    // Route "124" means the audio page is skipped, because HDMI in DVI mode carries no audio.
    QTest::newRow("HDMI DVI mode DMT 1280x1024")         << 2 << true << "dmtid 23" << 1 << false << false << false << 2 << "0110000" << "111" << 256 << "124";
    QTest::newRow("HDMI custom 5120x2880 RB")            << 2 << false << "custom 5120 2880 60 rb" << 7 << false << false << false << 2 << "0110000" << "111" << 384 << "1234";
    QTest::newRow("HDMI 4K120: DisplayID timing")        << 2 << false << "vic 118" << 19 << true << true << true << 2 << "0110000" << "111" << 384 << "1234";
    QTest::newRow("DisplayPort DMT 4096x2160")           << 3 << false << "dmtid 58" << 3 << false << false << false << 2 << "0110000" << "111" << 384 << "1234";
    // The DVI box left checked with DisplayPort still leads through the audio page.
    QTest::newRow("DisplayPort 1440p HDR 3D")            << 3 << true << "dmtid 51" << 13 << true << true << true << 3 << "0000011" << "010" << 256 << "1234";
    QTest::newRow("DisplayPort custom 2560x1080 CRT")   << 3 << false << "custom 2560 1080 50" << 2 << false << false << false << 2 << "0110000" << "111" << 256 << "1234";
    // DVI keeps the video page disabled. Its encoding 2 is set anyway through the forced enable
    // below.
    QTest::newRow("DVI 1080p60, video page left at 10 bits") << 1 << false << "cea 31" << 2 << false << false << false << 2 << "0110000" << "111" << 128 << "124";
    QTest::newRow("Analog 640x480")                      << 0 << false << "dmtid 04" << 2 << false << false << false << 2 << "0110000" << "111" << 128 << "124";
    QTest::newRow("Analog custom 1280x1024 75")          << 0 << false << "custom 1280 1024 75" << 2 << false << false << false << 2 << "0110000" << "111" << 128 << "124";
    // clang-format on
}

void tst_BACKEND_ClassWizardModeCheck::wizardToFile()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(int, channels);
    QFETCH(QString, rates);
    QFETCH(QString, sizes);
    QFETCH(int, size);
    QFETCH(QString, route);

    // The shell's own objects: the main widget holds the wizard, the main
    // back-end checks through SLOT_UpdateConfiguration and saves through
    // SLOT_SaveModeWizardEdid.
    QTemporaryDir folder;
    // The temporary folder is removed when the test ends, with the saved file inside it.
    QVERIFY(folder.isValid());
    // Every file dialog is answered with the paths in dialogs.files, and every request and message
    // is recorded for the checks below.
    DialogResponder dialogs;
    CLASS_MAIN_WIDGET mainWidget;
    // The main back-end is built on the main widget, so the wizard's signals go through the
    // shell's own connections instead of CheckedWizard's.
    CLASS_MAIN_BACKEND mainBackend(&mainWidget);
    CLASS_APP_WIZARD* wizard = mainWidget.GetWizard();
    wizard->SkipSplashScreen();
    Pump();

    // The walk: "NEW", the plug page, "Next", the video page, "Next", the
    // audio page when the plug carries audio, "Next", "Save As...".
    QString visited;
    FindByText<QPushButton>(wizard->GetOpenNewPage(), QStringLiteral("NEW"))->click();
    Pump();
    // Each step appends the page number reached, which builds up the route string compared below.
    visited += QString::number(wizard->GetCurrentPage());
    SetPlugPage(*wizard, plug, dviMode, format);
    wizard->GetNextButton()->click();
    Pump();
    visited += QString::number(wizard->GetCurrentPage());
    // Set even where the page is disabled (Analog, DVI): it must not matter.
    wizard->GetVideoSettingsPage()->setEnabled(true);
    SetVideo(wizard->GetVideoSettingsPage(), encoding, bt2020, hdr, threeD);
    wizard->GetNextButton()->click();
    Pump();
    visited += QString::number(wizard->GetCurrentPage());
    // The audio page is set only when the wizard actually stopped on it, page 3.
    if (wizard->GetCurrentPage() == 3)
    {
        SetAudio(wizard->GetAudioSettingsPage(), channels, rates, sizes);
        wizard->GetNextButton()->click();
        Pump();
        visited += QString::number(wizard->GetCurrentPage());
    }
    QCOMPARE(visited, route);
    // On the last page, "Next" is hidden and "Save As..." is shown.
    QVERIFY(wizard->GetNextButton()->isHidden());
    QVERIFY(!wizard->GetSaveAsButton()->isHidden());

    // When the route skipped the audio page, the test expects the audio page's untouched values, 2
    // channels, rates "0110000" and sizes "111", instead of the row's audio columns.
    const T_WIZARD_CONFIGURATION expected =
        route.contains(QLatin1Char('3'))
            ? Expected(plug, dviMode, format, encoding, bt2020, hdr, threeD, channels, rates, sizes)
            : Expected(plug, dviMode, format, encoding, bt2020, hdr, threeD, 2, "0110000", "111");
    CompareConfigurations(mainBackend.GetWizardBackend()->GetConfiguration(), expected);

    const QString path = folder.filePath(QStringLiteral("wizard.bin"));
    // The responder hands this path to the save dialog.
    dialogs.files = {path};
    wizard->GetSaveAsButton()->click();
    Pump();
    // Exactly one file request and no message show that the save went through without an error
    // dialog.
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QVERIFY(dialogs.messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.size(), size);
    // The file must equal the bytes the back-end's static generator makes from the expected
    // configuration, with the current date, compared as spaced hex so a mismatch shows the
    // differing bytes.
    QCOMPARE(saved.toHex(' '),
             CLASS_BACKEND_WIZARD_MODE::GetEdidData(expected, QDate::currentDate()).toHex(' '));

    // Switching to the advanced mode shows what the wizard saved: the panes
    // give back the very same bytes.
    mainBackend.SLOT_LoadWizardInfoInAdvanced();
    Pump();
    QCOMPARE(mainBackend.GetAdvancedBackend()->GetEdidData().toHex(' '), saved.toHex(' '));
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_BACKEND_ClassWizardModeCheck::advancedModeGivesTheWizardsBytes_data()
{
    // The rows come from the shared configuration table, which also supplies the "audio" column
    // fetched below.
    AddWizardConfigurationTable();
}

// Every configuration of the table that the independent decoder checks:
// the advanced mode, loaded from the wizard's configuration, gives back the
// wizard's own bytes.
void tst_BACKEND_ClassWizardModeCheck::advancedModeGivesTheWizardsBytes()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(QString, audio);

    // The configuration is built directly, without the pages, and put straight into the wizard
    // back-end.
    const T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, bt2020, hdr, threeD, audio);
    DialogResponder dialogs;
    CLASS_MAIN_WIDGET mainWidget;
    CLASS_MAIN_BACKEND mainBackend(&mainWidget);
    mainBackend.GetWizardBackend()->SetConfiguration(c);
    mainBackend.SLOT_LoadWizardInfoInAdvanced();
    Pump();
    // The wizard's bytes are generated with the current date, and the advanced back-end must
    // produce the same bytes with no message shown.
    const QByteArray wizardBytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, QDate::currentDate());
    QCOMPARE(mainBackend.GetAdvancedBackend()->GetEdidData().toHex(' '), wizardBytes.toHex(' '));
    QVERIFY(dialogs.messages.isEmpty());
}

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_BACKEND_ClassWizardModeCheck)
#include "tst_BACKEND_ClassWizardModeCheck.moc"
