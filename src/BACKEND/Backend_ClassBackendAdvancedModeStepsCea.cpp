// The advanced back-end's steps for the CEA-861 blocks: per kind, how its record is read from the model,
// shown in its editor, taken back from it and written to the extension being built; and how the data
// blocks of a loaded extension are matched with the kinds of editor.

#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <any>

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
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

namespace ADVANCED_MODE_STEPS
{
// The fixed template every rebuild of a CEA-861 extension starts from.
QByteArray CeaTemplate()
{
    // A zero-filled block of BLOCK_SIZE bytes with five fixed bytes. CeaRoundTrip and
    // CeaDataBlockBytes read byte 2 as the offset where the data blocks end. While byte 2 still
    // holds the template's 4, the span they cut from offset 4 is empty.
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    bytes[127] = char(0x87);
    return bytes;
}

// ---------------------------------------------------------------------------
// CEA-861 blocks. Each kind reads its record from the model, shows it in the
// editor, takes it back from the editor and writes it to the model; the
// table holds these four steps of every kind, with the record in a
// std::any between them, so that loading, assembling and the load report's
// check go through the same getter and adder.

namespace
{
// The kind's record in a std::any; nullptr for a record of another kind
// (which the steps of one row never hand each other).
template <class KIND> const typename KIND::Record* RecordOf(const std::any& record)
{
    // This is the pointer form of std::any_cast: it yields nullptr instead of throwing when the
    // any holds another type or nothing. Every step below can therefore test for a mismatch
    // without exceptions.
    return std::any_cast<typename KIND::Record>(&record);
}

// Wraps the kind's own Read result in a std::any, so each row of CEA_STEPS has the same read
// signature whatever the record type is.
template <class KIND> std::any ReadKind(const CEA& model, SDWord n)
{
    return KIND::Read(model, n);
}

// A record of another kind, or an empty any, leaves the editor untouched; nothing is reported.
template <class KIND> void ShowKind(const std::any& record, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    if (const typename KIND::Record* r = RecordOf<KIND>(record))
        KIND::Show(As<typename KIND::Editor>(editor), *r);
}

// The record comes from the editor's current controls and is boxed in a std::any for the write
// step of the same row.
template <class KIND> std::any TakeKind(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    return KIND::Take(As<typename KIND::Editor>(editor));
}

// Returns false without calling the adder when the record is of another kind. Otherwise it returns
// whatever the kind's adder reports.
template <class KIND> Bool WriteKind(const std::any& record, CEA& extension)
{
    const typename KIND::Record* r = RecordOf<KIND>(record);
    return r != nullptr && KIND::Write(extension, *r);
}

// The model hands the video descriptors back by value, but the editor's getter fills a list passed
// by reference. That is why Take builds the record itself.
struct VideoData
{
    typedef CLASS_VIDEO_DATA_WIDGET Editor;
    typedef QList<CEA::T_VIDEO_DESCRIPTOR> Record;
    static Record Read(const CEA& e, SDWord n) { return e.GetVideoData(n); }
    static void Show(Editor* w, const Record& r) { w->SetVideoData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVideoData(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddVideoDataBlock(r); }
};

// Follows the same pattern as VideoData, with the audio descriptor list.
struct AudioData
{
    typedef CLASS_AUDIO_DATA_WIDGETS Editor;
    typedef QList<CEA::T_AUDIO_DESCRIPTOR> Record;
    static Record Read(const CEA& e, SDWord n) { return e.GetAudioData(n); }
    static void Show(Editor* w, const Record& r) { w->SetAudioData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetAudioData(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddAudioDataBlock(r); }
};

// The record is the editor's own T_FLAGS type. The model's getter and adder work on its raw
// storage through data(), so the same storage passes between model and editor without conversion.
struct SpeakerAllocation
{
    typedef CLASS_SPEAKER_ALLOCATION_WIDGET Editor;
    typedef CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS Record;
    static Record Read(const CEA& e, SDWord n)
    {
        // Value-initialised, so any flag the getter leaves unset reads as zero rather than
        // indeterminate.
        Record r{};
        e.GetSpeakerAllocation(r.data(), n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetSpeakerAllocation(r); }
    static Record Take(Editor* w)
    {
        Record r{};
        w->GetSpeakerAllocation(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddSpeakerAllocationDataBlock(r.data()); }
};

// The record pairs the colorimetry flags with the reserved metadata byte. One model call reads
// both and one adder call writes both; the editor sets and returns them separately.
struct Colorimetry
{
    typedef CLASS_COLORIMETRY_WIDGET Editor;
    struct Record
    {
        CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
        Byte reserved = 0;
    };
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        e.GetColorimetry(r.flags.data(), n, &r.reserved);
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        w->SetColorimetry(r.flags);
        w->SetReservedMetadataBits(r.reserved);
    }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetColorimetry(r.flags);
        r.reserved = w->GetReservedMetadataBits();
        return r;
    }
    static Bool Write(CEA& e, const Record& r)
    {
        return e.AddColorimetryDataBlock(r.flags.data(), r.reserved);
    }
};

// The vendor-specific kinds share their record; only the getter, the adder
// and the editor differ.
template <class EDITOR, Bool (CEA::*GET)(CEA::T_VENDOR_SPECIFIC&, SDWord) const,
          Bool (CEA::*ADD)(const CEA::T_VENDOR_SPECIFIC&)>
struct VendorSpecificKind
{
    typedef EDITOR Editor;
    typedef CEA::T_VENDOR_SPECIFIC Record;
    // Read fills the record through the member-pointer getter GET that the typedef chose. It is
    // the same code for all three vendor-specific variants below.
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        (e.*GET)(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetVendorSpecificData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVendorSpecificData(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
// The generic vendor-specific block, with the plain vendor-specific getter and adder.
// VendorSpecificVideo and VendorSpecificAudio differ only in the member pointers they pass.
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_CEA_WIDGET, &CEA::GetVendorSpecificData,
                           &CEA::AddVendorSpecificDataBlock>
    VendorSpecific;
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET, &CEA::GetVendorSpecificVideo,
                           &CEA::AddVendorSpecificVideoDataBlock>
    VendorSpecificVideo;
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET, &CEA::GetVendorSpecificAudio,
                           &CEA::AddVendorSpecificAudioDataBlock>
    VendorSpecificAudio;

// The kinds whose getter fills a record by reference and whose editor has a
// setter and getter of the same record.
template <class EDITOR, class RECORD, Bool (CEA::*GET)(RECORD&, SDWord) const,
          Bool (CEA::*ADD)(const RECORD&), void (EDITOR::*SHOW)(const RECORD&), void (EDITOR::*TAKE)(RECORD&)>
struct RecordKind
{
    typedef EDITOR Editor;
    typedef RECORD Record;
    // Read, Show, Take and Write call the four member pointers given as template arguments. One
    // template therefore serves every kind whose model getter and editor getter both fill a record
    // by reference.
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        (e.*GET)(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { (w->*SHOW)(r); }
    static Record Take(Editor* w)
    {
        Record r;
        (w->*TAKE)(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
// The four RecordKind rows below each name the editor, the record type, the model getter, the
// adder, and the editor's setter and getter, in the template's parameter order.
typedef RecordKind<CLASS_VIDEO_CAPABILITY_WIDGET, CEA::T_VIDEO_CAPABILITY, &CEA::GetVideoCapability,
                   &CEA::AddVideoCapabilityDataBlock, &CLASS_VIDEO_CAPABILITY_WIDGET::SetVideoCapability,
                   &CLASS_VIDEO_CAPABILITY_WIDGET::GetVideoCapability>
    VideoCapability;
typedef RecordKind<CLASS_INFOFRAME_WIDGET, CEA::T_INFOFRAME, &CEA::GetInfoFrame, &CEA::AddInfoFrameDataBlock,
                   &CLASS_INFOFRAME_WIDGET::SetInfoFrame, &CLASS_INFOFRAME_WIDGET::GetInfoFrame>
    InfoFrame;
typedef RecordKind<CLASS_HDR_STATIC_METADATA_WIDGET, CEA::T_HDR_STATIC_METADATA, &CEA::GetHdrStaticMetadata,
                   &CEA::AddHdrStaticMetadataDataBlock,
                   &CLASS_HDR_STATIC_METADATA_WIDGET::SetHdrStaticMetadata,
                   &CLASS_HDR_STATIC_METADATA_WIDGET::GetHdrStaticMetadata>
    HdrStaticMetadata;
typedef RecordKind<CLASS_ROOM_CONFIGURATION_WIDGET, CEA::T_ROOM_CONFIGURATION, &CEA::GetRoomConfiguration,
                   &CEA::AddRoomConfigurationDataBlock,
                   &CLASS_ROOM_CONFIGURATION_WIDGET::SetRoomConfiguration,
                   &CLASS_ROOM_CONFIGURATION_WIDGET::GetRoomConfiguration>
    RoomConfiguration;
// The getter gives 3D_Multi_present and Image_Size with their bits in place,
// as the editor's setter takes them; the adder and the editor's getter take
// codes 0-3. The record between the steps holds the codes.
struct Hdmi14b
{
    typedef CLASS_HDMI_14B_VENDOR_SPECIFIC Editor;
    typedef CEA::T_HDMI_14B_VSDB Record;
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        e.GetHdmi14BGeneralVendorSpecific(r, n);
        // The getter leaves these bits in place, and the shifts turn them into codes. A
        // threeDMultiPresent of 0x60 gives (0x60 >> 5) & 0x03 = 3, and an imageSize of 0x18 gives
        // (0x18 >> 3) & 0x03 = 3. The record then holds the same codes that Take and Write use.
        r.threeDMultiPresent = (r.threeDMultiPresent >> 5) & 0x03;
        r.imageSize = (r.imageSize >> 3) & 0x03;
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        Record inPlace = r;
        // Moves the codes back into place for the editor's setter: code 2 becomes 0x40 and
        // imageSize code 1 becomes 0x08. The masks keep only two bits, so a code of 5 is shown as
        // 1.
        inPlace.threeDMultiPresent = (r.threeDMultiPresent & 0x03) << 5;
        inPlace.imageSize = (r.imageSize & 0x03) << 3;
        w->SetHdmi14bVendorSpecific(inPlace);
    }
    static Record Take(Editor* w)
    {
        Record r;
        // No conversion is needed here, because the editor's getter already returns codes 0-3,
        // which is what the adder takes.
        w->GetHdmi14bVendorSpecific(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddHdmi14BGeneralVendorSpecific(r); }
};
typedef RecordKind<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET, CEA::T_HDMI_FORUM_VSDB,
                   &CEA::GetHdmiForumVendorSpecific, &CEA::AddHdmiForumVendorSpecific,
                   &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::SetHdmiForumVendorSpecific,
                   &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::GetHdmiForumVendorSpecific>
    HdmiForum;

// The kinds whose getter returns a list and whose editor takes the list.
template <class EDITOR, class ITEM, QList<ITEM> (CEA::*GET)(SDWord) const,
          Bool (CEA::*ADD)(const QList<ITEM>&), void (EDITOR::*SHOW)(const QList<ITEM>&),
          void (EDITOR::*TAKE)(QList<ITEM>&)>
struct ListKind
{
    typedef EDITOR Editor;
    typedef QList<ITEM> Record;
    // The model's getter returns the whole list for index n by value. Only the editor's getter
    // needs a list to fill.
    static Record Read(const CEA& e, SDWord n) { return (e.*GET)(n); }
    static void Show(Editor* w, const Record& r) { (w->*SHOW)(r); }
    static Record Take(Editor* w)
    {
        Record r;
        (w->*TAKE)(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
// This is the YCbCr 4:2:0 video list, made of the same descriptor type as VideoData, with its own
// getter, adder and editor.
typedef ListKind<CLASS_YCC_420_VIDEO_WIDGET, CEA::T_VIDEO_DESCRIPTOR, &CEA::GetYcc420VideoData,
                 &CEA::AddYcc420VideoDataBlock, &CLASS_YCC_420_VIDEO_WIDGET::SetYcc420VideoData,
                 &CLASS_YCC_420_VIDEO_WIDGET::GetYcc420VideoData>
    Ycc420Video;
typedef ListKind<CLASS_SPEAKER_LOCATION_WIDGET, CEA::T_SPEAKER_LOCATION, &CEA::GetSpeakerLocation,
                 &CEA::AddSpeakerLocationDataBlock, &CLASS_SPEAKER_LOCATION_WIDGET::SetSpeakerLocation,
                 &CLASS_SPEAKER_LOCATION_WIDGET::GetSpeakerLocation>
    SpeakerLocation;

// Written out by hand because the model's getter fills the list by reference. ListKind expects a
// getter that returns the list.
struct HdrDynamicMetadata
{
    typedef CLASS_HDR_DYNAMIC_METADATA_WIDGET Editor;
    typedef QList<CEA::T_HDR_DYNAMIC_METADATA> Record;
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        e.GetHdrDynamicMetadata(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetHdrDynamicMetadata(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetHdrDynamicMetadata(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddHdrDynamicMetadataDataBlock(r); }
};

struct Ycc420CapabilityMap
{
    typedef CLASS_YCC_420_CAPABILITY_MAP_WIDGET Editor;
    typedef CEA::T_420_CAPABILITY_MAP Record;
    // The capability map comes back by value from the model, but the editor fills it by reference
    // in Take.
    static Record Read(const CEA& e, SDWord n) { return e.Get420CapabilityMap(n); }
    static void Show(Editor* w, const Record& r) { w->Set420CapabilityMap(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->Get420CapabilityMap(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.Add420CapabilityMapDataBlock(r); }
};

struct VideoFormatPreference
{
    typedef CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET Editor;
    // These are three lists filled together: the format parameters, plus the indexes and isDtd
    // bits that the same getter fills as out-parameters. Show and Write always pass all three at
    // once, so they stay in step.
    struct Record
    {
        QList<T_FORMAT_PARAMETERS> formats;
        QList<SDWord> indexes;
        QBitArray isDtd;
    };
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        // One call returns the formats and fills indexes and isDtd for the same block n.
        r.formats = e.GetVideoFormatPreference(r.indexes, r.isDtd, n);
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        w->SetVideoFormatPreferences(r.formats, r.indexes, r.isDtd);
    }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVideoFormatPreferences(r.formats, r.indexes, r.isDtd);
        return r;
    }
    static Bool Write(CEA& e, const Record& r)
    {
        return e.AddVideoFormatPreferenceDataBlock(r.formats, r.indexes, r.isDtd);
    }
};

// The n-th detailed timing of the timing area.
struct DetailedTiming
{
    typedef CLASS_DETAILED_TIMING_WIDGET Editor;
    typedef T_DETAILED_TIMING Record;
    static Record Read(const CEA& e, SDWord n)
    {
        // The model hands over every detailed timing at once, and n picks one of them.
        // QList::value returns a default-constructed T_DETAILED_TIMING when n is out of range, for
        // example n = 5 with only two timings.
        QList<T_DETAILED_TIMING> timings;
        e.GetDetailedTimingDescriptor(timings);
        return timings.value(n);
    }
    static void Show(Editor* w, const Record& r) { w->SetDetailedTiming(r); }
    static Record Take(Editor* w) { return w->GetDetailedTiming(); }
    static Bool Write(CEA& e, const Record& r) { return e.AddDetailedTimingDescriptor(r); }
};
} // namespace

// Expands to one table row: the kind number followed by the four step functions instantiated for
// STEPS.
#define CEA_KIND(KIND, STEPS)                                                                                \
    {                                                                                                        \
        KIND, &ReadKind<STEPS>, &ShowKind<STEPS>, &TakeKind<STEPS>, &WriteKind<STEPS>                        \
    }

// Lookups index this table directly by kind (CEA_STEPS[kind]), so each row must sit at the index
// equal to its GUI_CEA_ value. The header row has no steps and is never called, because HasSteps
// rejects kind 0.
const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT] = {
    {GUI_CEA_HEADER, nullptr, nullptr, nullptr, nullptr},
    CEA_KIND(GUI_CEA_VIDEO_DATA, VideoData),
    CEA_KIND(GUI_CEA_AUDIO_DATA, AudioData),
    CEA_KIND(GUI_CEA_SPEAKER_ALLOCATION, SpeakerAllocation),
    CEA_KIND(GUI_CEA_COLORIMETRY, Colorimetry),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC, VendorSpecific),
    CEA_KIND(GUI_CEA_VIDEO_CAPABILITY, VideoCapability),
    CEA_KIND(GUI_CEA_INFOFRAME, InfoFrame),
    CEA_KIND(GUI_CEA_YCC_420_VIDEO, Ycc420Video),
    CEA_KIND(GUI_CEA_YCC_420_CAPABILITY_MAP, Ycc420CapabilityMap),
    CEA_KIND(GUI_CEA_VIDEO_FORMAT_PREFERENCE, VideoFormatPreference),
    CEA_KIND(GUI_CEA_HDR_STATIC_METADATA, HdrStaticMetadata),
    CEA_KIND(GUI_CEA_HDR_DYNAMIC_METADATA, HdrDynamicMetadata),
    CEA_KIND(GUI_CEA_ROOM_CONFIGURATION, RoomConfiguration),
    CEA_KIND(GUI_CEA_SPEAKER_LOCATION, SpeakerLocation),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC_VIDEO, VendorSpecificVideo),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC_AUDIO, VendorSpecificAudio),
    CEA_KIND(GUI_CEA_HDMI_14B_VENDOR_SPECIFIC, Hdmi14b),
    CEA_KIND(GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC, HdmiForum),
    CEA_KIND(GUI_CEA_DETAILED_TIMING_DESCRIPTOR, DetailedTiming),
};
#undef CEA_KIND

namespace
{
Bool HasSteps(SDWord kind)
{
    // Kind 0 (the header row with null steps), the -1 from CeaKindOfPresentBlock and any number
    // past the table all give false. Callers then skip the table entirely.
    return kind > 0 && kind < GUI_CEA_BLOCK_COUNT;
}
} // namespace

// Reads record n of this kind from the model and shows it in the editor. For a kind without steps
// it does nothing.
void CeaShowLoaded(const CEA& model, SDWord kind, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    if (HasSteps(kind))
        CEA_STEPS[kind].show(CEA_STEPS[kind].read(model, n), editor);
}

Bool CeaWriteEditor(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor, CEA& extension)
{
    // Short-circuits to false for a kind without steps. Otherwise it returns the adder's result
    // for the record taken from the editor.
    return HasSteps(kind) && CEA_STEPS[kind].write(CEA_STEPS[kind].take(editor), extension);
}

QByteArray CeaEditorOutput(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    // Each call starts from a fresh template, so the bytes returned hold only this editor's block.
    // A null editor gives the raw data of the untouched template, and the adder's result is not
    // checked.
    CEA extension(CeaTemplate());
    if (editor != nullptr)
        CeaWriteEditor(kind, editor, extension);
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}

QByteArray CeaRoundTrip(const CEA& loaded, SDWord kind, SDWord n)
{
    // The loaded record goes through the same getter and adder that loading and assembly use. The
    // bytes returned are therefore what assembly would write for that block.
    CEA extension(CeaTemplate());
    if (HasSteps(kind))
        CEA_STEPS[kind].write(CEA_STEPS[kind].read(loaded, n), extension);
    QByteArray bytes;
    extension.GetRawData(bytes);
    // Byte 2 is read as unsigned, so 0x90 counts as 144 and not -112. It is then clamped to
    // 4..BLOCK_SIZE-1. For example, byte 2 = 0x0A gives end 10 and the six bytes 4..9. A value of
    // 0 gives an empty result, and 144 is cut down to 127.
    const int end = qBound(4, static_cast<int>(static_cast<Byte>(bytes.at(2))), BLOCK_SIZE - 1);
    return bytes.mid(4, end - 4);
}

// The kind of editor for a block that GetPresentBlocks lists; -1 for a
// block the editors do not carry.
SDWord CeaKindOfPresentBlock(SDWord tag, SDWord kind)
{
    // The tag picks the family of block. For vendor-specific and extended tags, the second
    // argument picks the editor within that family.
    switch (tag)
    {
    case CEA::CEA_TAG_AUDIO:
        return GUI_CEA_AUDIO_DATA;
    case CEA::CEA_TAG_VIDEO:
        return GUI_CEA_VIDEO_DATA;
    case CEA::CEA_TAG_VENDOR_SPECIFIC:
        // A vendor-specific kind of 1 maps to the HDMI 1.4b editor, 2 maps to HDMI Forum, and
        // every other value maps to the generic vendor-specific editor.
        return kind == 1   ? GUI_CEA_HDMI_14B_VENDOR_SPECIFIC
               : kind == 2 ? GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC
                           : GUI_CEA_VENDOR_SPECIFIC;
    case CEA::CEA_TAG_SPEAKER_ALLOCATION:
        return GUI_CEA_SPEAKER_ALLOCATION;
    case CEA::CEA_TAG_EXTENDED:
        // Here kind carries the extended tag. Only the extended tags listed below have an editor.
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
        // Tags with no editor map to -1, which HasSteps rejects, so such blocks are never shown or
        // rebuilt.
        return -1;
    }
}

// The bytes of the first count data blocks of a CEA-861 block (header byte
// included), in the order GetPresentBlocks lists them.
QList<QByteArray> CeaDataBlockBytes(const QByteArray& raw, int count)
{
    QList<QByteArray> blocks;
    const int d = static_cast<Byte>(raw.at(2));
    // The walk starts at offset 4. It stops at the end offset in byte 2, at the last byte of the
    // block, or once count blocks have been collected, whichever comes first.
    for (int i = 4; i < d && i < BLOCK_SIZE - 1 && blocks.size() < count;)
    {
        // The low five bits of the header byte give the payload length. A header of 0x43 has
        // length 3, so four bytes are taken and the next header is read at i + 4.
        const int length = static_cast<Byte>(raw.at(i)) & 0x1F;
        // QByteArray::mid stops at the end of raw, so a length running past the array yields a
        // shorter slice instead of reading beyond it.
        blocks.append(raw.mid(i, 1 + length));
        i += 1 + length;
    }
    return blocks;
}
} // namespace ADVANCED_MODE_STEPS
