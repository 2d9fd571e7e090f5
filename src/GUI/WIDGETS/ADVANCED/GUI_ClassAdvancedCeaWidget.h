#ifndef GUI_CLASSADVANCEDCEAWIDGET_H
#define GUI_CLASSADVANCEDCEAWIDGET_H

// The pane of one CEA-861 extension: the header editor and one editor per
// data block, stacked, one shown at a time. The editors of one kind are kept
// in creation order, and blockTypes holds the kind of every data block
// editor in row order, so the n-th entry of kind k stands for the n-th
// editor of kind k.
//
// A block the loader hands over is held, until its editor is first needed,
// by two functions: one that fills the editor once it is built, one that
// writes the block as it was loaded. Its editor is built when its row is
// first shown or when anything asks for it (the getters below build on
// demand), so opening a file builds only the editor that is shown.

#include <functional>

#include <QByteArray>
#include <QList>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_HeldEditorRows.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_MONITOR_SUPPORT_WIDGET;
class CLASS_VIDEO_DATA_WIDGET;
class CLASS_AUDIO_DATA_WIDGETS;
class CLASS_SPEAKER_ALLOCATION_WIDGET;
class CLASS_COLORIMETRY_WIDGET;
class CLASS_VENDOR_SPECIFIC_CEA_WIDGET;
class CLASS_VIDEO_CAPABILITY_WIDGET;
class CLASS_INFOFRAME_WIDGET;
class CLASS_YCC_420_VIDEO_WIDGET;
class CLASS_YCC_420_CAPABILITY_MAP_WIDGET;
class CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET;
class CLASS_HDR_STATIC_METADATA_WIDGET;
class CLASS_HDR_DYNAMIC_METADATA_WIDGET;
class CLASS_ROOM_CONFIGURATION_WIDGET;
class CLASS_SPEAKER_LOCATION_WIDGET;
class CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET;
class CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET;
class CLASS_HDMI_14B_VENDOR_SPECIFIC;
class CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET;
class CLASS_DETAILED_TIMING_WIDGET;
class CLASS_EXTENSION_CEA_861;

class CLASS_ADVANCED_CEA_WIDGET : public QWidget
{
    Q_OBJECT

public:
    // Fills a newly built editor with the loaded block.
    typedef std::function<void(CLASS_ABSTRACT_EDID_WIDGET* editor)> T_FILL;
    // Adds the loaded block, as it was loaded, to an extension being
    // assembled; the adder's result.
    typedef std::function<Bool(CLASS_EXTENSION_CEA_861& extension)> T_WRITE;
    // The bytes a built editor gives for its block: compared with what it
    // gave right after its fill to tell whether the user edited it.
    typedef std::function<QByteArray(CLASS_ABSTRACT_EDID_WIDGET* editor)> T_OUTPUT;

    explicit CLASS_ADVANCED_CEA_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_CEA_WIDGET() override;

    // Creates the editor of a kind as the pane's last editor; false, and
    // nothing created, for a value that is no kind.
    Bool CreateBlock(T_GUI_CEA_BLOCKS type);
    // A loaded data block as the pane's last block, its editor not built
    // yet; false, and nothing added, for the header or a value that is no
    // kind. output tells what the editor gives once built (see IsBlockHeld).
    Bool AddLoadedBlock(T_GUI_CEA_BLOCKS type, T_FILL fill, T_WRITE write, T_OUTPUT output = T_OUTPUT());
    // The editor of the index-th block of a kind if it is built, else null
    // (nothing is built).
    CLASS_ABSTRACT_EDID_WIDGET* GetBuiltEditor(T_GUI_CEA_BLOCKS type, SDWord index) const;
    // True while the index-th block of a kind is written as it was loaded:
    // its editor is not built, or is built and still gives what it gave
    // right after its fill (an edit undone by hand gives the loaded bytes
    // back; asking changes nothing). asEdited answers as if every built
    // editor had been edited.
    Bool IsBlockHeld(T_GUI_CEA_BLOCKS type, SDWord index, Bool asEdited = false) const;
    // Writes the index-th block of a kind as it was loaded; false when there
    // is no such loaded block.
    Bool WriteLoadedBlock(T_GUI_CEA_BLOCKS type, SDWord index, CLASS_EXTENSION_CEA_861& extension) const;
    // The row shown (0 for the header).
    SDWord GetCurrentRow() const { return currentRow; }
    // Makes a row the current one without building its editor: the editors
    // built so far are hidden, and the row's editor is built and shown by
    // the next SLOT_ChangeWidget while the pane is visible, or when the pane
    // is shown.
    void SetCurrentRow(SDWord row);
    // Builds the editor of a row (hidden unless it is the current row), as
    // when the row is selected before it is shown.
    void PrepareRow(SDWord row);
    // Deletes the index-th editor of a kind (later); nothing for the header,
    // a value that is no kind or an index with no editor.
    void DeleteBlock(T_GUI_CEA_BLOCKS type, SDWord index);
    // Removes the position-th entry equal to type from the kind list.
    void DeleteBlockfromList(T_GUI_CEA_BLOCKS type, SDWord position);

    QList<T_GUI_CEA_BLOCKS> GetBlockTypes() const { return blockTypes; }
    CLASS_MONITOR_SUPPORT_WIDGET* GetHeaderWidget() const { return headerWidget; }
    // Every editor in row order, the header first (built on demand).
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgets() const;
    // The editors of one kind, in creation order (built on demand).
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgetsOfKind(T_GUI_CEA_BLOCKS type) const;

