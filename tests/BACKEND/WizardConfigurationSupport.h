#ifndef TESTS_WIZARDCONFIGURATIONSUPPORT_H
#define TESTS_WIZARDCONFIGURATIONSUPPORT_H

// Wizard configurations for the generator's tests, as the wizard's check
// makes them of the page settings, without the pages.

#include <QBitArray>
#include <QString>
#include <QStringList>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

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
inline T_WIZARD_CONFIGURATION Configure(int plug, bool dviMode, const QString& format, int encoding,
                                        bool bt2020, bool hdr, bool threeD,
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

} // namespace

#endif // TESTS_WIZARDCONFIGURATIONSUPPORT_H
