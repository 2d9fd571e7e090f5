/*
 * Checks the DisplayID interface power sequencing block (tag 0x0D, six-byte payload) through
 * CLASS_INTERFACE_POWER_SEQUENCING. The first byte holds T1 minimum in tenths of a millisecond in
 * its high nibble and T1 maximum in 2 ms steps in its low nibble. T2 and T3 use 6 bits in 2 ms
 * steps, T4 uses 7 bits and T5 and T6 use 6 bits, all three in 10 ms steps. Decoded blocks must
 * write back unchanged, reserved bits included, and encoding drops remainders and cuts values to
 * their bits.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "TestData.h"

class TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void EveryFirstByteSurvivesWriteBack();
    void Encode_data();
    void Encode();
};

void TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("t1Minimum");
    QTest::addColumn<QList<int>>("times"); // T1 maximum, T2-T6
    QTest::addColumn<QByteArray>("written");

    // F7 gives T1 minimum 15 tenths = 1.5 and maximum 7 × 2 = 14. 3F is 63 × 2 = 126 for T2 and
    // T3, 7F is 127 × 10 = 1270 for T4, and 3F is 630 for T5 and T6.
    QTest::newRow("largest values") << Hex("0D 00 06 F7 3F 3F 7F 3F 3F") << true << 1.5F
                                    << QList<int>{14, 126, 126, 1270, 630, 630}
                                    << Hex("0D 00 06 F7 3F 3F 7F 3F 3F");
    // Only the low 6 or 7 bits of the last five bytes are read, so FF decodes like 3F or 7F, yet
    // the set reserved bits must still be written back.
    QTest::newRow("reserved bits above the fields come back")
        << Hex("0D 00 06 31 FF FF FF FF FF") << true << 0.3F << QList<int>{2, 126, 126, 1270, 630, 630}
        << Hex("0D 00 06 31 FF FF FF FF FF");
    // A length byte of 5 is not decoded, but the block still counts as valid and writes back as
    // six zero bytes with length 6.
    QTest::newRow("length 5 decodes zeros")
        << Hex("0D 00 05 F7 3F 3F 7F 3F") << true << 0.0F << QList<int>{0, 0, 0, 0, 0, 0}
        << Hex("0D 00 06 00 00 00 00 00 00");
    // A wrong tag makes IsValid false and leaves the fields at zero; UpdateRawData is skipped for
    // such a block, so its raw bytes are compared as given.
    QTest::newRow("tag 0x12 is refused") << Hex("12 00 06 F7 3F 3F 7F 3F 3F") << false << 0.0F
                                         << QList<int>{0, 0, 0, 0, 0, 0} << Hex("12 00 06 F7 3F 3F 7F 3F 3F");
}

void TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(float, t1Minimum);
    QFETCH(QList<int>, times);
    QFETCH(QByteArray, written);
    CLASS_INTERFACE_POWER_SEQUENCING power(block);
    QCOMPARE(power.IsValid(), valid);
    const T_INTERFACE_POWER_SEQUENCING_DATA data = power.GetInterfacePowerSequencingData();
    QCOMPARE(data.t1Minimum, t1Minimum);
    QCOMPARE((QList<int>{data.t1Maximum, data.t2, data.t3, data.t4, data.t5, data.t6}), times);
    if (valid)
    {
        power.UpdateRawData();
    }
    QCOMPARE(ToHex(power.GetRawData()), ToHex(written));
}

// T1 minimum is written to the nearest tenth of a millisecond.
void TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING::EveryFirstByteSurvivesWriteBack()
{
    // Every value of the first byte, both nibbles together, must survive decoding and writing
    // back; high nibble 7, for example, decodes to 0.7 ms and must be written as 7 again.
    for (int value = 0; value < 256; ++value)
    {
        QByteArray block = Hex("0D 00 06 00 3F 00 7F 00 3F");
        block[3] = char(value);
        CLASS_INTERFACE_POWER_SEQUENCING power(block);
        power.UpdateRawData();
        QCOMPARE(ToHex(power.GetRawData()), ToHex(block));
    }
}

void TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING::Encode_data()
{
    QTest::addColumn<float>("t1Minimum");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QByteArray>("payload");
    // Remainders are dropped: 15 / 2 = 7, 3 / 2 = 1, 5 / 2 = 2, 1275 / 10 = 127, 19 / 10 = 1 and
    // 631 / 10 = 63.
    QTest::newRow("remainders dropped: 15 ms, 1275 ms")
        << 1.5F << QList<int>{15, 3, 5, 1275, 19, 631} << Hex("F7 01 02 7F 01 3F");
    QTest::newRow("T1 minimum 0.7 to the nearest tenth")
        << 0.7F << QList<int>{0, 0, 0, 0, 0, 0} << Hex("70 00 00 00 00 00");
    // Scaled values keep only their field's bits. 2.0 ms is 20 tenths, whose low nibble 4 joins 40
    // / 2 = 20 cut to 4, giving 44. 200 / 2 = 100 (0x64) cut to 6 bits is 0x24, and 650 / 10 = 65
    // cut to 6 bits is 1.
    QTest::newRow("too large values are cut to their bits")
        << 2.0F << QList<int>{40, 200, 128, 1280, 640, 650} << Hex("44 24 00 00 00 01");
}

void TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING::Encode()
{
    QFETCH(float, t1Minimum);
    QFETCH(QList<int>, times);
    QFETCH(QByteArray, payload);
    CLASS_INTERFACE_POWER_SEQUENCING power;
    QVERIFY(power.GetRawData().isEmpty());
    T_INTERFACE_POWER_SEQUENCING_DATA data;
    data.t1Minimum = t1Minimum;
    data.t1Maximum = times.at(0);
    data.t2 = times.at(1);
    data.t3 = times.at(2);
    data.t4 = times.at(3);
    data.t5 = times.at(4);
    data.t6 = times.at(5);
    power.SetInterfacePowerSequencingData(data);
    power.UpdateRawData();
    // A new block is written with tag 0D, revision 0 and length 6 in front of the packed payload.
    QCOMPARE(ToHex(power.GetRawData()), ToHex(Hex("0D 00 06") + payload));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_INTERFACE_POWER_SEQUENCING)
#include "tst_EDID_ClassInterfacePowerSequencing.moc"
