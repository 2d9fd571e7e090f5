// The video settings page: the 24 encodings, the colour-space switch, HDR
// and 3D, the information text and the bandwidth check by plug.

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/GUI_Resources.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardVideoSettings.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "WizardTestSupport.h"

// Checks the video settings page: the 24-entry encoding list with its bits and colour format, the
// default record and the two colour-space toggle buttons. It also checks when
// SIGNAL_ChangeInConfiguration fires: queued for user changes, at once from SLOT_ColorSpaceChanged
// and ResetPage, and always with argument 2. Further slots cover the information icon and the pass
// or fail answer of SLOT_UpdatePixelEncodingList for CTA-861 formats on each plug.
// OfferCeaFormatChoices must disable 3D and the YCbCr 4:2:0 entries when CTA-861 choices are
// withdrawn, and enable them again.
class tst_GUI_ClassWizardVideoSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DezaRegisterTypes();
        InitDezaResources();
    }
    void encodingList_data();
    void encodingList();
    void newPage();
    void colorSpace();
    void changesSignal();
    void informationText();
    void bandwidthCheck_data();
    void bandwidthCheck();
    void resetPage();
    void ceaFormatChoices();
};

// Indices run in four blocks of six with colour formats 0 to 3: RGB 0-5, YCbCr 4:4:4 6-11, 4:2:2
// 12-17 and 4:2:0 18-23. Within a block, the sampled offsets 0 to 3 give 6, 8, 10 and 12 bits, and
// offset 5 gives 16 bits.
void tst_GUI_ClassWizardVideoSettings::encodingList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("colorFormat");
    QTest::newRow("0") << 0 << "RGB 6-Bit" << 6 << 0;
    QTest::newRow("2") << 2 << "RGB 10-Bit" << 10 << 0;
    QTest::newRow("5") << 5 << "RGB 16-Bit" << 16 << 0;
    QTest::newRow("6") << 6 << "YCbCr 4:4:4 6-Bit" << 6 << 1;
    QTest::newRow("11") << 11 << "YCbCr 4:4:4 16-Bit" << 16 << 1;
    QTest::newRow("13") << 13 << "YCbCr 4:2:2 8-Bit" << 8 << 2;
    QTest::newRow("17") << 17 << "YCbCr 4:2:2 16-Bit" << 16 << 2;
    QTest::newRow("18") << 18 << "YCbCr 4:2:0 6-Bit" << 6 << 3;
    QTest::newRow("21") << 21 << "YCbCr 4:2:0 12-Bit" << 12 << 3;
    QTest::newRow("23") << 23 << "YCbCr 4:2:0 16-Bit" << 16 << 3;
}

// The free functions are checked first, then the page, where the combo index must reach the record
// as both number and name.
void tst_GUI_ClassWizardVideoSettings::encodingList()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, bits);
    QFETCH(int, colorFormat);
    QCOMPARE(PixelEncodingNameList.size(), 24);
    QCOMPARE(PixelEncodingNameList.at(index), text);
    QCOMPARE(PixelEncodingBitsPerComponent(DWord(index)), DWord(bits));
    QCOMPARE(PixelEncodingColorFormat(DWord(index)), DWord(colorFormat));
    CLASS_WIZARD_VIDEO_SETTINGS page;
    QComboBox* combo = page.findChild<QComboBox*>();
    QCOMPARE(combo->count(), 24);
    combo->setCurrentIndex(index);
    const T_WIZARD_VIDEO_SETTINGS record = page.GetVideoSettings();
    QCOMPARE(record.pixelEncoding, DWord(index));
    QCOMPARE(record.pixelEncodingName, text);
}

// Defaults: RGB 10-Bit (index 2), BT.709 (0) checked, HDR and 3D off.
void tst_GUI_ClassWizardVideoSettings::newPage()
{
    CLASS_WIZARD_VIDEO_SETTINGS page;
    const T_WIZARD_VIDEO_SETTINGS record = page.GetVideoSettings();
    QCOMPARE(record.pixelEncoding, DWord(2));
    QCOMPARE(record.pixelEncodingName, QStringLiteral("RGB 10-Bit"));
    QCOMPARE(record.colorSpace, DWord(0));
    QCOMPARE(record.colorSpaceName, QStringLiteral("BT.709"));
    QVERIFY(!record.hdr);
    QVERIFY(!record.threeD);
    QPushButton* bt709 = FindByText<QPushButton>(&page, QStringLiteral("BT.709"));
    QPushButton* bt2020 = FindByText<QPushButton>(&page, QStringLiteral("BT.2020"));
    QCOMPARE(bt709->objectName(), QStringLiteral("firstchild"));
    QCOMPARE(bt2020->objectName(), QStringLiteral("lastchild"));
    QVERIFY(bt709->isChecked());
    QVERIFY(!bt2020->isChecked());
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("Video Settings")));
}

