#ifndef EDID_CLASSTRANSFERCHARACTERISTICS_H
#define EDID_CLASSTRANSFERCHARACTERISTICS_H

// DisplayID Transfer Characteristics block (tag 0x0E).
//
//   header byte 1  bits 7-4 number of the colour characteristics block the
//                  curves belong to, bit 3 reserved, given back as read, bits 2-0 revision
//   payload 0      bit 7 white first curve, bit 6 individual curves, bit 5
//                  four-parameter model, bits 4-0 carried through
//   payload 1..    entries: a four-parameter entry is a count byte 5 and five
//                  bytes; a response curve is a count byte (samples + 1) and
//                  its sample bytes
//
// With the four-parameter flag every entry is a four-parameter entry, without
// it every entry is a response curve.

#include <QByteArray>
#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// Five bytes A0, A1, A2, A3 and the gamma byte ((gamma - 1) x 100), written
// unchanged; reached as CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER.
struct T_TRANSFER_CHARACTERISTICS_FOUR_PARAMETER
{
    Byte bytes[5] = {0, 0, 0, 0, 0};
};

struct T_TRANSFER_CHARACTERISTICS_DATA
{
    SDWord colorCharacteristicsNumber = 0; // header byte 1 bits 7-4
    Bool whiteFirstCurve = false;
    Bool individualCurves = false;
    Bool fourParameterModel = false;
    // One byte per entry: non-zero for a four-parameter entry, 0 for a curve.
    QByteArray entryKinds;
    // One per entry: 5 for a four-parameter entry, the samples of a curve.
    QList<SDWord> counts;
    QList<T_TRANSFER_CHARACTERISTICS_FOUR_PARAMETER> fourParameterEntries;
    QList<QByteArray> responseCurves;
};

class CLASS_TRANSFER_CHARACTERISTICS : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x0E,
        FOUR_PARAMETER_COUNT = 5
    };

    typedef T_TRANSFER_CHARACTERISTICS_FOUR_PARAMETER T_FOUR_PARAMETER;

    CLASS_TRANSFER_CHARACTERISTICS();
    // Bytes of another tag than 0x0E leave the block invalid with an empty
    // record.
    explicit CLASS_TRANSFER_CHARACTERISTICS(const QByteArray& data);
    ~CLASS_TRANSFER_CHARACTERISTICS() override;

    // Fills the record from the flags and the entry bytes, one entry kind and
    // one count (samples for a curve) per entry read, so that encoding the
    // decoded record writes the same entries. Stops at the first entry that
    // is malformed or runs past the payload.
    void DecodeTransferCharacteristicsData();
    void EncodeTransferCharacteristicsData();
    T_TRANSFER_CHARACTERISTICS_DATA GetTransferCharacteristicsData() const;
    void SetTransferCharacteristicsData(const T_TRANSFER_CHARACTERISTICS_DATA& data);
    Byte GetFlags() const;
    void SetFlags(const Byte* newFlags);

    void UpdateRawData();

private:
    QByteArray entryBytes;
    Byte flags;
    T_TRANSFER_CHARACTERISTICS_DATA record;
};

#endif // EDID_CLASSTRANSFERCHARACTERISTICS_H
