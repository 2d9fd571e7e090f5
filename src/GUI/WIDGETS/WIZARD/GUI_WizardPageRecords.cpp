/*
 * Defines the fixed name lists and the plug-to-interface map declared for the wizard records.
 * Their order is their meaning: the records store positions into these lists, so moving an entry
 * changes what every stored index means.
 */
#include "GUI/WIDGETS/WIZARD/GUI_WizardPageRecords.h"

const QStringList PlugTypeNameList = {QStringLiteral("Analog"), QStringLiteral("DVI"), QStringLiteral("HDMI"),
                                      QStringLiteral("DisplayPort")};

// Six depths for each colour format, in the order RGB, 4:4:4, 4:2:2, 4:2:0. For example, index 14
// is 4:2:2 at 6 + 2 x 2 = 10 bits, which the inline helpers compute from the index alone.
const QStringList PixelEncodingNameList = {
    QStringLiteral("RGB 6-Bit"),          QStringLiteral("RGB 8-Bit"),
    QStringLiteral("RGB 10-Bit"),         QStringLiteral("RGB 12-Bit"),
    QStringLiteral("RGB 14-Bit"),         QStringLiteral("RGB 16-Bit"),
    QStringLiteral("YCbCr 4:4:4 6-Bit"),  QStringLiteral("YCbCr 4:4:4 8-Bit"),
    QStringLiteral("YCbCr 4:4:4 10-Bit"), QStringLiteral("YCbCr 4:4:4 12-Bit"),
    QStringLiteral("YCbCr 4:4:4 14-Bit"), QStringLiteral("YCbCr 4:4:4 16-Bit"),
    QStringLiteral("YCbCr 4:2:2 6-Bit"),  QStringLiteral("YCbCr 4:2:2 8-Bit"),
    QStringLiteral("YCbCr 4:2:2 10-Bit"), QStringLiteral("YCbCr 4:2:2 12-Bit"),
    QStringLiteral("YCbCr 4:2:2 14-Bit"), QStringLiteral("YCbCr 4:2:2 16-Bit"),
    QStringLiteral("YCbCr 4:2:0 6-Bit"),  QStringLiteral("YCbCr 4:2:0 8-Bit"),
    QStringLiteral("YCbCr 4:2:0 10-Bit"), QStringLiteral("YCbCr 4:2:0 12-Bit"),
    QStringLiteral("YCbCr 4:2:0 14-Bit"), QStringLiteral("YCbCr 4:2:0 16-Bit")};

// Seven entries for the seven bits of the frequencies bit array; the names drop the fractional
// part of 44.1, 88.2 and 176.4 kHz.
const QStringList AudioSampleRateNameList = {
    QStringLiteral("32kHz"), QStringLiteral("44kHz"),  QStringLiteral("48kHz"), QStringLiteral("88kHz"),
    QStringLiteral("96kHz"), QStringLiteral("176kHz"), QStringLiteral("192kHz")};

const QStringList AudioSampleSizeNameList = {QStringLiteral("16 Bits"), QStringLiteral("20 Bits"),
                                             QStringLiteral("24 Bits")};

// Analog has no entry, so a lookup with a default of 0 gives interface index 0.
const QMap<int, int> PlugInterfaceMap = {{WIZARD_PLUG_DVI, VIDEO_INTERFACE_DVI},
                                         {WIZARD_PLUG_HDMI, VIDEO_INTERFACE_HDMI_2_0},
                                         {WIZARD_PLUG_DISPLAYPORT, VIDEO_INTERFACE_DP_1_4}};
