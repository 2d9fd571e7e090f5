/*
 * Converts the six-byte interface power sequencing payload to and from millisecond times. The
 * constructor copies the payload into storedBytes, and DecodeInterfacePowerSequencingData scales
 * each field into record. UpdateRawData encodes record back over the field bits, keeping the
 * reserved bits, then hands the bytes to BuildRawData. Record and stored bytes change apart, so a
 * setter for one reaches the other only through the matching decode or encode.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"

#include <cstring>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

namespace
{
// Turns milliseconds into a field code. Integer division drops the remainder, so 25 ms at a 2 ms
// step gives 12, which decodes as 24 ms. The mask then keeps only the field's width, so 140 ms at
// step 2 gives 70 & 0x3F = 6.
Byte Steps(SDWord milliseconds, SDWord step, DWord mask)
{
    return static_cast<Byte>(static_cast<DWord>(milliseconds / step) & mask);
}
} // namespace

CLASS_INTERFACE_POWER_SEQUENCING::CLASS_INTERFACE_POWER_SEQUENCING() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    SetTag(TAG);
    SetRevision(0);
}

CLASS_INTERFACE_POWER_SEQUENCING::CLASS_INTERFACE_POWER_SEQUENCING(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    // Cleared first, so both the wrong-tag path and the short-payload path leave zero bytes.
    std::memset(storedBytes, 0, sizeof(storedBytes));
    if (GetTag() != TAG)
    {
        valid = false;
        return;
    }
    if (GetPayloadLength() == PAYLOAD_SIZE && data.size() >= HEADER_SIZE + PAYLOAD_SIZE)
    {
        std::memcpy(storedBytes, data.constData() + HEADER_SIZE, PAYLOAD_SIZE);
    }
    DecodeInterfacePowerSequencingData();
}

CLASS_INTERFACE_POWER_SEQUENCING::~CLASS_INTERFACE_POWER_SEQUENCING() = default;

void CLASS_INTERFACE_POWER_SEQUENCING::DecodeInterfacePowerSequencingData()
{
    const Byte* b = storedBytes;
    // Example: byte 0x57 gives a T1 minimum of 5 / 10 = 0.5 ms and a T1 maximum of 7 * 2 = 14 ms.
    record.t1Minimum = static_cast<float>(b[0] >> 4) / 10.0F;
    record.t1Maximum = (b[0] & 0x0F) * 2;
    record.t2 = (b[1] & 0x3F) * 2;
    record.t3 = (b[2] & 0x3F) * 2;
    record.t4 = (b[3] & 0x7F) * 10;
    record.t5 = (b[4] & 0x3F) * 10;
    record.t6 = (b[5] & 0x3F) * 10;
}

void CLASS_INTERFACE_POWER_SEQUENCING::EncodeInterfacePowerSequencingData()
{
    Byte* b = storedBytes;
    // Nearest tenth of a millisecond, so a decoded value writes back its code.
    const DWord t1Minimum = static_cast<DWord>(RoundToInteger(record.t1Minimum * 10.0F));
    // Only the low four bits of the rounded tenths are kept, so 0.5 ms gives 5 while 1.6 ms gives
    // 16 & 0x0F = 0.
    b[0] = static_cast<Byte>(((t1Minimum & 0x0F) << 4) | Steps(record.t1Maximum, 2, 0x0F));
    // The reserved bits above each field stay as they were read.
    b[1] = static_cast<Byte>(Steps(record.t2, 2, 0x3F) | (b[1] & 0xC0));
    b[2] = static_cast<Byte>(Steps(record.t3, 2, 0x3F) | (b[2] & 0xC0));
    b[3] = static_cast<Byte>(Steps(record.t4, 10, 0x7F) | (b[3] & 0x80));
    b[4] = static_cast<Byte>(Steps(record.t5, 10, 0x3F) | (b[4] & 0xC0));
    b[5] = static_cast<Byte>(Steps(record.t6, 10, 0x3F) | (b[5] & 0xC0));
}

T_INTERFACE_POWER_SEQUENCING_DATA CLASS_INTERFACE_POWER_SEQUENCING::GetInterfacePowerSequencingData() const
{
    return record;
}

void CLASS_INTERFACE_POWER_SEQUENCING::SetInterfacePowerSequencingData(
    const T_INTERFACE_POWER_SEQUENCING_DATA& data)
{
    // Changes only the record; storedBytes follow on the next encode.
    record = data;
}

QByteArray CLASS_INTERFACE_POWER_SEQUENCING::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_INTERFACE_POWER_SEQUENCING::SetPayloadBytes(const QByteArray& bytes)
{
    // Replaces every stored bit without decoding; call DecodeInterfacePowerSequencingData next, or
    // UpdateRawData encodes the old record over the field bits.
    std::memset(storedBytes, 0, sizeof(storedBytes));
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_INTERFACE_POWER_SEQUENCING::UpdateRawData()
{
    EncodeInterfacePowerSequencingData();
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(GetPayloadBytes());
}
