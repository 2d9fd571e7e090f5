// The detailed timing descriptor editor and its CVT dialog.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtFormatWizard.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "TestData.h"

namespace
{
// Decodes 18 bytes with the data model's decoder.
T_DETAILED_TIMING Decode(const QByteArray& bytes)
{
    // The decoder fills the record in place from the 18 bytes at the array's start, so the caller
    // must pass at least 18 bytes; the empty QString is its second argument.
    T_DETAILED_TIMING timing;
    DecodeDetailedTimingBytes(reinterpret_cast<const Byte*>(bytes.constData()), QString(), timing);
    return timing;
}

// Encodes a record with the data model's encoder; empty when refused.
QByteArray Encode(const T_DETAILED_TIMING& timing)
{
    // Zero-initialised so that any byte the encoder leaves untouched is zero rather than stack
    // garbage.
    Byte bytes[DETAILED_TIMING_DESCRIPTOR_SIZE] = {};
    QString refusal;
    // The encoder's refusal text is dropped; callers see a refusal only as the empty array, which
    // a round-trip comparison then reports as a mismatch.
    if (!EncodeDetailedTimingBytes(timing, bytes, refusal))
    {
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char*>(bytes), DETAILED_TIMING_DESCRIPTOR_SIZE);
}

// Every detailed timing descriptor of an EDID: the base block's slots and
// those of each CTA-861 extension.
QList<QByteArray> DescriptorsOf(const QByteArray& edid)
{
    QList<QByteArray> descriptors;
    // Anything shorter than one 128-byte block has no descriptors to read and yields an empty
    // list.
    if (edid.size() < 128)
    {
        return descriptors;
    }
    // The base block holds four 18-byte slots starting at byte 54, so slot 3 ends at 54 + 18 * 4 =
    // 126. A slot whose first two bytes (the pixel clock) are both zero holds no timing and is
    // skipped.
    for (int slot = 0; slot < 4; ++slot)
    {
        const QByteArray d = edid.mid(54 + 18 * slot, 18);
        if (d.at(0) != 0 || d.at(1) != 0)
        {
            descriptors.append(d);
        }
    }
    // Walks whole 128-byte blocks after the base block; a trailing partial block is ignored
    // because block + 128 must not pass the end.
    for (int block = 128; block + 128 <= edid.size(); block += 128)
    {
        // Only blocks whose tag byte is 0x02 (CTA-861 extensions) are searched; other extension
        // types are passed over.
        if (Byte(edid.at(block)) != 0x02)
        {
            continue;
        }
        // Byte 2 of the extension gives the offset where its descriptors begin. A value below 4
        // makes the loop condition false at once, so no descriptor is read from such a block.
        const int start = Byte(edid.at(block + 2));
        // offset + 18 <= 127 keeps each descriptor inside the block and off byte 127. With start 4
        // the last descriptor read starts at 94, since 112 + 18 would pass 127.
        for (int offset = start; start >= 4 && offset + 18 <= 127; offset += 18)
        {
            const QByteArray d = edid.mid(block + offset, 18);
            // Descriptors in an extension are packed, so the first zero pixel clock ends that
            // block's list, unlike the base block, where later slots are still checked.
            if (d.at(0) == 0 && d.at(1) == 0)
            {
                break;
            }
            descriptors.append(d);
        }
    }
    return descriptors;
}

// Returns the first text in the list whose radio exists and is checked, or an empty string when
// none is checked or none is found. This lets one comparison assert which of a group's radios is
// on.
QString CheckedText(QWidget* root, const QStringList& texts)
{
    for (const QString& text : texts)
    {
        QRadioButton* radio = FindByText<QRadioButton>(root, text);
        if (radio != nullptr && radio->isChecked())
        {
            return text;
        }
    }
    return QString();
}

// Captions of the stereo radios in layout order. The order of the stereo codes is set by
// stereoMapping_data, not by this list: for example, code 6 maps to "Four-Way" and code 7 to
// "Side-By-Side".
const QStringList STEREO_TEXTS = {"No Stereo",     "FS. R On Sync",      "Two-Way, R On Even",
                                  "FS. L On Sync", "Two-Way, L On Even", "Side-By-Side",
                                  "Four-Way"};
// Captions of the sync radios; their order matches sync types 0 to 3 as syncMapping_data pairs
// them.
const QStringList SYNC_TEXTS = {"Analog", "Bipolar Analog", "Digital Composite", "Digital Separate"};

// The first wizard found among the editor's descendants, or null when there is none;
// cvtDialogOwnedByEditor depends on the wizard being a QObject child of the editor.
CLASS_CVT_FORMAT_WIZARD* WizardOf(QWidget* editor)
{
    return editor->findChild<CLASS_CVT_FORMAT_WIZARD*>();
}
} // namespace

// QtTest runs each private slot as a test in declaration order. A slot ending in _data supplies
// the rows that its namesake fetches with QFETCH and runs once per row.
class TestDetailedTimingWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void controlRanges();
    void setGetDescriptors_data();
    void setGetDescriptors();
    void corpusDescriptors();
    void clockReadOuts_data();
    void clockReadOuts();
    void stereoMapping_data();
    void stereoMapping();
    void plainStereoBitKept_data();
    void plainStereoBitKept();
    void syncMapping_data();
    void syncMapping();
    void backPorchWraps();
    void outOfRangeRecordKept();
    void cvtDialog();
    void cvtDialogCancelAndReducedBlanking();
    void cvtDialogOwnedByEditor();
    void cvtFormats_data();
    void cvtFormats();
    void refusedCvtFormats_data();
    void refusedCvtFormats();
    void predefinedList();
    void predefinedFormat();
    void interlacedPredefinedFormat();
};

