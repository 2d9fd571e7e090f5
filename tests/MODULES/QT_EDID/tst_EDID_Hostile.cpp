/*
 * Builds hostile inputs from three sources and runs them through the shared EdidWalk routines.
 * Checksummed, Base, Cea, DisplayId and Repeat assemble 128-byte blocks from hex text with correct
 * checksums. That way a parser gets past the checksum and reaches the malformed fields inside.
 * AddRegressionRows and AddRows add rows to whichever _data function calls them. Walk and
 * WriteBackIsStable take regression, hand-made and corpus rows, while ReadingChangesNothing takes
 * only the hand-made ones. PoisonedRecords instead takes one row per poison value and loops over
 * the corpus itself. Each test slot holds a TraceCapture for its whole run.
 */
#include <QtTest>

#include <QDir>
#include <QFileInfo>

#include "EdidWalk.h"
#include "TestData.h"
#include "TraceCapture.h"

// The EDID data model on broken and hostile input: every input the fuzz target
// ever failed on (fuzz/regressions), hand-made inputs aimed at the length and
// count fields, and the real corpus. Each one goes through the same walk as
// the fuzz target (every getter, every record written back), under the
// sanitizers of the test build. Beyond not crashing:
//  - reading changes no byte of the loaded objects;
//  - what the setters and adders write is stable: reading it and writing it
//    again gives the same bytes;
//  - records holding values no decoder gives (NaN, infinities, numbers out of
//    every range) are refused or clamped: what is written is still a valid
//    EDID with valid extensions.

using namespace EdidWalk;

class TST_EDID_HOSTILE : public QObject
{
    Q_OBJECT

private slots:
    void Walk_data();
    void Walk();
    void ReadingChangesNothing_data();
    void ReadingChangesNothing();
    void WriteBackIsStable_data();
    void WriteBackIsStable();
    void PoisonedRecords_data();
    void PoisonedRecords();
};

