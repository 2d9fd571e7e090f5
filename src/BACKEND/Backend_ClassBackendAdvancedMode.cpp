/*
 * Loads an EDID into the advanced-mode editors and rebuilds EDID bytes from them for saving and
 * for space checks. LoadEdid fills the base pane field by field. LoadExtensions then creates one
 * pane per CEA-861 or DisplayID extension and fills its block editors through the CEA_STEPS and
 * DISPLAY_ID_STEPS_TABLE rows, adding to loadLosses what the editors cannot carry. GetEdidData
 * rebuilds from fixed templates in this order: the base block, every CEA-861 pane, then every
 * DisplayID pane. Two queued passes after a load, ReportLoadLosses compares that rebuild block by
 * block with loadedBytes and shows one warning, and loadNumber makes a stale report return. The
 * space checks read the fits flags that assembly sets as a side effect, and SaveEdid writes
 * GetEdidData through a QSaveFile.
 */
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"

#include <QBitArray>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

// Short alias for the CEA-861 extension model, used by the step rows and the loss walk below.
typedef CLASS_EXTENSION_CEA_861 CEA;

namespace
{
// Every EDID block, base or extension, is 128 bytes; the loss walk, the load report and the space
// checks all slice by this size.
const int BLOCK_SIZE = 128;
// Settings key under which SaveEdid keeps the last path chosen, so the dialog can start there the
// next time.
const QString SAVE_PATH_KEY = QStringLiteral("RoRiveDorevoSaveOpenPath");
// Title of the warning that ReportLoadLosses shows.
const QString TITLE_LOAD = QStringLiteral("Open EDID");

// The fixed templates every rebuild starts from.
QByteArray BaseTemplate()
{
    // All 128 bytes start at zero and only the bytes set below differ. The model's setters in
    // GetBaseBlockData then overwrite the fields the editors carry, so any byte no setter writes
    // keeps its template value.
    QByteArray bytes(BLOCK_SIZE, '\0');
    // Copied one byte at a time into bytes 0-7, because the array holds zero bytes and would be
    // cut short if it were taken as a string.
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    for (int i = 0; i < 8; ++i)
        bytes[i] = header[i];
    bytes[8] = char(0x46); // "QVR"
    bytes[9] = char(0xD2);
    // Bytes 18 and 19 are the version pair that LoadEdid reads back from a file when the model
    // gives no version.
    bytes[18] = 0x01;
    bytes[19] = 0x04;
    bytes[127] = char(0xE9);
    return bytes;
}

QByteArray CeaTemplate()
{
    // A CEA-861 block that AssembleCea fills. Byte 1 is 3 here, which is why DescribeCeaLosses
    // reports any other loaded revision as saved as 3.
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    bytes[127] = char(0x87);
    return bytes;
}

QByteArray DisplayIdTemplate()
{
    // A DisplayID block that AssembleDisplayId fills. It writes the header fields from the header
    // editor and lays the data blocks down on these bytes.
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x70;
    bytes[1] = 0x13;
    bytes[2] = 0x79;
    bytes[126] = 0x74;
    bytes[127] = char(0x90);
    return bytes;
}

// A DisplayID pane filled from a file keeps the 128 bytes it was loaded from
// under this property, so that the rebuild can lay the section out as it was.
const char* const LOADED_SECTION_PROPERTY = "loadedDisplayIdSection";

// Bytes 5 on, where the data blocks of a section end: at the first block
// header of three zero bytes, or at the section's end.
int SectionBlocksEnd(const QByteArray& section)
{
    // Byte 2 is the section length, so the walk covers bytes 5 to 4 + length, and byte 126 bounds
    // it whatever the length byte says.
    const int length = static_cast<Byte>(section.at(2));
    int i = 0;
    // A block header is 3 bytes, with the payload length in the third. A header that would cross
    // the section's end or reach byte 126 stops the walk.
    while (i + 3 <= length && 5 + i + 3 <= 126)
    {
        if (section.at(5 + i) == 0 && section.at(6 + i) == 0 && section.at(7 + i) == 0)
        {
            break;
        }
        // Skip the 3-byte header plus the payload. Example: with length 20 and payloads 4 and 10,
        // i goes 0, 7, 20 and the walk stops; had the second payload been 12, i would reach 22.
        i += 3 + static_cast<Byte>(section.at(7 + i));
    }
    // Clamped to the section length, so a last block whose payload runs past the section gives the
    // length. In the example with payload 12 the result is 20, not 22.
    return qMin(i, length);
}

// The rebuilt section in the layout of the loaded one while its blocks fit
// in the loaded section length: that length, the section checksum right
// after the section, and the loaded bytes after the last data block (some
// displays keep a serial number there) all stay. Blocks that reach into
// those bytes clear them up to the section's end; blocks longer than the
// loaded section keep the rebuilt layout (the whole data block area).
QByteArray InLoadedLayout(const QByteArray& rebuilt, const QByteArray& loaded, int blocksSize)
{
    // Anything but two whole blocks keeps the rebuilt layout; this includes the empty array of a
    // pane that was not loaded from a file.
    if (loaded.size() != BLOCK_SIZE || rebuilt.size() != BLOCK_SIZE)
    {
        return rebuilt;
    }
    const int length = static_cast<Byte>(loaded.at(2));
    // A length over 121 would put the section checksum past byte 126, where the block checksum
    // lives. A loaded section shorter than the new blocks cannot hold them.
    if (length > 121 || blocksSize > length)
    {
        return rebuilt;
    }
    // Starts from the loaded bytes, so whatever lies after the data blocks up to the section
    // checksum stays. Bytes 1, 3 and 4 come from the rebuild, which writes them from the header
    // editor; byte 2, the length, stays as loaded.
    QByteArray bytes = loaded;
    bytes[1] = rebuilt.at(1);
    bytes[3] = rebuilt.at(3);
    bytes[4] = rebuilt.at(4);
    const int loadedEnd = SectionBlocksEnd(loaded);
    // While the new blocks fit in the loaded block area, only that area is rewritten and the
    // loaded tail stays; otherwise the whole section is rewritten. Example: length 30, loaded
    // blocks end at 20, new blocks 14 bytes: bytes 5-18 are new, 19-24 are cleared and 25-34 are
    // kept. With 24 bytes of new blocks instead, bytes 5-28 are new and 29-34 are cleared.
    const int keptFrom = blocksSize <= loadedEnd ? loadedEnd : length;
    for (int i = 0; i < keptFrom; ++i)
    {
        bytes[5 + i] = i < blocksSize ? rebuilt.at(5 + i) : '\0';
    }
    // The section checksum sits right after the section; with length 30 it is byte 35, and it
    // makes bytes 1 through 35 sum to zero modulo 256.
    const int sectionChecksum = 5 + length;
    Byte sum = 0;
    for (int i = 1; i < sectionChecksum; ++i)
    {
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    }
    // 0x100 - sum, truncated to a byte, brings the sum to zero; a sum of 0 gives 0x100, which
    // truncates to 0.
    bytes[sectionChecksum] = static_cast<char>(static_cast<Byte>(0x100 - sum));
    // The block checksum is computed only after the section checksum is in place, because it
    // covers bytes 0-126, the section checksum included.
    sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
    {
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    }
    bytes[BLOCK_SIZE - 1] = static_cast<char>(static_cast<Byte>(0x100 - sum));
    return bytes;
}

// ---------------------------------------------------------------------------
// CEA-861 blocks: one row per kind, how the loader fills its editor from the
// n-th block of the kind, and how the assembly hands the editor's record to
// the model.

template <class EDITOR> EDITOR* As(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    // An unchecked cast. It is sound only because every caller picks the step row and the editor
    // list by the same kind.
    return static_cast<EDITOR*>(editor);
}

// One row of CEA_STEPS. load moves the n-th model record of the kind into an editor. add hands the
// editor's record to the extension being built and returns the model's result.
struct T_CEA_STEPS
{
    T_GUI_CEA_BLOCKS kind;
    void (*load)(const CEA& extension, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* editor);
    Bool (*add)(CLASS_ABSTRACT_EDID_WIDGET* editor, CEA& extension);
};

// Indexed by T_GUI_CEA_BLOCKS, so row i must hold kind i, in enumeration order. The header row has
// no steps: AssembleCea skips kind 0 and the loader fills the header itself. The detailed timing
// row has no load step because CeaKindOfPresentBlock never yields that kind; LoadCeaExtension
// fills those editors in a loop of its own.
const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT] = {
    {GUI_CEA_HEADER, nullptr, nullptr},
    {GUI_CEA_VIDEO_DATA,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_VIDEO_DATA_WIDGET>(w)->SetVideoData(e.GetVideoData(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_VIDEO_DESCRIPTOR> list;
         As<CLASS_VIDEO_DATA_WIDGET>(w)->GetVideoData(list);
         // The model's result goes back to AssembleCea through the row's add pointer.
         return e.AddVideoDataBlock(list);
     }},
    {GUI_CEA_AUDIO_DATA,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_AUDIO_DATA_WIDGETS>(w)->SetAudioData(e.GetAudioData(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_AUDIO_DESCRIPTOR> list;
         As<CLASS_AUDIO_DATA_WIDGETS>(w)->GetAudioData(list);
         return e.AddAudioDataBlock(list);
     }},
    {GUI_CEA_SPEAKER_ALLOCATION,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         // Zero-initialized so that flags the getter leaves alone read as cleared. The model works
         // on the array through its raw pointer.
         CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS flags{};
         e.GetSpeakerAllocation(flags.data(), n);
         As<CLASS_SPEAKER_ALLOCATION_WIDGET>(w)->SetSpeakerAllocation(flags);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS flags{};
         As<CLASS_SPEAKER_ALLOCATION_WIDGET>(w)->GetSpeakerAllocation(flags);
         return e.AddSpeakerAllocationDataBlock(flags.data());
     }},
    {GUI_CEA_COLORIMETRY,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
         // The reserved metadata bits travel apart from the flags, so they are saved as loaded.
         Byte reserved = 0;
         e.GetColorimetry(flags.data(), n, &reserved);
         As<CLASS_COLORIMETRY_WIDGET>(w)->SetColorimetry(flags);
         As<CLASS_COLORIMETRY_WIDGET>(w)->SetReservedMetadataBits(reserved);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
         As<CLASS_COLORIMETRY_WIDGET>(w)->GetColorimetry(flags);
         return e.AddColorimetryDataBlock(flags.data(),
                                          As<CLASS_COLORIMETRY_WIDGET>(w)->GetReservedMetadataBits());
     }},
    {GUI_CEA_VENDOR_SPECIFIC,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_VENDOR_SPECIFIC record;
         e.GetVendorSpecificData(record, n);
         As<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>(w)->SetVendorSpecificData(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_VENDOR_SPECIFIC record;
         As<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>(w)->GetVendorSpecificData(record);
         return e.AddVendorSpecificDataBlock(record);
     }},
    {GUI_CEA_VIDEO_CAPABILITY,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_VIDEO_CAPABILITY record;
         e.GetVideoCapability(record, n);
         As<CLASS_VIDEO_CAPABILITY_WIDGET>(w)->SetVideoCapability(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_VIDEO_CAPABILITY record;
         As<CLASS_VIDEO_CAPABILITY_WIDGET>(w)->GetVideoCapability(record);
         return e.AddVideoCapabilityDataBlock(record);
     }},
    {GUI_CEA_INFOFRAME,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_INFOFRAME record;
         e.GetInfoFrame(record, n);
         As<CLASS_INFOFRAME_WIDGET>(w)->SetInfoFrame(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_INFOFRAME record;
         As<CLASS_INFOFRAME_WIDGET>(w)->GetInfoFrame(record);
         return e.AddInfoFrameDataBlock(record);
     }},
    {GUI_CEA_YCC_420_VIDEO,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_YCC_420_VIDEO_WIDGET>(w)->SetYcc420VideoData(e.GetYcc420VideoData(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_VIDEO_DESCRIPTOR> list;
         As<CLASS_YCC_420_VIDEO_WIDGET>(w)->GetYcc420VideoData(list);
         return e.AddYcc420VideoDataBlock(list);
     }},
    {GUI_CEA_YCC_420_CAPABILITY_MAP,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_YCC_420_CAPABILITY_MAP_WIDGET>(w)->Set420CapabilityMap(e.Get420CapabilityMap(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_420_CAPABILITY_MAP map;
         As<CLASS_YCC_420_CAPABILITY_MAP_WIDGET>(w)->Get420CapabilityMap(map);
         return e.Add420CapabilityMapDataBlock(map);
     }},
    {GUI_CEA_VIDEO_FORMAT_PREFERENCE,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         QList<SDWord> indexes;
         QBitArray isDtd;
         // The getter fills indexes and isDtd as out parameters beside the returned formats. The
         // editor receives all three, and the add step gets all three back from it.
         const QList<T_FORMAT_PARAMETERS> formats = e.GetVideoFormatPreference(indexes, isDtd, n);
         As<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET>(w)->SetVideoFormatPreferences(formats, indexes, isDtd);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<T_FORMAT_PARAMETERS> formats;
         QList<SDWord> indexes;
         QBitArray isDtd;
         As<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET>(w)->GetVideoFormatPreferences(formats, indexes, isDtd);
         return e.AddVideoFormatPreferenceDataBlock(formats, indexes, isDtd);
     }},
    {GUI_CEA_HDR_STATIC_METADATA,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_HDR_STATIC_METADATA record;
         e.GetHdrStaticMetadata(record, n);
         As<CLASS_HDR_STATIC_METADATA_WIDGET>(w)->SetHdrStaticMetadata(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_HDR_STATIC_METADATA record;
         As<CLASS_HDR_STATIC_METADATA_WIDGET>(w)->GetHdrStaticMetadata(record);
         return e.AddHdrStaticMetadataDataBlock(record);
     }},
    {GUI_CEA_HDR_DYNAMIC_METADATA,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         QList<CEA::T_HDR_DYNAMIC_METADATA> list;
         e.GetHdrDynamicMetadata(list, n);
         As<CLASS_HDR_DYNAMIC_METADATA_WIDGET>(w)->SetHdrDynamicMetadata(list);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_HDR_DYNAMIC_METADATA> list;
         As<CLASS_HDR_DYNAMIC_METADATA_WIDGET>(w)->GetHdrDynamicMetadata(list);
         return e.AddHdrDynamicMetadataDataBlock(list);
     }},
    {GUI_CEA_ROOM_CONFIGURATION,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_ROOM_CONFIGURATION record;
         e.GetRoomConfiguration(record, n);
         As<CLASS_ROOM_CONFIGURATION_WIDGET>(w)->SetRoomConfiguration(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_ROOM_CONFIGURATION record;
         As<CLASS_ROOM_CONFIGURATION_WIDGET>(w)->GetRoomConfiguration(record);
         return e.AddRoomConfigurationDataBlock(record);
     }},
    {GUI_CEA_SPEAKER_LOCATION,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_SPEAKER_LOCATION_WIDGET>(w)->SetSpeakerLocation(e.GetSpeakerLocation(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_SPEAKER_LOCATION> list;
         As<CLASS_SPEAKER_LOCATION_WIDGET>(w)->GetSpeakerLocation(list);
         return e.AddSpeakerLocationDataBlock(list);
     }},
    {GUI_CEA_VENDOR_SPECIFIC_VIDEO,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_VENDOR_SPECIFIC record;
         e.GetVendorSpecificVideo(record, n);
         As<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>(w)->SetVendorSpecificData(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_VENDOR_SPECIFIC record;
         As<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>(w)->GetVendorSpecificData(record);
         return e.AddVendorSpecificVideoDataBlock(record);
     }},
    {GUI_CEA_VENDOR_SPECIFIC_AUDIO,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_VENDOR_SPECIFIC record;
         e.GetVendorSpecificAudio(record, n);
         As<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>(w)->SetVendorSpecificData(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_VENDOR_SPECIFIC record;
         As<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>(w)->GetVendorSpecificData(record);
         return e.AddVendorSpecificAudioDataBlock(record);
     }},
    {GUI_CEA_HDMI_14B_VENDOR_SPECIFIC,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_HDMI_14B_VSDB record;
         e.GetHdmi14BGeneralVendorSpecific(record, n);
         As<CLASS_HDMI_14B_VENDOR_SPECIFIC>(w)->SetHdmi14bVendorSpecific(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_HDMI_14B_VSDB record;
         As<CLASS_HDMI_14B_VENDOR_SPECIFIC>(w)->GetHdmi14bVendorSpecific(record);
         return e.AddHdmi14BGeneralVendorSpecific(record);
     }},
    {GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     {
         CEA::T_HDMI_FORUM_VSDB record;
         e.GetHdmiForumVendorSpecific(record, n);
         As<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET>(w)->SetHdmiForumVendorSpecific(record);
     },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         CEA::T_HDMI_FORUM_VSDB record;
         As<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET>(w)->GetHdmiForumVendorSpecific(record);
         return e.AddHdmiForumVendorSpecific(record);
     }},
    {GUI_CEA_DETAILED_TIMING_DESCRIPTOR, nullptr,
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     { return e.AddDetailedTimingDescriptor(As<CLASS_DETAILED_TIMING_WIDGET>(w)->GetDetailedTiming()); }},
};

