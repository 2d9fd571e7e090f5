#ifndef GUI_CLASSADVANCEDDISPLAYIDWIDGET_H
#define GUI_CLASSADVANCEDDISPLAYIDWIDGET_H

// The pane of one DisplayID extension: the section header editor and one
// editor per data block, stacked, one shown at a time. Each data block editor
// works on a data block object that it owns (a new default block when the
// pane creates it); deleting the editor deletes its block. blockTypes holds
// the kind of every data block editor in row order, so the n-th entry of kind
// k stands for the n-th editor of kind k.
//
// A block the loader hands over is held, until its editor is first needed,
// by two functions: one that fills the editor once it is built, one that
// gives a copy of the block as it was loaded. Its editor is built when its
// row is first shown or when anything asks for it (the getters below build
// on demand), so opening a file builds only the editor that is shown.

#include <functional>

#include <QList>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_HeldEditorRows.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_DISPLAY_ID_HEADER;
class CLASS_ADDITIONAL_CEA_DATA_GUI;
class CLASS_CEA_TIMING_STANDARD_GUI;
class CLASS_DETAILED_TIMING_TYPE1;
class CLASS_DETAILED_TIMING_TYPE2;
class CLASS_DETAILED_TIMING_TYPE6;
class CLASS_DISPLAYID_PRODUCT_IDENTIFICATION;
class CLASS_DISPLAY_ID_TILED_DESCRIPTOR;
class CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI;
class CLASS_GUI_COLOR_CHARACTERISTICS;
class CLASS_GUI_DISPLAY_DEVICE;
class CLASS_GUI_DISPLAY_INTERFACE;
class CLASS_GUI_DISPLAY_PARAMETERS;
class CLASS_INTERFACE_POWER_SEQUENCING_GUI;
class CLASS_PRODUCT_SERIAL_NUMBER_GUI;
class CLASS_SHORT_TIMING_TYPE3;
class CLASS_SHORT_TIMING_TYPE4;
class CLASS_SHORT_TIMING_TYPE5;
class CLASS_STEREO_DISPLAY_INTERFACE_GUI;
class CLASS_TRANSFER_CHARACTERISTICS_GUI;
class CLASS_VENDOR_SPECIFIC_GUI;
class CLASS_VESA_TIMING_STANDARD_DMT;
class CLASS_VIDEO_TIMING_RANGE_GUI;
class CLASS_ABSTRACT_DATA_BLOCK;

class CLASS_ADVANCED_DISPLAYID_WIDGET : public QWidget
{
    Q_OBJECT

public:
    // Fills a newly built editor with the loaded block.
    typedef std::function<void(CLASS_ABSTRACT_EDID_WIDGET* editor)> T_FILL;
    // A new copy of the loaded block, as it was loaded, for an extension
    // being assembled (which then owns it).
    typedef std::function<CLASS_ABSTRACT_DATA_BLOCK*()> T_WRITE;
    // The bytes a built editor gives for its block: compared with what it
    // gave right after its fill to tell whether the user edited it.
    typedef std::function<QByteArray(CLASS_ABSTRACT_EDID_WIDGET* editor)> T_OUTPUT;

    explicit CLASS_ADVANCED_DISPLAYID_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_DISPLAYID_WIDGET() override;

    // Creates the editor of a kind, on a new default block of the kind's
    // class, as the pane's last editor; nothing for a value that is no kind.
    void CreateBlock(T_GUI_DISPLAY_ID_BLOCKS type);
    // Deletes the index-th editor of a kind (later) with the block it holds;
    // nothing for the header, a value that is no kind or an index with no
    // editor.
    void DeleteBlock(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index);
    // A loaded data block as the pane's last block, its editor not built
    // yet; false, and nothing added, for the header or a value that is no
    // kind.
    // output tells what the editor gives once built (see IsBlockHeld).
    Bool AddLoadedBlock(T_GUI_DISPLAY_ID_BLOCKS type, T_FILL fill, T_WRITE write,
                        T_OUTPUT output = T_OUTPUT());
    // The editor of the index-th block of a kind if it is built, else null
    // (nothing is built).
    CLASS_ABSTRACT_EDID_WIDGET* GetBuiltEditor(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index) const;
    // True while the index-th block of a kind is written as it was loaded:
    // its editor is not built, or is built and still gives what it gave
    // right after its fill (an edit undone by hand gives the loaded bytes
    // back; asking changes nothing). asEdited answers as if every built
    // editor had been edited.
    Bool IsBlockHeld(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index, Bool asEdited = false) const;
    // A copy of the index-th block of a kind as it was loaded; null when
    // there is no such loaded block.
    CLASS_ABSTRACT_DATA_BLOCK* WriteLoadedBlock(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index) const;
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

    // The extension as it was loaded, given once its header and rows are in
    // place: what the header shows then, and the rows, are "not edited".
    void SetLoadedExtension(const QByteArray& bytes);
    QByteArray GetLoadedExtension() const { return loadedExtension; }
    // True while nothing of a loaded extension is edited: the header gives
    // what it gave right after the load, every row is a loaded block still
    // held, and none was added or deleted. The extension is then written as
    // it was loaded, its section header, padding and blocks without editors
    // included. Asking changes nothing.
    Bool IsUntouched() const;

