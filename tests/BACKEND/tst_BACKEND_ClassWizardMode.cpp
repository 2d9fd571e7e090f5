// The wizard back-end: the EDID generator (base block, CTA-861 and DisplayID
// extensions), the custom format request and the save.

#include <QtTest>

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

namespace
{
enum T_PLUG
{
    ANALOG = 0,
    DVI = 1,
    HDMI = 2,
    DISPLAYPORT = 3
};

// The configuration the wizard's check makes of these page settings.
// format: "cea <row>", "dmt <row>" or "custom <width> <height> <Hz> [rb]";
// audio: "<channels> <rate bits 32..192 kHz> <size bits 16, 20, 24>".
T_WIZARD_CONFIGURATION Configure(int plug, bool dviMode, const QString& format, int encoding, bool bt2020,
                                 bool hdr, bool threeD,
                                 const QString& audio = QStringLiteral("2 0110000 111"))
{
    T_WIZARD_CONFIGURATION c;
    const QStringList f = format.split(QLatin1Char(' '));
    if (f.at(0) == QLatin1String("custom"))
    {
        c.isCustomFormat = true;
        c.reducedBlanking = f.size() > 4 && f.at(4) == QLatin1String("rb");
        CLASS_BACKEND_WIZARD_MODE backend;
        backend.ComputeCustomFormat(&c.format, static_cast<Word>(f.at(1).toInt()),
                                    static_cast<Word>(f.at(2).toInt()), f.at(3).toUInt() * 1000u,
                                    c.reducedBlanking);
    }
    else
    {
        const int row = f.at(1).toInt();
        c.format = f.at(0) == QLatin1String("cea") ? *GetCeaFormat(row) : *GetDmtFormat(row);
        c.formatName = c.format.name + QStringLiteral(" (list)");
    }
    c.noAudio = plug == HDMI && dviMode;
    c.isDigital = plug != ANALOG;
    c.interfaceCode = plug == DVI ? 1u : plug == HDMI ? 2u : plug == DISPLAYPORT ? 5u : 0u;
    c.needsCea = plug == HDMI || plug == DISPLAYPORT;
    c.needsDisplayId = c.needsCea && !CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    c.pixelEncoding = static_cast<Word>(encoding);
    c.is420 = encoding > 17;
    c.isYcc444 = encoding >= 6 && encoding <= 11;
    c.isYcc = encoding > 5;
    c.isBt2020 = bt2020;
    c.hdr = hdr;
    c.threeD = threeD;
    const QStringList a = audio.split(QLatin1Char(' '));
    c.audioChannels = a.at(0).toUInt();
    c.sampleRates = QBitArray(7);
    c.sampleSizes = QBitArray(3);
    for (int i = 0; i < 7; ++i)
    {
        c.sampleRates.setBit(i, a.at(1).at(i) == QLatin1Char('1'));
    }
    for (int i = 0; i < 3; ++i)
    {
        c.sampleSizes.setBit(i, a.at(2).at(i) == QLatin1Char('1'));
    }
    return c;
}

const QDate DAY_2025(2025, 6, 1);

// Hex bytes where "00*101" stands for 101 bytes 00.
QByteArray Rle(const char* text)
{
    QByteArray bytes;
    for (const QString& token : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = token.split(QLatin1Char('*'));
        const char value = static_cast<char>(parts.at(0).toUInt(nullptr, 16));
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
        bytes[parts.at(0).toInt()] = static_cast<char>(parts.at(1).toUInt(nullptr, 16));
    }
    return bytes;
}

// HDMI, CTA-861 1920x1080 60 Hz (VIC 16), "RGB 8-Bit", two channels at 44.1
// and 48 kHz with 16, 20 and 24 bits, model year 2025.
const QByteArray W1_BASE =
    Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 FF 23 01 03 80 32 1F 78 07 EE 95 A3"
        " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
        " 02 3A 80 18 71 38 2D 40 58 2C 45 00 63 C8 10 00 00 1E"
        " 00 00 00 FD 00 17 F0 0F FF 0F 00 0A 20 20 20 20 20 20"
        " 00 00 00 FC 00 48 44 54 56 20 31 30 38 30 70 0A 20 20 00*18 01 63");
