#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "TestData.h"

namespace
{
QList<int> SetBits(const QBitArray& bits)
{
    QList<int> set;
    for (int i = 0; i < bits.size(); ++i)
    {
        if (bits.testBit(i))
        {
            set.append(i);
        }
    }
    return set;
}
} // namespace

class TST_EDID_CLASS_VESA_TIMING_STANDARD : public QObject
{
    Q_OBJECT

private slots:
    void Load_data();
    void Load();
    void Write_data();
    void Write();
};

void TST_EDID_CLASS_VESA_TIMING_STANDARD::Load_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("setBits");

    QTest::newRow("01 80: DMT IDs 1 and 16") << Hex("07 00 02 01 80") << 16 << QList<int>{0, 15};
    QTest::newRow("empty payload: empty array") << Hex("07 00 00") << 0 << QList<int>{};
    QTest::newRow("length past the data") << Hex("07 00 04 00 04") << 16 << QList<int>{10};
    QTest::newRow("11 bytes, last bit")
        << Hex("07 00 0B 00 00 00 00 00 00 00 00 00 00 80") << 88 << QList<int>{87};
}

void TST_EDID_CLASS_VESA_TIMING_STANDARD::Load()
{
    QFETCH(QByteArray, block);
    QFETCH(int, size);
    QFETCH(QList<int>, setBits);
    CLASS_VESA_TIMING_STANDARD vesa(block);
    QVERIFY(vesa.IsValid());
    QCOMPARE(vesa.GetData().size(), size);
    QCOMPARE(SetBits(vesa.GetData()), setBits);
    vesa.UpdateRawData();
    const QByteArray expected = block.left(3 + size / 8);
    QCOMPARE(ToHex(vesa.GetRawData()),
             ToHex(expected.left(2) + QByteArray(1, char(size / 8)) + expected.mid(3)));
}

void TST_EDID_CLASS_VESA_TIMING_STANDARD::Write_data()
{
    QTest::addColumn<int>("size"); // -1: the array of a new block
    QTest::addColumn<QList<int>>("setBits");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("new block: 88 clear bits") << -1 << QList<int>{} << Hex("07 00 0B") + QByteArray(11, '\0');
    QTest::newRow("10 bits, bit 9") << 10 << QList<int>{9} << Hex("07 00 02 00 02");
    QTest::newRow("no bits") << 0 << QList<int>{} << Hex("07 00 00");
    QTest::newRow("88 bits, DMT IDs 1, 8, 88")
        << 88 << QList<int>{0, 7, 87} << Hex("07 00 0B 81 00 00 00 00 00 00 00 00 00 80");
}

void TST_EDID_CLASS_VESA_TIMING_STANDARD::Write()
{
    QFETCH(int, size);
    QFETCH(QList<int>, setBits);
    QFETCH(QByteArray, written);
    CLASS_VESA_TIMING_STANDARD vesa;
    QCOMPARE(int(vesa.GetTag()), 0x07);
    QCOMPARE(vesa.GetData().size(), 88);
    if (size >= 0)
    {
        QBitArray bits(size);
        for (int bit : setBits)
        {
            bits.setBit(bit);
        }
        vesa.SetData(bits);
    }
    vesa.UpdateRawData();
    QCOMPARE(ToHex(vesa.GetRawData()), ToHex(written));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VESA_TIMING_STANDARD)
#include "tst_EDID_ClassVesaTimingStandard.moc"
