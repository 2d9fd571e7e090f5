/*
 * Checks the DisplayID display device block (tag 0x0C, 13-byte payload). Decoding maps byte codes
 * to the fields of T_DISPLAY_DEVICE_DATA and folds reserved codes into catch-all values. The block
 * remembers its loaded bytes, so UpdateRawData writes a loaded code back while its field keeps the
 * decoded value. It writes the record's own code once the field is edited or ForgetLoadedBits
 * drops those bits. Aspect ratio and pitches are stored in hundredths.
 */
#include <QtTest>

#include <limits>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "TestData.h"

namespace
{
// Prefixes the header: tag 0C, byte 1 zero, length 0x0D = 13.
QByteArray DeviceBlock(const QByteArray& payload)
{
    return Hex("0C 00 0D") + payload;
}
} // namespace

class TST_EDID_CLASS_DISPLAY_DEVICE : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void FractionalBytesSurviveWriteBack();
    void Encode_data();
    void Encode();
    void NewBlock();
    void ForgetLoadedBits_data();
    void ForgetLoadedBits();
};

void TST_EDID_CLASS_DISPLAY_DEVICE::Decode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("technology");
    QTest::addColumn<int>("subTechnology");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("pitch");

    // Every payload also goes through UpdateRawData unedited and must come
    // back unchanged.
    QTest::newRow("LCD, other passive matrix")
        << Hex("13 00 80 07 38 04 4E 00 00 19 19 08 05") << 1 << 6 << 0 << 0 << 0 << 0 << 0.25;
    // High nibble 0xD = 13 is a reserved technology code; it reads as technology 11 with
    // sub-technology 16, yet it writes back as D0.
    QTest::newRow("reserved technology 13")
        << Hex("D0 00 00 00 00 00 00 00 00 00 00 00 00") << 11 << 16 << 0 << 0 << 0 << 0 << 0.0;
    QTest::newRow("CRT sub-technology code 5")
        << Hex("05 00 00 00 00 00 00 00 00 00 00 00 00") << 0 << 15 << 0 << 0 << 0 << 0 << 0.0;
    // Code 15 reads as technology 12, the value that Encode writes as code 15.
    QTest::newRow("technology code 15")
        << Hex("F0 00 00 00 00 00 00 00 00 00 00 00 00") << 12 << 16 << 0 << 0 << 0 << 0 << 0.0;
    // In byte 1, 0xF3, the high nibble 15 reads as mode 14, and the low bits 3 are carried through
    // the write.
    QTest::newRow("mode 15, carried bits 1-0")
        << Hex("00 F3 00 00 00 00 00 00 00 00 00 00 00") << 0 << 0 << 14 << 0 << 0 << 0 << 0.0;
    // Byte 7 0x60 gives orientation 1 and rotation -90; Encode writes -90 as 0x20, 90 as 0x10 and
    // 1 (either way) as 0x30.
    QTest::newRow("orientation 1, rotation counterclockwise")
        << Hex("00 00 00 00 00 00 00 60 00 00 00 00 00") << 0 << 0 << 0 << -90 << 1 << 0 << 0.0;
    QTest::newRow("rotation either way")
        << Hex("00 00 00 00 00 00 00 30 00 00 00 00 00") << 0 << 0 << 0 << 1 << 0 << 0 << 0.0;
    // Layout code 0x20 in byte 8 reads as 13, the value that Encode writes as 0xFF.
    QTest::newRow("layout code 0x20")
        << Hex("00 00 00 00 00 00 00 10 20 00 00 00 00") << 0 << 0 << 0 << 90 << 0 << 13 << 0.0;
    // Byte 9 = 1 is the pitch 0.01; the FF, 0C and FA bytes come back unchanged as well.
    QTest::newRow("pitch byte 1, carried depth bits")
        << Hex("24 00 00 00 00 00 FF 00 0C 01 FF FA FF") << 2 << 15 << 0 << 0 << 0 << 12 << 0.01;
}

void TST_EDID_CLASS_DISPLAY_DEVICE::Decode()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, technology);
    QFETCH(int, subTechnology);
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(int, orientation);
    QFETCH(int, layout);
    QFETCH(double, pitch);

    CLASS_DISPLAY_DEVICE_BLOCK device(DeviceBlock(payload));
    const T_DISPLAY_DEVICE_DATA data = device.GetDisplayDeviceData();
    QCOMPARE(data.technology, technology);
    QCOMPARE(data.subTechnology, subTechnology);
    QCOMPARE(data.operatingMode, mode);
    QCOMPARE(data.rotationCapability, rotation);
    QCOMPARE(data.defaultOrientation, orientation);
    QCOMPARE(data.subPixelLayout, layout);
    QVERIFY(qAbs(data.horizontalPixelPitch - pitch) < 1e-6);
    device.UpdateRawData();
    // No field was edited, so every byte, reserved codes included, must come back as loaded.
    QCOMPARE(ToHex(device.GetRawData()), ToHex(DeviceBlock(payload)));
}