// The kind of editor for a block that GetPresentBlocks lists; -1 for a
// block the editors do not carry.
SDWord CeaKindOfPresentBlock(SDWord tag, SDWord kind)
{
    // tag is a data block tag from GetPresentBlocks and kind is its sub-kind. For a
    // vendor-specific block, 1 and 2 pick the two dedicated editors and any other value picks the
    // generic one. For an extended block, kind is the extended tag; for example,
    // CEA_EXT_COLORIMETRY maps to GUI_CEA_COLORIMETRY.
    switch (tag)
    {
    case CEA::CEA_TAG_AUDIO:
        return GUI_CEA_AUDIO_DATA;
    case CEA::CEA_TAG_VIDEO:
        return GUI_CEA_VIDEO_DATA;
    case CEA::CEA_TAG_VENDOR_SPECIFIC:
        return kind == 1   ? GUI_CEA_HDMI_14B_VENDOR_SPECIFIC
               : kind == 2 ? GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC
                           : GUI_CEA_VENDOR_SPECIFIC;
    case CEA::CEA_TAG_SPEAKER_ALLOCATION:
        return GUI_CEA_SPEAKER_ALLOCATION;
    case CEA::CEA_TAG_EXTENDED:
        switch (kind)
        {
        case CEA::CEA_EXT_VIDEO_CAPABILITY:
            return GUI_CEA_VIDEO_CAPABILITY;
        case CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO:
            return GUI_CEA_VENDOR_SPECIFIC_VIDEO;
        case CEA::CEA_EXT_COLORIMETRY:
            return GUI_CEA_COLORIMETRY;
        case CEA::CEA_EXT_HDR_STATIC_METADATA:
            return GUI_CEA_HDR_STATIC_METADATA;
        case CEA::CEA_EXT_HDR_DYNAMIC_METADATA:
            return GUI_CEA_HDR_DYNAMIC_METADATA;
        case CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE:
            return GUI_CEA_VIDEO_FORMAT_PREFERENCE;
        case CEA::CEA_EXT_YCC_420_VIDEO:
            return GUI_CEA_YCC_420_VIDEO;
        case CEA::CEA_EXT_YCC_420_CAPABILITY_MAP:
            return GUI_CEA_YCC_420_CAPABILITY_MAP;
        case CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO:
            return GUI_CEA_VENDOR_SPECIFIC_AUDIO;
        case CEA::CEA_EXT_ROOM_CONFIGURATION:
            return GUI_CEA_ROOM_CONFIGURATION;
        case CEA::CEA_EXT_SPEAKER_LOCATION:
            return GUI_CEA_SPEAKER_LOCATION;
        case CEA::CEA_EXT_INFOFRAME:
            return GUI_CEA_INFOFRAME;
        // An extended tag with no editor is left out of the panes; DescribeCeaLosses reports it
        // when the file is loaded.
        default:
            return -1;
        }
    default:
        return -1;
    }
}

