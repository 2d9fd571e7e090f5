#ifndef EDID_CLASSABSTRACTEXTENSION_H
#define EDID_CLASSABSTRACTEXTENSION_H

// Common part of the 128-byte extension blocks: the bytes the object was built
// from, their checksum byte, and the validity the derived class found.

#include <QByteArray>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// Kind of an extension block, from its tag. Only CEA_EXT and DISPLAY_ID_EXT
// have classes; the other kinds are traced and dropped when an EDID is read.
enum T_EXTENSION_TYPE
{
    CEA_EXT = 0,          // tag 0x02
    VTB_EXT = 1,          // tag 0x10
    DI_EXT = 2,           // tag 0x40
    LS_EXT = 3,           // tag 0x50
    DISPLAY_ID_EXT = 4,   // tag 0x70
    BLOCK_MAP = 5,        // tag 0xF0
    MANUFACTURER_EXT = 7, // tag 0xFF
    UNKNOWN_EXT = 8       // any other tag
};

class CLASS_ABSTRACT_EXTENSION
{
public:
    // Error codes a derived class stores for the first test that fails.
    enum
    {
        EXTENSION_ERROR_SIZE = 0,
        EXTENSION_ERROR_CHECKSUM = 1,
        EXTENSION_ERROR_TAG = 2,
        EXTENSION_ERROR_REVISION = 3
    };

    explicit CLASS_ABSTRACT_EXTENSION(const QByteArray& data);
    virtual ~CLASS_ABSTRACT_EXTENSION();

    CLASS_ABSTRACT_EXTENSION(const CLASS_ABSTRACT_EXTENSION&) = delete;
    CLASS_ABSTRACT_EXTENSION& operator=(const CLASS_ABSTRACT_EXTENSION&) = delete;

    virtual T_EXTENSION_TYPE GetExtensionType() = 0;
    // Runs the class's tests again on its current block; sets the error code of
    // the first failure. Never changes the valid flag.
    virtual Bool CheckValidity() = 0;

    Bool IsValid() const;
    SDWord GetErrorCode() const;
    // The checksum byte of the bytes the object was built from, -1 when invalid.
    SDWord GetChecksum();

protected:
    QByteArray inputData;
    Byte checksumByte;
    Bool valid;
    SDWord errorCode;
};

#endif // EDID_CLASSABSTRACTEXTENSION_H
