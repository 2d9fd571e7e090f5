// The wizard back-end: the EDID generator (base block, CTA-861 and DisplayID
// extensions), the custom format request and the save.

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "ShellTestSupport.h"
#include "TestData.h"
#include "TraceCapture.h"
#include "WizardConfigurationSupport.h"

namespace
{
// Checks the wizard back-end by building configurations with Configure, running the EDID generator
// and comparing what comes out. Some tests compare whole blocks byte for byte, some compare single
// fields such as the TMDS and range-limit clock bytes or the DisplayID display description, and
// some parse the EDID back through CLASS_EDID. Smaller tests cover the detailed-timing fit check,
// the product-name shortener, the TMDS rate and the custom CVT request. The save tests drive
// SaveConfiguration through DialogResponder, PrivateEnvironment and TraceCapture, then inspect the
// files, message boxes and traces it leaves behind. DAY_2025 is the fixed date passed to the
// generator wherever the year must not vary.
const QDate DAY_2025(2025, 6, 1);

// Hex bytes where "00*101" stands for 101 bytes 00.
QByteArray Rle(const char* text)
{
    // Each blank-separated token is a hex byte value with an optional decimal count after '*'. For
    // example "41" appends one byte 0x41 and "00*101" appends 101 zero bytes. A value that does
    // not parse becomes 0, and a count that does not parse becomes 0, so that token appends
    // nothing.
    QByteArray bytes;
    for (const QString& token : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = token.split(QLatin1Char('*'));
        const char value = static_cast<char>(parts.at(0).toUInt(nullptr, 16));
        // Without a '*' the token has one part and its byte is appended once.
        bytes.append(parts.size() > 1 ? parts.at(1).toInt() : 1, value);
    }
    return bytes;
}

// The bytes with some replaced: "19=04 127=2D" (offsets in decimal).
QByteArray Patched(QByteArray bytes, const char* changes)
{
    for (const QString& change : QString::fromLatin1(changes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = change.split(QLatin1Char('='));
        // The offset is decimal and the value is hex, so "127=2D" writes 0x2D at index 127. Index
        // 127 is the base block's checksum byte, which is why every row that changes a byte also
        // rewrites 127. The copy taken by value is what gets returned, so the source array is left
        // as it was.
        bytes[parts.at(0).toInt()] = static_cast<char>(parts.at(1).toUInt(nullptr, 16));
    }
    return bytes;
}

// HDMI, CTA-861 1920x1080 60 Hz (VIC 16), "RGB 8-Bit", two channels at 44.1
// and 48 kHz with 16, 20 and 24 bits, year of manufacture 2025 (EDID 1.3:
// week 00), an RGB colour display (byte 24 0F), sRGB chromaticity (white x
// 320/1024), image size 500 x 310 mm as the screen's 50 x 31 cm, a dummy
// descriptor 3; HDMI Forum Max_TMDS_Character_Rate 0 (150 MHz is not above
// 340 MHz).
const QByteArray W1_BASE =
    Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 23 01 03 80 32 1F 78 0F EE 91 A3"
        " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
        " 02 3A 80 18 71 38 2D 40 58 2C 45 00 F4 36 11 00 00 1E"
        " 00 00 00 FD 00 17 F0 0F FF 0F 00 0A 20 20 20 20 20 20"
        " 00 00 00 FC 00 48 44 54 56 20 31 30 38 30 70 0A 20 20"
        " 00 00 00 10 00 00*13 01 4E");
// 26 bytes of header and data blocks, 101 zero bytes and one final checksum byte: 128 bytes, one
// CTA-861 extension. hdmiTmdsBytes finds the HDMI 1.4b block at offset 10 and the HDMI Forum block
// at offset 18 of this block.
const QByteArray W1_CEA =
    Rle("02 03 1A 40 23 09 06 07 41 90 67 03 0C 00 00 00 00 1E 67 D8 5D C4 01 00 80 00 00*101 22");
} // namespace

// Qt Test fixture. Each slot builds a configuration or a format, calls a static or member function
// of CLASS_BACKEND_WIZARD_MODE and compares the result. Each *_data slot fills the table of rows
// that its namesake reads back with QFETCH.
class tst_BACKEND_ClassWizardMode : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in declaration order. Each *_data slot runs just before its
    // namesake, which runs once per row.
    void generatedBytes_data();
    void generatedBytes();
    void displayIdDescribesTheDisplay_data();
    void displayIdDescribesTheDisplay();
    void generatedEdidsLoadBack_data();
    void generatedEdidsLoadBack();
    void everyListedFormat();
    void refusedPreferredFormatIsTraced_data();
    void refusedPreferredFormatIsTraced();
    void rangeLimitsClock_data();
    void rangeLimitsClock();
    void formatFitsDetailedTiming_data();
    void formatFitsDetailedTiming();
    void formatFitsAsThePreferredFormatWriter();
    void shortenProductName_data();
    void shortenProductName();
    void tmdsRate_data();
    void tmdsRate();
    void hdmiTmdsBytes_data();
    void hdmiTmdsBytes();
    void customFormatRequest_data();
    void customFormatRequest();
    void storedNameFollowsTheProductName();

    // The save tests show real dialogs only through DialogResponder. Each test builds its own
    // PrivateEnvironment, so the files it writes land in a folder no other test sees.
    void saveDialogStartsWhereTheLastEnded();
    void saveSuffixes_data();
    void saveSuffixes();
    void saveReplacesAnExistingFile();
    void saveAsksBeforeReplacingACompletedName_data();
    void saveAsksBeforeReplacingACompletedName();
    void saveFailureKeepsWhatWasThere_data();
    void saveFailureKeepsWhatWasThere();
    void saveWriteFailureKeepsTheOldFile();
    void saveWritesTheGeneratedBytes_data();
    void saveWritesTheGeneratedBytes();
};