// ---------------------------------------------------------------------------
// DisplayID blocks: the loader hands each editor a copy of its block; the
// assembly has the editor write its controls into the block it holds and
// takes a copy of it for the extension, so the editor keeps the one block it
// owns and the extension owns its copies.

struct T_DISPLAY_ID_STEPS
{
    // load gives an editor a new copy of a model block. write returns a new copy of the editor's
    // block after the editor has written its controls into it, or nullptr when the editor holds no
    // block.
    T_GUI_DISPLAY_ID_BLOCKS kind;
    void (*load)(const CLASS_ABSTRACT_DATA_BLOCK* block, CLASS_ABSTRACT_EDID_WIDGET* editor);
    CLASS_ABSTRACT_DATA_BLOCK* (*write)(CLASS_ABSTRACT_EDID_WIDGET* editor);
};

template <class BLOCK> BLOCK* CopyOf(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    // A new block of the concrete type, built from the source's raw bytes; the caller owns it.
    return new BLOCK(block->GetRawData());
}

// Hands the fresh copy to the editor's update member, which keeps it; the model's block is left as
// it is.
template <class EDITOR, class BLOCK, auto LOAD>
void LoadDisplayIdBlock(const CLASS_ABSTRACT_DATA_BLOCK* block, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    (As<EDITOR>(editor)->*LOAD)(CopyOf<BLOCK>(block));
}

template <class EDITOR, class BLOCK, auto WRITE>
CLASS_ABSTRACT_DATA_BLOCK* WriteDisplayIdBlock(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    EDITOR* typed = As<EDITOR>(editor);
    // An editor that holds no block yields nothing, and AssembleDisplayId then appends nothing for
    // it.
    if (typed->GetDataBlock() == nullptr)
    {
        return nullptr;
    }
    (typed->*WRITE)();
    return CopyOf<BLOCK>(typed->GetDataBlock());
}

// Builds one table row from the editor and block classes and two member functions. Binding them as
// template arguments lets each row hold plain function pointers.
#define DISPLAY_ID_STEPS(KIND, EDITOR, BLOCK, LOAD, WRITE)                                                   \
    {                                                                                                        \
        KIND, &LoadDisplayIdBlock<EDITOR, BLOCK, &EDITOR::LOAD>,                                             \
            &WriteDisplayIdBlock<EDITOR, BLOCK, &EDITOR::WRITE>                                              \
    }

// Indexed by T_GUI_DISPLAY_ID_BLOCKS like CEA_STEPS, so row i must hold kind i. The header row,
// which AssembleDisplayId skips as kind 0, has no steps. The serial number and the general purpose
// ASCII string editors both copy into the same block class.
const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT] = {
    {GUI_DISPLAY_ID_HEADER, nullptr, nullptr},
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION, CLASS_DISPLAYID_PRODUCT_IDENTIFICATION,
                     CLASS_PRODUCT_IDENTIFICATION_BLOCK, SLOT_UpdateProductIdentification,
                     SLOT_WriteProductIdentification),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_PARAMETERS, CLASS_GUI_DISPLAY_PARAMETERS,
                     CLASS_DISPLAY_PARAMETERS_BLOCK, SLOT_UpdateDisplayParameters, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_COLOR_CHARACTERISTICS, CLASS_GUI_COLOR_CHARACTERISTICS,
                     CLASS_COLOR_CHARACTERISTICS, SLOT_UpdateColorCharacteristics, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_I, CLASS_DETAILED_TIMING_TYPE1,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE1, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_II, CLASS_DETAILED_TIMING_TYPE2,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE2, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_III, CLASS_SHORT_TIMING_TYPE3, CLASS_VIDEO_TIMING_BLOCK_TYPE3,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_IV, CLASS_SHORT_TIMING_TYPE4, CLASS_VIDEO_TIMING_BLOCK_TYPE4,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VESA_TIMING_STANDARD, CLASS_VESA_TIMING_STANDARD_DMT,
                     CLASS_VESA_TIMING_STANDARD, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_CEA_TIMING_STANDARD, CLASS_CEA_TIMING_STANDARD_GUI,
                     CLASS_CEA_TIMING_STANDARD, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS, CLASS_VIDEO_TIMING_RANGE_GUI,
                     CLASS_VIDEO_TIMING_RANGE, SLOT_UpdateVideoTimingRangeLimits, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER, CLASS_PRODUCT_SERIAL_NUMBER_GUI,
                     CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII, SLOT_UpdateProductSerialNumber,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING, CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI,
                     CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII, SLOT_UpdateGeneralPurposeAsciiString,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_DEVICE, CLASS_GUI_DISPLAY_DEVICE, CLASS_DISPLAY_DEVICE_BLOCK,
                     SLOT_UpdateDisplayDevice, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING, CLASS_INTERFACE_POWER_SEQUENCING_GUI,
                     CLASS_INTERFACE_POWER_SEQUENCING, SLOT_UpdateInterfacePowerSequencing,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS, CLASS_TRANSFER_CHARACTERISTICS_GUI,
                     CLASS_TRANSFER_CHARACTERISTICS, SLOT_UpdateTransferCharacteristics,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_INTERFACE, CLASS_GUI_DISPLAY_INTERFACE, CLASS_DISPLAY_INTERFACE,
                     SLOT_UpdateDisplayInterface, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE, CLASS_STEREO_DISPLAY_INTERFACE_GUI,
                     CLASS_STEREO_DISPlAY_INTERFACE, SLOT_UpdateStereoDisplayInterface,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_V, CLASS_SHORT_TIMING_TYPE5, CLASS_VIDEO_TIMING_BLOCK_TYPE5,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY, CLASS_DISPLAY_ID_TILED_DESCRIPTOR,
                     CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY, UpdateTiledDisplayTopology,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_VI, CLASS_DETAILED_TIMING_TYPE6,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE6, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VENDOR_SPECIFIC, CLASS_VENDOR_SPECIFIC_GUI, CLASS_VENDOR_SPECIFIC_DATA,
                     SLOT_UpdateProductSerialNumber, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA, CLASS_ADDITIONAL_CEA_DATA_GUI,
                     CLASS_ADDITIONAL_CEA_DATA_BLOCKS, SLOT_UpdateAdditionalCeaData,
                     SaveCurrentConfiguration),
};
#undef DISPLAY_ID_STEPS

// ---------------------------------------------------------------------------
// What a loaded file holds that the editors do not carry, found by walking
// its bytes beside the model.

QString ExtendedTagName(Byte extendedTag)
{
    // Only the two extended tags below get a name in the loss messages; any other one is named by
    // its number, as in "extended tag 20".
    switch (extendedTag)
    {
    case 2:
        return QStringLiteral("VESA display device");
    case 3:
        return QStringLiteral("VESA video timing");
    default:
        return QStringLiteral("extended tag %1").arg(extendedTag);
    }
}

