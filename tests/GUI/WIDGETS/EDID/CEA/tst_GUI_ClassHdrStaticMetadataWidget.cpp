// The HDR static metadata editor: its controls, the direct enable chain of
// the three luminances and its signal, the code value <-> luminance
// conversions both ways (every code comes back as itself), and set -> get
// with the bytes the data model writes.

#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

typedef CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA T_HDR;
typedef CLASS_HDR_STATIC_METADATA_WIDGET T_EDITOR;

namespace
{
// Each luminance has a group box titled by one of the texts below, holding an Enable check and a
// spin box for its code value.
QCheckBox* Enable(T_EDITOR& editor, const char* group)
{
    return FindByText<QGroupBox>(&editor, group)->findChild<QCheckBox*>();
}

QSpinBox* Spin(T_EDITOR& editor, const char* group)
{
    return FindByText<QGroupBox>(&editor, group)->findChild<QSpinBox*>();
}

// These titles are used to find the groups and also serve as the click names in the
// enableBoxesWritten rows.
const char* const MAX = "Desired Content Max Luminance";
const char* const AVERAGE = "Desired Content Max Frame-Average Luminance";
const char* const MIN = "Desired Content Min Luminance";

QByteArray EmptyCea()
{
    // Byte 2 = 4 puts the end of the data blocks at offset 4, so the extension starts with no data
    // block. The checksum is then computed over the new bytes.
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    return WithChecksum(block);
}

// The block the data model writes from a record.
QByteArray Written(const T_HDR& record)
{
    CLASS_EXTENSION_CEA_861 extension(EmptyCea());
    extension.AddHdrStaticMetadataDataBlock(record);
    QByteArray raw;
    extension.GetRawData(raw);
    // The block starts at offset 4, and the low 5 bits of its first byte give the number of bytes
    // after it.
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}

// The record the data model reads from a block's bytes.
T_HDR Read(const QByteArray& blockBytes)
{
    QByteArray block = EmptyCea();
    // Writes the block over the zeros after the header and sets byte 2 just past it, before the
    // checksum is recomputed.
    block.replace(4, blockBytes.size(), blockBytes);
    block[2] = static_cast<char>(4 + blockBytes.size());
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    T_HDR record;
    extension.GetHdrStaticMetadata(record, 0);
    return record;
}

// Set then get, as the advanced back-end does (8 EOTF bits, all false).
T_HDR ThroughEditor(T_EDITOR& editor, const T_HDR& record)
{
    editor.SetHdrStaticMetadata(record);
    T_HDR back;
    // Get leaves bits 4 to 7 of the caller's array alone, so starting from eight false bits gives
    // the same bits a freshly read record would have.
    back.eotf = QBitArray(8);
    editor.GetHdrStaticMetadata(back);
    return back;
}
} // namespace

class TestHdrStaticMetadataWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void luminanceConversions_data();
    void luminanceConversions();
    void everyCodeComesBack();
    void enableChain();
    void enableEmits();
    void setShowsRecord();
    void eotfBits_data();
    void eotfBits();
    void blocksThroughEditor_data();
    void blocksThroughEditor();
    void enableBoxesWritten_data();
    void enableBoxesWritten();
};

