// The wizard's EDID generator: the base block from its template, the CTA-861
// extension and the DisplayID extension, all built through the EDID data model.
#define TRACE_SOURCE_FILE "src/BACKEND/BACKEND_ClassWizardMode.cpp"

#include "BACKEND/BACKEND_ClassWizardMode.h"

#include <QRegularExpression>

#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
constexpr int BLOCK_SIZE = 128;
constexpr int PRODUCT_NAME_LENGTH = 13;
// Row of the CTA-861 table that stands in for a preferred format that a
// detailed timing descriptor cannot hold: 1920x1080 progressive 60 Hz, VIC 16.
constexpr int FALLBACK_CEA_ROW = 31;

// Interface codes of byte 20 in an EDID 1.4 digital input definition.
constexpr DWord INTERFACE_DVI = 1;
constexpr DWord INTERFACE_HDMI = 2;
constexpr DWord INTERFACE_DISPLAYPORT = 5;

// Interface types of a DisplayID display interface block.
constexpr SDWord DISPLAY_ID_HDMI_A = 7;
constexpr SDWord DISPLAY_ID_DISPLAYPORT = 10;
// HDMI's TMDS link is one link; DisplayPort's main link has four lanes.
constexpr SDWord HDMI_LINKS = 1;
constexpr SDWord DISPLAYPORT_LANES = 4;

// Byte 23 of the base block: the display gamma.
constexpr int GAMMA_BYTE = 23;

// Largest rates the two HDMI vendor-specific blocks can claim (MHz): an HDMI
// 1.4b TMDS clock above 340 MHz is the HDMI Forum block's business, whose
// character rate ends at 600 MHz.
constexpr DWord MAX_HDMI_14B_TMDS_CLOCK = 340;
constexpr DWord MAX_HDMI_FORUM_TMDS_RATE = 600;

// The physical size of the display, in the base block (cm) and in the
// preferred detailed timing (mm): one size for both.
constexpr SDWord SCREEN_WIDTH_CM = 50;
constexpr SDWord SCREEN_HEIGHT_CM = 31;

// The largest clock (MHz) that the range limits descriptor can hold.
constexpr QWord MAX_RANGE_LIMITS_CLOCK = 2550;

// HDMI 1.4b flag entries of T_HDMI_14B_VSDB::flags.
enum
{
    HDMI_DC_48BIT = 1,
    HDMI_DC_36BIT = 2,
    HDMI_DC_30BIT = 3,
    HDMI_DC_Y444 = 4,
    HDMI_DVI_DUAL = 5
};

// Colorimetry flag entries of AddColorimetryDataBlock.
enum
{
    COLORIMETRY_BT2020_RGB = 5,
    COLORIMETRY_BT2020_YCC = 6,
    COLORIMETRY_FLAG_COUNT = 13
};

// What the generator writes, once the configuration's own contradictions
// are settled (see the header).
struct T_GENERATION
{
    Bool edid13 = false;
    Bool digital = false;
    Bool ycc = false;
    Byte bitDepthCode = 0; // 1 = 6 bits per colour ... 6 = 16 bits
    DWord bitsPerComponent = 8;
    // The chosen encoding: 0 RGB, 1 YCbCr 4:4:4, 2 YCbCr 4:2:2, 3 YCbCr 4:2:0.
    DWord colorFormat = 0;
    Bool formatFits = true;
    Bool needsCea = false;
    Bool needsDisplayId = false;
    // The preferred format has a short video descriptor, which the HDMI 3D
    // mask and the YCbCr 4:2:0 capability map point at: only a CTA-861 one.
    Bool hasVideoDescriptor = false;
};