// Appends to losses one line for each reason the loaded CEA-861 block will not come back as it
// was. tags and kinds are the paired lists from GetPresentBlocks, and number is the extension's
// place in the file, counted from 1.
void DescribeCeaLosses(const QByteArray& raw, const QList<CEA::T_DATA_BLOCK_TAG>& tags,
                       const QList<SDWord>& kinds, SDWord number, QStringList& losses)
{
    const QString where = QStringLiteral("CEA-861 extension %1: ").arg(number);
    // The rebuild starts from CeaTemplate, so any loaded revision but 3 changes.
    if (static_cast<Byte>(raw.at(1)) != 3)
    {
        losses << where +
                      QStringLiteral("revision %1 is saved as revision 3").arg(static_cast<Byte>(raw.at(1)));
    }
    // Byte 2 gives the offset where the data block area ends. The walk covers bytes 4 up to that
    // offset and never reaches byte 127.
    const int d = static_cast<Byte>(raw.at(2));
    int listed = 0;
    // listed counts the blocks walked, so the block at byte i is matched with entry listed of tags
    // and kinds.
    for (int i = 4; i < d && i < BLOCK_SIZE - 1; ++listed)
    {
        const Byte header = static_cast<Byte>(raw.at(i));
        // The header byte holds the tag in bits 7-5 and the payload length in bits 4-0. Example:
        // 0x47 gives tag 2 and length 7, and the next header comes 8 bytes later.
        const int tag = header >> 5;
        const int length = header & 0x1F;
        QString name = QStringLiteral("tag %1").arg(tag);
        // An extended block is named by the byte after its header, which exists only when the
        // payload is not empty.
        if (tag == CEA::CEA_TAG_EXTENDED && length > 0 && i + 1 < BLOCK_SIZE)
        {
            name = ExtendedTagName(static_cast<Byte>(raw.at(i + 1)));
        }
        else if (tag == 5)
        {
            name = QStringLiteral("VESA display transfer characteristic");
        }
        // The model's list ran out before the bytes did, so this block and each one after it are
        // reported as following the block where the list ends.
        if (listed >= tags.size())
        {
            losses << where + QStringLiteral(
                                  "data block at byte %1 (%2) follows a block that ends the list and is "
                                  "left out")
                                  .arg(i)
                                  .arg(name);
        }
        else if (CeaKindOfPresentBlock(tags.at(listed), kinds.at(listed)) < 0)
        {
            losses << where + QStringLiteral("%1 block at byte %2 is left out").arg(name).arg(i);
        }
        i += 1 + length;
    }
}

// Appends to losses what the loaded DisplayID block holds that its editors cannot carry, found
// from the raw bytes.
void DescribeDisplayIdLosses(const QByteArray& raw, SDWord number, QStringList& losses)
{
    const QString where = QStringLiteral("DisplayID extension %1: ").arg(number);
    const Byte version = static_cast<Byte>(raw.at(1));
    // Only the high nibble of byte 1 is checked: 0x12 passes as 1.2, while 0x20 is reported as
    // 2.0.
    if (version >> 4 != 1)
    {
        losses << where + QStringLiteral("DisplayID version %1.%2 is not edited as such")
                              .arg(version >> 4)
                              .arg(version & 0x0F);
    }
    // The section length in byte 2 bounds the walk, capped at 126 so that a length byte over 121
    // cannot lead it into the block checksum.
    const int end = qMin(5 + static_cast<Byte>(raw.at(2)), 126);
    for (int i = 5; i + 3 <= end;)
    {
        const Byte tag = static_cast<Byte>(raw.at(i));
        // Byte i+2 of a block header is its payload length; the next header starts 3 + length
        // bytes later.
        const int length = static_cast<Byte>(raw.at(i + 2));
        if (tag == 0 && length == 0 && static_cast<Byte>(raw.at(i + 1)) == 0)
        {
            break; // padding
        }
        // A tag with no editor kind is reported; LoadDisplayIdExtension skips such blocks by the
        // same test.
        if (GetDisplayIdBlockKindOfTag(tag) < 0)
        {
            losses << where + QStringLiteral("data block of tag 0x%1 at byte %2 is left out")
                                  .arg(tag, 2, 16, QLatin1Char('0'))
                                  .arg(i);
        }
        i += 3 + length;
    }
}
} // namespace

// ---------------------------------------------------------------------------
// The object

CLASS_BACKEND_ADVANCED_MODE::CLASS_BACKEND_ADVANCED_MODE(QObject* parent)
    : QObject(parent), advancedWidget(nullptr), ceaFits(true), displayIdFits(true),
      settings(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"))
{
}

CLASS_BACKEND_ADVANCED_MODE::~CLASS_BACKEND_ADVANCED_MODE() = default;

// Only stores the pointer; nothing is loaded or cleared. The loaders and assemblers below check
// the pointer before they use it.
void CLASS_BACKEND_ADVANCED_MODE::SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget)
{
    this->advancedWidget = advancedWidget;
}