void tst_BACKEND_ClassWizardMode::generatedBytes_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    // -1 keeps the interface code that Configure derives from the plug. Any other value overwrites
    // it after Configure, for example 2 to leave an HDMI code behind on an analog configuration.
    QTest::addColumn<int>("interfaceCode"); // -1: the plug's own
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("size");
    // Each block compared whole; an empty block is not compared.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("cea");
    QTest::addColumn<QByteArray>("displayId");

    // An empty block in any of the three block columns means that block is not compared, but the
    // total size is still checked.
    const QByteArray none;
    // EDID 1.4: model year (week FF), byte 24 the colour encodings.
    const QByteArray w4Base = Patched(W1_BASE, "16=FF 19=04 20=A1 24=07 126=00 127=36");
    // Used by both analog rows. The second analog row sets interface code 2 and encoding 8, and
    // must still produce exactly these bytes.
    const QByteArray w5Base =
        Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 FF 23 01 04 04 32 1F 78 0F EE 91 A3"
            " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
            " D5 09 80 A0 20 E0 2D 10 10 60 A2 00 F4 36 11 00 00 00"
            " 00 00 00 FD 00 17 F0 0F FF 03 00 0A 20 20 20 20 20 20"
            " 00 00 00 FC 00 36 34 30 78 34 38 30 20 56 47 41 0A 20"
            " 00 00 00 10 00 00*13 00 5E");
    // clang-format off
    QTest::newRow("W1 HDMI 1080p60 RGB 8")
        << int(HDMI) << false << "cea 31" << 1 << false << false << false << -1 << 2025 << 256 << W1_BASE << W1_CEA << none;
    // Encodings 2 and 5 differ from W1 only in CTA byte 16 and the checksum. Byte 16 lies inside
    // the HDMI 1.4b block that starts at offset 10. Encoding 4 (RGB 14) keeps W1_CEA unchanged.
    QTest::newRow("W2 HDMI 1080p60 RGB 10: DC_30bit")
        << int(HDMI) << false << "cea 31" << 2 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Patched(W1_CEA, "16=10 127=12") << none;
    QTest::newRow("HDMI RGB 14: no deep-colour flag")
        << int(HDMI) << false << "cea 31" << 4 << false << false << false << -1 << 2025 << 256 << W1_BASE << W1_CEA << none;
    QTest::newRow("HDMI RGB 16: DC_48bit")
        << int(HDMI) << false << "cea 31" << 5 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Patched(W1_CEA, "16=40 127=E2") << none;
    // The YCbCr 4:4:4 row changes CTA byte 3 as well as byte 16, while the base block stays
    // W1_BASE.
    QTest::newRow("HDMI YCbCr 4:4:4 12: DC_36bit DC_Y444, EDID 1.3 byte 24 0F, CTA byte 3 70")
        << int(HDMI) << false << "cea 31" << 9 << false << false << false << -1 << 2025 << 256
        << W1_BASE << Patched(W1_CEA, "3=70 16=28 127=CA") << none;
    QTest::newRow("HDMI DVI mode: no audio, DVI_Dual")
        << int(HDMI) << true << "cea 31" << 1 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 16 00 41 90 67 03 0C 00 00 00 01 1E 67 D8 5D C4 01 00 80 00 00*105 9E") << none;
    QTest::newRow("HDMI BT.2020 RGB: colorimetry after the HDMI Forum block")
        << int(HDMI) << false << "cea 31" << 1 << true << false << false << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 1E 40 23 09 06 07 41 90 67 03 0C 00 00 00 00 1E 67 D8 5D C4 01 00 80 00 E3 05 80 00 00*97 B6")
        << none;
    QTest::newRow("HDMI YCbCr 4:2:0 10: 128-bit capability map")
        << int(HDMI) << false << "cea 31" << 20 << false << false << false << -1 << 2025 << 256
        << W1_BASE
        << Rle("02 03 2C 70 23 09 06 07 41 90 67 03 0C 00 00 00 10 1E 67 D8 5D C4 01 00 80 00 F1 0F 01 00*15 00*83 CF")
        << none;
    QTest::newRow("HDMI 3D: HDMI video part, 3D_Structure_ALL, 3D_MASK")
        << int(HDMI) << false << "cea 31" << 1 << false << false << true << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 21 40 23 09 06 07 41 90 6E 03 0C 00 00 00 00 1E 20 D0 04 01 40 00 01"
               " 67 D8 5D C4 01 00 80 00 00*94 DE") << none;
    // The base block is not compared here, so only the CTA block is tied down.
    QTest::newRow("HDMI VIC 97 YCbCr 4:2:0 10 BT.2020 HDR: every block, TMDS clock held at 340")
        << int(HDMI) << false << "cea 148" << 20 << true << true << false << -1 << 2025 << 256 << none
        << Rle("02 03 34 70 23 09 06 07 41 61 E3 06 0D 01 67 03 0C 00 00 00 10 44 67 D8 5D C4 01 77 80 00"
               " E3 05 40 00 F1 0F 01 00*15 00*75 3A") << none;
    // A 384-byte size column marks the rows whose format gets a DisplayID section at offset 256.
    QTest::newRow("HDMI 7680x4320 60 Hz: both TMDS rates held (340, 600)")
        << int(HDMI) << false << "cea 208" << 1 << false << false << false << -1 << 2025 << 384 << none
        << Rle("02 03 1A 40 23 09 06 07 41 C5 67 03 0C 00 00 00 00 44 67 D8 5D C4 01 78 80 00 00*101 4F") << none;
    QTest::newRow("HDMI 1080i: interlaced descriptor 0 with field values, VIC 5 not native")
        << int(HDMI) << false << "cea 9" << 1 << false << false << false << -1 << 2025 << 256
        << Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 23 01 03 80 32 1F 78 0F EE 91 A3"
               " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
               " 01 1D 80 18 71 1C 16 20 58 2C 25 00 F4 36 11 00 00 9E"
               " 00 00 00 FD 00 17 F0 0F FF 08 00 0A 20 20 20 20 20 20"
               " 00 00 00 FC 00 48 44 54 56 20 31 30 38 30 69 0A 20 20"
               " 00 00 00 10 00 00*13 01 6D")
        << Rle("02 03 1A 40 23 09 06 07 41 05 67 03 0C 00 00 00 00 10 67 D8 5D C4 01 00 80 00 00*101 BB") << none;
    QTest::newRow("HDMI model year 2030")
        << int(HDMI) << false << "cea 31" << 1 << false << false << false << -1 << 2030 << 256
        << Patched(W1_BASE, "17=28 127=49") << W1_CEA << none;
    // The custom 5120x2880 row checks all three blocks. Descriptor 0 of the base block keeps the
    // same timing bytes as W1_BASE, and the format itself appears in the DisplayID section.
    QTest::newRow("W6 HDMI custom 5120x2880 RB: DisplayID timing, descriptor 0 1080p")
        << int(HDMI) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << -1 << 2025 << 384
        << Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 23 01 03 80 32 1F 78 0F EE 91 A3"
               " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
               " 02 3A 80 18 71 38 2D 40 58 2C 45 00 F4 36 11 00 00 1E"
               " 00 00 00 FD 00 17 F0 0F FF 5E 00 0A 20 20 20 20 20 20"
               " 00 00 00 FC 00 35 31 32 30 78 32 38 38 30 20 43 56 54"
               " 00 00 00 10 00 00*13 02 B8")
        << Rle("02 03 18 40 23 09 06 07 67 03 0C 00 00 00 10 44 67 D8 5D C4 01 78 80 00 00*103 47")
        << Rle("70 13 79 03 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 8B 6E 01 84 FF 13 9F 00 2F 80 1F 00 3F 0B 51 00 02 00 04 00"
               " 01 00 0C 88 13 1C 0C 00 14 40 0B 80 78 4E 99"
               " 0F 00 0A 71 00 06 00 00 00 00 00 00 00 00*55 18 90");
    QTest::newRow("HDMI CTA-861 3840x2160 120 Hz: above 655.35 MHz, DisplayID timing")
        << int(HDMI) << false << "cea 185" << 1 << false << false << false << -1 << 2025 << 384
        << Patched(W1_BASE, "81=77 95=55 96=48 97=44 98=54 99=56 100=20 101=32 102=31 103=36 104=30"
                            " 105=70 106=0A 107=20 126=02 127=B0")
        << Rle("02 03 1A 40 23 09 06 07 41 76 67 03 0C 00 00 00 00 44 67 D8 5D C4 01 78 80 00 00*101 9E")
        << Rle("70 13 79 03 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 0F D0 01 84 FF 0E 2F 02 AF 80 57 00 6F 08 59 00 07 80 09 00"
               " 01 00 0C 88 13 1C 0C 00 0F 70 08 80 78 4E 77"
               " 0F 00 0A 71 00 02 00 00 00 00 00 00 00 00*55 2C 90");
    // DisplayPort rows patch the same base bytes 16, 19, 20 and 24 that the EDID 1.4 comment above
    // describes. Their CTA block has no HDMI blocks, so it is mostly padding.
    QTest::newRow("W3 DisplayPort 1080p60 RGB 10")
        << int(DISPLAYPORT) << false << "cea 31" << 2 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "16=FF 19=04 20=B5 24=07 127=21") << Rle("02 03 0A 40 23 09 06 07 41 90 00*117 A7") << none;
    QTest::newRow("DisplayPort HDR: HDR, HDMI 1.4b and colorimetry blocks")
        << int(DISPLAYPORT) << false << "cea 31" << 1 << false << true << false << -1 << 2025 << 256 << none
        << Rle("02 03 1A 40 23 09 06 07 41 90 E3 06 0D 01 67 03 0C 00 00 00 00 1E E3 05 80 00 00*101 A4") << none;
    QTest::newRow("DisplayPort YCbCr 4:2:0 10: 8-bit capability map")
        << int(DISPLAYPORT) << false << "cea 31" << 20 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "16=FF 19=04 20=B5 24=1F 127=09") << Rle("02 03 0D 70 23 09 06 07 41 90 E2 0F 01 00*114 82")
        << none;
    QTest::newRow("DisplayPort DMT 4096x2160: DisplayID timing")
        << int(DISPLAYPORT) << false << "dmt 86" << 1 << false << false << false << -1 << 2025 << 384
        << Patched(W1_BASE, "16=FF 19=04 20=A5 24=07 81=38 95=34 96=30 97=39 98=36 99=78 100=32 101=31 102=36"
                            " 103=30 104=20 105=44 106=4D 107=54 126=02 127=C7")
        << Rle("02 03 08 40 23 09 06 07 00*119 7A")
        << Rle("70 13 79 03 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 79 D9 00 84 FF 0F 4F 00 07 80 1F 00 6F 08 3D 00 2F 00 07 00"
               " 01 00 0C 88 13 1C 0C 00 10 70 08 80 78 5A 77"
               " 0F 00 0A A4 00 02 00 00 00 00 00 00 00 00*55 B1 90");
    QTest::newRow("HDMI DMT 640x480 with 3D: no 3D part, nothing to point at")
        << int(HDMI) << false << "dmt 3" << 1 << false << false << true << -1 << 2025 << 256 << none
        << Rle("02 03 18 40 23 09 06 07 67 03 0C 00 00 00 00 06 67 D8 5D C4 01 00 80 00 00*103 0D") << none;
    QTest::newRow("HDMI DMT 1080p YCbCr 4:2:0 10: no capability map")
        << int(HDMI) << false << "dmt 71" << 20 << false << false << false << -1 << 2025 << 256 << none
        << Rle("02 03 18 70 23 09 06 07 67 03 0C 00 00 00 10 1E 67 D8 5D C4 01 00 80 00 00*103 B5") << none;
    QTest::newRow("HDMI custom 1920x1080 with 3D and YCbCr 4:2:0: neither written")
        << int(HDMI) << false << "custom 1920 1080 60 rb" << 19 << false << false << true << -1 << 2025 << 256 << none
        << Rle("02 03 18 70 23 09 06 07 67 03 0C 00 00 00 00 1C 67 D8 5D C4 01 00 80 00 00*103 C7") << none;
    QTest::newRow("DisplayPort DMT 1080p with 3D, no HDR: no HDMI 1.4b block")
        << int(DISPLAYPORT) << false << "dmt 71" << 1 << false << false << true << -1 << 2025 << 256 << none
        << Rle("02 03 08 40 23 09 06 07 00*119 7A") << none;
    QTest::newRow("DisplayPort DMT 1080p YCbCr 4:2:0 with HDR: HDMI 1.4b block without 3D, no map")
        << int(DISPLAYPORT) << false << "dmt 71" << 20 << false << true << true << -1 << 2025 << 256 << none
        << Rle("02 03 18 70 23 09 06 07 E3 06 0D 01 67 03 0C 00 00 00 10 1E E3 05 40 00 00*103 77") << none;
    QTest::newRow("HDMI 480i: VIC 6 not native")
        << int(HDMI) << false << "cea 10" << 1 << false << false << false << -1 << 2025 << 256 << none
        << Rle("02 03 1A 40 23 09 06 07 41 06 67 03 0C 00 00 00 00 06 67 D8 5D C4 01 00 80 00 00*101 C4") << none;
    // DVI rows are 128 bytes: no extension follows the base block. The encoding, BT.2020, HDR and
    // 3D values left on the configuration do not change the block, as the second DVI row (all on)
    // shows with the same w4Base.
    QTest::newRow("W4 DVI with RGB 10 left on the video page: RGB 8")
        << int(DVI) << false << "cea 31" << 2 << false << false << false << -1 << 2025 << 128 << w4Base << none << none;
    QTest::newRow("DVI with YCbCr 4:2:0 left on the video page: RGB 8")
        << int(DVI) << false << "cea 31" << 19 << true << true << true << -1 << 2025 << 128 << w4Base << none << none;
    QTest::newRow("W5 Analog DMT 640x480: EDID 1.4, RGB colour")
        << int(ANALOG) << false << "dmt 3" << 1 << false << false << false << -1 << 2025 << 128 << w5Base << none << none;
    QTest::newRow("Analog after HDMI: the stale interface code changes nothing")
        << int(ANALOG) << false << "dmt 3" << 8 << false << false << false << 2 << 2025 << 128 << w5Base << none << none;
    // clang-format on
}

