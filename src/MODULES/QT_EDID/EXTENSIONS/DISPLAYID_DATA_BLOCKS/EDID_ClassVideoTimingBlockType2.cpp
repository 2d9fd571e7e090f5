#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"

#include <cmath>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

namespace
{
// A clock held as a double to whole hertz (truncated), 0 when it is negative
// or not a number.
QWord ClockToHertz(double clock)
{
    // The negated test also catches NaN, which fails every comparison.
    if (!(clock > 0.0))
    {
        return 0;
    }
    // The constant rounds to 2^64 as a double, so this catches every clock too large for a QWord,
    // whose conversion would be undefined.
    if (clock >= 18446744073709551615.0)
    {
        return ~QWord(0);
    }
    return static_cast<QWord>(clock);
}
} // namespace

// The reserved bytes are not compared.
bool CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING::operator==(const T_TIMING& other) const
{
    return pixelClock == other.pixelClock && preferred == other.preferred &&
           stereo3dSupport == other.stereo3dSupport && interlaced == other.interlaced &&
           hActive == other.hActive && hSyncWidth == other.hSyncWidth && hFrontPorch == other.hFrontPorch &&
           hBackPorch == other.hBackPorch && vActive == other.vActive && vSyncWidth == other.vSyncWidth &&
           vFrontPorch == other.vFrontPorch && vBackPorch == other.vBackPorch &&
           vSyncPositive == other.vSyncPositive && hSyncPositive == other.hSyncPositive;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::CLASS_VIDEO_TIMING_BLOCK_TYPE2()
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::CLASS_VIDEO_TIMING_BLOCK_TYPE2(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    if (GetTag() != TAG)
    {
        valid = false;
        return;
    }
    DecodeDescriptorList(*this, PayloadBytes(0, GetAvailablePayloadSize()), descriptors, timings);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::~CLASS_VIDEO_TIMING_BLOCK_TYPE2() = default;

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING> CLASS_VIDEO_TIMING_BLOCK_TYPE2::GetTimings() const
{
    return timings;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::SetTimings(const QList<T_TIMING>& newTimings)
{
    timings = newTimings;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE2::GetDescriptors() const
{
    return descriptors;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors)
{
    descriptors = newDescriptors;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE2::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    timing.pixelClock = static_cast<double>(Clock10kHzToHertz(d));
    timing.preferred = (d[3] & 0x80) != 0;
    timing.stereo3dSupport = (d[3] >> 5) & 0x03;
    timing.interlaced = (d[3] & 0x10) != 0;
    // Unlike Type I, the sync polarities sit in byte 3, bits 3 and 2.
    timing.hSyncPositive = (d[3] & 0x08) != 0;
    timing.vSyncPositive = (d[3] & 0x04) != 0;

    // Nine bits, the top one in byte 5 bit 0, plus 1, in eights: byte 4 0xEF with bit 0 clear
    // gives 240 x 8 = 1920 pixels.
    timing.hActive = static_cast<SDWord>((((DWord(d[5]) & 0x01) << 8) | d[4]) + 1) * 8;
    // Byte 5 bits 7-1, plus 1, in eights: byte 5 0x44 gives 35 x 8 = 280 pixels.
    const SDWord hBlank = static_cast<SDWord>((d[5] >> 1) + 1) * 8;
    timing.hSyncWidth = static_cast<SDWord>((d[6] & 0x0F) + 1) * 8;
    // Sync width and front porch share byte 6 with four bits each, so each lies in 8-128 pixels.
    timing.hFrontPorch = static_cast<SDWord>((d[6] >> 4) + 1) * 8;
    timing.hBackPorch = hBlank - timing.hFrontPorch - timing.hSyncWidth;

    // Vertical values are counted in lines: twelve bits of active lines, with the top four in byte
    // 8 bits 3-0.
    timing.vActive = static_cast<SDWord>((((DWord(d[8]) & 0x0F) << 8) | d[7]) + 1);
    // The blank ranges over 1-256 lines, and the sync width and front porch over 1-16 each.
    const SDWord vBlank = static_cast<SDWord>(d[9]) + 1;
    timing.vSyncWidth = static_cast<SDWord>(d[10] & 0x0F) + 1;
    timing.vFrontPorch = static_cast<SDWord>(d[10] >> 4) + 1;
    timing.vBackPorch = vBlank - timing.vFrontPorch - timing.vSyncWidth;
    // Byte 3 bits 1-0 and byte 8 bits 7-4 belong to no field and are kept for the encoder.
    timing.reserved.bytes[3] = static_cast<Byte>(d[3] & 0x03);
    timing.reserved.bytes[8] = static_cast<Byte>(d[8] & 0xF0);
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE2::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    // Example: 148,500,000 Hz is 14850 steps of 10 kHz, stored as 14849.
    const DWord rawClock = static_cast<DWord>(RoundToInteger(timing.pixelClock / 10000.0)) - 1U;
    WriteLe24(d, rawClock);
    d[3] = static_cast<Byte>((timing.preferred ? 0x80 : 0) |
                             ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
                             (timing.interlaced ? 0x10 : 0) | (timing.hSyncPositive ? 0x08 : 0) |
                             (timing.vSyncPositive ? 0x04 : 0) | (timing.reserved.bytes[3] & 0x03));

    // NearestEightsLess1 turns each horizontal value into the eights-less-one form that decoding
    // undoes; the masks below then cut the values to 9, 7, 4 and 4 bits.
    const DWord hActive = NearestEightsLess1(timing.hActive);
    const SDWord hBlankPixels = static_cast<SDWord>(HorizontalBlank(timing));
    d[4] = static_cast<Byte>(hActive & 0xFF);
    d[5] = static_cast<Byte>(((hActive >> 8) & 0x01) | ((NearestEightsLess1(hBlankPixels) & 0x7F) << 1));
    d[6] = static_cast<Byte>((NearestEightsLess1(timing.hSyncWidth) & 0x0F) |
                             ((NearestEightsLess1(timing.hFrontPorch) & 0x0F) << 4));

    const DWord vActive = FieldLess1(timing.vActive);
    // Only the low 8 bits of blank - 1 fit in byte 9.
    const DWord vBlank = VerticalBlank(timing) - 1U;
    d[7] = static_cast<Byte>(vActive & 0xFF);
    // The kept high bits of byte 8 go back beside the top bits of the active lines.
    d[8] = static_cast<Byte>(((vActive >> 8) & 0x0F) | (timing.reserved.bytes[8] & 0xF0));
    d[9] = static_cast<Byte>(vBlank & 0xFF);
    d[10] = static_cast<Byte>((FieldLess1(timing.vSyncWidth) & 0x0F) |
                              ((FieldLess1(timing.vFrontPorch) & 0x0F) << 4));
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::UpdateRawData()
{
    StoreTimingPayload(*this, TAG, EncodeDescriptorList(*this, timings, descriptors));
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    const T_TIMING* timing = FirstPreferredTiming(timings);
    if (timing == nullptr)
    {
        return;
    }
    const QWord pixelClock = ClockToHertz(timing->pixelClock);
    const DWord hTotal = HorizontalTotal(*timing);
    const DWord vTotal = VerticalTotal(*timing);
    // Rate in double arithmetic, truncated to millihertz; a zero total
    // gives rate 0 instead of a division by zero.
    double rate = 0.0;
    if (hTotal != 0 && vTotal != 0)
    {
        // Example: 148,500,000 Hz over totals 2200 and 1125 gives 60 Hz, so the rate is 60000.
        rate = std::trunc(static_cast<double>(pixelClock) / hTotal / vTotal * 1000.0);
    }
    // A rate beyond the DWord range saturates instead of being converted out of range.
    const DWord refreshRate = rate >= 4294967295.0 ? 0xFFFFFFFFU : static_cast<DWord>(rate);
    // Type II has no aspect code, so the ratio is left undefined.
    FillDetailedTimingFormat(*timing, pixelClock, refreshRate, ASPECT_UNDEFINED, format);
}
