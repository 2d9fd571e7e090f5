/*
 * Tests the EDID helper functions against fixed inputs: chromaticity and signed coordinate values,
 * coordinate codes, byte-to-bit conversions both ways, timing names, and reading EDID bytes from
 * Intel HEX files. Each check pairs a _data function that adds QTest rows with a slot that fetches
 * one row at a time. The HEX file tests build file text with HexRecord and Pattern and write it
 * into a temporary directory. They then compare what ReadEdidFromHexFile returns.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "TestData.h"

class TST_EDID_HELPERS : public QObject
{
    Q_OBJECT

private slots:
    void ChromaticityValue_data();
    void ChromaticityValue();
    void CoordinateValue_data();
    void CoordinateValue();
    void CoordinateCode_data();
    void CoordinateCode();
    void ByteArrayToBitArray_data();
    void ByteArrayToBitArray();
    void BitArrayToByteArray_data();
    void BitArrayToByteArray();
    void TimingName_data();
    void TimingName();
    void HexFile_data();
    void HexFile();
    void HexFileMissing();
};

void TST_EDID_HELPERS::ChromaticityValue_data()
{
    // A chromaticity value is ten bits: the high byte shifted left by two, plus the two low bits,
    // all over 1024.
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("bit1");
    QTest::addColumn<int>("bit0");
    QTest::addColumn<double>("value");
    // 0x9F = 159, and 159 × 4 + 2 + 1 = 639.
    QTest::newRow("0x9F 1 1") << 0x9F << 1 << 1 << 639.0 / 1024.0;
    QTest::newRow("0xFF 1 1") << 0xFF << 1 << 1 << 1023.0 / 1024.0;
    QTest::newRow("0x00 1 0") << 0x00 << 1 << 0 << 2.0 / 1024.0;
    // 0x50 = 80, and 80 × 4 + 0 + 1 = 321.
    QTest::newRow("0x50 0 1") << 0x50 << 0 << 1 << 321.0 / 1024.0;
}

void TST_EDID_HELPERS::ChromaticityValue()
{
    QFETCH(int, high);
    QFETCH(int, bit1);
    QFETCH(int, bit0);
    QFETCH(double, value);
    QCOMPARE(ComputeChromaticityValue(Byte(high), Byte(bit1), Byte(bit0)), value);
}

void TST_EDID_HELPERS::CoordinateValue_data()
{
    // Codes are signed bytes in steps of 1/64. 0x40 = 64 gives 1.0 and 0xC0 = −64 gives −1.0. 0x80
    // = −128 gives −2.0, the lowest value, and 0x7F = 127 gives 1.984375, the highest.
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("value");
    QTest::newRow("0x40") << 0x40 << 1.0;
    QTest::newRow("0xC0") << 0xC0 << -1.0;
    QTest::newRow("0x7F") << 0x7F << 1.984375;
    QTest::newRow("0x80") << 0x80 << -2.0;
}

void TST_EDID_HELPERS::CoordinateValue()
{
    QFETCH(int, code);
    QFETCH(double, value);
    QCOMPARE(ComputeCoordinateValue(Byte(code)), value);
}

void TST_EDID_HELPERS::CoordinateCode_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    // The inverse rounds value × 64 to the nearest integer. 0.99 × 64 = 63.36 gives 63, and 0.999
    // × 64 = 63.936 gives 64.
    QTest::newRow("-1.0") << -1.0 << -64;
    QTest::newRow("0.99") << 0.99 << 63;
    QTest::newRow("-0.99") << -0.99 << -63;
    QTest::newRow("1.984375") << 1.984375 << 127;
    QTest::newRow("0.999 rounds to the nearest step") << 0.999 << 64;
    QTest::newRow("-0.999 rounds away from zero") << -0.999 << -64;
    // 0xA1 reads as −95/64, and converting that back must give −95, so decoding then encoding is
    // exact.
    QTest::newRow("a code read back gives the code") << ComputeCoordinateValue(0xA1) << -95;
}

void TST_EDID_HELPERS::CoordinateCode()
{
    QFETCH(double, value);
    QFETCH(int, code);
    QCOMPARE(ComputeCoordinateCode(value), code);
}

void TST_EDID_HELPERS::ByteArrayToBitArray_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // setBits lists the bit indices expected to be set. Bit i is bit i % 8 of byte i / 8, least
    // significant first, so 0x80 in byte 0 is bit 7 and 0x01 in byte 1 is bit 8.
    QTest::addColumn<QList<int>>("setBits");
    QTest::newRow("0x01") << Hex("01") << QList<int>{0};
    QTest::newRow("0x80 0x01") << Hex("80 01") << QList<int>{7, 8};
    QTest::newRow("empty") << QByteArray() << QList<int>{};
}

void TST_EDID_HELPERS::ByteArrayToBitArray()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, setBits);
    // Kept to check that the conversion does not alter its argument.
    const QByteArray before = bytes;
    const QBitArray bits = ConvertByteArrayToBitArray(bytes);
    // Each byte gives exactly eight bits, so an empty array gives an empty bit array.
    QCOMPARE(bits.size(), before.size() * 8);
    for (int i = 0; i < bits.size(); ++i)
    {
        QCOMPARE(bits.testBit(i), setBits.contains(i));
    }
    QCOMPARE(bytes, before);
}

void TST_EDID_HELPERS::BitArrayToByteArray_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("setBits");
    QTest::addColumn<QByteArray>("bytes");
    // Bits round up to whole bytes: 44 bits need 6 bytes. Bit 43 lands in byte 5 as bit 3, which
    // is 0x08.
    QTest::newRow("44 bits") << 44 << QList<int>{0, 43} << Hex("01 00 00 00 00 08");
    QTest::newRow("0 bits") << 0 << QList<int>{} << QByteArray();
    // 9 bits need 2 bytes, and bit 8 is the low bit of the second byte.
    QTest::newRow("9 bits, bit 8") << 9 << QList<int>{8} << Hex("00 01");
    QTest::newRow("16 bits") << 16 << QList<int>{7, 15} << Hex("80 80");
}

void TST_EDID_HELPERS::BitArrayToByteArray()
{
    QFETCH(int, size);
    QFETCH(QList<int>, setBits);
    QFETCH(QByteArray, bytes);
    QBitArray bits(size);
    for (int bit : setBits)
    {
        bits.setBit(bit);
    }
    QCOMPARE(ConvertBitArrayToByteArray(bits), bytes);
}

void TST_EDID_HELPERS::TimingName_data()
{
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<uint>("refreshRate");
    QTest::addColumn<QString>("name");
    // Refresh is in millihertz and printed in hertz. Whole numbers drop the decimals; others show
    // two decimals, truncated rather than rounded, so 23976 gives 23.97 and 60005 gives 60.00.
    QTest::newRow("59.94") << 1920 << 1080 << 59940u << "1920x1080 59.94Hz";
    QTest::newRow("60") << 1920 << 1080 << 60000u << "1920x1080 60Hz";
    QTest::newRow("23.976 drops the third decimal") << 1920 << 1080 << 23976u << "1920x1080 23.97Hz";
    QTest::newRow("60.005 pads") << 1920 << 1080 << 60005u << "1920x1080 60.00Hz";
    QTest::newRow("50.07") << 720 << 576 << 50070u << "720x576 50.07Hz";
    // A zero record still formats, with no decimals.
    QTest::newRow("zero record") << 0 << 0 << 0u << "0x0 0Hz";
}

void TST_EDID_HELPERS::TimingName()
{
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(uint, refreshRate);
    QFETCH(QString, name);
    T_FORMAT_PARAMETERS format;
    format.hActive = Word(hActive);
    format.vActive = Word(vActive);
    format.refreshRate = refreshRate;
    QCOMPARE(FormatTimingName(format), name);
}

namespace
{
// One Intel HEX data record line for the given data bytes.
QByteArray HexRecord(const QByteArray& data, int type = 0, bool badChecksum = false)
{
    QByteArray record;
    // The count is a single byte, so data must be at most 255 bytes. The address is always zero.
    record.append(char(data.size()));
    record.append(char(0));
    record.append(char(0));
    record.append(char(type));
    record.append(data);
    unsigned sum = 0;
    for (char c : record)
    {
        sum += static_cast<unsigned char>(c);
    }
    // The checksum makes all record bytes sum to 0 modulo 256, and badChecksum adds one to break
    // that. For example, the end-of-file bytes 00 00 00 01 sum to 1 and get FF.
    record.append(char((256 - sum % 256 + (badChecksum ? 1 : 0)) % 256));
    // Hex digits are upper case and the line ends with a single LF. The CRLF row rewrites that
    // ending.
    return ':' + record.toHex().toUpper() + '\n';
}

// Produces repeatable bytes: byte i is (7i + seed) mod 256, so different seeds give different
// blocks.
QByteArray Pattern(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
    {
        bytes.append(char((i * 7 + seed) & 0xFF));
    }
    return bytes;
}
} // namespace

void TST_EDID_HELPERS::HexFile_data()
{
    QTest::addColumn<QByteArray>("fileText");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray first = Pattern(128, 1);
    const QByteArray second = Pattern(128, 2);
    const QByteArray endOfFile = ":00000001FF\n";
    QTest::newRow("one record and end of file") << HexRecord(first) + endOfFile << first;
    QTest::newRow("two records, short record skipped")
        << HexRecord(first) + HexRecord(second) + HexRecord(Pattern(16, 3)) + endOfFile << first + second;
    QTest::newRow("CRLF line ends") << QByteArray(HexRecord(first)).replace("\n", "\r\n") << first;
    // Neither the checksum nor the record type is checked: type 5 with a wrong checksum still
    // yields its data.
    QTest::newRow("wrong checksum and record type still taken")
        << HexRecord(first, 5, true) + endOfFile << first;
    // Dropping the colon shifts every field by one digit, and the expected result is empty.
    QTest::newRow("line without colon loses a digit") << HexRecord(first).mid(1) + endOfFile << QByteArray();
    QByteArray records32;
    for (int i = 0; i < 4; ++i)
    {
        records32 += HexRecord(first.mid(32 * i, 32));
    }
    // Four 32-byte records covering the same 128 bytes give nothing, because records are not
    // joined.
    QTest::newRow("32-byte records") << records32 + endOfFile << QByteArray();
    // Leading blank lines and a line of text are skipped, and no end-of-file record is needed.
    QTest::newRow("blank lines and text") << "\n\nhello\n" + HexRecord(first) << first;
}

void TST_EDID_HELPERS::HexFile()
{
    QFETCH(QByteArray, fileText);
    QFETCH(QByteArray, bytes);
    // The directory and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("edid.hex"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileText);
    // Closed before reading so the written bytes are flushed to disk.
    file.close();
    QCOMPARE(ReadEdidFromHexFile(path), bytes);
}

void TST_EDID_HELPERS::HexFileMissing()
{
    QTemporaryDir dir;
    // A file that does not exist gives an empty array rather than an error.
    QVERIFY(ReadEdidFromHexFile(dir.filePath(QStringLiteral("missing.hex"))).isEmpty());
}

QTEST_GUILESS_MAIN(TST_EDID_HELPERS)
#include "tst_EDID_Helpers.moc"