namespace
{
// Sets byte to so that bytes from through to sum to 0 modulo 256. For example, if bytes from to to
// − 1 sum to 0x5B, byte to becomes 0xA5. The block is taken by value and returned changed.
QByteArray Checksummed(QByteArray block, int from, int to)
{
    Byte sum = 0;
    for (int i = from; i < to; ++i)
    {
        sum = Byte(sum + Byte(block.at(i)));
    }
    // Byte(0x100 - sum) wraps a sum of 0 to 0 rather than 256.
    block[to] = char(Byte(0x100 - sum));
    return block;
}

// A valid EDID 1.4 base block announcing count extensions.
QByteArray Base(int count)
{
    QByteArray block(128, '\0');
    block.replace(0, 8, Hex("00 FF FF FF FF FF FF 00"));
    block.replace(8, 4, Hex("10 AC 34 12"));
    block[18] = 1;
    block[19] = 4;
    block[20] = char(0xA5);
    // Base does not check the extension count in byte 126 against the blocks that follow. Some
    // rows use this to announce blocks that are absent.
    block[126] = char(count);
    // The base block checksum is byte 127 and covers bytes 0–126.
    return Checksummed(block, 0, 127);
}

// A valid CTA-861 extension: the data block collection, then the given
// detailed timing area; byte 2 from the collection unless given.
QByteArray Cea(const QByteArray& collection, int dtdOffset = -1, const QByteArray& dtds = QByteArray())
{
    QByteArray block(128, '\0');
    // The collection arrives as hex text and is cut to 123 bytes, the room between the 4-byte
    // header and the checksum at 127.
    const QByteArray blocks = Hex(collection.constData()).left(123);
    block.replace(0, 4, Hex("02 03 00 F0"));
    block.replace(4, blocks.size(), blocks);
    // By default the detailed timings start right after the collection, at 4 plus its length.
    block[2] = char(dtdOffset >= 0 ? dtdOffset : 4 + blocks.size());
    const QByteArray timings = Hex(dtds.constData());
    // The timings go at byte 2, clamped to 4..127, and are cut so nothing reaches byte 127. With
    // offset 110 only 17 of 18 bytes fit, offset 0 starts them at 4, and 255 leaves no room at
    // all. Byte 2 itself keeps the unclamped value.
    const int at = qBound(4, int(Byte(block.at(2))), 127);
    block.replace(at, qMin<int>(timings.size(), 127 - at), timings.left(127 - at));
    return Checksummed(block.left(128), 0, 127);
}

// A valid DisplayID extension holding the section bytes; byte 2 from the
// section unless given.
QByteArray DisplayId(const QByteArray& section, int sectionSize = -1)
{
    QByteArray block(128, '\0');
    // Section bytes start at 5 and are cut to 121, so they end at byte 125, before the two
    // checksum bytes.
    const QByteArray bytes = Hex(section.constData()).left(121);
    block.replace(0, 5, Hex("70 13 00 03 00"));
    block.replace(5, bytes.size(), bytes);
    block[2] = char(sectionSize >= 0 ? sectionSize : bytes.size());
    // The section checksum at byte 126 covers bytes 1–125. It must be set first, because the block
    // checksum at 127 covers byte 126 as well.
    block = Checksummed(block.left(128), 1, 126);
    return Checksummed(block, 0, 127);
}

// Each copy is followed by a space, so another hex string can be appended directly: Repeat("FF",
// 2) + "05" is "FF FF 05".
QByteArray Repeat(const char* hex, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
    {
        out.append(hex);
        out.append(' ');
    }
    return out;
}

// Every input the fuzz target ever failed on (fuzz/regressions), one row each.
// Those named unstable-* failed its write-back stability oracle, records-*
// its poisoned-records mode, oob-* its moves of 0 bytes (fuzz/FINDINGS.md).
void AddRegressionRows()
{
    // DEZA_SOURCE_DIR is a string literal joined to the path at compile time. A missing or empty
    // directory adds no rows.
    const QDir regressions(QStringLiteral(DEZA_SOURCE_DIR "/fuzz/regressions"));
    // Sorted by name so the rows come in the same order on every run.
    const QStringList names = regressions.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
    {
        QTest::addRow("regression %s", qPrintable(name)) << ReadFileBytes(regressions.filePath(name));
    }
}

// The hand-made inputs, one row each (column "bytes").
void AddRows()
{
    // Lengths.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << Hex("00");
    QTest::newRow("header only") << Hex("00 FF FF FF FF FF FF 00");
    QTest::newRow("127 bytes") << Base(0).left(127);
    // Announces one extension but supplies only its first 64 bytes.
    QTest::newRow("base and half an extension") << Base(1) + Cea("").left(64);
    // Byte 126 says 255 while the input is a single block.
    QTest::newRow("255 extensions announced, none there") << Base(255);
    // The checksum is recomputed after byte 18 is zeroed, so the version is the only thing wrong.
    QTest::newRow("version 0") << Checksummed(Base(0).replace(18, 1, Hex("00")), 0, 127);
    QTest::newRow("three block maps")
        << Base(3) + Checksummed(QByteArray(1, char(0xF0)) + QByteArray(127, '\0'), 0, 127).repeated(3);

    // The 18 bytes at 72, the second descriptor slot of the base block, become the range limits
    // descriptor named by the row.
    QTest::newRow("range limits minimum horizontal rate above the maximum") << Checksummed(
        Base(0).replace(72, 18, Hex("00 00 00 FD 0C 30 A5 02 00 00 0A 20 20 20 20 20 20 20")), 0, 127);

    // CTA-861 frame.
    for (int d : {0, 1, 2, 3, 5, 110, 126, 127, 255})
    {
        QTest::addRow("CTA byte 2 = %d", d) << Base(1) + Cea("47 90 04 03 02 01 1F 10", d);
    }
    QTest::newRow("CTA revision 1") << Base(1) + Checksummed(Cea("").replace(1, 1, Hex("01")), 0, 127);
    // Bytes 1–126 are all 0xFF, including the offset in byte 2, and only byte 127 is recomputed.
    QTest::newRow("CTA all FF") << Base(1) +
                                       Checksummed(QByteArray(1, 0x02) + QByteArray(127, char(0xFF)), 0, 127);
    // Offset 110 leaves 17 bytes before the checksum, so Cea writes all but the last byte of the
    // descriptor.
    QTest::newRow("CTA detailed timing over the checksum")
        << Base(1) + Cea("", 110, "01 1D 00 72 51 D0 1E 20 6E 28 55 00 C4 8E 21 00 00 1E");
    // Seven 18-byte descriptors make 126 bytes, cut to the 123 bytes from 4 to 126. That leaves
    // six whole descriptors and 15 bytes of a seventh.
    QTest::newRow("CTA six detailed timings")
        << Base(1) + Cea("", 4, Repeat("01 1D 00 72 51 D0 1E 20 6E 28 55 00 C4 8E 21 00 00 1E", 7));

    // CTA-861 blocks whose length fields point past their block or past byte 126.
    QTest::newRow("blocks of 31 running into the checksum")
        << Base(1) + Cea(Repeat("5F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 "
                                "19 1A 1B 1C 1D 1E 1F",
                                3) +
                             "FF 05",
                         127);
    QTest::newRow("HDMI 1.4b every length at its maximum")
        << Base(1) + Cea("7F 03 0C 00 10 00 FF FF E0 FF FF FF FF E0 FF 01 02 03 04 05 06 07 F8 F8 F8 F8 F8 "
                         "F8 F8 F8 F8 F8 F8",
                         127);
    QTest::newRow("HDMI 1.4b cut after the flags") << Base(1) + Cea("66 03 0C 00 10 00 FF");
    QTest::newRow("HDMI 1.4b 3D lengths without bytes") << Base(1) + Cea("69 03 0C 00 10 00 00 00 20 FF");
    QTest::newRow("HDMI 1.4b 3D structure 15 with detail")
        << Base(1) + Cea("6D 03 0C 00 10 00 00 00 20 80 03 0F 50");
    QTest::newRow("HDMI Forum cut after the OUI") << Base(1) + Cea("63 D8 5D C4");
    QTest::newRow("HDMI Forum every flag") << Base(1) + Cea("6D D8 5D C4 01 FF FF FF FF FF FF FF FF FF FF");
    QTest::newRow("vendor block of length 0 and 1") << Base(1) + Cea("60 61 03");
    QTest::newRow("audio block of 2 bytes") << Base(1) + Cea("22 09 07");
    QTest::newRow("audio codes 15 with every extension type")
        << Base(1) + Cea("3F 7F 7F 00 7F 7F 20 7F 7F 28 7F 7F 30 7F 7F 38 7F 7F 40 7F 7F 50 7F 7F 58 7F 7F "
                         "60 7F 7F 68 7F 7F F8");
    QTest::newRow("speaker allocation of 1 byte") << Base(1) + Cea("81 FF");
    QTest::newRow("VESA transfer characteristic full") << Base(1) + Cea("BF " + Repeat("FF", 31));
    QTest::newRow("extended header without extended tag") << Base(1) + Cea("E0 E0 E0");
    QTest::newRow("InfoFrame without descriptors") << Base(1) + Cea("E3 20 00 00 E2 00 FF");
    QTest::newRow("InfoFrame descriptor lengths too long") << Base(1) + Cea("E6 20 01 FF 1F 01 02");
    QTest::newRow("video format preference of 0 entries") << Base(1) + Cea("E1 0D");
    QTest::newRow("4:2:0 capability map of 31 bytes") << Base(1) + Cea("FF 0F " + Repeat("FF", 30));
    QTest::newRow("room configuration cut") << Base(1) + Cea("E2 13 FF");
    QTest::newRow("speaker locations cut") << Base(1) + Cea("E5 14 FF FF FF FF");
    QTest::newRow("HDR static metadata every flag") << Base(1) + Cea("E6 06 FF FF 00 00 00");
    QTest::newRow("HDR dynamic metadata entry longer than its block") << Base(1) + Cea("E4 07 FF 01 02");
    QTest::newRow("VESA display device full") << Base(1) + Cea("FF 02 " + Repeat("FF", 30));
    QTest::newRow("colorimetry of 1 byte") << Base(1) + Cea("E1 05");
    QTest::newRow("tag 0 header") << Base(1) + Cea("00 47 01 02 03 04 05 06 07");

    // DisplayID sections.
    QTest::newRow("DisplayID section size 0") << Base(1) + DisplayId("03 00 14" + Repeat("FF", 20), 0);
    QTest::newRow("DisplayID section size 255") << Base(1) + DisplayId("03 00 14" + Repeat("FF", 20), 255);
    QTest::newRow("DisplayID block longer than the section") << Base(1) + DisplayId("01 00 FF 01 02 03");
    // 119 zero bytes push the block header 03 00 to bytes 124–125, leaving its length to fall on
    // the section checksum.
    QTest::newRow("DisplayID header in the last two bytes")
        << Base(1) + DisplayId(Repeat("00", 119) + "03 00");
    // Bytes 1–127 are filled with 0xFF before both checksums are computed, so only bytes 126 and
    // 127 differ from FF.
    QTest::newRow("DisplayID all FF")
        << Base(1) +
               Checksummed(Checksummed(QByteArray(1, 0x70) + QByteArray(127, char(0xFF)), 1, 126), 0, 127);
    QTest::newRow("type I largest clock") << Base(1) + DisplayId("03 00 14 " + Repeat("FF", 20));
    QTest::newRow("type I partial descriptor") << Base(1) + DisplayId("03 00 05 01 02 03 04 05");
    QTest::newRow("type II, III, V, VI partial")
        << Base(1) + DisplayId("04 00 03 FF FF FF 05 00 02 FF FF 11 00 03 FF FF FF 13 00 05 FF FF FF FF FF");
    QTest::newRow("type VI with extra bytes") << Base(1) + DisplayId("13 00 11 " + Repeat("FF", 17));
    QTest::newRow("type IV 0 and 247 codes") << Base(1) + DisplayId("06 00 00 06 F8 05 01 02 03 04 05");
    QTest::newRow("VESA and CTA timing bitmaps of odd lengths")
        << Base(1) + DisplayId("07 00 01 FF 08 00 0F FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    QTest::newRow("product identification string length 255")
        << Base(1) + DisplayId("00 00 0C 10 AC 00 34 12 01 02 03 04 20 20 FF");
    QTest::newRow("product identification 1 byte") << Base(1) + DisplayId("00 00 01 41");
    QTest::newRow("display parameters short and long")
        << Base(1) + DisplayId("01 00 05 FF FF FF FF FF 01 00 0D " + Repeat("FF", 13));
    QTest::newRow("color characteristics counts above the payload")
        << Base(1) + DisplayId("02 00 02 7F FF 02 00 01 8F");
    QTest::newRow("timing range short") << Base(1) + DisplayId("09 00 03 FF FF FF");
    QTest::newRow("serial number not UTF-8") << Base(1) + DisplayId("0A 00 04 FF FE 80 C3 0B 00 00");
    QTest::newRow("display device short") << Base(1) + DisplayId("0C 00 02 FF FF");
    QTest::newRow("power sequencing long") << Base(1) + DisplayId("0D 00 08 FF FF FF FF FF FF FF FF");
    QTest::newRow("transfer characteristics count 0") << Base(1) + DisplayId("0E 00 06 00 00 00 00 00 00");
    QTest::newRow("transfer characteristics count above 127")
        << Base(1) + DisplayId("0E 00 05 00 C8 01 02 03");
    QTest::newRow("transfer characteristics four-parameter cut")
        << Base(1) + DisplayId("0E 00 04 20 81 01 02");
    QTest::newRow("display interface short") << Base(1) + DisplayId("0F 00 03 FF FF FF");
    QTest::newRow("stereo interface lengths past the block")
        << Base(1) + DisplayId("10 C0 06 FF 02 01 02 FF 01");
    QTest::newRow("stereo interface method data length too short")
        << Base(1) + DisplayId("10 40 03 01 00 01");
    QTest::newRow("stereo interface every method")
        << Base(1) + DisplayId("10 40 04 02 00 01 00 10 40 04 02 03 FF 01 10 40 05 03 04 FF FF 00 10 00 02 "
                               "00 07 10 00 0A 09 02 01 02 03 04 05 06 07 08");
    QTest::newRow("tiled topology short") << Base(1) + DisplayId("12 00 03 01 02 03");
    QTest::newRow("vendor block empty") << Base(1) + DisplayId("7F 00 00 7F 00 01 FF");
    QTest::newRow("CTA container longer than the wrapper")
        << Base(1) + DisplayId("81 00 76 " + Repeat("FF", 118));
    QTest::newRow("CTA container of broken blocks")
        << Base(1) + DisplayId("81 00 08 7F 03 0C 00 FF FF FF FF");
    QTest::newRow("DisplayID 2.0 blocks")
        << Base(1) + DisplayId("20 00 02 FF FF 22 00 01 FF 7E 00 00 81 00 02 22 09");

    // Several extensions at once, in every order.
    QTest::newRow("CTA, DisplayID, unknown, CTA")
        << Base(4) + Cea("47 90 04 03 02 01 1F 10") + DisplayId("03 00 14" + Repeat("01", 20)) +
               Checksummed(QByteArray(1, 0x40) + QByteArray(127, '\0'), 0, 127) + Cea("23 09 07 07");
}
} // namespace

void TST_EDID_HOSTILE::Walk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Regression files come first, then the hand-made rows, then every corpus file, all in one
    // bytes column.
    AddRegressionRows();
    AddRows();
    for (const QString& path : CorpusFiles())
    {
        // Rows are named after the file so that a failure points at the input.
        QTest::addRow("corpus %s", qPrintable(QFileInfo(path).fileName())) << ReadFileBytes(path);
    }
}

