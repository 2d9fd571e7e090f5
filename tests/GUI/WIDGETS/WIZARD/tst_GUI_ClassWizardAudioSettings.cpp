// The audio settings page: channel count, sample rates and sizes, the
// record with its name lists and bit arrays, signals and reset.

#include <QSignalSpy>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardAudioSettings.h"
#include "WizardTestSupport.h"

// Checks the audio settings page through its record and its child widgets. Each data row sets a
// channel count and two bit strings, and the record's channel count, name lists and bit arrays
// must then match them. Other slots check four more behaviours. The channel spin box clamps to 1
// to 8. Control changes reach SIGNAL_ChangeInConfiguration only after Pump(), each with the
// argument 3. ResetPage brings back the defaults and signals only when the channel count differs.
// The hint label shows and hides with the information text.
class tst_GUI_ClassWizardAudioSettings : public QObject
{
    Q_OBJECT

private slots:
    // Called once before the first test slot, so whatever it registers is in place for every page
    // built below.
    void initTestCase() { DezaRegisterTypes(); }
    void record_data();
    void record();
    void channelRange();
    void changesSignal();
    void resetPage();
    void hint();
};

// Each rate string has seven characters and each size string three, one per checkbox in list
// order. A '1' at position i means that box is ticked, and the name lists hold the ticked names in
// the same order; for example "0110000" ticks positions 1 and 2, giving 44kHz and 48kHz.
void tst_GUI_ClassWizardAudioSettings::record_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("rates");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QStringList>("rateNames");
    QTest::addColumn<QStringList>("sizeNames");
    QTest::newRow("defaults") << 2 << "0110000"
                              << "111" << QStringList{"44kHz", "48kHz"}
                              << QStringList{"16 Bits", "20 Bits", "24 Bits"};
    QTest::newRow("nothing checked") << 1 << "0000000"
                                     << "000" << QStringList{} << QStringList{};
    QTest::newRow("32 kHz only") << 8 << "1000000"
                                 << "100" << QStringList{"32kHz"} << QStringList{"16 Bits"};
    QTest::newRow("88 kHz only") << 3 << "0001000"
                                 << "010" << QStringList{"88kHz"} << QStringList{"20 Bits"};
    QTest::newRow("96 kHz only") << 4 << "0000100"
                                 << "001" << QStringList{"96kHz"} << QStringList{"24 Bits"};
    // Pairs a single rate with no sizes, so an empty size name list is expected next to a
    // non-empty rate list.
    QTest::newRow("176 kHz only") << 5 << "0000010"
                                  << "000" << QStringList{"176kHz"} << QStringList{};
    QTest::newRow("every rate") << 6 << "1111111"
                                << "111" << QStringList{"32kHz", "44kHz",  "48kHz", "88kHz",
                                                        "96kHz", "176kHz", "192kHz"}
                                << QStringList{"16 Bits", "20 Bits", "24 Bits"};
}

// A fresh page is built for each row, so earlier rows leave nothing behind, and bit i of each
// array must match character i of the row's string.
void tst_GUI_ClassWizardAudioSettings::record()
{
    QFETCH(int, channels);
    QFETCH(QString, rates);
    QFETCH(QString, sizes);
    QFETCH(QStringList, rateNames);
    QFETCH(QStringList, sizeNames);
    CLASS_WIZARD_AUDIO_SETTINGS page;
    SetAudio(&page, channels, rates, sizes);
    const T_WIZARD_AUDIO_SETTINGS record = page.GetAudioSettings();
    QCOMPARE(record.channels, DWord(channels));
    QCOMPARE(record.frequencyNames, rateNames);
    QCOMPARE(record.bitDepthNames, sizeNames);
    // The sizes are checked before testBit, so a failure stops the test before an out-of-range bit
    // is read; all seven and three bits must exist even when none is set.
    QCOMPARE(record.frequencies.size(), 7);
    QCOMPARE(record.bitDepths.size(), 3);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(record.frequencies.testBit(i), rates.at(i) == QLatin1Char('1'));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(record.bitDepths.testBit(i), sizes.at(i) == QLatin1Char('1'));
}