T_GENERATION PlanGeneration(const T_WIZARD_CONFIGURATION& c)
{
    T_GENERATION plan;
    plan.digital = c.isDigital;
    // Only HDMI takes EDID 1.3; an analog display is 1.4 whatever code the
    // last digital plug left behind.
    plan.edid13 = c.isDigital && c.interfaceCode == INTERFACE_HDMI;
    const Bool dvi = c.isDigital && c.interfaceCode == INTERFACE_DVI;
    // DVI carries RGB 4:4:4 at 8 bits whatever the (disabled) video page holds.
    const DWord depthIndex = dvi ? 1u : DWord(c.pixelEncoding % 6u);
    plan.bitDepthCode = static_cast<Byte>(depthIndex + 1u);
    plan.bitsPerComponent = 6u + 2u * depthIndex;
    plan.ycc = c.isDigital && !dvi && c.isYcc;
    plan.colorFormat = plan.ycc ? DWord(c.pixelEncoding / 6u) : 0u;
    plan.formatFits = CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(c.format);
    plan.needsCea = c.needsCea;
    // A preferred format that no descriptor holds goes into a DisplayID
    // timing for every plug that has the extensions. A format without a clock
    // (a custom size the CVT generator refused) is no timing at all.
    plan.needsDisplayId =
        c.format.pixelClock != 0 && (c.needsDisplayId || (c.isDigital && c.needsCea && !plan.formatFits));
    plan.hasVideoDescriptor = c.format.source == FORMAT_SOURCE_CEA;
    return plan;
}

QByteArray BaseBlockTemplate(Bool edid13)
{
    QByteArray block(BLOCK_SIZE, '\0');
    for (int i = 1; i < 7; ++i)
    {
        block[i] = static_cast<char>(0xFF);
    }
    // Manufacturer "QVR": three 5-bit letter codes (A = 1), the first highest.
    block[8] = static_cast<char>(0x46);
    block[9] = static_cast<char>(0xD2);
    block[18] = 1;
    block[19] = static_cast<char>(edid13 ? 3 : 4);
    DWord sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
    {
        sum += static_cast<Byte>(block.at(i));
    }
    block[BLOCK_SIZE - 1] = static_cast<char>((256u - (sum & 0xFFu)) & 0xFFu);
    return block;
}

// Whole megahertz, rounded up.
QWord ClockInWholeMhz(QWord pixelClock)
{
    return (pixelClock + 999999u) / 1000000u;
}

// The maximum pixel clock of the range limits (MHz). The descriptor stores it
// in 10 MHz steps rounded up, so the limit is never below the format's own
// clock; a clock beyond the descriptor's reach (or none) takes the fallback
// format's.
Word RangeLimitsClock(QWord pixelClock)
{
    QWord mhz = ClockInWholeMhz(pixelClock);
    if (mhz == 0 || mhz > MAX_RANGE_LIMITS_CLOCK)
    {
        mhz = ClockInWholeMhz(GetCeaFormat(FALLBACK_CEA_ROW)->pixelClock);
    }
    return static_cast<Word>(mhz);
}

