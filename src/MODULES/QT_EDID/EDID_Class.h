#ifndef EDID_CLASS_H
#define EDID_CLASS_H

// One whole EDID: the 128-byte base block with a getter and a setter for each
// of its fields, and the CTA-861 and DisplayID extension objects built from
// the blocks that follow it.
//
// Rules every field operation keeps: on an invalid EDID it traces
// "Invalid EDID" and changes nothing; a setter that changes bytes rewrites the
// checksum (byte 127) right after; a refused setter changes no byte.

#include <memory>

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassAbstractExtension.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_EXTENSION_CEA_861;
class CLASS_EXTENSION_DISPLAY_ID;

class CLASS_EDID
{
public:
    // Bytes 16-17.
    typedef struct _MANUFACTURE_DATE
    {
        SDWord dateType = 2; // 0 model year, 1 week of manufacture, 2 reserved week
        SDWord week = 0;     // byte 16
        SDWord year = 0;     // byte 17 + 1990
    } T_MANUFACTURE_DATE;

    // Byte 20 of an analog input.
    typedef struct _ANALOG_VIDEO_INPUT
    {
        SDWord signalLevel = 0; // bits 6-5
        DWord blankToBlackSetup = 0;
        Bool compositeSyncOnHorizontal = false;
        Bool syncOnGreen = false;
        Bool serration = false;
        Bool separateSync = false;
    } T_ANALOG_VIDEO_INPUT;

    // Byte 20 of a digital input.
    typedef struct _DIGITAL_VIDEO_INPUT
    {
        SDWord colorBitDepth = 0; // bits 6-4
        SDWord interfaceType = 0; // bits 3-0
        Bool dfpCompatible = false;
        // EDID 1.3 only: bits 6-1 as read (reserved there), given back by
        // the 1.3 setter around the DFP flag. 0 from a 1.4 block.
        Byte reservedBits13 = 0;
    } T_DIGITAL_VIDEO_INPUT;

    // Byte 24.
    typedef struct _FEATURE_SUPPORT
    {
        Bool standby = false;
        Bool suspend = false;
        Bool activeOff = false;
        SDWord displayColorType = 0; // analog input
        SDWord colorEncoding = 0;    // digital input
        Bool sRgbDefault = false;
        Bool preferredTimingMode = false;
        Bool continuousFrequency = false;
    } T_FEATURE_SUPPORT;

    // Meaning of bytes 21-22.
    enum T_SCREEN_INFO_TYPE
    {
        SCREEN_SIZE = 0,
        LANDSCAPE_ASPECT_RATIO = 1,
        PORTRAIT_ASPECT_RATIO = 2,
        SCREEN_INFO_UNDEFINED = 3,
        SCREEN_INFO_INVALID_EDID = 4
    };

    // Bytes 25-34: CIE coordinates of the primaries and of the white point.
    typedef struct _CHROMATICITY
    {
        double redX = 0.0;
        double redY = 0.0;
        double greenX = 0.0;
        double greenY = 0.0;
        double blueX = 0.0;
        double blueY = 0.0;
        double whiteX = 0.0;
        double whiteY = 0.0;
    } T_CHROMATICITY;

    // One 2-byte standard timing code.
    typedef struct _STANDARD_TIMING
    {
        Bool used = false;
        DWord hActive = 0;     // pixels
        DWord vActive = 0;     // lines; computed when decoding, not used when encoding
        DWord refreshRate = 0; // Hz
        T_ASPECT_RATIO aspectRatio = ASPECT_UNDEFINED;
        // The two bytes the record was decoded from. While the fields above
        // still say what those bytes say, the encoder writes them back as
        // they were: an unused entry stored as 01 41 or 00 00 stays so.
        Bool hasCode = false;
        Byte codeFirst = 0;
        Byte codeSecond = 0;
    } T_STANDARD_TIMING;

    // Kind of an 18-byte descriptor, from its tag.
    enum T_DISPLAY_DESCRIPTOR_TYPE
    {
        DISPLAY_PRODUCT_SERIAL_NUMBER = 0,  // 0xFF
        ALPHANUMERIC_DATA_STRING = 1,       // 0xFE
        DISPLAY_RANGE_LIMITS = 2,           // 0xFD
        DISPLAY_PRODUCT_NAME = 3,           // 0xFC
        COLOR_POINT_DATA = 4,               // 0xFB
        STANDARD_TIMING_IDENTIFICATION = 5, // 0xFA
        DISPLAY_COLOR_MANAGEMENT = 6,       // 0xF9
        CVT_3_BYTE_TIMING_CODES = 7,        // 0xF8
        ESTABLISHED_TIMINGS_3 = 8,          // 0xF7
        DUMMY_DESCRIPTOR = 9,               // 0x10
        UNKNOWN_DESCRIPTOR = 10             // any other tag, or a detailed timing
    };