void tst_GUI_ClassWizardVideoSettings::colorSpace()
{
    CLASS_WIZARD_VIDEO_SETTINGS page;
    Pump();
    QSignalSpy changes(&page, &CLASS_WIZARD_VIDEO_SETTINGS::SIGNAL_ChangeInConfiguration);
    QPushButton* bt709 = FindByText<QPushButton>(&page, QStringLiteral("BT.709"));
    QPushButton* bt2020 = FindByText<QPushButton>(&page, QStringLiteral("BT.2020"));
    // The click's signal arrives only after Pump(), one per click.
    bt2020->click();
    Pump();
    QVERIFY(bt2020->isChecked());
    QVERIFY(!bt709->isChecked());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(page.GetVideoSettings().colorSpace, DWord(1));
    QCOMPARE(page.GetVideoSettings().colorSpaceName, QStringLiteral("BT.2020"));
    // The checked button again: signals, changes nothing.
    bt2020->click();
    Pump();
    QVERIFY(bt2020->isChecked());
    QCOMPARE(changes.size(), 2);
    // The slot signals at once.
    page.SLOT_ColorSpaceChanged(0);
    QCOMPARE(changes.size(), 3);
    QVERIFY(bt709->isChecked());
    // The third emission is the one from the slot, and it carries 2 like the others.
    QCOMPARE(changes.at(2).at(0).value<DWord>(), DWord(2));
}

void tst_GUI_ClassWizardVideoSettings::changesSignal()
{
    CLASS_WIZARD_VIDEO_SETTINGS page;
    Pump();
    QSignalSpy changes(&page, &CLASS_WIZARD_VIDEO_SETTINGS::SIGNAL_ChangeInConfiguration);
    QCheckBox* hdr = FindByCaption<QCheckBox>(&page, QStringLiteral("HDR"));
    QCheckBox* threeD = FindByCaption<QCheckBox>(&page, QStringLiteral("3D"));
    // Set by code: no signal from the boxes.
    hdr->setChecked(true);
    threeD->setChecked(true);
    Pump();
    QCOMPARE(changes.size(), 0);
    QVERIFY(page.GetVideoSettings().hdr);
    QVERIFY(page.GetVideoSettings().threeD);
    // User clicks signal while setChecked did not, and the combo's index change signals even when
    // set from code, giving three queued emissions.
    hdr->click();
    threeD->click();
    page.findChild<QComboBox*>()->setCurrentIndex(7);
    QCOMPARE(changes.size(), 0);
    Pump();
    QCOMPARE(changes.size(), 3);
    for (const QList<QVariant>& emission : changes)
        QCOMPARE(emission.at(0).value<DWord>(), DWord(2));
}

// The single label with a pixmap is the information icon. It stays hidden while the text is empty
// and is shown once a text is set.
void tst_GUI_ClassWizardVideoSettings::informationText()
{
    CLASS_WIZARD_VIDEO_SETTINGS page;
    QList<QLabel*> icons;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            icons.append(label);
    QCOMPARE(icons.size(), 1);
    QVERIFY(icons.at(0)->isHidden());
    page.SetInformationText(QStringLiteral("Your configuration only works with HDMI 2.1 or higher."));
    QVERIFY(!icons.at(0)->isHidden());
    QVERIFY(
        FindByText<QLabel>(&page, QStringLiteral("Your configuration only works with HDMI 2.1 or higher.")));
    page.SetInformationText(QString());
    QVERIFY(icons.at(0)->isHidden());
}

// Plug indices are 0 Analog, 1 DVI, 2 HDMI and 3 DisplayPort, as the row names show. The names
// carry 594 MHz times bits per pixel: 24 bits gives 14.256 Gbit/s for RGB 8 and 4:2:2 12, 36 gives
// 21.384 for RGB 12, and 48 gives about 28.5 for RGB 16. HDMI passes the first and fails the
// second; DisplayPort passes the second and fails the third.
void tst_GUI_ClassWizardVideoSettings::bandwidthCheck_data()
{
    QTest::addColumn<int>("ceaRow");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("passes");
    // CTA-861 3840x2160 60 Hz, 594 MHz (VIC 97).
    const int uhd60 = FindCeaFormatByVic(97, nullptr).tableRow;
    QTest::newRow("4K60 HDMI YCbCr 4:2:2 12 (14.256 Gbit/s)") << uhd60 << 15 << 2 << true;
    QTest::newRow("4K60 HDMI RGB 12 (21.384 Gbit/s)") << uhd60 << 3 << 2 << false;
    QTest::newRow("4K60 HDMI RGB 8 (14.256 Gbit/s)") << uhd60 << 1 << 2 << true;
    QTest::newRow("4K60 HDMI RGB 10") << uhd60 << 2 << 2 << false;
    QTest::newRow("4K60 HDMI YCbCr 4:2:0 10") << uhd60 << 20 << 2 << true;
    QTest::newRow("4K60 DisplayPort RGB 12") << uhd60 << 3 << 3 << true;
    QTest::newRow("4K60 DisplayPort RGB 16 (28.5 Gbit/s)") << uhd60 << 5 << 3 << false;
    // CTA-861 row 31 is the 1080p60 entry that the plug page also uses as its default.
    QTest::newRow("1080p60 DVI RGB 8 (interface 7)") << 31 << 1 << 1 << true;
    QTest::newRow("4K60 DVI RGB 8") << uhd60 << 1 << 1 << false;
    QTest::newRow("4K60 Analog RGB 8: interface 0 (8.16 Gbit/s)") << uhd60 << 1 << 0 << false;
    QTest::newRow("1080p60 Analog RGB 8: interface 0") << 31 << 1 << 0 << true;
}