// The worked examples and the decisions, byte for byte.
void tst_BACKEND_ClassWizardMode::generatedBytes()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(int, interfaceCode);
    QFETCH(int, year);
    QFETCH(int, size);
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, cea);
    QFETCH(QByteArray, displayId);

    // Builds the configuration from the row. The interface code is overwritten only afterwards, so
    // the override reaches the generator unchanged.
    T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, bt2020, hdr, threeD);
    if (interfaceCode >= 0)
    {
        c.interfaceCode = static_cast<DWord>(interfaceCode);
    }
    // Only the year of the date varies across rows. 15 March keeps the same day inside the year
    // for every row, so a different year shows up only in the bytes that depend on it.
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, QDate(year, 3, 15));
    // The size is checked first. mid() past the end gives an empty array, so without this a
    // missing extension would fail later with a less telling hex diff.
    QCOMPARE(bytes.size(), size);
    if (!base.isEmpty())
    {
        // Comparing ToHex strings rather than raw arrays makes a mismatch print as readable hex
        // bytes.
        QCOMPARE(ToHex(bytes.left(128)), ToHex(base));
    }
    if (!cea.isEmpty())
    {
        QCOMPARE(ToHex(bytes.mid(128, 128)), ToHex(cea));
    }
    if (!displayId.isEmpty())
    {
        QCOMPARE(ToHex(bytes.mid(256, 128)), ToHex(displayId));
    }
}

void tst_BACKEND_ClassWizardMode::displayIdDescribesTheDisplay_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    // The display parameters block (tag 01) and the display interface block
    // (tag 0F) that follow the Type I timing, header included.
    QTest::addColumn<QByteArray>("parameters");
    // The same 13 interface bytes appear in the W6 and DMT 4096x2160 rows of generatedBytes, right
    // after the parameters block.
    QTest::addColumn<QByteArray>("interface");

    // Display parameters: 500.0 x 310.0 mm as the base block's 50 x 31 cm,
    // the format's pixels, byte 8 bit 7 audio on the video interface, gamma
    // 2.2 (78) as base byte 23, aspect ratio x 100 - 100, both depths - 1.
    // Display interface: HDMI-A with 1 link (71) or DisplayPort with 4 lanes
    // (A4), version 0, RGB / YCbCr 4:4:4 depth bits (bit 0 6 bits ... bit 5
    // 16 bits), YCbCr 4:2:2 depth bits (bit 0 8 bits ... bit 4 16 bits), no
    // content protection, no spread spectrum, no attributes.
    const char* const p5120 = "01 00 0C 88 13 1C 0C 00 14 40 0B 80 78 4E ";
    // clang-format off
    QTest::newRow("HDMI RGB 6: 6 and 8 bits") << int(HDMI) << false << "custom 5120 2880 60 rb" << 0
        << Rle(QByteArray(p5120).append("55").constData()) << Rle("0F 00 0A 71 00 03 00 00 00 00 00 00 00");
    QTest::newRow("HDMI RGB 8") << int(HDMI) << false << "custom 5120 2880 60 rb" << 1
        << Rle(QByteArray(p5120).append("77").constData()) << Rle("0F 00 0A 71 00 02 00 00 00 00 00 00 00");
    QTest::newRow("HDMI RGB 10") << int(HDMI) << false << "custom 5120 2880 60 rb" << 2
        << Rle(QByteArray(p5120).append("99").constData()) << Rle("0F 00 0A 71 00 06 00 00 00 00 00 00 00");
    QTest::newRow("HDMI RGB 12") << int(HDMI) << false << "custom 5120 2880 60 rb" << 3
        << Rle(QByteArray(p5120).append("BB").constData()) << Rle("0F 00 0A 71 00 0A 00 00 00 00 00 00 00");
    QTest::newRow("HDMI RGB 14") << int(HDMI) << false << "custom 5120 2880 60 rb" << 4
        << Rle(QByteArray(p5120).append("DD").constData()) << Rle("0F 00 0A 71 00 12 00 00 00 00 00 00 00");
    QTest::newRow("HDMI RGB 16") << int(HDMI) << false << "custom 5120 2880 60 rb" << 5
        << Rle(QByteArray(p5120).append("FF").constData()) << Rle("0F 00 0A 71 00 22 00 00 00 00 00 00 00");
    // YCbCr encodings also fill the YCbCr bytes 6 and 7 of the interface block. The RGB rows leave
    // both at 00.
    QTest::newRow("HDMI YCbCr 4:4:4 10: 4:4:4 at 8 and 10, 4:2:2 at 8") << int(HDMI) << false << "custom 5120 2880 60 rb" << 8
        << Rle(QByteArray(p5120).append("99").constData()) << Rle("0F 00 0A 71 00 06 06 01 00 00 00 00 00");
    QTest::newRow("HDMI YCbCr 4:2:2 12: 4:2:2 at 8 and 12") << int(HDMI) << false << "custom 5120 2880 60 rb" << 15
        << Rle(QByteArray(p5120).append("BB").constData()) << Rle("0F 00 0A 71 00 0A 02 05 00 00 00 00 00");
    QTest::newRow("HDMI YCbCr 4:2:2 6: no 6-bit 4:2:2 code") << int(HDMI) << false << "custom 5120 2880 60 rb" << 12
        << Rle(QByteArray(p5120).append("55").constData()) << Rle("0F 00 0A 71 00 03 02 01 00 00 00 00 00");
    QTest::newRow("HDMI YCbCr 4:2:0 16: 4:4:4 and 4:2:2 at 8") << int(HDMI) << false << "custom 5120 2880 60 rb" << 23
        << Rle(QByteArray(p5120).append("FF").constData()) << Rle("0F 00 0A 71 00 22 02 01 00 00 00 00 00");
    // DVI mode on HDMI clears only bit 7 of parameters byte 11 (80 becomes 00); the interface
    // block stays the HDMI one.
    QTest::newRow("HDMI DVI mode: no audio flag") << int(HDMI) << true << "custom 5120 2880 60 rb" << 1
        << Rle("01 00 0C 88 13 1C 0C 00 14 40 0B 00 78 4E 77") << Rle("0F 00 0A 71 00 02 00 00 00 00 00 00 00");
    QTest::newRow("DisplayPort RGB 8: 4 lanes") << int(DISPLAYPORT) << false << "custom 5120 2880 60 rb" << 1
        << Rle(QByteArray(p5120).append("77").constData()) << Rle("0F 00 0A A4 00 02 00 00 00 00 00 00 00");
    QTest::newRow("DisplayPort YCbCr 4:4:4 8") << int(DISPLAYPORT) << false << "custom 5120 2880 60 rb" << 7
        << Rle(QByteArray(p5120).append("77").constData()) << Rle("0F 00 0A A4 00 02 02 01 00 00 00 00 00");
    // Here the pixels and aspect byte differ from the 5120x2880 prefix, so the whole parameters
    // block is spelled out.
    QTest::newRow("DisplayPort DMT 4096x2160: aspect 1.90") << int(DISPLAYPORT) << false << "dmt 86" << 1
        << Rle("01 00 0C 88 13 1C 0C 00 10 70 08 80 78 5A 77") << Rle("0F 00 0A A4 00 02 00 00 00 00 00 00 00");
    QTest::newRow("HDMI 2560x1080 240 Hz: aspect 2.37") << int(HDMI) << false << "custom 2560 1080 240 rb" << 1
        << Rle("01 00 0C 88 13 1C 0C 00 0A 38 04 80 78 89 77") << Rle("0F 00 0A 71 00 02 00 00 00 00 00 00 00");
    // clang-format on
}

// The DisplayID section names a display, so it says what the display is:
// its size, pixels, gamma, depth and interface, as the rest of the EDID and
// the configuration tell them.
void tst_BACKEND_ClassWizardMode::displayIdDescribesTheDisplay()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(QByteArray, parameters);
    QFETCH(QByteArray, interface);

    // BT.2020, HDR and 3D are off, so only the plug, DVI mode, format and encoding can affect the
    // DisplayID blocks.
    const T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, false, false, false);
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    QCOMPARE(bytes.size(), 384);
    // Section bytes 5-19 product identification, 20-42 the Type I timing.
    const QByteArray section = bytes.mid(256, 128);
    // 15 bytes from 43: the parameters block ends at 57, and the interface block starts at 58 and
    // runs for 13 bytes to 70.
    QCOMPARE(ToHex(section.mid(43, 15)), ToHex(parameters));
    QCOMPARE(ToHex(section.mid(58, 13)), ToHex(interface));
    // Bytes 71 to 125 must all be zero: nothing follows the interface block. The last two bytes of
    // the section are not compared here.
    QCOMPARE(section.mid(71, 55), QByteArray(55, '\0'));
}

