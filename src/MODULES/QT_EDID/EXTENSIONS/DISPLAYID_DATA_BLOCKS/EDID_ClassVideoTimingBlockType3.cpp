#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"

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

bool CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING::operator==(const T_TIMING& other) const
{
    return preferred == other.preferred && reducedBlanking == other.reducedBlanking &&
           aspectRatio == other.aspectRatio && hActive == other.hActive && interlaced == other.interlaced &&
           refreshRate == other.refreshRate;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::CLASS_VIDEO_TIMING_BLOCK_TYPE3()
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::CLASS_VIDEO_TIMING_BLOCK_TYPE3(const QByteArray& data)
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
        for (SDWord i = 0; i < DESCRIPTOR_SIZE; ++i)
        {
            descriptor.bytes[i] = PayloadByte(k * DESCRIPTOR_SIZE + i);
        }
        descriptors.append(descriptor);
        timings.append(DecodeTimingDescriptor(descriptor));
    }
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::~CLASS_VIDEO_TIMING_BLOCK_TYPE3() = default;

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING> CLASS_VIDEO_TIMING_BLOCK_TYPE3::GetTimings() const
{
    return timings;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::SetTimings(const QList<T_TIMING>& newTimings)
{
    timings = newTimings;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE3::GetDescriptors() const
{
    return descriptors;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors)
{
    descriptors = newDescriptors;
}

T_ASPECT_RATIO CLASS_VIDEO_TIMING_BLOCK_TYPE3::AspectRatioOfCode(Byte code)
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

Byte CLASS_VIDEO_TIMING_BLOCK_TYPE3::CodeOfAspectRatio(T_ASPECT_RATIO ratio)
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

CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE3::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    timing.preferred = (d[0] & 0x80) != 0;
    timing.reducedBlanking = (d[0] & 0x70) != 0;
    timing.aspectRatio = AspectRatioOfCode(static_cast<Byte>(d[0] & 0x0F));
    timing.hActive = (static_cast<SDWord>(d[1]) + 1) * 8;
    timing.interlaced = (d[2] & 0x80) != 0;
    timing.refreshRate = static_cast<SDWord>(d[2] & 0x7F) + 1;
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE3::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    const SDWord eights = timing.hActive >= 0 ? (timing.hActive / 8 + (timing.hActive % 8 >= 4 ? 1 : 0)) : 0;
    d[0] = static_cast<Byte>((timing.preferred ? 0x80 : 0) | (timing.reducedBlanking ? 0x10 : 0) |
                             CodeOfAspectRatio(timing.aspectRatio));
    d[1] = static_cast<Byte>((static_cast<DWord>(eights) - 1U) & 0xFF);
    d[2] = static_cast<Byte>((timing.interlaced ? 0x80 : 0) |
                             ((static_cast<DWord>(timing.refreshRate) - 1U) & 0x7F));
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::UpdateRawData()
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

T_CVT_PARAMETERS CLASS_VIDEO_TIMING_BLOCK_TYPE3::BuildCvtRequest(const T_TIMING& timing)
{
    T_CVT_PARAMETERS request;
    request.hActive = static_cast<Word>(timing.hActive);
    // Scaling by the ratio's own terms keeps 4:3 exact (a ratio in thousandths
    // would give 1439 lines for 1920).
    // Not defined and 1:1 (which has no entry in the ratio tables) ask for
    // height 0, so that the generator computes nothing.
    const Bool hasTerms = timing.aspectRatio < ASPECT_UNDEFINED;
    const DWord width = hasTerms ? GetAspectRatioWidth(timing.aspectRatio) : 0;
    const DWord height = hasTerms ? GetAspectRatioHeight(timing.aspectRatio) : 0;
    request.vActive = width == 0 ? Word(0) : static_cast<Word>(DWord(request.hActive) * height / width);
    request.refreshRate = static_cast<DWord>(timing.refreshRate) * 1000U;
    request.margin = 0;
    request.blankingType = timing.reducedBlanking ? CVT_REDUCED_BLANKING_V1 : CVT_CRT;
    request.interlaced = timing.interlaced;
    request.exactClock = true;
    request.hBlankV3 = 80;
    return request;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    for (const T_TIMING& timing : timings)
    {
        if (timing.preferred)
        {
            const T_CVT_PARAMETERS request = BuildCvtRequest(timing);
            ComputeCvtFormat(&request, &format);
            return;
        }
    }
}
