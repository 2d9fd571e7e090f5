#ifndef EDID_CLASSINTERFACEPOWERSEQUENCING_H
#define EDID_CLASSINTERFACEPOWERSEQUENCING_H

// DisplayID Interface Power Sequencing block (tag 0x0D, 6 payload bytes).
//
//   payload 0   bits 7-4 T1 minimum in 0.1 ms, bits 3-0 T1 maximum in 2 ms
//   payload 1   bits 5-0 T2 in 2 ms
//   payload 2   bits 5-0 T3 in 2 ms
//   payload 3   bits 6-0 T4 in 10 ms
//   payload 4   bits 5-0 T5 in 10 ms
//   payload 5   bits 5-0 T6 in 10 ms
//
// The reserved bits above each field are written back as read.
// Whole-millisecond values are written divided by their step with the
// remainder dropped.

#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_INTERFACE_POWER_SEQUENCING_DATA
{
    float t1Minimum = 0.0F; // ms, 0-1.5
    SDWord t1Maximum = 0;   // ms, 0-30
    SDWord t2 = 0;          // ms, 0-126
    SDWord t3 = 0;          // ms, 0-126
    SDWord t4 = 0;          // ms, 0-1270
    SDWord t5 = 0;          // ms, 0-630
    SDWord t6 = 0;          // ms, 0-630
};

class CLASS_INTERFACE_POWER_SEQUENCING : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x0D,
        PAYLOAD_SIZE = 6
    };

    CLASS_INTERFACE_POWER_SEQUENCING();
    // Bytes of another tag than 0x0D leave the block invalid with a zero
    // record. A payload whose length byte is not 6, or that the data does not
    // hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_INTERFACE_POWER_SEQUENCING(const QByteArray& data);
    ~CLASS_INTERFACE_POWER_SEQUENCING() override;

    void DecodeInterfacePowerSequencingData();
    void EncodeInterfacePowerSequencingData();
    T_INTERFACE_POWER_SEQUENCING_DATA GetInterfacePowerSequencingData() const;
    void SetInterfacePowerSequencingData(const T_INTERFACE_POWER_SEQUENCING_DATA& data);
    QByteArray GetPayloadBytes() const;
    // Takes the first 6 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_INTERFACE_POWER_SEQUENCING_DATA record;
};

#endif // EDID_CLASSINTERFACEPOWERSEQUENCING_H