const QByteArray W1_CEA =
    Rle("02 03 1A 40 23 09 06 07 41 90 67 03 0C 00 00 00 00 1E 67 D8 5D C4 01 1E 80 00 00*101 04");
} // namespace

class tst_BACKEND_ClassWizardMode : public QObject
{
    Q_OBJECT

private slots:
    void generatedBytes_data();
    void generatedBytes();
    void generatedEdidsLoadBack_data();
    void generatedEdidsLoadBack();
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
    QTest::addColumn<int>("interfaceCode"); // -1: the plug's own
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("size");
    // Each block compared whole; an empty block is not compared.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("cea");
    QTest::addColumn<QByteArray>("displayId");

    const QByteArray none;
    const QByteArray w4Base = Patched(W1_BASE, "19=04 20=A1 126=00 127=42");
    const QByteArray w5Base =
        Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 FF 23 01 04 04 32 1F 78 0F EE 95 A3"
            " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
            " D5 09 80 A0 20 E0 2D 10 10 60 A2 00 0A C8 10 00 00 00"
            " 00 00 00 FD 00 17 F0 0F FF 03 00 0A 20 20 20 20 20 20"
            " 00 00 00 FC 00 36 34 30 78 34 38 30 20 56 47 41 0A 20 00*18 00 C3");
    // clang-format off
    QTest::newRow("W1 HDMI 1080p60 RGB 8")
        << int(HDMI) << false << "cea 31" << 1 << false << false << false << -1 << 2025 << 256 << W1_BASE << W1_CEA << none;
    QTest::newRow("W2 HDMI 1080p60 RGB 10: DC_30bit")
        << int(HDMI) << false << "cea 31" << 2 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Patched(W1_CEA, "16=10 127=F4") << none;
    QTest::newRow("HDMI RGB 14: no deep-colour flag")
        << int(HDMI) << false << "cea 31" << 4 << false << false << false << -1 << 2025 << 256 << W1_BASE << W1_CEA << none;
    QTest::newRow("HDMI RGB 16: DC_48bit")
        << int(HDMI) << false << "cea 31" << 5 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Patched(W1_CEA, "16=40 127=C4") << none;
    QTest::newRow("HDMI YCbCr 4:4:4 12: DC_36bit DC_Y444, byte 24 1F, CTA byte 3 70")
        << int(HDMI) << false << "cea 31" << 9 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "24=1F 127=4B") << Patched(W1_CEA, "3=70 16=28 127=AC") << none;
    QTest::newRow("HDMI DVI mode: no audio, DVI_Dual")
        << int(HDMI) << true << "cea 31" << 1 << false << false << false << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 16 00 41 90 67 03 0C 00 00 00 01 1E 67 D8 5D C4 01 1E 80 00 00*105 80") << none;
    QTest::newRow("HDMI BT.2020 RGB: colorimetry after the HDMI block")
        << int(HDMI) << false << "cea 31" << 1 << true << false << false << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 1E 40 23 09 06 07 41 90 67 03 0C 00 00 00 00 1E E3 05 80 00 67 D8 5D C4 01 1E 80 00 00*97 98")
        << none;
    QTest::newRow("HDMI YCbCr 4:2:0 10: 128-bit capability map")
        << int(HDMI) << false << "cea 31" << 20 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "24=1F 127=4B")
        << Rle("02 03 2C 70 23 09 06 07 41 90 67 03 0C 00 00 00 10 1E F1 0F 01 00*15 67 D8 5D C4 01 1E 80 00 00*83 B1")
        << none;
    QTest::newRow("HDMI 3D: HDMI video part, 3D_Structure_ALL, 3D_MASK")
        << int(HDMI) << false << "cea 31" << 1 << false << false << true << -1 << 2025 << 256 << W1_BASE
        << Rle("02 03 21 40 23 09 06 07 41 90 6E 03 0C 00 00 00 00 1E 20 D0 04 01 40 00 01"
               " 67 D8 5D C4 01 1E 80 00 00*94 C0") << none;
    QTest::newRow("HDMI VIC 97 YCbCr 4:2:0 10 BT.2020 HDR: every block, TMDS clock held at 340")
        << int(HDMI) << false << "cea 148" << 20 << true << true << false << -1 << 2025 << 256 << none
        << Rle("02 03 34 70 23 09 06 07 41 61 E3 06 0D 01 67 03 0C 00 00 00 10 44 E3 05 40 00 F1 0F 01 00*15"
               " 67 D8 5D C4 01 77 80 00 00*75 3A") << none;
    QTest::newRow("HDMI 7680x4320 60 Hz: both TMDS rates held (340, 600)")
        << int(HDMI) << false << "cea 208" << 1 << false << false << false << -1 << 2025 << 384 << none
        << Rle("02 03 1A 40 23 09 06 07 41 C5 67 03 0C 00 00 00 00 44 67 D8 5D C4 01 78 80 00 00*101 4F") << none;
    QTest::newRow("HDMI 1080i: interlaced descriptor 0 with field values")
        << int(HDMI) << false << "cea 9" << 1 << false << false << false << -1 << 2025 << 256
        << Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 FF 23 01 03 80 32 1F 78 07 EE 95 A3"
               " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
               " 01 1D 80 18 71 1C 16 20 58 2C 25 00 63 C8 10 00 00 9E"
               " 00 00 00 FD 00 17 F0 0F FF 08 00 0A 20 20 20 20 20 20"
               " 00 00 00 FC 00 48 44 54 56 20 31 30 38 30 69 0A 20 20 00*18 01 82")
        << Rle("02 03 1A 40 23 09 06 07 41 85 67 03 0C 00 00 00 00 10 67 D8 5D C4 01 10 80 00 00*101 2B") << none;
    QTest::newRow("HDMI model year 2030")
        << int(HDMI) << false << "cea 31" << 1 << false << false << false << -1 << 2030 << 256
        << Patched(W1_BASE, "17=28 127=5E") << W1_CEA << none;
    QTest::newRow("W6 HDMI custom 5120x2880 RB: DisplayID timing, descriptor 0 1080p")
        << int(HDMI) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << -1 << 2025 << 384
        << Rle("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 FF 23 01 03 80 32 1F 78 07 EE 95 A3"
               " 54 4C 99 26 0F 50 54 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"
               " 02 3A 80 18 71 38 2D 40 58 2C 45 00 63 C8 10 00 00 06"
               " 00 00 00 FD 00 17 F0 0F FF 5E 00 0A 20 20 20 20 20 20"
               " 00 00 00 FC 00 35 31 32 30 78 32 38 38 30 20 43 56 54 00*18 02 E5")
        << Rle("02 03 18 40 23 09 06 07 67 03 0C 00 00 00 10 44 67 D8 5D C4 01 78 80 00 00*103 47")
        << Rle("70 13 79 00 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 8B 6E 01 84 FF 13 9F 00 2F 80 1F 00 3F 0B 51 00 02 00 04 00 00*83 B9 90");
    QTest::newRow("HDMI CTA-861 3840x2160 120 Hz: above 655.35 MHz, DisplayID timing")
        << int(HDMI) << false << "cea 185" << 1 << false << false << false << -1 << 2025 << 384
        << Patched(W1_BASE, "71=06 81=77 95=55 96=48 97=44 98=54 99=56 100=20 101=32 102=31 103=36 104=30"
                            " 105=70 106=0A 107=20 126=02 127=DD")
        << Rle("02 03 1A 40 23 09 06 07 41 76 67 03 0C 00 00 00 00 44 67 D8 5D C4 01 78 80 00 00*101 9E")
        << Rle("70 13 79 00 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 0F D0 01 84 FF 0E 2F 02 AF 80 57 00 6F 08 59 00 07 80 09 00 00*83 CF 90");
    QTest::newRow("W3 DisplayPort 1080p60 RGB 10")
        << int(DISPLAYPORT) << false << "cea 31" << 2 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "19=04 20=B5 127=2D") << Rle("02 03 0A 40 23 09 06 07 41 90 00*117 A7") << none;
    QTest::newRow("DisplayPort HDR: HDR, HDMI 1.4b and colorimetry blocks")
        << int(DISPLAYPORT) << false << "cea 31" << 1 << false << true << false << -1 << 2025 << 256 << none
        << Rle("02 03 1A 40 23 09 06 07 41 90 E3 06 0D 01 67 03 0C 00 00 00 00 1E E3 05 80 00 00*101 A4") << none;
    QTest::newRow("DisplayPort YCbCr 4:2:0 10: 8-bit capability map")
        << int(DISPLAYPORT) << false << "cea 31" << 20 << false << false << false << -1 << 2025 << 256
        << Patched(W1_BASE, "19=04 20=B5 24=1F 127=15") << Rle("02 03 0D 70 23 09 06 07 41 90 E2 0F 01 00*114 82")
        << none;
    QTest::newRow("DisplayPort DMT 4096x2160: DisplayID timing")
        << int(DISPLAYPORT) << false << "dmt 86" << 1 << false << false << false << -1 << 2025 << 384
        << Patched(W1_BASE, "19=04 20=A5 71=06 81=38 95=34 96=30 97=39 98=36 99=78 100=32 101=31 102=36 103=30"
                            " 104=20 105=44 106=4D 107=54 126=02 127=EB")
        << Rle("02 03 08 40 23 09 06 07 00*119 7A")
        << Rle("70 13 79 00 00 00 00 0C 51 56 52 00 00 00 00 00 00 00 00 00"
               " 03 01 14 79 D9 00 84 FF 0F 4F 00 07 80 1F 00 6F 08 3D 00 2F 00 07 00 00*83 94 90");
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

    T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, bt2020, hdr, threeD);
    if (interfaceCode >= 0)
    {
        c.interfaceCode = static_cast<DWord>(interfaceCode);
    }
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, QDate(year, 3, 15));
    QCOMPARE(bytes.size(), size);
    if (!base.isEmpty())
    {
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
    QVERIFY(c.format.pixelClock != 0);
    TraceCapture traces;
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    // The template's empty descriptor 0 is reported while it is parsed; no
    // setter may refuse anything.
    QCOMPARE(traces.Count() - traces.CountContaining(QStringLiteral("CLASS_EDID() Line")) -
                 traces.CountContaining(QStringLiteral("GetDetailledTimingDescriptor() Line")),
             0);

    const QByteArray dumpDir = qgetenv("DEZA_WIZARD_EDID_DIR");
    if (!dumpDir.isEmpty())
    {
        QFile file(QString::fromLocal8Bit(dumpDir) + QLatin1Char('/') +
                   QLatin1String(QTest::currentDataTag()) + QStringLiteral(".bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const bool fits = CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    const int extensions = (c.needsCea ? 1 : 0) + (c.needsDisplayId ? 1 : 0);
    QCOMPARE(bytes.size(), 128 * (1 + extensions));
    for (int block = 0; block < bytes.size(); block += 128)
    {
        int sum = 0;
        for (int i = 0; i < 128; ++i)
        {
            sum += static_cast<Byte>(bytes.at(block + i));
        }
        QCOMPARE(sum % 256, 0);
    }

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
    QCOMPARE(timing.format.pixelClock / 10000u, expected.pixelClock / 10000u);
    QCOMPARE(timing.interlaced, IsInterlaced(expected.scanType));
    QCOMPARE(timing.format.vActive, timing.interlaced ? expected.vActive / 2 : expected.vActive);
    QCOMPARE(timing.format.hSyncPositive, expected.hSyncPositive);
    QCOMPARE(timing.format.vSyncPositive, expected.vSyncPositive);

    if (!fits)
    {
        CLASS_EXTENSION_DISPLAY_ID* displayId = edid.GetDisplayIDExtensions().value(0);
        QVERIFY(displayId != nullptr);
        const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = displayId->GetDataBlocks();
        QCOMPARE(blocks.size(), 2);
        auto* type1 = dynamic_cast<CLASS_VIDEO_TIMING_BLOCK_TYPE1*>(blocks.at(1));
        QVERIFY(type1 != nullptr);
        T_FORMAT_PARAMETERS preferred;
        type1->GetPreferredFormat(preferred);
        QCOMPARE(preferred.hActive, c.format.hActive);
        QCOMPARE(preferred.vActive, c.format.vActive);
        QCOMPARE((preferred.pixelClock + 5000u) / 10000u, (c.format.pixelClock + 5000u) / 10000u);
        QCOMPARE(preferred.hTotal, c.format.hTotal);
        QCOMPARE(preferred.vTotal, c.format.vTotal);
    }
}

QTEST_MAIN(tst_BACKEND_ClassWizardMode)
#include "tst_BACKEND_ClassWizardMode.moc"
