/*
 * Reads and writes DisplayID Type VI detailed timing blocks. Each descriptor is either short or
 * carries three extra image-size bytes, chosen per descriptor by byte 2 bit 6. The constructor
 * walks the payload one descriptor at a time, keeping each raw copy and its decoded T_TIMING.
 * UpdateRawData re-encodes every timing and rebuilds the payload using the same per-timing size,
 * so a block written and read back splits the same way. GetPreferredFormat fills the format
 * directly from the first preferred timing's own values rather than from a CVT formula.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

// Every decoded field is compared, including aspectRatio as a float and the -1 markers of short
// descriptors. The reserved copy is not compared.
bool CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING::operator==(const T_TIMING& other) const
{
    return pixelClock == other.pixelClock && preferred == other.preferred &&
           stereo3dSupport == other.stereo3dSupport && interlaced == other.interlaced &&
           aspectRatio == other.aspectRatio && hActive == other.hActive && hSyncWidth == other.hSyncWidth &&
           hFrontPorch == other.hFrontPorch && hBackPorch == other.hBackPorch && vActive == other.vActive &&
           vSyncWidth == other.vSyncWidth && vFrontPorch == other.vFrontPorch &&
           vBackPorch == other.vBackPorch && vSyncPositive == other.vSyncPositive &&
           hSyncPositive == other.hSyncPositive && sizeMultiplier == other.sizeMultiplier &&
           verticalImageBaseSize == other.verticalImageBaseSize &&
           aspectMultiplier == other.aspectMultiplier && extraBytesPresent == other.extraBytesPresent;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE6::CLASS_VIDEO_TIMING_BLOCK_TYPE6()
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE6::CLASS_VIDEO_TIMING_BLOCK_TYPE6(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    // The size check is on the whole array, header included. Anything no longer than the header
    // plus 13 bytes cannot hold bytes 0-13, which decoding of every descriptor reads.
    if (GetTag() != TAG || data.size() <= HEADER_SIZE + 13)
    {
        valid = false;
        return;
    }
    const SDWord end = GetAvailablePayloadSize();
    SDWord offset = 0;
    // Each descriptor is decoded only when all its bytes lie within the
    // payload; a descriptor cut short ends the list.
    while (offset + SHORT_DESCRIPTOR_SIZE <= end)
    {
        // Byte 2 bit 6 of each descriptor says whether it is the long form, so the next
        // descriptor's offset is known only after reading this one.
        const Bool extra = (PayloadByte(offset + 2) & 0x40) != 0;
        const SDWord size = extra ? DESCRIPTOR_SIZE : SHORT_DESCRIPTOR_SIZE;
        if (offset + size > end)
        {
            break;
        }
        const T_DESCRIPTOR descriptor =
            DescriptorFromBytes<T_DESCRIPTOR>(PayloadBytes(offset, size), 0, size);
        descriptors.append(descriptor);
        timings.append(DecodeTimingDescriptor(descriptor));
        offset += size;
    }
}

CLASS_VIDEO_TIMING_BLOCK_TYPE6::~CLASS_VIDEO_TIMING_BLOCK_TYPE6() = default;

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING> CLASS_VIDEO_TIMING_BLOCK_TYPE6::GetTimings() const
{
    return timings;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE6::SetTimings(const QList<T_TIMING>& newTimings)
{
    timings = newTimings;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE6::GetDescriptors() const
{
    return descriptors;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE6::SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors)
{
    descriptors = newDescriptors;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING
CLASS_VIDEO_TIMING_BLOCK_TYPE6::DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const
{
    const Byte* d = descriptor.bytes;
    T_TIMING timing;
    const DWord rawClock = DWord(d[0]) | (DWord(d[1]) << 8) | ((DWord(d[2]) & 0x3F) << 16);
    // The clock counts kHz less one in 22 bits: raw 148499 gives 148500 * 1000 = 148.5 MHz.
    timing.pixelClock = (rawClock + 1) * 1000;
    timing.extraBytesPresent = (d[2] & 0x40) != 0;
    timing.preferred = (d[2] & 0x80) != 0;

    // Both active sizes are fourteen bits, stored less one. Bit 6 of bytes 4 and 6 is reserved and
    // kept aside below.
    timing.hActive = static_cast<SDWord>((((DWord(d[4]) & 0x3F) << 8) | d[3]) + 1);
    timing.hSyncPositive = (d[4] & 0x80) != 0;
    timing.vActive = static_cast<SDWord>((((DWord(d[6]) & 0x3F) << 8) | d[5]) + 1);
    timing.vSyncPositive = (d[6] & 0x80) != 0;

    // Blank and front porch share byte 9: its low nibble tops the 12-bit blank, and its high
    // nibble tops the 12-bit front porch.
    const SDWord hBlank = static_cast<SDWord>((((DWord(d[9]) & 0x0F) << 8) | d[7]) + 1);
    timing.hFrontPorch = static_cast<SDWord>((((DWord(d[9]) >> 4) << 8) | d[8]) + 1);
    timing.hSyncWidth = static_cast<SDWord>(d[10]) + 1;
    // The back porch is not stored but derived: blank 280, front 88 and sync 44 give 148.
    // Inconsistent bytes can yield zero or a negative value.
    timing.hBackPorch = hBlank - timing.hFrontPorch - timing.hSyncWidth;

    const SDWord vBlank = static_cast<SDWord>(d[11]) + 1;
    timing.vFrontPorch = static_cast<SDWord>(d[12]) + 1;
    timing.vSyncWidth = static_cast<SDWord>(d[13] & 0x0F) + 1;
    // The same derivation applies vertically: blank 45, front 4 and sync 5 give 36.
    timing.vBackPorch = vBlank - timing.vFrontPorch - timing.vSyncWidth;
    timing.stereo3dSupport = (d[13] >> 5) & 0x03;
    timing.interlaced = (d[13] & 0x80) != 0;
    // Only the reserved bits go into the kept descriptor, each at its own position, for the
    // encoder to merge back.
    timing.reserved.bytes[4] = static_cast<Byte>(d[4] & 0x40);
    timing.reserved.bytes[6] = static_cast<Byte>(d[6] & 0x40);
    timing.reserved.bytes[13] = static_cast<Byte>(d[13] & 0x10);

    if (timing.extraBytesPresent)
    {
        timing.aspectMultiplier = d[14];
        // The ratio is derived as d[14] * 3 / 256, so 128 gives 1.5. Only the multiplier is
        // written back by the encoder.
        timing.aspectRatio = static_cast<float>(d[14]) * 3.0f / 256.0f;
        timing.verticalImageBaseSize = static_cast<SDWord>((((DWord(d[16]) & 0x0F) << 8) | d[15]) + 1);
        timing.sizeMultiplier = static_cast<SDWord>(d[16] >> 4) + 1;
    }
    else
    {
        // -1 marks the absent values. The encoder writes none of them while extraBytesPresent is
        // false.
        timing.aspectMultiplier = -1;
        timing.aspectRatio = -1.0f;
        timing.verticalImageBaseSize = -1;
        timing.sizeMultiplier = -1;
    }
    return timing;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_DESCRIPTOR
CLASS_VIDEO_TIMING_BLOCK_TYPE6::EncodeTiming(const T_TIMING& timing) const
{
    T_DESCRIPTOR descriptor;
    Byte* d = descriptor.bytes;
    // Nearest 1 kHz step.
    const DWord rawClock = static_cast<DWord>((QWord(timing.pixelClock) + 500) / 1000) - 1U;
    // For example, 148500000 Hz gives (148500000 + 500) / 1000 - 1 = 148499, spread over bytes
    // 0-2. Bit 6 of byte 2 marks the long form the constructor will expect.
    d[0] = static_cast<Byte>(rawClock & 0xFF);
    d[1] = static_cast<Byte>((rawClock >> 8) & 0xFF);
    d[2] = static_cast<Byte>(((rawClock >> 16) & 0x3F) | (timing.extraBytesPresent ? 0x40 : 0) |
                             (timing.preferred ? 0x80 : 0));

    const DWord hActive = FieldLess1(timing.hActive);
    d[3] = static_cast<Byte>(hActive & 0xFF);
    d[4] = static_cast<Byte>(((hActive >> 8) & 0x3F) | (timing.reserved.bytes[4] & 0x40) |
                             (timing.hSyncPositive ? 0x80 : 0));
    const DWord vActive = FieldLess1(timing.vActive);
    d[5] = static_cast<Byte>(vActive & 0xFF);
    d[6] = static_cast<Byte>(((vActive >> 8) & 0x3F) | (timing.reserved.bytes[6] & 0x40) |
                             (timing.vSyncPositive ? 0x80 : 0));

    // The blank comes from the HorizontalBlank helper, not from a stored field. Bits above 12 of
    // the blank and of the front porch are lost in the packing of byte 9.
    const DWord hBlank = HorizontalBlank(timing) - 1U;
    const DWord hFrontPorch = FieldLess1(timing.hFrontPorch);
    d[7] = static_cast<Byte>(hBlank & 0xFF);
    d[8] = static_cast<Byte>(hFrontPorch & 0xFF);
    d[9] = static_cast<Byte>(((hBlank >> 8) & 0x0F) | (((hFrontPorch >> 8) & 0x0F) << 4));
    d[10] = static_cast<Byte>(FieldLess1(timing.hSyncWidth) & 0xFF);

    const DWord vBlank = VerticalBlank(timing) - 1U;
    d[11] = static_cast<Byte>(vBlank & 0xFF);
    d[12] = static_cast<Byte>(FieldLess1(timing.vFrontPorch) & 0xFF);
    d[13] = static_cast<Byte>((FieldLess1(timing.vSyncWidth) & 0x0F) | (timing.reserved.bytes[13] & 0x10) |
                              ((static_cast<DWord>(timing.stereo3dSupport) & 0x03) << 5) |
                              (timing.interlaced ? 0x80 : 0));

    // The image-size bytes are written only for long descriptors. aspectRatio itself is never
    // encoded, so changing it alone does not reach the raw bytes.
    if (timing.extraBytesPresent)
    {
        const DWord imageSize = FieldLess1(timing.verticalImageBaseSize);
        d[14] = static_cast<Byte>(static_cast<DWord>(timing.aspectMultiplier) & 0xFF);
        d[15] = static_cast<Byte>(imageSize & 0xFF);
        d[16] =
            static_cast<Byte>(((imageSize >> 8) & 0x0F) | ((FieldLess1(timing.sizeMultiplier) & 0x0F) << 4));
    }
    return descriptor;
}

QList<CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_DESCRIPTOR> CLASS_VIDEO_TIMING_BLOCK_TYPE6::EncodeTimings() const
{
    QList<T_DESCRIPTOR> encoded;
    encoded.reserve(timings.size());
    for (const T_TIMING& timing : timings)
    {
        encoded.append(EncodeTiming(timing));
    }
    return encoded;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE6::UpdateRawData()
{
    // Replaces any list given by SetDescriptors with freshly encoded timings, so the two lists
    // match one to one from here on.
    descriptors = EncodeTimings();
    QByteArray payload;
    for (qsizetype k = 0; k < descriptors.size(); ++k)
    {
        // The size comes from each timing's flag, the same bit written to byte 2, so the
        // constructor reads back the same split.
        const SDWord size = timings.at(k).extraBytesPresent ? DESCRIPTOR_SIZE : SHORT_DESCRIPTOR_SIZE;
        payload.append(reinterpret_cast<const char*>(descriptors.at(k).bytes), size);
    }
    StoreTimingPayload(*this, TAG, payload);
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE6::GetPreferredFormat(T_FORMAT_PARAMETERS& format) const
{
    const T_TIMING* timing = FirstPreferredTiming(timings);
    if (timing == nullptr)
    {
        return;
    }
    // The refresh rate is computed from the clock and the totals. The aspect ratio index is looked
    // up from the active width and height, not from the descriptor's multiplier.
    const DWord refreshRate =
        WholeHertzRefreshRate(timing->pixelClock, HorizontalTotal(*timing), VerticalTotal(*timing));
    const T_ASPECT_RATIO aspectRatio = static_cast<T_ASPECT_RATIO>(
        GetAspectRatioIndex(static_cast<Word>(timing->hActive), static_cast<Word>(timing->vActive), true));
    FillDetailedTimingFormat(*timing, timing->pixelClock, refreshRate, aspectRatio, format);
}