void tst_BACKEND_ClassWizardMode::generatedEdidsLoadBack_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QString>("audio");

    // Audio description handed to Configure. Most rows use it; a few replace it to vary the
    // channel count and the other audio fields.
    const QString stereo = QStringLiteral("2 0110000 111");
    // clang-format off
    QTest::newRow("analog-dmt-640x480")       << int(ANALOG) << false << "dmt 3" << 1 << false << false << false << stereo;
    QTest::newRow("analog-cea-1080p60")       << int(ANALOG) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("analog-custom-1920x1080")  << int(ANALOG) << false << "custom 1920 1080 60" << 1 << false << false << false << stereo;
    QTest::newRow("analog-custom-1280x1024rb")<< int(ANALOG) << false << "custom 1280 1024 75 rb" << 1 << false << false << false << stereo;
    QTest::newRow("analog-dmt-1080-ycc-left") << int(ANALOG) << false << "dmt 71" << 8 << true << true << true << stereo;
    QTest::newRow("dvi-cea-1080p60-rgb10")    << int(DVI) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("dvi-dmt-640x480-420-left") << int(DVI) << false << "dmt 3" << 19 << false << false << false << stereo;
    QTest::newRow("dvi-custom-1600x900rb")    << int(DVI) << false << "custom 1600 900 60 rb" << 1 << false << false << false << stereo;
    QTest::newRow("dvi-dmt-1080p-hd1080")     << int(DVI) << false << "dmt 71" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb8")    << int(HDMI) << false << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb10")   << int(HDMI) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-dvimode-1080p60")     << int(HDMI) << true << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dvimode-2160p60-ycc") << int(HDMI) << true << "cea 148" << 7 << false << false << false << stereo;
    QTest::newRow("hdmi-2160p60-420-hdr")     << int(HDMI) << false << "cea 148" << 20 << true << true << false << stereo;
    QTest::newRow("hdmi-2160p60-444-12-3d")   << int(HDMI) << false << "cea 148" << 9 << false << false << true << stereo;
    QTest::newRow("hdmi-cea-1080i60")         << int(HDMI) << false << "cea 9" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-480i")            << int(HDMI) << false << "cea 10" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-640x480-mono")    << int(HDMI) << false << "cea 0" << 0 << false << false << false << "1 1000000 100";
    QTest::newRow("hdmi-cea-2160p120-422")    << int(HDMI) << false << "cea 185" << 13 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4320p60-hdr-3d")  << int(HDMI) << false << "cea 208" << 19 << true << true << true << stereo;
    QTest::newRow("hdmi-cea-4320p120-420")    << int(HDMI) << false << "cea 214" << 18 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4096x2160p120")   << int(HDMI) << false << "cea 243" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-2160p50-422-14")  << int(HDMI) << false << "cea 146" << 16 << true << false << false << stereo;
    QTest::newRow("hdmi-dmt-4096x2160")       << int(HDMI) << false << "dmt 86" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dmt-640x480-3d")      << int(HDMI) << false << "dmt 3" << 3 << false << false << true << stereo;
    QTest::newRow("hdmi-custom-5120x2880rb")  << int(HDMI) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-30") << int(HDMI) << false << "custom 3840 2160 30" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-120rb") << int(HDMI) << false << "custom 3840 2160 120 rb" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-640x480-rgb14")<< int(HDMI) << false << "custom 640 480 60" << 4 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-7680x4320rb")  << int(HDMI) << false << "custom 7680 4320 60 rb" << 5 << true << false << false << stereo;
    QTest::newRow("hdmi-1080p-444-16-8ch")    << int(HDMI) << false << "cea 31" << 11 << false << false << false << "8 1111111 111";
    QTest::newRow("hdmi-1080p-422-12-noaudio-bits") << int(HDMI) << false << "cea 31" << 15 << false << false << false << "6 0000000 000";
    QTest::newRow("dp-cea-1080p60-rgb10")     << int(DISPLAYPORT) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("dp-cea-1080p60-hdr")       << int(DISPLAYPORT) << false << "cea 31" << 1 << false << true << false << stereo;
    QTest::newRow("dp-2160p60-420-3d-bt2020") << int(DISPLAYPORT) << false << "cea 148" << 20 << true << false << true << stereo;
    QTest::newRow("dp-dmt-4096x2160")         << int(DISPLAYPORT) << false << "dmt 86" << 1 << false << false << false << stereo;
    QTest::newRow("dp-dmt-4096x2160-rb2-ycc") << int(DISPLAYPORT) << true << "dmt 87" << 8 << false << false << false << stereo;
    QTest::newRow("dp-custom-5120x2880rb")    << int(DISPLAYPORT) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("dp-custom-1920x1200rb")    << int(DISPLAYPORT) << false << "custom 1920 1200 60 rb" << 7 << false << false << false << stereo;
    QTest::newRow("dp-cea-4320p120-420-16")   << int(DISPLAYPORT) << false << "cea 214" << 23 << false << false << false << stereo;
    QTest::newRow("dp-custom-2560x1440-144-hdr-3d") << int(DISPLAYPORT) << false << "custom 2560 1440 144 rb" << 3 << false << true << true << stereo;
    QTest::newRow("dp-dmt-1080p-422-6-bt2020")<< int(DISPLAYPORT) << false << "dmt 71" << 12 << true << false << false << stereo;
    QTest::newRow("dp-cea-1080i5994")         << int(DISPLAYPORT) << false << "cea 8" << 1 << false << false << false << stereo;
    QTest::newRow("dp-custom-7680x4320-30")   << int(DISPLAYPORT) << false << "custom 7680 4320 30" << 1 << false << false << false << "2 0010000 001";
    // clang-format on
}

