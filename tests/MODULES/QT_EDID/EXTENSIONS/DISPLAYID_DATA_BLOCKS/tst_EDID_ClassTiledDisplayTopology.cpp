#include <QtTest>

#include <limits>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "TestData.h"

class TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Encode_data();
    void Encode();
    void VendorBytesKeptWhileUnchanged_data();
    void VendorBytesKeptWhileUnchanged();
};

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::Decode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("tiles"); // counts H, V, locations H, V, sizes H, V
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QList<int>>("bezels"); // multiplier, top, bottom, right, left
    QTest::addColumn<bool>("writtenBack");  // UpdateRawData gives the same bytes

    QTest::newRow("2 x 1 tiles at (2, 1), 1920 x 2160")
        << Hex("82 10 10 00 7F 07 6F 08 00 00 00 00 00 47 53 4D 74 5B 01 02 03 04")
        << QList<int>{2, 1, 2, 1, 1920, 2160} << "GSM" << QList<int>{0, 0, 0, 0, 0} << true;
    QTest::newRow("64 tiles at 64, bezels")
        << Hex("C0 FF FF FF FF FF FF FF 02 01 02 03 04 41 42 43 00 00 00 00 00 00")
        << QList<int>{64, 64, 64, 64, 65536, 65536} << "ABC" << QList<int>{2, 1, 2, 3, 4} << true;
    // A multiplier of 0 makes every bezel 0 pixels wide; the sizes are read
    // all the same and written back.
    QTest::newRow("bezel flag with multiplier 0 keeps its sizes")
        << Hex("40 00 00 00 00 00 00 00 00 01 02 03 04 41 42 43 00 00 00 00 00 00")
        << QList<int>{1, 1, 1, 1, 1, 1} << "ABC" << QList<int>{0, 1, 2, 3, 4} << true;
    // Without the bezel flag, bytes 8-12 belong to no field: they stay.
    QTest::newRow("no bezel flag, bytes 8-12 kept")
        << Hex("00 00 00 00 00 00 00 00 03 01 02 03 04 41 42 43 00 00 00 00 00 00")
        << QList<int>{1, 1, 1, 1, 1, 1} << "ABC" << QList<int>{0, 0, 0, 0, 0} << true;
}

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::Decode()
{
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, tiles);
    QFETCH(QString, vendor);
    QFETCH(QList<int>, bezels);
    QFETCH(bool, writtenBack);
    const QByteArray block = Hex("12 00 16") + payload;
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY tiled(block);
    QVERIFY(tiled.IsValid());
    const T_TILED_DISPLAY_TOPOLOGY_DATA data = tiled.GetTiledDisplayTopologyData();
    QCOMPARE((QList<int>{data.horizontalTileCount, data.verticalTileCount, data.horizontalTileLocation,
                         data.verticalTileLocation, data.horizontalTileSize, data.verticalTileSize}),
             tiles);
    QCOMPARE(data.vendorId, vendor);
    QCOMPARE((QList<int>{data.bezelInformationPresent && data.pixelMultiplier ? int(data.pixelMultiplier) : 0,
                         data.bezelSizes[0], data.bezelSizes[1], data.bezelSizes[2], data.bezelSizes[3]}),
             bezels);
    tiled.UpdateRawData();
    QCOMPARE(tiled.GetRawData() == block, writtenBack);
}

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::Encode_data()
{
    QTest::addColumn<QByteArray>("loaded"); // empty: a new block
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<bool>("bezel");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("lowest"); // counts, locations and sizes INT_MIN

    QTest::newRow("empty vendor ID is written as blanks")
        << QByteArray() << "" << false
        << Hex("00 10 10 00 7F 07 6F 08 00 00 00 00 00 20 20 20 34 12 78 56 34 12") << false;
    QTest::newRow("short vendor ID is padded with blanks")
        << QByteArray() << "A" << false
        << Hex("00 10 10 00 7F 07 6F 08 00 00 00 00 00 41 20 20 34 12 78 56 34 12") << false;
    QTest::newRow("bezel information absent clears bytes 8-12")
        << Hex("12 00 16 40 00 00 00 00 00 00 00 05 01 02 03 04 41 42 43 00 00 00 00 00 00") << "GSMX"
        << false << Hex("00 10 10 00 7F 07 6F 08 00 00 00 00 00 47 53 4D 34 12 78 56 34 12") << false;
    QTest::newRow("bezel information present")
        << QByteArray() << "GSM" << true
        << Hex("40 10 10 00 7F 07 6F 08 03 09 08 07 06 47 53 4D 34 12 78 56 34 12") << false;
    // Each "- 1" of INT_MIN keeps the low bits of its field: all set.
    QTest::newRow("counts, locations and sizes INT_MIN")
        << QByteArray() << "GSM" << false
        << Hex("00 FF FF FF FF FF FF FF 00 00 00 00 00 47 53 4D 34 12 78 56 34 12") << true;
}

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::Encode()
{
    QFETCH(QByteArray, loaded);
    QFETCH(QString, vendor);
    QFETCH(bool, bezel);
    QFETCH(QByteArray, payload);
    QFETCH(bool, lowest);
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY tiled = loaded.isEmpty()
                                                       ? CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY()
                                                       : CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(loaded);
    T_TILED_DISPLAY_TOPOLOGY_DATA data;
    data.horizontalTileCount = 2;
    data.verticalTileCount = 1;
    data.horizontalTileLocation = 2;
    data.verticalTileLocation = 1;
    data.horizontalTileSize = 1920;
    data.verticalTileSize = 2160;
    data.vendorId = vendor;
    data.productCode = 0x1234;
    data.serialNumber = 0x12345678;
    data.bezelInformationPresent = bezel;
    data.pixelMultiplier = 3;
    data.bezelSizes[0] = 9;
    data.bezelSizes[1] = 8;
    data.bezelSizes[2] = 7;
    data.bezelSizes[3] = 6;
    if (lowest)
    {
        const SDWord minimum = std::numeric_limits<SDWord>::min();
        data.horizontalTileCount = data.verticalTileCount = minimum;
        data.horizontalTileLocation = data.verticalTileLocation = minimum;
        data.horizontalTileSize = data.verticalTileSize = minimum;
    }
    tiled.SetTiledDisplayTopologyData(data);
    tiled.UpdateRawData();
    QCOMPARE(ToHex(tiled.GetRawData()), ToHex(Hex("12 00 16") + payload));
}

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::VendorBytesKeptWhileUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Vendor ID bytes (payload 13-15) that are not UTF-8 read as U+FFFD; the
    // record given back unchanged writes them as they were.
    QTest::newRow("41 80 43") << Hex(
        "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 41 80 43 34 12 78 56 34 12");
    QTest::newRow("FF FE 41") << Hex(
        "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 FF FE 41 34 12 78 56 34 12");
    QTest::newRow("41 42 C3") << Hex(
        "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 41 42 C3 34 12 78 56 34 12");
}

void TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY::VendorBytesKeptWhileUnchanged()
{
    QFETCH(QByteArray, bytes);
    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY tiled(bytes);
    tiled.SetTiledDisplayTopologyData(tiled.GetTiledDisplayTopologyData());
    tiled.UpdateRawData();
    QCOMPARE(ToHex(tiled.GetRawData()), ToHex(bytes));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_TILED_DISPLAY_TOPOLOGY)
#include "tst_EDID_ClassTiledDisplayTopology.moc"
