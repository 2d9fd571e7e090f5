#include <QtTest>

#include <QFileInfo>
#include <QMap>

#include "EdidWalk.h"
#include "TestData.h"

// Whole-EDID round trips over the real corpus: every record the getters give
// is written back with the setters and adders onto fresh objects (a base block
// holding only its header and version, an empty CTA-861 extension, new
// DisplayID block objects in the template extension the advanced mode saves
// into), and the bytes that come out are compared with the loaded ones.
//
// The bytes that may come out different, each for a reason the model keeps on
// purpose (a field no record holds, a block kind the program does not edit).
// Everything else must come back byte for byte:
//
//  Base block (a display descriptor is written over its loaded bytes, as
//  the advanced mode writes an edited one: what no field holds stays)
//   B2 Display descriptors whose tag has no kind (manufacturer tags 00-0F,
//      reserved tags) have no record: written as 18 zero bytes.
//   (Product name, data string and serial number come back whole: a text
//   written over the same text leaves its padding as it was.)
//  CTA-861 extension
//   C2 Blocks without a getter (VESA video timing, unknown extended tags, tags
//      0 and 6 that end the walk) are not written back.
//   C5 After the detailed timings: display descriptors and padding have no
//      record; written as zeros.
//   C6 (not in the corpus) HDMI Forum block: an incomplete DSC part (L 11 or
//      12) and the bytes after byte 13 have no record; a VESA transfer
//      characteristic block is always written with 31 payload bytes.
//  DisplayID extension
//   D1 Blocks of tags without a class (DisplayID 2.0 tags among them) are not
//      written back; the blocks behind them move up.
//   D2 Byte 2 comes from the template (121); bytes after the last block are
//      zero.
//   D4 Display product types 7-15 (reserved) have no value: written as 0.
//
// A difference outside this list fails the row with both byte strings.

using namespace EdidWalk;

class TST_EDID_ROUND_TRIP : public QObject
{
    Q_OBJECT

private slots:
    void BaseBlock_data();
    void BaseBlock();
    void CeaExtension_data();
    void CeaExtension();
    void DisplayIdBlock_data();
    void DisplayIdBlock();
    void DisplayIdExtension_data();
    void DisplayIdExtension();
    void CeaBlockKinds_data();
    void CeaBlockKinds();
    void DisplayIdBlockKinds_data();
    void DisplayIdBlockKinds();
    void cleanupTestCase();
};

