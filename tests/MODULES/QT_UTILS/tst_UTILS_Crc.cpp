/*
 * Tests Crc32, Crc8 and Crc16 in their one-argument form against fixed results. The chaining tests
 * check that the result for a first part, passed as the start of the two-argument form with the
 * rest, equals the result for the whole. The last table gives the two-argument form explicit
 * starts.
 */
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_Crc.h"

class tst_UTILS_Crc : public QObject
{
    Q_OBJECT

private slots:
    void CheckValues_data();
    void CheckValues();
    void Chaining_data();
    void Chaining();
    void ContinuingForm_data();
    void ContinuingForm();
};

void tst_UTILS_Crc::CheckValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<DWord>("crc32");
    QTest::addColumn<int>("crc8");
    QTest::addColumn<int>("crc16");

    // The published check values of CRC-32/JAMCRC, CRC-8/SMBUS and CRC-16/XMODEM.
    QTest::newRow("123456789") << QByteArray("123456789") << DWord(0x340BC6D9) << 0xF4 << 0x31C3;
    // With no byte, each form gives back its start. Together with the split-0 chaining row, this
    // shows the one-argument forms start from 0xFFFFFFFF, 0 and 0.
    QTest::newRow("empty") << QByteArray() << DWord(0xFFFFFFFF) << 0 << 0;
    // One byte: the register after a single table step.
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << DWord(0x2DFD1072) << 0x00 << 0x0000;
    QTest::newRow("one byte 0x01") << QByteArray(1, '\x01') << DWord(0x5AFA20E4) << 0x07 << 0x1021;
    QTest::newRow("one byte 0x80") << QByteArray(1, '\x80') << DWord(0xC0459352) << 0x89 << 0x9188;
    // The common CRC-32 of "The quick brown fox jumps over the lazy dog" is
    // 0x414FA339; this check is its complement.
    QTest::newRow("quick brown fox") << QByteArray("The quick brown fox jumps over the lazy dog")
                                     << DWord(0xBEB05CC6) << 0xC1 << 0xF0C8;
}

void tst_UTILS_Crc::CheckValues()
{
    QFETCH(QByteArray, data);
    QFETCH(DWord, crc32);
    QFETCH(int, crc8);
    QFETCH(int, crc16);

    QCOMPARE(Crc32(data), crc32);
    QCOMPARE(int(Crc8(data)), crc8);
    QCOMPARE(int(Crc16(data)), crc16);
}

void tst_UTILS_Crc::Chaining_data()
{
    // The number of leading bytes of "123456789" given to the first call.
    QTest::addColumn<int>("split");

    QTest::newRow("after the fourth character") << 4;
    QTest::newRow("after the first") << 1;
    // An empty head or tail must still chain, since empty data returns the start unchanged.
    QTest::newRow("before the first") << 0;
    QTest::newRow("after the last") << 9;
}

void tst_UTILS_Crc::Chaining()
{
    QFETCH(int, split);

    const QByteArray data("123456789");
    const QByteArray head = data.left(split);
    const QByteArray tail = data.mid(split);
    // The head's result is passed as the start for the tail, and the whole must match the check
    // value of CheckValues.
    QCOMPARE(Crc32(Crc32(head), tail), DWord(0x340BC6D9));
    QCOMPARE(int(Crc8(Crc8(head), tail)), 0xF4);
    QCOMPARE(int(Crc16(Crc16(head), tail)), 0x31C3);
}

void tst_UTILS_Crc::ContinuingForm_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<DWord>("start32");
    QTest::addColumn<DWord>("crc32");
    QTest::addColumn<int>("start8");
    QTest::addColumn<int>("crc8");
    QTest::addColumn<int>("start16");
    QTest::addColumn<int>("crc16");

    QTest::newRow("empty data returns the start")
        << QByteArray() << DWord(0x12345678) << DWord(0x12345678) << 0xA5 << 0xA5 << 0xBEEF << 0xBEEF;
    // The 32-bit form starts from its argument as it is, not inverted.
    QTest::newRow("123456789 from other starts")
        << QByteArray("123456789") << DWord(0) << DWord(0x2DFD2D88) << 0xA5 << 0x57 << 0xBEEF << 0xA0FF;
    // With start 0 the 8-bit form gives 0xF4, the same as the one-argument form, while start
    // 0xFFFF moves the 16-bit result to 0x29B1.
    QTest::newRow("123456789 from 0x12345678 and 0xFFFF (CRC-16/CCITT-FALSE)")
        << QByteArray("123456789") << DWord(0x12345678) << DWord(0xE7FD94D5) << 0 << 0xF4 << 0xFFFF << 0x29B1;
}

void tst_UTILS_Crc::ContinuingForm()
{
    QFETCH(QByteArray, data);
    QFETCH(DWord, start32);
    QFETCH(DWord, crc32);
    QFETCH(int, start8);
    QFETCH(int, crc8);
    QFETCH(int, start16);
    QFETCH(int, crc16);

    QCOMPARE(Crc32(start32, data), crc32);
    // The int columns are narrowed to the start type of each width.
    QCOMPARE(int(Crc8(static_cast<Byte>(start8), data)), crc8);
    QCOMPARE(int(Crc16(static_cast<Word>(start16), data)), crc16);
}

QTEST_APPLESS_MAIN(tst_UTILS_Crc)
#include "tst_UTILS_Crc.moc"
