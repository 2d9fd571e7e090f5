// Reserved bits and reserved codes on the road every user takes: a small EDID
// with one reserved bit (or one reserved code) set is loaded by the advanced
// mode into its editors and assembled again from them, untouched. Every byte
// must come back as it was: the base-block sections (vendor and product,
// video input, feature support, established timings), the display
// descriptors (established timings III, CVT codes, colour management, dummy,
// manufacturer tags), the CEA-861 header and each CEA-861 data block kind
// whose editor the advanced mode holds.

#include <functional>

#include <QtTest>

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "AdvancedModeTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"

namespace
{
// An EDID 1.4 base block with a digital input, one detailed timing, three
// manufacturer descriptors of tag 00, patched by "index=hex" pairs.
QByteArray Base(const QString& patch = QString(), int extensions = 0)
{
    QByteArray b(128, '\0');
    b.replace(0, 38,
              Hex("00 FF FF FF FF FF FF 00 10 AC 2E A0 4C 53 30 41 0C 1E 01 04 A5 34 20 78 3A EE 95 A3 54 4C "
                  "99 26 0F 50 54 A5 4B 00"));
    b.replace(38, 16, Hex("71 4F 81 80 A9 C0 D1 C0 01 01 01 01 01 01 01 01"));
    b.replace(54, 18, Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E"));
    b[126] = static_cast<char>(extensions);
    for (const QString& item : patch.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.split(QLatin1Char('='));
        b[parts.at(0).toInt()] = static_cast<char>(parts.at(1).toUInt(nullptr, 16));
    }
    return WithChecksum(b);
}

// The base block with an 18-byte descriptor at byte 72 (the second place).
QByteArray BaseWithDescriptor(const char* descriptor)
{
    QByteArray b = Base();
    b.replace(72, 18, Hex(descriptor));
    return WithChecksum(b);
}

// A CEA-861 revision 3 extension: byte 3, then the data block collection.
QByteArray Cea(Byte byte3, const QByteArray& blocks)
{
    QByteArray c(128, '\0');
    c[0] = 0x02;
    c[1] = 0x03;
    c[2] = static_cast<char>(4 + blocks.size());
    c[3] = static_cast<char>(byte3);
    c.replace(4, blocks.size(), blocks);
    return WithChecksum(c);
}

QByteArray HexByte(int value)
{
    return QByteArray(1, static_cast<char>(value));
}

// Where two byte strings differ, for the failure message.
QString Differences(const QByteArray& expected, const QByteArray& actual)
{
    QStringList out;
    for (int i = 0; i < qMax(expected.size(), actual.size()); ++i)
    {
        const int e = i < expected.size() ? static_cast<Byte>(expected.at(i)) : -1;
        const int a = i < actual.size() ? static_cast<Byte>(actual.at(i)) : -1;
        if (e != a)
            out << QStringLiteral("block %1 byte %2: %3 -> %4")
                       .arg(i / 128)
                       .arg(i % 128)
                       .arg(e, 2, 16, QLatin1Char('0'))
                       .arg(a, 2, 16, QLatin1Char('0'));
    }
    return out.join(QStringLiteral("; "));
}

// The base block patched by "index=hex" pairs, with an 18-byte descriptor at
// byte 72.
QByteArray BaseWith(const char* patch, const char* descriptor)
{
    QByteArray b = Base(QLatin1String(patch));
    b.replace(72, 18, Hex(descriptor));
    return WithChecksum(b);
}

// What the user does between open and save.
enum T_EDIT
{
    EDIT_PIXEL_CLOCK,     // range limits: maximum pixel clock 280 -> 290 MHz
    EDIT_MIN_V_RATE,      // range limits: minimum vertical rate 50 -> 51 Hz
    EDIT_PREFERRED_16_9,  // range limits: the user picks the 16:9 preferred radio
    EDIT_PRODUCT_ID,      // vendor: product ID A02E -> A02F
    EDIT_MANUFACTURER_ID, // vendor: the user types the manufacturer ID DEM
};

void AddBitRows(const char* name, const std::function<QByteArray(int bit)>& make, QList<int> bits)
{
    for (int bit : bits)
        QTest::newRow(qPrintable(QStringLiteral("%1 bit %2").arg(QLatin1String(name)).arg(bit))) << make(bit);
}
} // namespace

class TestReservedBitsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void comesBack_data();
    void comesBack();
    void keptThroughOtherEdits_data();
    void keptThroughOtherEdits();
};

