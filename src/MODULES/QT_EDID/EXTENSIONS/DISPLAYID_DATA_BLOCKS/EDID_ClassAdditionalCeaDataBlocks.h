#ifndef EDID_CLASSADDITIONALCEADATABLOCKS_H
#define EDID_CLASSADDITIONALCEADATABLOCKS_H

// DisplayID block of CTA-861 data blocks (tag 0x81): CTA-861 data blocks back
// to back. The payload is kept as bytes and as hexadecimal text, as for the
// vendor-specific block. A block built from bytes also wraps its payload into
// a 128-byte CTA-861 extension block and keeps the extension object built
// from it:
//
//   byte 0-3     02 03 0C F1 (tag, revision 3, detailed timings at 12)
//   byte 4-125   the first 122 payload bytes, zero-padded
//   byte 126     00
//   byte 127     checksum of bytes 0-126

#include <QByteArray>
#include <QString>
#include <memory>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_EXTENSION_CEA_861;

class CLASS_ADDITIONAL_CEA_DATA_BLOCKS : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x81,
        WRAPPER_SIZE = 128,
        WRAPPER_PAYLOAD_START = 4,
        WRAPPER_PAYLOAD_SIZE = 122
    };

    CLASS_ADDITIONAL_CEA_DATA_BLOCKS();
    // Bytes of another tag than 0x81 leave the block invalid with an empty
    // payload and text and no wrapped extension. The text is filled from the
    // payload, so an unedited block writes back the bytes it was loaded from.
    explicit CLASS_ADDITIONAL_CEA_DATA_BLOCKS(const QByteArray& data);
    ~CLASS_ADDITIONAL_CEA_DATA_BLOCKS() override;

    // The block owns its wrapped extension.
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS(const CLASS_ADDITIONAL_CEA_DATA_BLOCKS&) = delete;
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS& operator=(const CLASS_ADDITIONAL_CEA_DATA_BLOCKS&) = delete;

    // True when the wrapped extension's first Audio Data Block has at least
    // one descriptor; false without a wrapped extension.
    Bool HasAudioData() const;
    // The wrapped extension, null for a block not built from bytes.
    const CLASS_EXTENSION_CEA_861* GetCeaExtension() const;

    QByteArray GetData() const;
    void SetData(const QByteArray& data);
    QString GetDataText() const;
    void SetDataText(const QString& text);

    void UpdateTextFromData();
    void UpdateDataFromText();
    // Rebuilds the payload from the text; the wrapped extension is not
    // rebuilt.
    void UpdateRawData();

    // The 128-byte CTA-861 extension block that wraps a payload.
    static QByteArray BuildWrapper(const QByteArray& payload);

private:
    std::unique_ptr<CLASS_EXTENSION_CEA_861> ceaExtension;
    QByteArray payload;
    QString text;
};

#endif // EDID_CLASSADDITIONALCEADATABLOCKS_H