// Checks the state of a freshly built editor before anything is loaded.
void TestDetailedTimingWidget::newEditor()
{
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    const T_DETAILED_TIMING t = editor.GetDetailedTiming();
    // The clock is held in Hz: 10000 Hz is 0.01 MHz, the lowest value the Pixel Clock spin allows.
    QCOMPARE(t.format.pixelClock, QWord(10000));
    QCOMPARE(t.format.hActive, Word(0));
    QCOMPARE(t.format.vActive, Word(0));
    QCOMPARE(t.hBlanking, Word(0));
    QCOMPARE(t.hImageSize, Word(0));
    QCOMPARE(t.vBorder, Word(0));
    QCOMPARE(t.interlaced, false);
    QCOMPARE(t.stereoMode, 0);
    QCOMPARE(t.syncType, 3);
    QCOMPARE(t.format.vSyncPositive, Byte(0));
    QCOMPARE(t.format.hSyncPositive, Byte(0));
    QVERIFY(t.format.name.isEmpty());
    // With every total at zero no rate can be derived, so both read-outs show a dash instead of a
    // number.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "H. Clock: ")->text(), QStringLiteral("-"));
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "V. Clock: ")->text(), QStringLiteral("-"));
    QVERIFY(FindByCaption<QLineEdit>(&editor, "H. Clock: ")->isReadOnly());
    QVERIFY(FindByText<QCheckBox>(&editor, "V. Sync Polarity (+)") != nullptr);
    QVERIFY(FindByText<QCheckBox>(&editor, "H. Sync Polarity (+)") != nullptr);
    // The first combo box in the editor is the predefined-format list. Item 0 is a prompt carrying
    // no data, so picking it loads nothing.
    QComboBox* combo = editor.findChild<QComboBox*>();
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemText(0), QStringLiteral("Use predefined format"));
    QVERIFY(!combo->itemData(0).isValid());
    QVERIFY(FindByText<QPushButton>(&editor, "CVT Format wizard") != nullptr);
    QCOMPARE(CheckedText(&editor, STEREO_TEXTS), QStringLiteral("No Stereo"));
    // "Digital Separate" being checked matches the default syncType of 3 read back above.
    QCOMPARE(CheckedText(&editor, SYNC_TEXTS), QStringLiteral("Digital Separate"));
}

// Each spin's range matches the width of its descriptor field: 4095 is 12 bits, 1023 is 10, 63 is
// 6 and 255 is 8. The clock's 655.35 MHz is 65535 steps of 10 kHz.
void TestDetailedTimingWidget::controlRanges()
{
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    QDoubleSpinBox* clock = FindByCaption<QDoubleSpinBox>(&editor, "Pixel Clock: ");
    QCOMPARE(clock->minimum(), 0.01);
    QCOMPARE(clock->maximum(), 655.35);
    QCOMPARE(clock->decimals(), 2);
    const struct
    {
        const char* caption;
        int maximum;
        const char* toolTip;
    } spins[] = {{"H. Active Pixels: ", 4095, "Horizontal active pixels"},
                 {"V. Active Lines: ", 4095, "Vertical active lines"},
                 {"H. Blank: ", 4095, "Horizontal blanking pixels"},
                 {"V. Blank: ", 4095, "Vertical blanking pixels"},
                 {"H. Front Porch: ", 1023, "Horizontal front porch pixels"},
                 {"V. Front Porch: ", 63, "Vertical front porch pixels"},
                 {"H. Sync Width: ", 1023, "Horizontal sync pulse width pixels"},
                 {"V. Sync Width: ", 63, "Vertical sync pulse width pixels"},
                 {"H. Image Size: ", 4095, "Horizontal image size in mm"},
                 {"V. Image Size: ", 4095, "Vertical image size in mm"},
                 {"H. Border: ", 255, "Horizontal border pixels"},
                 {"V. Border: ", 255, "Vertical boder pixels"}};
    for (const auto& s : spins)
    {
        // FindByCaption looks the spin up by its label text, so a changed caption surfaces here as
        // a null spin, which QVERIFY2 names.
        QSpinBox* spin = FindByCaption<QSpinBox>(&editor, QString::fromLatin1(s.caption));
        QVERIFY2(spin != nullptr, s.caption);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), s.maximum);
        QCOMPARE(spin->toolTip(), QString::fromLatin1(s.toolTip));
    }
}

