/*
 * Keeps the state every extension block shares: the input bytes, that input's checksum byte, and a
 * valid flag and error code that start as invalid with EXTENSION_ERROR_SIZE until the derived
 * constructor runs its own tests.
 */
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassAbstractExtension.h"

#include "MODULES/QT_TRACES/TRACES_Message.h"

CLASS_ABSTRACT_EXTENSION::CLASS_ABSTRACT_EXTENSION(const QByteArray& data)
    : inputData(data),
      // An empty input has no last byte: its checksum byte is taken as 0.
      checksumByte(data.isEmpty() ? Byte(0) : static_cast<Byte>(data.at(data.size() - 1))), valid(false),
      errorCode(EXTENSION_ERROR_SIZE)
{
}

CLASS_ABSTRACT_EXTENSION::~CLASS_ABSTRACT_EXTENSION() = default;

Bool CLASS_ABSTRACT_EXTENSION::IsValid() const
{
    return valid;
}

SDWord CLASS_ABSTRACT_EXTENSION::GetErrorCode() const
{
    return errorCode;
}

SDWord CLASS_ABSTRACT_EXTENSION::GetChecksum()
{
    // The byte returned is the last byte of the input, fixed at construction; later edits by a
    // derived class do not change it.
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return -1;
    }
    return checksumByte;
}
