/*
 * Keeps the editors of one CEA-861 extension as rows of a vertical layout, the header first.
 * CreateBlock adds a row and builds its editor at once, while AddLoadedBlock adds a row whose
 * editor waits and whose held fill, write and output functions stand for the block. A table
 * indexed by kind gives each editor's factory and whether its change signal is forwarded. Three
 * lists must stay in step: entries in row order, entriesOfKind per kind in creation order, and
 * blockTypes in row order. Build is reached from row changes, show events and getters, and it
 * places and hides the editors. SetLoadedExtension takes the snapshot that IsUntouched compares
 * against.
 */
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"

#include "GUI/WIDGETS/ADVANCED/GUI_HeldEditorRows.h"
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

namespace
{
// Generic table factory: builds an editor of the given class with the pane as its parent, so Qt
// deletes it with the pane unless DeleteBlock has already removed it.
template <class EDITOR> CLASS_ABSTRACT_EDID_WIDGET* Make(QWidget* parent)
{
    return new EDITOR(parent);
}

// The detailed timing editor takes a title as its first constructor argument, so it cannot use
// Make. The title is the name GetCeaBlockName gives for the detailed timing kind.
CLASS_ABSTRACT_EDID_WIDGET* MakeDetailedTiming(QWidget* parent)
{
    return new CLASS_DETAILED_TIMING_WIDGET(GetCeaBlockName(GUI_CEA_DETAILED_TIMING_DESCRIPTOR), parent);
}

// One row per kind: the editor it creates and whether the editor's changes
// are relayed to the space check. Every data block kind is relayed, so that
// the space check follows each edit that changes a block's size.
struct T_CEA_KIND
{
    // Not used for lookup: every access indexes CEA_KINDS by kind value and never searches this
    // field.
    T_GUI_CEA_BLOCKS kind;
    CLASS_ABSTRACT_EDID_WIDGET* (*create)(QWidget* parent);
    Bool relayed;
};

// Indexed directly by kind value (CEA_KINDS[type]), so each row must sit at the position equal to
// its kind: GUI_CEA_HEADER at 0, GUI_CEA_VIDEO_DATA at 1, and so on. A new kind needs its row
// added in enum order, or another kind's factory would be used for it.
const T_CEA_KIND CEA_KINDS[GUI_CEA_BLOCK_COUNT] = {
    {GUI_CEA_HEADER, &Make<CLASS_MONITOR_SUPPORT_WIDGET>, false},
    {GUI_CEA_VIDEO_DATA, &Make<CLASS_VIDEO_DATA_WIDGET>, true},
    {GUI_CEA_AUDIO_DATA, &Make<CLASS_AUDIO_DATA_WIDGETS>, true},
    {GUI_CEA_SPEAKER_ALLOCATION, &Make<CLASS_SPEAKER_ALLOCATION_WIDGET>, true},
    {GUI_CEA_COLORIMETRY, &Make<CLASS_COLORIMETRY_WIDGET>, true},
    {GUI_CEA_VENDOR_SPECIFIC, &Make<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>, true},
    {GUI_CEA_VIDEO_CAPABILITY, &Make<CLASS_VIDEO_CAPABILITY_WIDGET>, true},
    {GUI_CEA_INFOFRAME, &Make<CLASS_INFOFRAME_WIDGET>, true},
    {GUI_CEA_YCC_420_VIDEO, &Make<CLASS_YCC_420_VIDEO_WIDGET>, true},
    {GUI_CEA_YCC_420_CAPABILITY_MAP, &Make<CLASS_YCC_420_CAPABILITY_MAP_WIDGET>, true},
    {GUI_CEA_VIDEO_FORMAT_PREFERENCE, &Make<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET>, true},
    {GUI_CEA_HDR_STATIC_METADATA, &Make<CLASS_HDR_STATIC_METADATA_WIDGET>, true},
    {GUI_CEA_HDR_DYNAMIC_METADATA, &Make<CLASS_HDR_DYNAMIC_METADATA_WIDGET>, true},
    {GUI_CEA_ROOM_CONFIGURATION, &Make<CLASS_ROOM_CONFIGURATION_WIDGET>, true},
    {GUI_CEA_SPEAKER_LOCATION, &Make<CLASS_SPEAKER_LOCATION_WIDGET>, true},
    {GUI_CEA_VENDOR_SPECIFIC_VIDEO, &Make<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>, true},
    {GUI_CEA_VENDOR_SPECIFIC_AUDIO, &Make<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>, true},
    {GUI_CEA_HDMI_14B_VENDOR_SPECIFIC, &Make<CLASS_HDMI_14B_VENDOR_SPECIFIC>, true},
    {GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC, &Make<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET>, true},
    {GUI_CEA_DETAILED_TIMING_DESCRIPTOR, &MakeDetailedTiming, true},
};

// One unsigned comparison rejects negative and too-large values alike. For example, -1 cast to
// DWord is 0xFFFFFFFF, far above GUI_CEA_BLOCK_COUNT. Table lookups rely on this check, made
// directly or through EntryOf, or on a kind that was checked when its entry was created.
Bool IsKind(SDWord type)
{
    return static_cast<DWord>(type) < static_cast<DWord>(GUI_CEA_BLOCK_COUNT);
}

// Byte 3 of the extension as the header editor gives it.
Byte SupportByte(CLASS_MONITOR_SUPPORT_WIDGET* header)
{
    CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT support;
    header->GetMonitorSupport(support);
    // The four flags go to bits 7 to 4, and the low four bits of nativeDtdCount go to bits 3 to 0.
    // Example: underscan, basicAudio and ycbcr422 set, ycbcr444 clear and a count of 3 give
    // 0x80|0x40|0x10|0x03 = 0xD3; a count of 17 would add only 1.
    return static_cast<Byte>((support.underscan ? 0x80 : 0) | (support.basicAudio ? 0x40 : 0) |
                             (support.ycbcr444 ? 0x20 : 0) | (support.ycbcr422 ? 0x10 : 0) |
                             (support.nativeDtdCount & 0x0F));
}
} // namespace