namespace
{
// How many rows needed each listed difference.
QMap<QString, int> reasonCounts;

void Count(const QString& reason)
{
    ++reasonCounts[reason];
}

QString Describe(const QByteArray& expected, const QByteArray& actual)
{
    QStringList positions;
    for (qsizetype i = 0; i < qMax(expected.size(), actual.size()); ++i)
    {
        if (i >= expected.size() || i >= actual.size() || expected.at(i) != actual.at(i))
        {
            positions.append(QString::number(i));
        }
    }
    return QStringLiteral("differing bytes %1\nexpected %2\nactual   %3")
        .arg(positions.join(QLatin1Char(',')), ToHex(expected), ToHex(actual));
}

Byte At(const QByteArray& bytes, qsizetype i)
{
    return i >= 0 && i < bytes.size() ? Byte(bytes.at(i)) : Byte(0);
}

void SetChecksum(QByteArray& block, qsizetype from, qsizetype to)
{
    Byte sum = 0;
    for (qsizetype i = from; i < to; ++i)
    {
        sum = Byte(sum + Byte(block.at(i)));
    }
    block[to] = char(Byte(0x100 - sum));
}

// The records of a corpus file.
struct T_LOADED
{
    QByteArray bytes;
    T_EDID_RECORDS records;
};

T_LOADED Load(const QString& path)
{
    T_LOADED loaded;
    loaded.bytes = ReadFileBytes(path);
    CLASS_EDID edid(loaded.bytes);
    ReadEdidRecords(edid, loaded.records);
    return loaded;
}

// ----- Base block --------------------------------------------------------------------

// The base block the setters are expected to write for a loaded one.
QByteArray ExpectedBaseBlock(const QByteArray& original)
{
    QByteArray expected = original.left(128);
    for (int position = 0; position < 4; ++position)
    {
        const int start = 54 + 18 * position;
        const QByteArray d = original.mid(start, 18);
        if (d.at(0) != 0 || d.at(1) != 0)
        {
            continue; // a detailed timing comes back whole
        }
        QByteArray e = d;
        const Byte tag = At(d, 3);
        const bool known = tag >= 0xF7 || tag == 0x10;
        if (!known)
        {
            e.fill('\0');
            if (e != d)
                Count(QStringLiteral("B2 descriptor kind without a record"));
            expected.replace(start, 18, e);
            continue;
        }
        expected.replace(start, 18, e);
    }
    return expected;
}

// ----- CTA-861 --------------------------------------------------------------------------

// The bytes a block is expected to come back as; empty when it is not
// written back at all.
QByteArray ExpectedCeaBlock(const T_CEA_BLOCK& block)
{
    if (std::holds_alternative<std::monostate>(block.record))
    {
        Count(QStringLiteral("C2 block without a getter"));
        return QByteArray();
    }
    return block.bytes;
}

QByteArray ExpectedCeaExtension(const T_CEA_RECORDS& records)
{
    QByteArray expected(128, '\0');
    expected.replace(0, 4, records.bytes.left(4));
    QByteArray collection;
    for (const T_CEA_BLOCK& block : records.blocks)
    {
        collection.append(ExpectedCeaBlock(block));
    }
    expected.replace(4, collection.size(), collection);
    expected[2] = char(4 + collection.size());
    // The counted detailed timings follow, the rest is zero.
    const int dtdStart = qMax(4, records.dtdOffset);
    const int dtdBytes = 18 * int(records.detailedTimings.size());
    expected.replace(4 + collection.size(), dtdBytes, records.bytes.mid(dtdStart, dtdBytes));
    QByteArray loadedTail = records.bytes.mid(dtdStart + dtdBytes, 127 - dtdStart - dtdBytes);
    if (loadedTail.count('\0') != loadedTail.size())
        Count(QStringLiteral("C5 display descriptors and padding after the detailed timings"));
    SetChecksum(expected, 0, 127);
    return expected;
}

// ----- DisplayID ------------------------------------------------------------------------

// The bytes a block is expected to come back as; empty when it is not
// written back.
QByteArray ExpectedDisplayIdBlock(const T_DISPLAYID_BLOCK& block)
{
    if (std::holds_alternative<std::monostate>(block.record))
    {
        Count(QStringLiteral("D1 block without a class"));
        return QByteArray();
    }
    return block.bytes;
}
} // namespace

void TST_EDID_ROUND_TRIP::BaseBlock_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = CorpusFiles();
    QVERIFY(!files.isEmpty());
    for (const QString& path : files)
    {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TST_EDID_ROUND_TRIP::BaseBlock()
{
    QFETCH(QString, path);
    const T_LOADED loaded = Load(path);
    if (!loaded.records.base.valid)
    {
        return; // nothing to write back
    }
    const QByteArray rebuilt = RebuildBaseBlock(loaded.records.base);
    const QByteArray expected = ExpectedBaseBlock(loaded.bytes);
    QVERIFY2(rebuilt.left(127) == expected.left(127), qPrintable(Describe(expected, rebuilt)));
    QCOMPARE(rebuilt, WithChecksum(rebuilt));
}

void TST_EDID_ROUND_TRIP::CeaExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("index");
    for (const QString& path : CorpusFiles())
    {
        const T_LOADED loaded = Load(path);
        for (int i = 0; i < loaded.records.cea.size(); ++i)
        {
            if (loaded.records.cea.at(i)->valid)
            {
                QTest::addRow("%s#%d", qPrintable(QFileInfo(path).fileName()), i) << path << i;
            }
        }
    }
}