    QList<T_GUI_DISPLAY_ID_BLOCKS> GetBlockTypes() const { return blockTypes; }
    CLASS_DISPLAY_ID_HEADER* GetHeaderWidget() const { return headerWidget; }
    // Every editor in row order, the header first (built on demand).
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgets() const;
    // The editors of one kind, in creation order (built on demand).
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgetsOfKind(T_GUI_DISPLAY_ID_BLOCKS type) const;

    QList<CLASS_DISPLAYID_PRODUCT_IDENTIFICATION*> GetProductIdentificationWidgets() const;
    QList<CLASS_GUI_DISPLAY_PARAMETERS*> GetDisplayParametersWidgets() const;
    QList<CLASS_GUI_COLOR_CHARACTERISTICS*> GetColorCharacteristicsWidgets() const;
    QList<CLASS_DETAILED_TIMING_TYPE1*> GetTimingTypeIWidgets() const;
    QList<CLASS_DETAILED_TIMING_TYPE2*> GetTimingTypeIIWidgets() const;
    QList<CLASS_SHORT_TIMING_TYPE3*> GetTimingTypeIIIWidgets() const;
    QList<CLASS_SHORT_TIMING_TYPE4*> GetTimingTypeIVWidgets() const;
    QList<CLASS_VESA_TIMING_STANDARD_DMT*> GetVesaTimingStandardWidgets() const;
    QList<CLASS_CEA_TIMING_STANDARD_GUI*> GetCeaTimingStandardWidgets() const;
    QList<CLASS_VIDEO_TIMING_RANGE_GUI*> GetVideoTimingRangeLimitsWidgets() const;
    QList<CLASS_PRODUCT_SERIAL_NUMBER_GUI*> GetProductSerialNumberWidgets() const;
    QList<CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI*> GetGeneralPurposeAsciiStringWidgets() const;
    QList<CLASS_GUI_DISPLAY_DEVICE*> GetDisplayDeviceWidgets() const;
    QList<CLASS_INTERFACE_POWER_SEQUENCING_GUI*> GetInterfacePowerSequencingWidgets() const;
    QList<CLASS_TRANSFER_CHARACTERISTICS_GUI*> GetTransferCharacteristicsWidgets() const;
    QList<CLASS_GUI_DISPLAY_INTERFACE*> GetDisplayInterfaceWidgets() const;
    QList<CLASS_STEREO_DISPLAY_INTERFACE_GUI*> GetStereoDisplayInterfaceWidgets() const;
    QList<CLASS_SHORT_TIMING_TYPE5*> GetTimingTypeVWidgets() const;
    QList<CLASS_DISPLAY_ID_TILED_DESCRIPTOR*> GetTiledDisplayTopologyWidgets() const;
    QList<CLASS_DETAILED_TIMING_TYPE6*> GetTimingTypeVIWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_GUI*> GetVendorSpecificWidgets() const;
    QList<CLASS_ADDITIONAL_CEA_DATA_GUI*> GetAdditionalCeaDataWidgets() const;

    // True for the kinds whose editors' changes reach the space check.
    static Bool IsRelayedKind(T_GUI_DISPLAY_ID_BLOCKS type);

public slots:
    // Removes the blockPosition-th entry equal to blockType from the kind list.
    void DeleteBlockfromList(T_GUI_DISPLAY_ID_BLOCKS blockType, SDWord blockPosition);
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
    // loaded block what copies it as it was loaded.
    struct T_ENTRY
    {
        T_GUI_DISPLAY_ID_BLOCKS kind = GUI_DISPLAY_ID_HEADER;
        CLASS_ABSTRACT_EDID_WIDGET* editor = nullptr;
        T_HELD_ROW<T_WRITE> held;
    };

    template <class EDITOR> QList<EDITOR*> Typed(T_GUI_DISPLAY_ID_BLOCKS type) const
    {
        QList<EDITOR*> typed;
        for (CLASS_ABSTRACT_EDID_WIDGET* editor : GetWidgetsOfKind(type))
            typed.append(static_cast<EDITOR*>(editor));
        return typed;
    }
    // Builds the editor of an entry, in its place among the built editors,
    // shown only when its row is the current one. The getters build on
    // demand, so this is const: the pane only completes what it already
    // shows as rows.
    void Build(T_ENTRY* entry) const;
    T_ENTRY* EntryOf(T_GUI_DISPLAY_ID_BLOCKS type, SDWord index) const;

    QVBoxLayout* layout;
    // Every block in row order, the header first.
    QList<T_ENTRY*> entries;
    CLASS_DISPLAY_ID_HEADER* headerWidget;
    // The blocks of each kind in creation order (index = kind; 0 unused).
    QList<T_ENTRY*> entriesOfKind[GUI_DISPLAY_ID_BLOCK_COUNT];
    QList<T_GUI_DISPLAY_ID_BLOCKS> blockTypes;
    SDWord currentRow = 0;
    QByteArray loadedExtension;
    // What the header gave right after the load, and the number of rows then
    // (the header's not counted); -1 for an extension the user added.
    QString loadedHeader;
    SDWord loadedRows = -1;
};

#endif // GUI_CLASSADVANCEDDISPLAYIDWIDGET_H