void TestHdrStaticMetadataWidget::newEditor()
{
    T_EDITOR editor(nullptr);
    for (const char* text :
         {"Traditional Gamma - SDR Luminance Range", "Traditional Gamma - HDR Luminance Range",
          "SMPTE ST 2084", "HLG ITU-R BT.2100", "Static Metadata Type 1"})
    {
        // The text is passed as the failure message so it names the missing check.
        QVERIFY2(FindByText<QCheckBox>(&editor, text) != nullptr, text);
    }
    QVERIFY(FindByText<QGroupBox>(&editor, "Supported Electro-Optical Transfert Function") != nullptr);
    QVERIFY(FindByText<QGroupBox>(&editor, "Supported Static Metadata Descriptor") != nullptr);
    // Each luminance starts unticked, with its spin disabled, at code 0 and with a maximum of 255.
    for (const char* group : {MAX, AVERAGE, MIN})
    {
        QCOMPARE(Enable(editor, group)->text(), QStringLiteral("Enable"));
        QVERIFY(!Enable(editor, group)->isChecked());
        QVERIFY(!Spin(editor, group)->isEnabled());
        QCOMPARE(Spin(editor, group)->maximum(), 255);
        QCOMPARE(Spin(editor, group)->value(), 0);
    }
    QCOMPARE(Spin(editor, MAX)->toolTip(),
             QStringLiteral("Luminance value = 50 . 2<sup>CV/32</sup> (cd/m<sup>2</sup>)"));
    QCOMPARE(Spin(editor, AVERAGE)->toolTip(), Spin(editor, MAX)->toolTip());

    // Every field is set to true first, so the checks below show that Get overwrites them instead
    // of leaving them.
    T_HDR record;
    record.eotf = QBitArray(8, true);
    record.staticMetadataType1 = true;
    record.maxLuminancePresent = record.maxFrameAverageLuminancePresent = record.minLuminancePresent = true;
    editor.GetHdrStaticMetadata(record);
    for (int bit = 0; bit < 8; ++bit)
    {
        // Bits 0 to 3 follow the four EOTF checks, which are unticked; bits 4 to 7 keep the
        // caller's true.
        QCOMPARE(record.eotf.testBit(bit), bit >= 4);
    }
    QVERIFY(!record.staticMetadataType1);
    QVERIFY(!record.maxLuminancePresent);
    QVERIFY(!record.maxFrameAverageLuminancePresent);
    QVERIFY(!record.minLuminancePresent);
    // Code 0 gives 50 × 2^0 = 50 cd/m² for both maximums, and a minimum code of 0 gives 0.
    QCOMPARE(record.maxLuminance, 50.0f);
    QCOMPARE(record.maxFrameAverageLuminance, 50.0f);
    QCOMPARE(record.minLuminance, 0.0f);
}

void TestHdrStaticMetadataWidget::luminanceConversions_data()
{
    QTest::addColumn<int>("maxCode");
    QTest::addColumn<int>("minCode");
    QTest::addColumn<float>("maxLuminance");
    QTest::addColumn<float>("minLuminance");
    // Maximums follow 50 × 2^(CV/32): 32 → 100, 64 → 200, 96 → 400. Minimums are max × (CV/255)² /
    // 100, for example 400 × 1 / 100 = 4.
    QTest::newRow("0, 0") << 0 << 0 << 50.0f << 0.0f;
    QTest::newRow("32") << 32 << 0 << 100.0f << 0.0f;
    QTest::newRow("64") << 64 << 0 << 200.0f << 0.0f;
    QTest::newRow("96") << 96 << 255 << 400.0f << 4.0f;
    // Computed in double and then rounded to float, like the value the editor returns.
    QTest::newRow("255") << 255 << 0 << static_cast<float>(50.0 * std::pow(2.0, 255.0 / 32.0)) << 0.0f;
    QTest::newRow("min 255 of max 0") << 0 << 255 << 50.0f << 0.5f;
    // 100 × (128/255)² / 100 = 0.50196² ≈ 0.25196.
    QTest::newRow("min 128 of max 32") << 32 << 128 << 100.0f << 0.25196463f;
}