void BuildBaseBlock(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan, const QDate& today,
                    const T_FORMAT_PARAMETERS& descriptorFormat, QByteArray& result)
{
    CLASS_EDID edid(BaseBlockTemplate(plan.edid13));

    const SDWord screenSize[2] = {SCREEN_WIDTH_CM, SCREEN_HEIGHT_CM};
    edid.SetHorizontalAndVerticalScreenSize(screenSize);
    // The input kind first: the feature byte takes its colour bits from the
    // encoding of a digital input and from the colour type of an analog one.
    edid.SetInterfaceDigital(plan.digital);

    CLASS_EDID::T_FEATURE_SUPPORT features;
    features.colorEncoding = plan.ycc ? 3 : 0;
    // An RGB colour display. EDID 1.4 holds the colour encodings of a
    // digital input in these bits instead; before 1.4 they are the colour
    // type for every input, and YCbCr support is told by the CTA-861
    // extension's header alone.
    features.displayColorType = 1;
    features.sRgbDefault = true;
    features.preferredTimingMode = true;
    features.continuousFrequency = true;
    edid.SetFeatureSupport(features);

    const CLASS_EDID::T_STANDARD_TIMING unused;
    for (SDWord index = 0; index < 8; ++index)
    {
        edid.SetStandardTimingParameters(unused, index);
    }

    CLASS_EDID::T_RANGE_LIMITS limits;
    limits.minVerticalRate = 23;
    limits.maxVerticalRate = 240;
    limits.minHorizontalRate = 15;
    limits.maxHorizontalRate = 255;
    limits.maxPixelClock = RangeLimitsClock(c.format.pixelClock);
    limits.videoTimingSupport = 0;
    edid.SetDisplayRangeLimits(limits, 1);

    // Descriptor 0 gets the timing it will hold with its sync type: digital
    // separate sync on a digital display (also for the 1920x1080 stand-in
    // of a format that a DisplayID extension describes), analog composite
    // on an analog one.
    T_DETAILED_TIMING timing;
    timing.format = descriptorFormat;
    timing.syncType = plan.digital ? 3 : 0;
    edid.SetDetailledTimingDescriptor(timing, 0);

    // EDID 1.4 gives the model year (week FF); EDID 1.3 has no model year,
    // so there it is the year of manufacture with the week not given.
    CLASS_EDID::T_MANUFACTURE_DATE date;
    date.dateType = plan.edid13 ? 1 : 0;
    date.week = plan.edid13 ? 0 : 255;
    date.year = today.year();
    edid.SetWeekAndYearOfManufactureOrModelYear(date);

    if (plan.digital)
    {
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT input;
        input.colorBitDepth = plan.bitDepthCode;
        input.interfaceType = static_cast<SDWord>(c.interfaceCode);
        input.dfpCompatible = false;
        edid.SetDigitalVideoInputDefinition(input);
    }
    else
    {
        CLASS_EDID::T_ANALOG_VIDEO_INPUT input;
        input.signalLevel = 0; // 0.700 / 0.300 V
        input.compositeSyncOnHorizontal = true;
        edid.SetAnalogVideoInputDefinition(input);
    }

    edid.SetDisplayProductName(CLASS_BACKEND_WIZARD_MODE::ShortenProductName(c.format.name), 2);
    // Descriptor 3 is unused: a dummy descriptor says so.
    edid.SetDummyDescriptor(QString(), 3);
    edid.SetGammaValue(2.2f);

    CLASS_EDID::T_CHROMATICITY chromaticity;
    chromaticity.redX = 0.64;
    chromaticity.redY = 0.33;
    chromaticity.greenX = 0.30;
    chromaticity.greenY = 0.60;
    chromaticity.blueX = 0.15;
    chromaticity.blueY = 0.06;
    // sRGB's own primaries and D65 white point, as the sRGB bit of byte 24
    // says.
    chromaticity.whiteX = 0.3127;
    chromaticity.whiteY = 0.3290;
    edid.SetDisplayChromacityCoordinates(chromaticity);

    edid.SetExtensionCount((plan.needsCea ? 1 : 0) + (plan.needsDisplayId ? 1 : 0));
    edid.GetRawData(result);
}

// 3D and YCbCr 4:2:0 are told for the preferred format's short video
// descriptor; without one there is nothing to point at.
Bool WritesThreeD(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan)
{
    return c.threeD && plan.hasVideoDescriptor;
}

Bool Writes420(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan)
{
    return c.is420 && plan.hasVideoDescriptor;
}

// Gives the preferred detailed timing of the base block at the start of
// result the screen size of bytes 21-22 as its image size.
void SetPreferredImageSize(QByteArray& result)
{
    CLASS_EDID edid(result.left(BLOCK_SIZE));
    T_DETAILED_TIMING timing;
    if (!edid.IsDetailedTimingDescriptor(0) || !edid.GetDetailledTimingDescriptor(timing, 0))
    {
        return;
    }
    timing.hImageSize = static_cast<Word>(SCREEN_WIDTH_CM * 10);
    timing.vImageSize = static_cast<Word>(SCREEN_HEIGHT_CM * 10);
    edid.SetDetailledTimingDescriptor(timing, 0);
    QByteArray base;
    edid.GetRawData(base);
    result.replace(0, BLOCK_SIZE, base);
}

CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB Hdmi14bBlock(const T_WIZARD_CONFIGURATION& c,
                                                      const T_GENERATION& plan, Bool dviDual)
{
    CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB block;
    block.oui = CLASS_EXTENSION_CEA_861::OUI_HDMI_14B;
    block.flags[HDMI_DC_30BIT] = plan.bitsPerComponent == 10;
    block.flags[HDMI_DC_36BIT] = plan.bitsPerComponent == 12;
    block.flags[HDMI_DC_48BIT] = plan.bitsPerComponent == 16;
    block.flags[HDMI_DC_Y444] = c.isYcc444;
    block.flags[HDMI_DVI_DUAL] = dviDual;
    block.maxTmdsClock = static_cast<SDWord>(
        qMin(CLASS_BACKEND_WIZARD_MODE::ComputeTmdsRate(c.format.pixelClock), MAX_HDMI_14B_TMDS_CLOCK));
    // Image_Size 2: the base block's image size is correct to 1 cm.
    block.imageSize = 2;
    block.threeDStructureAll = QBitArray(16);
    block.threeDMask = QBitArray(16);
    if (WritesThreeD(c, plan))
    {
        block.hdmiVideoPresent = true;
        block.threeDPresent = true;
        block.threeDMultiPresent = 2;
        // Top-and-bottom and side-by-side (half, horizontal sub-sampling),
        // for the first short video descriptor.
        block.threeDStructureAll.setBit(6);
        block.threeDStructureAll.setBit(8);
        block.threeDMask.setBit(0);
    }
    return block;
}

void AppendCeaExtension(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan, QByteArray& result)
{
    QByteArray templateBytes(BLOCK_SIZE, '\0');
    templateBytes[0] = 0x02;
    templateBytes[1] = 0x03;
    templateBytes[2] = 0x04;
    templateBytes[3] = 0x70;
    templateBytes[BLOCK_SIZE - 1] = static_cast<char>(0x87);
    CLASS_EXTENSION_CEA_861 cea(templateBytes);

    if (!c.noAudio)
    {
        CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR lpcm;
        lpcm.format = 1; // L-PCM
        lpcm.maxChannels = static_cast<SDWord>(c.audioChannels);
        lpcm.sampleRates = c.sampleRates;
        lpcm.bitDepths = c.sampleSizes;
        lpcm.aacFrameLengths = QBitArray(2);
        cea.AddAudioDataBlock({lpcm});
    }

    CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT support;
    support.underscan = false;
    support.basicAudio = !c.noAudio;
    support.ycbcr444 = plan.ycc;
    support.ycbcr422 = plan.ycc;
    support.nativeDtdCount = 0;
    cea.SetMonitorSupport(support);

    if (c.format.source == FORMAT_SOURCE_CEA)
    {
        CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR svd;
        svd.format = c.format;
        svd.vic = c.format.vic;
        // The native flag exists for VICs 1 to 64 only, and a native format
        // is a progressive one.
        svd.isNative = c.format.vic >= 1 && c.format.vic <= 64 && !IsInterlaced(c.format.scanType);
        cea.AddVideoDataBlock({svd});
    }

    if (c.hdr)
    {
        CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA metadata;
        metadata.eotf = QBitArray(8);
        metadata.eotf.setBit(0); // traditional gamma, SDR
        metadata.eotf.setBit(2); // SMPTE ST 2084
        metadata.eotf.setBit(3); // HLG
        metadata.staticMetadataType1 = true;
        cea.AddHdrStaticMetadataDataBlock(metadata);
    }

    Bool colorimetry[COLORIMETRY_FLAG_COUNT] = {};
    colorimetry[COLORIMETRY_BT2020_RGB] = !c.isYcc;
    colorimetry[COLORIMETRY_BT2020_YCC] = c.isYcc;
    const Bool wantsColorimetry = c.isBt2020 || c.hdr;

    if (c.interfaceCode == INTERFACE_HDMI)
    {
        // The HDMI Forum block directly follows the HDMI 1.4b block.
        cea.AddHdmi14BGeneralVendorSpecific(Hdmi14bBlock(c, plan, c.noAudio));
        CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB forum;
        forum.oui = CLASS_EXTENSION_CEA_861::OUI_HDMI_FORUM;
        forum.version = 1;
        // Max_TMDS_Character_Rate tells a rate above 340 MHz only; up to
        // 340 MHz it is 0 and the HDMI 1.4b block's clock holds.
        const DWord tmdsRate = CLASS_BACKEND_WIZARD_MODE::ComputeTmdsRate(c.format.pixelClock);
        forum.maxTmdsCharacterRate = static_cast<SDWord>(
            tmdsRate > MAX_HDMI_14B_TMDS_CLOCK ? qMin(tmdsRate, MAX_HDMI_FORUM_TMDS_RATE) : 0);
        // Block byte 6 bit 7: SCDC_Present.
        forum.byte6Flags.setBit(7);
        cea.AddHdmiForumVendorSpecific(forum);
        if (wantsColorimetry)
        {
            cea.AddColorimetryDataBlock(colorimetry);
        }
        if (Writes420(c, plan))
        {
            CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP map(128);
            map.setBit(0); // the first short video descriptor
            cea.Add420CapabilityMapDataBlock(map);
        }
    }
    else if (c.interfaceCode == INTERFACE_DISPLAYPORT)
    {
        if (WritesThreeD(c, plan) || c.hdr)
        {
            cea.AddHdmi14BGeneralVendorSpecific(Hdmi14bBlock(c, plan, false));
        }
        if (wantsColorimetry)
        {
            cea.AddColorimetryDataBlock(colorimetry);
        }
        if (Writes420(c, plan))
        {
            CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP map(8);
            map.setBit(0);
            cea.Add420CapabilityMapDataBlock(map);
        }
    }

    QByteArray bytes;
    cea.GetRawData(bytes);
    result.append(bytes);
}