void TestDetailedTimingWidget::setGetDescriptors_data()
{
    // Each row is a raw descriptor that must survive decode, the editor and encode unchanged.
    QTest::addColumn<QByteArray>("bytes");
    // Literal descriptors; byte 17 one bit at a time, then field extremes.
    const QByteArray base = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1E");
    // Eight rows, each setting a single bit of byte 17 on the same base timing, so every flag bit
    // is round-tripped on its own.
    for (int bit = 0; bit < 8; ++bit)
    {
        QByteArray d = base;
        d[17] = char(1u << bit);
        QTest::newRow(qPrintable(QStringLiteral("byte 17 bit %1").arg(bit))) << d;
    }
    // Bits 6-5 clear with bit 0 set (a plain display) come back as loaded.
    QTest::newRow("byte 17 1B plain display, bit 0 set")
        << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1B");
    QTest::newRow("byte 17 1F plain display, bit 0 set")
        << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1F");
    QTest::newRow("byte 17 81 interlaced, bit 0 set")
        << Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 C4 8E 21 08 04 81");
    // The base descriptor itself, with its original byte 17, as a row of its own.
    QTest::newRow("1080p60 digital separate +/+") << base;
    QTest::newRow("all fields at their maximum")
        << Hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FE");
    QTest::newRow("smallest clock, zero sizes")
        << Hex("01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("12-bit high nibbles") << Hex("10 27 00 00 F0 00 00 F0 00 00 00 00 00 00 FF 00 00 18");
    QTest::newRow("10-bit and 6-bit high bits")
        << Hex("10 27 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 18");
    QTest::newRow("porches above blanking") << Hex("10 27 00 0A 00 00 05 00 20 20 FF 00 00 00 00 00 00 18");
    QTest::newRow("interlaced 1080i with borders")
        << Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 C4 8E 21 08 04 9E");
    QTest::newRow("analog with serration and sync on RGB")
        << Hex("D5 09 80 A0 20 E0 2D 10 10 60 A2 00 36 10 11 00 00 06");
}

// Round trip through the editor's setter and getter. Comparing hex strings makes a failure print
// both byte sequences in readable form.
void TestDetailedTimingWidget::setGetDescriptors()
{
    QFETCH(QByteArray, bytes);
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    editor.SetDetailedTiming(Decode(bytes));
    // Lets queued updates triggered by the load run before the record is read back.
    Pump();
    QCOMPARE(ToHex(Encode(editor.GetDetailedTiming())), ToHex(bytes));
}

void TestDetailedTimingWidget::corpusDescriptors()
{
    // Every descriptor of the corpus: model decoder -> editor -> model
    // encoder gives the same 18 bytes, stereo code 1 included.
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing Descriptor"), nullptr);
    // Of these counters only total, interlaced and analog are asserted below; stereo and code1 are
    // printed for information.
    int total = 0;
    int interlaced = 0;
    int analog = 0;
    int stereo = 0;
    int code1 = 0;
    for (const QString& path : CorpusFiles())
    {
        for (const QByteArray& bytes : DescriptorsOf(ReadFileBytes(path)))
        {
            // Byte 17 holds the flag bits tested below: 0x80 interlace, 0x10 clear for analog
            // sync, 0x60 stereo.
            const Byte flags = Byte(bytes.at(17));
            ++total;
            interlaced += (flags & 0x80u) != 0 ? 1 : 0;
            analog += (flags & 0x10u) == 0 ? 1 : 0;
            stereo += (flags & 0x60u) != 0 ? 1 : 0;
            // Masking with 0x61 and comparing to 0x01 picks descriptors with both stereo bits
            // clear and bit 0 set, the code-1 case the round trip must keep.
            code1 += (flags & 0x61u) == 0x01u ? 1 : 0;
            // One editor is reused for every descriptor, so each load must fully replace what the
            // previous one set.
            editor.SetDetailedTiming(Decode(bytes));
            const QByteArray back = Encode(editor.GetDetailedTiming());
            // The first mismatch stops the test and names the file together with the bytes before
            // and after.
            if (back != bytes)
            {
                QFAIL(qPrintable(path + QStringLiteral(": ") + ToHex(bytes) +
                                 QStringLiteral(" came back as ") + ToHex(back)));
            }
        }
    }
    qInfo("%d descriptors, %d interlaced, %d analog sync, %d stereo, %d with stereo code 1", total,
          interlaced, analog, stereo, code1);
    // Guards against an empty or unreadable corpus passing trivially, and makes sure interlaced
    // and analog paths are actually exercised.
    QVERIFY(total > 400);
    QVERIFY(interlaced > 0);
    QVERIFY(analog > 0);
}

void TestDetailedTimingWidget::clockReadOuts_data()
{
    QTest::addColumn<double>("clockMHz");
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("hBlank");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("vBlank");
    QTest::addColumn<QString>("hClock");
    QTest::addColumn<QString>("vClock");
    // 148.5 MHz over a horizontal total of 1920 + 280 = 2200 gives 67.50 kHz. That rate over 1080
    // + 45 = 1125 lines gives 60.00 Hz.
    QTest::newRow("1080p60") << 148.5 << 1920 << 280 << 1080 << 45 << "67.50 KHz"
                             << "60.00 Hz";
    // 25.17 MHz / 800 = 31.4625 kHz, shown as 31.46. Over 525 lines that is 59.928 Hz, shown as
    // 59.93.
    QTest::newRow("640x480 59.94") << 25.17 << 640 << 160 << 480 << 45 << "31.46 KHz"
                                   << "59.93 Hz";
    // A zero horizontal total gives a dash for the line rate, and the frame rate, built on it,
    // then reads 0.00 Hz rather than a dash.
    QTest::newRow("no horizontal total") << 148.5 << 0 << 0 << 1080 << 45 << "-"
                                         << "0.00 Hz";
    QTest::newRow("no vertical total") << 148.5 << 1920 << 280 << 0 << 0 << "67.50 KHz"
                                       << "-";
    QTest::newRow("no totals") << 1.0 << 0 << 0 << 0 << 0 << "-"
                               << "-";
}

void TestDetailedTimingWidget::clockReadOuts()
{
    QFETCH(double, clockMHz);
    QFETCH(int, hActive);
    QFETCH(int, hBlank);
    QFETCH(int, vActive);
    QFETCH(int, vBlank);
    QFETCH(QString, hClock);
    QFETCH(QString, vClock);
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    FindByCaption<QSpinBox>(&editor, "H. Active Pixels: ")->setValue(hActive);
    FindByCaption<QSpinBox>(&editor, "H. Blank: ")->setValue(hBlank);
    FindByCaption<QSpinBox>(&editor, "V. Active Lines: ")->setValue(vActive);
    FindByCaption<QSpinBox>(&editor, "V. Blank: ")->setValue(vBlank);
    // The clock is set last so that the final change happens with all four totals already in
    // place.
    FindByCaption<QDoubleSpinBox>(&editor, "Pixel Clock: ")->setValue(clockMHz);
    // The read-outs follow on a later pass of the event loop.
    Pump();
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "H. Clock: ")->text(), hClock);
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "V. Clock: ")->text(), vClock);
    // A clock of 2.01 MHz is 2 010 000 Hz, nothing lost.
    FindByCaption<QDoubleSpinBox>(&editor, "Pixel Clock: ")->setValue(2.01);
    QCOMPARE(editor.GetDetailedTiming().format.pixelClock, QWord(2010000));
}