// Every generated EDID loads back as valid, with its extensions, and its
// preferred format where the configuration says: descriptor 0 when a
// detailed timing descriptor holds it, else the DisplayID timing.
void tst_BACKEND_ClassWizardMode::generatedEdidsLoadBack()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(QString, audio);

    const T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, bt2020, hdr, threeD, audio);
    // Guards against a format string that Configure could not resolve. A zero clock would let the
    // timing checks below pass on an empty format.
    QVERIFY(c.format.pixelClock != 0);
    // The capture starts before GetEdidData so that every trace the generator or the setters emit
    // is counted.
    TraceCapture traces;
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    // The template's empty descriptor 0 is reported while it is parsed; no
    // setter may refuse anything.
    QCOMPARE(traces.Count() - traces.CountContaining(QStringLiteral("CLASS_EDID() Line")) -
                 traces.CountContaining(QStringLiteral("GetDetailledTimingDescriptor() Line")),
             0);

    // Setting DEZA_WIZARD_EDID_DIR writes each row's EDID to <dir>/<data tag>.bin for inspection
    // by other tools. It is left unset in normal runs, and the test does not depend on it.
    const QByteArray dumpDir = qgetenv("DEZA_WIZARD_EDID_DIR");
    if (!dumpDir.isEmpty())
    {
        QFile file(QString::fromLocal8Bit(dumpDir) + QLatin1Char('/') +
                   QLatin1String(QTest::currentDataTag()) + QStringLiteral(".bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Decides which checks apply. A fitting format must sit in descriptor 0; a format that does
    // not fit must sit in the DisplayID timing.
    const bool fits = CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    // Each extension adds one 128-byte block. For example an HDMI format that needs both
    // extensions gives 128 * 3 = 384 bytes.
    const int extensions = (c.needsCea ? 1 : 0) + (c.needsDisplayId ? 1 : 0);
    QCOMPARE(bytes.size(), 128 * (1 + extensions));
    // Every 128-byte block, base and extensions alike, must sum to a multiple of 256. This is the
    // EDID checksum rule, so each block's last byte balances the other 127.
    for (int block = 0; block < bytes.size(); block += 128)
    {
        int sum = 0;
        for (int i = 0; i < 128; ++i)
        {
            // Each byte is cast to Byte before adding so that values above 0x7F count as 128 to
            // 255, not as negative chars.
            sum += static_cast<Byte>(bytes.at(block + i));
        }
        QCOMPARE(sum % 256, 0);
    }

    // Parsing the bytes back proves the generator's output is accepted by the same EDID class the
    // rest of the program reads with.
    CLASS_EDID edid(bytes);
    QVERIFY2(edid.IsValid(), qPrintable(edid.GetErrors()));
    QCOMPARE(edid.GetNumberOfExtensions(), extensions);
    QCOMPARE(edid.GetCeaExtensions().size(), c.needsCea ? 1 : 0);
    QCOMPARE(edid.GetDisplayIDExtensions().size(), c.needsDisplayId ? 1 : 0);
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        QVERIFY(extension->CheckValidity());
    }

    // Descriptor 0: the format itself, or the 1920x1080 60 Hz stand-in.
    const T_FORMAT_PARAMETERS& expected = fits ? c.format : *GetCeaFormat(31);
    T_DETAILED_TIMING timing;
    QVERIFY(edid.GetDetailledTimingDescriptor(timing, 0));
    QCOMPARE(timing.format.hActive, expected.hActive);
    // The descriptor stores the clock in 10 kHz units, so both sides are truncated to 10 kHz
    // before comparing. For example 148500000 Hz becomes 14850 on both.
    QCOMPARE(timing.format.pixelClock / 10000u, expected.pixelClock / 10000u);
    QCOMPARE(timing.interlaced, IsInterlaced(expected.scanType));
    // An interlaced descriptor holds lines per field, so a 1080i format reads back 540 active
    // lines.
    QCOMPARE(timing.format.vActive, timing.interlaced ? expected.vActive / 2 : expected.vActive);
    QCOMPARE(timing.format.hSyncPositive, expected.hSyncPositive);
    QCOMPARE(timing.format.vSyncPositive, expected.vSyncPositive);

    if (!fits)
    {
        // value(0) returns nullptr when there is no DisplayID extension, which the next check
        // reports as a failure instead of a crash.
        CLASS_EXTENSION_DISPLAY_ID* displayId = edid.GetDisplayIDExtensions().value(0);
        QVERIFY(displayId != nullptr);
        const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = displayId->GetDataBlocks();
        // Product identification, the timing, display parameters, display
        // interface.
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(blocks.at(2)->GetTag(), Byte(0x01));
        QCOMPARE(blocks.at(3)->GetTag(), Byte(0x0F));
        auto* type1 = dynamic_cast<CLASS_VIDEO_TIMING_BLOCK_TYPE1*>(blocks.at(1));
        QVERIFY(type1 != nullptr);
        T_FORMAT_PARAMETERS preferred;
        type1->GetPreferredFormat(preferred);
        QCOMPARE(preferred.hActive, c.format.hActive);
        QCOMPARE(preferred.vActive, c.format.vActive);
        // The DisplayID timing is compared to the nearest 10 kHz, not truncated. For example
        // 938361600 Hz gives (938361600 + 5000) / 10000 = 93836 on each side.
        QCOMPARE((preferred.pixelClock + 5000u) / 10000u, (c.format.pixelClock + 5000u) / 10000u);
        QCOMPARE(preferred.hTotal, c.format.hTotal);
        QCOMPARE(preferred.vTotal, c.format.vTotal);
    }
}

// Every format of the wizard's list on HDMI and DisplayPort: a valid EDID,
// no setter refusing anything, descriptor 0 with digital separate sync (also
// when it holds the 1920x1080 stand-in), a DisplayID extension when it
// cannot hold the format.
void tst_BACKEND_ClassWizardMode::everyListedFormat()
{
    QStringList formats;
    for (int row = 0; row < CEA_FORMAT_TABLE_SIZE; ++row)
    {
        // Every CEA table row, including any that the generatedBytes rows never name.
        formats.append(QStringLiteral("cea %1").arg(row));
    }
    for (int row = 0; row < 88; ++row)
    {
        // The first 88 rows of the DMT table, the same count formatFitsAsThePreferredFormatWriter
        // uses.
        formats.append(QStringLiteral("dmt %1").arg(row));
    }
    for (const int plug : {int(HDMI), int(DISPLAYPORT)})
    {
        for (const QString& format : formats)
        {
            // Encoding 7 with BT.2020, HDR and 3D all on asks for the largest set of CTA blocks,
            // so every optional writer runs for every format.
            const T_WIZARD_CONFIGURATION c = Configure(plug, false, format, 7, true, true, true);
            TraceCapture traces;
            const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
            const int unexpected =
                traces.Count() - traces.CountContaining(QStringLiteral("CLASS_EDID() Line")) -
                traces.CountContaining(QStringLiteral("GetDetailledTimingDescriptor() Line"));
            QVERIFY2(unexpected == 0, qPrintable(format + QLatin1Char(' ') + traces.Dump()));
            const bool fits = CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
            // HDMI and DisplayPort always carry the CTA-861 extension. A DisplayID section is
            // added exactly when the format does not fit a detailed timing.
            QVERIFY2(bytes.size() == (fits ? 256 : 384), qPrintable(format));
            QVERIFY2(CLASS_EDID(bytes).IsValid(), qPrintable(format));
            // Byte 71 is the last byte of descriptor 0 (bytes 54 to 71). Bits 4 and 3 both set
            // mark digital separate sync, which must hold whichever timing the descriptor ends up
            // with.
            QVERIFY2((static_cast<Byte>(bytes.at(71)) & 0x18) == 0x18, qPrintable(format));
        }
    }
}

void tst_BACKEND_ClassWizardMode::hdmiTmdsBytes_data()
{
    QTest::addColumn<qulonglong>("pixelClock");
    QTest::addColumn<int>("maxTmdsClock");         // HDMI 1.4b block byte 7
    QTest::addColumn<int>("maxTmdsCharacterRate"); // HDMI Forum block byte 5

    // The HDMI Forum rate is told above 340 MHz only, and ends at 600 MHz.
    QTest::newRow("148.5 MHz: 150") << 148500000ull << 0x1E << 0x00;
    QTest::newRow("334 MHz: 335") << 334000000ull << 0x43 << 0x00;
    QTest::newRow("339 MHz: 340, the last rate without the Forum's") << 339000000ull << 0x44 << 0x00;
    QTest::newRow("340 MHz: 345") << 340000000ull << 0x44 << 0x45;
    QTest::newRow("594 MHz: 595") << 594000000ull << 0x44 << 0x77;
    // 605 MHz would be 0x79. The Forum byte is held at 0x78 (600 MHz), and byte 7 stays at 0x44
    // (340 MHz) for every clock from 339 MHz up.
    QTest::newRow("600 MHz: 605 held at 600") << 600000000ull << 0x44 << 0x78;
}

// The two TMDS bytes of an HDMI EDID (1920x1080 60 Hz with the clock
// replaced: the blocks stand at the same place for every clock).
void tst_BACKEND_ClassWizardMode::hdmiTmdsBytes()
{
    QFETCH(qulonglong, pixelClock);
    QFETCH(int, maxTmdsClock);
    QFETCH(int, maxTmdsCharacterRate);

    T_WIZARD_CONFIGURATION c = Configure(HDMI, false, QStringLiteral("cea 31"), 1, false, false, false);
    // Only the clock is replaced. The timing stays CEA row 31, so the block layout, and hence the
    // offsets checked below, does not move.
    c.format.pixelClock = pixelClock;
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    QCOMPARE(bytes.size(), 256);
    // Anchors the HDMI 1.4b block at CTA offset 10 before reading its byte 7 at 128 + 17.
    QCOMPARE(ToHex(bytes.mid(128 + 10, 8)).left(9), QStringLiteral("67 03 0C "));
    QCOMPARE(int(static_cast<Byte>(bytes.at(128 + 17))), maxTmdsClock);
    // Anchors the HDMI Forum block header at offset 18 before reading its byte 5 at 128 + 23.
    QCOMPARE(ToHex(bytes.mid(128 + 18, 5)), QStringLiteral("67 D8 5D C4 01"));
    QCOMPARE(int(static_cast<Byte>(bytes.at(128 + 23))), maxTmdsCharacterRate);
}

void tst_BACKEND_ClassWizardMode::refusedPreferredFormatIsTraced_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");

    // Plugs without extensions have no place for such a format (the check
    // refuses these configurations); the generator still writes a valid EDID.
    QTest::newRow("DVI 3840x2160 50 Hz: front porch beyond the field") << int(DVI) << "cea 146"
                                                                       << "UHDTV 2160p (list)";
    QTest::newRow("DVI 3840x2160 120 Hz: clock beyond 655.35 MHz") << int(DVI) << "cea 185"
                                                                   << "UHDTV 2160p (list)";
    QTest::newRow("Analog custom 5120x2880") << int(ANALOG) << "custom 5120 2880 60"
                                             << "5120x2880 CVT";
    // A size the CVT generator refuses leaves a record without a timing.
    QTest::newRow("HDMI custom size without a timing") << int(HDMI) << "custom 65535 65535 60"
                                                       << "";
}

void tst_BACKEND_ClassWizardMode::refusedPreferredFormatIsTraced()
{
    QFETCH(int, plug);
    QFETCH(QString, format);
    QFETCH(QString, name);

    TraceCapture traces;
    // The capture is created before Configure, so traces from building the configuration are
    // counted too. The single-count check below still allows exactly one refusal trace.
    const T_WIZARD_CONFIGURATION c = Configure(plug, false, format, 1, false, false, false);
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    // DVI and analog plugs give only the base block, and HDMI keeps its CTA block. In no case is a
    // DisplayID block added for the refused format.
    QCOMPARE(bytes.size(), c.needsCea ? 256 : 128);
    QVERIFY(CLASS_EDID(bytes).IsValid());
    // Exactly one refusal. A second trace would mean the generator retried or a later setter also
    // refused.
    QCOMPARE(traces.CountContaining(QStringLiteral("Couldn't change preferred format")), 1);
    // The file path in the trace uses a backslash separator on every platform, so the match is on
    // that literal text.
    QVERIFY2(traces.Contains(QStringLiteral("BACKEND\\BACKEND_ClassWizardMode.cpp GetEdidData() Line "),
                             QStringLiteral(" Couldn't change preferred format to : ") + name),
             qPrintable(traces.Dump()));
    // Descriptor 0 holds the 1920x1080 60 Hz timing; no DisplayID extension.
    QCOMPARE(ToHex(bytes.mid(54, 17)), ToHex(W1_BASE.mid(54, 17)));
    // Byte 126 is the extension count. It matches the CTA block alone, proving no DisplayID
    // extension was counted.
    QCOMPARE(static_cast<Byte>(bytes.at(126)), Byte(c.needsCea ? 1 : 0));
}