void TestHdrStaticMetadataWidget::luminanceConversions()
{
    QFETCH(int, maxCode);
    QFETCH(int, minCode);
    QFETCH(float, maxLuminance);
    QFETCH(float, minLuminance);
    QCOMPARE(T_EDITOR::LuminanceFromCode(maxCode), maxLuminance);
    QCOMPARE(T_EDITOR::MinLuminanceFromCode(minCode, maxLuminance), minLuminance);
    QCOMPARE(T_EDITOR::CodeFromLuminance(maxLuminance), maxCode);
    // A minimum of 0 can only come back as code 0.
    QCOMPARE(T_EDITOR::CodeFromMinLuminance(minLuminance, maxLuminance), minLuminance > 0.0f ? minCode : 0);

    // Through the editor's spins.
    T_EDITOR editor(nullptr);
    // Ticking the minimum ticks the two others through the chain, which enables all three spins.
    Enable(editor, MIN)->setChecked(true);
    Spin(editor, MAX)->setValue(maxCode);
    Spin(editor, MIN)->setValue(minCode);
    T_HDR record;
    editor.GetHdrStaticMetadata(record);
    QCOMPARE(record.maxLuminance, maxLuminance);
    QCOMPARE(record.minLuminance, minLuminance);
    // Set turns the luminances back into codes; the minimum's code depends on the maximum
    // luminance as well.
    editor.SetHdrStaticMetadata(record);
    QCOMPARE(Spin(editor, MAX)->value(), maxCode);
    QCOMPARE(Spin(editor, MIN)->value(), minLuminance > 0.0f ? minCode : 0);
}

// Every pair of codes the data model decodes comes back as the same codes,
// and a luminance that is not a finite code shows 0.
void TestHdrStaticMetadataWidget::everyCodeComesBack()
{
    // This checks 256 × 255 pairs; the if with QFAIL stops at the first bad pair and names it.
    for (int maxCode = 0; maxCode < 256; ++maxCode)
    {
        const float maxLuminance = T_EDITOR::LuminanceFromCode(maxCode);
        QCOMPARE(T_EDITOR::CodeFromLuminance(maxLuminance), maxCode);
        for (int minCode = 1; minCode < 256; ++minCode)
        {
            const float minLuminance = T_EDITOR::MinLuminanceFromCode(minCode, maxLuminance);
            if (T_EDITOR::CodeFromMinLuminance(minLuminance, maxLuminance) != minCode)
            {
                QFAIL(qPrintable(QStringLiteral("max %1 min %2").arg(maxCode).arg(minCode)));
            }
        }
    }
    // Zero and negative luminances give code 0, and values above the range give 255.
    QCOMPARE(T_EDITOR::CodeFromLuminance(0.0f), 0);
    QCOMPARE(T_EDITOR::CodeFromLuminance(-1.0f), 0);
    QCOMPARE(T_EDITOR::CodeFromLuminance(1.0e9f), 255);
    // A maximum of 0 and a NaN minimum give code 0 instead of a division result.
    QCOMPARE(T_EDITOR::CodeFromMinLuminance(0.3f, 0.0f), 0);
    QCOMPARE(T_EDITOR::CodeFromMinLuminance(std::nanf(""), 100.0f), 0);

    // Through the editor and the data model: block -> record -> editor -> record -> block.
    T_EDITOR editor(nullptr);
    for (int code = 0; code < 256; ++code)
    {
        // The header 0xE6 means 6 bytes follow: extended tag 06, EOTF byte 01, descriptor byte 01,
        // then the three codes. For code 10 these are 0A, F5 and 46 (70).
        QByteArray block = QByteArray::fromHex("e6060101");
        block.append(char(code));
        block.append(char(255 - code));
        block.append(char((code * 7) & 0xFF));
        const QByteArray back = Written(ThroughEditor(editor, Read(block)));
        if (back != block)
        {
            QFAIL(qPrintable(ToHex(block) + " -> " + ToHex(back)));
        }
    }
}

