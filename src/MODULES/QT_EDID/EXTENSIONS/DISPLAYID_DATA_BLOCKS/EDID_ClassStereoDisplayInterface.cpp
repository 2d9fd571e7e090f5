/*
 * Parses and rebuilds the stereo display interface block. The constructor copies into stored
 * arrays the header bytes, the method length and code, the method's parameters and, when bit 6 of
 * header byte 1 is set, the timing code descriptors. DecodeStereoDisplayInterfaceData turns those
 * arrays into the record. UpdateRawData runs EncodeStereoDisplayInterfaceData, which rewrites the
 * stored method bytes, the parameters of known methods and all descriptors from the record, then
 * lays them out as the payload. Stored arrays changed through the setters are therefore replaced
 * wherever the record drives them, so edits belong in the record.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"

#include <cstring>

namespace
{
enum
{
    METHOD_FIELD_SEQUENTIAL = 0,
    METHOD_SIDE_BY_SIDE = 1,
    METHOD_PIXEL_INTERLEAVED = 2,
    METHOD_DUAL_INTERFACE = 3,
    METHOD_MULTI_VIEW = 4,
    METHOD_STACKED_FRAME = 5
};

const Byte TIMING_CODES_FLAG = 0x40; // header byte 1 bit 6
} // namespace

// Any code other than 0-5 gives 0, which also makes encode write a method length byte of 1.
SDWord CLASS_STEREO_DISPlAY_INTERFACE::ParameterCount(Byte methodCode)
{
    switch (methodCode)
    {
    case METHOD_PIXEL_INTERLEAVED:
        return 8;
    case METHOD_MULTI_VIEW:
        return 2;
    case METHOD_FIELD_SEQUENTIAL:
    case METHOD_SIDE_BY_SIDE:
    case METHOD_DUAL_INTERFACE:
    case METHOD_STACKED_FRAME:
        return 1;
    default:
        return 0;
    }
}

CLASS_STEREO_DISPlAY_INTERFACE::CLASS_STEREO_DISPlAY_INTERFACE() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedHeader, 0, sizeof(storedHeader));
    std::memset(parameters, 0, sizeof(parameters));
    SetTag(TAG);
    SetRevision(1);
}

CLASS_STEREO_DISPlAY_INTERFACE::CLASS_STEREO_DISPlAY_INTERFACE(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    std::memset(storedHeader, 0, sizeof(storedHeader));
    std::memset(parameters, 0, sizeof(parameters));
    if (GetTag() != TAG)
    {
        valid = false;
        return;
    }
    storedHeader[0] = GetTag();
    // Rebuilds header byte 1 from the base class's flags and revision. Decode reads the timing
    // support from its top two bits, and TIMING_CODES_FLAG tests bit 6, the low bit of that same
    // field.
    storedHeader[1] = static_cast<Byte>((GetHeaderFlags() << 3) | GetRevision());
    storedHeader[2] = GetPayloadLength();
    storedHeader[3] = PayloadByte(0);
    storedHeader[4] = PayloadByte(1);

    // Payload bytes that the block does not hold read as 0.
    const SDWord parameterCount = ParameterCount(storedHeader[4]);
    for (SDWord i = 0; i < parameterCount; ++i)
    {
        parameters[i] = PayloadByte(2 + i);
    }

    if ((storedHeader[1] & TIMING_CODES_FLAG) != 0)
    {
        const QByteArray payload = data.mid(HEADER_SIZE, GetPayloadLength());
        const SDWord length = GetPayloadLength();
        const SDWord methodLength = storedHeader[3];
        // Example: a method length byte of 2 (method code plus one parameter) puts the first
        // descriptor at payload offset 3. A header of 0x43 there gives type 1 and 3 codes at
        // offsets 4-6, and the next descriptor starts at 7.
        SDWord position = methodLength + 1; // payload offset of the first descriptor
        SDWord consumed = 0;
        // The loop ends when the bytes the length byte leaves for descriptors are used up, or when
        // the held bytes run out. A last descriptor that is cut short keeps only the codes
        // present, since mid() stops at the end.
        while (consumed < length - methodLength - 1 && position < payload.size())
        {
            const Byte header = static_cast<Byte>(payload.at(position));
            const SDWord count = header & 0x1F;
            descriptorHeaders.append(static_cast<char>(header));
            descriptorCodes.append(payload.mid(position + 1, count));
            consumed += count + 1;
            position += count + 1;
        }
    }
    DecodeStereoDisplayInterfaceData();
}

CLASS_STEREO_DISPlAY_INTERFACE::~CLASS_STEREO_DISPlAY_INTERFACE() = default;

void CLASS_STEREO_DISPlAY_INTERFACE::DecodeStereoDisplayInterfaceData()
{
    record.timingSupport = (storedHeader[1] >> 6) & 0x03;
    record.methodDataLength = storedHeader[3];
    record.methodCode = storedHeader[4];
    // Only the fields of the stored method are set; the record's other method fields keep what
    // they held, and an unknown code sets none.
    switch (storedHeader[4])
    {
    case METHOD_PIXEL_INTERLEAVED:
        record.pixelPattern = QByteArray(reinterpret_cast<const char*>(parameters), PARAMETER_SIZE);
        break;
    case METHOD_DUAL_INTERFACE:
        record.firstParameter = parameters[0] & 0x01;
        record.mirroring = parameters[0] >> 1;
        break;
    case METHOD_MULTI_VIEW:
        record.numberOfViews = parameters[0];
        record.interleavingCode = parameters[1];
        break;
    case METHOD_FIELD_SEQUENTIAL:
    case METHOD_SIDE_BY_SIDE:
    case METHOD_STACKED_FRAME:
        record.firstParameter = parameters[0];
        break;
    default:
        break;
    }
    record.timingCodesPresent = (storedHeader[1] & TIMING_CODES_FLAG) != 0;
    if (record.timingCodesPresent)
    {
        // Rebuilt from the stored descriptors, with one entry per header; a header without a code
        // entry gets an empty code list.
        record.codeTypes.clear();
        record.codeCounts.clear();
        record.codes.clear();
        for (qsizetype i = 0; i < descriptorHeaders.size(); ++i)
        {
            const Byte header = static_cast<Byte>(descriptorHeaders.at(i));
            record.codeTypes.append(header >> 6);
            record.codeCounts.append(header & 0x1F);
            QList<SDWord> codeList;
            const QByteArray codeBytes = descriptorCodes.value(i);
            for (char code : codeBytes)
            {
                codeList.append(static_cast<Byte>(code));
            }
            record.codes.append(codeList);
        }
    }
}

void CLASS_STEREO_DISPlAY_INTERFACE::EncodeStereoDisplayInterfaceData()
{
    storedHeader[1] = static_cast<Byte>((storedHeader[1] & 0x3F) |
                                        ((static_cast<DWord>(record.timingSupport) & 0x03) << 6));
    // The method code is cut to its low byte before it picks the length and the parameters. Method
    // 4 then gives a length byte of 1 + 2 = 3.
    storedHeader[4] = static_cast<Byte>(static_cast<DWord>(record.methodCode) & 0xFF);
    // Payload byte 0 counts the method code and the parameters written for it:
    // a reader looks for the timing code descriptors right after them, so a
    // length taken from the record as it is would shift them on every save.
    storedHeader[3] = static_cast<Byte>(1 + ParameterCount(storedHeader[4]));
    switch (storedHeader[4])
    {
    case METHOD_PIXEL_INTERLEAVED:
        // A pattern shorter than 8 bytes is padded with zeros.
        for (SDWord i = 0; i < PARAMETER_SIZE; ++i)
        {
            parameters[i] =
                (i < record.pixelPattern.size()) ? static_cast<Byte>(record.pixelPattern.at(i)) : Byte(0);
        }
        break;
    case METHOD_DUAL_INTERFACE:
        // Example: firstParameter 1 and mirroring 2 give 1 | 4 = 0x05; mirroring bits shifted
        // above bit 7 are dropped.
        parameters[0] = static_cast<Byte>(((static_cast<DWord>(record.firstParameter) & 0x01) |
                                           (static_cast<DWord>(record.mirroring) << 1)) &
                                          0xFF);
        break;
    case METHOD_MULTI_VIEW:
        parameters[0] = static_cast<Byte>(static_cast<DWord>(record.numberOfViews) & 0xFF);
        parameters[1] = static_cast<Byte>(static_cast<DWord>(record.interleavingCode) & 0xFF);
        break;
    case METHOD_FIELD_SEQUENTIAL:
    case METHOD_SIDE_BY_SIDE:
    case METHOD_STACKED_FRAME:
        parameters[0] = static_cast<Byte>(static_cast<DWord>(record.firstParameter) & 0xFF);
        break;
    default:
        break;
    }

    // The descriptor lists are always rebuilt from the record, so values given through
    // SetDescriptorHeaders or SetDescriptorCodes do not reach the raw data. With
    // timingCodesPresent false, the block gets no descriptors at all.
    descriptorHeaders.clear();
    descriptorCodes.clear();
    if (record.timingCodesPresent)
    {
        for (qsizetype i = 0; i < record.codeTypes.size(); ++i)
        {
            // The count field has 5 bits; the codes written always match it,
            // missing codes written as 0.
            const DWord count = static_cast<DWord>(record.codeCounts.value(i)) & 0x1F;
            // Example: type 2, count 3 and codes {5} give header 0x83 and code bytes 05 00 00. An
            // entry missing from codeCounts counts as 0 and writes a header alone.
            descriptorHeaders.append(
                static_cast<char>(((static_cast<DWord>(record.codeTypes.at(i)) & 0x03) << 6) | count));
            const QList<SDWord> codeList = record.codes.value(i);
            QByteArray codeBytes;
            for (DWord k = 0; k < count; ++k)
            {
                codeBytes.append(static_cast<char>(static_cast<DWord>(codeList.value(k)) & 0xFF));
            }
            descriptorCodes.append(codeBytes);
        }
    }
}

T_STEREO_DISPLAY_INTERFACE_DATA CLASS_STEREO_DISPlAY_INTERFACE::GetStereoDisplayInterfaceData() const
{
    return record;
}

void CLASS_STEREO_DISPlAY_INTERFACE::SetStereoDisplayInterfaceData(
    const T_STEREO_DISPLAY_INTERFACE_DATA& data)
{
    record = data;
}

QWord CLASS_STEREO_DISPlAY_INTERFACE::GetInterfaceMethodParameters() const
{
    // Packs the eight stored bytes little-endian, so bytes 01 02 followed by zeros give 0x0201.
    QWord value = 0;
    for (SDWord i = 0; i < PARAMETER_SIZE; ++i)
    {
        value |= static_cast<QWord>(parameters[i]) << (8 * i);
    }
    return value;
}

void CLASS_STEREO_DISPlAY_INTERFACE::SetInterfaceMethodParameters(QWord value)
{
    // Writes all eight bytes, but the next encode overwrites every byte that the record's method
    // drives.
    for (SDWord i = 0; i < PARAMETER_SIZE; ++i)
    {
        parameters[i] = static_cast<Byte>((value >> (8 * i)) & 0xFF);
    }
}

QByteArray CLASS_STEREO_DISPlAY_INTERFACE::GetStoredHeaderBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedHeader), STORED_HEADER_SIZE);
}

void CLASS_STEREO_DISPlAY_INTERFACE::SetStoredHeaderBytes(const QByteArray& bytes)
{
    std::memset(storedHeader, 0, sizeof(storedHeader));
    // Encode keeps bits 5-0 of byte 1 and rewrites its bits 7-6, along with bytes 3 and 4, from
    // the record.
    std::memcpy(storedHeader, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), STORED_HEADER_SIZE)));
}

QByteArray CLASS_STEREO_DISPlAY_INTERFACE::GetDescriptorHeaders() const
{
    return descriptorHeaders;
}

void CLASS_STEREO_DISPlAY_INTERFACE::SetDescriptorHeaders(const QByteArray& headers)
{
    descriptorHeaders = headers;
}

QList<QByteArray> CLASS_STEREO_DISPlAY_INTERFACE::GetDescriptorCodes() const
{
    return descriptorCodes;
}

void CLASS_STEREO_DISPlAY_INTERFACE::SetDescriptorCodes(const QList<QByteArray>& codes)
{
    descriptorCodes = codes;
}

void CLASS_STEREO_DISPlAY_INTERFACE::UpdateRawData()
{
    EncodeStereoDisplayInterfaceData();
    // Layout: the length byte, the method code, the method's parameter bytes, then each descriptor
    // header followed by its codes.
    QByteArray payload;
    payload.append(static_cast<char>(storedHeader[3]));
    payload.append(static_cast<char>(storedHeader[4]));
    payload.append(reinterpret_cast<const char*>(parameters), ParameterCount(storedHeader[4]));
    for (qsizetype i = 0; i < descriptorHeaders.size(); ++i)
    {
        payload.append(descriptorHeaders.at(i));
        payload.append(descriptorCodes.value(i));
    }
    // The length comes from the payload just built, so it always matches the appended bytes.
    SetPayloadLength(payload.size());
    SetTag(TAG);
    // Header byte 1 bits 5-3 (flags bits 2-0) are reserved and stay.
    SetHeaderFlags(static_cast<Byte>(((static_cast<DWord>(record.timingSupport) & 0x03) << 3) |
                                     (GetHeaderFlags() & 0x07)));
    BuildRawData(payload);
}
