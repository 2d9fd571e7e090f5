/*
 * Checks that the DisplayID display interface block (tag 0x0F, revision 0, ten-byte payload)
 * decodes its packed bytes into a T_DISPLAY_INTERFACE_DATA record, writes those bytes back
 * unchanged, and packs an edited record into the expected bytes. Each case either builds a
 * CLASS_DISPLAY_INTERFACE from raw bytes or default-constructs it. It then reads or changes the
 * record through GetDisplayInterfaceData and SetDisplayInterfaceData, and calls UpdateRawData
 * before reading GetRawData. Bytes are compared as ToHex strings so that a failure prints readable
 * hex.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "TestData.h"

namespace
{
// Prepends the header 0F 00 0A (tag, revision 0, payload length 10), so rows list only the ten
// payload bytes; the Encode rows' written values line up the same way.
QByteArray InterfaceBlock(const QByteArray& payload)
{
    return Hex("0F 00 0A") + payload;
}
} // namespace

class TST_EDID_CLASS_DISPLAY_INTERFACE : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void SpreadByteSurvivesWriteBack();
    void Encode_data();
    void Encode();
    void NewBlock();
};

void TST_EDID_CLASS_DISPLAY_INTERFACE::Decode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasHdmi");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("analogSubType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("spreadType");
    QTest::addColumn<float>("spread");

    // Each payload is also written back unedited and must not change.
    QTest::newRow("DisplayPort 1.4, 2 links")
        << Hex("A2 14 00 00 00 00 00 00 00 00") << 10 << false << 2 << 0 << "1.4" << 0 << 0.0F;
    // The first byte's high nibble is the interface type and its low nibble the link count, so 71
    // is type 7 with 1 link. Byte 1, 13, reads as version 1.3. Byte 7, 45, splits into spread type
    // 1 from its top two bits and 0.5 % from its low nibble of tenths.
    QTest::newRow("HDMI-A") << Hex("71 13 3F 3F 1F 02 12 45 1F 07") << 7 << true << 1 << 0 << "1.3" << 1
                            << 0.5F;
    // Types 7 and 8 both report hasHdmi, and a zero version byte reads as "0.0".
    QTest::newRow("HDMI-B") << Hex("80 00 00 00 00 00 00 00 00 00") << 8 << true << 0 << 0 << "0.0" << 0
                            << 0.0F;
    // For analog type 0 the low nibble is still reported as numberOfLinks, here 5, while
    // analogSubType reads 3 for that code; the Encode rows show this code 5 being kept when the
    // sub-type is left alone.
    QTest::newRow("analog, sub-type code 5")
        << Hex("05 00 00 00 00 00 00 00 00 00") << 0 << false << 5 << 3 << "0.0" << 0 << 0.0F;
    // Code 2 on an analog block reads as sub-type 2 and also as 2 links.
    QTest::newRow("analog NAVI-D") << Hex("02 00 00 00 00 00 00 00 00 00") << 0 << false << 2 << 2 << "0.0"
                                   << 0 << 0.0F;
    // Byte 7, CF, is 11 00 1111: spread type 3 and 15 tenths, or 1.5 %. The other set bits, such
    // as byte 5 FD, must come back identical after UpdateRawData.
    QTest::newRow("bits 7-3 of byte 5 carried through")
        << Hex("10 00 FF FF FF FD 00 CF FF FF") << 1 << false << 0 << 0 << "0.0" << 3 << 1.5F;
}

void TST_EDID_CLASS_DISPLAY_INTERFACE::Decode()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, type);
    QFETCH(bool, hasHdmi);
    QFETCH(int, links);
    QFETCH(int, analogSubType);
    QFETCH(QString, version);
    QFETCH(int, spreadType);
    QFETCH(float, spread);

    CLASS_DISPLAY_INTERFACE displayInterface(InterfaceBlock(payload));
    const T_DISPLAY_INTERFACE_DATA data = displayInterface.GetDisplayInterfaceData();
    QCOMPARE(data.interfaceType, type);
    QCOMPARE(data.hasHdmi, hasHdmi);
    QCOMPARE(data.numberOfLinks, links);
    QCOMPARE(data.analogSubType, analogSubType);
    QCOMPARE(data.interfaceVersion.toString(), version);
    QCOMPARE(data.spreadSpectrumType, spreadType);
    // QCOMPARE on float uses Qt's fuzzy comparison, so 0.5F matches a decoded 5 tenths without
    // exact equality.
    QCOMPARE(data.spreadPercentage, spread);
    // A loaded block exposes eight bits for the RGB depths and the first attributes, one per bit
    // of their byte, while a new block reports fewer (see NewBlock); bit 0 of rgbDepths mirrors
    // bit 0 of payload byte 2.
    QCOMPARE(data.rgbDepths.size(), 8);
    QCOMPARE(data.firstAttributes.size(), 8);
    QCOMPARE(data.rgbDepths.testBit(0), (payload.at(2) & 1) != 0);
    // No edits are made, so writing back must reproduce every input byte, reserved bits included.
    displayInterface.UpdateRawData();
    QCOMPARE(ToHex(displayInterface.GetRawData()), ToHex(InterfaceBlock(payload)));
}

// The spread percentage is written to the nearest tenth of a percent.
void TST_EDID_CLASS_DISPLAY_INTERFACE::SpreadByteSurvivesWriteBack()
{
    // Walks all four spread types in bits 7-6 of byte 7 and all sixteen tenth values in its low
    // nibble. For example, type 2 with 7 tenths is (2 << 6) | 7 = 0x87, which must decode to 0.7 %
    // and be written as 0x87 again.
    for (int type = 0; type < 4; ++type)
    {
        for (int tenths = 0; tenths < 16; ++tenths)
        {
            QByteArray payload = Hex("A2 14 00 00 00 00 00 00 00 00");
            payload[7] = char((type << 6) | tenths);
            CLASS_DISPLAY_INTERFACE displayInterface(InterfaceBlock(payload));
            displayInterface.UpdateRawData();
            QCOMPARE(ToHex(displayInterface.GetRawData()), ToHex(InterfaceBlock(payload)));
        }
    }
}

void TST_EDID_CLASS_DISPLAY_INTERFACE::Encode_data()
{
    QTest::addColumn<QByteArray>("loaded"); // empty: a new block
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("analogSubType");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("version");
    QTest::addColumn<float>("spread");
    QTest::addColumn<QByteArray>("written");

    // Type 10 with 4 links packs into A4, version "1.4" into 14, and 0.5 % into 05 at byte 7;
    // every byte not set here is written as 00.
    QTest::newRow("DisplayPort 1.4, 4 links, 0.5 %")
        << QByteArray() << 10 << 0 << 4 << "1.4" << 0.5F << Hex("A4 14 00 00 00 00 00 05 00 00");
    // With type 0 the low nibble takes analogSubType, so 1 is written and the 7 links are ignored;
    // an empty version string gives a null QVersionNumber, written as 00.
    QTest::newRow("analog writes its sub-type, not the links")
        << QByteArray() << 0 << 1 << 7 << "" << 0.0F << Hex("01 00 00 00 00 00 00 00 00 00");
    // Setting sub-type 3 on a block loaded with code 5 keeps 05, so a record that only echoes the
    // decoded sub-type does not rewrite the nibble.
    QTest::newRow("analog code 5 stays while the record says 3")
        << Hex("05 00 00 00 00 00 00 00 00 00") << 0 << 3 << 5 << "" << 0.0F
        << Hex("05 00 00 00 00 00 00 00 00 00");
    // Once the sub-type differs from the decoded value, the new code 2 replaces 5.
    QTest::newRow("analog sub-type changed on a loaded block")
        << Hex("05 00 00 00 00 00 00 00 00 00") << 0 << 2 << 5 << "" << 0.0F
        << Hex("02 00 00 00 00 00 00 00 00 00");
    // Switching to LVDS type 1 writes the link count 2 into the low nibble (12). Version "1" is
    // 1.0 and packs as 10, and 0.3 % becomes 03.
    QTest::newRow("LVDS from analog: the links") << Hex("05 00 00 00 00 00 00 00 00 00") << 1 << 3 << 2 << "1"
                                                 << 0.3F << Hex("12 10 00 00 00 00 00 03 00 00");
    // Spread 0.7 % is written to the nearest tenth, 07, and type 2 with 1 link gives 21.
    QTest::newRow("spread 0.7 % to the nearest tenth")
        << QByteArray() << 2 << 0 << 1 << "" << 0.7F << Hex("21 00 00 00 00 00 00 07 00 00");
}

void TST_EDID_CLASS_DISPLAY_INTERFACE::Encode()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, type);
    QFETCH(int, analogSubType);
    QFETCH(int, links);
    QFETCH(QString, version);
    QFETCH(float, spread);
    QFETCH(QByteArray, written);

    // An empty loaded value selects a default-constructed block, so the same rows cover both new
    // and decoded blocks.
    CLASS_DISPLAY_INTERFACE displayInterface =
        loaded.isEmpty() ? CLASS_DISPLAY_INTERFACE() : CLASS_DISPLAY_INTERFACE(InterfaceBlock(loaded));
    T_DISPLAY_INTERFACE_DATA data = displayInterface.GetDisplayInterfaceData();
    data.interfaceType = type;
    data.analogSubType = analogSubType;
    data.numberOfLinks = links;
    data.interfaceVersion = QVersionNumber::fromString(version);
    data.spreadPercentage = spread;
    // The whole record is set back at once, so fields not assigned above keep what
    // GetDisplayInterfaceData returned.
    displayInterface.SetDisplayInterfaceData(data);
    displayInterface.UpdateRawData();
    QCOMPARE(ToHex(displayInterface.GetRawData()), ToHex(InterfaceBlock(written)));
}

void TST_EDID_CLASS_DISPLAY_INTERFACE::NewBlock()
{
    CLASS_DISPLAY_INTERFACE displayInterface;
    QVERIFY(displayInterface.GetRawData().isEmpty());
    const T_DISPLAY_INTERFACE_DATA data = displayInterface.GetDisplayInterfaceData();
    // A new block has no raw bytes until UpdateRawData, and its bit arrays are sized 6, 6, 5, 5
    // and 3 rather than the eight bits a loaded block reports.
    QCOMPARE(data.rgbDepths.size(), 6);
    QCOMPARE(data.ycbcr444Depths.size(), 6);
    QCOMPARE(data.ycbcr422Depths.size(), 5);
    QCOMPARE(data.firstAttributes.size(), 5);
    QCOMPARE(data.secondAttributes.size(), 3);
    QVERIFY(data.interfaceVersion.isNull());
    T_DISPLAY_INTERFACE_DATA edited = data;
    edited.interfaceType = 2;
    edited.rgbDepths.setBit(5);
    edited.ycbcr422Depths.setBit(0);
    edited.secondAttributes.setBit(2);
    edited.contentProtection = 9; // cut to 3 bits
    edited.contentProtectionVersion = QVersionNumber(1, 3);
    displayInterface.SetDisplayInterfaceData(edited);
    displayInterface.UpdateRawData();
    // Expected payload: type 2 with no links gives 20, rgbDepths bit 5 gives 20 in byte 2,
    // ycbcr422Depths bit 0 gives 01 in byte 4, contentProtection 9 cut to 3 bits gives 1, version
    // 1.3 gives 13, and secondAttributes bit 2 gives the closing 04.
    QCOMPARE(ToHex(displayInterface.GetRawData()), QStringLiteral("0F 00 0A 20 00 20 00 01 01 13 00 00 04"));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_DISPLAY_INTERFACE)
#include "tst_EDID_ClassDisplayInterface.moc"
