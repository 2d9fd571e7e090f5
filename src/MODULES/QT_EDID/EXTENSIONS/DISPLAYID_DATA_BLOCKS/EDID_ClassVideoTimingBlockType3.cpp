/*
 * Reads and writes DisplayID Type III short timing blocks. The constructor checks the tag and
 * hands the payload to the shared list decoder, which keeps each 3-byte descriptor beside its
 * decoded T_TIMING. The two lists are stored separately, and SetTimings changes only the timing
 * list, so UpdateRawData must run before the block's raw bytes reflect new timings.
 * GetPreferredFormat turns the first preferred timing into a CVT request and lets the CVT
 * generator fill the format.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

// The reserved copy is not compared, so two timings that differ only in kept reserved bits compare
// equal.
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
    DecodeDescriptorList(*this, PayloadBytes(0, GetAvailablePayloadSize()), descriptors, timings);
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
    return DisplayIdAspectRatioOfCode(code);
}

Byte CLASS_VIDEO_TIMING_BLOCK_TYPE3::CodeOfAspectRatio(T_ASPECT_RATIO ratio)
{
    return DisplayIdCodeOfAspectRatio(ratio);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE3::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    timing.preferred = (d[0] & 0x80) != 0;
    // Any non-zero formula sets reduced blanking, not just 001. For example, d[0] = 0xA2 gives
    // preferred, reduced blanking (formula 010) and aspect code 2.
    timing.reducedBlanking = (d[0] & 0x70) != 0;
    timing.aspectRatio = AspectRatioOfCode(static_cast<Byte>(d[0] & 0x0F));
    // The byte counts eights less one: 239 gives (239 + 1) * 8 = 1920, so the range is 8 to 2048.
    timing.hActive = (static_cast<SDWord>(d[1]) + 1) * 8;
    timing.interlaced = (d[2] & 0x80) != 0;
    timing.refreshRate = static_cast<SDWord>(d[2] & 0x7F) + 1;
    const Byte formula = static_cast<Byte>(d[0] & 0x70);
    // Only formulas above 001 are kept, so 000 and 001 come back through the boolean alone. The
    // low four bits are whatever KeptAspectCode returns for the aspect bits.
    timing.reserved.bytes[0] = static_cast<Byte>((formula > 0x10 ? formula : 0) | KeptAspectCode(d[0]));
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE3::EncodeTimingDescriptor(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    // A reserved formula code reads as reduced blanking and stays while the
    // timing still uses it.
    const Byte keptFormula = static_cast<Byte>(timing.reserved.bytes[0] & 0x70);
    // Clearing reducedBlanking drops a kept reserved formula. Setting it without a kept formula
    // writes 001.
    const Byte formula = timing.reducedBlanking ? (keptFormula > 0x10 ? keptFormula : Byte(0x10)) : Byte(0);
    d[0] = static_cast<Byte>((timing.preferred ? 0x80 : 0) | formula |
                             AspectCodeToWrite(timing.aspectRatio, timing.reserved.bytes[0]));
    d[1] = static_cast<Byte>(NearestEightsLess1(timing.hActive) & 0xFF);
    // The refresh value is masked to the seven-bit field, so anything wider loses its high bits.
    d[2] = static_cast<Byte>((timing.interlaced ? 0x80 : 0) | (FieldLess1(timing.refreshRate) & 0x7F));
    return descriptor;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::UpdateRawData()
{
    // Rebuilds the payload from the timing list and stores it under this block's tag. Call it
    // after SetTimings, because SetTimings alone leaves the raw bytes as they were.
    StoreTimingPayload(*this, TAG, EncodeDescriptorList(*this, timings, descriptors));
}

T_CVT_PARAMETERS CLASS_VIDEO_TIMING_BLOCK_TYPE3::BuildCvtRequest(const T_TIMING& timing)
{
    const Word hActive = static_cast<Word>(timing.hActive);
    // Scaling by the ratio's own terms keeps 4:3 exact (a ratio in thousandths
    // would give 1439 lines for 1920).
    // Not defined and 1:1 (which has no entry in the ratio tables) ask for
    // height 0, so that the generator computes nothing.
    const Bool hasTerms = timing.aspectRatio < ASPECT_UNDEFINED;
    const DWord width = hasTerms ? GetAspectRatioWidth(timing.aspectRatio) : 0;
    const DWord height = hasTerms ? GetAspectRatioHeight(timing.aspectRatio) : 0;
    // The product is formed in 32 bits before dividing, so 2048 * 9 cannot overflow. 1920 at 16:9
    // gives 1920 * 9 / 16 = 1080, and an inexact quotient is truncated.
    const Word vActive = width == 0 ? Word(0) : static_cast<Word>(DWord(hActive) * height / width);
    return ShortTimingCvtRequest(hActive, vActive, timing.refreshRate,
                                 timing.reducedBlanking ? CVT_REDUCED_BLANKING_V1 : CVT_CRT,
                                 timing.interlaced);
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE3::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    const T_TIMING* timing = FirstPreferredTiming(timings);
    if (timing != nullptr)
    {
        const T_CVT_PARAMETERS request = BuildCvtRequest(*timing);
        ComputeCvtFormat(&request, &format);
    }
}