// The colour depth bits of a display interface block for the depths a
// display takes in one encoding: 8 bits per colour, which every HDMI and
// DisplayPort sink takes, and the configured depth when it applies to that
// encoding. lowestDepth is the depth of bit 0 (6 for RGB and YCbCr 4:4:4, 8
// for YCbCr 4:2:2, which has no 6-bit code).
QBitArray InterfaceDepths(int size, DWord lowestDepth, Bool withConfiguredDepth, DWord configuredDepth)
{
    QBitArray depths(size);
    depths.setBit(static_cast<int>((8u - lowestDepth) / 2u));
    if (withConfiguredDepth && configuredDepth >= lowestDepth)
    {
        const int bit = static_cast<int>((configuredDepth - lowestDepth) / 2u);
        if (bit < size)
        {
            depths.setBit(bit);
        }
    }
    return depths;
}

// What the display is, as the base block and the configuration tell it: the
// base block's physical size (0.1 mm steps here), the preferred format's
// pixels, the base block's gamma byte (FF, gamma not given, stays FF: both
// bytes hold gamma x 100 - 100) and the configured bits per colour.
CLASS_DISPLAY_PARAMETERS_BLOCK* DisplayParametersBlock(const T_WIZARD_CONFIGURATION& c,
                                                       const T_GENERATION& plan, Byte gammaByte)
{
    T_DISPLAY_PARAMETERS_DATA parameters;
    parameters.horizontalImageSize = static_cast<float>(SCREEN_WIDTH_CM * 10);
    parameters.verticalImageSize = static_cast<float>(SCREEN_HEIGHT_CM * 10);
    parameters.horizontalPixelCount = static_cast<SDWord>(c.format.hActive);
    parameters.verticalPixelCount = static_cast<SDWord>(c.format.vActive);
    // Audio comes over the video interface unless the display takes none.
    parameters.audioSupportOnVideoInterface = !c.noAudio;
    parameters.gamma = (gammaByte + 100) / 100.0;
    // The long side over the short one, 1.00 to 3.55.
    const double longSide = qMax(c.format.hActive, c.format.vActive);
    const double shortSide = qMax<double>(1.0, qMin(c.format.hActive, c.format.vActive));
    parameters.aspectRatio = qBound(1.0, longSide / shortSide, 3.55);
    parameters.overallColorDepth = static_cast<SDWord>(plan.bitsPerComponent);
    parameters.deviceColorDepth = static_cast<SDWord>(plan.bitsPerComponent);
    auto* block = new CLASS_DISPLAY_PARAMETERS_BLOCK();
    block->SetDisplayParametersData(parameters);
    block->UpdateRawData();
    return block;
}

