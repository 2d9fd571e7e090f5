/*
 * Reads the fields the EDID classes expose for a base block and its CTA-861 and DisplayID
 * extensions into plain records, writes those records back through the setters onto blank
 * templates, and drives arbitrary bytes through loaders, getters, setters and section edits for
 * the fuzz walk. ReadEdidRecords fills T_EDID_RECORDS and RebuildEdid turns it into one byte block
 * for the base and each extension; CheckWriteBackStable, PoisonRecords and RepairEdid build on
 * that pair. Getter results that nothing else needs go to Use, which folds them into a volatile
 * sink. The one shared state is emptyMoves, set by SetEmptyMoves and read by each stand-alone
 * DisplayID walk.
 */
#include "EdidWalk.h"

#include <limits>
#include <type_traits>

#include <QHash>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"

namespace EdidWalk
{
namespace
{
// Size of the base block, of every template built here and of each piece the walk cuts from its
// input.
constexpr int BLOCK_SIZE = 128;
// Descriptor slots 0 to 3 of the base block, read and written by position.
constexpr int DESCRIPTOR_COUNT = 4;
// Established-timing flags are read and written by index 0 to 16.
constexpr int ESTABLISHED_TIMING_COUNT = 17;
// Standard timing slots 0 to 7; only slots whose getter succeeded are written back.
constexpr int STANDARD_TIMING_COUNT = 8;

// Whether the walk also asks the DisplayID section for moves of 0 bytes.
Bool emptyMoves = true;

// Reads byte i as unsigned, and any index outside the array, negative ones included, reads 0. For
// example a 3-byte piece gives At(piece, 4) = 0, so short tails still yield arguments.
Byte At(const QByteArray& bytes, qsizetype i)
{
    return i >= 0 && i < bytes.size() ? Byte(bytes.at(i)) : Byte(0);
}

// Keeps an optimiser from dropping a getter whose result is unused.
volatile DWord sink = 0;
void Use(SDWord value)
{
    // Unsigned, so a long run only wraps.
    sink = sink + static_cast<DWord>(value);
}
// Only the length is folded in; the text itself never reaches the sink.
void Use(const QString& text)
{
    Use(SDWord(text.size()));
}

// ----- Base block ----------------------------------------------------------------

void ReadDescriptor(CLASS_EDID& edid, Byte position, T_DESCRIPTOR_RECORD& record)
{
    // The raw bytes are copied whatever the descriptor holds, before any typed getter runs.
    edid.GetDescriptorBytes(record.bytes, position);
    // A detailed timing takes the first branch and never gets a descriptor type.
    record.isDetailedTiming = edid.IsDetailedTimingDescriptor(position);
    if (record.isDetailedTiming)
    {
        record.decoded = edid.GetDetailledTimingDescriptor(record.timing, position);
        return;
    }
    // When the type can't be read, no typed getter runs and decoded is not assigned here.
    record.typeKnown = edid.GetDescriptorType(position, record.type);
    if (!record.typeKnown)
    {
        return;
    }
    // One typed member is filled per type, and decoded keeps that getter's success, which
    // WriteDescriptor checks before writing anything.
    switch (record.type)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        record.decoded = edid.GetDisplayProductSerialNumber(record.text, position);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        record.decoded = edid.GetAlphanumericDataStringDescriptor(record.text, position);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        record.decoded = edid.GetDisplayRangeLimits(record.rangeLimits, position);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        record.decoded = edid.GetDisplayProductName(record.text, position);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        record.decoded = edid.GetColorPoint(record.colorPoints, position);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        record.decoded = edid.GetAdditionnalStandardTimings(record.standardTimings, position);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        record.decoded = edid.GetColorManagementData(record.colorManagement, position);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        record.decoded = edid.GetCvt3ByteCodeDescriptor(record.cvtCodes, position);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        record.decoded = edid.GetEstablishedTimings3(record.establishedTimings3, position);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        record.decoded = edid.GetDummyDescriptor(record.text, position);
        break;
    // No getter for this type, so decoded is not assigned.
    case CLASS_EDID::UNKNOWN_DESCRIPTOR:
        break;
    }
}

void WriteDescriptor(CLASS_EDID& edid, Byte position, const T_DESCRIPTOR_RECORD& record)
{
    // A record whose getter failed or never ran leaves the slot as the target already had it:
    // zeros when rebuilding on BaseTemplate.
    if (!record.decoded)
    {
        return;
    }
    // A detailed timing is written by its setter alone; its raw bytes are not copied.
    if (record.isDetailedTiming)
    {
        edid.SetDetailledTimingDescriptor(record.timing, position);
        return;
    }
    // Raw bytes go in first and the typed setter runs on top of them, so bytes the setter writes
    // replace the copied ones while the rest keep the loaded content.
    edid.SetDescriptorBytes(record.bytes, position);
    switch (record.type)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        edid.SetDisplayProductSerialNumber(record.text, position);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        edid.SetAlphanumericDataStringDescriptor(record.text, position);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        edid.SetDisplayRangeLimits(record.rangeLimits, position);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        edid.SetDisplayProductName(record.text, position);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        edid.SetColorPoint(record.colorPoints, position);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        edid.SetAdditionnalStandardTimings(record.standardTimings, position);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        edid.SetColorManagementData(record.colorManagement, position);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        edid.SetCvt3ByteCodeDescriptor(record.cvtCodes, position);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        edid.SetEstablishedTimings3(record.establishedTimings3, position);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        edid.SetDummyDescriptor(record.text, position);
        break;
    case CLASS_EDID::UNKNOWN_DESCRIPTOR:
        break;
    }
}

