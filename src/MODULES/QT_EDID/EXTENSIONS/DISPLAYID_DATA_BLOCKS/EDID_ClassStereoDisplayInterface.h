#ifndef EDID_CLASSSTEREODISPLAYINTERFACE_H
#define EDID_CLASSSTEREODISPLAYINTERFACE_H

// DisplayID Stereo Display Interface block (tag 0x10).
//
//   header byte 1  bits 7-6 stereo timing support, bits 5-3 reserved, given back as read,
//                  bits 2-0 revision
//   payload 0      method data length: bytes from the method code to the last
//                  method parameter
//   payload 1      stereo interface method code
//   payload 2..    method parameters: 8 bytes for method 2, 2 for method 4,
//                  1 for methods 0, 1, 3 and 5, none above 5
//   then           when header byte 1 bit 6 is set, timing code descriptors:
//                  a byte with the code type in bits 7-6 and the number of
//                  codes N in bits 4-0, then N code bytes
//
// Loaded descriptors are looked for after payload byte 0 + 1 bytes.

#include <QByteArray>
#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_STEREO_DISPLAY_INTERFACE_DATA
{
    SDWord timingSupport = 0;        // header byte 1 bits 7-6
    SDWord methodDataLength = 0;     // payload byte 0
    SDWord methodCode = 0;           // payload byte 1
    SDWord mirroring = 0;            // method 3: parameter byte >> 1
    QByteArray pixelPattern;         // method 2: the 8 parameter bytes
    SDWord firstParameter = 0;       // methods 0, 1, 5: the parameter; method 3: its bit 0
    SDWord numberOfViews = 0;        // method 4
    SDWord interleavingCode = 0;     // method 4
    Bool timingCodesPresent = false; // header byte 1 bit 6
    QList<SDWord> codeTypes;
    QList<SDWord> codeCounts;
    QList<QList<SDWord>> codes;
};

class CLASS_STEREO_DISPlAY_INTERFACE : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x10,
        STORED_HEADER_SIZE = 5,
        PARAMETER_SIZE = 8
    };

    CLASS_STEREO_DISPlAY_INTERFACE();
    // Bytes of another tag than 0x10 leave the block invalid with an empty
    // record. Parameters and descriptors are read only as far as the payload
    // holds them.
    explicit CLASS_STEREO_DISPlAY_INTERFACE(const QByteArray& data);
    ~CLASS_STEREO_DISPlAY_INTERFACE() override;

    void DecodeStereoDisplayInterfaceData();
    void EncodeStereoDisplayInterfaceData();
    T_STEREO_DISPLAY_INTERFACE_DATA GetStereoDisplayInterfaceData() const;
    void SetStereoDisplayInterfaceData(const T_STEREO_DISPLAY_INTERFACE_DATA& data);
    // The 8 stored parameter bytes, the first in the low byte.
    QWord GetInterfaceMethodParameters() const;
    void SetInterfaceMethodParameters(QWord parameters);
    QByteArray GetStoredHeaderBytes() const;
    // Takes the first 5 bytes; missing bytes become 0.
    void SetStoredHeaderBytes(const QByteArray& bytes);
    QByteArray GetDescriptorHeaders() const;
    void SetDescriptorHeaders(const QByteArray& headers);
    QList<QByteArray> GetDescriptorCodes() const;
    void SetDescriptorCodes(const QList<QByteArray>& descriptorCodes);

    void UpdateRawData();

    // Parameter bytes of a method code.
    static SDWord ParameterCount(Byte methodCode);

private:
    Byte storedHeader[STORED_HEADER_SIZE];
    Byte parameters[PARAMETER_SIZE];
    QByteArray descriptorHeaders;
    QList<QByteArray> descriptorCodes;
    T_STEREO_DISPLAY_INTERFACE_DATA record;
};

#endif // EDID_CLASSSTEREODISPLAYINTERFACE_H
