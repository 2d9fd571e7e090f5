#ifndef EDID_CLASSCOLORCHARACTERISTICS_H
#define EDID_CLASSCOLORCHARACTERISTICS_H

// DisplayID Color Characteristics block (tag 0x02).
//
//   payload 0    bit 7 temporal/spatial, bits 6-4 primaries P, bits 3-0 white
//                points W
//   payload 1    colour space code, only when P is 0
//   then         3-byte entries: the P primaries, then the W white points
//
// An entry holds two 12-bit codes: byte 0 = X bits 7-0, byte 1 = X bits 11-8
// in bits 3-0 and Y bits 3-0 in bits 7-4, byte 2 = Y bits 11-4. A code C
// stands for the chromaticity (C - 0.1) / 4096.

#include <QByteArray>
#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// A chromaticity coordinate; reached as CLASS_COLOR_CHARACTERISTICS::T_COLOR_COORDINATE.
struct T_COLOR_CHARACTERISTICS_COORDINATE
{
    float x = 0.0F;
    float y = 0.0F;
};

struct T_COLOR_CHARACTERISTICS_DATA
{
    Bool primariesPresent = false;
    SDWord numberOfPrimaries = 0;   // flags bits 6-4
    SDWord numberOfWhitePoints = 0; // flags bits 3-0
    Bool temporalSpatial = false;   // flags bit 7
    SDWord colorSpace = 0;          // 0-8, 9 for any other code
    QList<T_COLOR_CHARACTERISTICS_COORDINATE> primaries;
    QList<T_COLOR_CHARACTERISTICS_COORDINATE> whitePoints;
};

class CLASS_COLOR_CHARACTERISTICS : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x02,
        ENTRY_SIZE = 3,
        COLOR_SPACE_OTHER = 9 // any colour space code above 8
    };

    // One 3-byte entry in payload order: bytes 0-1 (byte 0 in the low bits)
    // and byte 2.
    struct T_PACKED_COORDINATE
    {
        Word low = 0;
        Byte high = 0;
    };

    typedef T_COLOR_CHARACTERISTICS_COORDINATE T_COLOR_COORDINATE;

    CLASS_COLOR_CHARACTERISTICS();
    // Any tag is accepted. Entries are read only as far as the payload holds
    // whole entries; a missing flags or colour space byte reads as 0.
    explicit CLASS_COLOR_CHARACTERISTICS(const QByteArray& data);
    ~CLASS_COLOR_CHARACTERISTICS() override;

    // Appends the coordinates that the flags announce and the entries hold;
    // traces when the entries fall short.
    void DecodeColorCharacteristics();
    // Rebuilds the flags and the entries from the record; traces when the
    // record holds fewer coordinates than its counts.
    void EncodeColorCharacteristics();
    T_COLOR_CHARACTERISTICS_DATA GetColorCharacteristicsData() const;
    void SetColorCharacteristicsData(const T_COLOR_CHARACTERISTICS_DATA& data);
    Byte GetFlags() const;
    QList<T_PACKED_COORDINATE> GetPackedCoordinates() const;
    void SetPackedCoordinates(const QList<T_PACKED_COORDINATE>& coordinates);

    void UpdateRawData();

private:
    Byte flags;
    // The colour space byte as loaded: written back unchanged while the record
    // holds the value it decodes to, so codes above 8 survive.
    Byte colorSpaceCode;
    QList<T_PACKED_COORDINATE> entries;
    T_COLOR_CHARACTERISTICS_DATA record;
};

#endif // EDID_CLASSCOLORCHARACTERISTICS_H