    QList<CLASS_VIDEO_DATA_WIDGET*> GetVideoDataWidgets() const;
    QList<CLASS_AUDIO_DATA_WIDGETS*> GetAudioDataWidgets() const;
    QList<CLASS_SPEAKER_ALLOCATION_WIDGET*> GetSpeakerAllocationWidgets() const;
    QList<CLASS_COLORIMETRY_WIDGET*> GetColorimetryWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_CEA_WIDGET*> GetVendorSpecificWidgets() const;
    QList<CLASS_VIDEO_CAPABILITY_WIDGET*> GetVideoCapabilityWidgets() const;
    QList<CLASS_INFOFRAME_WIDGET*> GetInfoFrameWidgets() const;
    QList<CLASS_YCC_420_VIDEO_WIDGET*> GetYcc420VideoWidgets() const;
    QList<CLASS_YCC_420_CAPABILITY_MAP_WIDGET*> GetYcc420CapabilityMapWidgets() const;
    QList<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET*> GetVideoFormatPreferenceWidgets() const;
    QList<CLASS_HDR_STATIC_METADATA_WIDGET*> GetHdrStaticMetadataWidgets() const;
    QList<CLASS_HDR_DYNAMIC_METADATA_WIDGET*> GetHdrDynamicMetadataWidgets() const;
    QList<CLASS_ROOM_CONFIGURATION_WIDGET*> GetRoomConfigurationWidgets() const;
    QList<CLASS_SPEAKER_LOCATION_WIDGET*> GetSpeakerLocationWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET*> GetVendorSpecificVideoWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET*> GetVendorSpecificAudioWidgets() const;
    QList<CLASS_HDMI_14B_VENDOR_SPECIFIC*> GetHdmi14bVendorSpecificWidgets() const;
    QList<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET*> GetHdmiForumVendorSpecificWidgets() const;
    QList<CLASS_DETAILED_TIMING_WIDGET*> GetDetailedTimingWidgets() const;

    // True for the kinds whose editors' changes reach the space check.
    static Bool IsRelayedKind(T_GUI_CEA_BLOCKS type);

    // The extension as it was loaded, given once its header and rows are in
    // place: what the header shows then, and the rows, are "not edited".
    void SetLoadedExtension(const QByteArray& bytes);
    QByteArray GetLoadedExtension() const { return loadedExtension; }
    // True while nothing of a loaded extension is edited: the header gives
    // what it gave right after the load, every row is a loaded block still
    // held, and none was added or deleted. The extension is then written as
    // it was loaded, frame included (revision, offsets, padding, blocks that
    // have no editor). Asking changes nothing.
    Bool IsUntouched() const;

    // The loaded 18-byte descriptors of the detailed timing area that are
    // not detailed timings (serial number, dummy, ...): no editor shows
    // them; they are written back as they are, behind the detailed timings.
    void SetDescriptorsAfterDetailedTimings(const QByteArray& descriptors) { keptDescriptors = descriptors; }
    QByteArray GetDescriptorsAfterDetailedTimings() const { return keptDescriptors; }

public slots:
    // Shows the editor of one row (the header's row is 0) and hides the rest.
    // While the pane is hidden the row is only remembered: its editor is
    // built when the pane is shown.
    void SLOT_ChangeWidget(SDWord currentWidgetIndex);

signals:
    void SIGNAL_ConfigurationChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One block of the pane, in row order: its editor once built, and for a
    // loaded block what writes it as it was loaded.
    struct T_ENTRY
    {
        T_GUI_CEA_BLOCKS kind = GUI_CEA_HEADER;
        CLASS_ABSTRACT_EDID_WIDGET* editor = nullptr;
        T_HELD_ROW<T_WRITE> held;
    };

    template <class EDITOR> QList<EDITOR*> Typed(T_GUI_CEA_BLOCKS type) const
    {
        QList<EDITOR*> typed;
        for (CLASS_ABSTRACT_EDID_WIDGET* editor : GetWidgetsOfKind(type))
            typed.append(static_cast<EDITOR*>(editor));
        return typed;
    }
    // Builds the editor of an entry, in its place among the built editors,
    // shown only when its row is the current one.
    // The getters build on demand, so this is const: the pane only
    // completes what it already shows as rows.
    void Build(T_ENTRY* entry) const;
    T_ENTRY* EntryOf(T_GUI_CEA_BLOCKS type, SDWord index) const;

    QVBoxLayout* layout;
    // Every block in row order, the header first.
    QList<T_ENTRY*> entries;
    CLASS_MONITOR_SUPPORT_WIDGET* headerWidget;
    // The blocks of each kind in creation order (index = kind; 0 unused).
    QList<T_ENTRY*> entriesOfKind[GUI_CEA_BLOCK_COUNT];
    QList<T_GUI_CEA_BLOCKS> blockTypes;
    SDWord currentRow = 0;
    QByteArray keptDescriptors;
    QByteArray loadedExtension;
    // The header's byte 3 right after the load, and the number of rows then
    // (the header's not counted); -1 for an extension the user added.
    Byte loadedSupport = 0;
    SDWord loadedRows = -1;
};

#endif // GUI_CLASSADVANCEDCEAWIDGET_H
