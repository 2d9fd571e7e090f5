#ifndef EDID_CLASSABSTRACTDATABLOCK_H
#define EDID_CLASSABSTRACTDATABLOCK_H

// Common part of the DisplayID data blocks: the raw bytes of the block and the
// three header fields.
//
//   byte 0      tag
//   byte 1      bits 2-0 block revision, bits 7-3 block-specific flags
//   byte 2      payload length N
//   bytes 3..   N payload bytes
//
// The header fields are held apart from the raw bytes: the setters change the
// fields only, and the raw bytes follow at the next BuildRawData (which each
// derived class's UpdateRawData calls after encoding its typed fields).

#include <QByteArray>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        HEADER_SIZE = 3
    };

    // Empty raw bytes, tag 0, header byte 1 = 0, payload length 0, valid.
    CLASS_ABSTRACT_DATA_BLOCK();
    // The whole block, header included. The header fields come from bytes
    // 0-2; a header byte the data does not hold reads as 0.
    explicit CLASS_ABSTRACT_DATA_BLOCK(const QByteArray& data);
    virtual ~CLASS_ABSTRACT_DATA_BLOCK();

    CLASS_ABSTRACT_DATA_BLOCK(const CLASS_ABSTRACT_DATA_BLOCK&) = default;
    CLASS_ABSTRACT_DATA_BLOCK& operator=(const CLASS_ABSTRACT_DATA_BLOCK&) = default;

    QByteArray GetRawData() const;
    Byte GetTag() const;
    Byte GetRevision() const;
    Byte GetHeaderFlags() const;
    Byte GetPayloadLength() const;
    Bool IsValid() const;

    void SetTag(Byte tag);
    // Low three bits into header byte 1 bits 2-0; the flags stay.
    void SetRevision(Byte revision);
    // Low five bits into header byte 1 bits 7-3; the revision stays.
    void SetHeaderFlags(Byte flags);
    // The field is one byte: the length is stored modulo 256.
    void SetPayloadLength(SDWord length);

    // Raw bytes := tag, header byte 1, payload length, then the payload.
    void BuildRawData(const QByteArray& payload);

    // Payload length / descriptor size; when exact is given, it tells whether
    // the payload holds whole descriptors only. A size below 1 gives 0.
    SDWord GetNumberOfDescriptors(SDWord descriptorSize, Bool* exact) const;

protected:
    // Payload bytes the block really holds: the payload length, or fewer when
    // the raw bytes end before it. Decoders read no further.
    SDWord GetAvailablePayloadSize() const;
    // Payload byte at the given offset (from byte 3 of the raw bytes), 0 when
    // it lies beyond the payload length or the raw bytes.
    Byte PayloadByte(SDWord offset) const;
    // Bytes [offset, offset + count) of the payload; those beyond the payload
    // length or the raw bytes read as 0.
    QByteArray PayloadBytes(SDWord offset, SDWord count) const;

    QByteArray rawData;
    Byte tag;
    Byte headerByte1;
    Byte payloadLength;
    Bool valid;
};

#endif // EDID_CLASSABSTRACTDATABLOCK_H