// Aspect ratio and pitches are written to the nearest hundredth: every byte
// value comes back (pitch byte 1 reads as a little less than 0.01 mm).
void TST_EDID_CLASS_DISPLAY_DEVICE::FractionalBytesSurviveWriteBack()
{
    // Bytes 6 and 9 take each value while byte 10 takes 255 - value, which never equals value, so
    // the two pitch bytes always differ.
    for (int value = 0; value < 256; ++value)
    {
        QByteArray payload(13, '\0');
        payload[6] = char(value);
        payload[9] = char(value);
        payload[10] = char(255 - value);
        CLASS_DISPLAY_DEVICE_BLOCK device(DeviceBlock(payload));
        device.UpdateRawData();
        QCOMPARE(ToHex(device.GetRawData()), ToHex(DeviceBlock(payload)));
    }
}

void TST_EDID_CLASS_DISPLAY_DEVICE::Encode_data()
{
    QTest::addColumn<QByteArray>("loaded"); // the payload before the edit
    QTest::addColumn<int>("technology");
    QTest::addColumn<int>("subTechnology");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<float>("aspect");
    QTest::addColumn<QByteArray>("written");

    const QByteArray zero(13, '\0');
    // Pitch 0.25 is byte 9 = 25 (0x19); aspect 1.78 is byte 6 = 178 - 100 = 78 (0x4E); mode 2 is
    // byte 1 = 0x20.
    QTest::newRow("LCD other passive matrix")
        << zero << 1 << 6 << 2 << 0 << 0 << 0.25 << 1.78F << Hex("13 20 00 00 00 00 4E 00 00 19 00 00 00");
    // Aspect 1.0 gives 100 - 100 = 0, pitch 0.01 gives 1, and rotation 90 gives byte 7 = 0x10.
    QTest::newRow("technology 11 is written as code 11")
        << zero << 11 << 16 << 0 << 90 << 0 << 0.01 << 1.0F << Hex("B0 00 00 00 00 00 00 10 00 01 00 00 00");
    QTest::newRow("technology 12 is code 15")
        << zero << 12 << 16 << 0 << -90 << 0 << 0.0 << 1.0F << Hex("F0 00 00 00 00 00 00 20 00 00 00 00 00");
    // A sub-technology outside the table is written as the table's first
    // reserved code, not as one of its sub-technologies.
    QTest::newRow("CRT sub-technology 15 is written as code 3")
        << Hex("D0 00 00 00 00 00 00 00 00 00 00 00 00") << 0 << 15 << 0 << 1 << 0 << 0.0 << 1.0F
        << Hex("03 00 00 00 00 00 00 30 00 00 00 00 00");
    QTest::newRow("LCD sub-technology 15 is written as code 9")
        << zero << 1 << 15 << 0 << 0 << 0 << 0.0 << 1.0F << Hex("19 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("plasma sub-technology 15 is written as code 2")
        << zero << 2 << 15 << 0 << 0 << 0 << 0.0 << 1.0F << Hex("22 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("layout 13 is written as 0xFF")
        << zero << 0 << 0 << 0 << 0 << 13 << 0.0 << 1.0F << Hex("00 00 00 00 00 00 00 00 FF 00 00 00 00");
    // Setting mode 14 where 15 was loaded keeps F3; byte 7 stays 0x30 with rotation 45, and byte
    // 11 A0 is kept as well.
    QTest::newRow("mode 14 on a loaded mode 15 stays 15, other bits carried")
        << Hex("00 F3 00 00 00 00 00 30 00 00 00 A0 00") << 0 << 0 << 14 << 45 << 0 << 0.0 << 1.0F
        << Hex("00 F3 00 00 00 00 00 30 00 00 00 A0 00");
    // With a loaded mode 3, the edit to 14 turns the high nibble into E and keeps the low bits 3.
    QTest::newRow("mode 14 on a loaded mode 3 is written as 14")
        << Hex("00 33 00 00 00 00 00 00 00 00 00 00 00") << 0 << 0 << 14 << 0 << 0 << 0.0 << 1.0F
        << Hex("00 E3 00 00 00 00 00 00 00 00 00 00 00");
    // -inf rounds to INT_MIN; its "- 100" keeps the low bits.
    QTest::newRow("aspect -inf") << zero << 0 << 0 << 0 << 0 << 0 << 0.0
                                 << -std::numeric_limits<float>::infinity()
                                 << Hex("00 00 00 00 00 00 9C 00 00 00 00 00 00");
}

void TST_EDID_CLASS_DISPLAY_DEVICE::Encode()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, technology);
    QFETCH(int, subTechnology);
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(int, layout);
    QFETCH(double, pitch);
    QFETCH(float, aspect);
    QFETCH(QByteArray, written);

    CLASS_DISPLAY_DEVICE_BLOCK device(DeviceBlock(loaded));
    // The record starts from the decoded one, so fields not set here, such as orientation, keep
    // their loaded values.
    T_DISPLAY_DEVICE_DATA data = device.GetDisplayDeviceData();
    data.technology = technology;
    data.subTechnology = subTechnology;
    data.operatingMode = mode;
    // Both backlight flags are cleared in every row.
    data.backlightMayBeSwitched = false;
    data.backlightCanBeControlled = false;
    data.rotationCapability = rotation;
    data.subPixelLayout = layout;
    data.horizontalPixelPitch = pitch;
    data.aspectRatio = aspect;
    device.SetDisplayDeviceData(data);
    device.UpdateRawData();
    QCOMPARE(ToHex(device.GetRawData()), ToHex(DeviceBlock(written)));
}