void tst_GUI_ClassWizardVideoSettings::bandwidthCheck()
{
    QFETCH(int, ceaRow);
    QFETCH(int, encoding);
    QFETCH(int, plug);
    QFETCH(bool, passes);
    CLASS_WIZARD_VIDEO_SETTINGS page;
    page.findChild<QComboBox*>()->setCurrentIndex(encoding);
    // The return value must be the pass or fail that the row expects.
    QCOMPARE(page.SLOT_UpdatePixelEncodingList(GetCeaFormat(ceaRow), plug), passes);
    // The page leaves its list as it was.
    QCOMPARE(page.findChild<QComboBox*>()->count(), 24);
    QCOMPARE(page.findChild<QComboBox*>()->currentIndex(), encoding);
}

void tst_GUI_ClassWizardVideoSettings::resetPage()
{
    CLASS_WIZARD_VIDEO_SETTINGS page;
    // Starts from the last encoding with every flag set, so each default that comes back is a real
    // change.
    SetVideo(&page, 23, true, true, true);
    QCOMPARE(page.GetVideoSettings().pixelEncoding, DWord(23));
    QSignalSpy changes(&page, &CLASS_WIZARD_VIDEO_SETTINGS::SIGNAL_ChangeInConfiguration);
    page.ResetPage();
    QCOMPARE(changes.size(), 1); // from the colour-space slot, at once
    const T_WIZARD_VIDEO_SETTINGS record = page.GetVideoSettings();
    QCOMPARE(record.pixelEncoding, DWord(2));
    QCOMPARE(record.colorSpace, DWord(0));
    QVERIFY(!record.hdr);
    QVERIFY(!record.threeD);
}

// 3D and the six YCbCr 4:2:0 entries (18-23) are offered for a CTA-861
// format only: taken away, the 3D box is unchecked and disabled (without a
// change signal, the check that took it away has run) and the 4:2:0 entries
// are disabled; a current 4:2:0 entry stays current.
void tst_GUI_ClassWizardVideoSettings::ceaFormatChoices()
{
    // 4:2:0 12-Bit (21) is chosen first, so the test can show a disabled entry that stays current.
    CLASS_WIZARD_VIDEO_SETTINGS page;
    SetVideo(&page, 21, false, false, true);
    QCheckBox* threeD = FindByCaption<QCheckBox>(&page, QStringLiteral("3D"));
    // Per-item enabled flags can only be read through a QStandardItemModel; the QVERIFY stops the
    // test before a null pointer is used.
    auto* model = qobject_cast<QStandardItemModel*>(page.findChild<QComboBox*>()->model());
    QVERIFY(model != nullptr);
    QSignalSpy changes(&page, &CLASS_WIZARD_VIDEO_SETTINGS::SIGNAL_ChangeInConfiguration);

    page.OfferCeaFormatChoices(false);
    Pump();
    QVERIFY(!threeD->isChecked());
    QVERIFY(!threeD->isEnabled());
    // Index 18 is where the 4:2:0 block starts, so entries below it stay enabled and the rest are
    // disabled.
    for (int index = 0; index < 24; ++index)
        QVERIFY2(model->item(index)->isEnabled() == (index < 18), qPrintable(QString::number(index)));
    QCOMPARE(page.GetVideoSettings().pixelEncoding, DWord(21));
    QVERIFY(!page.GetVideoSettings().threeD);
    QCOMPARE(changes.size(), 0);

    // Offering the choices again enables 3D but does not tick it again.
    page.OfferCeaFormatChoices(true);
    QVERIFY(threeD->isEnabled());
    QVERIFY(!threeD->isChecked());
    for (int index = 0; index < 24; ++index)
        QVERIFY(model->item(index)->isEnabled());
    threeD->click();
    Pump();
    QVERIFY(page.GetVideoSettings().threeD);
}

QTEST_MAIN(tst_GUI_ClassWizardVideoSettings)
#include "tst_GUI_ClassWizardVideoSettings.moc"
