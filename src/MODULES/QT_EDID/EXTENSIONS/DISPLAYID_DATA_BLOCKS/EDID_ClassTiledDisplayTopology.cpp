#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"

#include <cstring>

CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY() : CLASS_ABSTRACT_DATA_BLOCK()
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    SetTag(TAG);
    SetRevision(0);
}

CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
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
    DecodeTiledDisplayTopologyData();
}

CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::~CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY() = default;

void CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::DecodeTiledDisplayTopologyData()
{
    const Byte* b = storedBytes;
    record.singleEnclosure = (b[0] & 0x80) != 0;
    record.behaviourMoreThanOneTile = (b[0] >> 3) & 0x03;
    record.behaviourOneTile = b[0] & 0x07;
    record.horizontalTileCount = ((((b[3] >> 6) & 0x03) << 4) | (b[1] >> 4)) + 1;
    record.verticalTileCount = ((((b[3] >> 4) & 0x03) << 4) | (b[1] & 0x0F)) + 1;
    record.horizontalTileLocation = ((((b[3] >> 2) & 0x03) << 4) | (b[2] >> 4)) + 1;
    record.verticalTileLocation = (((b[3] & 0x03) << 4) | (b[2] & 0x0F)) + 1;
    record.horizontalTileSize = (b[4] | (b[5] << 8)) + 1;
    record.verticalTileSize = (b[6] | (b[7] << 8)) + 1;
    record.vendorId = QString::fromUtf8(reinterpret_cast<const char*>(b + 13), 3);
    record.productCode = b[16] | (b[17] << 8);
    record.serialNumber = static_cast<DWord>(b[18]) | (static_cast<DWord>(b[19]) << 8) |
                          (static_cast<DWord>(b[20]) << 16) | (static_cast<DWord>(b[21]) << 24);
    record.bezelInformationPresent = (b[0] & 0x40) != 0;
    record.pixelMultiplier = b[8];
    // With a multiplier of 0 every bezel is 0 pixels wide, but the sizes are
    // read all the same, so that they are written back as they were.
    for (SDWord i = 0; i < 4; ++i)
    {
        record.bezelSizes[i] = record.bezelInformationPresent ? b[9 + i] : Byte(0);
    }
}

void CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::EncodeTiledDisplayTopologyData()
{
    Byte* b = storedBytes;
    const Bool storedBezelFlag = (b[0] & 0x40) != 0;
    // Bit 5 is reserved and stays as it was read.
    b[0] = static_cast<Byte>((record.singleEnclosure ? 0x80 : 0) |
                             (record.bezelInformationPresent ? 0x40 : 0) | (b[0] & 0x20) |
                             ((static_cast<DWord>(record.behaviourMoreThanOneTile) & 0x03) << 3) |
                             (static_cast<DWord>(record.behaviourOneTile) & 0x07));
    // Each "- 1" is taken in unsigned arithmetic: same low bits, and no
    // overflow for a value of INT_MIN.
    const DWord horizontalCount = static_cast<DWord>(record.horizontalTileCount) - 1u;
    const DWord verticalCount = static_cast<DWord>(record.verticalTileCount) - 1u;
    const DWord horizontalLocation = static_cast<DWord>(record.horizontalTileLocation) - 1u;
    const DWord verticalLocation = static_cast<DWord>(record.verticalTileLocation) - 1u;
    b[1] = static_cast<Byte>(((horizontalCount & 0x0F) << 4) | (verticalCount & 0x0F));
    b[2] = static_cast<Byte>(((horizontalLocation & 0x0F) << 4) | (verticalLocation & 0x0F));
    b[3] = static_cast<Byte>((((horizontalCount >> 4) & 0x03) << 6) | (((verticalCount >> 4) & 0x03) << 4) |
                             (((horizontalLocation >> 4) & 0x03) << 2) | ((verticalLocation >> 4) & 0x03));
    const DWord horizontalSize = static_cast<DWord>(record.horizontalTileSize) - 1u;
    const DWord verticalSize = static_cast<DWord>(record.verticalTileSize) - 1u;
    b[4] = static_cast<Byte>(horizontalSize & 0xFF);
    b[5] = static_cast<Byte>((horizontalSize >> 8) & 0xFF);
    b[6] = static_cast<Byte>(verticalSize & 0xFF);
    b[7] = static_cast<Byte>((verticalSize >> 8) & 0xFF);

    // The stored ID stays while the record still holds the text it reads as
    // (bytes that are not UTF-8 come back as they were). Never read past a
    // short ID: missing bytes are blanks.
    if (record.vendorId != QString::fromUtf8(reinterpret_cast<const char*>(b + 13), 3))
    {
        const QByteArray vendor = record.vendorId.toUtf8();
        for (SDWord i = 0; i < 3; ++i)
        {
            b[13 + i] = (i < vendor.size()) ? static_cast<Byte>(vendor.at(i)) : Byte(0x20);
        }
    }
    const DWord productCode = static_cast<DWord>(record.productCode);
    b[16] = static_cast<Byte>(productCode & 0xFF);
    b[17] = static_cast<Byte>((productCode >> 8) & 0xFF);
    for (SDWord i = 0; i < 4; ++i)
    {
        b[18 + i] = static_cast<Byte>((record.serialNumber >> (8 * i)) & 0xFF);
    }

    if (record.bezelInformationPresent)
    {
        b[8] = record.pixelMultiplier;
        for (SDWord i = 0; i < 4; ++i)
        {
            b[9 + i] = record.bezelSizes[i];
        }
    }
    else if (storedBezelFlag)
    {
        // The bezel information was taken away: its bytes go with it.
        std::memset(b + 8, 0, 5);
    }
    // Without the bezel flag, as stored, bytes 8-12 belong to no field and
    // stay as they are.
}

T_TILED_DISPLAY_TOPOLOGY_DATA CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::GetTiledDisplayTopologyData() const
{
    return record;
}

void CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::SetTiledDisplayTopologyData(
    const T_TILED_DISPLAY_TOPOLOGY_DATA& data)
{
    record = data;
}

QByteArray CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), PAYLOAD_SIZE);
}

void CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::SetPayloadBytes(const QByteArray& bytes)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    std::memcpy(storedBytes, bytes.constData(),
                static_cast<size_t>(qMin<qsizetype>(bytes.size(), PAYLOAD_SIZE)));
}

void CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY::UpdateRawData()
{
    EncodeTiledDisplayTopologyData();
    SetPayloadLength(PAYLOAD_SIZE);
    SetTag(TAG);
    BuildRawData(GetPayloadBytes());
}