void TST_EDID_HOSTILE::Walk()
{
    QFETCH(QByteArray, bytes);
    TraceCapture traces; // the walk traces a lot; keep it out of the trace files
    // The bytes are walked as given, then again after RepairEdid, so both the broken and the
    // repaired object meet every getter.
    WalkEdidBytes(bytes);
    WalkEdidBytes(RepairEdid(bytes));
    // The loaded object still answers after the walk.
    CLASS_EDID edid(bytes);
    // Validity must match a non-negative extension count: an invalid object is expected to report
    // a negative count, a valid one zero or more.
    QCOMPARE(edid.GetNumberOfExtensions() >= 0, edid.IsValid());
}

void TST_EDID_HOSTILE::ReadingChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Only the hand-made rows; regression and corpus inputs are covered by the other slots.
    AddRows();
}

void TST_EDID_HOSTILE::ReadingChangesNothing()
{
    QFETCH(QByteArray, bytes);
    TraceCapture traces;
    // Works on the repaired bytes, the same input WriteBackIsStable checks.
    CLASS_EDID edid(RepairEdid(bytes));
    QByteArray before;
    // Snapshots the base block bytes and each extension's bytes before any record is read.
    edid.GetRawData(before);
    QList<QByteArray> extensionsBefore;
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        QByteArray raw;
        // The raw bytes are read through the concrete class chosen by the reported type. CEA_EXT
        // goes to the CTA-861 class, and any other type goes to the DisplayID class.
        if (extension->GetExtensionType() == CEA_EXT)
            static_cast<CLASS_EXTENSION_CEA_861*>(extension)->GetRawData(raw);
        else
            static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension)->GetRawData(raw);
        extensionsBefore.append(raw);
    }

    T_EDID_RECORDS records;
    // The only call between the two snapshots, so any byte that differs was changed by reading.
    ReadEdidRecords(edid, records);

    QByteArray after;
    edid.GetRawData(after);
    QCOMPARE(after, before);
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    // The extension list must keep its length and order, and the blocks are compared one by one.
    QCOMPARE(extensions.size(), extensionsBefore.size());
    for (int i = 0; i < extensions.size(); ++i)
    {
        QByteArray raw;
        if (extensions.at(i)->GetExtensionType() == CEA_EXT)
            static_cast<CLASS_EXTENSION_CEA_861*>(extensions.at(i))->GetRawData(raw);
        else
            static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extensions.at(i))->GetRawData(raw);
        QCOMPARE(raw, extensionsBefore.at(i));
    }
}

