/*
 * Builds the T_WIZARD_CONFIGURATION values the generator's tests feed in, from compact text
 * instead of wizard pages. Configure splits the format text and either copies a CTA-861 or DMT row
 * from the format tables or has ComputeCustomConfiguration compute custom timings through
 * CLASS_BACKEND_WIZARD_MODE. It then derives the plug, encoding and audio fields.
 * AddWizardConfigurationTable declares QTest columns in Configure's parameter order and fills the
 * shared rows, so a data function calls it and the matching test function fetches the columns and
 * hands them to Configure. All of it sits in an unnamed namespace in a header, so each including
 * test source gets its own copy.
 */
#ifndef TESTS_WIZARDCONFIGURATIONSUPPORT_H
#define TESTS_WIZARDCONFIGURATIONSUPPORT_H

// Wizard configurations for the generator's tests, as the wizard's check
// makes them of the page settings, without the pages.

#include <QBitArray>
#include <QString>
#include <QTest>
#include <QStringList>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

namespace
{
// Held as an int in the table's plug column and compared with the plug argument in Configure.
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
// A custom format of "custom <width> <height> <Hz> [rb]" split at blanks,
// computed as the wizard's plug page computes it.
inline void ComputeCustomConfiguration(T_WIZARD_CONFIGURATION& c, const QStringList& f)
{
    // f must hold at least four fields. f.at(0) is "custom" and is not read again.
    c.isCustomFormat = true;
    // Reduced blanking needs exactly "rb" as the fifth field. Anything else there, or no fifth
    // field, means false.
    c.reducedBlanking = f.size() > 4 && f.at(4) == QLatin1String("rb");
    CLASS_BACKEND_WIZARD_MODE backend;
    // Width and height are cut to Word, and the Hz field is passed multiplied by 1000, so "custom
    // 1920 1080 60" passes 1920, 1080 and 60000. A field that is not a number gives 0.
    backend.ComputeCustomFormat(&c.format, static_cast<Word>(f.at(1).toInt()), static_cast<Word>(f.at(2).toInt()),
                                f.at(3).toUInt() * 1000u, c.reducedBlanking);
}

inline T_WIZARD_CONFIGURATION Configure(int plug, bool dviMode, const QString& format, int encoding,
                                        bool bt2020, bool hdr, bool threeD,
                                        const QString& audio = QStringLiteral("2 0110000 111"))
{
    T_WIZARD_CONFIGURATION c;
    const QStringList f = format.split(QLatin1Char(' '));
    // Any first field other than "custom" takes the table path, and there any first field other
    // than "cea" reads the DMT table.
    if (f.at(0) == QLatin1String("custom"))
    {
        ComputeCustomConfiguration(c, f);
    }
    else
    {
        const int row = f.at(1).toInt();
        // The number in the text picks the table row, so "cea 31" and "dmt 3" select those rows.
        // The format is copied out of the returned entry, and only list formats get a formatName.
        c.format = f.at(0) == QLatin1String("cea") ? *GetCeaFormat(row) : *GetDmtFormat(row);
        c.formatName = c.format.name + QStringLiteral(" (list)");
    }
    // Only HDMI in DVI mode drops audio. The row dp-dmt-4096x2160-rb2-ycc passes dviMode true on
    // DisplayPort and keeps its audio.
    c.noAudio = plug == HDMI && dviMode;
    c.isDigital = plug != ANALOG;
    // DVI gives 1, HDMI 2, DisplayPort 5 and analog 0. Any other plug value also gives 0, yet
    // still counts as digital.
    c.interfaceCode = plug == DVI ? 1u : plug == HDMI ? 2u : plug == DISPLAYPORT ? 5u : 0u;
    c.needsCea = plug == HDMI || plug == DISPLAYPORT;
    // A DisplayID block is asked for only on HDMI or DisplayPort, and only when the backend finds
    // the format does not fit a detailed timing. Analog and DVI never ask for one.
    c.needsDisplayId = c.needsCea && !CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    c.pixelEncoding = static_cast<Word>(encoding);
    // Encodings 0 to 5 leave every YCbCr flag false. 6 to 11 set isYcc and isYcc444, 12 to 17 set
    // only isYcc, and 18 to 23 set isYcc and is420. Example: 15 gives isYcc true, with isYcc444
    // and is420 false.
    c.is420 = encoding > 17;
    c.isYcc444 = encoding >= 6 && encoding <= 11;
    c.isYcc = encoding > 5;
    c.isBt2020 = bt2020;
    c.hdr = hdr;
    c.threeD = threeD;
    const QStringList a = audio.split(QLatin1Char(' '));
    // Example: "2 0110000 111" gives 2 channels, rate bits 1 and 2 set, and all three size bits
    // set. "1 1000000 100" sets only bit 0 of each.
    c.audioChannels = a.at(0).toUInt();
    c.sampleRates = QBitArray(7);
    c.sampleSizes = QBitArray(3);
    // The rate and size fields must hold at least 7 and 3 characters. Any character other than '1'
    // clears its bit.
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

// The table of configurations the decoder test and the advanced mode's test
// share: each plug, the CTA-861, DMT and custom format families, each
// encoding family, BT.2020, HDR, 3D and audio. Columns: plug, dviMode,
// format, encoding, bt2020, hdr, threeD, audio (as Configure takes them).
inline void AddWizardConfigurationTable()
{
    // Column names and order must match what the test functions fetch. They follow Configure's
    // parameters, so a row's values can be passed straight on.
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QString>("audio");

    // The same text as Configure's default audio, so stereo rows match a call made without the
    // audio argument.
    const QString stereo = QStringLiteral("2 0110000 111");
    // Encodings: 0-5 RGB, 6-11 YCbCr 4:4:4, 12-17 YCbCr 4:2:2, 18-23 YCbCr
    // 4:2:0 (6 to 16 bits). 3D and 4:2:0 are written for CTA-861 formats
    // only; rows that ask for them with other formats check that nothing is
    // written in their place.
    // clang-format off
    QTest::newRow("analog-dmt-640x480")          << int(ANALOG) << false << "dmt 3" << 1 << false << false << false << stereo;
    QTest::newRow("analog-cea-1080p60")          << int(ANALOG) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("analog-custom-1920x1080")     << int(ANALOG) << false << "custom 1920 1080 60" << 1 << false << false << false << stereo;
    QTest::newRow("analog-custom-1280x1024rb")   << int(ANALOG) << false << "custom 1280 1024 75 rb" << 1 << false << false << false << stereo;
    QTest::newRow("dvi-cea-1080p60")             << int(DVI) << false << "cea 31" << 2 << false << false << false << stereo;
    // DVI never sets needsCea, so this 4:2:0 request with a DMT format meets neither a CTA-861
    // block nor a CTA-861 format.
    QTest::newRow("dvi-dmt-640x480")             << int(DVI) << false << "dmt 3" << 19 << false << false << false << stereo;
    QTest::newRow("dvi-custom-1600x900rb")       << int(DVI) << false << "custom 1600 900 60 rb" << 1 << false << false << false << stereo;
    QTest::newRow("dvi-dmt-1080p")               << int(DVI) << false << "dmt 71" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb8")       << int(HDMI) << false << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb10")      << int(HDMI) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb6")       << int(HDMI) << false << "cea 31" << 0 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-444-8")      << int(HDMI) << false << "cea 31" << 7 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-422-12-bt2020") << int(HDMI) << false << "cea 31" << 15 << true << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-3d")         << int(HDMI) << false << "cea 31" << 1 << false << false << true << stereo;
    QTest::newRow("hdmi-cea-1080p60-hdr")        << int(HDMI) << false << "cea 31" << 2 << false << true << false << stereo;
    // dviMode on HDMI sets noAudio while needsCea stays true, so the CTA-861 data is still wanted
    // but without audio.
    QTest::newRow("hdmi-dvimode-1080p60")        << int(HDMI) << true << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dvimode-2160p60-ycc")    << int(HDMI) << true << "cea 148" << 7 << false << false << false << stereo;
    QTest::newRow("hdmi-2160p60-420-hdr-bt2020") << int(HDMI) << false << "cea 148" << 20 << true << true << false << stereo;
    QTest::newRow("hdmi-2160p60-444-12-3d")      << int(HDMI) << false << "cea 148" << 9 << false << false << true << stereo;
    QTest::newRow("hdmi-2160p25-rgb8")           << int(HDMI) << false << "cea 143" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080i60")            << int(HDMI) << false << "cea 9" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-480i")               << int(HDMI) << false << "cea 10" << 1 << false << false << false << stereo;
    // cea 0 with encoding 0, the lowest RGB depth, and one channel with only the first rate bit
    // and first size bit set.
    QTest::newRow("hdmi-cea-640x480-mono")       << int(HDMI) << false << "cea 0" << 0 << false << false << false << "1 1000000 100";
    QTest::newRow("hdmi-cea-2160p120-422")       << int(HDMI) << false << "cea 185" << 13 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4320p60-420-hdr-3d") << int(HDMI) << false << "cea 208" << 19 << true << true << true << stereo;
    QTest::newRow("hdmi-cea-4320p120-420")       << int(HDMI) << false << "cea 214" << 18 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4096x2160p120")      << int(HDMI) << false << "cea 243" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-2160p50-422-14")     << int(HDMI) << false << "cea 146" << 16 << true << false << false << stereo;
    QTest::newRow("hdmi-dmt-4096x2160")          << int(HDMI) << false << "dmt 86" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dmt-640x480-3d")         << int(HDMI) << false << "dmt 3" << 3 << false << false << true << stereo;
    QTest::newRow("hdmi-dmt-1080p-420-3d")       << int(HDMI) << false << "dmt 71" << 20 << true << true << true << stereo;
    QTest::newRow("hdmi-custom-5120x2880rb")     << int(HDMI) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-30")    << int(HDMI) << false << "custom 3840 2160 30" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-120rb") << int(HDMI) << false << "custom 3840 2160 120 rb" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-640x480-rgb14")   << int(HDMI) << false << "custom 640 480 60" << 4 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-7680x4320rb")     << int(HDMI) << false << "custom 7680 4320 60 rb" << 5 << true << false << false << stereo;
    QTest::newRow("hdmi-custom-1920x1080-420-3d") << int(HDMI) << false << "custom 1920 1080 60 rb" << 19 << false << true << true << stereo;
    // 8 channels with every rate and size bit set, combined with 11, the highest 4:4:4 encoding.
    QTest::newRow("hdmi-1080p-444-16-8ch")       << int(HDMI) << false << "cea 31" << 11 << false << false << false << "8 1111111 111";
    QTest::newRow("hdmi-1080p-6ch-48k-16")       << int(HDMI) << false << "cea 31" << 1 << false << false << false << "6 0010000 100";
    QTest::newRow("dp-cea-1080p60-rgb10")        << int(DISPLAYPORT) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("dp-cea-1080p60-hdr")          << int(DISPLAYPORT) << false << "cea 31" << 1 << false << true << false << stereo;
    QTest::newRow("dp-cea-1080p60-3d")           << int(DISPLAYPORT) << false << "cea 31" << 1 << false << false << true << stereo;
    QTest::newRow("dp-2160p60-420-3d-bt2020")    << int(DISPLAYPORT) << false << "cea 148" << 20 << true << false << true << stereo;
    QTest::newRow("dp-dmt-4096x2160")            << int(DISPLAYPORT) << false << "dmt 86" << 1 << false << false << false << stereo;
    // DisplayPort with dviMode true and a YCbCr 4:4:4 encoding. noAudio stays false because only
    // HDMI reads dviMode.
    QTest::newRow("dp-dmt-4096x2160-rb2-ycc")    << int(DISPLAYPORT) << true << "dmt 87" << 8 << false << false << false << stereo;
    QTest::newRow("dp-dmt-1080p-3d")             << int(DISPLAYPORT) << false << "dmt 71" << 1 << false << false << true << stereo;
    QTest::newRow("dp-dmt-1080p-422-6-bt2020")   << int(DISPLAYPORT) << false << "dmt 71" << 12 << true << false << false << stereo;
    QTest::newRow("dp-custom-5120x2880rb")       << int(DISPLAYPORT) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("dp-custom-1920x1200rb")       << int(DISPLAYPORT) << false << "custom 1920 1200 60 rb" << 7 << false << false << false << stereo;
    QTest::newRow("dp-cea-4320p120-420-16")      << int(DISPLAYPORT) << false << "cea 214" << 23 << false << false << false << stereo;
    QTest::newRow("dp-custom-2560x1440-144-hdr-3d") << int(DISPLAYPORT) << false << "custom 2560 1440 144 rb" << 3 << false << true << true << stereo;
    QTest::newRow("dp-cea-1080i5994")            << int(DISPLAYPORT) << false << "cea 8" << 1 << false << false << false << stereo;
    // Only rate bit 2 and size bit 2 are set, the one DisplayPort row whose audio differs from
    // stereo.
    QTest::newRow("dp-custom-7680x4320-30")      << int(DISPLAYPORT) << false << "custom 7680 4320 30" << 1 << false << false << false << "2 0010000 001";
    // clang-format on
}
} // namespace

#endif // TESTS_WIZARDCONFIGURATIONSUPPORT_H
