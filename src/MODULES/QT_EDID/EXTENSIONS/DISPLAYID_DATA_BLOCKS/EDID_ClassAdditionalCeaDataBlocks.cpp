/*
 * Holds the DisplayID block that carries CTA-861 data blocks, keeping its payload both as bytes
 * and as hexadecimal text. When the block is loaded from bytes, the payload is also wrapped into a
 * CTA-861 extension block so that the CTA-861 decoder can read it. When the block is written, the
 * text is the source: UpdateRawData turns it back into the payload.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

CLASS_ADDITIONAL_CEA_DATA_BLOCKS::CLASS_ADDITIONAL_CEA_DATA_BLOCKS() : CLASS_ABSTRACT_DATA_BLOCK()
{
    SetTag(TAG);
    SetRevision(0);
    SetHeaderFlags(0);
}

CLASS_ADDITIONAL_CEA_DATA_BLOCKS::CLASS_ADDITIONAL_CEA_DATA_BLOCKS(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    if (GetTag() == TAG)
    {
        // mid stops at the end of the data, so a cut-short block keeps only the bytes it holds.
        payload = data.mid(HEADER_SIZE, GetPayloadLength());
        // Only this constructor builds the wrapped extension; the default one leaves it null.
        ceaExtension = std::make_unique<CLASS_EXTENSION_CEA_861>(BuildWrapper(payload));
        // Filling the text here lets an unedited block write back exactly the bytes it was loaded
        // from.
        UpdateTextFromData();
    }
    else
    {
        valid = false;
    }
}

CLASS_ADDITIONAL_CEA_DATA_BLOCKS::~CLASS_ADDITIONAL_CEA_DATA_BLOCKS() = default;

QByteArray CLASS_ADDITIONAL_CEA_DATA_BLOCKS::BuildWrapper(const QByteArray& payload)
{
    QByteArray wrapper(WRAPPER_SIZE, '\0');
    wrapper[0] = char(0x02);
    wrapper[1] = char(0x03);
    wrapper[2] = char(0x0C);
    wrapper[3] = char(0xF1);
    // Copying stops at byte 125, so byte 126 stays zero and a payload longer than 122 bytes loses
    // its tail in the wrapper.
    const qsizetype copied = qMin<qsizetype>(payload.size(), WRAPPER_PAYLOAD_SIZE);
    for (qsizetype i = 0; i < copied; ++i)
    {
        wrapper[WRAPPER_PAYLOAD_START + i] = payload.at(i);
    }
    DWord sum = 0;
    for (qsizetype i = 0; i < WRAPPER_SIZE - 1; ++i)
    {
        sum += static_cast<Byte>(wrapper.at(i));
    }
    // Makes the 128 bytes sum to 0 modulo 256: a sum of 0x1F3 gives a checksum of 0x0D.
    wrapper[WRAPPER_SIZE - 1] = static_cast<char>((0x100 - (sum & 0xFF)) & 0xFF);
    return wrapper;
}

Bool CLASS_ADDITIONAL_CEA_DATA_BLOCKS::HasAudioData() const
{
    return ceaExtension != nullptr && !ceaExtension->GetAudioData(0).isEmpty();
}

const CLASS_EXTENSION_CEA_861* CLASS_ADDITIONAL_CEA_DATA_BLOCKS::GetCeaExtension() const
{
    return ceaExtension.get();
}

QByteArray CLASS_ADDITIONAL_CEA_DATA_BLOCKS::GetData() const
{
    return payload;
}

void CLASS_ADDITIONAL_CEA_DATA_BLOCKS::SetData(const QByteArray& data)
{
    payload = data;
}

QString CLASS_ADDITIONAL_CEA_DATA_BLOCKS::GetDataText() const
{
    return text;
}

void CLASS_ADDITIONAL_CEA_DATA_BLOCKS::SetDataText(const QString& newText)
{
    text = newText;
}

void CLASS_ADDITIONAL_CEA_DATA_BLOCKS::UpdateTextFromData()
{
    text = QString::fromLatin1(payload.toHex());
}

void CLASS_ADDITIONAL_CEA_DATA_BLOCKS::UpdateDataFromText()
{
    payload = QByteArray::fromHex(text.toUtf8());
}

void CLASS_ADDITIONAL_CEA_DATA_BLOCKS::UpdateRawData()
{
    // The text overrides the payload, so data set with SetData but not copied into the text by
    // UpdateTextFromData is lost here.
    UpdateDataFromText();
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