// ---------------------------------------------------------------------------
// Loading

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid)
{
    // A load from a file reports its losses; LoadWizardInfo passes false instead.
    LoadEdid(edid, true);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid, Bool report)
{
    ++loadNumber; // a pending load report no longer applies
    // Each load starts a fresh list. LoadExtensions and its helpers append to it before the queued
    // report reads it.
    loadLosses.clear();
    // Without a widget the load stops here, but loadNumber has already moved on, so a report
    // queued by an earlier load does nothing.
    if (advancedWidget.isNull())
    {
        return;
    }
    // The panes are emptied first, so the extension panes created below take indexes 0, 1, and so
    // on in their lists.
    advancedWidget->ClearAll();
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();

    // Screen size.
    DWord sizes[2] = {0, 0};
    // -1 stands for no size when the model gives none.
    int sizesForEditor[2] = {-1, -1};
    float ratio = 0.0f;
    if (edid.GetHorizontalAndVerticalScreenSize(sizes))
    {
        sizesForEditor[0] = static_cast<int>(sizes[0]);
        sizesForEditor[1] = static_cast<int>(sizes[1]);
    }
    edid.GetAspectRatio(ratio);
    const int screenMode = static_cast<int>(edid.GetScreenInfoType());
    pane->GetScreenSizeWidget()->SetScreenSize(screenMode, sizesForEditor, ratio);

    // Feature support.
    const Bool digital = edid.IsInterfaceDigital();
    CLASS_EDID::T_FEATURE_SUPPORT features;
    edid.GetFeatureSupport(features);
    pane->GetFeatureSupportWidget()->SetFeatureSupport(digital, features);

    // Standard timings.
    const auto standardTimings = pane->GetStandardTimingWidgets();
    // The base block has eight standard timing slots. The pane must offer eight editors, because
    // value() gives nullptr past the end of the list.
    for (int i = 0; i < 8; ++i)
    {
        CLASS_EDID::T_STANDARD_TIMING timing;
        edid.GetStandardTimingParameters(timing, i);
        standardTimings.value(i)->SetStandardTiming(timing);
    }

    // Vendor and product.
    CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
    vendor->SetManufacturerId(edid.GetManufacturerName());
    vendor->SetManufacturerIdReservedBit(edid.GetManufacturerIdReservedBit());
    vendor->SetProductId(edid.GetProductCodeString());
    vendor->SetSerialNumber(edid.GetProductSerialNumber());
    vendor->SetManufactureDate(edid.GetWeekAndYearOfManufactureOrModelYear());

    // Video input: both records are asked (the getter of the other kind
    // refuses and traces why); the editor uses the matching one.
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    edid.GetAnalogVideoInputDefinition(analog);
    edid.GetDigitalVideoInputDefinition(digitalInput);
    pane->GetVideoInputDefWidget()->SetVideoInputDefinition(digital, analog, digitalInput);

    // Chromaticity.
    CLASS_EDID::T_CHROMATICITY chromaticity;
    edid.GetDisplayChromacityCoordinates(chromaticity);
    pane->GetChromacityWidget()->SetChromaticity(chromaticity);

    // Gamma. Byte FF (defined in an extension) gives no value: the editor
    // then shows that choice.
    float gamma = CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION;
    edid.GetGammaValue(gamma);
    pane->GetDisplayTransfertCaractWidget()->SetGamma(gamma);

    // Established timings I and II.
    QBitArray established(17);
    // Seventeen established timing flags, read one at a time by index 0-16; GetBaseBlockData
    // writes them back the same way.
    for (int k = 0; k < 17; ++k)
    {
        established.setBit(k, edid.IsEstablishedTimingSetted(k));
    }
    pane->GetEstablishedTimingWidget()->SetEstablishedTimings(established);
    pane->GetEstablishedTimingWidget()->SetManufacturerTimings(edid.GetManufacturerTimings());

    // Descriptors. The hosts learn the EDID's version first: a 1.3 EDID that
    // holds a descriptor of a 1.4-only kind keeps it (the later switch of
    // the pane to 1.3 then finds the hosts already there).
    QByteArray base;
    edid.GetRawData(base);
    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    // Any minor version but 3 counts as 1.4 here, as it does for the saved version below.
    const Bool loadedIs14 = edid.GetVersionAndRevision().minorVersion() != 3;
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : hosts)
    {
        host->SetEdid14Enabled(loadedIs14);
    }
    // Descriptor j sits at bytes 54 + 18j, which gives 54, 72, 90 and 108 for the four slots.
    for (Byte j = 0; j < 4; ++j)
    {
        CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = hosts.value(j);
        if (edid.IsDetailedTimingDescriptor(j))
        {
            // An empty array clears any loaded descriptor bytes, so only the timing editor's
            // values are saved for this slot.
            host->SetLoadedDescriptor(QByteArray());
            T_DETAILED_TIMING timing;
            edid.GetDetailledTimingDescriptor(timing, j);
            host->SetDetailedTimingSelected(true);
            host->SetDetailedTiming(timing);
            continue;
        }
        // Starts as unknown, so a getter that refuses leaves this kind.
        CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
        edid.GetDescriptorType(j, type);
        host->SetDetailedTimingSelected(false);
        // A type past DUMMY_DESCRIPTOR is shown as unknown in the host, while the switch below
        // still receives the type itself.
        host->SetDisplayDescriptorType(type > CLASS_EDID::DUMMY_DESCRIPTOR ? CLASS_EDID::UNKNOWN_DESCRIPTOR
                                                                           : type);
        switch (type)
        {
        case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        {
            QString text;
            edid.GetDisplayProductSerialNumber(text, j);
            host->SetSerialNumber(text);
            break;
        }
        case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        {
            QString text;
            edid.GetAlphanumericDataStringDescriptor(text, j);
            host->SetDataString(text);
            break;
        }
        case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        {
            CLASS_EDID::T_RANGE_LIMITS limits;
            // Sized to five flags before the getter fills them.
            limits.supportedAspectRatios = QBitArray(5);
            edid.GetDisplayRangeLimits(limits, j);
            host->SetRangeLimits(limits);
            break;
        }
        case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        {
            QString text;
            edid.GetDisplayProductName(text, j);
            host->SetProductName(text);
            break;
        }
        case CLASS_EDID::COLOR_POINT_DATA:
        {
            QList<CLASS_EDID::T_COLOR_POINT> points;
            edid.GetColorPoint(points, j);
            host->SetColorPointData(points);
            break;
        }
        case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        {
            QList<CLASS_EDID::T_STANDARD_TIMING> timings;
            edid.GetAdditionnalStandardTimings(timings, j);
            host->SetStandardTimings(timings);
            break;
        }
        case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        {
            CLASS_EDID::T_COLOR_MANAGEMENT data;
            edid.GetColorManagementData(data, j);
            host->SetColorManagement(data);
            break;
        }
        case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        {
            QList<CLASS_EDID::T_CVT_CODE> codes;
            edid.GetCvt3ByteCodeDescriptor(codes, j);
            host->SetCvtTimingCodes(codes);
            break;
        }
        case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        {
            QBitArray flags;
            edid.GetEstablishedTimings3(flags, j);
            host->SetEstablishedTimingsIII(flags);
            break;
        }
        case CLASS_EDID::DUMMY_DESCRIPTOR:
        {
            QString hex;
            edid.GetDummyDescriptor(hex, j);
            host->SetDummyDescriptor(hex);
            break;
        }
        default:
            // A tag no kind covers (manufacturer-specific or reserved): the
            // host keeps its 18 bytes unchanged.
            host->SetUnknownDescriptor(base.mid(54 + 18 * j, 18));
            break;
        }
        // What no control of the kind shows (reserved bytes and bits) comes
        // back from the loaded bytes while the kind stays.
        host->SetLoadedDescriptor(base.mid(54 + 18 * j, 18));
    }

    // Version last: 1.3 switches the editors without a question.
    const QVersionNumber version = edid.GetVersionAndRevision();
    CLASS_VERSION_REVISION_WIDGET* versionWidget = pane->GetVersionRevisionWidget();
    versionWidget->SetVersion(version);
    // Index 0 selects 1.3 and index 1 selects 1.4.
    versionWidget->SLOT_ChangeVersion(version.minorVersion() == 3 ? 0 : 1, true);
    // The save knows only 1.3 and 1.4, so any version whose minor part is not 3 is saved as 1.4.
    // Example: a 1.2 file gives "EDID version 1.2 is saved as version 1.4", and a 2.3 file is
    // reported as saved as 1.3.
    const QString savedVersion = version.minorVersion() == 3 ? QStringLiteral("1.3") : QStringLiteral("1.4");
    // An invalid EDID gives no version (its getters refuse): the file's
    // bytes 18 and 19 name the version that is lost.
    const QVersionNumber fileVersion =
        version.isNull() ? QVersionNumber(static_cast<Byte>(base.at(18)), static_cast<Byte>(base.at(19)))
                         : version;
    if (fileVersion.toString() != savedVersion)
    {
        loadLosses << QStringLiteral("Base block: EDID version %1 is saved as version %2")
                          .arg(fileVersion.toString(), savedVersion);
    }

    // Extension blocks the model does not hold (neither CEA-861 nor DisplayID).
    const int declared = static_cast<Byte>(base.at(126));
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    const int read = edid.GetNumberOfExtensionBlocksRead();
    // Example: 3 blocks read and 2 kept gives "1 extension block(s) of other kinds...".
    if (read > extensions.size())
    {
        loadLosses << QStringLiteral(
                          "%1 extension block(s) of other kinds than CEA-861 and DisplayID are left out")
                          .arg(read - extensions.size());
    }
    // The rebuild writes the number of panes, so a declared count that differs from the number
    // kept is reported. For example, a file that declares 3 with one block of another kind keeps
    // 2.
    if (declared != extensions.size())
    {
        loadLosses << QStringLiteral(
                          "Base block: the extension count %1 is saved as %2, the number of extensions "
                          "kept")
                          .arg(declared)
                          .arg(extensions.size());
    }
    // Creates and fills one pane per kept extension, adding to loadLosses as it goes.
    LoadExtensions(extensions);

    // What the editors will give back is compared with what was loaded once
    // the queued slots of the load have run (two passes deep); then the user
    // is told, in one message, what will not be saved as it was.
    loadedBytes = base;
    QByteArray displayIdBytes;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        QByteArray raw;
        if (extension->GetExtensionType() == CEA_EXT)
        {
            static_cast<CLASS_EXTENSION_CEA_861*>(extension)->GetRawData(raw);
            loadedBytes.append(raw);
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension)->GetRawData(raw);
            displayIdBytes.append(raw);
        }
    }
    loadedBytes.append(displayIdBytes);
    // The wizard's load shows no report, although loadedBytes is still set.
    if (!report)
    {
        return;
    }
    // The load's number travels with the queued call, so a later load makes the call return early.
    const quint64 load = loadNumber;
    // The outer call runs on the next event loop pass and only then queues the inner one, which
    // runs a pass later.
    QMetaObject::invokeMethod(
        this,
        [this, load]()
        {
            QMetaObject::invokeMethod(
                this, [this, load]() { ReportLoadLosses(load); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Rebuilds the EDID from the editors and lists, for each block, the bytes that differ from the
// loaded ones. These go with the load's other losses into one warning.
void CLASS_BACKEND_ADVANCED_MODE::ReportLoadLosses(quint64 load)
{
    // A later load or a clear makes this report obsolete.
    if (load != loadNumber || advancedWidget.isNull())
    {
        return;
    }
    // Assembling also refreshes ceaFits and displayIdFits as a side effect.
    const QByteArray rebuilt = GetEdidData();
    const int ceaCount = advancedWidget->GetCeaWidgets().size();
    // Block 0 is the base, blocks 1 to ceaCount are CEA-861 and later ones are DisplayID, the same
    // layout in both arrays. With two CEA-861 panes, block 3 is DisplayID extension 1.
    for (int b = 0; b * BLOCK_SIZE < loadedBytes.size(); ++b)
    {
        const QByteArray before = loadedBytes.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        // mid past the end of the rebuild gives a shorter or empty array, so the byte loop checks
        // the size.
        const QByteArray after = rebuilt.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        if (before == after)
        {
            continue;
        }
        // The checksums follow whatever changed; they are not listed.
        const Bool displayId = b > ceaCount;
        // A DisplayID section keeps its checksum right after its data
        // blocks (byte 126 for a whole data block area).
        const int sectionChecksum = displayId ? 5 + qMin<int>(static_cast<Byte>(before.at(2)), 121) : -1;
        QStringList bytes;
        // Stops before byte 127, so the block checksum is never listed.
        for (int i = 0; i < 127; ++i)
        {
            if (i < after.size() && before.at(i) != after.at(i))
            {
                // Byte 126 of the base block is reported with the extension
                // count already.
                if ((b == 0 && i == 126) || i == sectionChecksum)
                    continue;
                bytes << QString::number(i);
            }
        }
        const QString where = b == 0      ? QStringLiteral("Base block")
                              : displayId ? QStringLiteral("DisplayID extension %1").arg(b - ceaCount)
                                          : QStringLiteral("CEA-861 extension %1").arg(b);
        // Only checksum bytes differ. When the base block's byte 126 changed, that change is
        // already reported as the extension count, so no repair line is added for it.
        if (bytes.isEmpty())
        {
            if (b != 0 || before.at(126) == after.at(126))
                loadLosses << where + QStringLiteral(": the checksum is repaired");
            continue;
        }
        loadLosses << where + QStringLiteral(": bytes %1 hold values the editors do not carry and are saved "
                                             "differently")
                                  .arg(bytes.join(QStringLiteral(", ")));
    }
    // The warning is skipped only when neither the load nor the comparison found anything.
    if (!loadLosses.isEmpty())
    {
        DialogsTell(
            advancedWidget->window(), QMessageBox::Warning, TITLE_LOAD,
            QStringLiteral("Some parts of this EDID cannot be kept by the editor; they will not be saved as "
                           "they were:\n- ") +
                loadLosses.join(QStringLiteral("\n- ")));
    }
}

// Creates one pane per CEA-861 or DisplayID extension in file order and fills it. Any other type
// is skipped but still counts in the numbers used in messages.
void CLASS_BACKEND_ADVANCED_MODE::LoadExtensions(const QList<CLASS_ABSTRACT_EXTENSION*>& extensions)
{
    if (advancedWidget.isNull())
    {
        return;
    }
    // position counts the panes from 1, and ceaIndex and displayIdIndex are each pane's index in
    // its own list. number is the extension's place in the file, counted from 1.
    SDWord position = 1;
    SDWord ceaIndex = 0;
    SDWord displayIdIndex = 0;
    Bool displayIdSeen = false;
    Bool reordered = false;
    SDWord number = 1;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        switch (extension->GetExtensionType())
        {
        case CEA_EXT:
            // A CEA-861 extension after any DisplayID one changes the order, because the rebuild
            // puts every CEA-861 block first. Example: for a DisplayID block followed by a CEA-861
            // block, this flag is set at the second.
            reordered = reordered || displayIdSeen;
            LoadCeaExtension(static_cast<CLASS_EXTENSION_CEA_861*>(extension), position, ceaIndex, number);
            ++ceaIndex;
            ++position;
            break;
        case DISPLAY_ID_EXT:
            displayIdSeen = true;
            LoadDisplayIdExtension(static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension), position,
                                   displayIdIndex, number);
            ++displayIdIndex;
            ++position;
            break;
        default:
            break;
        }
        ++number;
    }
    if (reordered)
    {
        loadLosses << QStringLiteral(
            "The extensions are saved in another order: every CEA-861 extension comes "
            "before the DisplayID extensions");
    }
}

// index must equal the number of CEA-861 panes created before this call, so that the pane just
// created is found at it.
void CLASS_BACKEND_ADVANCED_MODE::LoadCeaExtension(CLASS_EXTENSION_CEA_861* extension, SDWord position,
                                                   SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateCeaExtension();
    CLASS_ADVANCED_CEA_WIDGET* pane = advancedWidget->GetCeaWidgets().at(index);

    CEA::T_MONITOR_SUPPORT support;
    extension->GetMonitorSupport(support);
    pane->GetHeaderWidget()->SetMonitorSupport(support);

    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    // tags and kinds come in pairs, one pair per data block the model holds.
    extension->GetPresentBlocks(tags, kinds);
    QByteArray raw;
    extension->GetRawData(raw);
    // An invalid extension gets a single line instead of the block-by-block walk.
    if (!extension->IsValid())
    {
        loadLosses
            << QStringLiteral("CEA-861 extension %1 is invalid: its data blocks are left out").arg(number);
    }
    else
    {
        DescribeCeaLosses(raw, tags, kinds, number, loadLosses);
    }

    // counts[kind] numbers the blocks of each kind, and AddCeaBlock must append each new editor to
    // its kind's list. Example: blocks video, audio, video fill video editors 0 and 1 and audio
    // editor 0.
    SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
    for (int i = 0; i < tags.size(); ++i)
    {
        const SDWord kind = CeaKindOfPresentBlock(tags.at(i), kinds.at(i));
        if (kind < 0)
        {
            continue;
        }
        advancedWidget->AddCeaBlock(position, index, static_cast<T_GUI_CEA_BLOCKS>(kind));
        const SDWord n = counts[kind]++;
        CEA_STEPS[kind].load(*extension, n,
                             pane->GetWidgetsOfKind(static_cast<T_GUI_CEA_BLOCKS>(kind)).at(n));
    }

    // Each detailed timing gets an editor of its own, filled in the order the model returns them.
    if (extension->GetNumberOfDetailedTimings() > 0)
    {
        QList<T_DETAILED_TIMING> timings;
        extension->GetDetailedTimingDescriptor(timings);
        for (int i = 0; i < timings.size(); ++i)
        {
            advancedWidget->AddCeaBlock(position, index, GUI_CEA_DETAILED_TIMING_DESCRIPTOR);
            pane->GetDetailedTimingWidgets().at(i)->SetDetailedTiming(timings.at(i));
        }
    }
    // Display descriptors in the detailed timing area stay in their place.
    pane->SetDescriptorsAfterDetailedTimings(extension->GetDescriptorsAfterDetailedTimings());
}

// Works like LoadCeaExtension for a DisplayID extension; index must equal the number of DisplayID
// panes already created.
void CLASS_BACKEND_ADVANCED_MODE::LoadDisplayIdExtension(CLASS_EXTENSION_DISPLAY_ID* extension,
                                                         SDWord position, SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateDisplayIdExtension();
    CLASS_ADVANCED_DISPLAYID_WIDGET* pane = advancedWidget->GetDisplayIdWidgets().at(index);

    CLASS_DISPLAY_ID_HEADER* header = pane->GetHeaderWidget();
    // The raw code 0-15: the enumerated type folds codes 7-15 into one.
    header->SetProductType(extension->IsValid()
                               ? static_cast<int>(extension->GetProductTypeCode())
                               : static_cast<int>(CLASS_EXTENSION_DISPLAY_ID::PRODUCT_INVALID));
    header->SetExtensionCount(extension->GetExtensionCount());
    header->SetVersion(extension->GetExtensionVersionAndRevision());

    QByteArray raw;
    extension->GetRawData(raw);
    DescribeDisplayIdLosses(raw, number, loadLosses);
    // The whole loaded block stays with the pane, so InLoadedLayout can keep its section layout
    // when the pane is saved.
    pane->setProperty(LOADED_SECTION_PROPERTY, raw);

    SDWord counts[GUI_DISPLAY_ID_BLOCK_COUNT] = {};
    for (CLASS_ABSTRACT_DATA_BLOCK* block : extension->GetDataBlocks())
    {
        // A null entry in the model's list is skipped without a loss line.
        if (block == nullptr)
        {
            continue;
        }
        const SDWord kind = GetDisplayIdBlockKindOfTag(block->GetTag());
        // Blocks of tags with no editor are skipped; DescribeDisplayIdLosses has already listed
        // them.
        if (kind < 0)
        {
            continue;
        }
        // AddDisplayIdBlock must append the new editor to its kind's list, so that at(n) finds it.
        advancedWidget->AddDisplayIdBlock(position, index, static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind));
        const SDWord n = counts[kind]++;
        // The editor gets a copy of its own: the EDID object and its blocks
        // are gone when the load returns.
        DISPLAY_ID_STEPS_TABLE[kind].load(
            block, pane->GetWidgetsOfKind(static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind)).at(n));
    }
}