// The setters in the order the advanced mode rebuilds a base block.
void WriteBaseRecords(CLASS_EDID& edid, const T_BASE_RECORDS& records)
{
    // Fields flagged as unknown by ReadBaseRecords are skipped, so the template's bytes stay
    // there.
    edid.SetVersionAndRevision(records.version);
    edid.SetManufacturerId(records.manufacturer);
    // The product code reads without leading zeros; its editor shows four digits.
    edid.SetProductId(records.productCode.rightJustified(4, QLatin1Char('0')));
    edid.SetProductSerialNumber(records.serialNumber);
    edid.SetWeekAndYearOfManufactureOrModelYear(records.date);
    // The interface type goes in before either input definition; ReadBaseRecords reads just the
    // one that matches it, so at most one of the two Known flags below was set there.
    edid.SetInterfaceDigital(records.digital);
    if (records.analogInputKnown)
    {
        edid.SetAnalogVideoInputDefinition(records.analogInput);
    }
    if (records.digitalInputKnown)
    {
        edid.SetDigitalVideoInputDefinition(records.digitalInput);
    }
    if (records.screenSizeKnown)
    {
        // The setter takes signed values, so both stored sizes are widened into a two-element
        // array.
        const SDWord sizes[2] = {SDWord(records.screenSize[0]), SDWord(records.screenSize[1])};
        edid.SetHorizontalAndVerticalScreenSize(sizes);
    }
    if (records.aspectRatioKnown)
    {
        // The flag is true only for landscape; a portrait ratio passes false.
        edid.SetAspectRatio(records.aspectRatio, records.screenInfo == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
    }
    // A gamma given in an extension (byte 23 = FF) reads as no value; the
    // editor then shows 3.55, the value whose code is FF.
    edid.SetGammaValue(records.gammaKnown ? records.gamma : 3.55f);
    if (records.featuresKnown)
    {
        edid.SetFeatureSupport(records.features);
    }
    if (records.chromaticityKnown)
    {
        edid.SetDisplayChromacityCoordinates(records.chromaticity);
    }
    // All 17 flags are written, clear ones too, so a clear flag also overwrites whatever the
    // target held.
    for (int i = 0; i < ESTABLISHED_TIMING_COUNT; ++i)
    {
        edid.SetEstablishedTiming(i, records.establishedTimings[size_t(i)]);
    }
    edid.SetManufacturerTimings(records.manufacturerTimings);
    for (int i = 0; i < STANDARD_TIMING_COUNT; ++i)
    {
        // A slot whose getter failed is left as the target has it.
        if (records.standardTimingKnown[size_t(i)])
        {
            edid.SetStandardTimingParameters(records.standardTimings[size_t(i)], i);
        }
    }
    for (int i = 0; i < DESCRIPTOR_COUNT; ++i)
    {
        WriteDescriptor(edid, Byte(i), records.descriptors[size_t(i)]);
    }
    // Set last, after all descriptors.
    edid.SetExtensionCount(records.extensionCount);
}

// Blank base block for RebuildBaseBlock: the fixed header, version bytes and a matching checksum,
// zeros elsewhere.
QByteArray BaseTemplate()
{
    QByteArray block(BLOCK_SIZE, '\0');
    const char header[8] = {0x00,       char(0xFF), char(0xFF), char(0xFF),
                            char(0xFF), char(0xFF), char(0xFF), 0x00};
    // The header array fills bytes 0 to 7.
    for (int i = 0; i < 8; ++i)
    {
        block[i] = header[i];
    }
    // Bytes 18 and 19 hold EDID version 1, revision 3.
    block[18] = 1;
    block[19] = 3;
    // All 128 bytes must sum to 0 modulo 256. The header gives 6 x 0xFF = 0x5FA, low byte 0xFA;
    // adding 1 and 3 makes 0xFE, so byte 127 becomes 0x100 - 0xFE = 0x02.
    Byte sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
    {
        sum = Byte(sum + Byte(block.at(i)));
    }
    block[BLOCK_SIZE - 1] = char(Byte(0x100 - sum));
    return block;
}

// ----- CTA-861 ----------------------------------------------------------------------

// Reads the record of one block; monostate when the kind has no getter or
// the getter refused.
T_CEA_RECORD ReadCeaBlock(const CEA& extension, SDWord tag, SDWord kind, SDWord index)
{
    // Tags with a single record kind return at once, the vendor-specific tag picks its layout by
    // kind, and only the extended tag falls through to the switch on the extended kind.
    switch (tag)
    {
    case CEA::CEA_TAG_AUDIO:
        // The list getters have no success flag, so audio and video blocks always give a record,
        // an empty list included; the adder decides later.
        return T_AUDIO_LIST{extension.GetAudioData(index)};
    case CEA::CEA_TAG_VIDEO:
        return T_SVD_LIST{extension.GetVideoData(index)};
    case CEA::CEA_TAG_SPEAKER_ALLOCATION:
    {
        T_SPEAKER_ALLOCATION record;
        // On refusal the empty braces build the variant's first alternative, monostate.
        if (extension.GetSpeakerAllocation(record.flags, index))
            return record;
        return {};
    }
    case CEA::CEA_TAG_VESA_DTC:
    {
        CEA::T_VESA_TRANSFER_CHARACTERISTIC record;
        if (extension.GetVesaDisplayTransferCharacteristic(record, index))
            return record;
        return {};
    }
    case CEA::CEA_TAG_VENDOR_SPECIFIC:
        // The kind chooses the layout: HDMI 1.4b, HDMI Forum, or the generic vendor block.
        if (kind == CEA::CEA_VENDOR_HDMI_14B)
        {
            CEA::T_HDMI_14B_VSDB record;
            if (extension.GetHdmi14BGeneralVendorSpecific(record, index))
                return record;
        }
        else if (kind == CEA::CEA_VENDOR_HDMI_FORUM)
        {
            CEA::T_HDMI_FORUM_VSDB record;
            if (extension.GetHdmiForumVendorSpecific(record, index))
                return record;
        }
        else
        {
            T_VENDOR_OTHER record;
            if (extension.GetVendorSpecificData(record.block, index))
                return record;
        }
        // Reached only when the chosen vendor getter refused.
        return {};
    case CEA::CEA_TAG_EXTENDED:
        break;
    default:
        return {};
    }

    switch (kind)
    {
    case CEA::CEA_EXT_VIDEO_CAPABILITY:
    {
        CEA::T_VIDEO_CAPABILITY record;
        if (extension.GetVideoCapability(record, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO:
    {
        T_VENDOR_VIDEO record;
        if (extension.GetVendorSpecificVideo(record.block, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_VESA_DISPLAY_DEVICE:
    {
        CEA::T_VESA_DISPLAY_DEVICE record;
        if (extension.GetVesaDisplayDevice(record, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_COLORIMETRY:
    {
        T_COLORIMETRY record;
        // The reserved bits come out through the pointer and go back to AddColorimetryDataBlock
        // together with the flags.
        if (extension.GetColorimetry(record.flags, index, &record.reservedBits))
            return record;
        return {};
    }
    case CEA::CEA_EXT_HDR_STATIC_METADATA:
    {
        CEA::T_HDR_STATIC_METADATA record;
        if (extension.GetHdrStaticMetadata(record, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_HDR_DYNAMIC_METADATA:
    {
        T_HDR_DYNAMIC_LIST record;
        if (extension.GetHdrDynamicMetadata(record.entries, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE:
    {
        T_VIDEO_FORMAT_PREFERENCE record;
        // Returns the formats and fills dtdIndexes and isDtd through its arguments; with no
        // success flag, a record is always returned.
        record.formats = extension.GetVideoFormatPreference(record.dtdIndexes, record.isDtd, index);
        return record;
    }
    case CEA::CEA_EXT_YCC_420_VIDEO:
        // The 4:2:0 video list, the capability map and the speaker locations also always give a
        // record.
        return T_YCC420_SVD_LIST{extension.GetYcc420VideoData(index)};
    case CEA::CEA_EXT_YCC_420_CAPABILITY_MAP:
        return T_CAPABILITY_MAP{extension.Get420CapabilityMap(index)};
    case CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO:
    {
        T_VENDOR_AUDIO record;
        if (extension.GetVendorSpecificAudio(record.block, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_ROOM_CONFIGURATION:
    {
        CEA::T_ROOM_CONFIGURATION record;
        if (extension.GetRoomConfiguration(record, index))
            return record;
        return {};
    }
    case CEA::CEA_EXT_SPEAKER_LOCATION:
        return T_SPEAKER_LOCATION_LIST{extension.GetSpeakerLocation(index)};
    case CEA::CEA_EXT_INFOFRAME:
    {
        CEA::T_INFOFRAME record;
        if (extension.GetInfoFrame(record, index))
            return record;
        return {};
    }
    default: // VESA video timing and unknown extended tags have no getter
        return {};
    }
}

// The HDMI 1.4b getter and adder lay out two fields differently (the adder
// takes codes where the getter gives bits in place): the editor's conversion.
CEA::T_HDMI_14B_VSDB Hdmi14bAdderForm(const CEA::T_HDMI_14B_VSDB& read)
{
    // Example: a read threeDMultiPresent of 0x40 becomes (0x40 >> 5) & 3 = 2, and an imageSize of
    // 0x08 becomes (0x08 >> 3) & 3 = 1; every other field passes unchanged.
    CEA::T_HDMI_14B_VSDB block = read;
    block.threeDMultiPresent = (read.threeDMultiPresent >> 5) & 0x03;
    block.imageSize = (read.imageSize >> 3) & 0x03;
    return block;
}

// The HDMI Forum getter gives the DSC chunk buffer in bytes ((code + 1) x
// 1024); the adder takes the 6-bit code: the editor's conversion.
CEA::T_HDMI_FORUM_VSDB HdmiForumAdderForm(const CEA::T_HDMI_FORUM_VSDB& read)
{
    CEA::T_HDMI_FORUM_VSDB block = read;
    // Only a block with DSC present is converted: 4096 bytes become 4096 / 1024 - 1 = 3, the code
    // that reads back as (3 + 1) x 1024.
    if (read.dscPresent)
    {
        block.dscTotalChunkKBytes = read.dscTotalChunkKBytes / 1024 - 1;
    }
    return block;
}

// Adds a record with its adder; false when there is none or it refused.
Bool AddCeaBlock(CEA& extension, const T_CEA_RECORD& record)
{
    // One overload for each alternative of T_CEA_RECORD; std::visit does not compile unless every
    // alternative is covered, so a new record kind needs an overload here.
    struct ADDER
    {
        CEA& extension;
        // monostate stands for a refused read or a kind without a getter: nothing is added and the
        // caller sees false.
        Bool operator()(const std::monostate&) const { return false; }
        Bool operator()(const T_SVD_LIST& r) const { return extension.AddVideoDataBlock(r.descriptors); }
        Bool operator()(const T_YCC420_SVD_LIST& r) const
        {
            return extension.AddYcc420VideoDataBlock(r.descriptors);
        }
        Bool operator()(const T_CAPABILITY_MAP& r) const
        {
            return extension.Add420CapabilityMapDataBlock(r.map);
        }
        Bool operator()(const T_VIDEO_FORMAT_PREFERENCE& r) const
        {
            return extension.AddVideoFormatPreferenceDataBlock(r.formats, r.dtdIndexes, r.isDtd);
        }
        Bool operator()(const T_AUDIO_LIST& r) const { return extension.AddAudioDataBlock(r.descriptors); }
        Bool operator()(const T_SPEAKER_ALLOCATION& r) const
        {
            return extension.AddSpeakerAllocationDataBlock(r.flags);
        }
        Bool operator()(const T_VENDOR_OTHER& r) const
        {
            return extension.AddVendorSpecificDataBlock(r.block);
        }
        Bool operator()(const T_VENDOR_VIDEO& r) const
        {
            return extension.AddVendorSpecificVideoDataBlock(r.block);
        }
        Bool operator()(const T_VENDOR_AUDIO& r) const
        {
            return extension.AddVendorSpecificAudioDataBlock(r.block);
        }
        // Both HDMI adders get the forms converted by the two functions above, not the records as
        // read.
        Bool operator()(const CEA::T_HDMI_14B_VSDB& r) const
        {
            return extension.AddHdmi14BGeneralVendorSpecific(Hdmi14bAdderForm(r));
        }
        Bool operator()(const CEA::T_HDMI_FORUM_VSDB& r) const
        {
            return extension.AddHdmiForumVendorSpecific(HdmiForumAdderForm(r));
        }
        Bool operator()(const CEA::T_VIDEO_CAPABILITY& r) const
        {
            return extension.AddVideoCapabilityDataBlock(r);
        }
        Bool operator()(const T_COLORIMETRY& r) const
        {
            return extension.AddColorimetryDataBlock(r.flags, r.reservedBits);
        }
        Bool operator()(const CEA::T_HDR_STATIC_METADATA& r) const
        {
            return extension.AddHdrStaticMetadataDataBlock(r);
        }
        Bool operator()(const T_HDR_DYNAMIC_LIST& r) const
        {
            return extension.AddHdrDynamicMetadataDataBlock(r.entries);
        }
        Bool operator()(const CEA::T_ROOM_CONFIGURATION& r) const
        {
            return extension.AddRoomConfigurationDataBlock(r);
        }
        Bool operator()(const T_SPEAKER_LOCATION_LIST& r) const
        {
            return extension.AddSpeakerLocationDataBlock(r.locations);
        }
        Bool operator()(const CEA::T_INFOFRAME& r) const { return extension.AddInfoFrameDataBlock(r); }
        Bool operator()(const CEA::T_VESA_TRANSFER_CHARACTERISTIC& r) const
        {
            return extension.AddVesaDisplayTransferCharacteristicDataBlock(r);
        }
        Bool operator()(const CEA::T_VESA_DISPLAY_DEVICE& r) const
        {
            return extension.AddVesaDisplayDeviceDataBlock(r);
        }
    };
    return std::visit(ADDER{extension}, record);
}

// A CTA-861 extension with no data blocks and no detailed timings: tag 0x02, revision 3, and byte
// 2 = 4, so the timing area starts right after the 4-byte header. The bytes sum to 2 + 3 + 4 = 9,
// so byte 127 is 0x100 - 9 = 0xF7.
QByteArray EmptyCeaExtension()
{
    QByteArray block(BLOCK_SIZE, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    block[BLOCK_SIZE - 1] = char(Byte(0x100 - 0x09));
    return block;
}

// ----- DisplayID -------------------------------------------------------------------

// The extension the advanced mode saves into: 70 13 79 00 00, zeros, both checksums.
QByteArray DisplayIdTemplate()
{
    // Byte 2 is the section length, 0x79 = 121, the most DisplayIdHolding places. Byte 126 closes
    // bytes 1 to 125: 0x13 + 0x79 = 0x8C, so 0x100 - 0x8C = 0x74. Byte 127 closes bytes 0 to 126:
    // 0x70 + 0x13 + 0x79 + 0x74 = 0x170, low byte 0x70, so 0x90.
    QByteArray block(BLOCK_SIZE, '\0');
    block[0] = 0x70;
    block[1] = 0x13;
    block[2] = 0x79;
    block[126] = char(0x74);
    block[127] = char(0x90);
    return block;
}

// A new, empty object of the class that holds blocks of the tag; null when
// no class does.
CLASS_ABSTRACT_DATA_BLOCK* NewDataBlock(Byte tag)
{
    // The caller owns the returned object and must delete it or hand it on; RebuildDataBlockObject
    // and RebuildDisplayIdExtension do one or the other. Tags 0x0A and 0x0B share one class and
    // differ only in the constructor flag.
    switch (tag)
    {
    case 0x00:
        return new CLASS_PRODUCT_IDENTIFICATION_BLOCK();
    case 0x01:
        return new CLASS_DISPLAY_PARAMETERS_BLOCK();
    case 0x02:
        return new CLASS_COLOR_CHARACTERISTICS();
    case 0x03:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE1();
    case 0x04:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE2();
    case 0x05:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE3();
    case 0x06:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE4();
    case 0x07:
        return new CLASS_VESA_TIMING_STANDARD();
    case 0x08:
        return new CLASS_CEA_TIMING_STANDARD();
    case 0x09:
        return new CLASS_VIDEO_TIMING_RANGE();
    case 0x0A:
        return new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(true);
    case 0x0B:
        return new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(false);
    case 0x0C:
        return new CLASS_DISPLAY_DEVICE_BLOCK();
    case 0x0D:
        return new CLASS_INTERFACE_POWER_SEQUENCING();
    case 0x0E:
        return new CLASS_TRANSFER_CHARACTERISTICS();
    case 0x0F:
        return new CLASS_DISPLAY_INTERFACE();
    case 0x10:
        return new CLASS_STEREO_DISPlAY_INTERFACE();
    case 0x11:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE5();
    case 0x12:
        return new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY();
    case 0x13:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE6();
    case 0x7F:
        return new CLASS_VENDOR_SPECIFIC_DATA();
    case 0x81:
        return new CLASS_ADDITIONAL_CEA_DATA_BLOCKS();
    default:
        return nullptr;
    }
}

// dynamic_cast gives null for a block of another class or for a null block; each typed branch in
// this file relies on that.
template <typename CLASS> CLASS* As(CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return dynamic_cast<CLASS*>(block);
}

// Gives the record to the block through its setters and renews its raw
// bytes with UpdateRawData (SetTimingCodes for the type IV block). False
// when the record does not belong to the block's class.
Bool WriteDisplayIdRecord(CLASS_ABSTRACT_DATA_BLOCK* block, const T_DISPLAYID_RECORD& record)
{
    // The alternatives are tested in turn and the one held picks the branch; if the block is of
    // another class, it returns false before any setter runs.
    if (auto* r = std::get_if<T_PRODUCT_IDENTIFICATION>(&record))
    {
        auto* b = As<CLASS_PRODUCT_IDENTIFICATION_BLOCK>(block);
        if (b == nullptr)
            return false;
        b->SetManufacturerId(r->manufacturerId);
        b->SetProductCode(r->productCode);
        b->SetSerialNumber(r->serialNumber);
        b->SetYearOfManufacture(r->year);
        b->SetWeekOfManufacture(r->week);
        b->SetProductIdString(r->productIdString);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_DISPLAY_PARAMETERS_DATA>(&record))
    {
        auto* b = As<CLASS_DISPLAY_PARAMETERS_BLOCK>(block);
        if (b == nullptr)
            return false;
        b->SetDisplayParametersData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_COLOR_CHARACTERISTICS_DATA>(&record))
    {
        auto* b = As<CLASS_COLOR_CHARACTERISTICS>(block);
        if (b == nullptr)
            return false;
        b->SetColorCharacteristicsData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TYPE1_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE1>(block);
        if (b == nullptr)
            return false;
        b->SetTimings(r->timings);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TYPE2_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(block);
        if (b == nullptr)
            return false;
        b->SetTimings(r->timings);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TYPE3_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(block);
        if (b == nullptr)
            return false;
        b->SetTimings(r->timings);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TYPE4_CODES>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE4>(block);
        if (b == nullptr)
            return false;
        // The code type is set before the codes, and SetTimingCodes is the last call; no
        // UpdateRawData follows.
        b->SetCodeType(r->codeType);
        b->SetTimingCodes(r->codes);
        return true;
    }
    if (auto* r = std::get_if<T_TYPE5_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(block);
        if (b == nullptr)
            return false;
        b->SetTimings(r->timings);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TYPE6_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE6>(block);
        if (b == nullptr)
            return false;
        b->SetTimings(r->timings);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_VESA_TIMINGS>(&record))
    {
        auto* b = As<CLASS_VESA_TIMING_STANDARD>(block);
        if (b == nullptr)
            return false;
        b->SetData(r->bits);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_CEA_TIMINGS>(&record))
    {
        auto* b = As<CLASS_CEA_TIMING_STANDARD>(block);
        if (b == nullptr)
            return false;
        b->SetData(r->bits);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_VIDEO_TIMING_RANGE_DATA>(&record))
    {
        auto* b = As<CLASS_VIDEO_TIMING_RANGE>(block);
        if (b == nullptr)
            return false;
        b->SetVideoTimingRangeData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TEXT_BLOCK>(&record))
    {
        auto* b = As<CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII>(block);
        if (b == nullptr)
            return false;
        b->SetText(r->text);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_DISPLAY_DEVICE_DATA>(&record))
    {
        auto* b = As<CLASS_DISPLAY_DEVICE_BLOCK>(block);
        if (b == nullptr)
            return false;
        b->SetDisplayDeviceData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_INTERFACE_POWER_SEQUENCING_DATA>(&record))
    {
        auto* b = As<CLASS_INTERFACE_POWER_SEQUENCING>(block);
        if (b == nullptr)
            return false;
        b->SetInterfacePowerSequencingData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TRANSFER_CHARACTERISTICS_DATA>(&record))
    {
        auto* b = As<CLASS_TRANSFER_CHARACTERISTICS>(block);
        if (b == nullptr)
            return false;
        b->SetTransferCharacteristicsData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_DISPLAY_INTERFACE_DATA>(&record))
    {
        auto* b = As<CLASS_DISPLAY_INTERFACE>(block);
        if (b == nullptr)
            return false;
        b->SetDisplayInterfaceData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_STEREO_DISPLAY_INTERFACE_DATA>(&record))
    {
        auto* b = As<CLASS_STEREO_DISPlAY_INTERFACE>(block);
        if (b == nullptr)
            return false;
        b->SetStereoDisplayInterfaceData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_TILED_DISPLAY_TOPOLOGY_DATA>(&record))
    {
        auto* b = As<CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY>(block);
        if (b == nullptr)
            return false;
        b->SetTiledDisplayTopologyData(*r);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_VENDOR_DATA>(&record))
    {
        auto* b = As<CLASS_VENDOR_SPECIFIC_DATA>(block);
        if (b == nullptr)
            return false;
        b->SetDataText(r->hexText);
        b->UpdateRawData();
        return true;
    }
    if (auto* r = std::get_if<T_ADDITIONAL_CEA>(&record))
    {
        auto* b = As<CLASS_ADDITIONAL_CEA_DATA_BLOCKS>(block);
        if (b == nullptr)
            return false;
        b->SetDataText(r->hexText);
        b->UpdateRawData();
        return true;
    }
    // Reached for monostate, which no branch above handles.
    return false;
}

CLASS_ABSTRACT_DATA_BLOCK* RebuildDataBlockObject(const T_DISPLAYID_BLOCK& record)
{
    // A record that read as nothing is turned away before anything is allocated.
    if (std::holds_alternative<std::monostate>(record.record))
    {
        return nullptr;
    }
    // A tag with no class, such as 0x20, also gives null.
    CLASS_ABSTRACT_DATA_BLOCK* block = NewDataBlock(record.tag);
    if (block == nullptr)
    {
        return nullptr;
    }
    // Revision and header flags go in before the record's setters and UpdateRawData run.
    block->SetRevision(record.revision);
    block->SetHeaderFlags(record.headerFlags);
    // The new object is freed here on refusal, so callers always get either an owned block or
    // null.
    if (!WriteDisplayIdRecord(block, record.record))
    {
        delete block;
        return nullptr;
    }
    return block;
}

// ----- Fuzz-only edits on the loaded objects ---------------------------------------

void WalkCeaStandAlone(const QByteArray& bytes)
{
    // Loads the piece as a CTA-861 extension whatever its tag says; the records are rebuilt onto
    // the empty template and the result discarded, so only the calls matter.
    CEA extension(bytes);
    T_CEA_RECORDS records;
    ReadCeaRecords(extension, records);
    RebuildCeaExtension(records);
    // Every record added again onto the loaded block: fills it up to refusal.
    for (const T_CEA_BLOCK& block : std::as_const(records.blocks))
    {
        AddCeaBlock(extension, block.record);
    }
    for (const T_DETAILED_TIMING& timing : std::as_const(records.detailedTimings))
    {
        // Detailed timings go in after the data blocks, the same order RebuildCeaExtension uses.
        extension.AddDetailedTimingDescriptor(timing);
    }
    // Size and validity are asked after the adds, of the filled block.
    Use(extension.GetCurrentSize());
    extension.CheckValidity();
    QByteArray out;
    extension.GetRawData(out);
    // The bytes written must read back without fault too.
    CEA reread(out);
    T_CEA_RECORDS again;
    ReadCeaRecords(reread, again);
}

void WalkDisplayIdStandAlone(const QByteArray& bytes)
{
    // Loads the piece as a DisplayID extension whatever its tag says, reads it, and rebuilds onto
    // the template with the result discarded, before editing the loaded object.
    CLASS_EXTENSION_DISPLAY_ID extension(bytes);
    T_DISPLAYID_RECORDS records;
    ReadDisplayIdRecords(extension, records);
    RebuildDisplayIdExtension(records);
    // The loaded block objects given their own records back, then written.
    const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = extension.GetDataBlocks();
    // Blocks and records are paired by position up to the shorter list; a record whose type does
    // not match its block's class is refused by WriteDisplayIdRecord and leaves that block as
    // loaded.
    for (qsizetype i = 0; i < blocks.size() && i < records.blocks.size(); ++i)
    {
        WriteDisplayIdRecord(blocks.at(i), records.blocks.at(i).record);
    }
    // Written once, after every block has had its record, then size and validity are asked of the
    // result.
    extension.WriteDataBlocks();
    Use(SDWord(extension.GetUsedSize()));
    extension.CheckValidity();
    QByteArray out;
    extension.GetRawData(out);
    CLASS_EXTENSION_DISPLAY_ID reread(out);
    T_DISPLAYID_RECORDS again;
    ReadDisplayIdRecords(reread, again);

    // The section edits on the loaded block, with arguments taken from the
    // block's own bytes 3 and 4 (negative sizes and starts past the end
    // included): a move, a header in the free space, the terminator.
    const SDWord size = SDWord(SByte(At(bytes, 3)));
    // Example: byte 3 = 0xF0 reads signed as size -16, and byte 4 = 0x02 gives start -2; a piece
    // too short for them reads both as 0, giving size 0 and start -4.
    const SDWord start = SDWord(At(bytes, 4)) - 4;
    // A move of 0 bytes is made only while emptyMoves is set, which is its default until
    // SetEmptyMoves clears it.
    if (size != 0 || emptyMoves)
    {
        extension.MoveDataToCreateSpace(size, start);
    }
    // CreateBlockHeader takes position by pointer starting at start; it is reset to 0 before each
    // later call that also takes it.
    SDWord position = start;
    extension.CreateBlockHeader(At(bytes, 4), At(bytes, 3), size, &position);
    position = 0;
    // Tag 0x7F, which NewDataBlock maps to CLASS_VENDOR_SPECIFIC_DATA, with fixed arguments, then
    // tag 0x03 with the derived start and size; neither return value is kept.
    extension.GetOrCreateBlock(0x7F, true, 0, 4, &position);
    position = 0;
    extension.GetOrCreateBlocks(0x03, start, 1, size, &position);
    // The terminator goes in after all edits; then free space and end are asked and the raw bytes
    // fetched again into out.
    extension.TerminateDataBlocks();
    Use(extension.GetFreeSpace());
    Use(extension.GetDataBlocksEnd());
    extension.GetRawData(out);
}
} // namespace

// ----- Reading ----------------------------------------------------------------------

void ReadBaseRecords(CLASS_EDID& edid, T_BASE_RECORDS& records)
{
    // valid gates CheckWriteBackStable and the preferred-format edit in WalkEdidBytes.
    records.valid = edid.IsValid();
    Use(edid.GetErrors());
    records.manufacturer = edid.GetManufacturerName();
    records.productCode = edid.GetProductCodeString();
    records.serialNumber = edid.GetProductSerialNumber();
    records.date = edid.GetWeekAndYearOfManufactureOrModelYear();
    records.version = edid.GetVersionAndRevision();
    records.digital = edid.IsInterfaceDigital();
    // Only the definition matching the interface type is read; the other Known flag is not
    // assigned here.
    if (records.digital)
    {
        records.digitalInputKnown = edid.GetDigitalVideoInputDefinition(records.digitalInput);
    }
    else
    {
        records.analogInputKnown = edid.GetAnalogVideoInputDefinition(records.analogInput);
    }
    // The screen info kind chooses between size and aspect ratio; any other kind reads neither.
    records.screenInfo = edid.GetScreenInfoType();
    if (records.screenInfo == CLASS_EDID::SCREEN_SIZE)
    {
        records.screenSizeKnown = edid.GetHorizontalAndVerticalScreenSize(records.screenSize);
    }
    else if (records.screenInfo == CLASS_EDID::LANDSCAPE_ASPECT_RATIO ||
             records.screenInfo == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
    {
        records.aspectRatioKnown = edid.GetAspectRatio(records.aspectRatio);
    }
    // A failed read leaves gammaKnown false, and WriteBaseRecords then writes 3.55.
    records.gammaKnown = edid.GetGammaValue(records.gamma);
    records.featuresKnown = edid.GetFeatureSupport(records.features);
    records.chromaticityKnown = edid.GetDisplayChromacityCoordinates(records.chromaticity);
    for (int i = 0; i < ESTABLISHED_TIMING_COUNT; ++i)
    {
        records.establishedTimings[size_t(i)] = edid.IsEstablishedTimingSetted(i);
    }
    records.manufacturerTimings = edid.GetManufacturerTimings();
    for (int i = 0; i < STANDARD_TIMING_COUNT; ++i)
    {
        // Each slot keeps whether its getter succeeded, which decides whether WriteBaseRecords
        // writes it.
        records.standardTimingKnown[size_t(i)] =
            edid.GetStandardTimingParameters(records.standardTimings[size_t(i)], i);
    }
    for (int i = 0; i < DESCRIPTOR_COUNT; ++i)
    {
        ReadDescriptor(edid, Byte(i), records.descriptors[size_t(i)]);
    }
    QByteArray raw;
    edid.GetRawData(raw);
    // The count comes from the raw bytes with the flag false, not from the parsed extension list.
    records.extensionCount = CLASS_EDID::GetExtensionCountFromRawData(raw, false);
    records.preferredFormatName = edid.GetPreferredFormatName();
}

void ReadCeaRecords(const CLASS_EXTENSION_CEA_861& extension, T_CEA_RECORDS& records)
{
    // The raw bytes read here also serve to cut out each block's own bytes in the loop below.
    records.valid = extension.IsValid();
    extension.GetRawData(records.bytes);
    records.revision = extension.GetRevisionNumber();
    records.dtdOffset = extension.GetDtdOffset();
    records.monitorSupportKnown = extension.GetMonitorSupport(records.monitorSupport);
    Use(extension.GetNumberOfNativeDetailedTiming());
    Use(extension.HasHDMI());
    Use(extension.IsVesaVideoTimingBlockPresent());
    Use(extension.IsInfoFrameBlockPresent());

    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    // Tags and kinds come as parallel lists in block order; the loop stops at the shorter list.
    extension.GetPresentBlocks(tags, kinds);
    // Each getter counts its own kind: per tag, per vendor class for tag 3,
    // per extended kind for tag 7.
    QHash<SDWord, SDWord> counters;
    SDWord position = 0;
    for (qsizetype i = 0; i < tags.size() && i < kinds.size(); ++i)
    {
        T_CEA_BLOCK block;
        block.tag = tags.at(i);
        block.kind = kinds.at(i);
        // One key per getter family, tag x 1000 + kind: the extended tag 7 with kind 5 gives 7005.
        // The index counts earlier blocks with the same key, so a second audio block gets index 1.
        const SDWord key = block.tag * 1000 + block.kind;
        block.index = counters.value(key, 0);
        counters.insert(key, block.index + 1);
        // Bytes of the block as loaded: the walk steps over header + L.
        const SDWord start = 4 + position;
        // The low 5 bits of the header byte give the payload length L. Example: header 0x23 at
        // byte 4 gives L = 3, so bytes 4 to 7 are taken and the next block starts at byte 8.
        const SDWord length = start < 127 ? (Byte(records.bytes.at(start)) & 0x1F) + 1 : 0;
        // The slice stops before byte 127, the checksum; a start at or past 127 gives length 0 and
        // an empty slice.
        block.bytes = records.bytes.mid(start, qMax(0, qMin(length, 127 - start)));
        position += length;
        // The typed record comes from the getter by tag, kind and index, not from the sliced
        // bytes.
        block.record = ReadCeaBlock(extension, block.tag, block.kind, block.index);
        Use(extension.IsDataBlockPresent(block.tag, block.kind));
        records.blocks.append(block);
    }
    // Past the last block: every finder must answer no without reading out.
    ReadCeaBlock(extension, CEA::CEA_TAG_AUDIO, 0, 1000);
    ReadCeaBlock(extension, CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_INFOFRAME, -1);
    // Detailed timings are read after all data blocks.
    extension.GetDetailedTimingDescriptor(records.detailedTimings);
    Use(extension.GetNumberOfDetailedTimings());
    records.preferredFormatName = extension.GetPreferredFormatName();
}

void ReadDisplayIdBlock(CLASS_ABSTRACT_DATA_BLOCK* block, T_DISPLAYID_BLOCK& record)
{
    // Header fields and raw bytes are kept for every block; the typed record is set by the first
    // class test that matches and stays monostate for any other class.
    record.tag = block->GetTag();
    record.revision = block->GetRevision();
    record.headerFlags = block->GetHeaderFlags();
    record.bytes = block->GetRawData();
    Use(block->GetPayloadLength());
    Use(block->IsValid());
    Bool exact = false;
    // The count goes only to Use, and the exact flag is not kept.
    Use(block->GetNumberOfDescriptors(3, &exact));
    // Filled only by the timing blocks' getters; for other classes it keeps its default, yet still
    // goes to Use at the end.
    T_FORMAT_PARAMETERS format;

    if (auto* b = As<CLASS_PRODUCT_IDENTIFICATION_BLOCK>(block))
    {
        T_PRODUCT_IDENTIFICATION r;
        r.manufacturerId = b->GetManufacturerId();
        r.productCode = b->GetProductCode();
        r.serialNumber = b->GetSerialNumber();
        r.year = b->GetYearOfManufacture();
        r.week = b->GetWeekOfManufacture();
        r.productIdString = b->GetProductIdString();
        Use(SDWord(b->GetPayloadBytes().size()));
        record.record = r;
    }
    else if (auto* b = As<CLASS_DISPLAY_PARAMETERS_BLOCK>(block))
    {
        record.record = b->GetDisplayParametersData();
    }
    else if (auto* b = As<CLASS_COLOR_CHARACTERISTICS>(block))
    {
        Use(b->GetFlags());
        Use(SDWord(b->GetPackedCoordinates().size()));
        record.record = b->GetColorCharacteristicsData();
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE1>(block))
    {
        b->GetPreferredFormat(format);
        Use(SDWord(b->GetDescriptors().size()));
        record.record = T_TYPE1_TIMINGS{b->GetTimings()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(block))
    {
        b->GetPreferredFormat(format);
        record.record = T_TYPE2_TIMINGS{b->GetTimings()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(block))
    {
        b->GetPreferredFormat(format);
        record.record = T_TYPE3_TIMINGS{b->GetTimings()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE4>(block))
    {
        record.record = T_TYPE4_CODES{b->GetTimingCodes(), b->GetCodeType()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(block))
    {
        b->GetPreferredFormat(format);
        record.record = T_TYPE5_TIMINGS{b->GetTimings()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_BLOCK_TYPE6>(block))
    {
        b->GetPreferredFormat(format);
        record.record = T_TYPE6_TIMINGS{b->GetTimings()};
    }
    else if (auto* b = As<CLASS_VESA_TIMING_STANDARD>(block))
    {
        record.record = T_VESA_TIMINGS{b->GetData()};
    }
    else if (auto* b = As<CLASS_CEA_TIMING_STANDARD>(block))
    {
        record.record = T_CEA_TIMINGS{b->GetData()};
    }
    else if (auto* b = As<CLASS_VIDEO_TIMING_RANGE>(block))
    {
        record.record = b->GetVideoTimingRangeData();
    }
    else if (auto* b = As<CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII>(block))
    {
        Use(SDWord(b->GetData().size()));
        // The serial-number flag comes from the block's tag, not from its class.
        record.record = T_TEXT_BLOCK{
            record.tag == CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::TAG_SERIAL_NUMBER, b->GetText()};
    }
    else if (auto* b = As<CLASS_DISPLAY_DEVICE_BLOCK>(block))
    {
        record.record = b->GetDisplayDeviceData();
    }
    else if (auto* b = As<CLASS_INTERFACE_POWER_SEQUENCING>(block))
    {
        record.record = b->GetInterfacePowerSequencingData();
    }
    else if (auto* b = As<CLASS_TRANSFER_CHARACTERISTICS>(block))
    {
        Use(b->GetFlags());
        record.record = b->GetTransferCharacteristicsData();
    }
    else if (auto* b = As<CLASS_DISPLAY_INTERFACE>(block))
    {
        record.record = b->GetDisplayInterfaceData();
    }
    else if (auto* b = As<CLASS_STEREO_DISPlAY_INTERFACE>(block))
    {
        Use(SDWord(b->GetInterfaceMethodParameters() & 0xFF));
        Use(SDWord(b->GetDescriptorCodes().size()));
        record.record = b->GetStereoDisplayInterfaceData();
    }
    else if (auto* b = As<CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY>(block))
    {
        record.record = b->GetTiledDisplayTopologyData();
    }
    else if (auto* b = As<CLASS_VENDOR_SPECIFIC_DATA>(block))
    {
        Use(SDWord(b->GetData().size()));
        record.record = T_VENDOR_DATA{b->GetDataText()};
    }
    else if (auto* b = As<CLASS_ADDITIONAL_CEA_DATA_BLOCKS>(block))
    {
        Use(b->HasAudioData());
        Use(SDWord(b->GetData().size()));
        record.record = T_ADDITIONAL_CEA{b->GetDataText()};
        // A wrapped CTA-861 extension gets its own records, held by a shared pointer so
        // RebuildEdid can rebuild it after its DisplayID extension.
        if (const CEA* wrapped = b->GetCeaExtension())
        {
            record.wrapped = std::make_shared<T_CEA_RECORDS>();
            ReadCeaRecords(*wrapped, *record.wrapped);
        }
    }
    Use(SDWord(format.hActive));
}

void ReadDisplayIdRecords(CLASS_EXTENSION_DISPLAY_ID& extension, T_DISPLAYID_RECORDS& records)
{
    // Header facts come first; the size and presence getters that follow only feed Use.
    records.valid = extension.IsValid();
    extension.GetRawData(records.bytes);
    records.version = extension.GetExtensionVersionAndRevision();
    records.productType = extension.GetDisplayProductType();
    records.extensionCount = extension.GetExtensionCount();
    Use(extension.GetDataBlocsSize());
    Use(extension.GetChecksum());
    Use(SDWord(extension.GetUsedSize()));
    Use(extension.GetFreeSpace());
    Use(extension.GetDataBlocksEnd());
    Use(SDWord(extension.GetPresentBlocks().size()));
    SDWord position = 0;
    SDWord length = 0;
    // Presence queries with fixed tags 0x03 and 0x7F; the positions and lengths they report are
    // not kept.
    Use(extension.IsBlockPresent(0x03, &position, &length));
    QList<SDWord> positions;
    QList<SDWord> lengths;
    Use(extension.IsMultipleBlocksPresent(0x7F, &positions, &lengths));
    const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = extension.GetDataBlocks();
    for (CLASS_ABSTRACT_DATA_BLOCK* block : blocks)
    {
        // Null entries are skipped, so records.blocks can be shorter than the block list.
        if (block == nullptr)
        {
            continue;
        }
        T_DISPLAYID_BLOCK record;
        ReadDisplayIdBlock(block, record);
        records.blocks.append(record);
    }
    records.preferredFormatName = extension.GetPreferredFormatName();
}

void ReadEdidRecords(CLASS_EDID& edid, T_EDID_RECORDS& records)
{
    // The base comes first, then each extension by its reported type, cast to its class;
    // extensions of any other type are not recorded.
    ReadBaseRecords(edid, records.base);
    Use(edid.GetNumberOfExtensions());
    Use(edid.IsPreferredFormatDefined());
    Use(SDWord(edid.GetPreferredFormat().hActive));
    Use(SDWord(edid.GetDescriptorIndexes(CLASS_EDID::DISPLAY_PRODUCT_NAME).size()));
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        if (extension == nullptr)
        {
            continue;
        }
        if (extension->GetExtensionType() == CEA_EXT)
        {
            auto cea = std::make_shared<T_CEA_RECORDS>();
            ReadCeaRecords(*static_cast<CLASS_EXTENSION_CEA_861*>(extension), *cea);
            records.cea.append(cea);
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            auto displayId = std::make_shared<T_DISPLAYID_RECORDS>();
            ReadDisplayIdRecords(*static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension), *displayId);
            records.displayId.append(displayId);
        }
    }
}

// ----- Writing back -----------------------------------------------------------------

QByteArray RebuildBaseBlock(const T_BASE_RECORDS& records)
{
    // The records go onto the blank template, not the loaded bytes, so every byte no setter
    // touches comes out as BaseTemplate has it.
    CLASS_EDID rebuilt(BaseTemplate());
    WriteBaseRecords(rebuilt, records);
    QByteArray out;
    rebuilt.GetRawData(out);
    return out;
}

QByteArray RebuildCeaExtension(const T_CEA_RECORDS& records, QList<SDWord>* skipped)
{
    // Starts from the empty extension. When the caller passes a list, each record whose adder
    // refused is appended to it by its index in records.blocks.
    CEA rebuilt(EmptyCeaExtension());
    rebuilt.SetRevisionNumber(records.revision);
    if (records.monitorSupportKnown)
    {
        rebuilt.SetMonitorSupport(records.monitorSupport);
    }
    for (qsizetype i = 0; i < records.blocks.size(); ++i)
    {
        if (!AddCeaBlock(rebuilt, records.blocks.at(i).record) && skipped != nullptr)
        {
            skipped->append(SDWord(i));
        }
    }
    for (const T_DETAILED_TIMING& timing : records.detailedTimings)
    {
        rebuilt.AddDetailedTimingDescriptor(timing);
    }
    // The checksum is set once, after every add.
    rebuilt.UpdateChecksum();
    QByteArray out;
    rebuilt.GetRawData(out);
    return out;
}

QByteArray RebuildDisplayIdBlock(const T_DISPLAYID_BLOCK& record)
{
    // The object is freed on return; the result is its raw bytes, or empty when there is no class
    // or the setters refused.
    std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block(RebuildDataBlockObject(record));
    return block ? block->GetRawData() : QByteArray();
}

QByteArray RebuildDisplayIdExtension(const T_DISPLAYID_RECORDS& records)
{
    // Negative counts and version parts clamp to 0 before the unsigned setters.
    CLASS_EXTENSION_DISPLAY_ID rebuilt(DisplayIdTemplate());
    rebuilt.SetProductTypeIdentifier(records.productType);
    rebuilt.SetExtensionCount(DWord(qMax<SDWord>(0, records.extensionCount)));
    rebuilt.SetVersion(DWord(qMax(0, records.version.majorVersion())));
    rebuilt.SetRevision(DWord(qMax(0, records.version.minorVersion())));
    for (const T_DISPLAYID_BLOCK& record : records.blocks)
    {
        CLASS_ABSTRACT_DATA_BLOCK* block = RebuildDataBlockObject(record);
        // Only a refused block is deleted here; an appended one is not freed by this function.
        if (block != nullptr && !rebuilt.AppendDataBlock(block))
        {
            delete block;
        }
    }
    // Written once, after every append.
    rebuilt.WriteDataBlocks();
    QByteArray out;
    rebuilt.GetRawData(out);
    return out;
}

QList<QByteArray> RebuildEdid(const T_EDID_RECORDS& records)
{
    // Grouped by kind: the base, every CTA-861 extension, then each DisplayID extension followed
    // by the CTA-861 extensions it wrapped, so the input's order between kinds is not kept.
    QList<QByteArray> blocks;
    blocks.append(RebuildBaseBlock(records.base));
    for (const auto& cea : records.cea)
    {
        blocks.append(RebuildCeaExtension(*cea));
    }
    for (const auto& displayId : records.displayId)
    {
        blocks.append(RebuildDisplayIdExtension(*displayId));
        for (const T_DISPLAYID_BLOCK& block : displayId->blocks)
        {
            if (block.wrapped)
            {
                blocks.append(RebuildCeaExtension(*block.wrapped));
            }
        }
    }
    return blocks;
}

// ----- The fuzz walk -----------------------------------------------------------------

void SetEmptyMoves(Bool enabled)
{
    // Affects every later WalkDisplayIdStandAlone call, since emptyMoves is shared by the whole
    // file.
    emptyMoves = enabled;
}

void WalkEdidBytes(const QByteArray& bytes)
{
    // The static count is taken both ways, straight from the raw bytes, before any object exists.
    Use(CLASS_EDID::GetExtensionCountFromRawData(bytes, true));
    Use(CLASS_EDID::GetExtensionCountFromRawData(bytes, false));
    {
        // Everything built from the whole input lives in this scope and is destroyed before the
        // per-piece walks below.
        CLASS_EDID edid(bytes);
        T_EDID_RECORDS records;
        ReadEdidRecords(edid, records);
        // The rebuilt blocks are discarded; only the calls matter.
        RebuildEdid(records);

        // Copies share the extensions; the last one deletes them.
        CLASS_EDID copy(edid);
        {
            // Built from a zero block so the assignment replaces an existing object; the inner
            // scope destroys it while edid and copy are still used below.
            CLASS_EDID assigned(QByteArray(BLOCK_SIZE, '\0'));
            assigned = copy;
            Use(assigned.GetNumberOfExtensions());
        }
        // The records written back onto the loaded object itself.
        WriteBaseRecords(copy, records.base);
        // Checksum status and value are asked after the writes.
        Use(copy.IsChecksumCorrect());
        Use(copy.ComputeChecksum());
        QByteArray raw;
        copy.GetRawData(raw);
        // The loaded preferred timing written as the preferred format.
        if (records.base.valid)
        {
            // Only a local copy of the first 128 bytes is edited; the input itself is not changed.
            QByteArray edited = bytes.left(BLOCK_SIZE);
            CLASS_EDID::SetPreferredFormat(edid.GetPreferredFormat(), edited);
        }
    }
    // Every whole 128-byte piece after the first also as a stand-alone
    // extension of either class, whatever its tag says.
    const qsizetype pieces = bytes.size() / BLOCK_SIZE;
    // Example: 300 bytes give pieces = 2, so k = 1 walks bytes 128 to 255 and the tail below walks
    // bytes 256 to 299.
    for (qsizetype k = 1; k < pieces; ++k)
    {
        const QByteArray piece = bytes.mid(k * BLOCK_SIZE, BLOCK_SIZE);
        WalkCeaStandAlone(piece);
        WalkDisplayIdStandAlone(piece);
    }
    // A trailing short piece: the extension classes pad it.
    if (bytes.size() % BLOCK_SIZE != 0)
    {
        // Input under 128 bytes gives pieces = 0, so the whole input goes through both extension
        // walks here.
        const QByteArray tail = bytes.mid(pieces * BLOCK_SIZE);
        WalkCeaStandAlone(tail);
        WalkDisplayIdStandAlone(tail);
    }
}

namespace
{
// Empty when equal; otherwise the part name and both blocks as space-separated hex on lines of
// their own, which CheckWriteBackStable returns as is.
QString Difference(const QString& part, const QByteArray& first, const QByteArray& second)
{
    if (first == second)
    {
        return QString();
    }
    return part + QStringLiteral("\n first  ") + QString::fromLatin1(first.toHex(' ')) +
           QStringLiteral("\n second ") + QString::fromLatin1(second.toHex(' '));
}

// A DisplayID extension whose section holds exactly the given bytes.
QByteArray DisplayIdHolding(const QByteArray& section)
{
    QByteArray block = DisplayIdTemplate();
    // At most 121 bytes fit. They replace bytes from 5 onward in place, so the block stays 128
    // bytes: a 10-byte section fills bytes 5 to 14 and sets byte 2 to 10.
    const qsizetype size = qMin<qsizetype>(section.size(), 121);
    block.replace(5, size, section.left(size));
    block[2] = char(size);
    Byte sum = 0;
    // The section checksum over bytes 1 to 125 goes into byte 126 first, because the block
    // checksum over bytes 0 to 126 that goes into byte 127 includes it.
    for (int i = 1; i < 126; ++i)
    {
        sum = Byte(sum + Byte(block.at(i)));
    }
    block[126] = char(Byte(0x100 - sum));
    sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum = Byte(sum + Byte(block.at(i)));
    }
    block[127] = char(Byte(0x100 - sum));
    return block;
}
} // namespace

namespace
{
// value as an integer of the field's type, saturated; NaN gives the lowest value.
template <typename INTEGER> INTEGER Saturated(double value)
{
    // Both bounds are compared in double. For an unsigned 8-bit type, -1.0 gives 0, 255.5 gives
    // 255 and 0.5 truncates to 0, while NaN fails value >= low and so also gives 0.
    const double low = double(std::numeric_limits<INTEGER>::lowest());
    const double high = double(std::numeric_limits<INTEGER>::max());
    if (!(value >= low))
        return std::numeric_limits<INTEGER>::lowest();
    if (value >= high)
        return std::numeric_limits<INTEGER>::max();
    return INTEGER(value);
}

// Visitor that overwrites chosen numeric fields of a record with one value: integer fields get it
// saturated, floating fields get it as is. std::visit needs an overload here for every alternative
// of both record variants; an empty overload leaves that kind untouched.
struct POISON
{
    double v;
    template <typename T> void Set(T& field) const
    {
        // Floating fields take v unchanged, so NaN and the infinities reach the setters.
        if constexpr (std::is_floating_point_v<T>)
            field = T(v);
        else
            field = Saturated<T>(v);
    }

    void operator()(std::monostate&) const {}
    void operator()(T_SVD_LIST& r) const
    {
        for (auto& d : r.descriptors)
            Set(d.vic);
    }
    void operator()(T_YCC420_SVD_LIST& r) const
    {
        for (auto& d : r.descriptors)
            Set(d.vic);
    }
    void operator()(T_CAPABILITY_MAP&) const {}
    void operator()(T_VIDEO_FORMAT_PREFERENCE& r) const
    {
        for (auto& index : r.dtdIndexes)
            Set(index);
    }
    void operator()(T_AUDIO_LIST& r) const
    {
        for (auto& d : r.descriptors)
        {
            Set(d.maxChannels);
            Set(d.maxBitRate);
            Set(d.formatDependentValue);
            Set(d.profile);
        }
    }
    void operator()(T_SPEAKER_ALLOCATION&) const {}
    void operator()(T_VENDOR_OTHER& r) const { Set(r.block.oui); }
    void operator()(T_VENDOR_VIDEO& r) const { Set(r.block.oui); }
    void operator()(T_VENDOR_AUDIO& r) const { Set(r.block.oui); }
    void operator()(CEA::T_HDMI_14B_VSDB& r) const
    {
        Set(r.maxTmdsClock);
        Set(r.videoLatency);
        Set(r.audioLatency);
        Set(r.interlacedVideoLatency);
        Set(r.interlacedAudioLatency);
        Set(r.threeDMultiPresent);
        Set(r.imageSize);
        for (auto& vic : r.hdmiVics)
            Set(vic);
        for (auto& entry : r.threeDStructures)
        {
            Set(entry.vicOrder);
            Set(entry.structure);
            Set(entry.detail);
        }
    }
    void operator()(CEA::T_HDMI_FORUM_VSDB& r) const
    {
        Set(r.version);
        Set(r.maxTmdsCharacterRate);
        Set(r.maxFrlRate);
        Set(r.vrrMin);
        Set(r.vrrMax);
        Set(r.dscMaxSlices);
        Set(r.dscMaxFrlRate);
        Set(r.dscTotalChunkKBytes);
    }
    void operator()(CEA::T_VIDEO_CAPABILITY& r) const
    {
        Set(r.pt);
        Set(r.it);
        Set(r.ce);
    }
    void operator()(T_COLORIMETRY&) const {}
    void operator()(CEA::T_HDR_STATIC_METADATA& r) const
    {
        // The presence flags are forced on so that the poisoned values are marked present in the
        // record.
        r.maxLuminancePresent = r.maxFrameAverageLuminancePresent = r.minLuminancePresent = true;
        Set(r.maxLuminance);
        Set(r.maxFrameAverageLuminance);
        Set(r.minLuminance);
    }
    void operator()(T_HDR_DYNAMIC_LIST& r) const
    {
        for (auto& entry : r.entries)
        {
            Set(entry.type);
            Set(entry.length);
        }
    }
    void operator()(CEA::T_ROOM_CONFIGURATION& r) const
    {
        // Both flags are forced on together with the poisoned counts and coordinates.
        r.display = r.sld = true;
        Set(r.speakerCount);
        Set(r.xMax);
        Set(r.yMax);
        Set(r.zMax);
        Set(r.displayX);
        Set(r.displayY);
        Set(r.displayZ);
    }
    void operator()(T_SPEAKER_LOCATION_LIST& r) const
    {
        for (auto& location : r.locations)
        {
            // Every location is marked as having coordinates before they are poisoned.
            location.coordinatesPresent = true;
            Set(location.speakerIndex);
            Set(location.channelIndex);
            Set(location.x);
            Set(location.y);
            Set(location.z);
        }
    }
    void operator()(CEA::T_INFOFRAME& r) const
    {
        Set(r.additionalVsifCount);
        for (auto& type : r.sidTypes)
            Set(type);
        for (auto& length : r.payloadLengths)
            Set(length);
    }
    void operator()(CEA::T_VESA_TRANSFER_CHARACTERISTIC& r) const
    {
        Set(r.curveCode);
        Set(r.firstPoint);
        Set(r.byteCount);
        for (auto& point : r.points)
            Set(point);
    }
    void operator()(CEA::T_VESA_DISPLAY_DEVICE& r) const
    {
        Set(r.interfaceType);
        Set(r.lanes);
        Set(r.minClock);
        Set(r.maxClock);
        Set(r.horizontalPixels);
        Set(r.verticalPixels);
        Set(r.aspectRatio);
        Set(r.horizontalPitch);
        Set(r.verticalPitch);
        Set(r.responseTime);
        Set(r.audioDelay);
        Set(r.primary4X);
        Set(r.primary4Y);
        Set(r.primary5X);
        Set(r.primary5Y);
        Set(r.primary6X);
        Set(r.primary6Y);
        Set(r.additionalPrimaries);
    }

    // DisplayID records.
    void operator()(T_PRODUCT_IDENTIFICATION& r) const
    {
        Set(r.year);
        Set(r.week);
        Set(r.serialNumber);
    }
    void operator()(T_DISPLAY_PARAMETERS_DATA& r) const
    {
        Set(r.horizontalImageSize);
        Set(r.verticalImageSize);
        Set(r.horizontalPixelCount);
        Set(r.verticalPixelCount);
        Set(r.overallColorDepth);
        Set(r.deviceColorDepth);
        Set(r.gamma);
        Set(r.aspectRatio);
    }
    void operator()(T_COLOR_CHARACTERISTICS_DATA& r) const
    {
        Set(r.numberOfPrimaries);
        Set(r.numberOfWhitePoints);
        Set(r.colorSpace);
        for (auto& point : r.primaries)
        {
            Set(point.x);
            Set(point.y);
        }
        for (auto& point : r.whitePoints)
        {
            Set(point.x);
            Set(point.y);
        }
    }
    void operator()(T_TYPE1_TIMINGS& r) const
    {
        for (auto& t : r.timings)
        {
            Set(t.pixelClock);
            Set(t.hActive);
            Set(t.hFrontPorch);
            Set(t.vSyncWidth);
            Set(t.stereo3dSupport);
        }
    }
    void operator()(T_TYPE2_TIMINGS& r) const
    {
        for (auto& t : r.timings)
        {
            Set(t.pixelClock);
            Set(t.hActive);
            Set(t.hBackPorch);
            Set(t.vActive);
        }
    }
    void operator()(T_TYPE3_TIMINGS& r) const
    {
        for (auto& t : r.timings)
        {
            Set(t.hActive);
            Set(t.refreshRate);
        }
    }
    void operator()(T_TYPE4_CODES& r) const
    {
        for (auto& code : r.codes)
            Set(code);
        Set(r.codeType);
    }
    void operator()(T_TYPE5_TIMINGS& r) const
    {
        for (auto& t : r.timings)
        {
            Set(t.timingFormula);
            Set(t.hActive);
            Set(t.vActive);
            Set(t.refreshRate);
        }
    }
    void operator()(T_TYPE6_TIMINGS& r) const
    {
        for (auto& t : r.timings)
        {
            Set(t.pixelClock);
            Set(t.aspectRatio);
            Set(t.hActive);
            Set(t.vBackPorch);
            Set(t.sizeMultiplier);
            Set(t.verticalImageBaseSize);
            Set(t.aspectMultiplier);
        }
    }
    void operator()(T_VESA_TIMINGS&) const {}
    void operator()(T_CEA_TIMINGS&) const {}
    void operator()(T_VIDEO_TIMING_RANGE_DATA& r) const
    {
        Set(r.minimumPixelClock);
        Set(r.maximumPixelClock);
        Set(r.minimumHorizontalFrequency);
        Set(r.maximumHorizontalFrequency);
        Set(r.minimumHorizontalBlanking);
        Set(r.minimumVerticalRate);
        Set(r.maximumVerticalRate);
        Set(r.minimumVerticalBlanking);
    }
    void operator()(T_TEXT_BLOCK&) const {}
    void operator()(T_DISPLAY_DEVICE_DATA& r) const
    {
        Set(r.technology);
        Set(r.operatingMode);
        Set(r.horizontalPixelCount);
        Set(r.aspectRatio);
        Set(r.rotationCapability);
        Set(r.subPixelLayout);
        Set(r.horizontalPixelPitch);
        Set(r.verticalPixelPitch);
        Set(r.colorBitDepth);
        Set(r.responseTime);
    }
    void operator()(T_INTERFACE_POWER_SEQUENCING_DATA& r) const
    {
        Set(r.t1Minimum);
        Set(r.t1Maximum);
        Set(r.t2);
        Set(r.t4);
        Set(r.t6);
    }
    void operator()(T_TRANSFER_CHARACTERISTICS_DATA& r) const
    {
        Set(r.colorCharacteristicsNumber);
        for (auto& count : r.counts)
            Set(count);
    }
    void operator()(T_DISPLAY_INTERFACE_DATA& r) const
    {
        Set(r.interfaceType);
        Set(r.analogSubType);
        Set(r.numberOfLinks);
        Set(r.contentProtection);
        Set(r.spreadSpectrumType);
        Set(r.spreadPercentage);
    }
    void operator()(T_STEREO_DISPLAY_INTERFACE_DATA& r) const
    {
        Set(r.timingSupport);
        Set(r.methodDataLength);
        Set(r.mirroring);
        Set(r.firstParameter);
        Set(r.numberOfViews);
        for (auto& count : r.codeCounts)
            Set(count);
    }
    void operator()(T_TILED_DISPLAY_TOPOLOGY_DATA& r) const
    {
        Set(r.behaviourMoreThanOneTile);
        Set(r.horizontalTileCount);
        Set(r.verticalTileLocation);
        Set(r.verticalTileSize);
        Set(r.horizontalTileSize);
        Set(r.productCode);
    }
    void operator()(T_VENDOR_DATA&) const {}
    void operator()(T_ADDITIONAL_CEA&) const {}
};
} // namespace

void PoisonRecords(T_EDID_RECORDS& records, double value)
{
    // Only the listed base fields are poisoned, the first screen size among them and not the
    // second. Each descriptor's timing, range-limit and list members are poisoned whatever its
    // type, though WriteDescriptor writes only the member of its decoded type.
    const POISON poison{value};
    T_BASE_RECORDS& base = records.base;
    poison.Set(base.date.week);
    poison.Set(base.date.year);
    poison.Set(base.analogInput.signalLevel);
    poison.Set(base.digitalInput.colorBitDepth);
    poison.Set(base.screenSize[0]);
    poison.Set(base.aspectRatio);
    poison.Set(base.gamma);
    poison.Set(base.chromaticity.redX);
    poison.Set(base.chromaticity.greenY);
    poison.Set(base.chromaticity.whiteX);
    poison.Set(base.chromaticity.whiteY);
    for (auto& timing : base.standardTimings)
    {
        poison.Set(timing.hActive);
        poison.Set(timing.refreshRate);
    }
    for (T_DESCRIPTOR_RECORD& d : base.descriptors)
    {
        poison.Set(d.timing.hImageSize);
        poison.Set(d.timing.format.pixelClock);
        poison.Set(d.timing.format.hActive);
        poison.Set(d.timing.stereoMode);
        poison.Set(d.rangeLimits.maxVerticalRate);
        poison.Set(d.rangeLimits.minHorizontalRate);
        poison.Set(d.rangeLimits.maxPixelClock);
        poison.Set(d.rangeLimits.gtfM);
        poison.Set(d.rangeLimits.maxActivePixelsPerLine);
        poison.Set(d.rangeLimits.additionalPixelClockPrecision);
        for (auto& point : d.colorPoints)
        {
            poison.Set(point.x);
            poison.Set(point.y);
            poison.Set(point.gamma);
        }
        for (auto& timing : d.standardTimings)
        {
            poison.Set(timing.hActive);
            poison.Set(timing.refreshRate);
        }
        for (auto& code : d.cvtCodes)
        {
            poison.Set(code.addressableLines);
            poison.Set(code.preferredVerticalRate);
        }
    }
    for (auto& cea : records.cea)
    {
        // CTA-861 and DisplayID blocks go through the visitor; the wrapped CTA-861 records held by
        // DisplayID blocks are not visited.
        for (T_CEA_BLOCK& block : cea->blocks)
            std::visit(poison, block.record);
        for (T_DETAILED_TIMING& timing : cea->detailedTimings)
        {
            poison.Set(timing.format.pixelClock);
            poison.Set(timing.format.vActive);
            poison.Set(timing.vBorder);
        }
    }
    for (auto& displayId : records.displayId)
    {
        for (T_DISPLAYID_BLOCK& block : displayId->blocks)
            std::visit(poison, block.record);
    }
}

QList<double> PoisonValues()
{
    // Eleven values: NaN, both infinities, -1, 0, 0.5, 255.5, 2^16, 2^32, -2^31 and 1e300.
    return {std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            -1.0,
            0.0,
            0.5,
            255.5,
            65536.0,
            4294967296.0,
            -2147483648.0,
            1e300};
}

QList<QByteArray> RebuildPoisoned(const QByteArray& bytes, double value)
{
    // Loads, reads and poisons every record with value, then returns the blocks in RebuildEdid's
    // order.
    CLASS_EDID edid(bytes);
    T_EDID_RECORDS records;
    ReadEdidRecords(edid, records);
    PoisonRecords(records, value);
    return RebuildEdid(records);
}

QString CheckWriteBackStable(const QByteArray& bytes)
{
    CLASS_EDID edid(bytes);
    T_EDID_RECORDS records;
    ReadEdidRecords(edid, records);
    // An invalid base block gives an empty result, and nothing is compared.
    if (!records.base.valid)
    {
        return QString();
    }
    // Compares the first rebuild with a rebuild of its own re-read, not with the input, so losses
    // on the first read pass while any drift between two write-read rounds is reported.
    const QByteArray base = RebuildBaseBlock(records.base);
    {
        CLASS_EDID reread(base);
        T_BASE_RECORDS again;
        ReadBaseRecords(reread, again);
        // The first part that differs is returned, and no later part is checked.
        const QString difference = Difference(QStringLiteral("base block"), base, RebuildBaseBlock(again));
        if (!difference.isEmpty())
            return difference;
    }
    for (const auto& cea : records.cea)
    {
        const QByteArray written = RebuildCeaExtension(*cea);
        CEA reread(written);
        T_CEA_RECORDS again;
        ReadCeaRecords(reread, again);
        const QString difference =
            Difference(QStringLiteral("CTA-861 extension"), written, RebuildCeaExtension(again));
        if (!difference.isEmpty())
            return difference;
    }
    for (const auto& displayId : records.displayId)
    {
        for (const T_DISPLAYID_BLOCK& block : displayId->blocks)
        {
            const QByteArray written = RebuildDisplayIdBlock(block);
            // Empty means no class or refused setters; more than 121 bytes does not fit
            // DisplayIdHolding's section.
            if (written.isEmpty() || written.size() > 121)
                continue; // no class, or no longer fits one section
            CLASS_EXTENSION_DISPLAY_ID holder(DisplayIdHolding(written));
            const QList<CLASS_ABSTRACT_DATA_BLOCK*> split = holder.GetDataBlocks();
            // Skipped when the holder parsed no block or its first block is null.
            if (split.isEmpty() || split.first() == nullptr)
                continue;
            T_DISPLAYID_BLOCK again;
            ReadDisplayIdBlock(split.first(), again);
            const QString difference =
                Difference(QStringLiteral("DisplayID block %1").arg(block.tag, 2, 16, QLatin1Char('0')),
                           written, RebuildDisplayIdBlock(again));
            if (!difference.isEmpty())
                return difference;
        }
    }
    // Empty string: every compared part matched.
    return QString();
}

QByteArray RepairEdid(const QByteArray& bytes)
{
    // Works on a copy; a trailing piece shorter than 128 bytes is left alone, so input under 128
    // bytes comes back unchanged.
    QByteArray out = bytes;
    const qsizetype pieces = out.size() / BLOCK_SIZE;
    // Sums bytes from to to - 1 of the block at start and writes the complement into byte to; a
    // sum of 0 writes 0x100, which truncates to 0.
    auto checksum = [&out](qsizetype start, qsizetype from, qsizetype to)
    {
        Byte sum = 0;
        for (qsizetype i = from; i < to; ++i)
        {
            sum = Byte(sum + Byte(out.at(start + i)));
        }
        out[start + to] = char(Byte(0x100 - sum));
    };
    if (pieces >= 1)
    {
        const char header[8] = {0x00,       char(0xFF), char(0xFF), char(0xFF),
                                char(0xFF), char(0xFF), char(0xFF), 0x00};
        for (int i = 0; i < 8; ++i)
        {
            out[i] = header[i];
        }
        // A version byte of 0 becomes 1 and a revision of 0xFF becomes 4; any other values stay.
        if (out.at(18) == 0)
        {
            out[18] = 1;
        }
        if (Byte(out.at(19)) == 0xFF)
        {
            out[19] = 4;
        }
        checksum(0, 0, BLOCK_SIZE - 1);
    }
    for (qsizetype k = 1; k < pieces; ++k)
    {
        const qsizetype start = k * BLOCK_SIZE;
        const Byte tag = Byte(out.at(start));
        // A CTA-861 piece gets revision 3. A DisplayID piece first gets its section checksum over
        // bytes 1 to 125 in byte 126, because the block checksum below covers byte 126.
        if (tag == 0x02)
        {
            out[start + 1] = 0x03;
        }
        else if (tag == 0x70)
        {
            checksum(start, 1, BLOCK_SIZE - 2); // section: bytes 1-126
        }
        // Every extension piece gets its block checksum last, over bytes 0 to 126, whatever its
        // tag.
        checksum(start, 0, BLOCK_SIZE - 1);
    }
    return out;
}

} // namespace EdidWalk