void tst_BACKEND_ClassWizardMode::rangeLimitsClock_data()
{
    QTest::addColumn<qulonglong>("pixelClock");
    QTest::addColumn<int>("clockByte");

    // The limit in 10 MHz steps is never below the format's own clock.
    QTest::newRow("25.175 MHz") << 25175000ull << 0x03;
    QTest::newRow("74.25 MHz") << 74250000ull << 0x08;
    QTest::newRow("148.5 MHz") << 148500000ull << 0x0F;
    QTest::newRow("150 MHz") << 150000000ull << 0x0F;
    QTest::newRow("150.000001 MHz") << 150000001ull << 0x10;
    QTest::newRow("594 MHz") << 594000000ull << 0x3C;
    QTest::newRow("938.3616 MHz") << 938361600ull << 0x5E;
    QTest::newRow("2550 MHz, the largest limit") << 2550000000ull << 0xFF;
    // Beyond the descriptor's reach: the 1920x1080 60 Hz timing's limit.
    QTest::newRow("2550.000001 MHz") << 2550000001ull << 0x0F;
    QTest::newRow("2600 MHz") << 2600000000ull << 0x0F;
    QTest::newRow("4752 MHz") << 4752000000ull << 0x0F;
    QTest::newRow("no clock") << 0ull << 0x0F;
}

void tst_BACKEND_ClassWizardMode::rangeLimitsClock()
{
    QFETCH(qulonglong, pixelClock);
    QFETCH(int, clockByte);

    // DisplayPort with CEA row 31 keeps the range-limits descriptor at the same place for every
    // clock. Only the clock is swapped.
    T_WIZARD_CONFIGURATION c = Configure(DISPLAYPORT, false, "cea 31", 1, false, false, false);
    c.format.pixelClock = pixelClock;
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    // Descriptor 1 spans base bytes 72 to 89. Offset 9 in it is base byte 81, the byte the
    // generatedBytes rows patch as "81=..".
    QCOMPARE(ToHex(bytes.mid(72, 18)),
             ToHex(Patched(Rle("00 00 00 FD 00 17 F0 0F FF 00 00 0A 20 20 20 20 20 20"),
                           qPrintable(QStringLiteral("9=%1").arg(clockByte, 2, 16, QLatin1Char('0'))))));
}

void tst_BACKEND_ClassWizardMode::formatFitsDetailedTiming_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<bool>("fits");

    // Each field of 1920x1080 60 Hz moved to the last value its descriptor
    // field holds, then one past it.
    QTest::newRow("clock 655.35 MHz") << "clock" << 655359999ull << true;
    QTest::newRow("clock 655.36 MHz") << "clock" << 655360000ull << false;
    // A clock below 10 kHz would truncate to 0, so it does not fit.
    QTest::newRow("clock 10 kHz") << "clock" << 10000ull << true;
    QTest::newRow("clock 9.999 kHz") << "clock" << 9999ull << false;
    QTest::newRow("H active 4095") << "hActive" << 4095ull << true;
    QTest::newRow("H active 4096") << "hActive" << 4096ull << false;
    QTest::newRow("V active 4095") << "vActive" << 4095ull << true;
    QTest::newRow("V active 4096") << "vActive" << 4096ull << false;
    QTest::newRow("H blanking 4095") << "hBlanking" << 4095ull << true;
    QTest::newRow("H blanking 4096") << "hBlanking" << 4096ull << false;
    QTest::newRow("V blanking 4095") << "vBlanking" << 4095ull << true;
    QTest::newRow("V blanking 4096") << "vBlanking" << 4096ull << false;
    QTest::newRow("H front porch 1023") << "hFrontPorch" << 1023ull << true;
    QTest::newRow("H front porch 1024") << "hFrontPorch" << 1024ull << false;
    QTest::newRow("H sync 1023") << "hSync" << 1023ull << true;
    QTest::newRow("H sync 1024") << "hSync" << 1024ull << false;
    QTest::newRow("V front porch 63") << "vFrontPorch" << 63ull << true;
    QTest::newRow("V front porch 64") << "vFrontPorch" << 64ull << false;
    QTest::newRow("V sync 63") << "vSync" << 63ull << true;
    QTest::newRow("V sync 64") << "vSync" << 64ull << false;
}

void tst_BACKEND_ClassWizardMode::formatFitsDetailedTiming()
{
    QFETCH(QString, field);
    QFETCH(qulonglong, value);
    QFETCH(bool, fits);

    // Starts every row from CEA row 31, which fits, so only the one changed field can make it
    // fail.
    T_FORMAT_PARAMETERS f = *GetCeaFormat(31);
    // The cast keeps the low bits. Every value in these rows other than the clock is at most 4096,
    // so nothing is lost.
    const Word v = static_cast<Word>(value);
    if (field == QLatin1String("clock"))
        f.pixelClock = value;
    else if (field == QLatin1String("hActive"))
    {
        // hTotal is moved by the same amount as hActive, so the blanking (hTotal - hActive) stays
        // the same and only the active width is tested.
        f.hTotal = static_cast<Word>(f.hTotal - f.hActive + v);
        f.hActive = v;
    }
    else if (field == QLatin1String("vActive"))
    {
        f.vTotal = static_cast<Word>(f.vTotal - f.vActive + v);
        f.vActive = v;
    }
    else if (field == QLatin1String("hBlanking"))
        f.hTotal = static_cast<Word>(f.hActive + v);
    else if (field == QLatin1String("vBlanking"))
        f.vTotal = static_cast<Word>(f.vActive + v);
    else if (field == QLatin1String("hFrontPorch"))
        f.hFrontPorch = v;
    else if (field == QLatin1String("hSync"))
        f.hSync = v;
    else if (field == QLatin1String("vFrontPorch"))
        f.vFrontPorch = v;
    else if (field == QLatin1String("vSync"))
        f.vSync = static_cast<Byte>(value);
    // Calls the static check directly; no back-end object or EDID is involved.
    QCOMPARE(CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(f), fits);
}

// Every format of the two tables the wizard lists, and custom ones: the
// test agrees with what the base block's preferred-format writer accepts.
void tst_BACKEND_ClassWizardMode::formatFitsAsThePreferredFormatWriter()
{
    QList<T_FORMAT_PARAMETERS> formats;
    for (int row = 0; row < CEA_FORMAT_TABLE_SIZE; ++row)
    {
        formats.append(*GetCeaFormat(row));
    }
    for (int row = 0; row < 88; ++row)
    {
        formats.append(*GetDmtFormat(row));
    }
    // ComputeCustomFormat is called on an object, unlike the static calls used elsewhere, so a
    // back-end is built only for it.
    CLASS_BACKEND_WIZARD_MODE backend;
    for (const QString& custom :
         {QStringLiteral("640 480 60"), QStringLiteral("4095 2160 24"), QStringLiteral("3840 2160 60 rb"),
          QStringLiteral("3840 2160 75"), QStringLiteral("1024 768 240"), QStringLiteral("4096 4096 30 rb")})
    {
        const QStringList p = custom.split(QLatin1Char(' '));
        T_FORMAT_PARAMETERS f;
        // The refresh rate is given in whole Hz and multiplied by 1000 into mHz. A fourth word
        // ("rb") selects reduced blanking.
        backend.ComputeCustomFormat(&f, static_cast<Word>(p.at(0).toInt()),
                                    static_cast<Word>(p.at(1).toInt()), p.at(2).toUInt() * 1000u,
                                    p.size() > 3);
        formats.append(f);
    }
    int fitting = 0;
    for (const T_FORMAT_PARAMETERS& f : formats)
    {
        TraceCapture traces;
        // Each format is written into a fresh copy of W1_BASE, so one format's write cannot affect
        // the next one's result.
        QByteArray bytes = W1_BASE;
        // Whatever SetPreferredFormat returns must equal the fit check for every format. A
        // mismatch names the format, its size and its clock.
        const bool written = CLASS_EDID::SetPreferredFormat(f, bytes);
        QVERIFY2(CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(f) == written,
                 qPrintable(f.name + QLatin1Char(' ') + QString::number(f.hActive) + QLatin1Char('x') +
                            QString::number(f.vActive) + QLatin1Char(' ') + QString::number(f.pixelClock)));
        fitting += written ? 1 : 0;
    }
    // Both kinds are present: the comparison is not one-sided.
    QVERIFY(fitting > 0 && fitting < formats.size());
}

void tst_BACKEND_ClassWizardMode::shortenProductName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("product");

    // The limit is 13 characters. Blanks are removed first, capitalised words are removed next,
    // and only then is the name cut. For example "1920x1080 HD1080" is 15 characters without its
    // blank and becomes "1920x1080" once HD1080 is dropped.
    QTest::newRow("13 characters stay") << "5120x2880 CVT"
                                        << "5120x2880 CVT";
    QTest::newRow("14: blanks removed") << "1280x720 HD720"
                                        << "1280x720HD720";
    QTest::newRow("16: blanks, then capitalised words") << "1920x1080 HD1080"
                                                        << "1920x1080";
    QTest::newRow("custom 15") << "65535x65535 CVT"
                               << "65535x65535";
    // A name with no capitalised word to drop is cut to its first 13 characters.
    QTest::newRow("still too long: cut to 13") << "abcdefgh ijklmnop"
                                               << "abcdefghijklm";
    QTest::newRow("short name keeps its blank") << "HDTV 1080p"
                                                << "HDTV 1080p";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_BACKEND_ClassWizardMode::shortenProductName()
{
    QFETCH(QString, name);
    QFETCH(QString, product);
    QCOMPARE(CLASS_BACKEND_WIZARD_MODE::ShortenProductName(name), product);
}

