/*
 * Checks CLASS_VIDEO_TIMING_RANGE, which maps an 18-byte block (header 09 00 0F followed by 15
 * payload bytes) onto T_VIDEO_TIMING_RANGE_DATA and back. Decode builds the object from bytes,
 * reads every field through GetVideoTimingRangeData and rewrites the bytes with UpdateRawData.
 * EncodeClock starts from a default object, sets both clocks and the interlaced flag, and compares
 * the bytes written.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "TestData.h"

class TST_EDID_CLASS_VIDEO_TIMING_RANGE : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void EncodeClock_data();
    void EncodeClock();
};

void TST_EDID_CLASS_VIDEO_TIMING_RANGE::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<double>("minimumClock");
    QTest::addColumn<double>("maximumClock");
    QTest::addColumn<int>("minimumH");
    QTest::addColumn<int>("maximumH");
    QTest::addColumn<int>("hBlank");
    QTest::addColumn<int>("minimumV");
    QTest::addColumn<int>("maximumV");
    QTest::addColumn<int>("vBlank");
    QTest::addColumn<int>("flags"); // interlaced, standard, reduced, discrete as bits 3-0
    QTest::addColumn<QByteArray>("written");

    // Byte 17, 0x60, decodes to CVT standard and reduced blanking (flags 0x6) and is written back
    // unchanged.
    const QByteArray typical = Hex("09 00 0F 10 27 00 40 9C 00 1E 50 A0 00 30 4B 2D 00 60");
    QTest::newRow("100 to 400 MHz") << typical << 100.0 << 400.0 << 30 << 80 << 160 << 48 << 75 << 45 << 0x6
                                    << typical;
    const QByteArray interlaced = Hex("09 00 0F 1D 00 00 FF FF FF FF FF FF FF FF FF FF FF 8F");
    // Clocks are stored as three bytes in 10 kHz steps: 1D 00 00 is 29 × 0.01 = 0.29 MHz, and FF
    // FF FF is 16777215 × 0.01 = 167772.15 MHz. Byte 17, 0x8F, sets only interlaced among the four
    // flags, yet its low bits still come back in the written bytes.
    QTest::newRow("0.29 MHz, carried bits 3-0")
        << interlaced << 0.29 << 167772.15 << 255 << 255 << 65535 << 255 << 255 << 65535 << 0x8 << interlaced;
    // A length byte of 14 falls short of the 15 payload bytes, so every field reads as 0 and the
    // rewrite is the header with length 15 followed by a zero payload.
    QTest::newRow("length 14 decodes zeros")
        << Hex("09 00 0E 10 27 00 40 9C 00 1E 50 A0 00 30 4B 2D 00") << 0.0 << 0.0 << 0 << 0 << 0 << 0 << 0
        << 0 << 0 << Hex("09 00 0F") + QByteArray(15, '\0');
}

void TST_EDID_CLASS_VIDEO_TIMING_RANGE::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(double, minimumClock);
    QFETCH(double, maximumClock);
    QFETCH(int, minimumH);
    QFETCH(int, maximumH);
    QFETCH(int, hBlank);
    QFETCH(int, minimumV);
    QFETCH(int, maximumV);
    QFETCH(int, vBlank);
    QFETCH(int, flags);
    QFETCH(QByteArray, written);

    CLASS_VIDEO_TIMING_RANGE range(block);
    const T_VIDEO_TIMING_RANGE_DATA data = range.GetVideoTimingRangeData();
    QCOMPARE(data.minimumPixelClock, minimumClock);
    QCOMPARE(data.maximumPixelClock, maximumClock);
    QCOMPARE(data.minimumHorizontalFrequency, minimumH);
    QCOMPARE(data.maximumHorizontalFrequency, maximumH);
    QCOMPARE(data.minimumHorizontalBlanking, hBlank);
    QCOMPARE(data.minimumVerticalRate, minimumV);
    QCOMPARE(data.maximumVerticalRate, maximumV);
    QCOMPARE(data.minimumVerticalBlanking, vBlank);
    QCOMPARE(data.interlaced, (flags & 8) != 0);
    QCOMPARE(data.cvtStandardBlanking, (flags & 4) != 0);
    QCOMPARE(data.cvtReducedBlanking, (flags & 2) != 0);
    QCOMPARE(data.discreteFrequency, (flags & 1) != 0);
    // The bytes are rebuilt from the decoded fields, so written shows exactly what survives
    // decoding.
    range.UpdateRawData();
    QCOMPARE(ToHex(range.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_VIDEO_TIMING_RANGE::EncodeClock_data()
{
    QTest::addColumn<double>("megahertz");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0.29 MHz to the nearest 10 kHz") << 0.29 << Hex("1D 00 00");
    // 148.5 MHz is 14850 = 0x3A02 steps of 10 kHz, written low byte first.
    QTest::newRow("148.5 MHz") << 148.5 << Hex("02 3A 00");
    // 594.004 MHz is 59400.4 steps, which rounds to 59400 = 0xE808.
    QTest::newRow("594.004 MHz rounds down") << 594.004 << Hex("08 E8 00");
    // -0.01 MHz becomes -1 step, and its low 24 bits are FF FF FF.
    QTest::newRow("negative is cut to 24 bits") << -0.01 << Hex("FF FF FF");
}

void TST_EDID_CLASS_VIDEO_TIMING_RANGE::EncodeClock()
{
    QFETCH(double, megahertz);
    QFETCH(QByteArray, bytes);
    CLASS_VIDEO_TIMING_RANGE range;
    // A default object holds no bytes until UpdateRawData writes the header and 15 zero payload
    // bytes.
    QVERIFY(range.GetRawData().isEmpty());
    range.UpdateRawData();
    QCOMPARE(ToHex(range.GetRawData()), ToHex(Hex("09 00 0F") + QByteArray(15, '\0')));
    T_VIDEO_TIMING_RANGE_DATA data;
    data.minimumPixelClock = megahertz;
    data.maximumPixelClock = megahertz;
    data.interlaced = true;
    range.SetVideoTimingRangeData(data);
    range.UpdateRawData();
    // The layout is: header, minimum clock, maximum clock, 8 zero bytes, then the flags byte,
    // where interlaced alone gives 0x80.
    QCOMPARE(ToHex(range.GetRawData()),
             ToHex(Hex("09 00 0F") + bytes + bytes + QByteArray(8, '\0') + Hex("80")));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_RANGE)
#include "tst_EDID_ClassVideoTimingRange.moc"
