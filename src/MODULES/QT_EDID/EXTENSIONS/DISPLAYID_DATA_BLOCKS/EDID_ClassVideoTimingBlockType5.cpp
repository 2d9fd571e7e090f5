/*
 * Reads and writes DisplayID Type V short timing blocks of 7-byte descriptors, each decoded into a
 * T_TIMING kept beside its raw copy. The constructor checks the tag and hands the payload to the
 * shared list decoder. SetTimings only replaces the timing list, and UpdateRawData re-encodes that
 * list into the block's payload. GetPreferredFormat asks the CVT generator for the reduced
 * blanking v3 timing of the first preferred entry.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

// The reserved copy is not compared, so a timing read with a stored formula 3 equals one set to
// formula 2.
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
    DecodeDescriptorList(*this, PayloadBytes(0, GetAvailablePayloadSize()), descriptors, timings);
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
    // Formula 3 folds into 2 here, and the reserved copy below remembers that it was 3.
    timing.timingFormula = formula == 3 ? 2 : formula;
    timing.fractionalRate = (d[0] & 0x10) != 0;
    timing.stereo3dSupport = (d[0] >> 5) & 0x03;
    timing.preferred = (d[0] & 0x80) != 0;
    // Both sizes are stored less one: bytes 0x7F 0x07 read as 1919 + 1 = 1920, so the field runs
    // from 1 to 65536.
    timing.hActive = static_cast<SDWord>(ReadLe16(d + 2) + 1);
    timing.vActive = static_cast<SDWord>(ReadLe16(d + 4) + 1);
    timing.refreshRate = static_cast<SDWord>(d[6]) + 1;
    // Bits 3-2 are kept as read. Bits 1-0 are set to 3 only when the stored formula was 3, as a
    // marker for the encoder.
    timing.reserved.bytes[0] = static_cast<Byte>((d[0] & 0x0C) | (formula == 3 ? 0x03 : 0));
    timing.reserved.bytes[1] = d[1];
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE5::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    // A stored formula 3 reads as 2 and stays while the timing uses 2.
    const DWord formula = (timing.timingFormula == 2 && (timing.reserved.bytes[0] & 0x03) == 0x03)
                              ? DWord(3)
                              : static_cast<DWord>(timing.timingFormula) & 0x03;
    // The kept copy contributes only bits 3-2 here. Its bits 1-0 act solely as the formula 3
    // marker above and never reach d[0] directly.
    d[0] = static_cast<Byte>(
        (timing.preferred ? 0x80 : 0) | ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
        (timing.fractionalRate ? 0x10 : 0) | (timing.reserved.bytes[0] & 0x0C) | formula);
    // Byte 1 has no field and is written back exactly as it was read.
    d[1] = timing.reserved.bytes[1];
    WriteLe16(d + 2, FieldLess1(timing.hActive));
    WriteLe16(d + 4, FieldLess1(timing.vActive));
    // The refresh value is masked to its one-byte field, so anything wider loses its high bits.
    d[6] = static_cast<Byte>(FieldLess1(timing.refreshRate) & 0xFF);
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::UpdateRawData()
{
    StoreTimingPayload(*this, TAG, EncodeDescriptorList(*this, timings, descriptors));
}

T_CVT_PARAMETERS CLASS_VIDEO_TIMING_BLOCK_TYPE5::BuildCvtRequest(const T_TIMING& timing)
{
    // Interlaced is always false, since the descriptor has no interlace bit.
    return ShortTimingCvtRequest(static_cast<Word>(timing.hActive), static_cast<Word>(timing.vActive),
                                 timing.refreshRate, CVT_REDUCED_BLANKING_V3, false);
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE5::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    const T_TIMING* timing = FirstPreferredTiming(timings);
    if (timing != nullptr)
    {
        const T_CVT_PARAMETERS request = BuildCvtRequest(*timing);
        ComputeCvtFormat(&request, &format);
    }
}
