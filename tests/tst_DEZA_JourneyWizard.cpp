// Journeys through the whole program as a user meets it: the wizard from the
// first start to a saved file, the switch to the advanced mode with an edit
// and a second save, and broken files opened every way a user can open them.
// Each journey checks the bytes of the files it writes.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QtTest>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "JourneyTestSupport.h"
#include "WIDGETS/WIZARD/WizardTestSupport.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{
const QString BASE_TITLE = QStringLiteral("QV DEZA Zizovi v3.0.20");
const QString INVALID_SENTENCE =
    QStringLiteral("This EDID file is invalid, the blocks loaded maybe incorrect. \n");
// The CTA-861 format 3840x2160 at 60 Hz.
const Word UHD_60_VIC = 97;

// A valid EDID 1.3 base block without extensions.
QByteArray GoodBaseBlock()
{
    return ValidBaseBlock13();
}

// A minimal valid CTA-861 block (revision 3, no data blocks).
QByteArray GoodCeaBlock()
{
    QByteArray block(128, '\0');
    block[0] = char(0x02);
    block[1] = char(0x03);
    block[2] = char(0x04);
    return WithChecksum(block);
}

// The data blocks of a CTA-861 extension: tag code -> payload (without the
// block's header byte); extended blocks (tag 7) are keyed 0x700 + extended tag.
QMap<int, QByteArray> CeaDataBlocks(const QByteArray& extension)
{
    QMap<int, QByteArray> blocks;
    const int end = quint8(extension.at(2));
    int position = 4;
    while (position < end && position < 127)
    {
        const int tag = quint8(extension.at(position)) >> 5;
        const int length = quint8(extension.at(position)) & 0x1F;
        const QByteArray payload = extension.mid(position + 1, length);
        if (tag == 7 && !payload.isEmpty())
        {
            blocks.insert(0x700 + quint8(payload.at(0)), payload.mid(1));
        }
        else
        {
            blocks.insert(tag, payload);
        }
        position += 1 + length;
    }
    return blocks;
}

// The index of the 18-byte descriptor (0 to 3) of a base block whose display
// descriptor tag is tag; -1 when none.
int DescriptorWithTag(const QByteArray& base, quint8 tag)
{
    for (int index = 0; index < 4; ++index)
    {
        const QByteArray descriptor = base.mid(54 + 18 * index, 18);
        if (descriptor.startsWith(QByteArray(3, '\0')) && quint8(descriptor.at(3)) == tag)
        {
            return index;
        }
    }
    return -1;
}

// Bytes that differ between two arrays of the same size, as offsets.
QList<int> DifferentOffsets(const QByteArray& first, const QByteArray& second)
{
    QList<int> offsets;
    for (int i = 0; i < qMin(first.size(), second.size()); ++i)
    {
        if (first.at(i) != second.at(i))
        {
            offsets.append(i);
        }
    }
    return offsets;
}

// What the user chooses in the wizard, as the generator takes it.
T_WIZARD_CONFIGURATION ChosenConfiguration(const QString& formatName, bool reducedBlanking)
{
    T_WIZARD_CONFIGURATION configuration;
    configuration.isCustomFormat = false;
    configuration.format = FindCeaFormatByVicAlternate(UHD_60_VIC, nullptr);
    configuration.isDigital = true;
    configuration.needsDisplayId = false;
    configuration.needsCea = true;
    configuration.noAudio = false;
    configuration.formatName = formatName;
    configuration.pixelEncoding = 2; // RGB 10-Bit
    configuration.is420 = false;
    configuration.isYcc444 = false;
    configuration.isYcc = false;
    configuration.isBt2020 = false;
    configuration.reducedBlanking = reducedBlanking;
    configuration.interfaceCode = 2; // HDMI
    configuration.audioChannels = 2;
    configuration.hdr = true;
    configuration.threeD = false;
    return configuration;
}
} // namespace

