#ifndef GUI_WIZARDPAGERECORDS_H
#define GUI_WIZARDPAGERECORDS_H

// What the three settings pages of the wizard hand to the wizard back-end:
// one plain record per page, built afresh by the page's getter on every call,
// and the fixed lists whose positions give the records' indices their meaning.

#include <QBitArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// Plug types, the positions of PlugTypeNameList.
enum T_WIZARD_PLUG_TYPE : DWord
{
    WIZARD_PLUG_ANALOG = 0,
    WIZARD_PLUG_DVI = 1,
    WIZARD_PLUG_HDMI = 2,
    WIZARD_PLUG_DISPLAYPORT = 3
};

// The plug and format page (CLASS_WIZARD_PLUG_FORMAT::GetPlugFormat).
typedef struct _WIZARD_PLUG_FORMAT
{
    DWord plugType = WIZARD_PLUG_ANALOG; // index into PlugTypeNameList
    QString plugName;                    // the plug combo's text
    Bool dviMode = false;                // "DVI Mode", kept while hidden
    DWord formatMode = 0;                // 0 Standard, 1 Custom
    T_FORMAT_PARAMETERS format = {};     // Standard: a copy of the chosen table row
    QString formatName;                  // Standard: the format combo's text; Custom: empty
    SDWord customHActive = 0;            // Custom: the horizontal size; Standard: 0
    SDWord customVActive = 0;            // Custom: the vertical size; Standard: 0
    Bool reducedBlanking = false;        // read in both modes
    DWord refreshRate = 0;               // Hz, read in both modes
} T_WIZARD_PLUG_FORMAT;

// The video settings page (CLASS_WIZARD_VIDEO_SETTINGS::GetVideoSettings).
typedef struct _WIZARD_VIDEO_SETTINGS
{
    DWord pixelEncoding = 0; // index into PixelEncodingNameList
    QString pixelEncodingName;
    DWord colorSpace = 0; // 0 BT.709, 1 BT.2020
    QString colorSpaceName;
    Bool hdr = false;
    Bool threeD = false;
} T_WIZARD_VIDEO_SETTINGS;

// The audio settings page (CLASS_WIZARD_AUDIO_SETTINGS::GetAudioSettings).
typedef struct _WIZARD_AUDIO_SETTINGS
{
    DWord channels = 0;         // 1 to 8
    QStringList frequencyNames; // the checked rates' entries of AudioSampleRateNameList
    QStringList bitDepthNames;  // the checked sizes' entries of AudioSampleSizeNameList
    QBitArray frequencies{7};   // bit i: rate i (32, 44.1, 48, 88.2, 96, 176.4, 192 kHz)
    QBitArray bitDepths{3};     // bit i: size i (16, 20, 24 bits)
} T_WIZARD_AUDIO_SETTINGS;

// "Analog", "DVI", "HDMI", "DisplayPort".
extern const QStringList PlugTypeNameList;
// 24 encodings in four groups of six depths: index k has 6 + 2 x (k mod 6)
// bits per component and the colour format (T_COLOR_FORMAT) k div 6.
extern const QStringList PixelEncodingNameList;
// "32kHz" ... "192kHz": the sample-rate bits 0 to 6 of a short audio descriptor.
extern const QStringList AudioSampleRateNameList;
// "16 Bits", "20 Bits", "24 Bits": the LPCM sample-size bits 0 to 2.
extern const QStringList AudioSampleSizeNameList;
// Plug type -> the T_VIDEO_INTERFACE index whose bit rate the bandwidth check
// applies; a plug that is not a key (Analog) uses index 0.
extern const QMap<int, int> PlugInterfaceMap;

// The properties of an encoding index.
inline DWord PixelEncodingBitsPerComponent(DWord index)
{
    return 6u + 2u * (index % 6u);
}
inline DWord PixelEncodingColorFormat(DWord index)
{
    return index / 6u;
}

#endif // GUI_WIZARDPAGERECORDS_H