// The layout is created without a parent, and setLayout hands it to the pane.
CLASS_ADVANCED_CEA_WIDGET::CLASS_ADVANCED_CEA_WIDGET(QWidget* parent)
    : QWidget(parent), layout(new QVBoxLayout()), headerWidget(nullptr)
{
    layout->setContentsMargins(12, 12, 12, 12);
    setLayout(layout);
}

CLASS_ADVANCED_CEA_WIDGET::~CLASS_ADVANCED_CEA_WIDGET()
{
    // Deletes only the row records. The editors are Qt children of the pane and are deleted with
    // it, and editors already passed to deleteLater have no entry left here.
    qDeleteAll(entries);
}

Bool CLASS_ADVANCED_CEA_WIDGET::IsRelayedKind(T_GUI_CEA_BLOCKS type)
{
    // Static: answers from the table alone, and false for any value that is not a kind.
    return IsKind(type) && CEA_KINDS[type].relayed;
}

Bool CLASS_ADVANCED_CEA_WIDGET::CreateBlock(T_GUI_CEA_BLOCKS type)
{
    if (!IsKind(type))
    {
        return false;
    }
    auto* entry = new T_ENTRY();
    entry->kind = type;
    // The header gets no place in entriesOfKind or blockTypes; it is reached only through entries
    // and, once built, headerWidget.
    if (type != GUI_CEA_HEADER)
    {
        entriesOfKind[type].append(entry);
        blockTypes.append(type);
    }
    entries.append(entry);
    // Built at once, unlike AddLoadedBlock; hidden by Build unless its row is the current one.
    Build(entry);
    return true;
}

Bool CLASS_ADVANCED_CEA_WIDGET::AddLoadedBlock(T_GUI_CEA_BLOCKS type, T_FILL fill, T_WRITE write,
                                               T_OUTPUT output)
{
    // The header row is only ever added by CreateBlock, so a loaded extension's header editor is
    // built at once.
    if (!IsKind(type) || type == GUI_CEA_HEADER)
    {
        return false;
    }
    auto* entry = new T_ENTRY();
    entry->kind = type;
    entry->held.fill = std::move(fill);
    entry->held.write = std::move(write);
    entry->held.output = std::move(output);
    entriesOfKind[type].append(entry);
    blockTypes.append(type);
    // No Build here: the editor is built later by a row change, showEvent, PrepareRow or a getter.
    entries.append(entry);
    return true;
}