void tst_BACKEND_ClassWizardMode::tmdsRate_data()
{
    QTest::addColumn<qulonglong>("pixelClock");
    QTest::addColumn<uint>("rate");

    // Each rate is above its clock, even on a 5 MHz step. For example 150 MHz gives 155, 594 MHz
    // gives 595, and 594.000001 MHz gives 600.
    QTest::newRow("25.175 MHz") << 25175000ull << 30u;
    QTest::newRow("74.25 MHz") << 74250000ull << 80u;
    QTest::newRow("148.5 MHz") << 148500000ull << 150u;
    QTest::newRow("150 MHz") << 150000000ull << 155u;
    QTest::newRow("594 MHz") << 594000000ull << 595u;
    QTest::newRow("594.000001 MHz") << 594000001ull << 600u;
}

void tst_BACKEND_ClassWizardMode::tmdsRate()
{
    QFETCH(qulonglong, pixelClock);
    QFETCH(uint, rate);
    QCOMPARE(CLASS_BACKEND_WIZARD_MODE::ComputeTmdsRate(pixelClock), DWord(rate));
}

void tst_BACKEND_ClassWizardMode::customFormatRequest_data()
{
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    // The flag column is the value ComputeCustomFormat returns. Only the 1366-wide row expects
    // true.
    QTest::addColumn<uint>("refreshRate"); // mHz
    QTest::addColumn<bool>("reducedBlanking");
    QTest::addColumn<bool>("flag");

    QTest::newRow("5120x2880 60 Hz RB") << 5120 << 2880 << 60000u << true << false;
    QTest::newRow("1920x1080 60 Hz CRT") << 1920 << 1080 << 60000u << false << false;
    QTest::newRow("1366x768: width rounded down") << 1366 << 768 << 60000u << true << true;
    // 60 is passed unscaled as 60 mHz, so the expected timing is computed from the same small
    // rate. No unit conversion happens inside.
    QTest::newRow("rate taken in mHz as given") << 1920 << 1080 << 60u << false << false;
}

// The request: CVT with reduced blanking version 1 or CRT blanking, no
// margin, progressive, exact clock.
void tst_BACKEND_ClassWizardMode::customFormatRequest()
{
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(uint, refreshRate);
    QFETCH(bool, reducedBlanking);
    QFETCH(bool, flag);

    // The expected format comes from ComputeCvtFormat with the request the back-end is meant to
    // build. Each field set here must match the back-end's own request, or the compared timings
    // differ.
    T_CVT_PARAMETERS request;
    request.hActive = static_cast<Word>(hActive);
    request.vActive = static_cast<Word>(vActive);
    request.refreshRate = refreshRate;
    request.blankingType = reducedBlanking ? CVT_REDUCED_BLANKING_V1 : CVT_CRT;
    request.exactClock = true;
    request.hBlankV3 = 80;
    T_FORMAT_PARAMETERS expected;
    ComputeCvtFormat(&request, &expected);

    CLASS_BACKEND_WIZARD_MODE backend;
    T_FORMAT_PARAMETERS out;
    // The return value is compared with the flag. The output fields are then checked against the
    // direct CVT result, including the name and the CVT source tag.
    QCOMPARE(backend.ComputeCustomFormat(&out, static_cast<Word>(hActive), static_cast<Word>(vActive),
                                         refreshRate, reducedBlanking),
             flag);
    QCOMPARE(out.pixelClock, expected.pixelClock);
    QCOMPARE(out.hTotal, expected.hTotal);
    QCOMPARE(out.vTotal, expected.vTotal);
    QCOMPARE(out.hSync, expected.hSync);
    QCOMPARE(out.vSync, expected.vSync);
    QCOMPARE(out.hActive, expected.hActive);
    QCOMPARE(out.name, expected.name);
    QCOMPARE(out.source, FORMAT_SOURCE_CVT);
}

void tst_BACKEND_ClassWizardMode::storedNameFollowsTheProductName()
{
    CLASS_BACKEND_WIZARD_MODE backend;
    const T_WIZARD_CONFIGURATION c = Configure(HDMI, false, "dmt 71", 1, false, false, false);
    // SetConfiguration must run before the member GetEdidData, which reads the stored
    // configuration.
    backend.SetConfiguration(c);
    const QByteArray bytes = backend.GetEdidData();
    // After generating, the stored format name is the shortened product name, while formatName
    // keeps what Configure set.
    QCOMPARE(backend.GetConfiguration().format.name, QStringLiteral("1920x1080"));
    QCOMPARE(backend.GetConfiguration().formatName, c.formatName);
    // The 13-byte name field of descriptor 3 holds the name followed by a line feed and blank
    // padding, since "1920x1080" is shorter than 13.
    QCOMPARE(bytes.mid(95, 13), QByteArray("1920x1080\n   "));
    // The rest of the configuration is untouched: the same bytes again.
    QCOMPARE(backend.GetEdidData().mid(0, 16), bytes.mid(0, 16));
    QCOMPARE(backend.GetEdidData().mid(18), bytes.mid(18));
}

// ----- Saving -------------------------------------------------------------------

void tst_BACKEND_ClassWizardMode::saveDialogStartsWhereTheLastEnded()
{
    // The private environment supplies the tmp folder, and DialogResponder answers every file
    // dialog and message box without showing one.
    PrivateEnvironment environment;
    DialogResponder dialogs;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(HDMI, false, "cea 31", 1, false, false, false));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString chosen = environment.Path("tmp") + QStringLiteral("/monitor.bin");

    // Cancelled: nothing written, nothing shown, the next dialog on the desktop.
    backend.SaveConfiguration();
    // Queues one file name. The second SaveConfiguration receives it and writes there.
    dialogs.files = {chosen};
    backend.SaveConfiguration();
    // The third dialog gets no file and is cancelled. That is why the last directory ends empty.
    backend.SaveConfiguration();

    QCOMPARE(dialogs.fileRequests.size(), 3);
    const T_FILE_REQUEST& first = dialogs.fileRequests.at(0);
    QCOMPARE(first.kind, FILE_DIALOG_SAVE);
    QVERIFY(first.parent == nullptr);
    QCOMPARE(first.caption, QStringLiteral("Save Edid"));
    QCOMPARE(first.filter, QStringLiteral("Binary (*.bin *.dat *.edid)"));
    QCOMPARE(first.defaultSuffix, QStringLiteral("bin"));
    // After a cancel the next dialog opens on the desktop, as the second request also shows.
    QCOMPARE(first.directory, desktop);
    QCOMPARE(dialogs.fileRequests.at(1).directory, desktop);
    // After a successful save the next dialog starts at the full chosen path, file name included.
    QCOMPARE(dialogs.fileRequests.at(2).directory, chosen);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(backend.GetLastSaveDirectory(), QString());
    // The only file in tmp is the one written by the second call; the cancelled calls created
    // nothing.
    QCOMPARE(QDir(environment.Path("tmp")).entryList(QDir::Files),
             QStringList{QStringLiteral("monitor.bin")});
}

void tst_BACKEND_ClassWizardMode::saveSuffixes_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written"); // empty: refused

    // Accepted suffixes are bin, dat and edid in lower case. A missing suffix, or a bare trailing
    // dot, gets bin. Only the text after the last dot counts, so "monitor.v2.dat" is accepted.
    QTest::newRow("bin") << "monitor.bin"
                         << "monitor.bin";
    QTest::newRow("dat") << "monitor.dat"
                         << "monitor.dat";
    QTest::newRow("edid") << "monitor.edid"
                          << "monitor.edid";
    QTest::newRow("no suffix") << "monitor"
                               << "monitor.bin";
    QTest::newRow("ends with a dot") << "monitor."
                                     << "monitor.bin";
    QTest::newRow("two dots") << "monitor.v2.dat"
                              << "monitor.v2.dat";
    // The suffix check is case-sensitive, so ".BIN" is refused like ".txt".
    QTest::newRow("capitals refused") << "monitor.BIN"
                                      << "";
    QTest::newRow("txt refused") << "monitor.txt"
                                 << "";
}

void tst_BACKEND_ClassWizardMode::saveSuffixes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);

    PrivateEnvironment environment;
    DialogResponder dialogs;
    TraceCapture traces;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(HDMI, false, "cea 31", 1, false, false, false));
    const QString folder = environment.Path("tmp");
    dialogs.files = {folder + QLatin1Char('/') + chosen};
    backend.SaveConfiguration();

    // The next dialog starts at the path as the dialog returned it.
    QCOMPARE(backend.GetLastSaveDirectory(), folder + QLatin1Char('/') + chosen);
    // Hidden files are listed too, so a refused save must leave no file of any kind in the folder.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (written.isEmpty())
    {
        QVERIFY(files.isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        const T_MESSAGE_REQUEST& box = dialogs.messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Save EDID failed "));
        QCOMPARE(box.text, QStringLiteral("Couldn't save this EDID, file extension is invalid."));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.parent == nullptr);
        QVERIFY(
            traces.Contains(QStringLiteral("BACKEND\\BACKEND_ClassWizardMode.cpp SaveConfiguration() Line "),
                            QStringLiteral(" File format is invalid !")));
    }
    else
    {
        QCOMPARE(files, QStringList{written});
        QVERIFY(dialogs.messages.isEmpty());
        // HDMI with CEA row 31 produces the base block and one CTA block, 256 bytes.
        QCOMPARE(ReadFileBytes(folder + QLatin1Char('/') + written).size(), 256);
    }
}