void TestDetailedTimingWidget::stereoMapping_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<int>("picked");
    // Columns: the code loaded, the radio shown for it, the code read back untouched, and the code
    // produced when the user clicks that radio.
    QTest::newRow("0") << 0 << "No Stereo" << 0 << 0;
    // Code 1 is a plain display: loaded, it is given back as 1; the user's
    // pick of "No Stereo" gives 0.
    QTest::newRow("1 plain display") << 1 << "No Stereo" << 1 << 0;
    QTest::newRow("2") << 2 << "FS. R On Sync" << 2 << 2;
    QTest::newRow("3") << 3 << "Two-Way, R On Even" << 3 << 3;
    QTest::newRow("4") << 4 << "FS. L On Sync" << 4 << 4;
    QTest::newRow("5") << 5 << "Two-Way, L On Even" << 5 << 5;
    QTest::newRow("6") << 6 << "Four-Way" << 6 << 6;
    QTest::newRow("7") << 7 << "Side-By-Side" << 7 << 7;
}

void TestDetailedTimingWidget::stereoMapping()
{
    QFETCH(int, code);
    QFETCH(QString, radio);
    QFETCH(int, readBack);
    QFETCH(int, picked);
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    // Start from another radio so the setter has to move it.
    FindByText<QRadioButton>(&editor, code == 3 ? "Four-Way" : "Two-Way, R On Even")->setChecked(true);
    T_DETAILED_TIMING timing = editor.GetDetailedTiming();
    timing.stereoMode = code;
    editor.SetDetailedTiming(timing);
    QCOMPARE(CheckedText(&editor, STEREO_TEXTS), radio);
    QCOMPARE(editor.GetDetailedTiming().stereoMode, readBack);
    // And the user's choice of that radio gives the code.
    FindByText<QRadioButton>(&editor, "No Stereo")->setChecked(true);
    // click() rather than setChecked() imitates a user action, which is what turns code 1 into 0
    // in the "1 plain display" row.
    FindByText<QRadioButton>(&editor, radio)->click();
    QCOMPARE(editor.GetDetailedTiming().stereoMode, picked);
}

void TestDetailedTimingWidget::plainStereoBitKept_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("byte17");
    // Loaded 1B (digital separate -/+, bit 0 set); then one user action.
    QTest::newRow("nothing touched") << "none"
                                     << "1B";
    QTest::newRow("H active changed") << "hActive"
                                      << "1B";
    QTest::newRow("sync radio clicked") << "Digital Composite"
                                        << "13";
    QTest::newRow("V polarity checked") << "vPolarity"
                                        << "1F";
    QTest::newRow("No Stereo clicked") << "No Stereo"
                                       << "1A";
    QTest::newRow("Four-Way clicked") << "Four-Way"
                                      << "7A";
    QTest::newRow("Four-Way then No Stereo") << "Four-Way,No Stereo"
                                             << "1A";
    QTest::newRow("predefined format chosen") << "predefined"
                                              << "1E";
    QTest::newRow("a load of code 0") << "reload"
                                      << "1A";
}