void CLASS_ADVANCED_CEA_WIDGET::Build(T_ENTRY* entry) const
{
    // Each entry is built once; getters and slots may call this any number of times.
    if (entry->editor != nullptr)
    {
        return;
    }
    // Build is const so the const getters can build on demand, and it changes the pane through
    // self.
    auto* self = const_cast<CLASS_ADVANCED_CEA_WIDGET*>(this);
    CLASS_ABSTRACT_EDID_WIDGET* editor = CEA_KINDS[entry->kind].create(self);
    entry->editor = editor;
    if (entry->kind == GUI_CEA_HEADER)
    {
        // The table's header factory makes a CLASS_MONITOR_SUPPORT_WIDGET, which is what makes
        // this cast valid; SupportByte reads the header through headerWidget.
        self->headerWidget = static_cast<CLASS_MONITOR_SUPPORT_WIDGET*>(editor);
    }
    else if (CEA_KINDS[entry->kind].relayed)
    {
        // With a queued connection the pane re-emits from the event loop after the editor's own
        // emission has returned.
        connect(editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged, self,
                &CLASS_ADVANCED_CEA_WIDGET::SIGNAL_ConfigurationChanged, Qt::QueuedConnection);
    }
    // In row order among the editors built so far.
    int position = 0;
    // The layout holds only built editors, so the insertion index is the count of built editors in
    // earlier rows. Example: rows header (built), A (not built), B (built), C; building C counts
    // the header and B, so C goes in at layout index 2, after B.
    for (T_ENTRY* other : entries)
    {
        if (other == entry)
            break;
        if (other->editor != nullptr)
            ++position;
    }
    const SDWord row = static_cast<SDWord>(entries.indexOf(entry));
    // A built editor that is not the current row is hidden before the layout
    // would show it.
    if (row != currentRow && entries.size() > 1)
    {
        editor->hide();
    }
    layout->insertWidget(position, editor, 0, Qt::AlignTop);
    // Reached once per entry because of the early return above. Entries from CreateBlock reach it
    // too, with no fill function set.
    HeldRowsFill(entry);
}

CLASS_ADVANCED_CEA_WIDGET::T_ENTRY* CLASS_ADVANCED_CEA_WIDGET::EntryOf(T_GUI_CEA_BLOCKS type,
                                                                       SDWord index) const
{
    // The header cannot be reached by index, since it is never put in entriesOfKind.
    if (!IsKind(type) || type == GUI_CEA_HEADER || index < 0 || index >= entriesOfKind[type].size())
    {
        return nullptr;
    }
    return entriesOfKind[type].at(index);
}

CLASS_ABSTRACT_EDID_WIDGET* CLASS_ADVANCED_CEA_WIDGET::GetBuiltEditor(T_GUI_CEA_BLOCKS type,
                                                                      SDWord index) const
{
    // For the header the index is ignored; the result is null until the header is built.
    if (type == GUI_CEA_HEADER)
    {
        return headerWidget;
    }
    const T_ENTRY* entry = EntryOf(type, index);
    // Null both when there is no such entry and when its editor is not built yet. Nothing is built
    // here, unlike the Get...Widgets getters.
    return entry != nullptr ? entry->editor : nullptr;
}

Bool CLASS_ADVANCED_CEA_WIDGET::IsBlockHeld(T_GUI_CEA_BLOCKS type, SDWord index, Bool asEdited) const
{
    // A null from EntryOf (header, bad kind or bad index) is passed on as it is.
    return HeldRowsIsHeld(EntryOf(type, index), asEdited);
}

Bool CLASS_ADVANCED_CEA_WIDGET::WriteLoadedBlock(T_GUI_CEA_BLOCKS type, SDWord index,
                                                 CLASS_EXTENSION_CEA_861& extension) const
{
    const T_ENTRY* entry = EntryOf(type, index);
    // An entry from CreateBlock has no write function set, so the answer for it is false, as for a
    // missing entry.
    if (entry == nullptr || !entry->held.write)
    {
        return false;
    }
    return entry->held.write(extension);
}

void CLASS_ADVANCED_CEA_WIDGET::SetLoadedExtension(const QByteArray& bytes)
{
    loadedExtension = bytes;
    // Counts the entries present now, the header excluded: a header and four loaded blocks give 4.
    // The loaded rows must therefore be added before this call.
    loadedRows = static_cast<SDWord>(entries.size()) - 1;
    // Header byte 3 as the header editor shows it now; 0 when no header is built.
    loadedSupport = headerWidget != nullptr ? SupportByte(headerWidget) : 0;
}

Bool CLASS_ADVANCED_CEA_WIDGET::IsUntouched() const
{
    // Requires exactly 128 stored bytes, so an extension never given to SetLoadedExtension is
    // never untouched.
    return loadedExtension.size() == 128 && headerWidget != nullptr &&
           SupportByte(headerWidget) == loadedSupport && HeldRowsAllHeld(entries, loadedRows);
}

