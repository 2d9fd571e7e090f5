#ifndef EDID_CLASSVESATIMINGSTANDARD_H
#define EDID_CLASSVESATIMINGSTANDARD_H

// DisplayID VESA Timing Standard block (tag 0x07): a bit array of supported
// VESA DMT timings: bit k is DMT ID k + 1. Bit k of the array is bit k mod 8 of
// payload byte k / 8; the payload has as many bytes as the array needs.

#include <QBitArray>
#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VESA_TIMING_STANDARD : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x07,
        DEFAULT_BIT_COUNT = 88
    };

    // 88 clear bits.
    CLASS_VESA_TIMING_STANDARD();
    // Any tag is accepted; 8 bits for every payload byte the block holds.
    explicit CLASS_VESA_TIMING_STANDARD(const QByteArray& data);
    ~CLASS_VESA_TIMING_STANDARD() override;

    void DecodeData();
    QBitArray GetData() const;
    void SetData(const QBitArray& bits);

    void UpdateRawData();

private:
    QBitArray supportedTimings;
};

#endif // EDID_CLASSVESATIMINGSTANDARD_H