void TestDetailedTimingWidget::plainStereoBitKept()
{
    QFETCH(QString, action);
    QFETCH(QString, byte17);
    // Captures any message box the editor raises so that none blocks the test.
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    const QByteArray loaded = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1B");
    editor.SetDetailedTiming(Decode(loaded));
    Pump();
    // An action may list several comma-separated steps, applied in order, each followed by an
    // event-loop pass.
    for (const QString& step : action.split(QLatin1Char(',')))
    {
        if (step == QStringLiteral("hActive"))
            FindByCaption<QSpinBox>(&editor, "H. Active Pixels: ")->setValue(1280);
        else if (step == QStringLiteral("vPolarity"))
            FindByText<QCheckBox>(&editor, "V. Sync Polarity (+)")->click();
        else if (step == QStringLiteral("predefined"))
            editor.findChild<QComboBox*>()->setCurrentIndex(1);
        else if (step == QStringLiteral("reload"))
            editor.SetDetailedTiming(Decode(Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1A")));
        else if (step != QStringLiteral("none"))
            FindByText<QRadioButton>(&editor, step)->click();
        Pump();
    }
    const QByteArray back = Encode(editor.GetDetailedTiming());
    // Only byte 17 is compared, since that is where the flag bits live.
    QCOMPARE(ToHex(back.mid(17, 1)), byte17);
}

void TestDetailedTimingWidget::syncMapping_data()
{
    QTest::addColumn<int>("syncType");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("firstTip");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("secondTip");
    // The two checkboxes are shared between sync types. Analog types show serration and
    // sync-on-RGB captions, digital composite shows serration and H polarity, and digital separate
    // shows both polarities.
    QTest::newRow("analog") << 0 << "Analog"
                            << "Serrate On"
                            << "With Serration"
                            << "Sync RGB"
                            << "Sync On RGB";
    QTest::newRow("bipolar analog") << 1 << "Bipolar Analog"
                                    << "Serrate On"
                                    << "With Serration"
                                    << "Sync RGB"
                                    << "Sync On RGB";
    QTest::newRow("digital composite") << 2 << "Digital Composite"
                                       << "Serrate On"
                                       << "With Serration"
                                       << "H. Sync Polarity (+)"
                                       << "Horizontal Sync is positive";
    QTest::newRow("digital separate") << 3 << "Digital Separate"
                                      << "V. Sync Polarity (+)"
                                      << "Vertical Sync is positive"
                                      << "H. Sync Polarity (+)"
                                      << "Horizontal Sync is positive";
}

void TestDetailedTimingWidget::syncMapping()
{
    QFETCH(int, syncType);
    QFETCH(QString, radio);
    QFETCH(QString, firstText);
    QFETCH(QString, firstTip);
    QFETCH(QString, secondText);
    QFETCH(QString, secondTip);
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    T_DETAILED_TIMING timing = editor.GetDetailedTiming();
    timing.syncType = syncType;
    // vSyncPositive set and hSyncPositive clear become the first checkbox checked and the second
    // clear, whatever captions they carry.
    timing.format.vSyncPositive = 1;
    timing.format.hSyncPositive = 0;
    editor.SetDetailedTiming(timing);
    QCOMPARE(CheckedText(&editor, SYNC_TEXTS), radio);
    const T_DETAILED_TIMING back = editor.GetDetailedTiming();
    QCOMPARE(back.syncType, syncType);
    QCOMPARE(back.format.vSyncPositive, Byte(1));
    QCOMPARE(back.format.hSyncPositive, Byte(0));
    // The flags' captions follow the sync type shown; the states stay.
    QList<QCheckBox*> checks =
        FindByText<QGroupBox>(&editor, "Sync Signal Definition")->findChildren<QCheckBox*>();
    // Exactly two checkboxes live in the group; their order here is the layout order.
    QCOMPARE(checks.size(), 2);
    QCOMPARE(checks.at(0)->text(), firstText);
    QCOMPARE(checks.at(0)->toolTip(), firstTip);
    QCOMPARE(checks.at(1)->text(), secondText);
    QCOMPARE(checks.at(1)->toolTip(), secondTip);
    QVERIFY(checks.at(0)->isChecked());
    QVERIFY(!checks.at(1)->isChecked());
    // A user click on "Digital Separate" brings the polarity captions back.
    FindByText<QRadioButton>(&editor, "Digital Separate")->click();
    Pump();
    QCOMPARE(checks.at(0)->text(), QStringLiteral("V. Sync Polarity (+)"));
    QCOMPARE(checks.at(1)->text(), QStringLiteral("H. Sync Polarity (+)"));
    // The first box's checked state survives the caption change, so vSyncPositive stays 1.
    QVERIFY(checks.at(0)->isChecked());
    QCOMPARE(editor.GetDetailedTiming().syncType, 3);
}

// The back porch is blank minus sync minus front porch, computed in 16-bit Word arithmetic.
void TestDetailedTimingWidget::backPorchWraps()
{
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    FindByCaption<QSpinBox>(&editor, "H. Blank: ")->setValue(10);
    FindByCaption<QSpinBox>(&editor, "H. Sync Width: ")->setValue(20);
    FindByCaption<QSpinBox>(&editor, "H. Front Porch: ")->setValue(5);
    FindByCaption<QSpinBox>(&editor, "V. Blank: ")->setValue(45);
    FindByCaption<QSpinBox>(&editor, "V. Sync Width: ")->setValue(5);
    FindByCaption<QSpinBox>(&editor, "V. Front Porch: ")->setValue(4);
    const T_DETAILED_TIMING t = editor.GetDetailedTiming();
    // Horizontal: 10 - 20 - 5 = -15, which wraps to 65536 - 15 = 65521. Vertical: 45 - 5 - 4 = 36.
    QCOMPARE(t.format.hBackPorch, Word(65521));
    QCOMPARE(t.format.vBackPorch, Word(36));
    // The encoder's sum of the three still gives the entered blanks.
    const QByteArray bytes = Encode(t);
    // 20 + 5 + 65521 = 65546, which wraps back to 10 in 16 bits, so the encoded H blank matches
    // what was entered.
    QCOMPARE(Byte(bytes.at(3)), Byte(10));
    QCOMPARE(Byte(bytes.at(6)), Byte(45));
}

void TestDetailedTimingWidget::outOfRangeRecordKept()
{
    // A record from elsewhere with values no spin can show comes back as it
    // was until the user changes the spin.
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    T_DETAILED_TIMING timing;
    // 700 MHz is beyond the clock spin's 655.35 maximum, hActive 5000 beyond 4095 and vSync 100
    // beyond 63, so none can be shown as is.
    timing.format.pixelClock = 700000000;
    timing.format.hActive = 5000;
    timing.format.vSync = 100;
    timing.hBlanking = 300;
    timing.syncType = 3;
    editor.SetDetailedTiming(timing);
    T_DETAILED_TIMING back = editor.GetDetailedTiming();
    QCOMPARE(back.format.pixelClock, QWord(700000000));
    QCOMPARE(back.format.hActive, Word(5000));
    QCOMPARE(back.format.vSync, Byte(100));
    // Changing one spin replaces only that field; the out-of-range clock is still returned as
    // loaded.
    FindByCaption<QSpinBox>(&editor, "H. Active Pixels: ")->setValue(1920);
    back = editor.GetDetailedTiming();
    QCOMPARE(back.format.hActive, Word(1920));
    QCOMPARE(back.format.pixelClock, QWord(700000000));
}

void TestDetailedTimingWidget::cvtDialog()
{
    CLASS_CVT_FORMAT_WIZARD wizard(nullptr);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("CVT format wizard"));
    QCOMPARE(wizard.minimumSize(), QSize(430, 150));
    QSpinBox* h = FindByCaption<QSpinBox>(&wizard, "H. Active:");
    QSpinBox* v = FindByCaption<QSpinBox>(&wizard, "V. Active:");
    QSpinBox* rate = FindByCaption<QSpinBox>(&wizard, "Rate:");
    // Each spin is checked as a minimum, maximum and starting value triple.
    QCOMPARE(QList<int>({h->minimum(), h->maximum(), h->value()}), QList<int>({0, 4095, 1920}));
    QCOMPARE(QList<int>({v->minimum(), v->maximum(), v->value()}), QList<int>({0, 4095, 1080}));
    QCOMPARE(QList<int>({rate->minimum(), rate->maximum(), rate->value()}), QList<int>({1, 360, 60}));
    QVERIFY(FindByText<QCheckBox>(&wizard, "Reduced blankings")->isChecked());
    QVERIFY(FindByText<QRadioButton>(&wizard, "1")->isChecked());
    QVERIFY(!FindByText<QRadioButton>(&wizard, "2")->isChecked());

    // Arguments in order: H active, V active, rate, the Reduced blankings state and the state of
    // radio "1".
    QSignalSpy spy(&wizard, &CLASS_CVT_FORMAT_WIZARD::SIGNAL_GenerateFormat);
    wizard.show();
    FindByText<QPushButton>(&wizard, "Ok")->click();
    // The signal is delivered through the event loop, so nothing has arrived until Pump runs.
    QCOMPARE(spy.count(), 0); // queued
    Pump();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QList<QVariant>({1920, 1080, 60, true, true}));
    QVERIFY(wizard.isHidden());

    // The window keeps its values for the next request.
    h->setValue(0);
    FindByText<QRadioButton>(&wizard, "2")->setChecked(true);
    wizard.show();
    FindByText<QPushButton>(&wizard, "Ok")->click();
    Pump();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1), QList<QVariant>({0, 1080, 60, true, false}));
}