void TestHdrStaticMetadataWidget::enableChain()
{
    T_EDITOR editor(nullptr);
    // Checking the minimum checks the two others; no event loop needed.
    Enable(editor, MIN)->setChecked(true);
    QVERIFY(Enable(editor, AVERAGE)->isChecked());
    QVERIFY(Enable(editor, MAX)->isChecked());
    for (const char* group : {MAX, AVERAGE, MIN})
    {
        QVERIFY(Spin(editor, group)->isEnabled());
    }
    // Codes 32, 64 and 255 read back as 100, 200 and 100 × (255/255)² / 100 = 1 cd/m².
    Spin(editor, MAX)->setValue(32);
    Spin(editor, AVERAGE)->setValue(64);
    Spin(editor, MIN)->setValue(255);

    // Unchecking the frame-average leaves the maximum, drops the minimum.
    Enable(editor, AVERAGE)->setChecked(false);
    QVERIFY(Enable(editor, MAX)->isChecked());
    QVERIFY(!Enable(editor, MIN)->isChecked());
    QVERIFY(Spin(editor, MAX)->isEnabled());
    QVERIFY(!Spin(editor, AVERAGE)->isEnabled());
    QVERIFY(!Spin(editor, MIN)->isEnabled());

    // Unchecking the maximum disables everything; the values stay and are read.
    Enable(editor, MIN)->setChecked(true);
    Enable(editor, MAX)->setChecked(false);
    QVERIFY(!Enable(editor, AVERAGE)->isChecked());
    QVERIFY(!Enable(editor, MIN)->isChecked());
    for (const char* group : {MAX, AVERAGE, MIN})
    {
        QVERIFY(!Spin(editor, group)->isEnabled());
    }
    T_HDR record;
    editor.GetHdrStaticMetadata(record);
    QVERIFY(!record.maxLuminancePresent);
    // The luminances are still computed from the spins, with the minimum based on the maximum's
    // 100.
    QCOMPARE(record.maxLuminance, 100.0f);
    QCOMPARE(record.maxFrameAverageLuminance, 200.0f);
    QCOMPARE(record.minLuminance, 1.0f);

    // Checking the frame-average checks the maximum only.
    Enable(editor, AVERAGE)->setChecked(true);
    QVERIFY(Enable(editor, MAX)->isChecked());
    QVERIFY(!Enable(editor, MIN)->isChecked());
    QVERIFY(Spin(editor, AVERAGE)->isEnabled());
    QVERIFY(!Spin(editor, MIN)->isEnabled());
}

// Each luminance present adds a byte: a change of an Enable check is
// reported once; showing a record is not.
void TestHdrStaticMetadataWidget::enableEmits()
{
    T_EDITOR editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Ticking the minimum ticks the average too, yet only one signal is emitted; unticking the
    // maximum clears all three with one signal.
    Enable(editor, MAX)->click();
    QCOMPARE(changed.count(), 1);
    Enable(editor, MIN)->click();
    QCOMPARE(changed.count(), 2);
    Enable(editor, MAX)->click();
    QCOMPARE(changed.count(), 3);
    // The EOTF and descriptor checks and the spin values do not change the block size, so they
    // emit nothing.
    for (QCheckBox* check : {FindByText<QCheckBox>(&editor, "SMPTE ST 2084"),
                             FindByText<QCheckBox>(&editor, "Static Metadata Type 1")})
    {
        check->click();
    }
    Spin(editor, MAX)->setValue(9);
    QCOMPARE(changed.count(), 3);
    T_HDR record;
    record.maxLuminancePresent = record.maxFrameAverageLuminancePresent = record.minLuminancePresent = true;
    record.maxLuminance = record.maxFrameAverageLuminance = 100.0f;
    // Set changes the ticks with no signal, including before the events are processed.
    editor.SetHdrStaticMetadata(record);
    editor.SetHdrStaticMetadata(T_HDR());
    Pump();
    QCOMPARE(changed.count(), 3);
}

void TestHdrStaticMetadataWidget::setShowsRecord()
{
    T_EDITOR editor(nullptr);
    T_HDR record;
    record.maxLuminancePresent = true;
    record.maxLuminance = 100.0f;
    record.minLuminancePresent = true;
    // With a maximum of 100, this minimum is code 128 (see the conversions above).
    record.minLuminance = 0.25196463f;
    editor.SetHdrStaticMetadata(record);
    QCOMPARE(Spin(editor, MAX)->value(), 32);
    QCOMPARE(Spin(editor, MIN)->value(), 128);
    // A present minimum needs the two others.
    QVERIFY(Enable(editor, MAX)->isChecked());
    // The frame-average is not present in the record, yet it is ticked because a present minimum
    // needs it.
    QVERIFY(Enable(editor, AVERAGE)->isChecked());
    QVERIFY(Enable(editor, MIN)->isChecked());

    // The wizard's record: nothing present, luminances 0.
    editor.SetHdrStaticMetadata(T_HDR());
    for (const char* group : {MAX, AVERAGE, MIN})
    {
        QVERIFY(!Enable(editor, group)->isChecked());
        QCOMPARE(Spin(editor, group)->value(), 0);
        QVERIFY(!Spin(editor, group)->isEnabled());
    }
}