class tst_DEZA_JourneyWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DezaRegisterTypes(); }
    void wizardToFile();
    void wizardThenAdvancedProductName();
    void brokenFileIsReportedAndTheProgramGoesOn_data();
    void brokenFileIsReportedAndTheProgramGoesOn();

private:
    // From the first start to the summary page: NEW, HDMI, 3840x2160 60 Hz,
    // RGB 10-Bit, HDR, 2 channels. Fills formatName with the format list's
    // text of the chosen format.
    void RunWizardToSummary(JourneyProgram& program, QString* formatName);
    // "Save As..." of the summary page into path; checks the file against
    // the generator and returns its bytes through bytes.
    void SaveWizard(JourneyProgram& program, const QString& path, const QString& formatName,
                    QByteArray* bytes);
};

void tst_DEZA_JourneyWizard::RunWizardToSummary(JourneyProgram& program, QString* formatName)
{
    program.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = program.Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), BASE_TITLE);
    QCOMPARE(program.MainWidget()->GetMode(), SDWord(MODE_WIZARD));
    // The splash hides the menus (unless a slow start let it end already).
    QVERIFY(!program.Wizard()->IsSplashRunning() || !window->GetHeaderBar()->isVisible());

    // The splash ends with Return; the menus show.
    QVERIFY(program.SkipSplash());
    CLASS_APP_WIZARD* wizard = program.Wizard();
    QCOMPARE(wizard->GetCurrentPage(), DWord(0));

    // Page 0: a new EDID.
    QVERIFY(program.Click(FindByText<QPushButton>(wizard->GetOpenNewPage(), QStringLiteral("NEW"))));
    QVERIFY(program.WaitUntil([wizard]() { return wizard->GetCurrentPage() == 1; }));

    // Page 1: HDMI, then the UHDTV formats and 3840x2160 at 60 Hz.
    CLASS_WIZARD_PLUG_FORMAT* plugPage = wizard->GetPlugFormatPage();
    WizardPlugControls plug(plugPage);
    QVERIFY(plug.plugCombo && plug.formatCombo);
    // Away from HDMI and back, as a user trying the list.
    plug.plugCombo->setCurrentIndex(plug.plugCombo->findText(QStringLiteral("DisplayPort")));
    QVERIFY(program.Settle());
    plug.plugCombo->setCurrentIndex(plug.plugCombo->findText(QStringLiteral("HDMI")));
    QVERIFY(program.Settle());
    QCOMPARE(plug.plugCombo->currentText(), QStringLiteral("HDMI"));
    QVERIFY(program.Click(plug.FamilyButton(plugPage, QStringLiteral("UHDTV"))));
    // The list's 60 Hz entry (VIC 97 also has a 59.94 Hz row).
    const QString wanted = QStringLiteral("UHDTV 2160p (16:9) 60Hz");
    QVERIFY(program.WaitUntil([&]() { return plug.formatCombo->findText(wanted) >= 0; }));
    plug.formatCombo->setCurrentIndex(plug.formatCombo->findText(wanted));
    *formatName = plug.formatCombo->currentText();
    QCOMPARE(*formatName, wanted);
    const T_FORMAT_PARAMETERS uhd60 = FindCeaFormatByVicAlternate(UHD_60_VIC, nullptr);
    const QPair<int, int> uhd60Entry(uhd60.tableRow, int(FORMAT_SOURCE_CEA));
    QCOMPARE(FormatComboEntries(plug.formatCombo).at(plug.formatCombo->currentIndex()), uhd60Entry);
    QCOMPARE(uhd60.refreshRate, DWord(60000));
    QPushButton* next = wizard->GetNextButton();
    // The check runs on the change: a CTA-861 extension is announced, and
    // "Next" stays open.
    QVERIFY(program.WaitUntil(
        [&]()
        { return program.MainBackend()->GetWizardBackend()->GetConfiguration().formatName == *formatName; }));
    QVERIFY(next->isEnabled());
    QVERIFY(program.Click(next));
    QVERIFY(program.WaitUntil([wizard]() { return wizard->GetCurrentPage() == 2; }));

    // Page 2: RGB 10-Bit, BT.709, HDR on, 3D off.
    CLASS_WIZARD_VIDEO_SETTINGS* videoPage = wizard->GetVideoSettingsPage();
    QComboBox* encoding = FindByCaption<QComboBox>(videoPage, QStringLiteral("Pixel Encoding"));
    QVERIFY(encoding);
    encoding->setCurrentIndex(encoding->findText(QStringLiteral("RGB 10-Bit")));
    QCOMPARE(encoding->currentText(), QStringLiteral("RGB 10-Bit"));
    QVERIFY(program.Click(FindByText<QPushButton>(videoPage, QStringLiteral("BT.709"))));
    QCheckBox* hdr = FindByCaption<QCheckBox>(videoPage, QStringLiteral("HDR"));
    QCheckBox* threeD = FindByCaption<QCheckBox>(videoPage, QStringLiteral("3D"));
    QVERIFY(hdr && threeD);
    QVERIFY(!hdr->isChecked());
    QVERIFY(program.Click(hdr));
    QVERIFY(hdr->isChecked());
    QVERIFY(!threeD->isChecked());
    // 10 bits a colour at 594 MHz is beyond HDMI 2.0: the page says so, and
    // the user may go on.
    QVERIFY(program.WaitUntil(
        [&]()
        {
            return FindByText<QLabel>(
                       videoPage, QStringLiteral("Your configuration only works with HDMI 2.1 or higher.")) !=
                   nullptr;
        }));
    QVERIFY(next->isEnabled());
    QVERIFY(program.Click(next));
    QVERIFY(program.WaitUntil([wizard]() { return wizard->GetCurrentPage() == 3; }));

    // Page 3: 2 channels, typed.
    CLASS_WIZARD_AUDIO_SETTINGS* audioPage = wizard->GetAudioSettingsPage();
    QSpinBox* channels = FindByCaption<QSpinBox>(audioPage, QStringLiteral("Number of Channels"));
    QVERIFY(channels);
    channels->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(channels, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(channels, QStringLiteral("2"));
    QCOMPARE(channels->value(), 2);
    QVERIFY(program.Click(next));
    QVERIFY(program.WaitUntil([wizard]() { return wizard->GetCurrentPage() == 4; }));

    // Page 4: the summary of the choices.
    CLASS_WIZARD_SUMMARY_SAVE* summaryPage = wizard->GetSummaryPage();
    const QStringList expectedSummary = {QStringLiteral("HDMI"),
                                         *formatName,
                                         QStringLiteral("CEA Extension Block"),
                                         QStringLiteral("-"),
                                         QStringLiteral("RGB 10-Bit / BT.709- with HDR activated "),
                                         QStringLiteral("2x PCM Linear Audio Channels "),
                                         QStringLiteral("44kHz / 48kHz"),
                                         QStringLiteral("16 Bits / 20 Bits / 24 Bits")};
    QVERIFY(program.WaitUntil([&]() { return summaryPage->GetSummaryLine(4) == expectedSummary.at(4); }));
    for (int line = 0; line < expectedSummary.size(); ++line)
    {
        QCOMPARE(summaryPage->GetSummaryLine(line), expectedSummary.at(line));
    }
    QVERIFY(wizard->GetSaveAsButton()->isVisible());
    QVERIFY(!next->isVisible());
}

