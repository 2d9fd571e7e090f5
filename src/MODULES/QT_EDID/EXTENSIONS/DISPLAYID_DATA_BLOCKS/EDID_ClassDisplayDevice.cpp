/*
 * Converts the 13-byte Display Device payload between stored bytes and a decoded record. The
 * constructors fill storedBytes and decode them into the record. Callers edit the record through
 * SetDisplayDeviceData, and UpdateRawData encodes it back over storedBytes before building the raw
 * block. Encoding reads the stored bytes as well as the record, so a loaded code that still
 * decodes to the record's value is kept; ForgetLoadedBits and SetPayloadBytes change what it
 * keeps.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"

#include <cstring>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

namespace
{
// One code table: code -> record value, in ascending code order.
struct T_CODE_ENTRY
{
    Byte code;
    SDWord value;
};

// Technology codes 11 to 14 all read as 11 and code 15 reads as 12. Encoding picks the first code
// with a value, so 11 writes code 11 and 12 writes code 15.
const T_CODE_ENTRY TECHNOLOGY_TABLE[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},  {4, 4},   {5, 5},
                                         {6, 6},   {7, 7},   {8, 8},   {9, 9},  {10, 10}, {11, 11},
                                         {12, 11}, {13, 11}, {14, 11}, {15, 12}};
const T_CODE_ENTRY CRT_TABLE[] = {{0, 0}, {1, 1}, {2, 2}};
// LCD values start at 3, after the three CRT values, so sub-technology is one numbering across
// technologies. Value 12 comes from code 15 and writes it back.
const T_CODE_ENTRY LCD_TABLE[] = {{0, 3}, {1, 4}, {2, 5},  {3, 6},  {4, 7},
                                  {5, 8}, {6, 9}, {7, 10}, {8, 11}, {15, 12}};
const T_CODE_ENTRY PLASMA_TABLE[] = {{0, 13}, {1, 14}};
const T_CODE_ENTRY LAYOUT_TABLE[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},  {6, 6},
                                     {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};

// Record values for codes no table maps: 15 is a sub-technology code its technology's table lacks,
// 16 is a technology with no sub-technology table, and 13 is a layout code outside 0-12.
const SDWord SUB_TECHNOLOGY_NOT_IN_TABLE = 15;
const SDWord NO_SUB_TECHNOLOGY = 16;
const SDWord LAYOUT_NOT_IN_TABLE = 13;

// Linear search by code. On a miss *value is left untouched, so callers get the default they set
// before the call.
template <size_t N> Bool LookUpValue(const T_CODE_ENTRY (&table)[N], Byte code, SDWord* value)
{
    for (const T_CODE_ENTRY& entry : table)
    {
        if (entry.code == code)
        {
            *value = entry.value;
            return true;
        }
    }
    return false;
}

// The first code in ascending order whose value matches.
template <size_t N> Bool LookUpCode(const T_CODE_ENTRY (&table)[N], SDWord value, Byte* code)
{
    for (const T_CODE_ENTRY& entry : table)
    {
        if (entry.value == value)
        {
            *code = entry.code;
            return true;
        }
    }
    return false;
}

// The first code (0-15) the table lacks: a reserved code of its own.
template <size_t N> Byte FirstCodeNotIn(const T_CODE_ENTRY (&table)[N])
{
    for (Byte code = 0; code < 16; ++code)
    {
        SDWord value = 0;
        if (!LookUpValue(table, code, &value))
        {
            return code;
        }
    }
    // Each table here lacks some code below 16, so the result is 3 for CRT, 9 for LCD and 2 for
    // plasma.
    return 0x0F;
}

// The sub-technology code of a record value within a table; a value the table
// lacks (the "not in the table" value) gives the table's first reserved code.
template <size_t N> Byte SubTechnologyCode(const T_CODE_ENTRY (&table)[N], SDWord value)
{
    Byte code = 0;
    if (!LookUpCode(table, value, &code))
    {
        // Example: LCD with value 15 misses the table and writes code 9, while value 12 finds code
        // 15.
        code = FirstCodeNotIn(table);
    }
    return code;
}

SDWord DecodeTechnology(Byte byte0)
{
    SDWord value = 0;
    LookUpValue(TECHNOLOGY_TABLE, static_cast<Byte>(byte0 >> 4), &value);
    return value;
}

SDWord DecodeSubTechnology(Byte byte0)
{
    const Byte code = static_cast<Byte>(byte0 & 0x0F);
    SDWord value = SUB_TECHNOLOGY_NOT_IN_TABLE;
    // The table is chosen by the decoded technology. Byte 0x13 reads as LCD with value 6, and 0x1C
    // (LCD code 12, unlisted) reads as 15. Technologies 3 and up give 16 whatever the low nibble
    // holds.
    switch (DecodeTechnology(byte0))
    {
    case 0:
        LookUpValue(CRT_TABLE, code, &value);
        return value;
    case 1:
        LookUpValue(LCD_TABLE, code, &value);
        return value;
    case 2:
        LookUpValue(PLASMA_TABLE, code, &value);
        return value;
    default:
        return NO_SUB_TECHNOLOGY;
    }
}

SDWord DecodeOperatingMode(Byte byte1)
{
    const SDWord mode = byte1 >> 4;
    return (mode == 15) ? 14 : mode;
}

SDWord DecodeLayout(Byte byte8)
{
    SDWord value = LAYOUT_NOT_IN_TABLE;
    LookUpValue(LAYOUT_TABLE, byte8, &value);
    return value;
}

SDWord DecodeRotation(Byte byte7)
{
    static const SDWord ROTATIONS[4] = {0, 90, -90, 1};
    return ROTATIONS[(byte7 >> 4) & 0x03];
}

Byte EncodeByteWithRound(double value)
{
    // Rounds and keeps the low 8 bits, so a pitch of 2.56 mm (256) writes 0.
    return static_cast<Byte>(static_cast<DWord>(RoundToInteger(value)) & 0xFF);
}
} // namespace

CLASS_DISPLAY_DEVICE_BLOCK::CLASS_DISPLAY_DEVICE_BLOCK() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    // The record is what the zero payload reads as (aspect ratio 1.0 ...), so
    // a new block that is given no record writes zeros.
    DecodeDisplayDeviceData();
    SetTag(TAG);
    SetRevision(0);
}

CLASS_DISPLAY_DEVICE_BLOCK::CLASS_DISPLAY_DEVICE_BLOCK(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    if (GetPayloadLength() == PAYLOAD_SIZE && data.size() >= HEADER_SIZE + PAYLOAD_SIZE)
    {
        std::memcpy(storedBytes, data.constData() + HEADER_SIZE, PAYLOAD_SIZE);
    }
    DecodeDisplayDeviceData();
}

CLASS_DISPLAY_DEVICE_BLOCK::~CLASS_DISPLAY_DEVICE_BLOCK() = default;

void CLASS_DISPLAY_DEVICE_BLOCK::DecodeDisplayDeviceData()
{
    const Byte* b = storedBytes;
    record.technology = DecodeTechnology(b[0]);
    record.subTechnology = DecodeSubTechnology(b[0]);
    record.operatingMode = DecodeOperatingMode(b[1]);
    record.backlightMayBeSwitched = (b[1] & 0x08) != 0;
    record.backlightCanBeControlled = (b[1] & 0x04) != 0;
    record.horizontalPixelCount = static_cast<Word>(b[2] | (b[3] << 8));
    record.verticalPixelCount = static_cast<Word>(b[4] | (b[5] << 8));
    // Hundredths above 1.00: byte 78 gives 1.78, and byte 0 gives 1.00.
    record.aspectRatio = static_cast<float>(b[6] + 100) / 100.0F;
    record.defaultOrientation = (b[7] >> 6) & 0x03;
    record.rotationCapability = DecodeRotation(b[7]);
    record.zeroPixelLocation = (b[7] >> 2) & 0x03;
    record.scanDirection = b[7] & 0x03;
    record.subPixelLayout = DecodeLayout(b[8]);
    // Divided in single precision before widening, so byte 27 gives the float nearest 0.27 as a
    // double.
    record.horizontalPixelPitch = static_cast<double>(static_cast<float>(b[9]) / 100.0F);
    record.verticalPixelPitch = static_cast<double>(static_cast<float>(b[10]) / 100.0F);
    record.colorBitDepth = b[11] & 0x0F;
    record.whiteToBlackResponseTime = (b[12] & 0x80) != 0;
    record.responseTime = b[12] & 0x7F;
}

void CLASS_DISPLAY_DEVICE_BLOCK::EncodeDisplayDeviceData()
{
    Byte* b = storedBytes;

    // Byte 0: kept when it still decodes to the record's technology and
    // sub-technology (a reserved code such as 0xD0 stays 0xD0).
    if (DecodeTechnology(b[0]) != record.technology || DecodeSubTechnology(b[0]) != record.subTechnology)
    {
        Byte technologyCode = 0;
        // A technology value the table lacks leaves code 0. A technology other than 0-2 gets
        // sub-code 0 through the switch default.
        LookUpCode(TECHNOLOGY_TABLE, record.technology, &technologyCode);
        Byte subCode = 0;
        switch (record.technology)
        {
        case 0:
            subCode = SubTechnologyCode(CRT_TABLE, record.subTechnology);
            break;
        case 1:
            subCode = SubTechnologyCode(LCD_TABLE, record.subTechnology);
            break;
        case 2:
            subCode = SubTechnologyCode(PLASMA_TABLE, record.subTechnology);
            break;
        default:
            break;
        }
        b[0] = static_cast<Byte>((technologyCode << 4) | (subCode & 0x0F));
    }

    // Byte 1: mode code 15 reads as 14; it stays 15 while the record says 14.
    Byte modeCode = static_cast<Byte>(static_cast<DWord>(record.operatingMode) & 0x0F);
    // Example: stored 0xF0 reads as 14, so with record 14 the nibble stays 15. A record changed to
    // 14 from another mode writes 14.
    if (DecodeOperatingMode(b[1]) == record.operatingMode)
    {
        modeCode = static_cast<Byte>(b[1] >> 4);
    }
    // Bits 1-0 come from the stored byte, so they pass through from the loaded payload.
    b[1] = static_cast<Byte>((modeCode << 4) | (record.backlightMayBeSwitched ? 0x08 : 0) |
                             (record.backlightCanBeControlled ? 0x04 : 0) | (b[1] & 0x03));

    b[2] = static_cast<Byte>(record.horizontalPixelCount & 0xFF);
    b[3] = static_cast<Byte>(record.horizontalPixelCount >> 8);
    b[4] = static_cast<Byte>(record.verticalPixelCount & 0xFF);
    b[5] = static_cast<Byte>(record.verticalPixelCount >> 8);

    // Nearest hundredth, in single precision as the record holds it. The
    // "- 100" is unsigned: same low bits, and no overflow when NaN or -inf
    // rounds to INT_MIN.
    b[6] = static_cast<Byte>((static_cast<DWord>(RoundToInteger(record.aspectRatio * 100.0F)) - 100u) & 0xFF);

    // Starts from the stored bits, so a rotation value outside the four known ones writes back
    // what was loaded.
    Byte rotationBits = static_cast<Byte>((b[7] >> 4) & 0x03);
    switch (record.rotationCapability)
    {
    case 0:
        rotationBits = 0;
        break;
    case 90:
        rotationBits = 1;
        break;
    case -90:
        rotationBits = 2;
        break;
    case 1:
        rotationBits = 3;
        break;
    default:
        break; // any other value leaves the bits as they are
    }
    b[7] =
        static_cast<Byte>(((static_cast<DWord>(record.defaultOrientation) & 0x03) << 6) |
                          (rotationBits << 4) | ((static_cast<DWord>(record.zeroPixelLocation) & 0x03) << 2) |
                          (static_cast<DWord>(record.scanDirection) & 0x03));

    // A layout code outside the table reads as 13; it stays while the record
    // says 13, and a new 13 is written as 0xFF.
    if (DecodeLayout(b[8]) != record.subPixelLayout)
    {
        Byte layoutCode = 0xFF;
        LookUpCode(LAYOUT_TABLE, record.subPixelLayout, &layoutCode);
        b[8] = layoutCode;
    }

    b[9] = EncodeByteWithRound(record.horizontalPixelPitch * 100.0);
    b[10] = EncodeByteWithRound(record.verticalPixelPitch * 100.0);
    // Bits 7-4 of byte 11 pass through from the stored byte; byte 12 is built from the record
    // alone.
    b[11] = static_cast<Byte>((b[11] & 0xF0) | (static_cast<DWord>(record.colorBitDepth) & 0x0F));
    b[12] = static_cast<Byte>((record.whiteToBlackResponseTime ? 0x80 : 0) |
                              (static_cast<DWord>(record.responseTime) & 0x7F));
}

T_DISPLAY_DEVICE_DATA CLASS_DISPLAY_DEVICE_BLOCK::GetDisplayDeviceData() const
{
    return record;
}

void CLASS_DISPLAY_DEVICE_BLOCK::SetDisplayDeviceData(const T_DISPLAY_DEVICE_DATA& data)
{
    record = data;
}

void CLASS_DISPLAY_DEVICE_BLOCK::ForgetLoadedBits(SDWord payloadIndex, Byte mask)
{
    // Indexes outside 0-12 are ignored. Example: ForgetLoadedBits(8, 0xFF) zeroes the layout byte,
    // so a record layout of 13 is then written as 0xFF rather than the loaded code.
    if (payloadIndex >= 0 && payloadIndex < PAYLOAD_SIZE)
    {
        storedBytes[payloadIndex] = static_cast<Byte>(storedBytes[payloadIndex] & ~mask);
    }
}

QByteArray CLASS_DISPLAY_DEVICE_BLOCK::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_DISPLAY_DEVICE_BLOCK::SetPayloadBytes(const QByteArray& bytes)
{
    // Only the stored bytes change. The record keeps its values until DecodeDisplayDeviceData
    // runs, and the next encoding keeps codes against these bytes.
    std::memset(storedBytes, 0, sizeof(storedBytes));
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_DISPLAY_DEVICE_BLOCK::UpdateRawData()
{
    // Encoding first makes GetPayloadBytes return the record's bytes. The length and tag are then
    // set to this block's own values, whatever header the data was loaded with.
    EncodeDisplayDeviceData();
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(GetPayloadBytes());
}