// Fills the panes from a wizard configuration by generating its EDID bytes and passing them
// through the normal loader, with no report.
void CLASS_BACKEND_ADVANCED_MODE::LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget,
                                                 T_WIZARD_CONFIGURATION* configuration)
{
    // The pointer is stored even when it is null, so later calls then find no widget.
    this->advancedWidget = advancedWidget;
    if (advancedWidget == nullptr || configuration == nullptr)
    {
        return;
    }
    // The panes show exactly what the wizard would save: its generator's
    // bytes, spread over the editors by the loader. Nothing of them is lost,
    // so no load message is due.
    const CLASS_EDID edid(CLASS_BACKEND_WIZARD_MODE::GetEdidData(*configuration, QDate::currentDate()));
    LoadEdid(edid, false);
}

// ---------------------------------------------------------------------------
// Assembling

namespace
{
// Writes display descriptor j from what its editor gives. When the kind's
// setter writes the same bytes for the editor's record as for the record
// the loaded descriptor decodes to (in the EDID being built, so in the
// revision it is saved as), the editor still shows what was loaded: the
// loaded 18 bytes are written as they were, with what no record field holds
// (the padding after a text's line feed, reserved bytes). Otherwise the
// setter writes the editor's record.
template <class T_RECORD>
void WriteDescriptor(CLASS_EDID& edid, Byte j, const QByteArray& loaded, const T_RECORD& shown,
                     void (CLASS_EDID::*set)(const T_RECORD&, const Byte&),
                     Bool (CLASS_EDID::*get)(T_RECORD&, const Byte&) const)
{
    // Loaded bytes of any size but 18 go straight to the setter; this includes the empty array
    // that LoadEdid gives a detailed timing host.
    if (loaded.size() == 18)
    {
        // Both trial copies start from the EDID being built, so the setters see its version and
        // the rest of its state. The built EDID is left alone until the choice is made.
        CLASS_EDID fromEditor(edid);
        fromEditor.SetDescriptorBytes(loaded, j);
        CLASS_EDID fromLoaded(fromEditor);
        // The loaded descriptor is decoded with the kind's getter; if the getter refuses, the
        // editor's record is written.
        T_RECORD decoded{};
        if ((fromLoaded.*get)(decoded, j))
        {
            (fromLoaded.*set)(decoded, j);
            (fromEditor.*set)(shown, j);
            // Both records go through the same setter on top of the same loaded bytes. Bytes the
            // setter leaves alone are therefore equal in both copies, and only what the records
            // hold can make the outputs differ.
            QByteArray editorBytes;
            QByteArray loadedBytes;
            fromEditor.GetDescriptorBytes(editorBytes, j);
            fromLoaded.GetDescriptorBytes(loadedBytes, j);
            if (editorBytes == loadedBytes)
            {
                // Equal outputs mean the user has not changed anything the kind's fields show, so
                // the exact loaded bytes are saved.
                edid.SetDescriptorBytes(loaded, j);
                return;
            }
        }
    }
    (edid.*set)(shown, j);
}
} // namespace