void tst_DEZA_JourneyWizard::SaveWizard(JourneyProgram& program, const QString& path,
                                        const QString& formatName, QByteArray* bytes)
{
    const int fileDialogs = program.Dialogs().fileRequests.size();
    const QDate before = QDate::currentDate();
    program.AnswerNextFile(path);
    QVERIFY(program.Click(program.Wizard()->GetSaveAsButton()));
    QVERIFY(program.WaitUntil([&]() { return QFileInfo::exists(path); }));
    const QDate after = QDate::currentDate();
    QCOMPARE(program.Dialogs().fileRequests.size(), fileDialogs + 1);
    const T_FILE_REQUEST& request = program.Dialogs().fileRequests.last();
    QCOMPARE(request.kind, FILE_DIALOG_SAVE);
    QCOMPARE(request.caption, QStringLiteral("Save Edid"));
    QCOMPARE(request.filter, QStringLiteral("Binary (*.bin *.dat *.edid)"));
    *bytes = ReadFileBytes(path);

    // What the user chose is what the wizard kept...
    const T_WIZARD_CONFIGURATION kept = program.MainBackend()->GetWizardBackend()->GetConfiguration();
    const T_WIZARD_CONFIGURATION chosen = ChosenConfiguration(formatName, kept.reducedBlanking);
    QCOMPARE(kept.format.tableRow, chosen.format.tableRow);
    QCOMPARE(kept.format.source, chosen.format.source);
    QCOMPARE(kept.format.pixelClock, chosen.format.pixelClock);
    QCOMPARE(kept.formatName, formatName);
    QCOMPARE(kept.isCustomFormat, false);
    QCOMPARE(kept.interfaceCode, DWord(2));
    QCOMPARE(kept.needsCea, true);
    QCOMPARE(kept.needsDisplayId, false);
    QCOMPARE(kept.noAudio, false);
    QCOMPARE(kept.pixelEncoding, Word(2));
    QCOMPARE(kept.isYcc, false);
    QCOMPARE(kept.isBt2020, false);
    QCOMPARE(kept.hdr, true);
    QCOMPARE(kept.threeD, false);
    QCOMPARE(kept.audioChannels, DWord(2));

    // ... and the file is the generator's EDID of that choice, on the day
    // of the save.
    T_WIZARD_CONFIGURATION expected = chosen;
    expected.sampleRates = kept.sampleRates;
    expected.sampleSizes = kept.sampleSizes;
    const QByteArray generated = CLASS_BACKEND_WIZARD_MODE::GetEdidData(expected, before);
    const QByteArray generatedAfter = CLASS_BACKEND_WIZARD_MODE::GetEdidData(expected, after);
    if (*bytes != generatedAfter)
    {
        QStringList differences;
        for (int offset : DifferentOffsets(*bytes, generated))
            differences << QStringLiteral("%1: %2 %3")
                               .arg(offset)
                               .arg(quint8(bytes->at(offset)), 2, 16, QLatin1Char('0'))
                               .arg(quint8(generated.at(offset)), 2, 16, QLatin1Char('0'));
        QVERIFY2(*bytes == generated, qPrintable(QStringLiteral("file / generator differ at ") +
                                                 differences.join(QStringLiteral(", "))));
    }
    QCOMPARE(bytes->size(), 256);
}