void CLASS_ADVANCED_CEA_WIDGET::DeleteBlock(T_GUI_CEA_BLOCKS type, SDWord index)
{
    T_ENTRY* entry = EntryOf(type, index);
    if (entry == nullptr)
    {
        return;
    }
    // The row is read before removal so that currentRow can be moved.
    const SDWord row = static_cast<SDWord>(entries.indexOf(entry));
    entries.removeOne(entry);
    // Keeps the same editor current when an earlier row goes: with current row 3, deleting row 1
    // makes it 2. Deleting the current row itself leaves the number as it is, and it then names
    // the row that followed.
    if (row >= 0 && row < currentRow)
    {
        --currentRow;
    }
    CLASS_ABSTRACT_EDID_WIDGET* editor = entry->editor;
    if (editor != nullptr)
    {
        // Only relayed kinds were connected in Build, so only those are disconnected.
        if (CEA_KINDS[type].relayed)
        {
            disconnect(editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged, this,
                       &CLASS_ADVANCED_CEA_WIDGET::SIGNAL_ConfigurationChanged);
        }
        editor->hide();
        // Hidden now; the object itself is deleted when control returns to the event loop.
        editor->deleteLater();
    }
    delete entry;
    entriesOfKind[type].removeAt(index);
    // Keeps blockTypes in step with entriesOfKind: the index-th block of a kind in one is the
    // index-th occurrence of that kind in the other.
    DeleteBlockfromList(type, index);
}

void CLASS_ADVANCED_CEA_WIDGET::DeleteBlockfromList(T_GUI_CEA_BLOCKS type, SDWord position)
{
    // Example: blockTypes [VIDEO, AUDIO, VIDEO] with type VIDEO and position 1 skips i 0 (count 0)
    // and removes i 2, leaving [VIDEO, AUDIO]. A position with no match changes nothing.
    SDWord count = 0;
    for (int i = 0; i < blockTypes.size(); ++i)
    {
        if (blockTypes.at(i) == type)
        {
            if (count == position)
            {
                blockTypes.removeAt(i);
                return;
            }
            ++count;
        }
    }
}

void CLASS_ADVANCED_CEA_WIDGET::SLOT_ChangeWidget(SDWord currentWidgetIndex)
{
    // Building goes through Build, so an editor created by a row change gets its layout place and
    // its hiding rule.
    HeldRowsChange(entries, currentRow, currentWidgetIndex, isVisible(),
                   [this](T_ENTRY* entry) { Build(entry); });
}

void CLASS_ADVANCED_CEA_WIDGET::SetCurrentRow(SDWord row)
{
    // No build function is passed here, matching the promise not to build the row's editor.
    HeldRowsSetCurrent(entries, currentRow, row);
}

void CLASS_ADVANCED_CEA_WIDGET::PrepareRow(SDWord row)
{
    // Rows out of range are ignored; row 0 is the header entry.
    if (row >= 0 && row < entries.size())
    {
        Build(entries.at(row));
    }
}

void CLASS_ADVANCED_CEA_WIDGET::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    HeldRowsShowCurrent(entries, currentRow, [this](T_ENTRY* entry) { Build(entry); });
}

QList<CLASS_ABSTRACT_EDID_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetWidgets() const
{
    // Given Build, so every editor in the returned list exists.
    return HeldRowsBuildAll(entries, [this](T_ENTRY* entry) { Build(entry); });
}

QList<CLASS_ABSTRACT_EDID_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetWidgetsOfKind(T_GUI_CEA_BLOCKS type) const
{
    if (!IsKind(type))
    {
        return {};
    }
    // The header is not built here; the list stays empty until it is.
    if (type == GUI_CEA_HEADER)
    {
        return headerWidget != nullptr ? QList<CLASS_ABSTRACT_EDID_WIDGET*>{headerWidget}
                                       : QList<CLASS_ABSTRACT_EDID_WIDGET*>{};
    }
    QList<CLASS_ABSTRACT_EDID_WIDGET*> built;
    for (T_ENTRY* entry : entriesOfKind[type])
    {
        // Builds in creation order, so position i in the result matches index i in EntryOf and the
        // i-th occurrence of the kind in blockTypes.
        Build(entry);
        built.append(entry->editor);
    }
    return built;
}

