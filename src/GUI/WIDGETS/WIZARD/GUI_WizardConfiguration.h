#ifndef GUI_WIZARDCONFIGURATION_H
#define GUI_WIZARDCONFIGURATION_H

// The wizard's checked configuration: what the wizard generates its EDID from
// and what the advanced mode loads when the user leaves the wizard.

#include <QBitArray>
#include <QString>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

typedef struct _WIZARD_CONFIGURATION
{
    Bool isCustomFormat = false;
    T_FORMAT_PARAMETERS format = {};
    Bool isDigital = true;
    Bool needsDisplayId = false;
    Bool needsCea = false;
    Bool noAudio = false;
    QString formatName;
    Word pixelEncoding = 0;
    Bool is420 = false;
    Bool isYcc444 = false;
    Bool isYcc = false;
    Bool isBt2020 = false;
    Bool reducedBlanking = false;
    DWord interfaceCode = 0;
    DWord audioChannels = 0;
    QBitArray sampleRates;
    QBitArray sampleSizes;
    Bool hdr = false;
    Bool threeD = false;
} T_WIZARD_CONFIGURATION;

#endif // GUI_WIZARDCONFIGURATION_H
