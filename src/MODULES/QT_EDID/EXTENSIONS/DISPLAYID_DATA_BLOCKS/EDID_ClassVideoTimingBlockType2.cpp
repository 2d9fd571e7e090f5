#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"

#include <cmath>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

namespace
{
// A horizontal value in pixels to its field: the nearest multiple of 8,
// counted in eights, minus 1 (unsigned; the caller masks it to its bits).
DWord EightsLess1(SDWord pixels)
{
    const SDWord eights = pixels >= 0 ? (pixels / 8 + (pixels % 8 >= 4 ? 1 : 0)) : 0;
    return static_cast<DWord>(eights) - 1U;
}

DWord Less1(SDWord value)
{
    return static_cast<DWord>(value) - 1U;
}

// A clock held as a double to whole hertz (truncated), 0 when it is negative
// or not a number.
QWord ClockToHertz(double clock)
{
    if (!(clock > 0.0))
    {
        return 0;
    }
    if (clock >= 18446744073709551615.0)
    {
        return ~QWord(0);
    }
    return static_cast<QWord>(clock);
}
} // namespace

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
    const SDWord count = GetAvailablePayloadSize() / DESCRIPTOR_SIZE;
    for (SDWord k = 0; k < count; ++k)
    {
        T_DESCRIPTOR descriptor;
        const QByteArray bytes = PayloadBytes(k * DESCRIPTOR_SIZE, DESCRIPTOR_SIZE);
        for (SDWord i = 0; i < DESCRIPTOR_SIZE; ++i)
        {
            descriptor.bytes[i] = static_cast<Byte>(bytes.at(i));
        }
        descriptors.append(descriptor);
        timings.append(DecodeTimingDescriptor(descriptor));
    }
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
    // 64-bit arithmetic: the 24-bit field reaches 167,772,160,000 Hz.
    const QWord rawClock = QWord(d[0]) | (QWord(d[1]) << 8) | (QWord(d[2]) << 16);
    timing.pixelClock = static_cast<double>((rawClock + 1) * 10000);
    timing.preferred = (d[3] & 0x80) != 0;
    timing.stereo3dSupport = (d[3] >> 5) & 0x03;
    timing.interlaced = (d[3] & 0x10) != 0;
    timing.hSyncPositive = (d[3] & 0x08) != 0;
    timing.vSyncPositive = (d[3] & 0x04) != 0;

    timing.hActive = static_cast<SDWord>((((DWord(d[5]) & 0x01) << 8) | d[4]) + 1) * 8;
    const SDWord hBlank = static_cast<SDWord>((d[5] >> 1) + 1) * 8;
    timing.hSyncWidth = static_cast<SDWord>((d[6] & 0x0F) + 1) * 8;
    timing.hFrontPorch = static_cast<SDWord>((d[6] >> 4) + 1) * 8;
    timing.hBackPorch = hBlank - timing.hFrontPorch - timing.hSyncWidth;

    timing.vActive = static_cast<SDWord>((((DWord(d[8]) & 0x0F) << 8) | d[7]) + 1);
    const SDWord vBlank = static_cast<SDWord>(d[9]) + 1;
    timing.vSyncWidth = static_cast<SDWord>(d[10] & 0x0F) + 1;
    timing.vFrontPorch = static_cast<SDWord>(d[10] >> 4) + 1;
    timing.vBackPorch = vBlank - timing.vFrontPorch - timing.vSyncWidth;
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE2::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    const DWord rawClock = static_cast<DWord>(RoundToInteger(timing.pixelClock / 10000.0)) - 1U;
    d[0] = static_cast<Byte>(rawClock & 0xFF);
    d[1] = static_cast<Byte>((rawClock >> 8) & 0xFF);
    d[2] = static_cast<Byte>((rawClock >> 16) & 0xFF);
    d[3] = static_cast<Byte>((timing.preferred ? 0x80 : 0) |
                             ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
                             (timing.interlaced ? 0x10 : 0) | (timing.hSyncPositive ? 0x08 : 0) |
                             (timing.vSyncPositive ? 0x04 : 0));

    const DWord hActive = EightsLess1(timing.hActive);
    const SDWord hBlankPixels =
        static_cast<SDWord>(static_cast<DWord>(timing.hFrontPorch) + static_cast<DWord>(timing.hSyncWidth) +
                            static_cast<DWord>(timing.hBackPorch));
    d[4] = static_cast<Byte>(hActive & 0xFF);
    d[5] = static_cast<Byte>(((hActive >> 8) & 0x01) | ((EightsLess1(hBlankPixels) & 0x7F) << 1));
    d[6] = static_cast<Byte>((EightsLess1(timing.hSyncWidth) & 0x0F) |
                             ((EightsLess1(timing.hFrontPorch) & 0x0F) << 4));

    const DWord vActive = Less1(timing.vActive);
    const DWord vBlank = static_cast<DWord>(timing.vFrontPorch) + static_cast<DWord>(timing.vSyncWidth) +
                         static_cast<DWord>(timing.vBackPorch) - 1U;
    d[7] = static_cast<Byte>(vActive & 0xFF);
    d[8] = static_cast<Byte>((vActive >> 8) & 0x0F);
    d[9] = static_cast<Byte>(vBlank & 0xFF);
    d[10] = static_cast<Byte>((Less1(timing.vSyncWidth) & 0x0F) | ((Less1(timing.vFrontPorch) & 0x0F) << 4));
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::UpdateRawData()
{
    descriptors.clear();
    QByteArray payload;
    payload.reserve(timings.size() * DESCRIPTOR_SIZE);
    for (const T_TIMING& timing : std::as_const(timings))
    {
        const T_DESCRIPTOR descriptor = EncodeTimingDescriptor(timing);
        descriptors.append(descriptor);
        payload.append(reinterpret_cast<const char*>(descriptor.bytes), DESCRIPTOR_SIZE);
    }
    SetPayloadLength(static_cast<SDWord>(payload.size()));
    SetTag(TAG);
    BuildRawData(payload);
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE2::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    for (const T_TIMING& timing : timings)
    {
        if (!timing.preferred)
        {
            continue;
        }
        const DWord hTotal = static_cast<DWord>(timing.hActive) + static_cast<DWord>(timing.hSyncWidth) +
                             static_cast<DWord>(timing.hFrontPorch) + static_cast<DWord>(timing.hBackPorch);
        const DWord vTotal = static_cast<DWord>(timing.vActive) + static_cast<DWord>(timing.vSyncWidth) +
                             static_cast<DWord>(timing.vFrontPorch) + static_cast<DWord>(timing.vBackPorch);
        format.pixelClock = ClockToHertz(timing.pixelClock);
        format.hTotal = static_cast<Word>(hTotal);
        format.vTotal = static_cast<Word>(vTotal);
        // Rate in double arithmetic, truncated to millihertz; a zero total
        // gives rate 0 instead of a division by zero.
        double rate = 0.0;
        if (hTotal != 0 && vTotal != 0)
        {
            rate = std::trunc(static_cast<double>(format.pixelClock) / hTotal / vTotal * 1000.0);
        }
        format.refreshRate = rate >= 4294967295.0 ? 0xFFFFFFFFU : static_cast<DWord>(rate);
        format.lineRate = static_cast<DWord>(vTotal * format.refreshRate / 1000);
        format.vSync = static_cast<Byte>(timing.vSyncWidth);
        format.vBackPorch = static_cast<Word>(timing.vBackPorch);
        format.vActive = static_cast<Word>(timing.vActive);
        format.vFrontPorch = static_cast<Word>(timing.vFrontPorch);
        format.vBackPorch2 = 0;
        format.vActive2 = 0;
        format.vFrontPorch2 = 0;
        format.hSync = static_cast<Word>(timing.hSyncWidth);
        format.hBackPorch = static_cast<Word>(timing.hBackPorch);
        format.hActive = static_cast<Word>(timing.hActive);
        format.hFrontPorch = static_cast<Word>(timing.hFrontPorch);
        format.broadcastWord1 = 0;
        format.broadcastWord2 = 0;
        format.interlaced = 0;
        format.field2StartLine = 0;
        format.aspectRatio = ASPECT_UNDEFINED;
        format.scanType = timing.interlaced ? SCAN_TYPE_INTERLACED_1 : SCAN_TYPE_PROGRESSIVE;
        format.source = FORMAT_SOURCE_DISPLAYID;
        format.family = FORMAT_FAMILY_COMPUTER;
        format.broadcastFlag1 = 0;
        format.broadcastFlag2 = 0;
        format.vSyncPositive = timing.vSyncPositive ? 1 : 0;
        format.hSyncPositive = timing.hSyncPositive ? 1 : 0;
        format.pixelRepetition = 1;
        return;
    }
}
