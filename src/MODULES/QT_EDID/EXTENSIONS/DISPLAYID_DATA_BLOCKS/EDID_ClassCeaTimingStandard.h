#ifndef EDID_CLASSCEATIMINGSTANDARD_H
#define EDID_CLASSCEATIMINGSTANDARD_H

// DisplayID CEA Timing Standard block (tag 0x08): a bit array of supported
// CEA-861 timings: bit k is VIC k + 1. Bit k of the array is bit k mod 8 of
// payload byte k / 8; the payload has as many bytes as the array needs.

#include <QBitArray>
#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_CEA_TIMING_STANDARD : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x08,
        DEFAULT_BIT_COUNT = 64
    };

    // 64 clear bits.
    CLASS_CEA_TIMING_STANDARD();
    // Any tag is accepted; 8 bits for every payload byte the block holds.
    explicit CLASS_CEA_TIMING_STANDARD(const QByteArray& data);
    ~CLASS_CEA_TIMING_STANDARD() override;

    void DecodeData();
    QBitArray GetData() const;
    void SetData(const QBitArray& bits);

    void UpdateRawData();

private:
    QBitArray supportedTimings;
};

#endif // EDID_CLASSCEATIMINGSTANDARD_H
