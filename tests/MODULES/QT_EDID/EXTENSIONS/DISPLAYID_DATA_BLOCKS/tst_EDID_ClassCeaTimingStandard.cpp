/*
 * Checks the DisplayID block of tag 0x08, which holds one bit per CTA timing; bit 15 stands for
 * VIC 16. A new block has 64 clear bits and no raw bytes. UpdateRawData packs the bits eight to a
 * byte, low bit first, after the header. A loaded block gets one bit per payload bit and writes
 * back unchanged.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "TestData.h"

class TST_EDID_CLASS_CEA_TIMING_STANDARD : public QObject
{
    Q_OBJECT

private slots:
    void NewBlock();
    void LoadAndWriteBack_data();
    void LoadAndWriteBack();
};

void TST_EDID_CLASS_CEA_TIMING_STANDARD::NewBlock()
{
    CLASS_CEA_TIMING_STANDARD cea;
    QCOMPARE(cea.GetData().size(), 64);
    QVERIFY(cea.GetRawData().isEmpty());
    cea.UpdateRawData();
    // Eight zero bytes, because 64 bits / 8 = 8.
    QCOMPARE(ToHex(cea.GetRawData()), ToHex(Hex("08 00 08") + QByteArray(8, '\0')));
    QBitArray bits(64);
    bits.setBit(15); // VIC 16
    cea.SetData(bits);
    cea.UpdateRawData();
    // Bit 15 is bit 7 of payload byte 1 (15 / 8 = 1, 15 % 8 = 7), hence 0x80 in that byte.
    QCOMPARE(ToHex(cea.GetRawData()), QStringLiteral("08 00 08 00 80 00 00 00 00 00 00"));
}

void TST_EDID_CLASS_CEA_TIMING_STANDARD::LoadAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("vic16");
    QTest::newRow("VIC 16") << Hex("08 00 08 00 80 00 00 00 00 00 00") << 64 << true;
    // A one-byte payload gives 8 bits, and the revision 02 in byte 1 is kept on writing.
    QTest::newRow("one byte, revision kept") << Hex("08 02 01 FF") << 8 << false;
}

void TST_EDID_CLASS_CEA_TIMING_STANDARD::LoadAndWriteBack()
{
    QFETCH(QByteArray, block);
    QFETCH(int, size);
    QFETCH(bool, vic16);
    CLASS_CEA_TIMING_STANDARD cea(block);
    QCOMPARE(cea.GetData().size(), size);
    // The size check comes first because the 8-bit row has no bit 15 to test.
    QCOMPARE(cea.GetData().size() > 15 && cea.GetData().testBit(15), vic16);
    cea.UpdateRawData();
    QCOMPARE(ToHex(cea.GetRawData()), ToHex(block));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_CEA_TIMING_STANDARD)
#include "tst_EDID_ClassCeaTimingStandard.moc"