// The plug, its links, and the colour depths per encoding: RGB always, the
// YCbCr encodings when the CTA-861 extension claims them. The configured
// depth applies to RGB (as the base block's depth and the HDMI deep-colour
// flags tell it) and to the chosen YCbCr encoding. No content protection,
// no spread spectrum, no interface attributes, interface version 0 (the
// configuration names none). Null for a plug other than HDMI and DisplayPort,
// the plugs that have the extensions.
CLASS_DISPLAY_INTERFACE* DisplayInterfaceBlock(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan)
{
    T_DISPLAY_INTERFACE_DATA data;
    if (plan.digital && c.interfaceCode == INTERFACE_HDMI)
    {
        data.interfaceType = DISPLAY_ID_HDMI_A;
        data.numberOfLinks = HDMI_LINKS;
        data.hasHdmi = true;
    }
    else if (plan.digital && c.interfaceCode == INTERFACE_DISPLAYPORT)
    {
        data.interfaceType = DISPLAY_ID_DISPLAYPORT;
        data.numberOfLinks = DISPLAYPORT_LANES;
    }
    else
    {
        return nullptr;
    }
    const DWord depth = plan.bitsPerComponent;
    data.rgbDepths = InterfaceDepths(6, 6, true, depth);
    data.ycbcr444Depths = QBitArray(6);
    data.ycbcr422Depths = QBitArray(5);
    if (plan.ycc)
    {
        data.ycbcr444Depths = InterfaceDepths(6, 6, plan.colorFormat == 1, depth);
        data.ycbcr422Depths = InterfaceDepths(5, 8, plan.colorFormat == 2, depth);
    }
    auto* block = new CLASS_DISPLAY_INTERFACE();
    block->SetDisplayInterfaceData(data);
    block->UpdateRawData();
    return block;
}

void AppendDisplayIdExtension(const T_WIZARD_CONFIGURATION& c, const T_GENERATION& plan, QByteArray& result)
{
    // DisplayID 1.3 section, no data block yet: 70 13 79 03 00 ... 71 90. It
    // is the EDID's only DisplayID section, so it is the base section and
    // names the product: product type 3, a standalone display device. As
    // such it says what the display is: display parameters and display
    // interface blocks after the timing.
    QByteArray templateBytes(BLOCK_SIZE, '\0');
    templateBytes[0] = 0x70;
    templateBytes[1] = 0x13;
    templateBytes[2] = 0x79;
    templateBytes[3] = 0x03;
    templateBytes[BLOCK_SIZE - 2] = 0x71;
    templateBytes[BLOCK_SIZE - 1] = static_cast<char>(0x90);
    CLASS_EXTENSION_DISPLAY_ID displayId(templateBytes);

    auto* product = new CLASS_PRODUCT_IDENTIFICATION_BLOCK();
    product->SetManufacturerId(QStringLiteral("QVR"));
    product->SetSerialNumber(0);
    product->SetProductCode(0);
    product->UpdateRawData();
    displayId.AppendDataBlock(product);

    const T_FORMAT_PARAMETERS& f = c.format;
    CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING timing;
    timing.pixelClock = f.pixelClock;
    timing.preferred = true;
    timing.stereo3dSupport = 0;
    timing.interlaced = IsInterlaced(f.scanType);
    timing.aspectRatio = ASPECT_16_9;
    timing.hActive = f.hActive;
    timing.hSyncWidth = f.hSync;
    timing.hFrontPorch = f.hFrontPorch;
    timing.hBackPorch = f.hBackPorch;
    timing.vActive = f.vActive;
    timing.vSyncWidth = f.vSync;
    timing.vFrontPorch = f.vFrontPorch;
    timing.vBackPorch = f.vBackPorch;
    timing.vSyncPositive = f.vSyncPositive != 0;
    timing.hSyncPositive = f.hSyncPositive != 0;
    auto* timings = new CLASS_VIDEO_TIMING_BLOCK_TYPE1();
    timings->SetTimings({timing});
    timings->UpdateRawData();
    displayId.AppendDataBlock(timings);

    displayId.AppendDataBlock(DisplayParametersBlock(c, plan, static_cast<Byte>(result.at(GAMMA_BYTE))));
    if (CLASS_DISPLAY_INTERFACE* displayInterface = DisplayInterfaceBlock(c, plan))
    {
        displayId.AppendDataBlock(displayInterface);
    }

    displayId.WriteDataBlocks();
    QByteArray bytes;
    displayId.GetRawData(bytes);
    result.append(bytes);
}
} // namespace

