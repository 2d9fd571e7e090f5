/*
 * Checks the DisplayID colour characteristics block (tag 0x02, revision 1). Its payload is a flags
 * byte holding the counts of primaries and white points, then a colour space byte when no
 * primaries are counted, then one three-byte entry per coordinate carrying a 12-bit x and a 12-bit
 * y. Decoding fills a T_COLOR_CHARACTERISTICS_DATA record and logs traces when there are too few
 * entries. SetColorCharacteristicsData followed by UpdateRawData writes a record back.
 * TraceCapture collects the traces that each step logs.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "TestData.h"
#include "TraceCapture.h"

typedef QList<CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE> T_COORDINATES;
Q_DECLARE_METATYPE(T_COORDINATES)

namespace
{
// Builds a coordinate from its two values, for the expected-value columns.
CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE Point(float x, float y)
{
    CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE point;
    point.x = x;
    point.y = y;
    return point;
}

// Wraps a payload in the header 02 01 plus a length byte; the char conversion keeps only the low
// byte of the size.
QByteArray ColorBlock(const QByteArray& payload)
{
    return Hex("02 01") + QByteArray(1, char(payload.size())) + payload;
}
} // namespace

class TST_EDID_CLASS_COLOR_CHARACTERISTICS : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void EveryEntrySurvivesDecodeAndEncode();
    void Encode_data();
    void Encode();
    void NewBlockIsWhole();
};

void TST_EDID_CLASS_COLOR_CHARACTERISTICS::Decode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("primariesPresent");
    QTest::addColumn<int>("primaryCount");
    QTest::addColumn<int>("whitePointCount");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("traces");
    QTest::addColumn<T_COORDINATES>("primaries");
    QTest::addColumn<T_COORDINATES>("whitePoints");
    QTest::addColumn<QByteArray>("written"); // the payload after UpdateRawData

    // In the entry layout that EveryEntrySurvivesDecodeAndEncode builds, 3D 7A 54 holds x code
    // 0xA3D and y code 0x547.
    const QByteArray entry = Hex("3D 7A 54");
    const CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE red = Point(0.63987F, 0.32981F);
    QTest::newRow("colour space 2, one white point")
        << Hex("01 02") + entry << false << 0 << 1 << 2 << 0 << T_COORDINATES{} << T_COORDINATES{red}
        << Hex("01 02") + entry;
    // Flags 0x13 count one primary and three white points, so four entries follow and no colour
    // space byte is read.
    QTest::newRow("one primary, three white points, no colour space byte")
        << Hex("13") + entry + entry + entry + entry << true << 1 << 3 << 0 << 0 << T_COORDINATES{red}
        << T_COORDINATES{red, red, red} << Hex("13") + entry + entry + entry + entry;
    // Codes 0x0C and 0xFF both read as 9 in the record, yet the loaded byte is what gets written
    // back.
    QTest::newRow("colour space 0x0C reads as 9 and is written back as loaded")
        << Hex("00 0C") << false << 0 << 0 << 9 << 0 << T_COORDINATES{} << T_COORDINATES{} << Hex("00 0C");
    QTest::newRow("colour space 0xFF")
        << Hex("80 FF") << false << 0 << 0 << 9 << 0 << T_COORDINATES{} << T_COORDINATES{} << Hex("80 FF");
    // Flags 0x21 ask for two primaries and one white point, three entries, but only one is
    // present: two traces are logged, no coordinate is kept and the written payload is the flags
    // byte alone.
    QTest::newRow("flags 0x21 with one entry: two traces")
        << Hex("21") + entry << true << 2 << 1 << 0 << 2 << T_COORDINATES{} << T_COORDINATES{} << Hex("21");
    // Flags 0x12 ask for three entries and only two are given: the one primary is kept, the single
    // entry left for two white points is dropped, one trace is logged, and the write gives the
    // flags plus the primary.
    QTest::newRow("primaries kept, white points missing")
        << Hex("12") + entry + entry << true << 1 << 2 << 0 << 1 << T_COORDINATES{red} << T_COORDINATES{}
        << Hex("12") + entry;
    // The two bytes after the last entry make no whole entry and are dropped without a trace.
    QTest::newRow("trailing bytes that make no entry")
        << Hex("01 02") + entry + Hex("AA BB") << false << 0 << 1 << 2 << 0 << T_COORDINATES{}
        << T_COORDINATES{red} << Hex("01 02") + entry;
    // An empty payload decodes to all zeros and is written as flags 00 plus colour space 00.
    QTest::newRow("empty payload") << QByteArray() << false << 0 << 0 << 0 << 0 << T_COORDINATES{}
                                   << T_COORDINATES{} << Hex("00 00");
}

void TST_EDID_CLASS_COLOR_CHARACTERISTICS::Decode()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, primariesPresent);
    QFETCH(int, primaryCount);
    QFETCH(int, whitePointCount);
    QFETCH(int, colorSpace);
    QFETCH(int, traces);
    QFETCH(T_COORDINATES, primaries);
    QFETCH(T_COORDINATES, whitePoints);
    QFETCH(QByteArray, written);

    TraceCapture capture;
    CLASS_COLOR_CHARACTERISTICS color(ColorBlock(payload));
    // Only the decoder's traces are counted, matched by the function name in their text.
    QCOMPARE(capture.CountContaining(QStringLiteral("DecodeColorCharacteristics() Line")), traces);
    if (traces > 0)
    {
        QVERIFY(capture.Texts().contains(QStringLiteral("Color Characteristics data is corrupted")));
        // The first trace message starts with the source file's path written with backslashes.
        QVERIFY(capture.Messages().first().startsWith(QStringLiteral(
            "MODULES\\QT_EDID\\EXTENSIONS\\DISPLAYID_DATA_BLOCKS\\EDID_ClassColorCharacteristics.cpp ")));
    }
    const T_COLOR_CHARACTERISTICS_DATA data = color.GetColorCharacteristicsData();
    QCOMPARE(data.primariesPresent, primariesPresent);
    QCOMPARE(data.numberOfPrimaries, primaryCount);
    QCOMPARE(data.numberOfWhitePoints, whitePointCount);
    QCOMPARE(data.colorSpace, colorSpace);
    QCOMPARE(data.primaries.size(), primaries.size());
    QCOMPARE(data.whitePoints.size(), whitePoints.size());
    for (int i = 0; i < primaries.size(); ++i)
    {
        QVERIFY(qAbs(data.primaries.at(i).x - primaries.at(i).x) < 1e-5F);
        QVERIFY(qAbs(data.primaries.at(i).y - primaries.at(i).y) < 1e-5F);
    }
    for (int i = 0; i < whitePoints.size(); ++i)
    {
        QVERIFY(qAbs(data.whitePoints.at(i).x - whitePoints.at(i).x) < 1e-5F);
        QVERIFY(qAbs(data.whitePoints.at(i).y - whitePoints.at(i).y) < 1e-5F);
    }
    // The decode traces are dropped before the write.
    capture.Clear();
    color.UpdateRawData();
    // The write comes from the decoded record, so the written column differs from the payload
    // wherever entries were dropped.
    QCOMPARE(ToHex(color.GetRawData()), ToHex(ColorBlock(written)));
}

// Decoding and re-encoding gives the same three bytes for every 12-bit code
// of x, at a few codes of y.
void TST_EDID_CLASS_COLOR_CHARACTERISTICS::EveryEntrySurvivesDecodeAndEncode()
{
    // 5 y codes times 4096 x codes gives 20480 blocks, each decoded and written once.
    for (int y : {0, 1, 2047, 4094, 4095})
    {
        for (int x = 0; x < 4096; ++x)
        {
            // Flags 01 (one white point) and colour space 00 put the entry at block offsets 5-7.
            QByteArray block = ColorBlock(Hex("01 00 00 00 00"));
            // The low byte of x, then the low nibble of y above the high nibble of x, then the
            // high byte of y.
            block[5] = char(x & 0xFF);
            block[6] = char(((y & 0x0F) << 4) | (x >> 8));
            block[7] = char(y >> 4);
            CLASS_COLOR_CHARACTERISTICS color(block);
            color.UpdateRawData();
            // The test stops at the first code pair whose bytes change, and the message names x, y
            // and the written bytes.
            if (color.GetRawData() != block)
            {
                QFAIL(
                    qPrintable(QStringLiteral("x %1 y %2: %3").arg(x).arg(y).arg(ToHex(color.GetRawData()))));
            }
        }
    }
}

void TST_EDID_CLASS_COLOR_CHARACTERISTICS::Encode_data()
{
    QTest::addColumn<bool>("primariesPresent");
    QTest::addColumn<int>("primaryCount");
    QTest::addColumn<int>("whitePointCount");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<T_COORDINATES>("primaries");
    QTest::addColumn<T_COORDINATES>("whitePoints");
    QTest::addColumn<int>("traces");
    QTest::addColumn<QByteArray>("written");

    // (0.64, 0.33) encodes to the entry 3D 7A 54, the same bytes that decode to red in
    // Decode_data.
    const CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE red = Point(0.64F, 0.33F);
    // Payload 01 03 3D 7A 54 is flags 01, colour space 03 and the entry, so the length is 5.
    QTest::newRow("no primaries, colour space 3, one white point")
        << false << 0 << 1 << 3 << T_COORDINATES{} << T_COORDINATES{red} << 0
        << Hex("02 01 05 01 03 3D 7A 54");
    // A new record with colour space 9 writes 09, while a loaded 0x0C or 0xFF stays as loaded.
    QTest::newRow("colour space 9 written as 09")
        << false << 0 << 0 << 9 << T_COORDINATES{} << T_COORDINATES{} << 0 << Hex("02 01 02 00 09");
    // The colour space byte depends on the primary count, not on primariesPresent: with 0
    // primaries counted it is written.
    QTest::newRow("primaries present but none counted: colour space byte")
        << true << 0 << 0 << 4 << T_COORDINATES{} << T_COORDINATES{} << 0 << Hex("02 01 02 00 04");
    // Two white points are counted but none is given: one trace is logged, and the payload is
    // flags 12 plus the primary, length 4.
    QTest::newRow("one primary, count 2 white points, none given: trace")
        << true << 1 << 2 << 0 << T_COORDINATES{red} << T_COORDINATES{} << 1 << Hex("02 01 04 12 3D 7A 54");
    // x 1.0 and y -1e30 both end up as code 0 in the entry.
    QTest::newRow("out of range coordinate is cut to 12 bits")
        << false << 0 << 1 << 0 << T_COORDINATES{} << T_COORDINATES{Point(1.0F, -1.0e30F)} << 0
        << Hex("02 01 05 01 00 00 00 00");
}

void TST_EDID_CLASS_COLOR_CHARACTERISTICS::Encode()
{
    QFETCH(bool, primariesPresent);
    QFETCH(int, primaryCount);
    QFETCH(int, whitePointCount);
    QFETCH(int, colorSpace);
    QFETCH(T_COORDINATES, primaries);
    QFETCH(T_COORDINATES, whitePoints);
    QFETCH(int, traces);
    QFETCH(QByteArray, written);

    CLASS_COLOR_CHARACTERISTICS color;
    // A new block has revision 1.
    QCOMPARE(int(color.GetRevision()), 1);
    T_COLOR_CHARACTERISTICS_DATA data;
    data.primariesPresent = primariesPresent;
    data.numberOfPrimaries = primaryCount;
    data.numberOfWhitePoints = whitePointCount;
    data.colorSpace = colorSpace;
    data.primaries = primaries;
    data.whitePoints = whitePoints;
    color.SetColorCharacteristicsData(data);
    // Capture starts after the set, so only the write's traces are counted.
    TraceCapture capture;
    color.UpdateRawData();
    QCOMPARE(capture.CountContaining(QStringLiteral("EncodeColorCharacteristics() Line")), traces);
    QCOMPARE(ToHex(color.GetRawData()), ToHex(written));
    // The same record writes the same bytes again.
    color.UpdateRawData();
    QCOMPARE(ToHex(color.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_COLOR_CHARACTERISTICS::NewBlockIsWhole()
{
    // A new block already holds its bytes: header, then the flags byte (no
    // primary, no white point) and colour space 0. Appended to an extension
    // as it is, it is written, not lost.
    const CLASS_COLOR_CHARACTERISTICS color;
    QCOMPARE(ToHex(color.GetRawData()), ToHex(Hex("02 01 02 00 00")));
    const T_COLOR_CHARACTERISTICS_DATA data = color.GetColorCharacteristicsData();
    QVERIFY(!data.primariesPresent);
    QCOMPARE(data.numberOfWhitePoints, 0);
    QCOMPARE(data.colorSpace, 0);
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_COLOR_CHARACTERISTICS)
#include "tst_EDID_ClassColorCharacteristics.moc"
