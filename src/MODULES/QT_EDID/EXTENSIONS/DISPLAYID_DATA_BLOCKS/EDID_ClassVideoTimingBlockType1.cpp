#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

namespace
{
// The horizontal (bytes 4-11) and the vertical (bytes 12-19) halves of a
// descriptor share one layout of four little-endian words: active - 1,
// blank - 1, front porch - 1 in bits 14-0 with the sync polarity in bit 15,
// sync width - 1. The back porch is what the blank leaves.
void DecodeDirection(const Byte* d, SDWord& active, SDWord& frontPorch, Bool& syncPositive, SDWord& syncWidth,
                     SDWord& backPorch)
{
    // Example: active word 1919 gives 1920, blank word 279 gives 280, front porch word 0x8057
    // gives 88 with positive sync, sync word 43 gives 44, and the back porch is 280 - 88 - 44 =
    // 148.
    active = static_cast<SDWord>(ReadLe16(d) + 1);
    const SDWord blank = static_cast<SDWord>(ReadLe16(d + 2) + 1);
    // The polarity bit is masked off before the +1, so the porch stays within 1-32768.
    frontPorch = static_cast<SDWord>((ReadLe16(d + 4) & 0x7FFF) + 1);
    syncPositive = (ReadLe16(d + 4) & 0x8000) != 0;
    syncWidth = static_cast<SDWord>(ReadLe16(d + 6) + 1);
    // The back porch is not stored in the descriptor; it comes out negative when the front porch
    // and the sync width together exceed the blank.
    backPorch = blank - frontPorch - syncWidth;
}

void EncodeDirection(Byte* d, SDWord active, DWord blank, SDWord frontPorch, Bool syncPositive,
                     SDWord syncWidth)
{
    WriteLe16(d, FieldLess1(active));
    WriteLe16(d + 2, blank - 1U);
    // The porch is cut to 15 bits, so it never reaches the polarity bit.
    WriteLe16(d + 4, (FieldLess1(frontPorch) & 0x7FFF) | (syncPositive ? 0x8000 : 0));
    WriteLe16(d + 6, FieldLess1(syncWidth));
}
} // namespace

// The reserved bytes are not compared, so timings that differ only in a kept aspect code are
// equal.
bool CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING::operator==(const T_TIMING& other) const
{
    return pixelClock == other.pixelClock && preferred == other.preferred &&
           stereo3dSupport == other.stereo3dSupport && interlaced == other.interlaced &&
           aspectRatio == other.aspectRatio && hActive == other.hActive && hSyncWidth == other.hSyncWidth &&
           hFrontPorch == other.hFrontPorch && hBackPorch == other.hBackPorch && vActive == other.vActive &&
           vSyncWidth == other.vSyncWidth && vFrontPorch == other.vFrontPorch &&
           vBackPorch == other.vBackPorch && vSyncPositive == other.vSyncPositive &&
           hSyncPositive == other.hSyncPositive;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE1::CLASS_VIDEO_TIMING_BLOCK_TYPE1()
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE1::CLASS_VIDEO_TIMING_BLOCK_TYPE1(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    // A block with another tag keeps both lists empty.
    if (GetTag() != TAG)
    {
        valid = false;
        return;
    }
    // Only whole descriptors that the block really holds are decoded.
    DecodeDescriptorList(*this, PayloadBytes(0, GetAvailablePayloadSize()), descriptors, timings);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE1::~CLASS_VIDEO_TIMING_BLOCK_TYPE1() = default;

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING> CLASS_VIDEO_TIMING_BLOCK_TYPE1::GetTimings() const
{
    return timings;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::SetTimings(const QList<T_TIMING>& newTimings)
{
    timings = newTimings;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE1::GetDescriptors() const
{
    return descriptors;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors)
{
    descriptors = newDescriptors;
}

T_ASPECT_RATIO CLASS_VIDEO_TIMING_BLOCK_TYPE1::AspectRatioOfCode(Byte code)
{
    return DisplayIdAspectRatioOfCode(code);
}

Byte CLASS_VIDEO_TIMING_BLOCK_TYPE1::CodeOfAspectRatio(T_ASPECT_RATIO ratio)
{
    return DisplayIdCodeOfAspectRatio(ratio);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE1::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    timing.pixelClock = Clock10kHzToHertz(d);
    timing.preferred = (d[3] & 0x80) != 0;
    timing.stereo3dSupport = (d[3] >> 5) & 0x03;
    timing.interlaced = (d[3] & 0x10) != 0;
    timing.aspectRatio = AspectRatioOfCode(static_cast<Byte>(d[3] & 0x0F));
    // Whatever KeptAspectCode returns is kept in reserved byte 3, so that AspectCodeToWrite gets
    // it back at encoding.
    timing.reserved.bytes[3] = KeptAspectCode(d[3]);
    DecodeDirection(d + 4, timing.hActive, timing.hFrontPorch, timing.hSyncPositive, timing.hSyncWidth,
                    timing.hBackPorch);
    DecodeDirection(d + 12, timing.vActive, timing.vFrontPorch, timing.vSyncPositive, timing.vSyncWidth,
                    timing.vBackPorch);
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE1::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    // Nearest 10 kHz step, so that a clock entered in hertz that lies a hair
    // below a step does not lose it.
    const QWord rawClock = (timing.pixelClock + 5000) / 10000 - 1;
    WriteLe24(d, rawClock);
    // Stereo support is masked to two bits, so a larger value cannot spill into the preferred or
    // interlaced bits.
    d[3] = static_cast<Byte>(
        (timing.preferred ? 0x80 : 0) | ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
        (timing.interlaced ? 0x10 : 0) | AspectCodeToWrite(timing.aspectRatio, timing.reserved.bytes[3]));
    // HorizontalBlank and VerticalBlank supply the blanks, which the record does not hold;
    // DecodeDirection recovers the back porch from them.
    EncodeDirection(d + 4, timing.hActive, HorizontalBlank(timing), timing.hFrontPorch, timing.hSyncPositive,
                    timing.hSyncWidth);
    EncodeDirection(d + 12, timing.vActive, VerticalBlank(timing), timing.vFrontPorch, timing.vSyncPositive,
                    timing.vSyncWidth);
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::UpdateRawData()
{
    StoreTimingPayload(*this, TAG, EncodeDescriptorList(*this, timings, descriptors));
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    const T_TIMING* timing = FirstPreferredTiming(timings);
    if (timing == nullptr)
    {
        return;
    }
    // The refresh rate is computed from the clock and the horizontal and vertical totals; the
    // aspect ratio is the one decoded from the timing's code.
    const DWord refreshRate =
        WholeHertzRefreshRate(timing->pixelClock, HorizontalTotal(*timing), VerticalTotal(*timing));
    FillDetailedTimingFormat(*timing, timing->pixelClock, refreshRate, timing->aspectRatio, format);
}
