/*
 * Holds the DisplayID Color Characteristics block, whose flags byte gives the number of primaries
 * (bits 6-4) and white points (bits 3-0) and a temporal-spatial bit (bit 7). A colour space byte
 * follows only when there are no primaries, and then come 3-byte packed chromaticity entries,
 * primaries first and white points after them. Loading unpacks the entries and
 * DecodeColorCharacteristics turns them into the record of coordinates. Writing goes the other
 * way: EncodeColorCharacteristics rebuilds the flags and entries from the record, and
 * UpdateRawData lays them out as bytes.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const float CODE_OFFSET = 0.1F;
const float CODE_SCALE = 4096.0F;
// Decoding multiplies by this step instead of dividing by CODE_SCALE; being an exact power of two,
// it gives the same result.
const float CODE_STEP = 1.0F / 4096.0F; // 2^-12, exact in single precision

Byte ColorSpaceFromCode(Byte code)
{
    // Codes 0 to 8 are kept as they are; every higher code reads as COLOR_SPACE_OTHER.
    return (code <= 8) ? code : Byte(CLASS_COLOR_CHARACTERISTICS::COLOR_SPACE_OTHER);
}

CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE
DecodeEntry(const CLASS_COLOR_CHARACTERISTICS::T_PACKED_COORDINATE& entry)
{
    // An entry packs x in the low 8 bits of byte 0 and the low nibble of byte 1, and y in the high
    // nibble of byte 1 and all of byte 2. Example: bytes 00 35 54 give x 0x500 = 1280 and y 0x543
    // = 1347.
    const Byte byte0 = static_cast<Byte>(entry.low & 0xFF);
    const Byte byte1 = static_cast<Byte>(entry.low >> 8);
    const Word x = static_cast<Word>(byte0 | ((byte1 & 0x0F) << 8));
    const Word y = static_cast<Word>((entry.high << 4) | (byte1 >> 4));
    CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE coordinate;
    // The encoding's 0.1 offset is taken off again, so 1280 decodes to (1280 - 0.1) / 4096, about
    // 0.31248.
    coordinate.x = (static_cast<float>(x) - CODE_OFFSET) * CODE_STEP;
    coordinate.y = (static_cast<float>(y) - CODE_OFFSET) * CODE_STEP;
    return coordinate;
}

// The 12-bit code of a chromaticity: the integer part of v x 4096 + 0.1, in
// single precision.
DWord EncodeValue(float value)
{
    // Example: 0.3127 x 4096 + 0.1 = 1280.9192, which truncates to 1280 (0x500); the mask keeps
    // the code within 12 bits.
    const float scaled = value * CODE_SCALE + CODE_OFFSET;
    return static_cast<DWord>(TruncateToInteger(static_cast<double>(scaled))) & 0x0FFF;
}

CLASS_COLOR_CHARACTERISTICS::T_PACKED_COORDINATE
EncodeEntry(const CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE& coordinate)
{
    const DWord x = EncodeValue(coordinate.x);
    const DWord y = EncodeValue(coordinate.y);
    CLASS_COLOR_CHARACTERISTICS::T_PACKED_COORDINATE entry;
    const Byte byte0 = static_cast<Byte>(x & 0xFF);
    // Example: x 0x500 and y 0x543 give byte 0 0x00, byte 1 0x35 and byte 2 0x54, which is the
    // layout DecodeEntry reads.
    const Byte byte1 = static_cast<Byte>(((y & 0x0F) << 4) | ((x >> 8) & 0x0F));
    entry.low = static_cast<Word>(byte0 | (byte1 << 8));
    entry.high = static_cast<Byte>((y >> 4) & 0xFF);
    return entry;
}
} // namespace

CLASS_COLOR_CHARACTERISTICS::CLASS_COLOR_CHARACTERISTICS()
    : CLASS_ABSTRACT_DATA_BLOCK(), flags(0), colorSpaceCode(0)
{
    SetTag(TAG);
    SetRevision(1);
    // A new block holds its bytes from the start (no primary, no white
    // point, colour space 0): an editor that writes nothing into it until it
    // has a white point still hands over a whole block, not an empty one
    // that would vanish from the saved extension.
    UpdateRawData();
}

CLASS_COLOR_CHARACTERISTICS::CLASS_COLOR_CHARACTERISTICS(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), flags(0), colorSpaceCode(0)
{
    // The copy is used only for its size, which counts just the payload bytes the data holds, so a
    // cut-short block yields fewer entries.
    const QByteArray payload = data.mid(HEADER_SIZE, GetPayloadLength());
    flags = PayloadByte(0);
    SDWord entryStart = 1;
    // The colour space byte is present only when there are no primaries. Flags 0x01 make the
    // entries start at payload byte 2, and flags 0x31 make them start at byte 1.
    if ((flags & 0x70) == 0)
    {
        colorSpaceCode = PayloadByte(1);
        record.colorSpace = ColorSpaceFromCode(colorSpaceCode);
        entryStart = 2;
    }
    // Trailing bytes that do not make a whole 3-byte entry are dropped: 13 payload bytes after a
    // start of 1 give 4 entries.
    const SDWord entryCount = qMax<SDWord>(0, static_cast<SDWord>(payload.size()) - entryStart) / ENTRY_SIZE;
    for (SDWord i = 0; i < entryCount; ++i)
    {
        const SDWord offset = entryStart + i * ENTRY_SIZE;
        T_PACKED_COORDINATE entry;
        entry.low = static_cast<Word>(PayloadByte(offset) | (PayloadByte(offset + 1) << 8));
        entry.high = PayloadByte(offset + 2);
        entries.append(entry);
    }
    DecodeColorCharacteristics();
}

CLASS_COLOR_CHARACTERISTICS::~CLASS_COLOR_CHARACTERISTICS() = default;

void CLASS_COLOR_CHARACTERISTICS::DecodeColorCharacteristics()
{
    const SDWord primaries = (flags >> 4) & 0x07;
    const SDWord whitePoints = flags & 0x0F;
    record.primariesPresent = primaries != 0;
    record.numberOfPrimaries = primaries;
    record.numberOfWhitePoints = whitePoints;
    record.temporalSpatial = (flags & 0x80) != 0;

    if (primaries > 0)
    {
        // When there are fewer entries than the flags announce, an error is traced and no
        // primaries are decoded. The white points are checked separately.
        if (entries.size() < primaries)
        {
            TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
        }
        else
        {
            for (SDWord i = 0; i < primaries; ++i)
            {
                record.primaries.append(DecodeEntry(entries.at(i)));
            }
        }
    }
    if (whitePoints > 0)
    {
        // The white points follow the primaries, so both counts together must fit in the entries.
        if (entries.size() < primaries + whitePoints)
        {
            TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
        }
        else
        {
            for (SDWord i = primaries; i < primaries + whitePoints; ++i)
            {
                record.whitePoints.append(DecodeEntry(entries.at(i)));
            }
        }
    }
}

void CLASS_COLOR_CHARACTERISTICS::EncodeColorCharacteristics()
{
    // When primariesPresent is false, no primary count goes into the flags, whatever
    // numberOfPrimaries holds. The counts are cut to 3 and 4 bits.
    const DWord primaryBits =
        record.primariesPresent ? ((static_cast<DWord>(record.numberOfPrimaries) & 0x07) << 4) : DWord(0);
    flags = static_cast<Byte>(primaryBits | (static_cast<DWord>(record.numberOfWhitePoints) & 0x0F) |
                              (record.temporalSpatial ? 0x80 : 0));
    // The entries are rebuilt from the record alone, so coordinates set through
    // SetPackedCoordinates are replaced here.
    entries.clear();

    const SDWord primaries = (flags >> 4) & 0x07;
    if (primaries > 0)
    {
        // When the record has fewer coordinates than its count, an error is traced and no entries
        // are written for that group, while the flags keep the count.
        if (record.primaries.size() < primaries)
        {
            TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
        }
        else
        {
            for (SDWord i = 0; i < primaries; ++i)
            {
                entries.append(EncodeEntry(record.primaries.at(i)));
            }
        }
    }
    const SDWord whitePoints = flags & 0x0F;
    if (whitePoints > 0)
    {
        if (record.whitePoints.size() < whitePoints)
        {
            TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
        }
        else
        {
            for (SDWord i = 0; i < whitePoints; ++i)
            {
                entries.append(EncodeEntry(record.whitePoints.at(i)));
            }
        }
    }
}

T_COLOR_CHARACTERISTICS_DATA CLASS_COLOR_CHARACTERISTICS::GetColorCharacteristicsData() const
{
    return record;
}

void CLASS_COLOR_CHARACTERISTICS::SetColorCharacteristicsData(const T_COLOR_CHARACTERISTICS_DATA& data)
{
    record = data;
}

Byte CLASS_COLOR_CHARACTERISTICS::GetFlags() const
{
    return flags;
}

QList<CLASS_COLOR_CHARACTERISTICS::T_PACKED_COORDINATE>
CLASS_COLOR_CHARACTERISTICS::GetPackedCoordinates() const
{
    return entries;
}

void CLASS_COLOR_CHARACTERISTICS::SetPackedCoordinates(const QList<T_PACKED_COORDINATE>& coordinates)
{
    entries = coordinates;
}

void CLASS_COLOR_CHARACTERISTICS::UpdateRawData()
{
    EncodeColorCharacteristics();
    QByteArray payload;
    payload.append(static_cast<char>(flags));
    // The colour space byte is written only when the flags announce no primaries, matching the
    // layout that loading expects.
    if ((flags & 0x70) == 0)
    {
        // The loaded code stays while the record keeps the value it reads as.
        if (ColorSpaceFromCode(colorSpaceCode) != record.colorSpace)
        {
            colorSpaceCode = static_cast<Byte>(static_cast<DWord>(record.colorSpace) & 0xFF);
        }
        payload.append(static_cast<char>(colorSpaceCode));
    }
    for (const T_PACKED_COORDINATE& entry : entries)
    {
        payload.append(static_cast<char>(entry.low & 0xFF));
        payload.append(static_cast<char>(entry.low >> 8));
        payload.append(static_cast<char>(entry.high));
    }
    // The length is set before BuildRawData so that the header matches the payload built here.
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