void TestReservedBitsRoundTrip::comesBack_data()
{
    QTest::addColumn<QByteArray>("file");

    // ----- Base block sections -----
    QTest::newRow("reference 1.4 digital") << Base();
    // EDID 1.4 digital input: bits 3-0 codes 6-15 and bit depth code 7 are reserved.
    for (int code = 6; code <= 15; ++code)
        QTest::newRow(qPrintable(QStringLiteral("1.4 digital interface code %1").arg(code)))
            << Base(QStringLiteral("20=%1").arg(0xA0 | code, 2, 16, QLatin1Char('0')));
    QTest::newRow("1.4 digital bit depth code 7") << Base("20=F5");
    // Analog input, EDID 1.4 and 1.3: every bit of byte 20.
    AddBitRows("1.4 analog byte 20",
               [](int bit)
               { return Base(QStringLiteral("20=%1 24=F8").arg(1 << bit, 2, 16, QLatin1Char('0'))); },
               {0, 1, 2, 3, 4, 5, 6});
    // Feature support: every bit, digital and analog.
    AddBitRows("1.4 digital byte 24",
               [](int bit) { return Base(QStringLiteral("24=%1").arg(1 << bit, 2, 16, QLatin1Char('0'))); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    AddBitRows("1.4 analog byte 24",
               [](int bit)
               { return Base(QStringLiteral("20=0F 24=%1").arg(1 << bit, 2, 16, QLatin1Char('0'))); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    // Established timings I, II and the manufacturer's timings.
    for (int index : {35, 36, 37})
        AddBitRows(
            qPrintable(QStringLiteral("byte %1").arg(index)),
            [index](int bit) {
                return Base(
                    QStringLiteral("35=00 36=00 %1=%2").arg(index).arg(1 << bit, 2, 16, QLatin1Char('0')));
            },
            {0, 1, 2, 3, 4, 5, 6, 7});
    // Vendor: letters of code 0 and 27-31.
    QTest::newRow("manufacturer letter code 0") << Base("8=00 9=21");
    QTest::newRow("manufacturer letter code 31") << Base("8=7F 9=FF");
    // Byte 8 bit 7 stands above the three letters.
    QTest::newRow("manufacturer byte 8 bit 7") << Base("8=90");
    QTest::newRow("manufacturer byte 8 bit 7 letter code 0") << Base("8=80 9=21");

    // ----- Display descriptors -----
    const char* et3 = "00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("established III reference") << BaseWithDescriptor(et3);
    QTest::newRow("established III byte 4")
        << BaseWithDescriptor("00 00 00 F7 01 0A 00 00 00 00 00 00 00 00 00 00 00 00");
    AddBitRows("established III byte 11",
               [](int bit)
               {
                   QByteArray d = Hex("00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 00");
                   d[11] = static_cast<char>(1 << bit);
                   QByteArray b = Base();
                   b.replace(72, 18, d);
                   return WithChecksum(b);
               },
               {0, 1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("established III byte 12")
        << BaseWithDescriptor("00 00 00 F7 00 0A 00 00 00 00 00 00 80 00 00 00 00 00");
    QTest::newRow("established III byte 17")
        << BaseWithDescriptor("00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 01");
    const char* cvtReference = "00 00 00 F8 00 01 87 18 08 00 00 00 00 00 00 00 00 00";
    QTest::newRow("CVT reference") << BaseWithDescriptor(cvtReference);
    QTest::newRow("CVT byte 4") << BaseWithDescriptor(
        "00 00 00 F8 10 01 87 18 08 00 00 00 00 00 00 00 00 00");
    QTest::newRow("CVT code byte 2 bit 0")
        << BaseWithDescriptor("00 00 00 F8 00 01 87 19 08 00 00 00 00 00 00 00 00 00");
    QTest::newRow("CVT code byte 2 bit 1")
        << BaseWithDescriptor("00 00 00 F8 00 01 87 1A 08 00 00 00 00 00 00 00 00 00");
    QTest::newRow("CVT code byte 3 bit 7")
        << BaseWithDescriptor("00 00 00 F8 00 01 87 18 88 00 00 00 00 00 00 00 00 00");
    const char* colourManagement = "00 00 00 F9 00 03 11 22 33 44 55 66 77 88 99 AA BB CC";
    QTest::newRow("colour management reference") << BaseWithDescriptor(colourManagement);
    QTest::newRow("colour management byte 4")
        << BaseWithDescriptor("00 00 00 F9 40 03 11 22 33 44 55 66 77 88 99 AA BB CC");
    QTest::newRow("dummy reference") << BaseWithDescriptor(
        "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("dummy byte 4") << BaseWithDescriptor(
        "00 00 00 10 02 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("dummy bytes 5-17")
        << BaseWithDescriptor("00 00 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D");
    QTest::newRow("standard timing identification reference")
        << BaseWithDescriptor("00 00 00 FA 00 D1 C0 E1 C0 01 01 01 01 01 01 01 01 0A");
    QTest::newRow("standard timing identification byte 4")
        << BaseWithDescriptor("00 00 00 FA 08 D1 C0 E1 C0 01 01 01 01 01 01 01 01 0A");
    AddBitRows("standard timing identification byte 17",
               [](int bit)
               {
                   QByteArray d = Hex("00 00 00 FA 00 D1 C0 E1 C0 01 01 01 01 01 01 01 01 00");
                   d[17] = static_cast<char>(1 << bit);
                   QByteArray b = Base();
                   b.replace(72, 18, d);
                   return WithChecksum(b);
               },
               {0, 1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("standard timing identification byte 17 00")
        << BaseWithDescriptor("00 00 00 FA 00 D1 C0 E1 C0 01 01 01 01 01 01 01 01 00");
    QTest::newRow("standard timing identification byte 17 20")
        << BaseWithDescriptor("00 00 00 FA 00 D1 C0 E1 C0 01 01 01 01 01 01 01 01 20");
    // Range limits, CVT support: byte 15 bits 7-5 hold the preferred aspect
    // ratio, codes 5-7 are reserved.
    for (int code = 0; code <= 7; ++code)
    {
        QByteArray d = Hex("00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 00 50 3C");
        d[15] = static_cast<char>((code << 5) | 0x08);
        QByteArray b = Base();
        b.replace(72, 18, d);
        QTest::newRow(qPrintable(QStringLiteral("range limits CVT preferred aspect code %1").arg(code)))
            << WithChecksum(b);
    }
    // Range limits byte 4: the rate offset flags of an EDID 1.4 (bits 3-0)
    // and their reserved bits 7-4; in an EDID 1.3 the whole byte is reserved.
    const auto rangeByte4 = [](const char* patch, int value)
    {
        QByteArray d = Hex("00 00 00 FD 00 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20");
        d[4] = static_cast<char>(value);
        QByteArray b = Base(QLatin1String(patch));
        b.replace(72, 18, d);
        return WithChecksum(b);
    };
    QTest::newRow("range limits 1.3 reference") << rangeByte4("19=03 20=80", 0x00);
    AddBitRows("range limits 1.3 byte 4",
               [&rangeByte4](int bit) { return rangeByte4("19=03 20=80", 1 << bit); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("range limits 1.3 byte 4 0F") << rangeByte4("19=03 20=80", 0x0F);
    AddBitRows("range limits 1.4 byte 4", [&rangeByte4](int bit) { return rangeByte4("19=04", 1 << bit); },
               {4, 5, 6, 7});
    QTest::newRow("range limits 1.4 byte 4 F2") << rangeByte4("19=04", 0xF2);
    QTest::newRow("manufacturer tag 0F")
        << BaseWithDescriptor("00 00 00 0F 05 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D");
    QTest::newRow("reserved tag 11") << BaseWithDescriptor(
        "00 00 00 11 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D");
    QTest::newRow("reserved tag F6") << BaseWithDescriptor(
        "00 00 00 F6 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D");

    // ----- CEA-861 header: every bit of byte 3 -----
    AddBitRows("CEA byte 3",
               [](int bit) { return Base(QString(), 1) + Cea(static_cast<Byte>(1 << bit), Hex("4110")); },
               {0, 1, 2, 3, 4, 5, 6, 7});

    // ----- CEA-861 data blocks -----
    const auto block = [](const QByteArray& blocks) { return Base(QString(), 1) + Cea(0x00, blocks); };
    // Speaker allocation: every bit of the three payload bytes.
    for (int at = 0; at < 3; ++at)
        AddBitRows(qPrintable(QStringLiteral("speaker allocation byte %1").arg(at + 1)),
                   [at, block](int bit)
                   {
                       QByteArray payload(3, '\0');
                       payload[at] = static_cast<char>(1 << bit);
                       return block(Hex("83") + payload);
                   },
                   {0, 1, 2, 3, 4, 5, 6, 7});
    // Video capability: every bit of byte 2.
    AddBitRows("video capability", [block](int bit) { return block(Hex("E200") + HexByte(1 << bit)); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    // HDR dynamic metadata: the type code bytes and the version byte.
    QTest::newRow("HDR dynamic type 1") << block(Hex("E6070401000001"));
    AddBitRows("HDR dynamic type low byte",
               [block](int bit) { return block(Hex("E60704") + HexByte(1 << bit) + Hex("000001")); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    AddBitRows("HDR dynamic type high byte",
               [block](int bit) { return block(Hex("E6070401") + HexByte(1 << bit) + Hex("0001")); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    AddBitRows("HDR dynamic version byte",
               [block](int bit) { return block(Hex("E607040100") + HexByte(1 << bit) + Hex("01")); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    // Room configuration: byte 2 flags, the presence mask bytes 3-5.
    QTest::newRow("room configuration reference")
        << block(Hex("EB13") + Hex("FF 00 00 00 10 10 10 40 40 40"));
    AddBitRows("room configuration byte 2",
               [block](int bit) {
                   return block(Hex("EB13") + HexByte(0x60 | (1 << bit)) + Hex("00 00 00 10 10 10 00 00 00"));
               },
               {0, 1, 2, 3, 4});
    AddBitRows("room configuration byte 5",
               [block](int bit) {
                   return block(Hex("EB13") + Hex("FF 00 00") + HexByte(1 << bit) + Hex("10 10 10 40 40 40"));
               },
               {0, 1, 2, 3, 4, 5, 6, 7});
    // Speaker location: byte 0 bit 7, byte 1 bits 7-5, every speaker code.
    QTest::newRow("speaker location reference") << block(Hex("E314 0100"));
    QTest::newRow("speaker location byte 0 bit 7") << block(Hex("E314 8100"));
    AddBitRows("speaker location byte 1",
               [block](int bit) { return block(Hex("E31401") + HexByte(1 << bit)); }, {5, 6, 7});
    for (int code = 0; code < 32; ++code)
        QTest::newRow(qPrintable(QStringLiteral("speaker location code %1").arg(code)))
            << block(Hex("E31401") + HexByte(code));
    // InfoFrame: the processing descriptor header's bits 4-0, a short
    // descriptor of a reserved type.
    QTest::newRow("InfoFrame reference") << block(Hex("E420 00 00 02"));
    AddBitRows("InfoFrame processing header",
               [block](int bit) { return block(Hex("E420") + HexByte(1 << bit) + Hex("00 02")); },
               {0, 1, 2, 3, 4});
    QTest::newRow("InfoFrame type 31") << block(Hex("E420 00 00 1F"));
    // YCbCr 4:2:0 video: VIC bytes at the edges of the code ranges.
    for (int vic : {0x81, 0xC0, 0xFF})
        QTest::newRow(qPrintable(QStringLiteral("4:2:0 video VIC byte %1").arg(vic, 2, 16, QLatin1Char('0'))))
            << block(Hex("E20E") + HexByte(vic));
    // YCbCr 4:2:0 capability map: every bit of one byte, after a video data
    // block of eight formats.
    AddBitRows("4:2:0 capability map",
               [block](int bit)
               { return block(Hex("48 01 02 03 04 05 06 10 1F") + Hex("E20F") + HexByte(1 << bit)); },
               {0, 1, 2, 3, 4, 5, 6, 7});
    // Video format preference: reserved codes.
    for (int svr : {0x00, 0x80, 0x91, 0xA0, 0xA1, 0xC0, 0xFE, 0xFF})
        QTest::newRow(
            qPrintable(QStringLiteral("video format preference code %1").arg(svr, 2, 16, QLatin1Char('0'))))
            << block(Hex("E30D 01") + HexByte(svr));
    // Vendor-specific data, video and audio: the payload as it is.
    QTest::newRow("vendor-specific") << block(Hex("66 1A 00 00 FF 80 01"));
    QTest::newRow("vendor-specific video") << block(Hex("E6 01 1A 00 00 FF 80"));
    QTest::newRow("vendor-specific audio") << block(Hex("E6 11 1A 00 00 FF 80"));
}

void TestReservedBitsRoundTrip::comesBack()
{
    QFETCH(QByteArray, file);
    QVERIFY(CLASS_EDID(file).IsValid());
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    const QByteArray saved = mode.backend.GetEdidData();
    QVERIFY2(saved == file, qPrintable(Differences(file, saved)));
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).text));
}

// A reserved bit or code stays while the user edits another control of its
// section, and goes when the user changes the control it belongs to.
void TestReservedBitsRoundTrip::keptThroughOtherEdits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QByteArray>("expected");

    // Range limits, CVT support: preferred aspect codes 5-7 (byte 15 bits 7-5).
    QTest::newRow("CVT preferred code 5, clock edited")
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 A8 50 3C") << int(EDIT_PIXEL_CLOCK)
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1D 04 11 00 C8 F8 A8 50 3C");
    QTest::newRow("CVT preferred code 6, clock edited")
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 C8 50 3C") << int(EDIT_PIXEL_CLOCK)
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1D 04 11 00 C8 F8 C8 50 3C");
    QTest::newRow("CVT preferred code 7, clock edited")
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 F7 50 3C") << int(EDIT_PIXEL_CLOCK)
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1D 04 11 00 C8 F8 F7 50 3C");
    QTest::newRow("CVT preferred code 7, 16:9 picked")
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 E8 50 3C") << int(EDIT_PREFERRED_16_9)
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 28 50 3C");
    QTest::newRow("CVT preferred code 2, clock edited")
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1C 04 11 00 C8 F8 48 50 3C") << int(EDIT_PIXEL_CLOCK)
        << BaseWith("", "00 00 00 FD 00 32 4C 1E 53 1D 04 11 00 C8 F8 48 50 3C");

    // Range limits byte 4 in an EDID 1.3 (reserved whole), one bit at a time.
    const char* byte4In13[8] = {"00 00 00 FD 01 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 02 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 04 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 08 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 10 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 20 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 40 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20",
                                "00 00 00 FD 80 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20"};
    const char* byte4In13Edited[8] = {"00 00 00 FD 01 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 02 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 04 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 08 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 10 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 20 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 40 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20",
                                      "00 00 00 FD 80 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20"};
    for (int bit = 0; bit < 8; ++bit)
        QTest::newRow(qPrintable(QStringLiteral("1.3 range limits byte 4 bit %1, clock edited").arg(bit)))
            << BaseWith("19=03 20=80", byte4In13[bit]) << int(EDIT_PIXEL_CLOCK)
            << BaseWith("19=03 20=80", byte4In13Edited[bit]);
    // No control shows byte 4 of an EDID 1.3: it stays through a rate edit.
    QTest::newRow("1.3 range limits byte 4 0F, rate edited")
        << BaseWith("19=03 20=80", "00 00 00 FD 0F 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20")
        << int(EDIT_MIN_V_RATE)
        << BaseWith("19=03 20=80", "00 00 00 FD 0F 33 4C 1E 53 1C 00 0A 20 20 20 20 20 20");
    // EDID 1.4: bits 7-4 are reserved above the offset flags and stay through
    // any edit; the maximum vertical rate's offset (bit 1) still applies.
    QTest::newRow("1.4 range limits byte 4 F2, clock edited")
        << BaseWith("", "00 00 00 FD F2 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20") << int(EDIT_PIXEL_CLOCK)
        << BaseWith("", "00 00 00 FD F2 32 4C 1E 53 1D 00 0A 20 20 20 20 20 20");
    QTest::newRow("1.4 range limits byte 4 12, rate edited")
        << BaseWith("", "00 00 00 FD 12 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20") << int(EDIT_MIN_V_RATE)
        << BaseWith("", "00 00 00 FD 12 33 4C 1E 53 1C 00 0A 20 20 20 20 20 20");
    QTest::newRow("1.4 range limits byte 4 80, rate edited")
        << BaseWith("", "00 00 00 FD 80 32 4C 1E 53 1C 00 0A 20 20 20 20 20 20") << int(EDIT_MIN_V_RATE)
        << BaseWith("", "00 00 00 FD 80 33 4C 1E 53 1C 00 0A 20 20 20 20 20 20");

    // Byte 8 bit 7, above the manufacturer's letters (DEL is 10 AC).
    const char* unknown = "00 00 00 0F 05 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D";
    QTest::newRow("manufacturer byte 8 bit 7, product ID edited")
        << BaseWith("8=90", unknown) << int(EDIT_PRODUCT_ID) << BaseWith("8=90 10=2F", unknown);
    QTest::newRow("manufacturer byte 8 bit 7, manufacturer ID typed")
        << BaseWith("8=90", unknown) << int(EDIT_MANUFACTURER_ID) << BaseWith("8=10 9=AD", unknown);
}

void TestReservedBitsRoundTrip::keptThroughOtherEdits()
{
    QFETCH(QByteArray, file);
    QFETCH(int, edit);
    QFETCH(QByteArray, expected);
    QVERIFY(CLASS_EDID(file).IsValid());
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    CLASS_ADVANCED_EDID_WIDGET* pane = mode.widget.GetEdidWidget();
    CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
    CLASS_RANGE_LIMITS_WIDGET* range =
        pane->GetBlockDescriptorTypeWidgets().value(1)->findChild<CLASS_RANGE_LIMITS_WIDGET*>();
    // The pages are built when first asked for; their queued set-up (the
    // range limits form enables the controls of the loaded support) runs
    // before the user can reach them.
    Pump();
    switch (edit)
    {
    case EDIT_PIXEL_CLOCK:
        QVERIFY(range);
        FindByCaption<QSpinBox>(range, QStringLiteral("Max Pixel Clk (MHz): "))->setValue(290);
        break;
    case EDIT_MIN_V_RATE:
        QVERIFY(range);
        FindByCaption<QSpinBox>(range, QStringLiteral("Min V. Rate (Hz): "))->setValue(51);
        break;
    case EDIT_PREFERRED_16_9:
        QVERIFY(range);
        FindByText<QRadioButton>(range, "16:9 AR")->click();
        break;
    case EDIT_PRODUCT_ID:
        FindByCaption<QLineEdit>(vendor, QStringLiteral("Product ID: "))->setText(QStringLiteral("A02F"));
        break;
    case EDIT_MANUFACTURER_ID:
    {
        QLineEdit* id = FindByCaption<QLineEdit>(vendor, QStringLiteral("Manufacturer ID: "));
        id->selectAll();
        QTest::keyClicks(id, QStringLiteral("DEM"));
        break;
    }
    }
    Pump();
    const QByteArray saved = mode.backend.GetEdidData();
    QVERIFY2(saved == expected, qPrintable(Differences(expected, saved)));
}

QTEST_MAIN(TestReservedBitsRoundTrip)
#include "tst_GUI_ReservedBitsRoundTrip.moc"
