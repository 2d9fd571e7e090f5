#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"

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

DWord Word16(const Byte* bytes)
{
    return DWord(bytes[0]) | (DWord(bytes[1]) << 8);
}

void PutWord16(Byte* bytes, DWord value)
{
    bytes[0] = static_cast<Byte>(value & 0xFF);
    bytes[1] = static_cast<Byte>((value >> 8) & 0xFF);
}

// Value minus 1 in unsigned 32-bit arithmetic; the caller masks it to its field.
DWord Less1(SDWord value)
{
    return static_cast<DWord>(value) - 1U;
}
} // namespace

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
    if (GetTag() != TAG)
    {
        valid = false;
        return;
    }
    // Only whole descriptors that the block really holds are decoded.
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
    for (const T_ASPECT_CODE& entry : ASPECT_CODES)
    {
        if (entry.code == code)
        {
            return entry.ratio;
        }
    }
    return ASPECT_UNDEFINED;
}

Byte CLASS_VIDEO_TIMING_BLOCK_TYPE1::CodeOfAspectRatio(T_ASPECT_RATIO ratio)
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

CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE1::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    const QWord rawClock = QWord(d[0]) | (QWord(d[1]) << 8) | (QWord(d[2]) << 16);
    timing.pixelClock = (rawClock + 1) * 10000;
    timing.preferred = (d[3] & 0x80) != 0;
    timing.stereo3dSupport = (d[3] >> 5) & 0x03;
    timing.interlaced = (d[3] & 0x10) != 0;
    timing.aspectRatio = AspectRatioOfCode(static_cast<Byte>(d[3] & 0x0F));

    timing.hActive = static_cast<SDWord>(Word16(d + 4) + 1);
    const SDWord hBlank = static_cast<SDWord>(Word16(d + 6) + 1);
    timing.hFrontPorch = static_cast<SDWord>((Word16(d + 8) & 0x7FFF) + 1);
    timing.hSyncPositive = (Word16(d + 8) & 0x8000) != 0;
    timing.hSyncWidth = static_cast<SDWord>(Word16(d + 10) + 1);
    timing.hBackPorch = hBlank - timing.hFrontPorch - timing.hSyncWidth;

    timing.vActive = static_cast<SDWord>(Word16(d + 12) + 1);
    const SDWord vBlank = static_cast<SDWord>(Word16(d + 14) + 1);
    timing.vFrontPorch = static_cast<SDWord>((Word16(d + 16) & 0x7FFF) + 1);
    timing.vSyncPositive = (Word16(d + 16) & 0x8000) != 0;
    timing.vSyncWidth = static_cast<SDWord>(Word16(d + 18) + 1);
    timing.vBackPorch = vBlank - timing.vFrontPorch - timing.vSyncWidth;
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
    d[0] = static_cast<Byte>(rawClock & 0xFF);
    d[1] = static_cast<Byte>((rawClock >> 8) & 0xFF);
    d[2] = static_cast<Byte>((rawClock >> 16) & 0xFF);
    d[3] = static_cast<Byte>((timing.preferred ? 0x80 : 0) |
                             ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
                             (timing.interlaced ? 0x10 : 0) | CodeOfAspectRatio(timing.aspectRatio));

    const DWord hBlank = static_cast<DWord>(timing.hFrontPorch) + static_cast<DWord>(timing.hSyncWidth) +
                         static_cast<DWord>(timing.hBackPorch);
    PutWord16(d + 4, Less1(timing.hActive));
    PutWord16(d + 6, hBlank - 1U);
    PutWord16(d + 8, (Less1(timing.hFrontPorch) & 0x7FFF) | (timing.hSyncPositive ? 0x8000 : 0));
    PutWord16(d + 10, Less1(timing.hSyncWidth));

    const DWord vBlank = static_cast<DWord>(timing.vFrontPorch) + static_cast<DWord>(timing.vSyncWidth) +
                         static_cast<DWord>(timing.vBackPorch);
    PutWord16(d + 12, Less1(timing.vActive));
    PutWord16(d + 14, vBlank - 1U);
    PutWord16(d + 16, (Less1(timing.vFrontPorch) & 0x7FFF) | (timing.vSyncPositive ? 0x8000 : 0));
    PutWord16(d + 18, Less1(timing.vSyncWidth));
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::UpdateRawData()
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

void CLASS_VIDEO_TIMING_BLOCK_TYPE1::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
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
        format.pixelClock = timing.pixelClock;
        format.hTotal = static_cast<Word>(hTotal);
        format.vTotal = static_cast<Word>(vTotal);
        // Whole hertz; a zero total (a timing never filled in) gives rate 0
        // instead of a division by zero.
        const QWord refreshHz = (hTotal == 0 || vTotal == 0) ? 0 : timing.pixelClock / hTotal / vTotal;
        format.refreshRate = static_cast<DWord>(refreshHz * 1000);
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
        format.aspectRatio = timing.aspectRatio;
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
