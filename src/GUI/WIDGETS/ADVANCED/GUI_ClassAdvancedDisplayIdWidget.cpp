/*
 * Keeps the editors of one DisplayID extension as rows of a vertical layout, the header first,
 * with the same row handling as the CEA pane. The header editor is built directly as
 * CLASS_DISPLAY_ID_HEADER, and each data block editor is built by a table factory on a new default
 * block object. Loaded blocks wait unbuilt, represented by held fill, write and output functions.
 * Here the write function returns a block object instead of adding to an extension. The lists
 * entries, entriesOfKind and blockTypes must stay in step. The load snapshot for IsUntouched is
 * the header's product type, extension count and version as a string.
 */
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"

#include "GUI/WIDGETS/ADVANCED/GUI_HeldEditorRows.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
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

namespace
{
// Each editor gets a fresh default block of the given class, allocated here and passed to its
// constructor; the pane keeps no pointer to the block itself.
template <class EDITOR, class BLOCK> CLASS_ABSTRACT_EDID_WIDGET* Make(QWidget* parent)
{
    return new EDITOR(new BLOCK(), parent);
}

// The serial number and the general-purpose string share one block class,
// told apart by the flag given at construction (tags 0x0A and 0x0B).
template <class EDITOR, bool SERIAL_NUMBER> CLASS_ABSTRACT_EDID_WIDGET* MakeText(QWidget* parent)
{
    // The flag is a template argument, so each table row gets its own plain function pointer with
    // the flag fixed: true for the serial number row, false for the string row.
    return new EDITOR(new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(SERIAL_NUMBER), parent);
}

// One row per data block kind (1 to 22): the editor it creates on a new
// default block, and whether the editor's changes are relayed. Every data
// block kind is relayed, so that the space check follows each edit that
// changes a block's size.
struct T_DISPLAY_ID_KIND
{
    // Not used for lookup; DISPLAY_ID_KINDS is always indexed by kind value.
    T_GUI_DISPLAY_ID_BLOCKS kind;
    CLASS_ABSTRACT_EDID_WIDGET* (*create)(QWidget* parent);
    Bool relayed;
};

// Indexed by kind value, so each row's position must equal its kind, with the header at 0. The
// header row has no factory (nullptr). Build makes the header itself, so any new call of create
// must rule out the header first.
const T_DISPLAY_ID_KIND DISPLAY_ID_KINDS[GUI_DISPLAY_ID_BLOCK_COUNT] = {
    {GUI_DISPLAY_ID_HEADER, nullptr, false},
    {GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION,
     &Make<CLASS_DISPLAYID_PRODUCT_IDENTIFICATION, CLASS_PRODUCT_IDENTIFICATION_BLOCK>, true},
    {GUI_DISPLAY_ID_DISPLAY_PARAMETERS, &Make<CLASS_GUI_DISPLAY_PARAMETERS, CLASS_DISPLAY_PARAMETERS_BLOCK>,
     true},
    {GUI_DISPLAY_ID_COLOR_CHARACTERISTICS,
     &Make<CLASS_GUI_COLOR_CHARACTERISTICS, CLASS_COLOR_CHARACTERISTICS>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_I, &Make<CLASS_DETAILED_TIMING_TYPE1, CLASS_VIDEO_TIMING_BLOCK_TYPE1>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_II, &Make<CLASS_DETAILED_TIMING_TYPE2, CLASS_VIDEO_TIMING_BLOCK_TYPE2>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_III, &Make<CLASS_SHORT_TIMING_TYPE3, CLASS_VIDEO_TIMING_BLOCK_TYPE3>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_IV, &Make<CLASS_SHORT_TIMING_TYPE4, CLASS_VIDEO_TIMING_BLOCK_TYPE4>, true},
    {GUI_DISPLAY_ID_VESA_TIMING_STANDARD, &Make<CLASS_VESA_TIMING_STANDARD_DMT, CLASS_VESA_TIMING_STANDARD>,
     true},
    {GUI_DISPLAY_ID_CEA_TIMING_STANDARD, &Make<CLASS_CEA_TIMING_STANDARD_GUI, CLASS_CEA_TIMING_STANDARD>,
     true},
    {GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS, &Make<CLASS_VIDEO_TIMING_RANGE_GUI, CLASS_VIDEO_TIMING_RANGE>,
     true},
    {GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER, &MakeText<CLASS_PRODUCT_SERIAL_NUMBER_GUI, true>, true},
    {GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING, &MakeText<CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI, false>,
     true},
    {GUI_DISPLAY_ID_DISPLAY_DEVICE, &Make<CLASS_GUI_DISPLAY_DEVICE, CLASS_DISPLAY_DEVICE_BLOCK>, true},
    {GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING,
     &Make<CLASS_INTERFACE_POWER_SEQUENCING_GUI, CLASS_INTERFACE_POWER_SEQUENCING>, true},
    {GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS,
     &Make<CLASS_TRANSFER_CHARACTERISTICS_GUI, CLASS_TRANSFER_CHARACTERISTICS>, true},
    {GUI_DISPLAY_ID_DISPLAY_INTERFACE, &Make<CLASS_GUI_DISPLAY_INTERFACE, CLASS_DISPLAY_INTERFACE>, true},
    {GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE,
     &Make<CLASS_STEREO_DISPLAY_INTERFACE_GUI, CLASS_STEREO_DISPlAY_INTERFACE>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_V, &Make<CLASS_SHORT_TIMING_TYPE5, CLASS_VIDEO_TIMING_BLOCK_TYPE5>, true},
    {GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY,
     &Make<CLASS_DISPLAY_ID_TILED_DESCRIPTOR, CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY>, true},
    {GUI_DISPLAY_ID_TIMING_TYPE_VI, &Make<CLASS_DETAILED_TIMING_TYPE6, CLASS_VIDEO_TIMING_BLOCK_TYPE6>, true},
    {GUI_DISPLAY_ID_VENDOR_SPECIFIC, &Make<CLASS_VENDOR_SPECIFIC_GUI, CLASS_VENDOR_SPECIFIC_DATA>, true},
    {GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA,
     &Make<CLASS_ADDITIONAL_CEA_DATA_GUI, CLASS_ADDITIONAL_CEA_DATA_BLOCKS>, true},
};

// One unsigned comparison rejects negative values too: -1 becomes 0xFFFFFFFF as a DWord and fails
// against GUI_DISPLAY_ID_BLOCK_COUNT. Table lookups rely on this check, made directly or through
// EntryOf.
Bool IsKind(SDWord type)
{
    return static_cast<DWord>(type) < static_cast<DWord>(GUI_DISPLAY_ID_BLOCK_COUNT);
}
} // namespace