void TST_EDID_CLASS_DISPLAY_DEVICE::NewBlock()
{
    CLASS_DISPLAY_DEVICE_BLOCK device;
    // A new block has no raw bytes until UpdateRawData writes an all-zero payload.
    QVERIFY(device.GetRawData().isEmpty());
    device.UpdateRawData();
    QCOMPARE(ToHex(device.GetRawData()), ToHex(Hex("0C 00 0D") + QByteArray(13, '\0')));
    // A payload of another length decodes from zeros and writes 13 bytes.
    CLASS_DISPLAY_DEVICE_BLOCK shortBlock(Hex("0C 00 0C 13 F3 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(shortBlock.GetDisplayDeviceData().technology, 0);
    shortBlock.UpdateRawData();
    QCOMPARE(ToHex(shortBlock.GetRawData()), ToHex(Hex("0C 00 0D") + QByteArray(13, '\0')));
}

void TST_EDID_CLASS_DISPLAY_DEVICE::ForgetLoadedBits_data()
{
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("written");
    // The record is the one the loaded bytes decode to; once the loaded code
    // of a field is forgotten, the field is written with the record's code.
    QTest::newRow("CRT code 9 forgotten: code 3") << Hex("09 00 00 00 00 00 00 00 00 00 00 00 00") << 0
                                                  << 0xFF << Hex("03 00 00 00 00 00 00 00 00 00 00 00 00");
    // Once the loaded code 13 is dropped, the record's technology 11 is written as its own code
    // B0.
    QTest::newRow("technology code 13 forgotten: code 11")
        << Hex("D0 00 00 00 00 00 00 00 00 00 00 00 00") << 0 << 0xFF
        << Hex("B0 00 00 00 00 00 00 00 00 00 00 00 00");
    // Mask 0xF0 drops only the mode nibble of byte 1: the record's 14 is written as E, while the
    // low bits 3 stay as loaded.
    QTest::newRow("mode 15 forgotten: 14, bits 1-0 stay")
        << Hex("00 F3 00 00 00 00 00 00 00 00 00 00 00") << 1 << 0xF0
        << Hex("00 E3 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("layout 0x20 forgotten: FF") << Hex("00 00 00 00 00 00 00 00 20 00 00 00 00") << 8 << 0xFF
                                               << Hex("00 00 00 00 00 00 00 00 FF 00 00 00 00");
}

void TST_EDID_CLASS_DISPLAY_DEVICE::ForgetLoadedBits()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, index);
    QFETCH(int, mask);
    QFETCH(QByteArray, written);
    CLASS_DISPLAY_DEVICE_BLOCK device(DeviceBlock(loaded));
    // index selects the payload byte and mask the bits of it whose loaded values are dropped.
    device.ForgetLoadedBits(index, static_cast<Byte>(mask));
    device.UpdateRawData();
    QCOMPARE(ToHex(device.GetRawData()), ToHex(DeviceBlock(written)));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_DISPLAY_DEVICE)
#include "tst_EDID_ClassDisplayDevice.moc"