    // The display range limits descriptor (tag 0xFD).
    typedef struct _RANGE_LIMITS
    {
        Word minVerticalRate = 0;        // Hz
        Word maxVerticalRate = 0;        // Hz
        Word minHorizontalRate = 0;      // kHz
        Word maxHorizontalRate = 0;      // kHz
        Word maxPixelClock = 0;          // MHz
        SDWord videoTimingSupport = 0;   // 0 default GTF, 1 secondary GTF, 2 range limits only, 3 CVT
        Word gtfStartBreakFrequency = 0; // byte value: frequency / 2 kHz
        Word gtfC = 0;                   // byte value: C x 2
        Word gtfM = 0;
        Word gtfK = 0;
        Word gtfJ = 0; // byte value: J x 2
        Word cvtVersion = 0;
        Word cvtRevision = 0;
        Word additionalPixelClockPrecision = 0;         // 6 bits, 0.25 MHz steps
        Word maxActivePixelsPerLine = 0;                // multiple of 8
        QBitArray supportedAspectRatios = QBitArray(5); // 4:3, 16:9, 16:10, 5:4, 15:9
        T_ASPECT_RATIO preferredAspectRatio = ASPECT_4_3;
        Bool standardCvtBlanking = false;
        Bool reducedCvtBlanking = false;
        Bool horizontalShrink = false;
        Bool horizontalStretch = false;
        Bool verticalShrink = false;
        Bool verticalStretch = false;
        Word preferredVerticalRefreshRate = 0; // Hz
    } T_RANGE_LIMITS;

    // One additional white point of the colour point descriptor (tag 0xFB).
    typedef struct _COLOR_POINT
    {
        Byte whitePointIndex = 0; // 0: no point
        double x = 0.0;
        double y = 0.0;
        float gamma = 0.0f;
    } T_COLOR_POINT;

    // The colour management descriptor (tag 0xF9).
    typedef struct _COLOR_MANAGEMENT
    {
        Word redA3 = 0;
        Word redA2 = 0;
        Word greenA3 = 0;
        Word greenA2 = 0;
        Word blueA3 = 0;
        Word blueA2 = 0;
    } T_COLOR_MANAGEMENT;

    // One CVT 3-byte code (tag 0xF8).
    typedef struct _CVT_CODE
    {
        Word addressableLines = 0; // even, 2 to 8192
        T_ASPECT_RATIO aspectRatio = ASPECT_4_3;
        SDWord preferredVerticalRate = 0;                // 0 50 Hz, 1 60 Hz, 2 75 Hz, 3 85 Hz
        QBitArray supportedVerticalRates = QBitArray(5); // 50, 60, 75, 85 Hz, 60 Hz reduced blanking
    } T_CVT_CODE;

    explicit CLASS_EDID(const QByteArray& edid);
    CLASS_EDID(const CLASS_EDID& other);
    CLASS_EDID& operator=(const CLASS_EDID& other);
    ~CLASS_EDID();

    // --- The object as a whole ---
    Bool IsValid() const;
    const QString& GetErrors() const;
    // Every extension object, in block order; owned by this object and its
    // copies: do not delete them.
    QList<CLASS_ABSTRACT_EXTENSION*> GetExtensions() const;
    QList<CLASS_EXTENSION_CEA_861*> GetCeaExtensions() const;
    QList<CLASS_EXTENSION_DISPLAY_ID*> GetDisplayIDExtensions() const;
    // The number of extension objects, -1 on an invalid EDID.
    SDWord GetNumberOfExtensions() const;
    void SetExtensionCount(SDWord count);
    void GetRawData(QByteArray& data) const;
    Bool IsChecksumCorrect() const;
    Byte ComputeChecksum() const;
    static Byte GetExtensionCountFromRawData(const QByteArray& edid, Bool checkSize);
    // The number of whole 128-byte blocks after the base block in the bytes
    // the object was built from, whatever their kind (so also those the
    // object does not hold), the repeated blocks below left out.
    SDWord GetNumberOfExtensionBlocksRead() const;
    // The tag (byte 0) of every extension block read, in file order, those
    // the object does not hold included.
    QByteArray GetExtensionTags() const;
    // The number of whole 128-byte blocks after the count of byte 126 that
    // repeat the EDID (a dump that read past the end of the display's
    // memory): they are a copy, not extensions, and are not read.
    SDWord GetNumberOfRepeatedBlocks() const;
    // The number of whole blocks of an EDID dump that repeat the blocks
    // byte 126 declares (the EDID again, whole or in part): 0 unless every
    // whole block after the declared ones equals the declared block at the
    // same place of a copy.
    static SDWord CountRepeatedBlocks(const QByteArray& edid);

