/*
 * Holds a Video Timing Range Limits block twice over: as its 15 payload bytes and as a decoded
 * record. The constructor copies the payload and decodes it into the record.
 * SetVideoTimingRangeData changes only the record and SetPayloadBytes changes only the bytes, so a
 * caller runs DecodeVideoTimingRangeData after new bytes and UpdateRawData after a new record.
 * UpdateRawData encodes the record into the bytes, keeping bits 3-0 of payload byte 14, and then
 * rebuilds the block's raw data from them.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"

#include <cstring>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

namespace
{
DWord Read24(const Byte* b)
{
    // Three bytes, little-endian: 0x02 0x3A 0x00 gives 0x3A02 = 14850, which the decoder reads as
    // 148.5 MHz.
    return static_cast<DWord>(b[0]) | (static_cast<DWord>(b[1]) << 8) | (static_cast<DWord>(b[2]) << 16);
}

void Write24(Byte* b, DWord value)
{
    b[0] = static_cast<Byte>(value & 0xFF);
    b[1] = static_cast<Byte>((value >> 8) & 0xFF);
    b[2] = static_cast<Byte>((value >> 16) & 0xFF);
}

// MHz to the nearest 10 kHz: 0.29 x 100 is 28.999... in double precision.
DWord EncodeClock(double megahertz)
{
    // The rounded count of 10 kHz steps, converted to unsigned, keeps only its low 24 bits: 148.5
    // MHz gives 14850, while a clock of 167772.16 MHz or more, or a negative one, wraps within the
    // field.
    return static_cast<DWord>(RoundToInteger(megahertz * 100.0)) & 0xFFFFFF;
}
} // namespace

CLASS_VIDEO_TIMING_RANGE::CLASS_VIDEO_TIMING_RANGE() : CLASS_ABSTRACT_DATA_BLOCK()
{
    // Zeroed first so that a payload the data does not hold decodes as an all-zero record instead
    // of from uninitialised bytes.
    std::memset(storedBytes, 0, sizeof(storedBytes));
    SetTag(TAG);
    SetRevision(0);
}

CLASS_VIDEO_TIMING_RANGE::CLASS_VIDEO_TIMING_RANGE(const QByteArray& data) : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    // Both tests are needed: the length byte alone could claim 15 bytes that a truncated array
    // does not have.
    if (GetPayloadLength() == PAYLOAD_SIZE && data.size() >= HEADER_SIZE + PAYLOAD_SIZE)
    {
        std::memcpy(storedBytes, data.constData() + HEADER_SIZE, PAYLOAD_SIZE);
    }
    DecodeVideoTimingRangeData();
}

CLASS_VIDEO_TIMING_RANGE::~CLASS_VIDEO_TIMING_RANGE() = default;

void CLASS_VIDEO_TIMING_RANGE::DecodeVideoTimingRangeData()
{
    const Byte* b = storedBytes;
    // Unlike the Type VI clock, these fields carry no minus 1: the raw count of 10 kHz steps
    // divided by 100 is the clock in MHz.
    record.minimumPixelClock = Read24(b) / 100.0;
    record.maximumPixelClock = Read24(b + 3) / 100.0;
    record.minimumHorizontalFrequency = b[6];
    record.maximumHorizontalFrequency = b[7];
    record.minimumHorizontalBlanking = b[8] | (b[9] << 8);
    record.minimumVerticalRate = b[10];
    record.maximumVerticalRate = b[11];
    record.minimumVerticalBlanking = b[12] | (b[13] << 8);
    record.discreteFrequency = (b[14] & 0x10) != 0;
    record.cvtReducedBlanking = (b[14] & 0x20) != 0;
    record.cvtStandardBlanking = (b[14] & 0x40) != 0;
    record.interlaced = (b[14] & 0x80) != 0;
}

void CLASS_VIDEO_TIMING_RANGE::EncodeVideoTimingRangeData()
{
    Byte* b = storedBytes;
    Write24(b, EncodeClock(record.minimumPixelClock));
    Write24(b + 3, EncodeClock(record.maximumPixelClock));
    b[6] = static_cast<Byte>(static_cast<DWord>(record.minimumHorizontalFrequency) & 0xFF);
    b[7] = static_cast<Byte>(static_cast<DWord>(record.maximumHorizontalFrequency) & 0xFF);
    const DWord horizontalBlanking = static_cast<DWord>(record.minimumHorizontalBlanking);
    b[8] = static_cast<Byte>(horizontalBlanking & 0xFF);
    b[9] = static_cast<Byte>((horizontalBlanking >> 8) & 0xFF);
    b[10] = static_cast<Byte>(static_cast<DWord>(record.minimumVerticalRate) & 0xFF);
    b[11] = static_cast<Byte>(static_cast<DWord>(record.maximumVerticalRate) & 0xFF);
    const DWord verticalBlanking = static_cast<DWord>(record.minimumVerticalBlanking);
    b[12] = static_cast<Byte>(verticalBlanking & 0xFF);
    b[13] = static_cast<Byte>((verticalBlanking >> 8) & 0xFF);
    // Bits 3-0 come from the bytes already stored, so the value read in, or set through
    // SetPayloadBytes, goes back unchanged.
    b[14] = static_cast<Byte>((b[14] & 0x0F) | (record.discreteFrequency ? 0x10 : 0) |
                              (record.cvtReducedBlanking ? 0x20 : 0) |
                              (record.cvtStandardBlanking ? 0x40 : 0) | (record.interlaced ? 0x80 : 0));
}

T_VIDEO_TIMING_RANGE_DATA CLASS_VIDEO_TIMING_RANGE::GetVideoTimingRangeData() const
{
    return record;
}

void CLASS_VIDEO_TIMING_RANGE::SetVideoTimingRangeData(const T_VIDEO_TIMING_RANGE_DATA& data)
{
    record = data;
}

QByteArray CLASS_VIDEO_TIMING_RANGE::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_VIDEO_TIMING_RANGE::SetPayloadBytes(const QByteArray& bytes)
{
    // Zeroing first leaves the remaining bytes 0 when the array is shorter; the record is not
    // decoded again here.
    std::memset(storedBytes, 0, sizeof(storedBytes));
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_VIDEO_TIMING_RANGE::UpdateRawData()
{
    // The record must be encoded before the payload is read back; otherwise the raw data would
    // hold the bytes from the last decode or SetPayloadBytes, not the current record.
    EncodeVideoTimingRangeData();
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(GetPayloadBytes());
}
