#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"

namespace
{
DWord Less1(SDWord value)
{
    return static_cast<DWord>(value) - 1U;
}
} // namespace

bool CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING::operator==(const T_TIMING& other) const
{
    return timingFormula == other.timingFormula && fractionalRate == other.fractionalRate &&
           stereo3dSupport == other.stereo3dSupport && preferred == other.preferred &&
           hActive == other.hActive && vActive == other.vActive && refreshRate == other.refreshRate;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE5::CLASS_VIDEO_TIMING_BLOCK_TYPE5()
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE5::CLASS_VIDEO_TIMING_BLOCK_TYPE5(const QByteArray& data)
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

CLASS_VIDEO_TIMING_BLOCK_TYPE5::~CLASS_VIDEO_TIMING_BLOCK_TYPE5() = default;

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING> CLASS_VIDEO_TIMING_BLOCK_TYPE5::GetTimings() const
{
    return timings;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::SetTimings(const QList<T_TIMING>& newTimings)
{
    timings = newTimings;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE5::GetDescriptors() const
{
    return descriptors;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors)
{
    descriptors = newDescriptors;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE5::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    const SDWord formula = d[0] & 0x03;
    timing.timingFormula = formula == 3 ? 2 : formula;
    timing.fractionalRate = (d[0] & 0x10) != 0;
    timing.stereo3dSupport = (d[0] >> 5) & 0x03;
    timing.preferred = (d[0] & 0x80) != 0;
    timing.hActive = static_cast<SDWord>((DWord(d[2]) | (DWord(d[3]) << 8)) + 1);
    timing.vActive = static_cast<SDWord>((DWord(d[4]) | (DWord(d[5]) << 8)) + 1);
    timing.refreshRate = static_cast<SDWord>(d[6]) + 1;
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE5::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    d[0] = static_cast<Byte>(
        (timing.preferred ? 0x80 : 0) | ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
        (timing.fractionalRate ? 0x10 : 0) | (static_cast<DWord>(timing.timingFormula) & 0x03));
    d[1] = 0;
    const DWord hActive = Less1(timing.hActive);
    const DWord vActive = Less1(timing.vActive);
    d[2] = static_cast<Byte>(hActive & 0xFF);
    d[3] = static_cast<Byte>((hActive >> 8) & 0xFF);
    d[4] = static_cast<Byte>(vActive & 0xFF);
    d[5] = static_cast<Byte>((vActive >> 8) & 0xFF);
    d[6] = static_cast<Byte>(Less1(timing.refreshRate) & 0xFF);
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::UpdateRawData()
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

T_CVT_PARAMETERS CLASS_VIDEO_TIMING_BLOCK_TYPE5::BuildCvtRequest(const T_TIMING& timing)
{
    T_CVT_PARAMETERS request;
    request.hActive = static_cast<Word>(timing.hActive);
    request.vActive = static_cast<Word>(timing.vActive);
    request.refreshRate = static_cast<DWord>(timing.refreshRate) * 1000U;
    request.margin = 0;
    request.blankingType = CVT_REDUCED_BLANKING_V3;
    request.interlaced = false;
    request.exactClock = true;
    request.hBlankV3 = 80;
    return request;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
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