// One EOTF bit at a time: its check, and the byte the data model writes;
// bits 4-7 of the caller's array are left as they were.
void TestHdrStaticMetadataWidget::eotfBits_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("block");
    // Header 0xE3 means 3 bytes follow: extended tag 06, the EOTF byte and the descriptor byte.
    // Bit 0 gives EOTF 01, and so on up to bit 3 giving 08.
    QTest::newRow("sdr") << 0 << "Traditional Gamma - SDR Luminance Range" << QByteArray::fromHex("e3060100");
    QTest::newRow("hdr") << 1 << "Traditional Gamma - HDR Luminance Range" << QByteArray::fromHex("e3060200");
    QTest::newRow("st 2084") << 2 << "SMPTE ST 2084" << QByteArray::fromHex("e3060400");
    QTest::newRow("hlg") << 3 << "HLG ITU-R BT.2100" << QByteArray::fromHex("e3060800");
    // -1 means no EOTF bit; the type 1 check sets the descriptor byte instead.
    QTest::newRow("type 1") << -1 << "Static Metadata Type 1" << QByteArray::fromHex("e3060001");
}

void TestHdrStaticMetadataWidget::eotfBits()
{
    QFETCH(int, bit);
    QFETCH(QString, text);
    QFETCH(QByteArray, block);
    T_EDITOR editor(nullptr);
    FindByText<QCheckBox>(&editor, text)->setChecked(true);
    T_HDR record;
    // Eight false bits, so that any bit set afterwards comes from the editor.
    record.eotf = QBitArray(8);
    editor.GetHdrStaticMetadata(record);
    QCOMPARE(ToHex(Written(record)), ToHex(block));
    for (int k = 0; k < 8; ++k)
    {
        QCOMPARE(record.eotf.testBit(k), k == bit);
    }
    // The caller's bits 4-7 stay.
    T_HDR caller;
    caller.eotf = QBitArray(8, true);
    editor.GetHdrStaticMetadata(caller);
    for (int k = 4; k < 8; ++k)
    {
        QVERIFY(caller.eotf.testBit(k));
    }
    // Set shows the bit on a fresh editor.
    T_EDITOR shown(nullptr);
    shown.SetHdrStaticMetadata(record);
    QVERIFY(FindByText<QCheckBox>(&shown, text)->isChecked());
}

// Blocks as a file holds them come back byte for byte.
void TestHdrStaticMetadataWidget::blocksThroughEditor_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("eotf and type only") << QByteArray::fromHex("e3060501") << QByteArray::fromHex("e3060501");
    // EOTF 0x0D sets bits 0, 2 and 3; type 1; maximum code 0x78.
    QTest::newRow("max") << QByteArray::fromHex("e4060d0178") << QByteArray::fromHex("e4060d0178");
    QTest::newRow("max and average") << QByteArray::fromHex("e50605016e5c")
                                     << QByteArray::fromHex("e50605016e5c");
    QTest::newRow("all three") << QByteArray::fromHex("e6060f01785a32")
                               << QByteArray::fromHex("e6060f01785a32");
    QTest::newRow("extremes") << QByteArray::fromHex("e606010100ffff")
                              << QByteArray::fromHex("e606010100ffff");
    // The minimum is at its highest while the maximum is at its lowest, the case where the minimum
    // luminance is 0.5.
    QTest::newRow("max 0 min 255") << QByteArray::fromHex("e60601010000ff")
                                   << QByteArray::fromHex("e60601010000ff");
}

void TestHdrStaticMetadataWidget::blocksThroughEditor()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, written);
    T_EDITOR editor(nullptr);
    const T_HDR record = Read(block);
    // The editor's result is compared with the data model's own rewrite of the same record, then
    // with the expected bytes.
    QCOMPARE(ToHex(Written(ThroughEditor(editor, record))), ToHex(Written(record)));
    QCOMPARE(ToHex(Written(ThroughEditor(editor, record))), ToHex(written));
}

