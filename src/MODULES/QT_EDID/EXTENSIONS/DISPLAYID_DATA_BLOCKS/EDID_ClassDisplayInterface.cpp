/*
 * Converts the 10-byte Display Interface payload between stored bytes and a
 * T_DISPLAY_INTERFACE_DATA record. The data constructor copies and decodes the payload, while the
 * default constructor leaves the record at its member defaults. UpdateRawData encodes the record,
 * copies the result into storedBytes and builds the raw block. This way the byte 5 and byte 7
 * bits, and an analog sub-type code above 2, that encoding takes from storedBytes follow each
 * write.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"

#include <cstring>

#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

namespace
{
const SDWord ANALOG_INTERFACE = 0;

QBitArray BitsOfByte(Byte value)
{
    QByteArray bytes(1, static_cast<char>(value));
    return ConvertByteArrayToBitArray(bytes);
}

Byte ByteOfBits(const QBitArray& bits)
{
    const QByteArray bytes = ConvertBitArrayToByteArray(bits);
    // An empty conversion gives 0; only the first byte of the result is used.
    return bytes.isEmpty() ? Byte(0) : static_cast<Byte>(bytes.at(0));
}

// Major in bits 7-4, minor in bits 3-0; a missing segment counts as 0.
Byte ByteOfVersion(const QVersionNumber& version)
{
    const DWord major = static_cast<DWord>(version.segmentAt(0));
    const DWord minor = static_cast<DWord>(version.segmentAt(1));
    // Example: version 1.4 gives 0x14. A major above 15 loses its high bits, so 16.2 gives 0x02.
    return static_cast<Byte>(((major << 4) | (minor & 0x0F)) & 0xFF);
}

SDWord AnalogSubTypeOfCode(Byte code)
{
    // Codes 0-2 keep their value; codes 3-15 all read as 3.
    return (code <= 2) ? code : SDWord(CLASS_DISPLAY_INTERFACE::ANALOG_SUB_TYPE_OTHER);
}
} // namespace

CLASS_DISPLAY_INTERFACE::CLASS_DISPLAY_INTERFACE() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    SetTag(TAG);
    SetRevision(0);
}

CLASS_DISPLAY_INTERFACE::CLASS_DISPLAY_INTERFACE(const QByteArray& data) : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    if (GetPayloadLength() == PAYLOAD_SIZE && data.size() >= HEADER_SIZE + PAYLOAD_SIZE)
    {
        std::memcpy(storedBytes, data.constData() + HEADER_SIZE, PAYLOAD_SIZE);
    }
    record = DecodeDisplayInterfaceData();
}

CLASS_DISPLAY_INTERFACE::~CLASS_DISPLAY_INTERFACE() = default;

T_DISPLAY_INTERFACE_DATA CLASS_DISPLAY_INTERFACE::DecodeDisplayInterfaceData() const
{
    const Byte* b = storedBytes;
    T_DISPLAY_INTERFACE_DATA data;
    data.interfaceType = b[0] >> 4;
    // Derived from the type on each decode; encoding never reads it.
    data.hasHdmi = (data.interfaceType == 7 || data.interfaceType == 8);
    data.interfaceVersion = QVersionNumber(b[1] >> 4, b[1] & 0x0F);
    if (data.interfaceType == ANALOG_INTERFACE)
    {
        data.analogSubType = AnalogSubTypeOfCode(static_cast<Byte>(b[0] & 0x0F));
    }
    // The low nibble fills numberOfLinks for the analog type too, and analogSubType keeps its
    // default 0 for any other type.
    data.numberOfLinks = b[0] & 0x0F;
    data.rgbDepths = BitsOfByte(b[2]);
    data.ycbcr444Depths = BitsOfByte(b[3]);
    data.ycbcr422Depths = BitsOfByte(b[4]);
    data.contentProtection = b[5] & 0x07;
    data.contentProtectionVersion = QVersionNumber(b[6] >> 4, b[6] & 0x0F);
    data.spreadSpectrumType = (b[7] >> 6) & 0x03;
    // Tenths of a percent: nibble 5 gives 0.5. Bits 5-4 are not decoded.
    data.spreadPercentage = static_cast<float>(b[7] & 0x0F) / 10.0F;
    data.firstAttributes = BitsOfByte(b[8]);
    data.secondAttributes = BitsOfByte(b[9]);
    return data;
}

QByteArray CLASS_DISPLAY_INTERFACE::EncodeDisplayInterfaceData() const
{
    QByteArray bytes(PAYLOAD_SIZE, '\0');
    const DWord type = static_cast<DWord>(record.interfaceType);
    DWord lowNibble = static_cast<DWord>(record.numberOfLinks);
    if (record.interfaceType == ANALOG_INTERFACE)
    {
        // The analog interface carries its sub-type in the low nibble. A
        // loaded code above 2 reads as 3 and stays while the record says 3.
        const Byte storedCode = static_cast<Byte>(storedBytes[0] & 0x0F);
        const Bool storedIsAnalog = (storedBytes[0] >> 4) == ANALOG_INTERFACE;
        // Example: stored 0x05 reads as sub-type 3, so with record 3 nibble 5 is written back. A
        // record set to 3 over a stored non-analog byte writes 3.
        if (storedIsAnalog && AnalogSubTypeOfCode(storedCode) == record.analogSubType)
        {
            lowNibble = storedCode;
        }
        else
        {
            lowNibble = static_cast<DWord>(record.analogSubType);
        }
    }
    bytes[0] = static_cast<char>(((type << 4) | (lowNibble & 0x0F)) & 0xFF);
    bytes[1] = static_cast<char>(ByteOfVersion(record.interfaceVersion));
    bytes[2] = static_cast<char>(ByteOfBits(record.rgbDepths));
    bytes[3] = static_cast<char>(ByteOfBits(record.ycbcr444Depths));
    bytes[4] = static_cast<char>(ByteOfBits(record.ycbcr422Depths));
    bytes[5] =
        static_cast<char>((storedBytes[5] & 0xF8) | (static_cast<DWord>(record.contentProtection) & 0x07));
    bytes[6] = static_cast<char>(ByteOfVersion(record.contentProtectionVersion));
    // Nearest tenth of a percent.
    const DWord spread = static_cast<DWord>(RoundToInteger(record.spreadPercentage * 10.0F));
    // Bits 5-4 are reserved and stay as they were read.
    bytes[7] = static_cast<char>(
        ((static_cast<DWord>(record.spreadSpectrumType) << 6) | (storedBytes[7] & 0x30) | (spread & 0x0F)) &
        0xFF);
    bytes[8] = static_cast<char>(ByteOfBits(record.firstAttributes));
    bytes[9] = static_cast<char>(ByteOfBits(record.secondAttributes));
    return bytes;
}

T_DISPLAY_INTERFACE_DATA CLASS_DISPLAY_INTERFACE::GetDisplayInterfaceData() const
{
    return record;
}

void CLASS_DISPLAY_INTERFACE::SetDisplayInterfaceData(const T_DISPLAY_INTERFACE_DATA& data)
{
    record = data;
}

QByteArray CLASS_DISPLAY_INTERFACE::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_DISPLAY_INTERFACE::SetPayloadBytes(const QByteArray& bytes)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_DISPLAY_INTERFACE::UpdateRawData()
{
    const QByteArray payload = EncodeDisplayInterfaceData();
    // Copied back so the next encoding compares against what was just written. The record is not
    // re-decoded.
    std::memcpy(storedBytes, payload.constData(), PAYLOAD_SIZE);
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(payload);
}
