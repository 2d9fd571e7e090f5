#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "TestData.h"

class TST_EDID_CLASS_VENDOR_SPECIFIC_DATA : public QObject
{
    Q_OBJECT

private slots:
    void TextToPayload_data();
    void TextToPayload();
    void Load_data();
    void Load();
};

void TST_EDID_CLASS_VENDOR_SPECIFIC_DATA::TextToPayload_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("vendor ID and data") << "00a0b10102" << Hex("7F 81 05 00 A0 B1 01 02");
    QTest::newRow("odd number of digits") << "abc" << Hex("7F 81 02 0A BC");
    QTest::newRow("non-digits are skipped") << "0x41" << Hex("7F 81 02 00 41");
    QTest::newRow("empty text") << "" << Hex("7F 81 00");
}

void TST_EDID_CLASS_VENDOR_SPECIFIC_DATA::TextToPayload()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    CLASS_VENDOR_SPECIFIC_DATA vendor;
    QVERIFY(vendor.GetRawData().isEmpty());
    vendor.SetDataText(text);
    vendor.UpdateRawData();
    QCOMPARE(ToHex(vendor.GetRawData()), ToHex(written));
    QCOMPARE(ToHex(vendor.GetData()), ToHex(written.mid(3)));
}

void TST_EDID_CLASS_VENDOR_SPECIFIC_DATA::Load_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    const QByteArray loaded = Hex("7F 01 04 00 00 0C 55");
    QTest::newRow("loaded block writes back its bytes") << loaded << true << "00000c55" << loaded;
    QTest::newRow("length past the data")
        << Hex("7F 81 09 00 00 0C 55") << true << "00000c55" << Hex("7F 81 04 00 00 0C 55");
    QTest::newRow("tag 0x81 is refused") << Hex("81 00 02 12 34") << false << "" << Hex("81 00 02 12 34");
}

void TST_EDID_CLASS_VENDOR_SPECIFIC_DATA::Load()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    CLASS_VENDOR_SPECIFIC_DATA vendor(block);
    QCOMPARE(vendor.IsValid(), valid);
    QCOMPARE(vendor.GetDataText(), text);
    if (valid)
    {
        vendor.UpdateRawData();
    }
    QCOMPARE(ToHex(vendor.GetRawData()), ToHex(written));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VENDOR_SPECIFIC_DATA)
#include "tst_EDID_ClassVendorSpecificData.moc"