void TST_EDID_ROUND_TRIP::CeaExtension()
{
    QFETCH(QString, path);
    QFETCH(int, index);
    const T_LOADED loaded = Load(path);
    const T_CEA_RECORDS& records = *loaded.records.cea.at(index);
    const QByteArray rebuilt = RebuildCeaExtension(records);
    const QByteArray expected = ExpectedCeaExtension(records);
    QVERIFY2(rebuilt == expected, qPrintable(Describe(expected, rebuilt)));
}

void TST_EDID_ROUND_TRIP::DisplayIdBlock_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("extension");
    QTest::addColumn<int>("block");
    for (const QString& path : CorpusFiles())
    {
        const T_LOADED loaded = Load(path);
        for (int e = 0; e < loaded.records.displayId.size(); ++e)
        {
            const T_DISPLAYID_RECORDS& records = *loaded.records.displayId.at(e);
            for (int b = 0; b < records.blocks.size(); ++b)
            {
                QTest::addRow("%s#%d tag %02X #%d", qPrintable(QFileInfo(path).fileName()), e,
                              records.blocks.at(b).tag, b)
                    << path << e << b;
            }
        }
    }
}

void TST_EDID_ROUND_TRIP::DisplayIdBlock()
{
    QFETCH(QString, path);
    QFETCH(int, extension);
    QFETCH(int, block);
    const T_LOADED loaded = Load(path);
    const T_DISPLAYID_BLOCK& record = loaded.records.displayId.at(extension)->blocks.at(block);
    const QByteArray rebuilt = RebuildDisplayIdBlock(record);
    const QByteArray expected = ExpectedDisplayIdBlock(record);
    QVERIFY2(rebuilt == expected, qPrintable(Describe(expected, rebuilt)));
}

void TST_EDID_ROUND_TRIP::DisplayIdExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("extension");
    for (const QString& path : CorpusFiles())
    {
        const T_LOADED loaded = Load(path);
        for (int e = 0; e < loaded.records.displayId.size(); ++e)
        {
            QTest::addRow("%s#%d", qPrintable(QFileInfo(path).fileName()), e) << path << e;
        }
    }
}

void TST_EDID_ROUND_TRIP::DisplayIdExtension()
{
    QFETCH(QString, path);
    QFETCH(int, extension);
    const T_LOADED loaded = Load(path);
    const T_DISPLAYID_RECORDS& records = *loaded.records.displayId.at(extension);
    const QByteArray& original = records.bytes;
    // The header as loaded but byte 2 (D2) and a reserved product type (D4).
    QByteArray expected(128, '\0');
    expected.replace(0, 5, original.left(5));
    expected[2] = char(0x79);
    if (expected.at(2) != original.at(2))
        Count(QStringLiteral("D2 template section size"));
    if ((At(original, 3) & 0x0F) > 6)
    {
        expected[3] = char(At(original, 3) & 0xF0);
        Count(QStringLiteral("D4 reserved product type"));
    }
    // The loaded section walked block by block: a block of a known tag comes
    // back as the block test expects it, in its place; the others drop out.
    const QByteArray area = original.mid(5, 121);
    const int sectionSize = At(original, 2);
    QByteArray section;
    qsizetype next = 0;
    for (int p = 0; sectionSize > 0 && p + 3 <= 121;)
    {
        const Byte tag = At(area, p);
        const int length = At(area, p + 2);
        if ((tag == 0 && length == 0) || p + 3 + length > 121)
            break;
        const bool known = tag <= 0x13 || tag == 0x7F || tag == 0x81;
        if (known)
        {
            QVERIFY2(next < records.blocks.size(), "a block of a known tag was not split off");
            QCOMPARE(records.blocks.at(next).bytes, area.mid(p, 3 + length));
            section.append(ExpectedDisplayIdBlock(records.blocks.at(next++)));
        }
        else
        {
            Count(QStringLiteral("D1 block without a class"));
        }
        p += 3 + length;
        if (p >= sectionSize)
            break;
    }
    QCOMPARE(next, records.blocks.size());
    if (area.mid(section.size()).count('\0') != area.size() - section.size())
        Count(QStringLiteral("D2 bytes after the last block"));
    expected.replace(5, qMin<qsizetype>(section.size(), 121), section.left(121));
    SetChecksum(expected, 1, 126);
    SetChecksum(expected, 0, 127);
    const QByteArray rebuilt = RebuildDisplayIdExtension(records);
    QVERIFY2(rebuilt == expected, qPrintable(Describe(expected, rebuilt)));
}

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