void TST_EDID_HOSTILE::WriteBackIsStable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    AddRegressionRows();
    AddRows();
    for (const QString& path : CorpusFiles())
    {
        QTest::addRow("corpus %s", qPrintable(QFileInfo(path).fileName())) << ReadFileBytes(path);
    }
}

void TST_EDID_HOSTILE::WriteBackIsStable()
{
    QFETCH(QByteArray, bytes);
    TraceCapture traces;
    // An empty string means writing the records back and reading them again gave the same bytes.
    // Otherwise the string is printed as the failure message.
    const QString difference = CheckWriteBackStable(RepairEdid(bytes));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TST_EDID_HOSTILE::PoisonedRecords_data()
{
    QTest::addColumn<double>("value");
    for (double value : PoisonValues())
    {
        QTest::addRow("%g", value) << value;
    }
}

void TST_EDID_HOSTILE::PoisonedRecords()
{
    QFETCH(double, value);
    TraceCapture traces;
    // The corpus is looped inside each row, so a failure shows the poison value in the row name
    // and the file in the message.
    for (const QString& path : CorpusFiles())
    {
        const QByteArray bytes = ReadFileBytes(path);
        CLASS_EDID edid(bytes);
        // Files that do not load as valid EDID are skipped, since their records are not expected
        // to rebuild into one.
        if (!edid.IsValid())
            continue;
        T_EDID_RECORDS records;
        ReadEdidRecords(edid, records);
        PoisonRecords(records, value);
        // The base block rebuilt from the poisoned records must still parse as valid EDID.
        QVERIFY2(CLASS_EDID(RebuildBaseBlock(records.base)).IsValid(), qPrintable(path));
        for (const auto& cea : records.cea)
        {
            const QByteArray block = RebuildCeaExtension(*cea);
            // Only extensions that were valid before poisoning must stay valid after rebuilding.
            // The block's hex is printed on failure.
            if (cea->valid)
                QVERIFY2(CLASS_EXTENSION_CEA_861(block).IsValid(),
                         qPrintable(path + QLatin1Char(' ') + ToHex(block)));
        }
        for (const auto& displayId : records.displayId)
        {
            const QByteArray block = RebuildDisplayIdExtension(*displayId);
            if (displayId->valid)
                QVERIFY2(CLASS_EXTENSION_DISPLAY_ID(block).IsValid(),
                         qPrintable(path + QLatin1Char(' ') + ToHex(block)));
        }
    }
}

QTEST_GUILESS_MAIN(TST_EDID_HOSTILE)
#include "tst_EDID_Hostile.moc"