    // --- Identity and version (bytes 8-19) ---
    QString GetManufacturerName() const;
    void SetManufacturerId(const QString& id);
    // Byte 8 bit 7, reserved above the manufacturer's letters: read back as
    // it is, and set again after SetManufacturerId (which clears it).
    Bool GetManufacturerIdReservedBit() const;
    void SetManufacturerIdReservedBit(Bool set);
    QString GetProductCodeString() const;
    void SetProductId(const QString& id);
    QString GetProductSerialNumber() const;
    void SetProductSerialNumber(const QString& serial);
    T_MANUFACTURE_DATE GetWeekAndYearOfManufactureOrModelYear() const;
    void SetWeekAndYearOfManufactureOrModelYear(const T_MANUFACTURE_DATE& date);
    QVersionNumber GetVersionAndRevision() const;
    void SetVersionAndRevision(const QVersionNumber& version);

    // --- Basic display parameters (bytes 20-24) ---
    Bool IsInterfaceDigital() const;
    void SetInterfaceDigital(Bool digital);
    Bool GetAnalogVideoInputDefinition(T_ANALOG_VIDEO_INPUT& input) const;
    void SetAnalogVideoInputDefinition(const T_ANALOG_VIDEO_INPUT& input);
    Bool GetDigitalVideoInputDefinition(T_DIGITAL_VIDEO_INPUT& input) const;
    void SetDigitalVideoInputDefinition(const T_DIGITAL_VIDEO_INPUT& input);
    T_SCREEN_INFO_TYPE GetScreenInfoType() const;
    Bool GetHorizontalAndVerticalScreenSize(DWord sizes[2]) const;
    void SetHorizontalAndVerticalScreenSize(const SDWord sizes[2]);
    Bool GetAspectRatio(float& ratio) const;
    void SetAspectRatio(const float& ratio, Bool landscape);
    Bool GetGammaValue(float& gamma) const;
    void SetGammaValue(const float& gamma);
    Bool GetFeatureSupport(T_FEATURE_SUPPORT& features) const;
    void SetFeatureSupport(const T_FEATURE_SUPPORT& features);

    // --- Chromaticity (bytes 25-34) ---
    void SetDisplayChromacityCoordinates(const T_CHROMATICITY& coordinates);
    Bool GetDisplayChromacityCoordinates(T_CHROMATICITY& coordinates) const;

    // --- Established and standard timings (bytes 35-53) ---
    void SetEstablishedTiming(const SDWord& index, Bool value);
    Bool IsEstablishedTimingSetted(const SDWord& index) const;
    // Byte 37 bits 6-0, the manufacturer's timings (bit 7 is index 16 above);
    // 0 on an invalid EDID. The setter keeps bit 7.
    Byte GetManufacturerTimings() const;
    void SetManufacturerTimings(const Byte& timings);
    Bool GetStandardTimingParameters(T_STANDARD_TIMING& timing, const SDWord& index) const;
    // A used timing without a code (pixels or rate out of reach, 256 pixels
    // at 61 Hz) is traced and written as the unused code 01 01.
    void SetStandardTimingParameters(const T_STANDARD_TIMING& timing, const SDWord& index);
    static T_STANDARD_TIMING ComputeStandardTiming(Byte firstByte, Byte aspectCode, Byte rateCode);

    // --- The four 18-byte descriptors (bytes 54-125), detailed timings ---
    Bool IsDetailedTimingDescriptor(Byte index) const;
    Bool GetDetailledTimingDescriptor(T_DETAILED_TIMING& timing, const Byte& index) const;
    void SetDetailledTimingDescriptor(const T_DETAILED_TIMING& timing, const SDWord& index);
    void DecodeDetailedTimingDescriptor(T_DETAILED_TIMING& timing, const Byte& index) const;
    QString GetPreferredFormatName() const;
    const T_FORMAT_PARAMETERS& GetPreferredFormat() const;
    Bool IsPreferredFormatDefined() const;
    // Writes format as the detailed timing of slot 0 of the base block held in
    // the first 128 bytes of edid; false, with edid unchanged, when refused.
    static Bool SetPreferredFormat(const T_FORMAT_PARAMETERS& format, QByteArray& edid);

