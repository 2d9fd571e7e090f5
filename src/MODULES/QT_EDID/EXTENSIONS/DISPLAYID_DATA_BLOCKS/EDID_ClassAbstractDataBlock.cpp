/*
 * Holds a DisplayID data block's raw bytes next to its three header fields, which are decoded once
 * at construction and then edited apart from the bytes. Derived blocks read their payload through
 * the bounded accessors, change the header through the setters and finally call BuildRawData, so
 * the raw bytes only change at that last step. Every read beyond what the bytes hold yields 0
 * instead of failing.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"

namespace
{
// Any index outside the array, negative ones included, reads as 0; header fields and payload reads
// of a short block rest on this.
Byte ByteAt(const QByteArray& data, qsizetype index)
{
    return (index >= 0 && index < data.size()) ? static_cast<Byte>(data.at(index)) : Byte(0);
}
} // namespace

// A default block is marked valid; only derived constructors clear the flag.
CLASS_ABSTRACT_DATA_BLOCK::CLASS_ABSTRACT_DATA_BLOCK() : tag(0), headerByte1(0), payloadLength(0), valid(true)
{
}

// The block is marked valid whatever its bytes hold, even when they are empty or cut short.
CLASS_ABSTRACT_DATA_BLOCK::CLASS_ABSTRACT_DATA_BLOCK(const QByteArray& data)
    : rawData(data), tag(ByteAt(data, 0)), headerByte1(ByteAt(data, 1)), payloadLength(ByteAt(data, 2)),
      valid(true)
{
}

CLASS_ABSTRACT_DATA_BLOCK::~CLASS_ABSTRACT_DATA_BLOCK() = default;

QByteArray CLASS_ABSTRACT_DATA_BLOCK::GetRawData() const
{
    return rawData;
}

Byte CLASS_ABSTRACT_DATA_BLOCK::GetTag() const
{
    return tag;
}

Byte CLASS_ABSTRACT_DATA_BLOCK::GetRevision() const
{
    return static_cast<Byte>(headerByte1 & 0x07);
}

Byte CLASS_ABSTRACT_DATA_BLOCK::GetHeaderFlags() const
{
    return static_cast<Byte>(headerByte1 >> 3);
}

Byte CLASS_ABSTRACT_DATA_BLOCK::GetPayloadLength() const
{
    return payloadLength;
}

Bool CLASS_ABSTRACT_DATA_BLOCK::IsValid() const
{
    return valid;
}

void CLASS_ABSTRACT_DATA_BLOCK::SetTag(Byte newTag)
{
    tag = newTag;
}

void CLASS_ABSTRACT_DATA_BLOCK::SetRevision(Byte revision)
{
    // Clearing bits 2-0 with 0xF8 before the OR keeps the flags, e.g. header byte 0x29 with
    // revision 3 becomes 0x2B.
    headerByte1 = static_cast<Byte>((headerByte1 & 0xF8) | (revision & 0x07));
}

void CLASS_ABSTRACT_DATA_BLOCK::SetHeaderFlags(Byte flags)
{
    headerByte1 = static_cast<Byte>((headerByte1 & 0x07) | ((flags & 0x1F) << 3));
}

void CLASS_ABSTRACT_DATA_BLOCK::SetPayloadLength(SDWord length)
{
    // A length of 300 is stored as 44, so callers must keep payloads within 255 bytes for the
    // header to match.
    payloadLength = static_cast<Byte>(static_cast<DWord>(length) & 0xFF);
}

void CLASS_ABSTRACT_DATA_BLOCK::BuildRawData(const QByteArray& payload)
{
    // The header bytes come from the fields as they stand now, so every setter call must come
    // before this one.
    QByteArray bytes;
    bytes.reserve(HEADER_SIZE + payload.size());
    bytes.append(static_cast<char>(tag));
    bytes.append(static_cast<char>(headerByte1));
    bytes.append(static_cast<char>(payloadLength));
    bytes.append(payload);
    rawData = bytes;
}

// Counts from the header length, not the bytes held: a length of 20 with a size of 6 gives 3 and
// exact false.
SDWord CLASS_ABSTRACT_DATA_BLOCK::GetNumberOfDescriptors(SDWord descriptorSize, Bool* exact) const
{
    if (descriptorSize <= 0)
    {
        if (exact != nullptr)
        {
            *exact = false;
        }
        return 0;
    }
    if (exact != nullptr)
    {
        *exact = (payloadLength % descriptorSize) == 0;
    }
    return payloadLength / descriptorSize;
}

SDWord CLASS_ABSTRACT_DATA_BLOCK::GetAvailablePayloadSize() const
{
    // A raw array of 10 bytes and a header length of 20 gives 7; one of 2 bytes gives 0.
    const qsizetype held = rawData.size() - HEADER_SIZE;
    if (held <= 0)
    {
        return 0;
    }
    return static_cast<SDWord>(qMin<qsizetype>(held, payloadLength));
}

Byte CLASS_ABSTRACT_DATA_BLOCK::PayloadByte(SDWord offset) const
{
    // Bytes past the header length read as 0 even when the raw array holds them.
    if (offset < 0 || offset >= payloadLength)
    {
        return 0;
    }
    return ByteAt(rawData, HEADER_SIZE + offset);
}

QByteArray CLASS_ABSTRACT_DATA_BLOCK::PayloadBytes(SDWord offset, SDWord count) const
{
    // A negative count gives an empty array and the loop runs no times.
    QByteArray bytes(count > 0 ? count : 0, '\0');
    for (SDWord i = 0; i < count; ++i)
    {
        bytes[i] = static_cast<char>(PayloadByte(offset + i));
    }
    return bytes;
}