// Block kinds the corpus holds few or none of: each block alone in an
// extension must come back byte for byte.
void TST_EDID_ROUND_TRIP::CeaBlockKinds_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("video, native and plain") << Hex("43 90 04 10");
    QTest::newRow("audio L-PCM and AC-3") << Hex("26 09 7F 07 15 07 50");
    QTest::newRow("speaker allocation") << Hex("83 4F 00 00");
    QTest::newRow("vendor, other OUI") << Hex("65 1A 00 00 01 02");
    QTest::newRow("HDMI 1.4b with latencies and VICs") << Hex("6E 03 0C 00 10 00 B8 3C E0 40 40 20 20 00 00");
    QTest::newRow("HDMI 1.4b 3D structure 15 with detail") << Hex("6C 03 0C 00 10 00 00 00 20 80 02 0F 50");
    QTest::newRow("HDMI Forum with VRR and DSC") << Hex("6D D8 5D C4 01 78 80 63 30 30 8F 80 12 05");
    QTest::newRow("video capability") << Hex("E2 00 CF");
    QTest::newRow("colorimetry") << Hex("E3 05 C3 01");
    QTest::newRow("HDR static metadata") << Hex("E6 06 0D 01 73 5A 35");
    QTest::newRow("HDR dynamic metadata") << Hex("E5 07 03 01 00 01");
    QTest::newRow("video format preference, VICs and DTDs") << Hex("E5 0D 10 81 04 82");
    QTest::newRow("video format preference with a reserved code") << Hex("E3 0D 04 00");
    QTest::newRow("YCbCr 4:2:0 video") << Hex("E3 0E 60 61");
    QTest::newRow("YCbCr 4:2:0 capability map") << Hex("E2 0F 0F");
    QTest::newRow("vendor-specific video") << Hex("E5 01 8B 84 90 01");
    QTest::newRow("vendor-specific audio") << Hex("E5 11 1A 00 00 07");
    QTest::newRow("room configuration") << Hex("EB 13 EF 0F 00 00 05 06 07 10 20 30");
    QTest::newRow("speaker location") << Hex("E6 14 60 01 10 20 30");
    QTest::newRow("InfoFrame") << Hex("E6 20 00 00 42 AA BB");
    QTest::newRow("VESA transfer characteristic") << Hex(QByteArray("BF 41 " + Repeat("10", 30)).constData());
}

void TST_EDID_ROUND_TRIP::CeaBlockKinds()
{
    QFETCH(QByteArray, block);
    QByteArray bytes(128, '\0');
    bytes.replace(0, 4, Hex("02 03 00 00"));
    bytes[2] = char(4 + block.size());
    bytes.replace(4, block.size(), block);
    SetChecksum(bytes, 0, 127);
    CLASS_EXTENSION_CEA_861 extension(bytes);
    QVERIFY(extension.IsValid());
    T_CEA_RECORDS records;
    ReadCeaRecords(extension, records);
    QCOMPARE(records.blocks.size(), 1);
    QVERIFY2(!std::holds_alternative<std::monostate>(records.blocks.first().record), "no getter answered");
    QCOMPARE(ToHex(RebuildCeaExtension(records)), ToHex(bytes));
}