// QSpinBox clamps values outside its range, so 0 becomes the minimum 1 and 9 becomes the maximum
// 8.
void tst_GUI_ClassWizardAudioSettings::channelRange()
{
    CLASS_WIZARD_AUDIO_SETTINGS page;
    QSpinBox* channels = page.findChild<QSpinBox*>();
    channels->setValue(0);
    QCOMPARE(channels->value(), 1);
    channels->setValue(9);
    QCOMPARE(channels->value(), 8);
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("Linear PCM")));
    QVERIFY(FindByText<QLabel>(
        &page,
        QStringLiteral(
            "For more audio features, please select the advanced configuration mode in the next Screen.")));
}

// Clicks every rate and size box and changes the channel count: ten clicks plus one spin change
// give the 11 queued emissions, each carrying 3.
void tst_GUI_ClassWizardAudioSettings::changesSignal()
{
    CLASS_WIZARD_AUDIO_SETTINGS page;
    // Events pending from construction are drained first, so the spy counts only what follows.
    Pump();
    QSignalSpy changes(&page, &CLASS_WIZARD_AUDIO_SETTINGS::SIGNAL_ChangeInConfiguration);
    for (const QString& name : AudioSampleRateNameList + AudioSampleSizeNameList)
        FindByCaption<QCheckBox>(&page, name)->click();
    page.findChild<QSpinBox*>()->setValue(5);
    QCOMPARE(changes.size(), 0);
    Pump();
    QCOMPARE(changes.size(), 11);
    for (const QList<QVariant>& emission : changes)
        QCOMPARE(emission.at(0).value<DWord>(), DWord(3));
}

void tst_GUI_ClassWizardAudioSettings::resetPage()
{
    CLASS_WIZARD_AUDIO_SETTINGS page;
    // Departs from the defaults in rates and sizes only, keeping channels at 2.
    SetAudio(&page, 2, "0000001", "000");
    QSignalSpy changes(&page, &CLASS_WIZARD_AUDIO_SETTINGS::SIGNAL_ChangeInConfiguration);
    page.ResetPage();
    Pump();
    // The boxes are set without a signal; the channel count was already 2.
    QCOMPARE(changes.size(), 0);
    const T_WIZARD_AUDIO_SETTINGS record = page.GetAudioSettings();
    QCOMPARE(record.frequencyNames, QStringList({"44kHz", "48kHz"}));
    QCOMPARE(record.bitDepthNames, QStringList({"16 Bits", "20 Bits", "24 Bits"}));
    // A changed channel count comes back with a signal.
    page.findChild<QSpinBox*>()->setValue(6);
    Pump();
    // Drops the signal from the spin change, so the count below covers the reset alone.
    changes.clear();
    page.ResetPage();
    Pump();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(page.GetAudioSettings().channels, DWord(2));
}

// The back-end's hint shows above the fixed information text while it is not
// empty.
void tst_GUI_ClassWizardAudioSettings::hint()
{
    // The page is shown because isVisible is false for every child of a hidden window, which would
    // make the visibility checks meaningless.
    CLASS_WIZARD_AUDIO_SETTINGS page;
    page.show();
    Pump();
    const QString text = QStringLiteral("Check at least one audio frequency and one bit sampling.");
    QVERIFY(FindByText<QLabel>(&page, text) == nullptr);
    page.SetInformationText(text);
    QLabel* label = FindByText<QLabel>(&page, text);
    QVERIFY(label != nullptr);
    QVERIFY(label->isVisible());
    QCOMPARE(page.GetInformationText(), text);
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("For more audio features, please select the advanced "
                                                     "configuration mode in the next Screen.")) != nullptr);
    // The empty text hides the label, and the pointer taken earlier is still used to check that.
    page.SetInformationText(QString());
    QVERIFY(!label->isVisible());
    QCOMPARE(page.GetInformationText(), QString());
}

QTEST_MAIN(tst_GUI_ClassWizardAudioSettings)
#include "tst_GUI_ClassWizardAudioSettings.moc"