void tst_BACKEND_ClassWizardMode::saveReplacesAnExistingFile()
{
    PrivateEnvironment environment;
    DialogResponder dialogs;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(DVI, false, "cea 31", 1, false, false, false));
    const QString path = environment.Path("tmp") + QStringLiteral("/monitor.bin");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 1000 bytes is longer than anything the generator writes, so a save that only overwrote
        // in place would leave old bytes after the new ones.
        old.write(QByteArray(1000, '\xAA'));
    }
    // The dialog confirmed the replacement of the name it returns.
    dialogs.files = {path};
    backend.SaveConfiguration();
    QVERIFY(dialogs.messages.isEmpty());
    const QByteArray saved = ReadFileBytes(path);
    // Exactly 128 bytes, the DVI base block, proves the old content was fully replaced, not
    // overwritten at the start.
    QCOMPARE(saved.size(), 128);
    QCOMPARE(saved.left(8), Rle("00 FF FF FF FF FF FF 00"));
}

void tst_BACKEND_ClassWizardMode::saveAsksBeforeReplacingACompletedName_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");

    // Only Yes replaces. Closing the box (Escape) is treated like No.
    QTest::newRow("no: the old file stays") << int(QMessageBox::No) << false;
    QTest::newRow("closed: the old file stays") << int(QMessageBox::Escape) << false;
    QTest::newRow("yes: replaced") << int(QMessageBox::Yes) << true;
}

// "monitor." comes back from the dialog as typed; completed to monitor.bin,
// it names a file the dialog never asked about.
void tst_BACKEND_ClassWizardMode::saveAsksBeforeReplacingACompletedName()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);

    PrivateEnvironment environment;
    DialogResponder dialogs;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(HDMI, false, "cea 31", 1, false, false, false));
    const QString folder = environment.Path("tmp");
    const QByteArray old(40, 'x');
    {
        QFile file(folder + QStringLiteral("/monitor.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The dialog returns "monitor." as typed. The back-end completes it to monitor.bin, which
    // already exists, so it must ask itself.
    dialogs.files = {folder + QStringLiteral("/monitor.")};
    // The one queued answer is what the confirmation box returns.
    dialogs.answers = {static_cast<QMessageBox::StandardButton>(answer)};
    backend.SaveConfiguration();

    QCOMPARE(dialogs.messages.size(), 1);
    const T_MESSAGE_REQUEST& box = dialogs.messages.at(0);
    QCOMPARE(box.title, QStringLiteral("Save Edid"));
    // The path in the question uses native separators and names the completed file, not the one
    // the dialog returned.
    QCOMPARE(box.text, QDir::toNativeSeparators(folder + QStringLiteral("/monitor.bin")) +
                           QStringLiteral(" already exists.\nDo you want to replace it?"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    // No is the default button, so pressing Enter keeps the old file.
    QCOMPARE(box.defaultButton, QMessageBox::No);
    // 256 bytes is the new HDMI EDID; 40 bytes is the untouched old file.
    QCOMPARE(ReadFileBytes(folder + QStringLiteral("/monitor.bin")).size(), replaced ? 256 : old.size());
    // Whatever the answer, monitor.bin is the only entry: a declined save leaves no other file
    // behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("monitor.bin")});
}

void tst_BACKEND_ClassWizardMode::saveFailureKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("obstacle"); // what stands in the way
    QTest::addColumn<QString>("name");     // chosen path, relative to the folder

    // Tests run as root: folders cannot be made read-only, so the write is
    // stopped by a missing folder, a file where the folder should be, or a
    // folder where the file should be.
    QTest::newRow("missing folder") << ""
                                    << "missing/monitor.bin";
    QTest::newRow("file in place of the folder") << "file:plain"
                                                 << "plain/monitor.bin";
    QTest::newRow("folder in place of the file") << "folder:taken.bin"
                                                 << "taken.bin";
}

void tst_BACKEND_ClassWizardMode::saveFailureKeepsWhatWasThere()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, name);

    PrivateEnvironment environment;
    DialogResponder dialogs;
    TraceCapture traces;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(HDMI, false, "cea 31", 1, false, false, false));
    const QString folder = environment.Path("tmp");
    if (obstacle.startsWith(QLatin1String("file:")))
    {
        QFile file(folder + QLatin1Char('/') + obstacle.mid(5));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    else if (obstacle.startsWith(QLatin1String("folder:")))
    {
        QVERIFY(QDir(folder).mkdir(obstacle.mid(7)));
    }
    // Snapshot of the folder, hidden entries included, taken before the save. It is compared
    // afterwards to prove nothing was added, removed or left behind.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString path = folder + QLatin1Char('/') + name;
    dialogs.files = {path};
    backend.SaveConfiguration();

    QCOMPARE(dialogs.messages.size(), 1);
    const T_MESSAGE_REQUEST& box = dialogs.messages.at(0);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Save EDID failed "));
    const QString prefix =
        QStringLiteral("Couldn't save this EDID to ") + QDir::toNativeSeparators(path) + QStringLiteral(": ");
    // The message must carry a reason after the colon; a bare prefix fails.
    QVERIFY2(box.text.startsWith(prefix) && box.text.size() > prefix.size(), qPrintable(box.text));
    // The same full message text must also appear in a trace from SaveConfiguration.
    QVERIFY(traces.Contains(QStringLiteral("SaveConfiguration() Line "), box.text));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (obstacle.startsWith(QLatin1String("file:")))
    {
        QCOMPARE(ReadFileBytes(folder + QLatin1Char('/') + obstacle.mid(5)), QByteArray("keep"));
    }
    else if (obstacle.startsWith(QLatin1String("folder:")))
    {
        // The folder standing in the file's place is still a folder and was not replaced.
        QVERIFY(QFileInfo(path).isDir());
    }
}

// A write that stops half-way (the file size limit of the process) leaves
// the old file as it was and no temporary file behind.
void tst_BACKEND_ClassWizardMode::saveWriteFailureKeepsTheOldFile()
{
    PrivateEnvironment environment;
    DialogResponder dialogs;
    CLASS_BACKEND_WIZARD_MODE backend;
    backend.SetConfiguration(Configure(HDMI, false, "custom 5120 2880 60 rb", 2, false, false, false));
    const QString folder = environment.Path("tmp");
    const QString path = folder + QStringLiteral("/monitor.bin");
    // 60 bytes is below the 100-byte limit set below. The old file is also written before that
    // limit applies, so its own write is not cut short.
    const QByteArray old(60, 'o');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    dialogs.files = {path};

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit keeps its value, so restoring the saved
    // limits afterwards is allowed.
    limited.rlim_cur = 100;
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring it
    // turns the overflow into a short write that SaveConfiguration can report.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    backend.SaveConfiguration();
    // The limit and the handler are restored right after the save and before any check. A failing
    // QCOMPARE returns from the slot, and would otherwise leave the limit on for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Save EDID failed "));
    QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Couldn't save this EDID to ") +
                                              QDir::toNativeSeparators(path) +
                                              QStringLiteral(": 100 of 384 bytes written"));
    // The old 60 bytes are intact, and the listing below shows only monitor.bin, so the partial
    // write left nothing else in the folder.
    QCOMPARE(ReadFileBytes(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("monitor.bin")});
}

void tst_BACKEND_ClassWizardMode::saveWritesTheGeneratedBytes_data()
{
    QTest::addColumn<int>("plug");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("size");

    // The size shows which blocks each plug gets. Analog and DVI get the base block alone, HDMI
    // and DisplayPort add CTA-861, and a format that does not fit a detailed timing also adds
    // DisplayID.
    QTest::newRow("Analog: base block") << int(ANALOG) << "dmt 3" << 128;
    QTest::newRow("DVI: base block") << int(DVI) << "cea 31" << 128;
    QTest::newRow("HDMI: with CTA-861") << int(HDMI) << "cea 31" << 256;
    QTest::newRow("DisplayPort: with CTA-861") << int(DISPLAYPORT) << "dmt 71" << 256;
    QTest::newRow("HDMI custom 5120x2880: with DisplayID") << int(HDMI) << "custom 5120 2880 60 rb" << 384;
}

void tst_BACKEND_ClassWizardMode::saveWritesTheGeneratedBytes()
{
    QFETCH(int, plug);
    QFETCH(QString, format);
    QFETCH(int, size);

    PrivateEnvironment environment;
    DialogResponder dialogs;
    CLASS_BACKEND_WIZARD_MODE backend;
    // Encoding 7 with BT.2020, HDR and 3D on. The DVI and analog rows still save only the base
    // block.
    T_WIZARD_CONFIGURATION c = Configure(plug, false, format, 7, true, true, true);
    backend.SetConfiguration(c);
    const QString path = environment.Path("tmp") + QStringLiteral("/monitor.edid");
    dialogs.files = {path};
    backend.SaveConfiguration();

    QVERIFY(dialogs.messages.isEmpty());
    const QByteArray saved = ReadFileBytes(path);
    QCOMPARE(saved.size(), size);
    // The back-end stores the shortened product name before writing, so the expected bytes are
    // generated from the same shortened name.
    c.format.name = CLASS_BACKEND_WIZARD_MODE::ShortenProductName(c.format.name);
    // Uses today's date, like the save. A run that crosses midnight between the two calls could
    // see a different date.
    QCOMPARE(ToHex(saved), ToHex(CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, QDate::currentDate())));
}

// Qt Test's entry point creates the application object, then runs every slot of the fixture in
// order.
QTEST_MAIN(tst_BACKEND_ClassWizardMode)
#include "tst_BACKEND_ClassWizardMode.moc"
