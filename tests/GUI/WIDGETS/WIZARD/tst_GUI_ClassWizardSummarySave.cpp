// The summary page: eight caption rows filled by the back-end, and the three
// buttons that ask for the advanced mode, a new EDID or an open file.

#include <QSignalSpy>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardSummarySave.h"
#include "WizardTestSupport.h"

// Checks the summary page's eight caption rows and its three request buttons. Each row's value
// label is empty until SLOT_UpdateSummaryText fills the rows in order, after which GetSummaryLine
// returns the same texts. Each button must emit its own request once, only after Pump(), and never
// the save request.
class tst_GUI_ClassWizardSummarySave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DezaRegisterTypes(); }
    void captionsAndLines();
    void buttonsSignalOnceLater_data();
    void buttonsSignalOnceLater();
};

// Value labels are found through their captions, so line i must land beside caption i.
void tst_GUI_ClassWizardSummarySave::captionsAndLines()
{
    CLASS_WIZARD_SUMMARY_SAVE page;
    const QStringList captions = {"Plug Type :",         "Preferred Format :",          "Extension 1 :",
                                  "Extension 2 :",       "Bit Depth and Color Space :", "Audio Format :",
                                  "Audio Frequencies :", "Audio Bit Sampling :"};
    for (int i = 0; i < 8; ++i)
    {
        QLabel* value = FindByCaption<QLabel>(&page, captions.at(i));
        QVERIFY2(value, qPrintable(captions.at(i)));
        QVERIFY(value->text().isEmpty());
    }
    // Texts are compared exactly, including the trailing space of the audio format line.
    const QStringList lines = {"HDMI",
                               "HDTV 1080p (16:9) 60Hz",
                               "CEA Extension Block",
                               "-",
                               "RGB 10-Bit / BT.709",
                               "2x PCM Linear Audio Channels ",
                               "44kHz / 48kHz",
                               "16 Bits / 20 Bits / 24 Bits"};
    page.SLOT_UpdateSummaryText(lines);
    for (int i = 0; i < 8; ++i)
    {
        QCOMPARE(FindByCaption<QLabel>(&page, captions.at(i))->text(), lines.at(i));
        QCOMPARE(page.GetSummaryLine(i), lines.at(i));
    }
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("Summary")));
}

// Two button texts start with a space, so they must be looked up exactly as written.
void tst_GUI_ClassWizardSummarySave::buttonsSignalOnceLater_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("advanced") << "Switch to Advanced Mode";
    QTest::newRow("new") << " New EDID";
    QTest::newRow("open") << " Open EDID";
}

// All four spies are attached before the click, so an emission of a wrong request or of the save
// request would be counted.
void tst_GUI_ClassWizardSummarySave::buttonsSignalOnceLater()
{
    QFETCH(QString, button);
    CLASS_WIZARD_SUMMARY_SAVE page;
    QSignalSpy advanced(&page, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestAdvancedMode);
    QSignalSpy newEdid(&page, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestNewEdid);
    QSignalSpy open(&page, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestOpenEdid);
    QSignalSpy save(&page, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestSaveWizard);
    QPushButton* pushButton = FindByText<QPushButton>(&page, button);
    QVERIFY(pushButton);
    pushButton->click();
    // Nothing has arrived yet, because the requests are delivered only once the event loop runs.
    QCOMPARE(advanced.size() + newEdid.size() + open.size(), 0);
    Pump();
    // For each row exactly one of the three expected counts is 1.
    QCOMPARE(advanced.size(), button.startsWith(QLatin1String("Switch")) ? 1 : 0);
    QCOMPARE(newEdid.size(), button == QLatin1String(" New EDID") ? 1 : 0);
    QCOMPARE(open.size(), button == QLatin1String(" Open EDID") ? 1 : 0);
    QCOMPARE(save.size(), 0);
}

QTEST_MAIN(tst_GUI_ClassWizardSummarySave)
#include "tst_GUI_ClassWizardSummarySave.moc"
