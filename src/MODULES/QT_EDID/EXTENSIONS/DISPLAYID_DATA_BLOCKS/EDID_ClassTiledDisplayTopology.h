#ifndef EDID_CLASSTILEDDISPLAYTOPOLOGY_H
#define EDID_CLASSTILEDDISPLAYTOPOLOGY_H

// DisplayID Tiled Display Topology block (tag 0x12, 22 payload bytes).
//
//   payload 0      bit 7 single enclosure, bit 6 bezel information present,
//                  bit 5 reserved, given back as read, bits 4-3 behaviour with more than one
//                  tile, bits 2-0 behaviour with one tile
//   payload 1      bits 7-4 / 3-0: horizontal / vertical tile count - 1, bits 3-0
//   payload 2      bits 7-4 / 3-0: horizontal / vertical tile location - 1, bits 3-0
//   payload 3      bits 5-4 of the four values above, two bits each: horizontal
//                  count, vertical count, horizontal location, vertical location
//   payload 4-5    horizontal tile size - 1, pixels, little-endian
//   payload 6-7    vertical tile size - 1, pixels, little-endian
//   payload 8      pixel multiplier of the bezel sizes
//   payload 9-12   bezel sizes: top, bottom, right, left
//                  (bytes 8-12 are kept as read while the bezel flag is clear,
//                  and cleared when the flag is taken away)
//   payload 13-15  tile display vendor ID, three bytes (UTF-8)
//   payload 16-17  product code, little-endian
//   payload 18-21  serial number, little-endian

#include <QByteArray>
#include <QString>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_TILED_DISPLAY_TOPOLOGY_DATA
{
    Bool singleEnclosure = false;
    SDWord behaviourMoreThanOneTile = 0; // 0-3
    SDWord behaviourOneTile = 0;         // 0-7
    SDWord horizontalTileCount = 0;      // 1-64
    SDWord verticalTileCount = 0;        // 1-64
    SDWord horizontalTileLocation = 0;   // 1-64
    SDWord verticalTileLocation = 0;     // 1-64
    SDWord verticalTileSize = 0;         // pixels, 1-65536 (note the order)
    SDWord horizontalTileSize = 0;       // pixels, 1-65536
    QString vendorId;
    SDWord productCode = 0;
    DWord serialNumber = 0;
    Bool bezelInformationPresent = false;
    Byte pixelMultiplier = 0;
    Byte bezelSizes[4] = {0, 0, 0, 0}; // top, bottom, right, left
};

class CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x12,
        PAYLOAD_SIZE = 22
    };

    CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY();
    // Bytes of another tag than 0x12 leave the block invalid with a zero
    // record. A payload whose length byte is not 22, or that the data does
    // not hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(const QByteArray& data);
    ~CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY() override;

    void DecodeTiledDisplayTopologyData();
    // The vendor ID takes the first three bytes of its UTF-8 form; an ID
    // shorter than three bytes is padded with blanks (three blanks when empty).
    void EncodeTiledDisplayTopologyData();
    T_TILED_DISPLAY_TOPOLOGY_DATA GetTiledDisplayTopologyData() const;
    void SetTiledDisplayTopologyData(const T_TILED_DISPLAY_TOPOLOGY_DATA& data);
    QByteArray GetPayloadBytes() const;
    // Takes the first 22 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_TILED_DISPLAY_TOPOLOGY_DATA record;
};

#endif // EDID_CLASSTILEDDISPLAYTOPOLOGY_H
