/*
 * Converts the 12-byte Display Parameters payload between stored bytes and a
 * T_DISPLAY_PARAMETERS_DATA record. The constructors fill storedBytes and decode them. After
 * SetDisplayParametersData, UpdateRawData encodes the record over storedBytes and builds the raw
 * block from them. Unlike the display device and interface blocks, no stored bit is carried
 * through: every payload byte is rebuilt from the record alone.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"

#include <cstring>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

CLASS_DISPLAY_PARAMETERS_BLOCK::CLASS_DISPLAY_PARAMETERS_BLOCK() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    // The record is what the zero payload reads as (aspect ratio 1.0 ...), so
    // a new block that is given no record writes zeros.
    DecodeDisplayParametersData();
    SetTag(TAG);
    SetRevision(0);
}

CLASS_DISPLAY_PARAMETERS_BLOCK::CLASS_DISPLAY_PARAMETERS_BLOCK(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    if (GetPayloadLength() == PAYLOAD_SIZE && data.size() >= HEADER_SIZE + PAYLOAD_SIZE)
    {
        std::memcpy(storedBytes, data.constData() + HEADER_SIZE, PAYLOAD_SIZE);
    }
    DecodeDisplayParametersData();
}

CLASS_DISPLAY_PARAMETERS_BLOCK::~CLASS_DISPLAY_PARAMETERS_BLOCK() = default;

void CLASS_DISPLAY_PARAMETERS_BLOCK::DecodeDisplayParametersData()
{
    const Byte* b = storedBytes;
    // The sizes are held in tenths of a millimetre.
    record.horizontalImageSize = static_cast<float>(b[0] | (b[1] << 8)) / 10.0F;
    // Example: bytes 0x4C 0x04 give 1100 tenths, that is 110.0 mm.
    record.verticalImageSize = static_cast<float>(b[2] | (b[3] << 8)) / 10.0F;
    record.horizontalPixelCount = b[4] | (b[5] << 8);
    record.verticalPixelCount = b[6] | (b[7] << 8);
    record.deInterlacing = (b[8] & 0x01) != 0;
    record.aiSupport = (b[8] & 0x02) != 0;
    record.fixedPixelFormat = (b[8] & 0x04) != 0;
    record.fixedTiming = (b[8] & 0x08) != 0;
    record.displayPowerManagement = (b[8] & 0x10) != 0;
    record.audioInputOverride = (b[8] & 0x20) != 0;
    record.separateAudioInputs = (b[8] & 0x40) != 0;
    record.audioSupportOnVideoInterface = (b[8] & 0x80) != 0;
    // Gamma byte 120 reads as 2.20, byte 0 as 1.00, and the largest byte, 255, as 3.55.
    record.gamma = (b[9] + 100) / 100.0;
    record.aspectRatio = (b[10] + 100) / 100.0;
    // Each nibble holds the depth minus 1, so nibble 7 reads as 8.
    record.overallColorDepth = (b[11] >> 4) + 1;
    record.deviceColorDepth = (b[11] & 0x0F) + 1;
}

void CLASS_DISPLAY_PARAMETERS_BLOCK::EncodeDisplayParametersData()
{
    Byte* b = storedBytes;
    // The float size is widened before scaling, so 110.0 mm writes 1100. Sizes past 6553.5 mm keep
    // only the low 16 bits.
    const DWord horizontalSize =
        static_cast<DWord>(RoundToInteger(static_cast<double>(record.horizontalImageSize) * 10.0));
    const DWord verticalSize =
        static_cast<DWord>(RoundToInteger(static_cast<double>(record.verticalImageSize) * 10.0));
    b[0] = static_cast<Byte>(horizontalSize & 0xFF);
    b[1] = static_cast<Byte>((horizontalSize >> 8) & 0xFF);
    b[2] = static_cast<Byte>(verticalSize & 0xFF);
    b[3] = static_cast<Byte>((verticalSize >> 8) & 0xFF);
    // Counts are cut to 16 bits the same way, so 65536 writes 0.
    const DWord horizontalCount = static_cast<DWord>(record.horizontalPixelCount);
    const DWord verticalCount = static_cast<DWord>(record.verticalPixelCount);
    b[4] = static_cast<Byte>(horizontalCount & 0xFF);
    b[5] = static_cast<Byte>((horizontalCount >> 8) & 0xFF);
    b[6] = static_cast<Byte>(verticalCount & 0xFF);
    b[7] = static_cast<Byte>((verticalCount >> 8) & 0xFF);
    b[8] = static_cast<Byte>(
        (record.deInterlacing ? 0x01 : 0) | (record.aiSupport ? 0x02 : 0) |
        (record.fixedPixelFormat ? 0x04 : 0) | (record.fixedTiming ? 0x08 : 0) |
        (record.displayPowerManagement ? 0x10 : 0) | (record.audioInputOverride ? 0x20 : 0) |
        (record.separateAudioInputs ? 0x40 : 0) | (record.audioSupportOnVideoInterface ? 0x80 : 0));
    // Nearest hundredth: 1.13 x 100 is 112.99... in double precision. The
    // "- 100" and "- 1" are taken in unsigned arithmetic: the low bits are the
    // same, and a value near INT_MIN (NaN or -inf rounded) cannot overflow.
    b[9] = static_cast<Byte>((static_cast<DWord>(RoundToInteger(record.gamma * 100.0)) - 100u) & 0xFF);
    b[10] = static_cast<Byte>((static_cast<DWord>(RoundToInteger(record.aspectRatio * 100.0)) - 100u) & 0xFF);
    // Depths outside 1-16 keep only the low four bits after the subtraction. 17 writes nibble 0,
    // which reads back as 1, and 0 writes nibble 15, which reads back as 16.
    b[11] = static_cast<Byte>((((static_cast<DWord>(record.overallColorDepth) - 1u) << 4) |
                               ((static_cast<DWord>(record.deviceColorDepth) - 1u) & 0x0F)) &
                              0xFF);
}

T_DISPLAY_PARAMETERS_DATA CLASS_DISPLAY_PARAMETERS_BLOCK::GetDisplayParametersData() const
{
    return record;
}

void CLASS_DISPLAY_PARAMETERS_BLOCK::SetDisplayParametersData(const T_DISPLAY_PARAMETERS_DATA& data)
{
    record = data;
}

QByteArray CLASS_DISPLAY_PARAMETERS_BLOCK::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_DISPLAY_PARAMETERS_BLOCK::SetPayloadBytes(const QByteArray& bytes)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    // Only the stored bytes change. The record stays as it was until DecodeDisplayParametersData
    // runs, and the next encoding overwrites all twelve bytes from the record.
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_DISPLAY_PARAMETERS_BLOCK::UpdateRawData()
{
    // Encoding runs first so GetPayloadBytes hands the record's bytes to BuildRawData.
    EncodeDisplayParametersData();
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(GetPayloadBytes());
}