// Builds the base block: a model made from BaseTemplate takes every base-pane editor's values
// through its setters, in the order below, and its raw bytes are returned.
QByteArray CLASS_BACKEND_ADVANCED_MODE::GetBaseBlockData()
{
    CLASS_EDID edid(BaseTemplate());
    // Without a widget, the bare template comes back as the model gives it.
    if (advancedWidget.isNull())
    {
        QByteArray bytes;
        edid.GetRawData(bytes);
        return bytes;
    }
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();

    CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
    edid.SetManufacturerId(vendor->GetManufacturerId());
    edid.SetManufacturerIdReservedBit(vendor->GetManufacturerIdReservedBit());
    edid.SetProductId(vendor->GetProductId());
    edid.SetProductSerialNumber(vendor->GetSerialNumber());
    edid.SetWeekAndYearOfManufactureOrModelYear(vendor->GetManufactureDate());
    // Set before the descriptors, so WriteDescriptor's trial copies of this model encode in the
    // version being saved.
    edid.SetVersionAndRevision(pane->GetVersionRevisionWidget()->GetVersion());
    edid.SetGammaValue(pane->GetDisplayTransfertCaractWidget()->GetGamma());

    bool digital = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    pane->GetVideoInputDefWidget()->GetVideoInputDefinition(digital, analog, digitalInput);
    edid.SetInterfaceDigital(digital);
    // Only the record of the chosen kind is written.
    if (digital)
        edid.SetDigitalVideoInputDefinition(digitalInput);
    else
        edid.SetAnalogVideoInputDefinition(analog);

    int mode = 0;
    int sizes[2] = {0, 0};
    float ratio = 0.0f;
    pane->GetScreenSizeWidget()->GetScreenSize(mode, sizes, ratio);
    // A mode other than a size or one of the two aspect ratios writes nothing here, so the
    // template's bytes stay.
    if (mode == CLASS_EDID::SCREEN_SIZE)
    {
        // The editor's ints are widened to the model's SDWord pair.
        const SDWord sizeValues[2] = {sizes[0], sizes[1]};
        edid.SetHorizontalAndVerticalScreenSize(sizeValues);
    }
    else if (mode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO || mode == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
    {
        edid.SetAspectRatio(ratio, mode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
    }

    edid.SetFeatureSupport(pane->GetFeatureSupportWidget()->GetFeatureSupport());
    edid.SetDisplayChromacityCoordinates(pane->GetChromacityWidget()->GetChromaticity());

    const QBitArray established = pane->GetEstablishedTimingWidget()->GetEstablishedTimings();
    for (SDWord k = 0; k < 17; ++k)
    {
        // Bits past the end of a shorter array are written as cleared.
        edid.SetEstablishedTiming(k, k < established.size() && established.testBit(k));
    }

    const auto standardTimings = pane->GetStandardTimingWidgets();
    for (SDWord i = 0; i < 8; ++i)
    {
        // value(i) needs eight editors, as the load does.
        edid.SetStandardTimingParameters(standardTimings.value(i)->GetStandardTiming(), i);
    }

    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    QList<int> unknownPositions;
    for (Byte j = 0; j < 4; ++j)
    {
        CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = hosts.value(j);
        if (host->IsDetailedTimingSelected())
        {
            edid.SetDetailledTimingDescriptor(host->GetDetailedTiming(), j);
            continue;
        }
        // These kinds' setters write only the fields their editors show: the
        // reserved bytes and bits of a loaded descriptor of the same kind are
        // laid down first and stay when the user edits a field.
        const int kind = host->GetDisplayDescriptorType();
        const QByteArray loaded = host->GetLoadedDescriptor();
        // The loaded bytes are laid down first only when a loaded descriptor exists and the
        // current kind is one of these five; the other kinds rely on WriteDescriptor alone.
        if (!loaded.isEmpty() &&
            (kind == CLASS_EDID::ESTABLISHED_TIMINGS_3 || kind == CLASS_EDID::CVT_3_BYTE_TIMING_CODES ||
             kind == CLASS_EDID::DISPLAY_COLOR_MANAGEMENT || kind == CLASS_EDID::DUMMY_DESCRIPTOR ||
             kind == CLASS_EDID::STANDARD_TIMING_IDENTIFICATION))
        {
            edid.SetDescriptorBytes(loaded, j);
        }
        switch (kind)
        {
        case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
            WriteDescriptor(edid, j, loaded, host->GetSerialNumber(),
                            &CLASS_EDID::SetDisplayProductSerialNumber,
                            &CLASS_EDID::GetDisplayProductSerialNumber);
            break;
        case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
            WriteDescriptor(edid, j, loaded, host->GetDataString(),
                            &CLASS_EDID::SetAlphanumericDataStringDescriptor,
                            &CLASS_EDID::GetAlphanumericDataStringDescriptor);
            break;
        case CLASS_EDID::DISPLAY_RANGE_LIMITS:
            WriteDescriptor(edid, j, loaded, host->GetRangeLimits(), &CLASS_EDID::SetDisplayRangeLimits,
                            &CLASS_EDID::GetDisplayRangeLimits);
            break;
        case CLASS_EDID::DISPLAY_PRODUCT_NAME:
            WriteDescriptor(edid, j, loaded, host->GetProductName(), &CLASS_EDID::SetDisplayProductName,
                            &CLASS_EDID::GetDisplayProductName);
            break;
        case CLASS_EDID::COLOR_POINT_DATA:
            WriteDescriptor(edid, j, loaded, host->GetColorPointData(), &CLASS_EDID::SetColorPoint,
                            &CLASS_EDID::GetColorPoint);
            break;
        case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
            WriteDescriptor(edid, j, loaded, host->GetStandardTimings(),
                            &CLASS_EDID::SetAdditionnalStandardTimings,
                            &CLASS_EDID::GetAdditionnalStandardTimings);
            break;
        case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
            WriteDescriptor(edid, j, loaded, host->GetColorManagement(), &CLASS_EDID::SetColorManagementData,
                            &CLASS_EDID::GetColorManagementData);
            break;
        case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
            WriteDescriptor(edid, j, loaded, host->GetCvtTimingCodes(),
                            &CLASS_EDID::SetCvt3ByteCodeDescriptor, &CLASS_EDID::GetCvt3ByteCodeDescriptor);
            break;
        case CLASS_EDID::ESTABLISHED_TIMINGS_3:
            WriteDescriptor(edid, j, loaded, host->GetEstablishedTimingsIII(),
                            &CLASS_EDID::SetEstablishedTimings3, &CLASS_EDID::GetEstablishedTimings3);
            break;
        case CLASS_EDID::DUMMY_DESCRIPTOR:
            WriteDescriptor(edid, j, loaded, host->GetDummyDescriptor(), &CLASS_EDID::SetDummyDescriptor,
                            &CLASS_EDID::GetDummyDescriptor);
            break;
        // A kind no case covers writes nothing here. Its loaded 18 bytes, if the host has any, are
        // written after the loop.
        default:
            if (host->HasUnknownDescriptor())
                unknownPositions << j;
            break;
        }
    }
    // What no record covers: the descriptors of tags no kind covers, kept as
    // loaded, and the manufacturer's timings of byte 37.
    for (int j : unknownPositions)
    {
        edid.SetDescriptorBytes(hosts.value(j)->GetUnknownDescriptor(), static_cast<Byte>(j));
    }
    edid.SetManufacturerTimings(pane->GetEstablishedTimingWidget()->GetManufacturerTimings());
    // The widget's extension count goes into byte 126, the byte that ReportLoadLosses treats as
    // the extension count.
    edid.SetExtensionCount(advancedWidget->GetExtensionCount());

    QByteArray bytes;
    edid.GetRawData(bytes);
    // What no setter writes: the descriptors of tags no kind covers (kept as
    // loaded) and the manufacturer's timings of byte 37 bits 6-0.
    return bytes;
}

// Builds one CEA-861 block from a pane: the header's monitor support, then each block editor in
// the pane's order, then the display descriptors kept from the loaded block. fits is only ever set
// to false, so one flag can collect the result over several panes.
QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleCea(CLASS_ADVANCED_CEA_WIDGET* pane, Bool& fits)
{
    CLASS_EXTENSION_CEA_861 extension(CeaTemplate());
    CEA::T_MONITOR_SUPPORT support;
    pane->GetHeaderWidget()->GetMonitorSupport(support);
    extension.SetMonitorSupport(support);
    SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
    for (T_GUI_CEA_BLOCKS kind : pane->GetBlockTypes())
    {
        // Kind 0 is the header, already written above; kinds out of range have no row.
        if (kind < 1 || kind >= GUI_CEA_BLOCK_COUNT)
        {
            continue;
        }
        const QList<CLASS_ABSTRACT_EDID_WIDGET*> editors = pane->GetWidgetsOfKind(kind);
        // The n-th entry of a kind in the pane's order goes with the n-th editor of that kind, and
        // an entry without a matching editor is skipped. Example: types video, audio, video use
        // video editors 0 and 1 and audio editor 0.
        const SDWord n = counts[kind]++;
        if (n < editors.size())
        {
            CEA_STEPS[kind].add(editors.at(n), extension);
        }
    }
    extension.AddDescriptorsAfterDetailedTimings(pane->GetDescriptorsAfterDetailedTimings());
    // The bytes are returned even when the model has grown past one block; the flag is what tells
    // CheckCeaSpace.
    if (extension.GetCurrentSize() > BLOCK_SIZE)
    {
        fits = false;
    }
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}

// Concatenates the block of every CEA-861 pane in list order and records in ceaFits whether each
// one fit. With no widget, the result is empty and ceaFits is true.
QByteArray CLASS_BACKEND_ADVANCED_MODE::GetCeaExtensionsData()
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
        {
            result.append(AssembleCea(pane, fits));
        }
    }
    ceaFits = fits;
    return result;
}

