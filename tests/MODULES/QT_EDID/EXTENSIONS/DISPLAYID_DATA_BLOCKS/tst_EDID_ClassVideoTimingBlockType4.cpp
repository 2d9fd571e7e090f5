/*
 * Checks the type 4 class video timing data block (tag 0x06), whose payload is a list of one-byte
 * timing codes and whose header byte 1 holds a code type in bits 7-6 beside the revision in the
 * low bits. FromBytes parses blocks and compares validity, codes, code type, revision and raw
 * bytes. SetTimingCodes and SetCodeType check how edits reach the raw bytes: SetCodeType alone
 * leaves them as they are, and so does a code list too long for one block.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4 : public QObject
{
    Q_OBJECT

private slots:
    void FromBytes_data();
    void FromBytes();
    void SetTimingCodes_data();
    void SetTimingCodes();
    void TooManyCodesKeepRawBytes();
    void SetCodeType_data();
    void SetCodeType();
    void DefaultBlock();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::FromBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<SDWord>>("codes");
    QTest::addColumn<uint>("codeType");
    QTest::addColumn<int>("revision");
    // 0x41 gives code type 1 and revision 1; the codes are the payload bytes in order (0xC1 =
    // 193).
    QTest::newRow("CTA VICs") << DataBlock(0x06, 0x41, Hex("10 52 C1 04")) << true
                              << QList<SDWord>{16, 82, 193, 4} << 1u << 1;
    // 0xBA is 10 111 010: code type 2, ignored bits 111, revision 2.
    QTest::newRow("HDMI VICs, flags bits 5-3 ignored")
        << DataBlock(0x06, 0xBA, Hex("01")) << true << QList<SDWord>{1} << 2u << 2;
    // No codes: valid, with the code type of the header.
    QTest::newRow("payload length 0, CTA VICs")
        << DataBlock(0x06, 0x41, QByteArray()) << true << QList<SDWord>{} << 1u << 1;
    QTest::newRow("payload length 0, HDMI VICs")
        << DataBlock(0x06, 0x82, QByteArray()) << true << QList<SDWord>{} << 2u << 2;
    QTest::newRow("payload length 0, code type 3")
        << DataBlock(0x06, 0xC1, QByteArray()) << true << QList<SDWord>{} << 3u << 1;
    // 248 codes are over the limit: the block is invalid and reports no codes and code type 0, yet
    // keeps its raw bytes.
    QTest::newRow("payload length 248")
        << DataBlock(0x06, 0x41, QByteArray(248, char(1))) << false << QList<SDWord>{} << 0u << 1;
    // A wrong tag also gives an invalid block with no codes.
    QTest::newRow("wrong tag") << DataBlock(0x05, 0x41, Hex("10")) << false << QList<SDWord>{} << 0u << 1;
    // Codes only for the bytes the block holds.
    QByteArray cut = DataBlock(0x06, 0x01, Hex("10 52"));
    // Length 5 over 2 payload bytes: the two codes present are read and the block stays valid.
    cut[2] = char(5);
    QTest::newRow("length beyond the data") << cut << true << QList<SDWord>{16, 82} << 0u << 1;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::FromBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QFETCH(QList<SDWord>, codes);
    QFETCH(uint, codeType);
    QFETCH(int, revision);
    CLASS_VIDEO_TIMING_BLOCK_TYPE4 block(data);
    QCOMPARE(block.IsValid(), valid);
    QCOMPARE(block.GetTimingCodes(), codes);
    QCOMPARE(block.GetCodeType(), DWord(codeType));
    QCOMPARE(int(block.GetRevision()), revision);
    // In every row the raw data is the input, valid or not.
    QCOMPARE(block.GetRawData(), data);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetTimingCodes_data()
{
    QTest::addColumn<QList<SDWord>>("codes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("empty") << QList<SDWord>{} << 3 << Hex("06 41 00");
    // A code wider than a byte is written as its low byte, so 0x1FF becomes FF, while
    // GetTimingCodes still returns 0x1FF.
    QTest::newRow("low byte of each code") << QList<SDWord>{16, 0x1FF} << 5 << Hex("06 41 02 10 FF");
    // 247 codes are the most that fit: length byte F7 and 3 + 247 = 250 raw bytes.
    QTest::newRow("247 codes") << QList<SDWord>(247, 4) << 250 << Hex("06 41 F7 04");
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetTimingCodes()
{
    QFETCH(QList<SDWord>, codes);
    QFETCH(int, size);
    QFETCH(QByteArray, start);
    // Starts invalid: setting codes that fit makes it valid again.
    CLASS_VIDEO_TIMING_BLOCK_TYPE4 block(DataBlock(0x06, 0x41, QByteArray(248, char(1))));
    QVERIFY(!block.IsValid());
    block.SetTimingCodes(codes);
    QVERIFY(block.IsValid());
    QCOMPARE(block.GetTimingCodes(), codes);
    const QByteArray raw = block.GetRawData();
    QCOMPARE(raw.size(), size);
    // Only the header and the first code are compared, as hex so a failure reads clearly; header
    // byte 0x41 of the invalid block is kept.
    QCOMPARE(ToHex(raw.left(start.size())), ToHex(start));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::TooManyCodesKeepRawBytes()
{
    const QByteArray data = DataBlock(0x06, 0x01, Hex("10 52"));
    CLASS_VIDEO_TIMING_BLOCK_TYPE4 block(data);
    const QList<SDWord> many(248, 7);
    // 248 codes do not fit: the list is stored and the block turns invalid, but the raw bytes keep
    // the two old codes.
    block.SetTimingCodes(many);
    QVERIFY(!block.IsValid());
    QCOMPARE(block.GetTimingCodes(), many);
    QCOMPARE(block.GetRawData(), data);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetCodeType_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("expected");
    // Header byte 1 bits 5-3 are reserved and stay.
    QTest::newRow("2 on 0x39") << 0x39 << 2u << 0xB9;
    QTest::newRow("3 on 0x07") << 0x07 << 3u << 0xC7;
    // Type 0 clears bits 7-6, so 0xC1 becomes 0x01.
    QTest::newRow("0 on 0xC1") << 0xC1 << 0u << 0x01;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetCodeType()
{
    QFETCH(int, byte1);
    QFETCH(uint, type);
    QFETCH(int, expected);
    CLASS_VIDEO_TIMING_BLOCK_TYPE4 block(DataBlock(0x06, static_cast<Byte>(byte1), Hex("10")));
    block.SetCodeType(type);
    QCOMPARE(block.GetCodeType(), DWord(type));
    // The raw bytes follow at the next SetTimingCodes.
    QCOMPARE(static_cast<Byte>(block.GetRawData().at(1)), static_cast<Byte>(byte1));
    // Setting the same codes again rebuilds the raw bytes with the new type.
    block.SetTimingCodes(block.GetTimingCodes());
    QCOMPARE(static_cast<Byte>(block.GetRawData().at(1)), static_cast<Byte>(expected));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4::DefaultBlock()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE4 block;
    QVERIFY(block.IsValid());
    QCOMPARE(block.GetTag(), Byte(0x06));
    QCOMPARE(block.GetRevision(), Byte(1));
    QCOMPARE(block.GetCodeType(), DWord(0));
    QVERIFY(block.GetTimingCodes().isEmpty());
    // Unlike the parsed blocks, a default block has no raw bytes at all.
    QVERIFY(block.GetRawData().isEmpty());
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE4)
#include "tst_EDID_ClassVideoTimingBlockType4.moc"
