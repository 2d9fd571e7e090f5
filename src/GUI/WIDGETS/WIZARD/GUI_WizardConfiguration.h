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
    Bool isCustomFormat = false; // the plug page is in Custom mode
    // The preferred format: the chosen table row, or the CVT timing of the
    // custom size and rate.
    T_FORMAT_PARAMETERS format = {};
    Bool isDigital = true;       // DVI, HDMI, DisplayPort
    Bool needsDisplayId = false; // a DisplayID extension describes the format
    Bool needsCea = false;       // HDMI, DisplayPort: a CTA-861 extension
    Bool noAudio = false;        // HDMI in DVI mode
    QString formatName;          // the format list's text; empty in Custom mode
    Word pixelEncoding = 0;      // 0-23: depth 6 + 2 x (index mod 6), colour format index div 6
    Bool is420 = false;          // encodings 18-23
    Bool isYcc444 = false;       // encodings 6-11
    Bool isYcc = false;          // encodings 6-23
    Bool isBt2020 = false;
    Bool reducedBlanking = false;
    DWord interfaceCode = 0; // EDID 1.4 interface code: 1 DVI, 2 HDMI, 5 DisplayPort; 0 analog
    DWord audioChannels = 0; // 1 to 8
    QBitArray sampleRates;   // 7 bits: 32, 44.1, 48, 88.2, 96, 176.4, 192 kHz
    QBitArray sampleSizes;   // 3 bits: 16, 20, 24 bits
    Bool hdr = false;
    Bool threeD = false;
} T_WIZARD_CONFIGURATION;

#endif // GUI_WIZARDCONFIGURATION_H