Bool CLASS_BACKEND_WIZARD_MODE::FormatFitsDetailedTiming(const T_FORMAT_PARAMETERS& f)
{
    // The descriptor's fields: clock in 16 bits of 10 kHz (0 would make it a
    // display descriptor), actives and blankings in 12 bits, horizontal front
    // porch and sync in 10 bits, vertical ones in 6. The vertical values of an
    // interlaced record are frame (or doubled) values, never below the field
    // values that the descriptor gets, so a record that passes here fits.
    const QWord clock = f.pixelClock / 10000u;
    const SDWord hBlanking = SDWord(f.hTotal) - SDWord(f.hActive);
    const SDWord vBlanking = SDWord(f.vTotal) - SDWord(f.vActive);
    return clock >= 1 && clock <= 0xFFFFu && f.hActive <= 4095 && f.vActive <= 4095 && hBlanking >= 0 &&
           hBlanking <= 4095 && vBlanking >= 0 && vBlanking <= 4095 && f.hFrontPorch <= 1023 &&
           f.hSync <= 1023 && f.vFrontPorch <= 63 && f.vSync <= 63;
}

QString CLASS_BACKEND_WIZARD_MODE::ShortenProductName(const QString& name)
{
    static const QRegularExpression capitalisedWord(QStringLiteral("([A-Z])\\w+"));
    QString shortened = name;
    if (shortened.size() > PRODUCT_NAME_LENGTH)
    {
        shortened.remove(QLatin1Char(' '));
    }
    if (shortened.size() > PRODUCT_NAME_LENGTH)
    {
        shortened.remove(capitalisedWord);
    }
    // The descriptor holds 13 characters: a longer name would leave it empty.
    shortened.truncate(PRODUCT_NAME_LENGTH);
    return shortened;
}

DWord CLASS_BACKEND_WIZARD_MODE::ComputeTmdsRate(QWord pixelClock)
{
    const QWord mhz = ClockInWholeMhz(pixelClock);
    return static_cast<DWord>(qMin<QWord>((mhz / 5u) * 5u + 5u, 0xFFFFFFFFu));
}

QByteArray CLASS_BACKEND_WIZARD_MODE::GetEdidData(const T_WIZARD_CONFIGURATION& configuration,
                                                  const QDate& today)
{
    const T_WIZARD_CONFIGURATION& c = configuration;
    const T_GENERATION plan = PlanGeneration(c);

    // A format that no detailed timing descriptor holds leaves descriptor 0
    // to the 1920x1080 60 Hz timing; the DisplayID extension describes it.
    const T_FORMAT_PARAMETERS& descriptorFormat =
        plan.formatFits ? c.format : *GetCeaFormat(FALLBACK_CEA_ROW);
    // A custom format has no list name: its own name stands in the trace.
    const QString formatName = c.formatName.isEmpty() ? c.format.name : c.formatName;
    if (!plan.formatFits && !plan.needsDisplayId)
    {
        TRACE_ERROR(QStringLiteral("Couldn't change preferred format to : ") + formatName);
    }

    QByteArray result;
    BuildBaseBlock(c, plan, today, descriptorFormat, result);
    if (CLASS_EDID::SetPreferredFormat(descriptorFormat, result))
    {
        SetPreferredImageSize(result);
    }
    else if (plan.formatFits)
    {
        TRACE_ERROR(QStringLiteral("Couldn't change preferred format to : ") + formatName);
    }

    if (plan.needsCea)
    {
        AppendCeaExtension(c, plan, result);
    }
    if (plan.needsDisplayId)
    {
        AppendDisplayIdExtension(c, plan, result);
    }
    return result;
}