QList<CLASS_VIDEO_DATA_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetVideoDataWidgets() const
{
    // Every typed getter static_casts the editors of one kind. The cast holds only while CEA_KINDS
    // creates that class for that kind, so changing a factory means changing its getter too.
    return Typed<CLASS_VIDEO_DATA_WIDGET>(GUI_CEA_VIDEO_DATA);
}
QList<CLASS_AUDIO_DATA_WIDGETS*> CLASS_ADVANCED_CEA_WIDGET::GetAudioDataWidgets() const
{
    return Typed<CLASS_AUDIO_DATA_WIDGETS>(GUI_CEA_AUDIO_DATA);
}
QList<CLASS_SPEAKER_ALLOCATION_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetSpeakerAllocationWidgets() const
{
    return Typed<CLASS_SPEAKER_ALLOCATION_WIDGET>(GUI_CEA_SPEAKER_ALLOCATION);
}
QList<CLASS_COLORIMETRY_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetColorimetryWidgets() const
{
    return Typed<CLASS_COLORIMETRY_WIDGET>(GUI_CEA_COLORIMETRY);
}
QList<CLASS_VENDOR_SPECIFIC_CEA_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetVendorSpecificWidgets() const
{
    return Typed<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>(GUI_CEA_VENDOR_SPECIFIC);
}
QList<CLASS_VIDEO_CAPABILITY_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetVideoCapabilityWidgets() const
{
    return Typed<CLASS_VIDEO_CAPABILITY_WIDGET>(GUI_CEA_VIDEO_CAPABILITY);
}
QList<CLASS_INFOFRAME_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetInfoFrameWidgets() const
{
    return Typed<CLASS_INFOFRAME_WIDGET>(GUI_CEA_INFOFRAME);
}
QList<CLASS_YCC_420_VIDEO_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetYcc420VideoWidgets() const
{
    return Typed<CLASS_YCC_420_VIDEO_WIDGET>(GUI_CEA_YCC_420_VIDEO);
}
QList<CLASS_YCC_420_CAPABILITY_MAP_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetYcc420CapabilityMapWidgets() const
{
    return Typed<CLASS_YCC_420_CAPABILITY_MAP_WIDGET>(GUI_CEA_YCC_420_CAPABILITY_MAP);
}
QList<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET*>
CLASS_ADVANCED_CEA_WIDGET::GetVideoFormatPreferenceWidgets() const
{
    return Typed<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET>(GUI_CEA_VIDEO_FORMAT_PREFERENCE);
}
QList<CLASS_HDR_STATIC_METADATA_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetHdrStaticMetadataWidgets() const
{
    return Typed<CLASS_HDR_STATIC_METADATA_WIDGET>(GUI_CEA_HDR_STATIC_METADATA);
}
QList<CLASS_HDR_DYNAMIC_METADATA_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetHdrDynamicMetadataWidgets() const
{
    return Typed<CLASS_HDR_DYNAMIC_METADATA_WIDGET>(GUI_CEA_HDR_DYNAMIC_METADATA);
}
QList<CLASS_ROOM_CONFIGURATION_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetRoomConfigurationWidgets() const
{
    return Typed<CLASS_ROOM_CONFIGURATION_WIDGET>(GUI_CEA_ROOM_CONFIGURATION);
}
QList<CLASS_SPEAKER_LOCATION_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetSpeakerLocationWidgets() const
{
    return Typed<CLASS_SPEAKER_LOCATION_WIDGET>(GUI_CEA_SPEAKER_LOCATION);
}
QList<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetVendorSpecificVideoWidgets() const
{
    return Typed<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>(GUI_CEA_VENDOR_SPECIFIC_VIDEO);
}
QList<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetVendorSpecificAudioWidgets() const
{
    return Typed<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>(GUI_CEA_VENDOR_SPECIFIC_AUDIO);
}
QList<CLASS_HDMI_14B_VENDOR_SPECIFIC*> CLASS_ADVANCED_CEA_WIDGET::GetHdmi14bVendorSpecificWidgets() const
{
    return Typed<CLASS_HDMI_14B_VENDOR_SPECIFIC>(GUI_CEA_HDMI_14B_VENDOR_SPECIFIC);
}
QList<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET*>
CLASS_ADVANCED_CEA_WIDGET::GetHdmiForumVendorSpecificWidgets() const
{
    return Typed<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET>(GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC);
}
QList<CLASS_DETAILED_TIMING_WIDGET*> CLASS_ADVANCED_CEA_WIDGET::GetDetailedTimingWidgets() const
{
    // These editors come from MakeDetailedTiming rather than Make, but they are still
    // CLASS_DETAILED_TIMING_WIDGET objects.
    return Typed<CLASS_DETAILED_TIMING_WIDGET>(GUI_CEA_DETAILED_TIMING_DESCRIPTOR);
}
