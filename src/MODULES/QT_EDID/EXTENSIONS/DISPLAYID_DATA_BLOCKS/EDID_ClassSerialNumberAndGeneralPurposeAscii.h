#ifndef EDID_CLASSSERIALNUMBERANDGENERALPURPOSEASCII_H
#define EDID_CLASSSERIALNUMBERANDGENERALPURPOSEASCII_H

// DisplayID Product Serial Number block (tag 0x0A) and General Purpose ASCII
// String block (tag 0x0B): the payload is the text in UTF-8 and nothing else.
// A block keeps its kind for its whole life.

#include <QByteArray>
#include <QString>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG_SERIAL_NUMBER = 0x0A,
        TAG_ASCII_STRING = 0x0B
    };

    // A serial number block when isSerialNumber is true, else an ASCII string
    // block.
    explicit CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(Bool isSerialNumber);
    // Bytes of another tag than 0x0A or 0x0B leave the block invalid with an
    // empty text.
    explicit CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(const QByteArray& data);
    // A character pointer would silently choose the Bool constructor.
    explicit CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(const char* data) = delete;
    ~CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII() override;

    QString GetText() const;
    void SetText(const QString& text);
    QByteArray GetData() const;
    void SetData(const QByteArray& data);

    void UpdateTextFromData();
    // The payload becomes the text's UTF-8 form, unless the text is the one the
    // payload already decodes to: the payload then stays as it is, so bytes
    // that are not valid UTF-8 survive an unedited write-back.
    void UpdateDataFromText();
    void UpdateRawData();

private:
    QByteArray payload;
    QString text;
    Bool isSerialNumber;
};

#endif // EDID_CLASSSERIALNUMBERANDGENERALPURPOSEASCII_H