// DisplayID block kinds the corpus holds few or none of: each block, split
// from a section of its own, must come back byte for byte.
void TST_EDID_ROUND_TRIP::DisplayIdBlockKinds_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("product identification") << Hex("00 00 0F 44 45 4C 34 12 78 56 34 12 05 1E 03 41 42 43");
    QTest::newRow("display parameters") << Hex("01 00 0C 58 1B 2F 0F 00 0F 70 08 FF 78 4E 77");
    QTest::newRow("colour characteristics") << Hex("02 00 0A 30 00 01 A0 66 64 96 4C 31 26");
    QTest::newRow("type I timing") << Hex(
        "03 01 14 9A A0 01 04 FF 0E 9F 00 2F 80 3F 00 6F 08 3D 00 02 00 04 00");
    QTest::newRow("type II timing") << Hex("04 00 0B 9A A0 01 0C EF 02 04 3F 0F 08 3D");
    QTest::newRow("type III timing") << Hex("05 01 06 18 7F 3B 84 4F 1D");
    QTest::newRow("type IV codes") << Hex("06 01 03 10 52 55");
    QTest::newRow("VESA timings") << Hex("07 00 0A FF FF FF 00 00 00 00 00 00 01");
    QTest::newRow("CTA timings") << Hex("08 00 08 FF 0F 00 00 00 00 00 80");
    QTest::newRow("timing range") << Hex("09 00 0F 10 27 00 30 75 00 00 1E 8C 50 10 3C 78 10 10");
    QTest::newRow("serial number") << Hex("0A 00 05 31 32 33 34 35");
    QTest::newRow("ASCII string") << Hex("0B 00 03 41 42 43");
    QTest::newRow("display device") << Hex("0C 00 0D 00 00 7F 07 37 04 77 00 00 10 10 07 0A");
    QTest::newRow("power sequencing") << Hex("0D 00 06 05 1E 0A 0A 24 14");
    QTest::newRow("transfer characteristics, one curve") << Hex("0E 00 05 00 04 10 20 30");
    QTest::newRow("display interface") << Hex("0F 00 0A 21 11 7E 7E 3E 01 10 00 01 00");
    QTest::newRow("stereo interface, field sequential") << Hex("10 00 03 02 00 01");
    QTest::newRow("type V timing") << Hex("11 00 07 80 00 7F 07 37 04 3B");
    QTest::newRow("tiled topology") << Hex(
        "12 00 16 C2 10 00 00 7F 07 37 04 05 06 07 08 09 44 45 4C 34 12 78 56 34 12");
    QTest::newRow("type VI timing") << Hex("13 00 0E 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("vendor specific") << Hex("7F 00 04 00 00 00 99");
    QTest::newRow("CTA container") << Hex("81 00 04 23 09 07 07");
}

void TST_EDID_ROUND_TRIP::DisplayIdBlockKinds()
{
    QFETCH(QByteArray, block);
    QByteArray bytes(128, '\0');
    bytes.replace(0, 5, Hex("70 12 00 03 00"));
    bytes[2] = char(block.size());
    bytes.replace(5, block.size(), block);
    SetChecksum(bytes, 1, 126);
    SetChecksum(bytes, 0, 127);
    CLASS_EXTENSION_DISPLAY_ID extension(bytes);
    QVERIFY(extension.IsValid());
    T_DISPLAYID_RECORDS records;
    ReadDisplayIdRecords(extension, records);
    QCOMPARE(records.blocks.size(), 1);
    QCOMPARE(ToHex(RebuildDisplayIdBlock(records.blocks.first())), ToHex(block));
}

void TST_EDID_ROUND_TRIP::cleanupTestCase()
{
    for (auto it = reasonCounts.cbegin(); it != reasonCounts.cend(); ++it)
    {
        qInfo().noquote() << it.value() << "x" << it.key();
    }
}

QTEST_GUILESS_MAIN(TST_EDID_ROUND_TRIP)
#include "tst_EDID_RoundTrip.moc"
