// The advanced back-end's per-kind steps: how each CEA-861 and DisplayID block kind is handed to its
// editor and back to the model.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <QBitArray>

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

namespace ADVANCED_MODE_STEPS
{
// ---------------------------------------------------------------------------
// CEA-861 blocks: one row per kind, how the loader fills its editor from the
// n-th block of the kind, and how the assembly hands the editor's record to
// the model.

const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT] = {
    {GUI_CEA_HEADER, nullptr, nullptr},
    {GUI_CEA_VIDEO_DATA,
     [](const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
     { As<CLASS_VIDEO_DATA_WIDGET>(w)->SetVideoData(e.GetVideoData(n)); },
     [](CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
     {
         QList<CEA::T_VIDEO_DESCRIPTOR> list;
         As<CLASS_VIDEO_DATA_WIDGET>(w)->GetVideoData(list);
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
        default:
            return -1;
        }
    default:
        return -1;
    }
}

// The bytes of the first count data blocks of a CEA-861 block (header byte
// included), in the order GetPresentBlocks lists them.
QList<QByteArray> CeaDataBlockBytes(const QByteArray& raw, int count)
{
    QList<QByteArray> blocks;
    const int d = static_cast<Byte>(raw.at(2));
    for (int i = 4; i < d && i < BLOCK_SIZE - 1 && blocks.size() < count;)
    {
        const int length = static_cast<Byte>(raw.at(i)) & 0x1F;
        blocks.append(raw.mid(i, 1 + length));
        i += 1 + length;
    }
    return blocks;
}

// ---------------------------------------------------------------------------
// DisplayID blocks: the loader hands each editor a copy of its block; the
// assembly has the editor write its controls into the block it holds and
// takes a copy of it for the extension, so the editor keeps the one block it
// owns and the extension owns its copies.

template <class BLOCK> BLOCK* CopyOf(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return new BLOCK(block->GetRawData());
}

template <class BLOCK> CLASS_ABSTRACT_DATA_BLOCK* BlockOf(const QByteArray& bytes)
{
    return new BLOCK(bytes);
}

template <class EDITOR, class BLOCK, auto LOAD>
void LoadDisplayIdBlock(const QByteArray& bytes, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    (As<EDITOR>(editor)->*LOAD)(new BLOCK(bytes));
}

template <class EDITOR, class BLOCK, auto WRITE>
CLASS_ABSTRACT_DATA_BLOCK* WriteDisplayIdBlock(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    EDITOR* typed = As<EDITOR>(editor);
    if (typed->GetDataBlock() == nullptr)
    {
        return nullptr;
    }
    (typed->*WRITE)();
    return CopyOf<BLOCK>(typed->GetDataBlock());
}

#define DISPLAY_ID_STEPS(KIND, EDITOR, BLOCK, LOAD, WRITE)                                                   \
    {                                                                                                        \
        KIND, &LoadDisplayIdBlock<EDITOR, BLOCK, &EDITOR::LOAD>,                                             \
            &WriteDisplayIdBlock<EDITOR, BLOCK, &EDITOR::WRITE>, &BlockOf<BLOCK>                             \
    }

const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT] = {
    {GUI_DISPLAY_ID_HEADER, nullptr, nullptr, nullptr},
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
} // namespace ADVANCED_MODE_STEPS
