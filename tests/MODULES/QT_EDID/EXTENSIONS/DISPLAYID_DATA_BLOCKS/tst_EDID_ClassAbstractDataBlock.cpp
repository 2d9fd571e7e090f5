/*
 * Checks the generic DisplayID data block header: tag in byte 0, revision in the low three bits of
 * byte 1, header flags in its high five bits and payload length in byte 2. A block is built empty
 * or from bytes. The getters read the parsed header, while GetRawData returns the bytes exactly as
 * given. Setters change only the parsed fields until BuildRawData writes a new header followed by
 * the payload passed to it. GetNumberOfDescriptors divides the payload length by a descriptor size
 * and reports whether it divides evenly.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "TestData.h"

class TST_EDID_CLASS_ABSTRACT_DATA_BLOCK : public QObject
{
    Q_OBJECT

private slots:
    void DefaultBlock();
    void HeaderFromBytes_data();
    void HeaderFromBytes();
    void HeaderSetters_data();
    void HeaderSetters();
    void SettersLeaveRawBytesUntilBuild();
    void PayloadLengthIsOneByte();
    void NumberOfDescriptors_data();
    void NumberOfDescriptors();
};

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::DefaultBlock()
{
    // A block with no bytes at all still counts as valid, with every header field 0.
    CLASS_ABSTRACT_DATA_BLOCK block;
    QVERIFY(block.GetRawData().isEmpty());
    QCOMPARE(block.GetTag(), Byte(0));
    QCOMPARE(block.GetRevision(), Byte(0));
    QCOMPARE(block.GetHeaderFlags(), Byte(0));
    QCOMPARE(block.GetPayloadLength(), Byte(0));
    QVERIFY(block.IsValid());
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::HeaderFromBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("length");
    // 0xA9 is 1010 1001: revision 001 = 1 and flags 10101 = 21; the length byte 02 matches the two
    // payload bytes.
    QTest::newRow("revision 1, flags 21") << Hex("03 A9 02 11 22") << 0x03 << 1 << 21 << 2;
    // The length byte is taken as it is, whatever the size of the data.
    QTest::newRow("length beyond the data") << Hex("05 01 F0") << 0x05 << 1 << 0 << 0xF0;
    // Short or empty input is not rejected: the block stays valid and its raw bytes stay as
    // loaded.
    QTest::newRow("one byte: missing header bytes read as 0") << Hex("7F") << 0x7F << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 0 << 0;
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::HeaderFromBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(int, tag);
    QFETCH(int, revision);
    QFETCH(int, flags);
    QFETCH(int, length);
    CLASS_ABSTRACT_DATA_BLOCK block(data);
    QCOMPARE(int(block.GetTag()), tag);
    QCOMPARE(int(block.GetRevision()), revision);
    QCOMPARE(int(block.GetHeaderFlags()), flags);
    QCOMPARE(int(block.GetPayloadLength()), length);
    // The raw bytes are kept exactly, even when they are shorter than the header or shorter than
    // the length byte claims.
    QCOMPARE(block.GetRawData(), data);
    QVERIFY(block.IsValid());
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::HeaderSetters_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("afterRevision");
    QTest::addColumn<int>("afterFlags");
    // SetRevision(5) replaces bits 2-0 of 0xA9, giving 0xA8 | 5 = 0xAD; SetHeaderFlags(2) then
    // writes 2 << 3 = 0x10 over bits 7-3 and keeps revision 5, giving 0x15.
    QTest::newRow("0xA9, revision 5, flags 2") << 0xA9 << 5 << 2 << 0xAD << 0x15;
    // 0xFF is masked to revision 7 and to flags 31, because 0xFF << 3 keeps only 0xF8 in the byte;
    // byte 1 therefore ends as 0xFF.
    QTest::newRow("only the low bits are used") << 0x00 << 0xFF << 0xFF << 0x07 << 0xFF;
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::HeaderSetters()
{
    QFETCH(int, byte1);
    QFETCH(int, revision);
    QFETCH(int, flags);
    QFETCH(int, afterRevision);
    QFETCH(int, afterFlags);
    QByteArray data = Hex("00 00 00");
    data[1] = char(byte1);
    CLASS_ABSTRACT_DATA_BLOCK block(data);
    block.SetRevision(static_cast<Byte>(revision));
    // An empty payload is enough here, since only byte 1 is compared.
    block.BuildRawData(QByteArray());
    QCOMPARE(static_cast<Byte>(block.GetRawData().at(1)), static_cast<Byte>(afterRevision));
    block.SetHeaderFlags(static_cast<Byte>(flags));
    block.BuildRawData(QByteArray());
    QCOMPARE(static_cast<Byte>(block.GetRawData().at(1)), static_cast<Byte>(afterFlags));
    // The getters are checked against the built byte, so they must read the same bits that
    // BuildRawData writes.
    QCOMPARE(int(block.GetRevision()), afterFlags & 0x07);
    QCOMPARE(int(block.GetHeaderFlags()), afterFlags >> 3);
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::SettersLeaveRawBytesUntilBuild()
{
    const QByteArray data = Hex("03 A9 02 11 22");
    CLASS_ABSTRACT_DATA_BLOCK block(data);
    block.SetTag(0x04);
    block.SetRevision(2);
    block.SetHeaderFlags(1);
    block.SetPayloadLength(1);
    // All four setters have run, yet the raw bytes are still the loaded ones.
    QCOMPARE(block.GetRawData(), data);
    block.BuildRawData(Hex("33"));
    // Tag 04, then byte 1 = flags 1 << 3 | revision 2 = 0x0A, then length 01, then the payload 33
    // in place of the old 11 22.
    QCOMPARE(block.GetRawData(), Hex("04 0A 01 33"));
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::PayloadLengthIsOneByte()
{
    CLASS_ABSTRACT_DATA_BLOCK block;
    block.SetTag(0x03);
    block.SetPayloadLength(260);
    // 260 is stored modulo 256: 260 - 256 = 4.
    QCOMPARE(block.GetPayloadLength(), Byte(4));
    block.BuildRawData(QByteArray(260, char(0x5A)));
    const QByteArray raw = block.GetRawData();
    // All 260 payload bytes follow the 3-byte header even though the length byte says 4, so the
    // length byte and the payload size differ once a payload exceeds 255 bytes.
    QCOMPARE(raw.size(), 263);
    QCOMPARE(raw.left(3), Hex("03 00 04"));
    QCOMPARE(raw.at(262), char(0x5A));
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::NumberOfDescriptors_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("exact");
    // 45 / 20 = 2 with 5 bytes left over, so the count is not exact.
    QTest::newRow("45 by 20") << 45 << 20 << 2 << false;
    QTest::newRow("40 by 20") << 40 << 20 << 2 << true;
    QTest::newRow("empty payload") << 0 << 3 << 0 << true;
    // A descriptor size of 0 gives count 0 and reports the count as not exact.
    QTest::newRow("size 0 is no descriptor") << 10 << 0 << 0 << false;
}

void TST_EDID_CLASS_ABSTRACT_DATA_BLOCK::NumberOfDescriptors()
{
    QFETCH(int, length);
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(bool, exact);
    CLASS_ABSTRACT_DATA_BLOCK block;
    block.SetPayloadLength(length);
    // The flag starts as the opposite of the expected value, so the comparison below proves that
    // GetNumberOfDescriptors wrote it.
    Bool isExact = !exact;
    QCOMPARE(block.GetNumberOfDescriptors(size, &isExact), count);
    QCOMPARE(isExact, exact);
    // A null flag pointer is accepted and gives the same count.
    QCOMPARE(block.GetNumberOfDescriptors(size, nullptr), count);
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_ABSTRACT_DATA_BLOCK)
#include "tst_EDID_ClassAbstractDataBlock.moc"