CLASS_ADVANCED_DISPLAYID_WIDGET::CLASS_ADVANCED_DISPLAYID_WIDGET(QWidget* parent)
    : QWidget(parent), layout(new QVBoxLayout()), headerWidget(nullptr)
{
    // The layout is created without a parent, and setLayout hands it to the pane.
    layout->setContentsMargins(12, 12, 12, 12);
    setLayout(layout);
}

// The editors go with the pane as its children, each deleting the block it
// holds.
CLASS_ADVANCED_DISPLAYID_WIDGET::~CLASS_ADVANCED_DISPLAYID_WIDGET()
{
    // Only the row records are deleted here. An editor already passed to deleteLater by
    // DeleteBlock has no entry left.
    qDeleteAll(entries);
}

Bool CLASS_ADVANCED_DISPLAYID_WIDGET::IsRelayedKind(T_GUI_DISPLAY_ID_BLOCKS type)
{
    // Static: answers from the table alone, false for any value that is not a kind.
    return IsKind(type) && DISPLAY_ID_KINDS[type].relayed;
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::CreateBlock(T_GUI_DISPLAY_ID_BLOCKS type)
{
    // This version returns nothing, so a caller cannot tell a rejected value from a created block.
    if (!IsKind(type))
    {
        return;
    }
    auto* entry = new T_ENTRY();
    entry->kind = type;
    // The header gets no place in entriesOfKind or blockTypes; only entries and headerWidget hold
    // it.
    if (type != GUI_DISPLAY_ID_HEADER)
    {
        entriesOfKind[type].append(entry);
        blockTypes.append(type);
    }
    entries.append(entry);
    // Built at once, unlike AddLoadedBlock; hidden by Build unless its row is current.
    Build(entry);
}

Bool CLASS_ADVANCED_DISPLAYID_WIDGET::AddLoadedBlock(T_GUI_DISPLAY_ID_BLOCKS type, T_FILL fill, T_WRITE write,
                                                     T_OUTPUT output)
{
    // The header is only ever added by CreateBlock.
    if (!IsKind(type) || type == GUI_DISPLAY_ID_HEADER)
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
    // No Build here: the editor is built when its row is shown, prepared or asked for.
    entries.append(entry);
    return true;
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::Build(T_ENTRY* entry) const
{
    // Each entry is built once; callers may repeat the call freely.
    if (entry->editor != nullptr)
    {
        return;
    }
    // Build is const so the const getters can build on demand, and it changes the pane through
    // self.
    auto* self = const_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(this);
    CLASS_ABSTRACT_EDID_WIDGET* editor = nullptr;
    if (entry->kind == GUI_DISPLAY_ID_HEADER)
    {
        // Built directly, because the header's table row has no factory. Its change signal is
        // never connected, so header edits do not reach the pane's signal through this code.
        self->headerWidget = new CLASS_DISPLAY_ID_HEADER(self);
        editor = headerWidget;
    }
    else
    {
        // Safe to call here only because the header was handled above, where create is null.
        editor = DISPLAY_ID_KINDS[entry->kind].create(self);
        if (DISPLAY_ID_KINDS[entry->kind].relayed)
        {
            // With a queued connection the pane re-emits from the event loop after the editor's
            // own emission has returned.
            connect(editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged, self,
                    &CLASS_ADVANCED_DISPLAYID_WIDGET::SIGNAL_ConfigurationChanged, Qt::QueuedConnection);
        }
    }
    entry->editor = editor;
    // In row order among the editors built so far.
    int position = 0;
    // The layout holds only built editors, so the insertion index is the number of built editors
    // in earlier rows. Example: header (built), A (not built), B (built), C; building C gives 2,
    // so C lands after B.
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
    // Reached once per entry because of the early return above, after the editor is in the layout.
    // CreateBlock entries reach it with no fill function set.
    HeldRowsFill(entry);
}

CLASS_ADVANCED_DISPLAYID_WIDGET::T_ENTRY*
CLASS_ADVANCED_DISPLAYID_WIDGET::EntryOf(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index) const
{
    // The header is not in entriesOfKind, so no index reaches it.
    if (!IsKind(type) || type == GUI_DISPLAY_ID_HEADER || index < 0 || index >= entriesOfKind[type].size())
    {
        return nullptr;
    }
    return entriesOfKind[type].at(index);
}

CLASS_ABSTRACT_EDID_WIDGET* CLASS_ADVANCED_DISPLAYID_WIDGET::GetBuiltEditor(T_GUI_DISPLAY_ID_BLOCKS type,
                                                                            SDWord index) const
{
    if (type == GUI_DISPLAY_ID_HEADER)
    {
        // For the header the index is ignored; the result is null until the header is built.
        return headerWidget;
    }
    const T_ENTRY* entry = EntryOf(type, index);
    // Null when there is no such entry and when its editor is not built yet; this method never
    // builds.
    return entry != nullptr ? entry->editor : nullptr;
}

namespace
{
// What the header editor gives: product type, extension count and version.
QString HeaderValues(const CLASS_DISPLAY_ID_HEADER* header)
{
    // The slashes keep the fields apart, so product type 1 with count 23 and type 12 with count 3
    // give different strings. Example: type 3, count 0 and a version whose toString gives "1.3"
    // yield "3/0/1.3".
    return QStringLiteral("%1/%2/%3")
        .arg(header->GetProductType())
        .arg(header->GetExtensionCount())
        .arg(header->GetVersion().toString());
}
} // namespace

void CLASS_ADVANCED_DISPLAYID_WIDGET::SetLoadedExtension(const QByteArray& bytes)
{
    loadedExtension = bytes;
    // Counts the entries present now, the header excluded: a header plus five loaded blocks give
    // 5. The loaded rows must be in place before this call.
    loadedRows = static_cast<SDWord>(entries.size()) - 1;
    // Empty when no header is built. IsUntouched then fails anyway on its null check.
    loadedHeader = headerWidget != nullptr ? HeaderValues(headerWidget) : QString();
}

Bool CLASS_ADVANCED_DISPLAYID_WIDGET::IsUntouched() const
{
    // Requires exactly 128 stored bytes. A change to any of the three header values changes the
    // string and so counts as an edit.
    return loadedExtension.size() == 128 && headerWidget != nullptr &&
           HeaderValues(headerWidget) == loadedHeader && HeldRowsAllHeld(entries, loadedRows);
}

Bool CLASS_ADVANCED_DISPLAYID_WIDGET::IsBlockHeld(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index,
                                                  Bool asEdited) const
{
    // A null from EntryOf (header, bad kind or bad index) is passed on as it is.
    return HeldRowsIsHeld(EntryOf(type, index), asEdited);
}

CLASS_ABSTRACT_DATA_BLOCK* CLASS_ADVANCED_DISPLAYID_WIDGET::WriteLoadedBlock(T_GUI_DISPLAY_ID_BLOCKS type,
                                                                             SDWord index) const
{
    const T_ENTRY* entry = EntryOf(type, index);
    // An entry from CreateBlock has no write function set, so it gives null like a missing entry.
    if (entry == nullptr || !entry->held.write)
    {
        return nullptr;
    }
    // Whatever the held write function returns. Unlike the CEA pane, no extension is passed in, so
    // the caller places the block.
    return entry->held.write();
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::DeleteBlock(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index)
{
    T_ENTRY* entry = EntryOf(type, index);
    if (entry == nullptr)
    {
        return;
    }
    // The row is read before removal so that currentRow can follow it.
    const SDWord row = static_cast<SDWord>(entries.indexOf(entry));
    entries.removeOne(entry);
    // Keeps the same editor current when an earlier row goes: current row 4, delete row 2, current
    // becomes 3. Deleting the current row leaves the number, which then names the next row.
    if (row >= 0 && row < currentRow)
    {
        --currentRow;
    }
    CLASS_ABSTRACT_EDID_WIDGET* editor = entry->editor;
    if (editor != nullptr)
    {
        // Only relayed kinds were connected in Build, so only those are disconnected.
        if (DISPLAY_ID_KINDS[type].relayed)
        {
            disconnect(editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged, this,
                       &CLASS_ADVANCED_DISPLAYID_WIDGET::SIGNAL_ConfigurationChanged);
        }
        // The editor owns its block and deletes it with itself: nothing
        // reaches the editor again, so the block goes with it on the deferred
        // deletion.
        editor->hide();
        editor->deleteLater();
    }
    delete entry;
    entriesOfKind[type].removeAt(index);
    // Keeps blockTypes in step with entriesOfKind, where the index-th block of a kind is its
    // index-th occurrence.
    DeleteBlockfromList(type, index);
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::DeleteBlockfromList(T_GUI_DISPLAY_ID_BLOCKS blockType,
                                                          SDWord blockPosition)
{
    // Example: blockTypes [TYPE_I, VENDOR, TYPE_I] with TYPE_I at position 1 passes i 0 (count
    // becomes 1) and removes i 2. A position with no match changes nothing.
    SDWord count = 0;
    for (int i = 0; i < blockTypes.size(); ++i)
    {
        if (blockTypes.at(i) == blockType)
        {
            if (count == blockPosition)
            {
                blockTypes.removeAt(i);
                return;
            }
            ++count;
        }
    }
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::SLOT_ChangeWidget(SDWord currentWidgetIndex)
{
    // Building goes through Build, so an editor created by the change gets its layout place and
    // its hiding rule.
    HeldRowsChange(entries, currentRow, currentWidgetIndex, isVisible(),
                   [this](T_ENTRY* entry) { Build(entry); });
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::SetCurrentRow(SDWord row)
{
    // No build function is passed, so the row's editor is not built here.
    HeldRowsSetCurrent(entries, currentRow, row);
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::PrepareRow(SDWord row)
{
    // Rows out of range are ignored; row 0 is the header entry.
    if (row >= 0 && row < entries.size())
    {
        Build(entries.at(row));
    }
}

void CLASS_ADVANCED_DISPLAYID_WIDGET::showEvent(QShowEvent* event)
{
    // The base handler runs first; the current row's editor is then built through Build.
    QWidget::showEvent(event);
    HeldRowsShowCurrent(entries, currentRow, [this](T_ENTRY* entry) { Build(entry); });
}

QList<CLASS_ABSTRACT_EDID_WIDGET*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetWidgets() const
{
    // Given Build, so every editor in the returned list exists.
    return HeldRowsBuildAll(entries, [this](T_ENTRY* entry) { Build(entry); });
}

QList<CLASS_ABSTRACT_EDID_WIDGET*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetWidgetsOfKind(T_GUI_DISPLAY_ID_BLOCKS type) const
{
    if (!IsKind(type))
    {
        return {};
    }
    // The header is not built here; the list stays empty until it is.
    if (type == GUI_DISPLAY_ID_HEADER)
    {
        QList<CLASS_ABSTRACT_EDID_WIDGET*> header;
        if (headerWidget != nullptr)
            header.append(headerWidget);
        return header;
    }
    QList<CLASS_ABSTRACT_EDID_WIDGET*> built;
    // Builds in creation order, so position i in the result matches index i in EntryOf and
    // DeleteBlock.
    for (T_ENTRY* entry : entriesOfKind[type])
    {
        Build(entry);
        built.append(entry->editor);
    }
    return built;
}

QList<CLASS_DISPLAYID_PRODUCT_IDENTIFICATION*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetProductIdentificationWidgets() const
{
    // Each typed getter static_casts the editors of one kind. The cast holds only while
    // DISPLAY_ID_KINDS creates that editor class for the kind, so changing a factory means
    // changing its getter.
    return Typed<CLASS_DISPLAYID_PRODUCT_IDENTIFICATION>(GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION);
}
QList<CLASS_GUI_DISPLAY_PARAMETERS*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetDisplayParametersWidgets() const
{
    return Typed<CLASS_GUI_DISPLAY_PARAMETERS>(GUI_DISPLAY_ID_DISPLAY_PARAMETERS);
}
QList<CLASS_GUI_COLOR_CHARACTERISTICS*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetColorCharacteristicsWidgets() const
{
    return Typed<CLASS_GUI_COLOR_CHARACTERISTICS>(GUI_DISPLAY_ID_COLOR_CHARACTERISTICS);
}
QList<CLASS_DETAILED_TIMING_TYPE1*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeIWidgets() const
{
    return Typed<CLASS_DETAILED_TIMING_TYPE1>(GUI_DISPLAY_ID_TIMING_TYPE_I);
}
QList<CLASS_DETAILED_TIMING_TYPE2*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeIIWidgets() const
{
    return Typed<CLASS_DETAILED_TIMING_TYPE2>(GUI_DISPLAY_ID_TIMING_TYPE_II);
}
QList<CLASS_SHORT_TIMING_TYPE3*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeIIIWidgets() const
{
    return Typed<CLASS_SHORT_TIMING_TYPE3>(GUI_DISPLAY_ID_TIMING_TYPE_III);
}
QList<CLASS_SHORT_TIMING_TYPE4*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeIVWidgets() const
{
    return Typed<CLASS_SHORT_TIMING_TYPE4>(GUI_DISPLAY_ID_TIMING_TYPE_IV);
}
QList<CLASS_VESA_TIMING_STANDARD_DMT*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetVesaTimingStandardWidgets() const
{
    return Typed<CLASS_VESA_TIMING_STANDARD_DMT>(GUI_DISPLAY_ID_VESA_TIMING_STANDARD);
}
QList<CLASS_CEA_TIMING_STANDARD_GUI*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetCeaTimingStandardWidgets() const
{
    return Typed<CLASS_CEA_TIMING_STANDARD_GUI>(GUI_DISPLAY_ID_CEA_TIMING_STANDARD);
}
QList<CLASS_VIDEO_TIMING_RANGE_GUI*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetVideoTimingRangeLimitsWidgets() const
{
    return Typed<CLASS_VIDEO_TIMING_RANGE_GUI>(GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS);
}
QList<CLASS_PRODUCT_SERIAL_NUMBER_GUI*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetProductSerialNumberWidgets() const
{
    // Built by MakeText on the shared block class with the serial number flag set.
    return Typed<CLASS_PRODUCT_SERIAL_NUMBER_GUI>(GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER);
}
QList<CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetGeneralPurposeAsciiStringWidgets() const
{
    // Built by MakeText on the same block class as the serial number editors, with the flag clear.
    return Typed<CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI>(GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING);
}
QList<CLASS_GUI_DISPLAY_DEVICE*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetDisplayDeviceWidgets() const
{
    return Typed<CLASS_GUI_DISPLAY_DEVICE>(GUI_DISPLAY_ID_DISPLAY_DEVICE);
}
QList<CLASS_INTERFACE_POWER_SEQUENCING_GUI*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetInterfacePowerSequencingWidgets() const
{
    return Typed<CLASS_INTERFACE_POWER_SEQUENCING_GUI>(GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING);
}
QList<CLASS_TRANSFER_CHARACTERISTICS_GUI*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetTransferCharacteristicsWidgets() const
{
    return Typed<CLASS_TRANSFER_CHARACTERISTICS_GUI>(GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS);
}
QList<CLASS_GUI_DISPLAY_INTERFACE*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetDisplayInterfaceWidgets() const
{
    return Typed<CLASS_GUI_DISPLAY_INTERFACE>(GUI_DISPLAY_ID_DISPLAY_INTERFACE);
}
QList<CLASS_STEREO_DISPLAY_INTERFACE_GUI*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetStereoDisplayInterfaceWidgets() const
{
    return Typed<CLASS_STEREO_DISPLAY_INTERFACE_GUI>(GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE);
}
QList<CLASS_SHORT_TIMING_TYPE5*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeVWidgets() const
{
    return Typed<CLASS_SHORT_TIMING_TYPE5>(GUI_DISPLAY_ID_TIMING_TYPE_V);
}
QList<CLASS_DISPLAY_ID_TILED_DESCRIPTOR*>
CLASS_ADVANCED_DISPLAYID_WIDGET::GetTiledDisplayTopologyWidgets() const
{
    return Typed<CLASS_DISPLAY_ID_TILED_DESCRIPTOR>(GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY);
}
QList<CLASS_DETAILED_TIMING_TYPE6*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetTimingTypeVIWidgets() const
{
    return Typed<CLASS_DETAILED_TIMING_TYPE6>(GUI_DISPLAY_ID_TIMING_TYPE_VI);
}
QList<CLASS_VENDOR_SPECIFIC_GUI*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetVendorSpecificWidgets() const
{
    return Typed<CLASS_VENDOR_SPECIFIC_GUI>(GUI_DISPLAY_ID_VENDOR_SPECIFIC);
}
QList<CLASS_ADDITIONAL_CEA_DATA_GUI*> CLASS_ADVANCED_DISPLAYID_WIDGET::GetAdditionalCeaDataWidgets() const
{
    // The last kind in the table; a kind added after it needs a table row in enum order before a
    // getter like this can cast its editors.
    return Typed<CLASS_ADDITIONAL_CEA_DATA_GUI>(GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA);
}
