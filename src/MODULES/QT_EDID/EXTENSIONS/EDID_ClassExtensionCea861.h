#ifndef EDID_CLASSEXTENSIONCEA861_H
#define EDID_CLASSEXTENSIONCEA861_H

// One 128-byte CTA-861 extension block (tag 0x02, revision 3): its header
// bytes, its data block collection (bytes 4 to d-1, d = byte 2) and its
// detailed timing descriptors (from byte d on). Every read and write works on
// a private copy of the 128 bytes; GetRawData hands them out.
//
// Offsets that the walk hands out count from byte 4: position p is block
// byte p + 4. Getters of a data block kind take the record to fill and an
// index counted per kind from 0; adders insert their block in front of the
// detailed timings and renew byte 127.

#include <array>

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVersionNumber>

#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassAbstractExtension.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_EXTENSION_CEA_861 : public CLASS_ABSTRACT_EXTENSION
{
public:
    // ----- Records of the header and the walk -------------------------------

    // Byte 3 of the block.
    struct T_MONITOR_SUPPORT
    {
        Bool underscan = false;    // bit 7
        Bool basicAudio = false;   // bit 6
        Bool ycbcr444 = false;     // bit 5
        Bool ycbcr422 = false;     // bit 4
        SDWord nativeDtdCount = 0; // bits 3-0
    };

    // Bits 7-5 of a data block header. 0 and 6 are reserved.
    enum T_DATA_BLOCK_TAG
    {
        CEA_TAG_AUDIO = 1,
        CEA_TAG_VIDEO = 2,
        CEA_TAG_VENDOR_SPECIFIC = 3,
        CEA_TAG_SPEAKER_ALLOCATION = 4,
        CEA_TAG_VESA_DTC = 5,
        CEA_TAG_EXTENDED = 7
    };

    // Kind of a tag-7 block; the extended tag byte of each kind is in
    // extendedTagMap. CEA_EXT_UNKNOWN is what GetPresentBlocks reports for an
    // extended tag that no kind has; no finder or getter matches it.
    enum T_EXTENDED_BLOCK_TYPE
    {
        CEA_EXT_UNKNOWN = -1,
        CEA_EXT_VIDEO_CAPABILITY = 0,        // extended tag 0
        CEA_EXT_VENDOR_SPECIFIC_VIDEO = 1,   // 1
        CEA_EXT_VESA_DISPLAY_DEVICE = 2,     // 2
        CEA_EXT_VESA_VIDEO_TIMING = 3,       // 3
        CEA_EXT_COLORIMETRY = 4,             // 5
        CEA_EXT_HDR_STATIC_METADATA = 5,     // 6
        CEA_EXT_HDR_DYNAMIC_METADATA = 6,    // 7
        CEA_EXT_VIDEO_FORMAT_PREFERENCE = 7, // 13
        CEA_EXT_YCC_420_VIDEO = 8,           // 14
        CEA_EXT_YCC_420_CAPABILITY_MAP = 9,  // 15
        CEA_EXT_VENDOR_SPECIFIC_AUDIO = 10,  // 17
        CEA_EXT_ROOM_CONFIGURATION = 11,     // 19
        CEA_EXT_SPEAKER_LOCATION = 12,       // 20
        CEA_EXT_INFOFRAME = 13               // 32
    };

    // Kind that GetPresentBlocks reports for a tag-3 block, by its OUI.
    enum
    {
        CEA_VENDOR_OTHER = 0,
        CEA_VENDOR_HDMI_14B = 1,  // OUI 0x000C03
        CEA_VENDOR_HDMI_FORUM = 2 // OUI 0xC45DD8
    };
    static constexpr SDWord OUI_HDMI_14B = 0x000C03;
    static constexpr SDWord OUI_HDMI_FORUM = 0xC45DD8;

    // ----- Video blocks --------------------------------------------------------

    // One short video descriptor.
    struct T_VIDEO_DESCRIPTOR
    {
        Bool isNative = false;
        T_FORMAT_PARAMETERS format; // the VIC's table row (integer-rate member); zeroed when unknown
        DWord vic = 0;
    };

    // Bit k set: the (k+1)-th SVD of the Video Data Block also supports YCbCr 4:2:0.
    typedef QBitArray T_420_CAPABILITY_MAP;

    // ----- Audio blocks --------------------------------------------------------

    // One short audio descriptor. format: 0-23 (0 refer to stream header,
    // 1-14 the audio format codes, 15-23 code 15 with extension types 4, 5, 6,
    // 7, 8, 10, 11, 12, 13); 24 stands for an unknown code.
    struct T_AUDIO_DESCRIPTOR
    {
        DWord format = 0;
        SDWord maxChannels = 0;
        QBitArray sampleRates = QBitArray(7);     // 32, 44.1, 48, 88.2, 96, 176.4, 192 kHz
        QBitArray bitDepths = QBitArray(3);       // 16, 20, 24 bits
        SDWord maxBitRate = 0;                    // kbit/s
        SDWord formatDependentValue = 0;          // format-dependent value
        SDWord profile = 0;                       // WMA Pro profile
        QBitArray aacFrameLengths = QBitArray(2); // 960, 1024 samples frame length
        Bool mpegSurround = false;
        // The bits of the descriptor's three bytes that no field above holds
        // for its format (reserved bits, the whole bytes of a reserved code),
        // as read; the writer puts them back beside the fields' bits.
        std::array<Byte, 3> reservedBits = {};
    };

    // ----- Vendor-specific blocks ---------------------------------------------

    struct T_VENDOR_SPECIFIC
    {
        SDWord oui = 0;     // IEEE OUI, 0-16777215
        QByteArray payload; // the bytes after the OUI
    };

    // One 3D entry of the HDMI 1.4b video part.
    struct T_HDMI_3D_STRUCTURE
    {
        SDWord vicOrder = 0;       // 2D_VIC_order
        SDWord structure = 0;      // 3D_Structure
        SDWord detail = 0;         // 3D_Detail; 0 without a detail byte
        SDWord detailReserved = 0; // bits 3-0 of the detail byte (reserved)
    };

    // HDMI 1.4b vendor-specific block. threeDMultiPresent and imageSize are
    // read with their bits in place (0/32/64/96, 0/8/16/24) and written as
    // codes 0-3; threeDStructureAll is read and written as 16 entries, entry n
    // = 3D_Structure_ALL_n; hdmi3dLength is read as HDMI_3D_LEN and, when written,
    // only says whether the 3D entries are written (greater than 0).
    struct T_HDMI_14B_VSDB
    {
        SDWord oui = OUI_HDMI_14B;
        Byte physicalAddress[4] = {0, 0, 0, 0}; // A, B, C, D
        // Supports_AI, DC_48bit, DC_36bit, DC_30bit, DC_Y444, DVI_Dual, CNC0-CNC3
        Bool flags[10] = {false, false, false, false, false, false, false, false, false, false};
        SDWord maxTmdsClock = 0; // MHz
        Bool latencyFieldsPresent = false;
        SDWord videoLatency = 0; // ms
        SDWord audioLatency = 0; // ms
        Bool interlacedLatencyFieldsPresent = false;
        SDWord interlacedVideoLatency = 0; // ms
        SDWord interlacedAudioLatency = 0; // ms
        Bool hdmiVideoPresent = false;
        Bool threeDPresent = false;
        SDWord threeDMultiPresent = 0;
        SDWord imageSize = 0;
        SDWord hdmiVicLength = 0;
        SDWord hdmi3dLength = 0;
        QList<SDWord> hdmiVics;
        QBitArray threeDStructureAll;
        QBitArray threeDMask;
        QList<T_HDMI_3D_STRUCTURE> threeDStructures;
        // Reserved bits, in place: byte 6 bits 2-1, byte 8 bit 4 and bits 2-0
        // of the HDMI video flags byte. The writer gives them back.
        Byte capabilityReservedBits = 0;
        Byte presenceReservedBits = 0;
        Byte videoReservedBits = 0;
        // Bytes at the block's end that no field takes (a latency-flags byte of
        // 00, zero padding after the last field), as read, and the block byte
        // the first of them stood at (0: right after the last field). The
        // writer puts back those that still lie past the last field it writes:
        // a kept byte whose place a field now takes is gone, so an edit that
        // adds a field does not make the block longer by the kept bytes.
        QByteArray trailingBytes;
        SDWord trailingBytesFrom = 0;
    };

    // HDMI Forum vendor-specific block. dscTotalChunkKBytes is read as the
    // buffer size in bytes and written as the 6-bit code. byte8Flags and
    // dscFlags carry all eight bits of their byte, the reserved ones (byte 8
    // bits 7-6, byte 11 bits 5-4) included, so that they come back.
    struct T_HDMI_FORUM_VSDB
    {
        SDWord oui = OUI_HDMI_FORUM;
        SDWord version = 1;
        SDWord maxTmdsCharacterRate = 0; // MHz
        QBitArray byte6Flags = QBitArray(8);
        QBitArray byte7Flags = QBitArray(4);
        SDWord maxFrlRate = 0;
        Bool byte8Present = false;
        QBitArray byte8Flags = QBitArray(8);
        Bool vrrPresent = false;
        SDWord vrrMin = 0; // Hz
        SDWord vrrMax = 0; // Hz
        Bool dscPresent = false;
        QBitArray dscFlags = QBitArray(8);
        SDWord dscMaxSlices = 0;
        SDWord dscMaxFrlRate = 0;
        SDWord dscTotalChunkKBytes = 0;
        Byte chunkReservedBits = 0; // byte 13 bits 7-6, in place
    };

    // ----- Video capability, colorimetry, HDR -----------------------------------

    struct T_VIDEO_CAPABILITY
    {
        Bool qy = false;
        Bool qs = false;
        SDWord pt = 0; // S_PT code 0-3
        SDWord it = 0; // S_IT code 0-3
        SDWord ce = 0; // S_CE code 0-3
    };

    struct T_HDR_STATIC_METADATA
    {
        QBitArray eotf = QBitArray(8); // bit i of the EOTF byte
        Bool staticMetadataType1 = false;
        Bool maxLuminancePresent = false;
        float maxLuminance = 0.0f; // cd/m2
        Bool maxFrameAverageLuminancePresent = false;
        float maxFrameAverageLuminance = 0.0f; // cd/m2
        Bool minLuminancePresent = false;
        float minLuminance = 0.0f; // cd/m2
        // Bits 1-7 of the static metadata descriptor byte (descriptor types
        // besides Type 1, reserved), as read; written back as they are.
        Byte reservedDescriptorBits = 0;
    };

    // One entry of an HDR dynamic metadata block.
    struct T_HDR_DYNAMIC_METADATA
    {
        SDWord type = 0; // the type code: 1-4, any other code kept as itself
        Byte versionFlags = 0;
        SDWord length = 0; // the entry's length byte
        QByteArray optionalFields;
    };

    // ----- Room configuration, speaker location, InfoFrame ------------------

    struct T_ROOM_CONFIGURATION
    {
        Bool speaker = false;
        SDWord speakerCount = 0;
        QBitArray speakerPresence = QBitArray(24); // bits 20-23 (byte 5 bits 7-4) are reserved
        Bool sld = false;
        SDWord xMax = 0;
        SDWord yMax = 0;
        SDWord zMax = 0;
        Bool display = false;
        float displayX = 0.0f;
        float displayY = 0.0f;
        float displayZ = 0.0f;
    };

    struct T_SPEAKER_LOCATION
    {
        SDWord speakerIndex = 0;
        SDWord channelIndex = 0;
        Bool active = false;
        Bool coordinatesPresent = false;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        // Reserved bits, in place and kept as read: byte 0 bit 7 and byte 1
        // bits 7-5.
        Byte reservedByte0 = 0;
        Byte reservedByte1 = 0;
    };

    // The four lists run in parallel, one entry per short InfoFrame descriptor.
    struct T_INFOFRAME
    {
        SDWord additionalVsifCount = 0;
        QByteArray processingPayload;
        // Bits 4-0 of the processing descriptor's header byte: reserved, kept
        // as read.
        SDWord processingReserved = 0;
        QList<SDWord> sidTypes;
        QList<SDWord> payloadLengths;
        QList<QByteArray> ouis; // type 1: the OUI, most significant byte first; else empty
        QList<QByteArray> payloads;
    };

    // ----- VESA blocks -----------------------------------------------------------

    struct T_VESA_TRANSFER_CHARACTERISTIC
    {
        SDWord curveCode = 0;
        float firstPoint = 0.0f;
        SDWord byteCount = 0; // the block's bytes, header included
        QList<float> points;  // absolute values
    };

    struct T_VESA_DISPLAY_DEVICE
    {
        SDWord interfaceType = 0;
        SDWord lanes = 0;
        SDWord interfaceSubType = 0;
        QVersionNumber version;
        SDWord contentProtection = 0;
        SDWord minClock = 0; // MHz
        SDWord maxClock = 0; // MHz
        SDWord horizontalPixels = 0;
        SDWord verticalPixels = 0;
        float aspectRatio = 0.0f;
        SDWord orientation = 0;
        SDWord rotation = 0;
        SDWord zeroPixelLocation = 0;
        SDWord scanDirection = 0;
        SDWord subpixelLayout = 0;
        float horizontalPitch = 0.0f; // mm
        float verticalPitch = 0.0f;   // mm
        Bool responseWhiteToBlack = false;
        SDWord responseTime = 0; // ms
        SDWord overscanHorizontal = 0;
        SDWord overscanVertical = 0;
        SDWord dithering = 0;
        Bool overdriveNotRecommended = false;
        Bool deinterlacing = false;
        Bool directDrive = false;
        Bool audioOnVideoInterface = false;
        Bool separateAudioInput = false;
        Bool audioInputOverride = false;
        SDWord audioDelay = 0; // ms
        SDWord frameRateConversion = 0;
        SDWord frameRateRange = 0;
        SDWord nominalRate = 0;
        SDWord interfaceColorDepth = 0;
        SDWord deviceColorDepth = 0;
        SDWord additionalPrimaries = 0;
        double primary4X = 0.0;
        double primary4Y = 0.0;
        double primary5X = 0.0;
        double primary5Y = 0.0;
        double primary6X = 0.0;
        double primary6Y = 0.0;
    };

    // The sections of the VESA display device block as its section forms
    // exchange them, one record per form.
    struct T_VESA_DD_INTERFACE
    {
        SDWord interfaceType = 0;     // 0-12
        SDWord lanes = 0;             // 0-15; 0 for the analog types 0, 4, 10 and 11
        SDWord analogSubType = 4;     // 0-2 for the analog types, else 4
        QVersionNumber version;       // standard version and release
        SDWord contentProtection = 0; // 0-3
        SDWord minClock = 0;          // 0-63
        SDWord maxClock = 0;          // 0-1023
    };

    struct T_VESA_DD_VIDEO_FORMAT
    {
        SDWord horizontalPixels = 0;
        SDWord verticalPixels = 0;
        float aspectRatio = 1.0f; // 1.00-3.55
        SDWord orientation = 0;
        SDWord rotation = 0;
        SDWord zeroPixelLocation = 0;
        SDWord scanDirection = 0;
        SDWord subpixelLayout = 0;
        float horizontalPitch = 0.0f; // mm, 0-2.55
        float verticalPitch = 0.0f;   // mm, 0-2.55
    };

    struct T_VESA_DD_MISC
    {
        SDWord responseTimeKind = 0; // 0 black to white, 1 white to black
        SDWord responseTime = 0;     // ms, 0-127
        SDWord overscanHorizontal = 0;
        SDWord overscanVertical = 0;
        SDWord dithering = 0; // 0-3
        Bool overdriveNotRecommended = false;
        Bool deinterlacing = false;
        Bool directDrive = false;
    };

    struct T_VESA_DD_AUDIO
    {
        Bool audioOnVideoInterface = false;
        Bool separateAudioInput = false;
        Bool audioInputOverride = false;
        SDWord audioDelay = 0; // ms, -254 to 254
    };

    struct T_VESA_DD_COLOR
    {
        SDWord interfaceColorDepth = 1; // 1-16
        SDWord deviceColorDepth = 1;    // 1-16
        SDWord additionalPrimaries = 0; // 0-3
        double primary4X = 0.0;
        double primary4Y = 0.0;
        double primary5X = 0.0;
        double primary5Y = 0.0;
        double primary6X = 0.0;
        double primary6Y = 0.0;
    };

    // ----- Construction and frame ------------------------------------------------

    // Copies the first 128 bytes (a shorter input leaves the rest zero), runs
    // the validity test and counts the detailed timings.
    explicit CLASS_EXTENSION_CEA_861(const QByteArray& bytes);
    ~CLASS_EXTENSION_CEA_861() override;

    T_EXTENSION_TYPE GetExtensionType() override;
    Bool CheckValidity() override;

    // The 128 bytes of the working copy, also for an invalid block.
    void GetRawData(QByteArray& out) const;
    // Byte 127 := the value that makes the 128 bytes sum to 0.
    void UpdateChecksum();

    SDWord GetRevisionNumber() const;
    void SetRevisionNumber(SDWord revision);
    SDWord GetDtdOffset() const;
    // Writes byte 2 only; byte 127 is left as it is.
    void SetDtdOffset(SDWord offset);
    SDWord GetNumberOfNativeDetailedTiming() const;
    void SetNumberOfNativeDetailedTiming(DWord count);
    Bool GetMonitorSupport(T_MONITOR_SUPPORT& out) const;
    void SetMonitorSupport(const T_MONITOR_SUPPORT& support);

    // ----- Data block walk ------------------------------------------------------

    // The index-th block of the tag; for tag 3, oui selects the vendor (-1:
    // any OUI but the two HDMI ones). *offset: position of the first payload
    // byte; *length: the header's L.
    Bool IsBlockWithTagPresent(SDWord tag, SDWord* offset, SDWord* length, SDWord oui, SDWord index) const;
    // The index-th tag-7 block of the kind. *offset: position of the extended
    // tag byte; *length: the header's L (which counts the extended tag byte).
    Bool IsBlockWithExtendedTagPresent(SDWord kind, SDWord* offset, SDWord* length, SDWord index) const;
    // Appends the tag and kind of every block in order; stops at tag 0 or 6.
    void GetPresentBlocks(QList<T_DATA_BLOCK_TAG>& tags, QList<SDWord>& kinds) const;
    Bool IsVendorBlockPresent(SDWord oui) const;
    Bool HasHDMI() const;
    Bool IsVesaVideoTimingBlockPresent() const;
    Bool IsInfoFrameBlockPresent() const;
    Bool IsDataBlockPresent(SDWord tag, SDWord kind) const;

    // ----- Insertion and size ---------------------------------------------------

    // The bytes become the last data block(s), in front of the detailed
    // timings; refused (nothing written) when they would reach byte 127. The
    // running size grows in every case. Byte 127 is left to the caller.
    void InsertData(SDWord length, const void* bytes);
    // 5 plus every insertion and 18 per added detailed timing since
    // construction; at least 129 once an adder refused a block it cannot
    // express, so a space check (below 129) fails instead of losing it.
    SDWord GetCurrentSize() const;

    // ----- Detailed timing area --------------------------------------------------

    // Counts the descriptors from byte 2 (byte 4 when byte 2 is below 4) up
    // to the first slot whose pixel clock is 0; none starts after byte 109.
    void CountDetailedTimingDescriptors();
    SDWord GetNumberOfDetailedTimings() const;
    // Writes the descriptor behind the last one when it ends before byte 127
    // and renews byte 127; the running size grows by 18 in every case. False
    // (nothing written) when there is no room or the timing does not fit the
    // descriptor's fields (traced; the running size then reports at least 129).
    Bool AddDetailedTimingDescriptor(const T_DETAILED_TIMING& timing);
    // Appends every counted descriptor, decoded, with an empty name; true
    // when out then holds at least one.
    Bool GetDetailedTimingDescriptor(QList<T_DETAILED_TIMING>& out) const;
    // The 18-byte slots behind the counted detailed timings, up to the last
    // one that holds a byte other than 0: display descriptors (serial
    // number, dummy, ...) and whatever follows them. Empty when there are
    // none or the extension is invalid.
    QByteArray GetDescriptorsAfterDetailedTimings() const;
    // Writes such slots, as they are, behind the detailed timings written so
    // far (so it comes after the last AddDetailedTimingDescriptor) and renews
    // byte 127; the running size grows by 18 per slot in every case. False
    // (nothing written) when they do not fit before byte 127.
    Bool AddDescriptorsAfterDetailedTimings(const QByteArray& descriptors);

    // ----- Video blocks ----------------------------------------------------------

    QList<T_VIDEO_DESCRIPTOR> GetVideoData(SDWord index) const;
    QList<T_VIDEO_DESCRIPTOR> GetYcc420VideoData(SDWord index) const;
    // One record per SVD byte. The reserved bytes 0 and 128 give records of
    // VIC 0 and 128 (not native, no format), which are written back as they were.
    QList<T_VIDEO_DESCRIPTOR> ComputeVideoDescriptorFromRawData(const QByteArray& svdBytes) const;
    Bool AddVideoDataBlock(const QList<T_VIDEO_DESCRIPTOR>& descriptors);
    Bool AddYcc420VideoDataBlock(const QList<T_VIDEO_DESCRIPTOR>& descriptors);
    T_420_CAPABILITY_MAP Get420CapabilityMap(SDWord index) const;
    Bool Add420CapabilityMapDataBlock(const T_420_CAPABILITY_MAP& map);
    // The VIC entries of the index-th block; dtdIndexes gets the DTD entries
    // appended, isDtd one bit per SVR (set for a DTD entry).
    QList<T_FORMAT_PARAMETERS> GetVideoFormatPreference(QList<SDWord>& dtdIndexes, QBitArray& isDtd,
                                                        SDWord index) const;
    Bool AddVideoFormatPreferenceDataBlock(const QList<T_FORMAT_PARAMETERS>& formats,
                                           const QList<SDWord>& dtdIndexes, const QBitArray& isDtd);
    QString GetPreferredFormatName() const;

    // ----- Audio blocks -----------------------------------------------------------

    QList<T_AUDIO_DESCRIPTOR> GetAudioData(SDWord index) const;
    Bool AddAudioDataBlock(const QList<T_AUDIO_DESCRIPTOR>& descriptors);
    // The bits of a short audio descriptor's three bytes that the record's
    // fields hold for a format (its code and extension type included); every
    // other bit is reserved for the format and travels in reservedBits.
    static std::array<Byte, 3> GetAudioFieldBits(DWord format);
    // Flags 0-19 are the speakers, bit k of the three payload bytes; flags
    // 20-23 are the reserved bits 4-7 of byte 3, kept as read.
    Bool GetSpeakerAllocation(Bool out[24], SDWord index) const;
    Bool AddSpeakerAllocationDataBlock(const Bool flags[24]);

    // ----- Generic vendor-specific blocks ---------------------------------------

    Bool GetVendorSpecificData(T_VENDOR_SPECIFIC& out, SDWord index) const;
    Bool AddVendorSpecificDataBlock(const T_VENDOR_SPECIFIC& block);
    Bool GetVendorSpecificVideo(T_VENDOR_SPECIFIC& out, SDWord index) const;
    Bool AddVendorSpecificVideoDataBlock(const T_VENDOR_SPECIFIC& block);
    Bool GetVendorSpecificAudio(T_VENDOR_SPECIFIC& out, SDWord index) const;
    Bool AddVendorSpecificAudioDataBlock(const T_VENDOR_SPECIFIC& block);

    // cea2: bodies in EDID_ClassExtensionCea861Blocks.cpp
    // Every adder returns true when its block was written; false when the
    // block found no room in front of byte 127 or the extension is invalid
    // (GetCurrentSize tells the caller), or when its 5-bit length field
    // cannot describe it (traced; see InsertDataBlock).

    // ----- HDMI vendor-specific blocks -------------------------------------------

    Bool GetHdmi14BGeneralVendorSpecific(T_HDMI_14B_VSDB& out, SDWord index) const;
    Bool AddHdmi14BGeneralVendorSpecific(const T_HDMI_14B_VSDB& block);
    // Of the end bytes kept from block byte keptFrom on (0: right after the
    // fields), those the writer appends after fields that fill block bytes 1
    // to fieldsEnd.
    static QByteArray Hdmi14bEndBytesAfter(const QByteArray& kept, SDWord keptFrom, SDWord fieldsEnd);
    Bool GetHdmiForumVendorSpecific(T_HDMI_FORUM_VSDB& out, SDWord index) const;
    Bool AddHdmiForumVendorSpecific(const T_HDMI_FORUM_VSDB& block);

    // ----- Video capability, colorimetry, HDR -------------------------------------

    Bool GetVideoCapability(T_VIDEO_CAPABILITY& out, SDWord index) const;
    Bool AddVideoCapabilityDataBlock(const T_VIDEO_CAPABILITY& capability);
    // 0 xvYCC601, 1 xvYCC709, 2 AdobeYCC601, 3 AdobeRGB, 4 sYCC601,
    // 5 BT2020RGB, 6 BT2020YCC, 7 BT2020cYCC, 8 DCI-P3, 9-12 MD0-MD3.
    // reservedBits: bits 4-6 of the metadata byte (reserved), in place.
    Bool GetColorimetry(Bool out[13], SDWord index, Byte* reservedBits = nullptr) const;
    Bool AddColorimetryDataBlock(const Bool flags[13], Byte reservedBits = 0);
    Bool GetHdrStaticMetadata(T_HDR_STATIC_METADATA& out, SDWord index) const;
    Bool AddHdrStaticMetadataDataBlock(const T_HDR_STATIC_METADATA& metadata);
    Bool GetHdrDynamicMetadata(QList<T_HDR_DYNAMIC_METADATA>& out, SDWord index) const;
    Bool AddHdrDynamicMetadataDataBlock(const QList<T_HDR_DYNAMIC_METADATA>& entries);

    // ----- Room configuration, speaker location, InfoFrame -----------------------

    Bool GetRoomConfiguration(T_ROOM_CONFIGURATION& out, SDWord index) const;
    Bool AddRoomConfigurationDataBlock(const T_ROOM_CONFIGURATION& configuration);
    QList<T_SPEAKER_LOCATION> GetSpeakerLocation(SDWord index) const;
    Bool AddSpeakerLocationDataBlock(const QList<T_SPEAKER_LOCATION>& locations);
    Bool GetInfoFrame(T_INFOFRAME& out, SDWord index) const;
    Bool AddInfoFrameDataBlock(const T_INFOFRAME& infoFrame);

    // ----- VESA blocks ----------------------------------------------------------

    Bool GetVesaDisplayTransferCharacteristic(T_VESA_TRANSFER_CHARACTERISTIC& out, SDWord index) const;
    Bool AddVesaDisplayTransferCharacteristicDataBlock(const T_VESA_TRANSFER_CHARACTERISTIC& characteristic);
    Bool GetVesaDisplayDevice(T_VESA_DISPLAY_DEVICE& out, SDWord index) const;
    Bool AddVesaDisplayDeviceDataBlock(const T_VESA_DISPLAY_DEVICE& device);

protected:
    // ----- Helpers for the block readers and builders -----------------------------

    // Largest payload (bytes after the header) that the 5-bit length field can describe.
    static constexpr SDWord MAX_DATA_BLOCK_PAYLOAD = 31;

    // The payload (bytes after the header; for tag 3 the OUI first) of the
    // index-th block of the tag / OUI, cut before byte 127. False when absent
    // or invalid (the finder traces), payload untouched.
    Bool FindBlockPayload(SDWord tag, SDWord oui, SDWord index, QByteArray& payload) const;
    // The bytes after the extended tag of the index-th block of the kind, cut
    // before byte 127. False when absent or invalid, payload untouched.
    Bool FindExtendedBlockPayload(SDWord kind, SDWord index, QByteArray& payload) const;
    // Inserts header (tag << 5 | size) and payload in front of the detailed
    // timings and renews byte 127. A payload above 31 bytes is refused: trace
    // from caller, nothing written, running size raised to at least 129.
    Bool InsertDataBlock(Byte tag, const QByteArray& payload, const char* caller);
    // The same for a tag-7 block: header, the kind's extended tag, then body.
    Bool InsertExtendedDataBlock(SDWord kind, const QByteArray& body, const char* caller);
    // Byte at a payload index; 0 outside the payload.
    static Byte PayloadByte(const QByteArray& payload, SDWord at);
    // Value of a code map for key; missing when the map lacks it.
    static SDWord MapValue(const QMap<SDWord, SDWord>& map, SDWord key, SDWord missing);
    // First key (ascending) whose value equals value; missing when none does.
    static SDWord MapKey(const QMap<SDWord, SDWord>& map, SDWord value, SDWord missing);

    // ----- Static code maps (built before main, read-only afterwards) ------------

    static const QMap<SDWord, SDWord> extendedTagMap;                // kind -> extended tag byte
    static const QMap<SDWord, SDWord> audioFormatCodeMap;            // SAD code -> audio format
    static const QMap<SDWord, SDWord> audioExtensionTypeMap;         // extension type -> audio format
    static const QMap<SDWord, SDWord> videoCapabilityOverscanMap;    // 0-3 same
    static const QMap<SDWord, SDWord> speakerCodeMap;                // 0-31 same (29-31 reserved)
    static const QMap<SDWord, SDWord> hdrDynamicMetadataTypeMap;     // 1-4 same
    static const QMap<SDWord, SDWord> vesaTransferCharacteristicMap; // 0-3 same
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapA;         // 0-12 same (interface type)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapB;         // 0-2 same (interface sub-type)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapC;         // 0-3 same (content protection)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapD;         // 0-3 same (dithering)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapE;         // 0-3 same (frame rate conversion)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapF;         // 0-3 same (orientation)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapG;         // 0-2 same, 3 -> 0 (rotation)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapH;         // 0-3 same (zero pixel location)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapI;         // 0-2 same (scan direction)
    static const QMap<SDWord, SDWord> vesaDisplayDeviceMapJ;         // 0-12 same (subpixel layout)

private:
    // The checks of a loaded block in order; the error code of the first
    // that fails, or -1 when all pass.
    SDWord RunValidityTest() const;
    // Walks the collection: calls visit(position, header) for every header
    // inside it until visit returns false. False when byte 2 is 0.
    template <typename VISIT> Bool WalkDataBlocks(VISIT visit) const;
    // Byte at a position of the collection; 0 from byte 127 on.
    Byte CollectionByte(SDWord position) const;
    // The OUI of a tag-3 block whose header is at position; -2 when its
    // bytes would reach byte 127.
    SDWord BlockOui(SDWord position) const;
    void RefuseBlock(SDWord payloadSize, const char* caller);
    // InsertData with its outcome: true when the bytes were written.
    Bool InsertBytes(SDWord length, const Byte* bytes);

    Byte block[128];
    Byte* dataBlockCollection; // byte 4 of the working copy
    SDWord dtdCount;
    SDWord runningSize;
};

#endif // EDID_CLASSEXTENSIONCEA861_H
