#ifndef GUI_HELDEDITORROWS_H
#define GUI_HELDEDITORROWS_H

// The row logic the CEA-861 and DisplayID panes share. Each pane keeps its
// blocks as entries in row order; an entry's editor is null until it is first
// needed, and build(entry) makes it. The functions below show, select and
// build the rows' editors the same way in both panes.
//
// A loaded block stays held as the bytes it was loaded from after its editor
// is built: opening a row is never an edit. It is written from its editor
// while the editor gives other bytes than it gave right after its fill; an
// edit undone by hand gives the loaded bytes back. The base block's pane
// holds each run of its bytes with the same record (T_HELD_ROW) and the same
// rule (HeldRowsIsHeld).

#include <functional>

#include <QByteArray>
#include <QList>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// The row the user chose: every built editor is hidden, the chosen one is
// built and shown. A hidden pane builds it when it is shown instead.
template <class ENTRY, class BUILD>
void HeldRowsChange(const QList<ENTRY*>& entries, SDWord& currentRow, SDWord index, bool paneVisible,
                    BUILD build)
{
    if (entries.isEmpty() || index < 0 || index >= entries.size())
    {
        return;
    }
    currentRow = index;
    for (ENTRY* entry : entries)
    {
        if (entry->editor != nullptr)
            entry->editor->hide();
    }
    ENTRY* current = entries.at(index);
    if (current->editor == nullptr && !paneVisible)
    {
        return; // built when the pane is shown
    }
    build(current);
    current->editor->show();
}

// The current row without building anything: only built editors change.
template <class ENTRY> void HeldRowsSetCurrent(const QList<ENTRY*>& entries, SDWord& currentRow, SDWord row)
{
    if (row < 0 || row >= entries.size())
    {
        return;
    }
    currentRow = row;
    for (ENTRY* entry : entries)
    {
        if (entry->editor != nullptr)
            entry->editor->setVisible(entry == entries.at(row));
    }
}

// The pane is shown: the current row's editor is built if it is not yet.
template <class ENTRY, class BUILD>
void HeldRowsShowCurrent(const QList<ENTRY*>& entries, SDWord currentRow, BUILD build)
{
    if (currentRow >= 0 && currentRow < entries.size() && entries.at(currentRow)->editor == nullptr)
    {
        build(entries.at(currentRow));
        entries.at(currentRow)->editor->show();
    }
}

// Every row's editor, built where it was not.
template <class ENTRY, class BUILD>
QList<CLASS_ABSTRACT_EDID_WIDGET*> HeldRowsBuildAll(const QList<ENTRY*>& entries, BUILD build)
{
    QList<CLASS_ABSTRACT_EDID_WIDGET*> built;
    for (ENTRY* entry : entries)
    {
        build(entry);
        built.append(entry->editor);
    }
    return built;
}

// What an entry of a pane holds besides its editor: the functions the loader
// gave for a loaded block, what its editor gave right after its fill, and
// whether an action of the user marked it edited whatever its editor gives
// (a switch of EDID version, for the sections read through the version).
template <class WRITE, class EDITOR = CLASS_ABSTRACT_EDID_WIDGET> struct T_HELD_ROW
{
    // Fills the editor once it is built (dropped after the fill).
    std::function<void(EDITOR* editor)> fill;
    // Writes or copies the block as it was loaded; empty for a block the
    // user added.
    WRITE write;
    // The bytes the editor gives for its block (compared, never saved).
    std::function<QByteArray(EDITOR* editor)> output;
    QByteArray filled;
    Bool edited = false;
};

// Fills a newly built editor; what it gives right after is what "not
// edited" means.
template <class ENTRY> void HeldRowsFill(ENTRY* entry)
{
    if (entry->held.fill)
    {
        const auto fill = std::move(entry->held.fill);
        entry->held.fill = nullptr;
        fill(entry->editor);
        if (entry->held.output)
            entry->held.filled = entry->held.output(entry->editor);
    }
}

// True while an entry's block is written as it was loaded: a loaded block
// whose editor is not built, or is built, not marked edited, and gives what
// it gave right after its fill (a loaded block without an output function is
// held only until its editor is built). Asking changes nothing: an editor
// that gives its first bytes again after an edit is held again. asEdited
// answers as if every built editor had been edited (what the editors
// themselves give). now gives the entry's output, asked only when needed
// (rows that share one editor ask it once for all).
template <class ENTRY, class NOW> Bool HeldRowsIsHeldNow(const ENTRY* entry, Bool asEdited, NOW now)
{
    if (entry == nullptr || !entry->held.write)
        return false;
    if (entry->editor == nullptr)
        return true;
    if (asEdited || entry->held.edited || !entry->held.output)
        return false;
    return now() == entry->held.filled;
}

// The same, the entry's output asked from its own function.
template <class ENTRY> Bool HeldRowsIsHeld(const ENTRY* entry, Bool asEdited)
{
    return HeldRowsIsHeldNow(entry, asEdited, [entry]() { return entry->held.output(entry->editor); });
}

// True while every row of a loaded pane (the header's row, the first, not
// counted) is a loaded block still held, and none was added or deleted
// since loadedRows rows were loaded.
template <class ENTRY> Bool HeldRowsAllHeld(const QList<ENTRY*>& entries, SDWord loadedRows)
{
    if (loadedRows < 0 || entries.size() - 1 != loadedRows)
        return false;
    for (int i = 1; i < entries.size(); ++i)
    {
        if (!HeldRowsIsHeld(entries.at(i), false))
            return false;
    }
    return true;
}

#endif // GUI_HELDEDITORROWS_H