void TestDetailedTimingWidget::cvtDialogCancelAndReducedBlanking()
{
    CLASS_CVT_FORMAT_WIZARD wizard(nullptr);
    QSignalSpy spy(&wizard, &CLASS_CVT_FORMAT_WIZARD::SIGNAL_GenerateFormat);
    wizard.show();
    // Cancel hides the window without emitting the request.
    FindByText<QPushButton>(&wizard, "Cancel")->click();
    Pump();
    QCOMPARE(spy.count(), 0);
    QVERIFY(wizard.isHidden());

    // Unchecking Reduced blankings disables both version radios but leaves "1" checked, so the
    // emitted flag for it stays true.
    FindByText<QCheckBox>(&wizard, "Reduced blankings")->click();
    Pump();
    QVERIFY(!FindByText<QRadioButton>(&wizard, "1")->isEnabled());
    QVERIFY(!FindByText<QRadioButton>(&wizard, "2")->isEnabled());
    QVERIFY(FindByText<QRadioButton>(&wizard, "1")->isChecked());
    FindByText<QPushButton>(&wizard, "Ok")->click();
    Pump();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QList<QVariant>({1920, 1080, 60, false, true}));
    // Re-checking the box enables the version choice again.
    FindByText<QCheckBox>(&wizard, "Reduced blankings")->click();
    Pump();
    QVERIFY(FindByText<QRadioButton>(&wizard, "2")->isEnabled());
}

void TestDetailedTimingWidget::cvtDialogOwnedByEditor()
{
    auto* editor = new CLASS_DETAILED_TIMING_WIDGET(QStringLiteral("Detailed Timing"), nullptr);
    // A QPointer turns null when its object is destroyed, which lets the end of this test detect
    // that the editor deleted the wizard.
    QPointer<CLASS_CVT_FORMAT_WIZARD> wizard = WizardOf(editor);
    QVERIFY(!wizard.isNull());
    // The wizard is a separate top-level window even though its QObject parent is the editor.
    QVERIFY(wizard->isWindow());
    QVERIFY(wizard->isHidden());
    FindByText<QPushButton>(editor, "CVT Format wizard")->click();
    Pump();
    QVERIFY(wizard->isVisible());
    // Ok hands the request to the editor on a later pass.
    FindByText<QPushButton>(wizard.data(), "Ok")->click();
    Pump();
    QVERIFY(wizard->isHidden());
    // The wizard's defaults of 1920x1080 at 60 reach the editor through its slot, so H active
    // becomes 1920.
    QCOMPARE(editor->GetDetailedTiming().format.hActive, Word(1920));
    delete editor;
    // Deleting the editor destroys its child wizard, so no separate delete is needed.
    QVERIFY(wizard.isNull());
}

void TestDetailedTimingWidget::cvtFormats_data()
{
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<bool>("v1");
    QTest::addColumn<int>("blankingType");
    // Rows with reduced false ignore the version flag and map to CVT_CRT regardless of its value.
    QTest::newRow("1920x1080@60 RB v1") << 1920 << 1080 << 60 << true << true << int(CVT_REDUCED_BLANKING_V1);
    QTest::newRow("1920x1080@60 RB v2")
        << 1920 << 1080 << 60 << true << false << int(CVT_REDUCED_BLANKING_V2);
    QTest::newRow("1920x1080@60 CRT (version ignored)")
        << 1920 << 1080 << 60 << false << false << int(CVT_CRT);
    QTest::newRow("3840x2160@60 RB v2")
        << 3840 << 2160 << 60 << true << false << int(CVT_REDUCED_BLANKING_V2);
    QTest::newRow("4095x2160@60 RB v2")
        << 4095 << 2160 << 60 << true << false << int(CVT_REDUCED_BLANKING_V2);
}