// Builds one DisplayID block from a pane. It writes the header fields, then a copy of each
// editor's block in the pane's order, laid out by WriteDataBlocks. The result is then put in the
// loaded section's layout when the blocks fit there.
QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleDisplayId(CLASS_ADVANCED_DISPLAYID_WIDGET* pane, Bool& fits)
{
    CLASS_EXTENSION_DISPLAY_ID extension(DisplayIdTemplate());
    CLASS_DISPLAY_ID_HEADER* header = pane->GetHeaderWidget();
    const int productType = header->GetProductType();
    // A product type outside 0-15 leaves the template's code.
    if (productType >= 0 && productType <= 15)
    {
        extension.SetProductTypeCode(static_cast<Byte>(productType));
    }
    extension.SetExtensionCount(static_cast<DWord>(header->GetExtensionCount()));
    const QVersionNumber version = header->GetVersion();
    // Only the low byte of each version part is kept: 1.3 writes 1 and 3, while a part of 257
    // would write 1.
    extension.SetVersion(static_cast<DWord>(version.majorVersion() & 0xFF));
    extension.SetRevision(static_cast<DWord>(version.minorVersion() & 0xFF));

    SDWord counts[GUI_DISPLAY_ID_BLOCK_COUNT] = {};
    for (T_GUI_DISPLAY_ID_BLOCKS kind : pane->GetBlockTypes())
    {
        if (kind < 1 || kind >= GUI_DISPLAY_ID_BLOCK_COUNT)
        {
            continue;
        }
        const QList<CLASS_ABSTRACT_EDID_WIDGET*> editors = pane->GetWidgetsOfKind(kind);
        const SDWord n = counts[kind]++;
        if (n >= editors.size())
        {
            continue;
        }
        // A copy for the extension, which deletes it with itself; the editor
        // keeps the block it owns.
        CLASS_ABSTRACT_DATA_BLOCK* copy = DISPLAY_ID_STEPS_TABLE[kind].write(editors.at(n));
        // The extension takes ownership only when AppendDataBlock succeeds. A refused copy is
        // deleted here, and its block is then absent from the output.
        if (copy != nullptr && !extension.AppendDataBlock(copy))
        {
            delete copy;
        }
    }
    // Lays the appended blocks into the raw bytes; GetUsedSize counts what they take only after
    // this call.
    extension.WriteDataBlocks();
    if (extension.GetUsedSize() > BLOCK_SIZE)
    {
        fits = false;
    }
    QByteArray bytes;
    extension.GetRawData(bytes);
    // The last argument is the used size less 7, the byte count InLoadedLayout compares with the
    // loaded section. A pane with no stored section gets the rebuilt bytes back unchanged.
    return InLoadedLayout(bytes, pane->property(LOADED_SECTION_PROPERTY).toByteArray(),
                          static_cast<int>(extension.GetUsedSize()) - 7);
}

// Concatenates the block of every DisplayID pane in list order and records in displayIdFits
// whether each one fit.
QByteArray CLASS_BACKEND_ADVANCED_MODE::GetDisplayIdExtensionsData()
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
        {
            result.append(AssembleDisplayId(pane, fits));
        }
    }
    displayIdFits = fits;
    return result;
}

// The layout every save and every load report uses: the base block, then every CEA-861 block, then
// every DisplayID block, whatever order the file had. Each call reassembles everything from the
// editors and refreshes both fits flags.
QByteArray CLASS_BACKEND_ADVANCED_MODE::GetEdidData()
{
    if (advancedWidget.isNull())
    {
        return QByteArray();
    }
    QByteArray bytes = GetBaseBlockData();
    bytes.append(GetCeaExtensionsData());
    bytes.append(GetDisplayIdExtensionsData());
    return bytes;
}

// ---------------------------------------------------------------------------
// Space checks and saving

Bool CLASS_BACKEND_ADVANCED_MODE::CheckCeaSpace()
{
    const int length = GetCeaExtensionsData().size();
    // Passes when at most four whole blocks result and no pane overflowed. Example: three panes
    // give 384 bytes and pass; five give 640 and fail.
    return length <= 4 * BLOCK_SIZE && length % BLOCK_SIZE == 0 && ceaFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckDisplayIdSpace()
{
    const int length = GetDisplayIdExtensionsData().size();
    // The same rule for the DisplayID panes, read from displayIdFits.
    return length <= 4 * BLOCK_SIZE && length % BLOCK_SIZE == 0 && displayIdFits;
}

// Asks for a path, checks its suffix and writes GetEdidData to it. It returns true only when every
// byte was written and committed; a cancelled dialog returns false with no message.
Bool CLASS_BACKEND_ADVANCED_MODE::SaveEdid()
{
    const QString stored = settings.value(SAVE_PATH_KEY).toString();
    // The last saved path is offered again, or the desktop when none is stored.
    savePath = stored.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : stored;
    // The dialog completes a name without suffix with ".bin", so its own
    // overwrite question covers the name that is written.
    savePath = DialogsGetSaveFileName(nullptr, QStringLiteral("Save Edid"), savePath,
                                      QStringLiteral("Binary (*.bin *.dat *.edid)"), QStringLiteral("bin"));
    if (savePath.isEmpty())
    {
        return false;
    }
    // Stored before the suffix check, so even a name that is then refused is offered next time.
    settings.setValue(SAVE_PATH_KEY, savePath);

    QString path = savePath;
    QFileInfo info(path);
    // A name without a suffix gets .bin: "edid" becomes "edid.bin", and "edid." also becomes
    // "edid.bin".
    if (info.suffix().isEmpty())
    {
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("bin") : QStringLiteral(".bin");
        info = QFileInfo(path);
    }
    const QString suffix = info.suffix();
    // Only bin, dat and edid are accepted, compared case-sensitively, so "EDID.BIN" is refused.
    if (suffix != QStringLiteral("bin") && suffix != QStringLiteral("dat") &&
        suffix != QStringLiteral("edid"))
    {
        DialogsTell(nullptr, QMessageBox::Warning, QStringLiteral("Save EDID failed "),
                    QStringLiteral("Couldn't save this EDID, file extension is invalid."));
        TRACE_ERROR(QStringLiteral("File format is invalid !"));
        return false;
    }

    // The bytes are assembled only after the path is settled.
    const QByteArray bytes = GetEdidData();
    // Written to a temporary file beside the target and renamed over it: a
    // failure at any step leaves an existing file as it was.
    QSaveFile file(path);
    QString failure;
    // Unbuffered: a buffered save file can report a short write as success
    // at commit; here the byte count of the write itself is checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        failure = file.errorString();
    }
    else if (file.write(bytes) != bytes.size())
    {
        failure = file.errorString();
        // A short write cancels the save file, so the target is not replaced.
        file.cancelWriting();
    }
    else if (!file.commit())
    {
        // commit renames the temporary file over the target; if it fails, the target stays as it
        // was.
        failure = file.errorString();
    }
    if (!failure.isEmpty())
    {
        DialogsTell(
            nullptr, QMessageBox::Warning, QStringLiteral("Save EDID failed "),
            QStringLiteral("Couldn't save this EDID to %1: %2").arg(QDir::toNativeSeparators(path), failure));
        TRACE_ERROR(QStringLiteral("Couldn't write %1: %2").arg(path, failure));
        return false;
    }
    // Only a successful write tells the window the new file name.
    emit SIGNAL_ChangeFileName(QFileInfo(path).fileName());
    return true;
}
