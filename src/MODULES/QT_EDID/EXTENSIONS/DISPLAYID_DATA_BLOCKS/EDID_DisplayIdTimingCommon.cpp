/*
 * Implements the non-template helpers shared by the DisplayID timing blocks: minus-1 and
 * little-endian field packing, the 24-bit clock read, the two-way aspect code lookup, the header
 * update before a raw rebuild, the whole-hertz refresh rate and the CVT request of a short timing.
 * The only shared state is the constant aspect table, which both lookups scan in order.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

namespace
{
struct T_ASPECT_CODE
{
    T_ASPECT_RATIO ratio;
    Byte code;
};

// T_ASPECT_RATIO to DisplayID aspect code.
const T_ASPECT_CODE ASPECT_CODES[] = {{ASPECT_1_1, 0},   {ASPECT_5_4, 1},     {ASPECT_4_3, 2},
                                      {ASPECT_15_9, 3},  {ASPECT_16_9, 4},    {ASPECT_16_10, 5},
                                      {ASPECT_64_27, 6}, {ASPECT_256_135, 7}, {ASPECT_UNDEFINED, 8}};
} // namespace

DWord FieldLess1(SDWord value)
{
    // Zero gives 0xFFFFFFFF, which the caller's mask turns into an all-ones field; 1920 gives
    // 1919.
    return static_cast<DWord>(value) - 1U;
}

DWord NearestEightsLess1(SDWord pixels)
{
    // Rounds half up in eights: 1366 is 170 eights remainder 6, so it becomes 171 eights and a
    // field of 170. Values of 0 to 3 pixels give 0 eights and 0xFFFFFFFF.
    const SDWord eights = pixels >= 0 ? (pixels / 8 + (pixels % 8 >= 4 ? 1 : 0)) : 0;
    return static_cast<DWord>(eights) - 1U;
}

DWord ReadLe16(const Byte* bytes)
{
    return DWord(bytes[0]) | (DWord(bytes[1]) << 8);
}

void WriteLe16(Byte* bytes, DWord value)
{
    bytes[0] = static_cast<Byte>(value & 0xFF);
    bytes[1] = static_cast<Byte>((value >> 8) & 0xFF);
}

void WriteLe24(Byte* bytes, QWord value)
{
    bytes[0] = static_cast<Byte>(value & 0xFF);
    bytes[1] = static_cast<Byte>((value >> 8) & 0xFF);
    bytes[2] = static_cast<Byte>((value >> 16) & 0xFF);
}

QWord Clock10kHzToHertz(const Byte* bytes)
{
    const QWord rawClock = QWord(bytes[0]) | (QWord(bytes[1]) << 8) | (QWord(bytes[2]) << 16);
    // The stored value plus 1, in 10 kHz steps: raw 14849 gives 148,500,000 Hz.
    return (rawClock + 1) * 10000;
}

T_ASPECT_RATIO DisplayIdAspectRatioOfCode(Byte code)
{
    for (const T_ASPECT_CODE& entry : ASPECT_CODES)
    {
        if (entry.code == code)
        {
            return entry.ratio;
        }
    }
    return ASPECT_UNDEFINED;
}

Byte DisplayIdCodeOfAspectRatio(T_ASPECT_RATIO ratio)
{
    for (const T_ASPECT_CODE& entry : ASPECT_CODES)
    {
        if (entry.ratio == ratio)
        {
            return entry.code;
        }
    }
    return 8;
}

Byte KeptAspectCode(Byte byte)
{
    const Byte code = static_cast<Byte>(byte & 0x0F);
    // Codes 0-8 each have a ratio of their own and are rebuilt from it, so only a code above 8 is
    // kept.
    return code > 8 ? code : Byte(0);
}

Byte AspectCodeToWrite(T_ASPECT_RATIO ratio, Byte keptCode)
{
    const Byte code = static_cast<Byte>(keptCode & 0x0F);
    // With kept code 12, a ratio that is still ASPECT_UNDEFINED writes 12 back, while 16:9 writes
    // 4; a kept code of 0 always falls through to the table.
    if (ratio == ASPECT_UNDEFINED && code > 8)
    {
        return code;
    }
    return DisplayIdCodeOfAspectRatio(ratio);
}

void StoreTimingPayload(CLASS_ABSTRACT_DATA_BLOCK& block, Byte tag, const QByteArray& payload)
{
    block.SetPayloadLength(static_cast<SDWord>(payload.size()));
    block.SetTag(tag);
    block.BuildRawData(payload);
}

DWord WholeHertzRefreshRate(QWord pixelClock, DWord hTotal, DWord vTotal)
{
    // Two truncating divisions: 148,500,000 / 2200 / 1125 gives 60, so the result is 60000, and a
    // 59.94 Hz timing gives 59000.
    const QWord refreshHz = (hTotal == 0 || vTotal == 0) ? 0 : pixelClock / hTotal / vTotal;
    return static_cast<DWord>(refreshHz * 1000);
}

T_CVT_PARAMETERS ShortTimingCvtRequest(Word hActive, Word vActive, SDWord refreshRateHz, DWord blankingType,
                                       Bool interlaced)
{
    T_CVT_PARAMETERS request;
    request.hActive = hActive;
    request.vActive = vActive;
    // Whole hertz in, millihertz out: 60 becomes 60000.
    request.refreshRate = static_cast<DWord>(refreshRateHz) * 1000U;
    request.margin = 0;
    request.blankingType = blankingType;
    request.interlaced = interlaced;
    request.exactClock = true;
    request.hBlankV3 = 80;
    return request;
}