void tst_DEZA_JourneyWizard::wizardToFile()
{
    JourneyProgram program;
    QString formatName;
    RunWizardToSummary(program, &formatName);
    if (QTest::currentTestFailed())
        return;
    QByteArray bytes;
    const QString path = program.WorkPath(QStringLiteral("uhd-hdmi.bin"));
    SaveWizard(program, path, formatName, &bytes);
    if (QTest::currentTestFailed())
        return;

    // The choices, byte by byte. Base block: the header, a digital input,
    // one extension.
    QCOMPARE(bytes.left(8), Hex("00 FF FF FF FF FF FF 00"));
    QCOMPARE(bytes.mid(18, 2), Hex("01 03"));
    QCOMPARE(quint8(bytes.at(20)) & 0x80, 0x80);
    QCOMPARE(quint8(bytes.at(126)), quint8(1));
    // EDID 1.3: year of manufacture with the week not given (00), an RGB
    // colour display (byte 24 0F), sRGB white point x 320/1024 (byte 26 91),
    // and descriptor 3 a dummy descriptor.
    QCOMPARE(quint8(bytes.at(16)), quint8(0x00));
    QCOMPARE(quint8(bytes.at(24)), quint8(0x0F));
    QCOMPARE(quint8(bytes.at(26)), quint8(0x91));
    QCOMPARE(ToHex(bytes.mid(108, 18)), ToHex(Hex("00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
    // Descriptor 0: the preferred timing, 594 MHz, 3840 (0xF00) x 2160
    // (0x870) active, image size 500 x 310 mm as the screen's 50 x 31 cm.
    QCOMPARE(bytes.mid(54, 2), Hex("08 E8"));
    QCOMPARE(quint8(bytes.at(56)), quint8(0x00));
    QCOMPARE(quint8(bytes.at(58)) >> 4, 0xF);
    QCOMPARE(quint8(bytes.at(59)), quint8(0x70));
    QCOMPARE(quint8(bytes.at(61)) >> 4, 0x8);
    QCOMPARE(ToHex(bytes.mid(66, 3)), ToHex(Hex("F4 36 11")));
    QCOMPARE(ToHex(bytes.mid(21, 2)), ToHex(Hex("32 1F")));
    // Every block sums to 0.
    for (int block = 0; block < 2; ++block)
    {
        quint8 sum = 0;
        for (char byte : bytes.mid(128 * block, 128))
            sum += quint8(byte);
        QCOMPARE(sum, quint8(0));
    }

    // The CTA-861 extension: tag 0x02, revision 3, 30 bytes of data blocks,
    // an RGB sink with basic audio; then:
    // - audio: one LPCM descriptor, 2 channels (09), 44.1 and 48 kHz (06),
    //   16, 20 and 24 bits (07);
    // - video: VIC 97, 3840x2160 60 Hz (no native flag above VIC 64);
    // - HDR static metadata: SDR, SMPTE ST 2084 and HLG (0D), type 1;
    // - HDMI 1.4b: OUI 00-0C-03, address 0.0.0.0, 30-bit deep colour (10),
    //   340 MHz (44, the most this block may say);
    // - HDMI Forum, directly after the HDMI 1.4b block: OUI C4-5D-D8,
    //   version 1, 595 MHz (77), SCDC (80), no other flag;
    // - colorimetry for HDR: BT.2020 RGB (80).
    const QByteArray cea = bytes.mid(128, 128);
    QCOMPARE(ToHex(cea.left(34)), ToHex(Hex("02 03 22 40"
                                            "23 09 06 07"
                                            "41 61"
                                            "E3 06 0D 01"
                                            "67 03 0C 00 00 00 10 44"
                                            "67 D8 5D C4 01 77 80 00"
                                            "E3 05 80 00")));
    QCOMPARE(cea.mid(34, 93), QByteArray(93, '\0'));
    const QMap<int, QByteArray> blocks = CeaDataBlocks(cea);
    QCOMPARE(blocks.keys(), QList<int>({1, 2, 3, 0x705, 0x706}));
}

void tst_DEZA_JourneyWizard::wizardThenAdvancedProductName()
{
    JourneyProgram program;
    QString formatName;
    RunWizardToSummary(program, &formatName);
    if (QTest::currentTestFailed())
        return;
    QByteArray wizardBytes;
    SaveWizard(program, program.WorkPath(QStringLiteral("wizard.bin")), formatName, &wizardBytes);
    if (QTest::currentTestFailed())
        return;

    // The summary's button leads to the advanced mode, filled with the
    // wizard's EDID.
    CLASS_WIZARD_SUMMARY_SAVE* summaryPage = program.Wizard()->GetSummaryPage();
    QVERIFY(program.Click(FindByText<QPushButton>(summaryPage, QStringLiteral("Switch to Advanced Mode"))));
    QVERIFY(program.WaitUntil([&]() { return program.MainWidget()->GetMode() == SDWord(MODE_ADVANCED); }));
    CLASS_ADVANCED_MODE_WIDGET* advanced = program.AdvancedWidget();
    QVERIFY(program.WaitUntil([&]() { return advanced->GetCeaWidgets().size() == 1; }));
    QVERIFY(program.Settle());
    QCOMPARE(advanced->GetDisplayIdWidgets().size(), 0);

    // The product name descriptor of the wizard's file.
    const int nameDescriptor = DescriptorWithTag(wizardBytes, 0xFC);
    QVERIFY(nameDescriptor > 0);
    const int nameOffset = 54 + 18 * nameDescriptor;
    const QString oldName =
        QString::fromLatin1(wizardBytes.mid(nameOffset + 5, 13)).section(QLatin1Char('\n'), 0, 0);

    // The tree's "Detailed Descriptor" row, the descriptor's block, its name.
    QTreeWidget* tree = advanced->findChild<QTreeWidget*>();
    QVERIFY(tree);
    QTreeWidgetItem* descriptorsRow = nullptr;
    for (QLabel* label : tree->findChildren<QLabel*>())
    {
        if (label->text() == QStringLiteral("Detailed Descriptor"))
        {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
            {
                if (tree->itemWidget(*it, 0) == label->parentWidget())
                    descriptorsRow = *it;
            }
        }
    }
    QVERIFY(descriptorsRow);
    QVERIFY(program.ClickTreeRow(tree, descriptorsRow));
    QRadioButton* blockRadio =
        FindByText<QRadioButton>(advanced, QStringLiteral("Block %1").arg(nameDescriptor + 1));
    QVERIFY(program.WaitUntil([&]() { return blockRadio && blockRadio->isVisible(); }));
    QVERIFY(program.Click(blockRadio));
    QLineEdit* nameEdit = nullptr;
    QVERIFY(program.WaitUntil(
        [&]()
        {
            for (int occurrence = 0; occurrence < 8; ++occurrence)
            {
                QLineEdit* edit =
                    FindByCaption<QLineEdit>(advanced, QStringLiteral("Display Product Name: "), occurrence);
                if (edit && edit->isVisible())
                {
                    nameEdit = edit;
                    return true;
                }
            }
            return false;
        }));
    QCOMPARE(nameEdit->text(), oldName);
    QVERIFY(program.TypeInto(nameEdit, QStringLiteral("JOURNEY 4K")));
    QCOMPARE(nameEdit->text(), QStringLiteral("JOURNEY 4K"));
    QVERIFY(program.Settle());

    // File > Save As...
    const QString path = program.WorkPath(QStringLiteral("renamed.bin"));
    program.AnswerNextFile(path);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
    QVERIFY(program.WaitUntil([&]() { return QFileInfo::exists(path); }));
    QVERIFY(program.WaitUntil(
        [&]() { return program.Window()->windowTitle() == QStringLiteral("renamed.bin - ") + BASE_TITLE; }));
    QVERIFY2(program.Dialogs().messages.isEmpty(),
             qPrintable(program.Dialogs().Titles().join(QLatin1Char('|'))));
    const QByteArray saved = ReadFileBytes(path);

    // The wizard's bytes with only the name and the base block's checksum
    // changed.
    QCOMPARE(saved.size(), wizardBytes.size());
    QCOMPARE(saved.mid(nameOffset, 18), Hex("00 00 00 FC 00 4A 4F 55 52 4E 45 59 20 34 4B 0A 20 20"));
    for (int offset : DifferentOffsets(saved, wizardBytes))
    {
        QVERIFY2(
            (offset >= nameOffset + 5 && offset < nameOffset + 18) || offset == 127,
            qPrintable(
                QStringLiteral("byte %1 changed\n%2\n%3").arg(offset).arg(ToHex(wizardBytes), ToHex(saved))));
    }
    quint8 sum = 0;
    for (char byte : saved.left(128))
        sum += quint8(byte);
    QCOMPARE(sum, quint8(0));
    QCOMPARE(saved.mid(128), wizardBytes.mid(128));
    // Nothing left unsaved: closing asks nothing.
    const int messages = program.Dialogs().messages.size();
    QVERIFY(program.Close(QMessageBox::Cancel));
    QCOMPARE(program.Dialogs().messages.size(), messages);
}

void tst_DEZA_JourneyWizard::brokenFileIsReportedAndTheProgramGoesOn_data()
{
    enum Road
    {
        MENU,
        COMMAND_LINE,
        DROP
    };
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errors");
    // Empty: the file loads whole and no list of losses is shown.
    QTest::addColumn<QString>("lossLine");
    QTest::addColumn<int>("road");
    // What saving the file right after opening writes; empty: not saved.
    QTest::addColumn<QByteArray>("saved");

    QByteArray badChecksum = GoodBaseBlock();
    badChecksum[127] = char(quint8(badChecksum.at(127)) + 1);
    // A valid base block announcing one extension, and a CTA-861 block
    // whose last byte is off by one.
    QByteArray baseWithExtension = GoodBaseBlock();
    baseWithExtension[126] = char(1);
    QByteArray badCea = GoodCeaBlock();
    badCea[127] = char(quint8(badCea.at(127)) + 1);
    const QByteArray badCeaChecksum = WithChecksum(baseWithExtension) + badCea;
    QRandomGenerator random(0x3417);
    QByteArray random128(128, '\0');
    QByteArray random256(256, '\0');
    for (char& byte : random128)
        byte = char(random.bounded(256));
    for (char& byte : random256)
        byte = char(random.bounded(256));
    // An invalid EDID gives the editors nothing: its version (bytes 18 and
    // 19 of the file, zeros past its end) is saved as 1.4.
    const auto versionLine = [](const QByteArray& file)
    {
        return QStringLiteral("- Base block: EDID version %1.%2 is saved as version 1.4\n")
            .arg(quint8(file.leftJustified(128, '\0').at(18)))
            .arg(quint8(file.leftJustified(128, '\0').at(19)));
    };

    for (int road : {MENU, COMMAND_LINE, DROP})
    {
        const char* way = road == MENU ? "open" : road == COMMAND_LINE ? "command line" : "drop";
        // Only the checksum is wrong: the content is loaded and saved back
        // with the checksum repaired.
        QTest::addRow("%s: bad checksum", way)
            << "checksum.bin" << badChecksum << "Checksum incorrect." << QString() << road << GoodBaseBlock();
        QTest::addRow("%s: 100 bytes", way)
            << "short.bin" << GoodBaseBlock().left(100) << "Checksum incorrect."
            << versionLine(GoodBaseBlock().left(100)) << road << QByteArray();
        QTest::addRow("%s: 18 bytes", way)
            << "header.bin" << GoodBaseBlock().left(18) << "This version revision isn't supported."
            << "- Base block: EDID version 0.0 is saved as version 1.4\n"
            << road << QByteArray();
        QTest::addRow("%s: random 128 bytes", way)
            << "random128.bin" << random128 << "Mandatory Header is incorrect." << versionLine(random128)
            << road << QByteArray();
        QTest::addRow("%s: random 256 bytes", way)
            << "random256.bin" << random256 << "Mandatory Header is incorrect." << versionLine(random256)
            << road << QByteArray();
        QTest::addRow("%s: empty", way)
            << "empty.bin" << QByteArray() << "This version revision isn't supported."
            << "- Base block: EDID version 0.0 is saved as version 1.4\n"
            << road << QByteArray();
    }
    // A valid base block with an extension whose only fault is its checksum:
    // told, and the extension's blocks are loaded and saved back with the
    // checksum repaired.
    QTest::newRow("open: bad CTA-861 checksum")
        << "cea-checksum.bin" << badCeaChecksum << "CEA Extension. Checksum incorrect." << QString()
        << int(MENU) << WithChecksum(baseWithExtension) + GoodCeaBlock();
    QTest::newRow("open: hex text that is not hex")
        << "garbage.hex" << QByteArray("this is no EDID\n") << "This version revision isn't supported."
        << "- Base block: EDID version 0.0 is saved as version 1.4\n"
        << int(MENU) << QByteArray();
}

void tst_DEZA_JourneyWizard::brokenFileIsReportedAndTheProgramGoesOn()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errors);
    QFETCH(QString, lossLine);
    QFETCH(int, road);
    QFETCH(QByteArray, saved);

    JourneyProgram program;
    const QString path = program.WriteWorkFile(fileName, bytes);
    QVERIFY(!path.isEmpty());
    const QString goodPath = program.WriteWorkFile(QStringLiteral("good.bin"), GoodBaseBlock());
    QVERIFY(!goodPath.isEmpty());

    // The broken file, the way the row says.
    if (road == 1)
    {
        program.Start(path);
        QVERIFY(program.SkipSplash());
    }
    else
    {
        program.Start();
        QVERIFY(program.SkipSplash());
        if (road == 0)
        {
            program.AnswerNextFile(path);
            QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Open EDID")));
        }
        else
        {
            program.DropFiles({path});
        }
    }

    // The box of the invalid EDID: the file's name in the title, the reason
    // in the text. Then the box that lists what the editors cannot keep: of
    // an EDID that stays invalid they keep nothing.
    const int boxes = lossLine.isEmpty() ? 1 : 2;
    QVERIFY(program.WaitForMessages(boxes));
    QVERIFY(program.Settle());
    QVERIFY2(program.Dialogs().messages.size() == boxes,
             qPrintable(program.Dialogs().Titles().join(QLatin1Char('|'))));
    const T_MESSAGE_REQUEST message = program.Dialogs().messages.at(0);
    QCOMPARE(message.title, QStringLiteral("EDID invalid : ") + fileName);
    QCOMPARE(message.text, INVALID_SENTENCE + errors);
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    if (!lossLine.isEmpty())
    {
        const T_MESSAGE_REQUEST losses = program.Dialogs().messages.at(1);
        QCOMPARE(losses.title, QStringLiteral("Open EDID"));
        QVERIFY2(losses.text.startsWith(
                     QStringLiteral("Some parts of this EDID cannot be kept by the editor; they will "
                                    "not be saved as they were:\n- ")),
                 qPrintable(losses.text));
        QVERIFY2(losses.text.contains(lossLine), qPrintable(losses.text));
    }

    // The load went on: the advanced mode under the file's name.
    QVERIFY(program.WaitUntil([&]() { return program.MainWidget()->GetMode() == SDWord(MODE_ADVANCED); }));
    QVERIFY(program.WaitUntil(
        [&]() { return program.Window()->windowTitle() == fileName + QStringLiteral(" - ") + BASE_TITLE; }));
    QVERIFY(program.Window()->isVisible());
    if (!saved.isEmpty())
    {
        const QString repairedPath = program.WorkPath(QStringLiteral("repaired.bin"));
        program.AnswerNextFile(repairedPath);
        QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
        QVERIFY(program.WaitUntil([&]() { return QFileInfo::exists(repairedPath); }));
        QCOMPARE(ToHex(ReadFileBytes(repairedPath)), ToHex(saved));
    }

    // The program still works: a good file opens next without a word...
    program.AnswerNextFile(goodPath);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Open EDID")));
    QVERIFY(program.WaitUntil(
        [&]() { return program.Window()->windowTitle() == QStringLiteral("good.bin - ") + BASE_TITLE; }));
    QVERIFY(program.Settle());
    QVERIFY2(program.Dialogs().messages.size() == boxes,
             qPrintable(program.Dialogs().Titles().join(QLatin1Char('|'))));
    // ... and saves its bytes unchanged.
    const QString copyPath = program.WorkPath(QStringLiteral("copy.bin"));
    program.AnswerNextFile(copyPath);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
    QVERIFY(program.WaitUntil([&]() { return QFileInfo::exists(copyPath); }));
    QCOMPARE(ToHex(ReadFileBytes(copyPath)), ToHex(GoodBaseBlock()));
    QVERIFY(program.Close());
}

QTEST_MAIN(tst_DEZA_JourneyWizard)
#include "tst_DEZA_JourneyWizard.moc"