// Each luminance is written exactly when its "Enable" box is ticked. The
// block holds them in order, so the editor allows no later one without the
// earlier ones: ticking a box ticks those before it, unticking one unticks
// those after it. Every combination of ticks from a block without luminance,
// and every untick from a block with all three.
void TestHdrStaticMetadataWidget::enableBoxesWritten_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("ticked"); // max, frame-average, min after the clicks
    QTest::addColumn<QByteArray>("written");
    const QByteArray none = QByteArray::fromHex("e3060501");
    // All three present, with codes 0x90, 0x70 and 0x20.
    const QByteArray all = QByteArray::fromHex("e6060501907020");
    QTest::newRow("none") << none << QStringList() << "000" << QByteArray::fromHex("e3060501");
    // A newly ticked luminance writes the code in its spin, 0 after reading a block without one.
    QTest::newRow("max") << none << QStringList{MAX} << "100" << QByteArray::fromHex("e406050100");
    QTest::newRow("average") << none << QStringList{AVERAGE} << "110" << QByteArray::fromHex("e50605010000");
    QTest::newRow("min") << none << QStringList{MIN} << "111" << QByteArray::fromHex("e6060501000000");
    // The second click ticks the average; the maximum is already ticked.
    QTest::newRow("max, average") << none << QStringList{MAX, AVERAGE} << "110"
                                  << QByteArray::fromHex("e50605010000");
    QTest::newRow("max, min") << none << QStringList{MAX, MIN} << "111"
                              << QByteArray::fromHex("e6060501000000");
    QTest::newRow("average, min") << none << QStringList{AVERAGE, MIN} << "111"
                                  << QByteArray::fromHex("e6060501000000");
    QTest::newRow("max, average, min")
        << none << QStringList{MAX, AVERAGE, MIN} << "111" << QByteArray::fromHex("e6060501000000");
    // Unticking keeps the codes of the luminances before it: 90 and 70 stay.
    QTest::newRow("all, min unticked")
        << all << QStringList{MIN} << "110" << QByteArray::fromHex("e50605019070");
    QTest::newRow("all, average unticked")
        << all << QStringList{AVERAGE} << "100" << QByteArray::fromHex("e406050190");
    QTest::newRow("all, max unticked") << all << QStringList{MAX} << "000" << QByteArray::fromHex("e3060501");
    // The spin keeps its code while unticked, so ticking it again writes 20 again.
    QTest::newRow("all, min unticked and ticked again")
        << all << QStringList{MIN, MIN} << "111" << QByteArray::fromHex("e6060501907020");
}

void TestHdrStaticMetadataWidget::enableBoxesWritten()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, clicks);
    QFETCH(QString, ticked);
    QFETCH(QByteArray, written);
    T_EDITOR editor(nullptr);
    editor.SetHdrStaticMetadata(Read(block));
    Pump();
    for (const QString& group : clicks)
    {
        QCheckBox* enable = Enable(editor, qPrintable(group));
        // The chain works through the ticks only, so every Enable box stays clickable.
        QVERIFY(enable->isEnabled());
        enable->click();
        Pump();
    }
    const char* const groups[3] = {MAX, AVERAGE, MIN};
    for (int i = 0; i < 3; ++i)
    {
        // One digit per group, in the order maximum, frame-average, minimum.
        const bool on = ticked.at(i) == QLatin1Char('1');
        QCOMPARE(Enable(editor, groups[i])->isChecked(), on);
        QCOMPARE(Spin(editor, groups[i])->isEnabled(), on);
    }
    T_HDR back;
    back.eotf = QBitArray(8);
    editor.GetHdrStaticMetadata(back);
    QCOMPARE(ToHex(Written(back)), ToHex(written));
}

QTEST_MAIN(TestHdrStaticMetadataWidget)
#include "tst_GUI_ClassHdrStaticMetadataWidget.moc"