    // --- Display descriptors ---
    // A getter reads its kind's fields whatever the reserved bytes 2 and 4
    // hold; it refuses a detailed timing (bytes 0-1 not 00 00) and another
    // kind's tag. A setter writes its record's fields over the descriptor as
    // it finds it when that is one of its kind, so every bit no field holds
    // stays; over anything else it first lays down the kind's blank
    // descriptor.
    Bool GetDescriptorType(const Byte& position, T_DISPLAY_DESCRIPTOR_TYPE& type) const;
    QList<SDWord> GetDescriptorIndexes(T_DISPLAY_DESCRIPTOR_TYPE type) const;
    void SetDisplayProductName(const QString& text, const Byte& position);
    Bool GetDisplayProductName(QString& text, const Byte& position) const;
    void SetDisplayProductSerialNumber(const QString& text, const Byte& position);
    Bool GetDisplayProductSerialNumber(QString& text, const Byte& position) const;
    void SetAlphanumericDataStringDescriptor(const QString& text, const Byte& position);
    Bool GetAlphanumericDataStringDescriptor(QString& text, const Byte& position) const;
    void SetDummyDescriptor(const QString& hexText, const Byte& position);
    Bool GetDummyDescriptor(QString& hexText, const Byte& position) const;
    void SetDisplayRangeLimits(const T_RANGE_LIMITS& limits, const Byte& position);
    Bool GetDisplayRangeLimits(T_RANGE_LIMITS& limits, const Byte& position) const;
    void SetColorPoint(const QList<T_COLOR_POINT>& points, const Byte& position);
    Bool GetColorPoint(QList<T_COLOR_POINT>& points, const Byte& position) const;
    void SetAdditionnalStandardTimings(const QList<T_STANDARD_TIMING>& timings, const Byte& position);
    Bool GetAdditionnalStandardTimings(QList<T_STANDARD_TIMING>& timings, const Byte& position) const;
    void SetColorManagementData(const T_COLOR_MANAGEMENT& data, const Byte& position);
    Bool GetColorManagementData(T_COLOR_MANAGEMENT& data, const Byte& position) const;
    void SetCvt3ByteCodeDescriptor(const QList<T_CVT_CODE>& codes, const Byte& position);
    Bool GetCvt3ByteCodeDescriptor(QList<T_CVT_CODE>& codes, const Byte& position) const;
    void SetEstablishedTimings3(const QBitArray& flags, const Byte& position);
    Bool GetEstablishedTimings3(QBitArray& flags, const Byte& position) const;
    // The 18 bytes of a descriptor position as they stand, and their
    // replacement: a display descriptor of a kind no getter decodes
    // (manufacturer-specific or reserved tag) is carried through unchanged.
    Bool GetDescriptorBytes(QByteArray& bytes, const Byte& position) const;
    void SetDescriptorBytes(const QByteArray& bytes, const Byte& position);

private:
    // Byte 127 := minus the sum of bytes 0-126.
    void UpdateChecksum();
    // A slot index or descriptor position from 0 to 3.
    static Bool IsPositionInRange(SDWord position);
    // Start of descriptor position (0-3) in the base block.
    Byte* Descriptor(Byte position);
    const Byte* Descriptor(Byte position) const;
    // The tests a display descriptor getter makes before it decodes: position,
    // header bytes 0-2, tag. Empty when they pass, else the text to trace.
    QString CheckDisplayDescriptor(Byte position, Byte tag, const QString& wrongTagText) const;
    // The descriptor a display descriptor setter writes its fields into: as
    // it stands when it is a display descriptor of the tag's kind (its bytes
    // and bits no field holds stay: reserved bytes 2 and 4, version bytes,
    // padding, reserved bits), else the kind's blank descriptor laid down in
    // its place.
    Byte* PrepareDescriptor(Byte position, Byte tag);
    // The 2-byte code of a used or unused standard timing: the record's own
    // bytes when it still decodes from them, else the encoded fields (01 01
    // for an unused entry). False (with the text to trace) when a used timing
    // has no code; aspectKnown is false when the aspect ratio was written as
    // 16:10 for want of a code.
    static Bool EncodeStandardTiming(const T_STANDARD_TIMING& timing, Byte& first, Byte& second,
                                     Bool& aspectKnown, QString& refusal);
    // Bytes 5-17 of a text descriptor: at most 13 Latin-1 characters.
    static Bool CheckDescriptorText(const QString& text, QString& refusal);

    Byte referenceHeader[8];
    Byte baseBlock[128];
    // Shared by the copies of this object; the last holder deletes the objects.
    std::shared_ptr<QList<CLASS_ABSTRACT_EXTENSION*>> extensions;
    T_DETAILED_TIMING preferredTiming;
    Bool valid;
    QString errors;
    // Whole 128-byte pieces after the base block in the input, of any kind,
    // and those of them that only repeat the declared EDID.
    SDWord extensionBlocksRead = 0;
    SDWord repeatedBlocks = 0;
    QByteArray extensionTags;
};

Q_DECLARE_METATYPE(CLASS_EDID)

#endif // EDID_CLASS_H
