#ifndef EDID_CLASSEXTENSIONDISPLAYID_H
#define EDID_CLASSEXTENSIONDISPLAYID_H

// One 128-byte EDID extension block of tag 0x70 carrying a DisplayID 1.3
// section: a working copy of the bytes, the header fields, both checksums and
// the data block objects the section was split into.
//
//   byte 0       tag 0x70
//   byte 1       bits 7-4 version, bits 3-0 revision
//   byte 2       number of bytes in the data block area
//   byte 3       bits 3-0 display product type
//   byte 4       extension count
//   bytes 5-125  data blocks (the "section", offsets counted from byte 5)
//   byte 126     section checksum (bytes 1-126 sum to 0)
//   byte 127     block checksum (bytes 0-127 sum to 0)

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassAbstractExtension.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ABSTRACT_DATA_BLOCK;

class CLASS_EXTENSION_DISPLAY_ID : public CLASS_ABSTRACT_EXTENSION
{
public:
    // DisplayID data block tag (header byte 0 of a data block).
    typedef DWord T_DATA_BLOCK_TAG;

    // Display product type, byte 3 bits 3-0.
    enum T_PRODUCT_TYPE : SDWord
    {
        PRODUCT_EXTENSION_SECTION = 0,
        PRODUCT_TEST_STRUCTURE = 1,
        PRODUCT_DISPLAY_PANEL = 2,
        PRODUCT_STANDALONE_DISPLAY = 3,
        PRODUCT_TELEVISION_RECEIVER = 4,
        PRODUCT_REPEATER_TRANSLATOR = 5,
        PRODUCT_DIRECT_DRIVE_MONITOR = 6,
        PRODUCT_NOT_IN_TABLE = 7, // codes 7-15
        PRODUCT_INVALID = 8       // the extension is invalid
    };

    enum
    {
        BLOCK_SIZE = 128,
        SECTION_START = 5,  // first byte of the data block area
        SECTION_SIZE = 121, // bytes 5-125
        HEADER_AND_CHECKSUMS_SIZE = 7
    };

    // Builds the object from the 128 bytes of an extension block; a shorter
    // input is padded with zeros, a longer one cut, both are invalid.
    explicit CLASS_EXTENSION_DISPLAY_ID(const QByteArray& data);
    // Deletes every block object still in the list.
    ~CLASS_EXTENSION_DISPLAY_ID() override;

    T_EXTENSION_TYPE GetExtensionType() override;
    Bool CheckValidity() override;

    // Header.
    void GetRawData(QByteArray& data) const;
    void SetVersion(DWord version);
    void SetRevision(DWord revision);
    void SetExtensionCount(DWord count);
    void SetProductTypeIdentifier(T_PRODUCT_TYPE type);
    QVersionNumber GetExtensionVersionAndRevision() const;
    T_PRODUCT_TYPE GetDisplayProductType() const;
    // The product type code as byte 3 bits 3-0 hold it (0-15, the codes 7-15
    // that GetDisplayProductType reads as one value included), and its
    // setter (the low four bits of code), so every code survives a rebuild.
    Byte GetProductTypeCode() const;
    void SetProductTypeCode(Byte code);
    SDWord GetExtensionCount() const;
    SDWord GetDataBlocsSize() const;
    Byte ComputeSectionChecksum() const;
    Byte ComputeBlockChecksum() const;
    // A 24-bit pixel clock in units of 10 kHz, minus 1, in hertz. Held in 64
    // bits: the largest value, 167,772,160,000 Hz, does not fit 32 bits.
    QWord ComputePixelClock(const Byte* bytes) const;

    // Ownership of the block objects. The extension owns every object in
    // dataBlocks and deletes it with itself (each object once, null entries
    // skipped). A caller that keeps using the objects after the extension is
    // gone takes them out first with TakeDataBlocks.
    //
    // Appends a block the extension then owns; refuses null and an object
    // that is already in the list.
    Bool AppendDataBlock(CLASS_ABSTRACT_DATA_BLOCK* block);
    // Empties the list without deleting the objects and hands them to the
    // caller, who owns them from then on.
    QList<CLASS_ABSTRACT_DATA_BLOCK*> TakeDataBlocks();

    // The block list, its write-back and the section walks; their bodies are
    // in EDID_ClassExtensionDisplayIDBlocks.cpp.
    QList<CLASS_ABSTRACT_DATA_BLOCK*> GetDataBlocks() const;
    DWord GetUsedSize() const;
    void WriteDataBlocks();
    QList<T_DATA_BLOCK_TAG> GetPresentBlocks() const;
    Bool IsBlockPresent(T_DATA_BLOCK_TAG tag, SDWord* position, SDWord* length) const;
    Bool IsMultipleBlocksPresent(T_DATA_BLOCK_TAG tag, QList<SDWord>* positions,
                                 QList<SDWord>* lengths) const;
    Bool GetOrCreateBlock(T_DATA_BLOCK_TAG tag, Bool search, Byte revision, SDWord size, SDWord* position);
    Bool GetOrCreateBlocks(T_DATA_BLOCK_TAG tag, SDWord index, Byte revision, SDWord size, SDWord* position);
    Bool CreateBlockHeader(T_DATA_BLOCK_TAG tag, Byte revision, SDWord size, SDWord* position);
    Bool MoveDataToCreateSpace(SDWord size, SDWord start);
    void TerminateDataBlocks();
    SDWord GetDataBlocksEnd() const;
    SDWord GetFreeSpace() const;
    QString GetPreferredFormatName() const;

    // The data block objects in block order, owned by the extension (see
    // AppendDataBlock and TakeDataBlocks). Open to callers that build a new
    // extension and append their blocks before WriteDataBlocks.
    QList<CLASS_ABSTRACT_DATA_BLOCK*> dataBlocks;

private:
    // Body in EDID_ClassExtensionDisplayIDBlocks.cpp. Splits the data block area into block objects appended
    // to dataBlocks; runs at the end of the construction, whatever the validity.
    void SplitDataBlocks();

    // The validity tests of the construction, in order; sets the error code
    // of the first failure.
    Bool RunValidityTests();
    // Byte 126 from bytes 1-125, then byte 127 from bytes 0-126.
    void UpdateChecksums();

    Byte blockBytes[BLOCK_SIZE];
    // Byte 5 of blockBytes, the start of the data block area.
    Byte* dataBlockArea;
    DWord usedSize;
};

#endif // EDID_CLASSEXTENSIONDISPLAYID_H