void TestDetailedTimingWidget::cvtFormats()
{
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(int, rate);
    QFETCH(bool, reduced);
    QFETCH(bool, v1);
    QFETCH(int, blankingType);
    DialogResponder dialogs;
    T_CVT_PARAMETERS request;
    request.hActive = Word(hActive);
    request.vActive = Word(vActive);
    // The wizard's whole-number rate is multiplied by 1000 for the generator's refreshRate field.
    request.refreshRate = DWord(rate) * 1000u;
    request.blankingType = DWord(blankingType);
    request.exactClock = true;
    request.hBlankV3 = 80;
    T_FORMAT_PARAMETERS expected;
    // The generator's output for the same request is the reference that the editor's result is
    // checked against.
    ComputeCvtFormat(&request, &expected);
    QVERIFY(expected.pixelClock > 0);

    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    // Calls the slot directly, as the wizard's signal would, with no window shown.
    editor.SLOT_GenerateCvtFormat(hActive, vActive, rate, reduced, v1);
    QVERIFY(dialogs.messages.isEmpty());
    const T_DETAILED_TIMING t = editor.GetDetailedTiming();
    // The clock to the nearest 10 kHz, as the descriptor holds it.
    QCOMPARE(t.format.pixelClock, (expected.pixelClock + 5000u) / 10000u * 10000u);
    QCOMPARE(t.format.hActive, expected.hActive);
    QCOMPARE(t.format.vActive, expected.vActive);
    QCOMPARE(t.hBlanking, Word(expected.hTotal - expected.hActive));
    QCOMPARE(t.vBlanking, Word(expected.vTotal - expected.vActive));
    QCOMPARE(t.format.hFrontPorch, expected.hFrontPorch);
    QCOMPARE(t.format.hSync, expected.hSync);
    QCOMPARE(t.format.vFrontPorch, expected.vFrontPorch);
    QCOMPARE(t.format.vSync, expected.vSync);
    QCOMPARE(t.format.hBackPorch, expected.hBackPorch);
    // Image size is taken as 0.3 mm per pixel, truncated: 1920 * 0.3 = 576 and 1080 * 0.3 = 324.
    QCOMPARE(t.hImageSize, Word(int(expected.hActive * 0.3)));
    QCOMPARE(t.vImageSize, Word(int(expected.vActive * 0.3)));
    QCOMPARE(t.hBorder, Word(0));
    QCOMPARE(t.interlaced, false);
    QCOMPARE(t.stereoMode, 0);
    // A digital timing: separate sync with the format's own polarities.
    QCOMPARE(t.syncType, 3);
    QCOMPARE(CheckedText(&editor, SYNC_TEXTS), QStringLiteral("Digital Separate"));
    QCOMPARE(t.format.hSyncPositive, expected.hSyncPositive);
    QCOMPARE(t.format.vSyncPositive, expected.vSyncPositive);
    // Reduced-blanking formats have positive H and negative V sync; CRT formats have the reverse.
    if (reduced)
    {
        QCOMPARE(t.format.hSyncPositive, Byte(1));
        QCOMPARE(t.format.vSyncPositive, Byte(0));
    }
    else
    {
        QCOMPARE(t.format.hSyncPositive, Byte(0));
        QCOMPARE(t.format.vSyncPositive, Byte(1));
    }
    // The generated record must also be accepted by the encoder, not just look right in the
    // editor.
    QVERIFY(!Encode(t).isEmpty());
}

void TestDetailedTimingWidget::refusedCvtFormats_data()
{
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QString>("text");
    // The clocks of the CVT generator: 2068.4 MHz and 10699.8 MHz.
    QTest::newRow("8K 7680x4320@60 RB v2")
        << 7680 << 4320 << 60 << true << "Pixel clock is too high 2068 MHz, it should be (0.01-655.35 MHz).";
    QTest::newRow("4095x4095@360 CRT")
        << 4095 << 4095 << 360 << false
        << "Pixel clock is too high 10699 MHz, it should be (0.01-655.35 MHz).";
    // 4096 fits the generator but not the descriptor's 12-bit field, whose maximum is 4095.
    QTest::newRow("4096x2160@60 RB v2, 13-bit active")
        << 4096 << 2160 << 60 << true << "H active does not fit in a detailed timing descriptor: 4096.";
    // With zero active pixels the generator returns a zero clock, which is refused on its own.
    QTest::newRow("active of 0, no timing")
        << 0 << 1080 << 60 << true << "Pixel clock out of range for a detailed timing descriptor: 0.";
}

void TestDetailedTimingWidget::refusedCvtFormats()
{
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(int, rate);
    QFETCH(bool, reduced);
    QFETCH(QString, text);
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    // A known descriptor is loaded first so that a refusal can be shown to leave it untouched.
    const QByteArray before = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1E");
    editor.SetDetailedTiming(Decode(before));
    editor.SLOT_GenerateCvtFormat(hActive, vActive, rate, reduced, false);
    QCOMPARE(dialogs.messages.size(), 1);
    // The title string includes its trailing space.
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Generating format CVT failed "));
    QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(dialogs.messages.at(0).text, text);
    // The editor keeps its content.
    QCOMPARE(ToHex(Encode(editor.GetDetailedTiming())), ToHex(before));
}

void TestDetailedTimingWidget::predefinedList()
{
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    QStringList texts;
    // Starting both at 1 << 30 lets the first item pass the ordering check.
    int previousWidth = 1 << 30;
    int previousRow = 1 << 30;
    for (int i = 1; i < combo->count(); ++i)
    {
        // Each item's data is a row number in the CEA table, valid from 1 to 176.
        const int row = combo->itemData(i).toInt();
        QVERIFY(row >= 1 && row <= 176);
        const T_FORMAT_PARAMETERS* format = GetCeaFormat(row);
        QCOMPARE(combo->itemText(i), FormatTimingName(*format));
        texts.append(combo->itemText(i));
        // Widest first; within a width the highest row first.
        QVERIFY(format->hActive < previousWidth || (format->hActive == previousWidth && row < previousRow));
        // Widths above 4095 do not fit a descriptor, so only row 176 may exceed it.
        QVERIFY(format->hActive <= 4095 || row == 176);
        previousWidth = format->hActive;
        previousRow = row;
    }
    // Each text once; the integer-rate row of 1080p60 (VIC 16) is offered.
    QCOMPARE(texts.removeDuplicates(), 0);
    QVERIFY(texts.contains(QStringLiteral("1920x1080 60Hz")));
    // Of a VIC with two rows only the integer-rate row is offered.
    QVERIFY(!texts.contains(QStringLiteral("1920x1080 59.94Hz")));
    QVERIFY(texts.contains(QStringLiteral("640x480 60Hz")));
    QVERIFY(!texts.contains(QStringLiteral("4096x2160 60Hz")));
    // Of rows with one text the highest is offered: 1920x1080 at 60 Hz is
    // VIC 76 (64:27), the same timing as VIC 16.
    const int item = combo->findText(QStringLiteral("1920x1080 60Hz"));
    QCOMPARE(GetCeaFormat(combo->itemData(item).toInt())->vic, Word(76));
    // 57 entries: the prompt item plus 56 formats.
    QCOMPARE(combo->count(), 57);
}

void TestDetailedTimingWidget::predefinedFormat()
{
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // Analog is selected first so the test shows that a predefined format resets the sync to
    // Digital Separate.
    FindByText<QRadioButton>(&editor, "Analog")->click();
    Pump();
    combo->setCurrentIndex(combo->findText(QStringLiteral("1920x1080 60Hz")));
    Pump();
    QVERIFY(dialogs.messages.isEmpty());
    // After a format is loaded the combo returns to the prompt, so picking the same format again
    // is still a change.
    QCOMPARE(combo->currentIndex(), 0);
    const T_DETAILED_TIMING t = editor.GetDetailedTiming();
    QCOMPARE(t.format.pixelClock, QWord(148500000));
    QCOMPARE(t.format.hActive, Word(1920));
    QCOMPARE(t.format.vActive, Word(1080));
    QCOMPARE(t.hBlanking, Word(280));
    QCOMPARE(t.vBlanking, Word(45));
    QCOMPARE(t.format.hFrontPorch, Word(88));
    QCOMPARE(t.format.hSync, Word(44));
    QCOMPARE(t.format.vFrontPorch, Word(4));
    QCOMPARE(t.format.vSync, Byte(5));
    // 576 x 324 mm is 0.3 mm per pixel of 1920 x 1080.
    QCOMPARE(t.hImageSize, Word(576));
    QCOMPARE(t.vImageSize, Word(324));
    QCOMPARE(t.syncType, 3);
    QCOMPARE(t.format.hSyncPositive, Byte(1));
    QCOMPARE(t.format.vSyncPositive, Byte(1));
    QCOMPARE(CheckedText(&editor, SYNC_TEXTS), QStringLiteral("Digital Separate"));
    // 148.5 MHz over a total of 2200 gives 67.50 kHz.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "H. Clock: ")->text(), QStringLiteral("67.50 KHz"));
    // The exact CTA-861 descriptor of VIC 16.
    QCOMPARE(ToHex(Encode(t)), ToHex(Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 44 21 00 00 1E")));
}

void TestDetailedTimingWidget::interlacedPredefinedFormat()
{
    // 1440x576i at 100 Hz (VIC 45): the table row holds the frame, the
    // descriptor one field of 288 lines with a blank of 24.
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_WIDGET editor(QStringLiteral("Detailed Timing"), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // The combo is searched by text; item 0, the prompt, would fail the item > 0 check, as would a
    // missing entry.
    const int item = combo->findText(QStringLiteral("1440x576 100Hz"));
    QVERIFY(item > 0);
    QCOMPARE(GetCeaFormat(combo->itemData(item).toInt())->vic, Word(45));
    combo->setCurrentIndex(item);
    Pump();
    QVERIFY(dialogs.messages.isEmpty());
    const T_DETAILED_TIMING t = editor.GetDetailedTiming();
    QVERIFY(t.interlaced);
    // The 576-line frame is halved to a 288-line field, and 288 + 24 gives 312 lines per field.
    QCOMPARE(t.format.vActive, Word(288));
    QCOMPARE(t.vBlanking, Word(24));
    QCOMPARE(ToHex(Encode(t)), ToHex(Hex("18 15 A0 20 51 20 18 10 18 7E 23 00 B0 AC 10 00 00 98")));
    // Its field rate: 31.25 kHz over 312 lines.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "V. Clock: ")->text(), QStringLiteral("100.16 Hz"));
}

// Supplies main(), which creates the application object and runs every test slot. The .moc include
// below is required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDetailedTimingWidget)
#include "tst_GUI_ClassDetailedTimingWidget.moc"
