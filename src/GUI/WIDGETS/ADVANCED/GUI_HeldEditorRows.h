#ifndef GUI_HELDEDITORROWS_H
#define GUI_HELDEDITORROWS_H

// The row logic the CEA-861 and DisplayID panes share. Each pane keeps its
// blocks as entries in row order; an entry's editor is null until it is first
// needed, and build(entry) makes it. The functions below show, select and
// build the rows' editors the same way in both panes.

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

#endif // GUI_HELDEDITORROWS_H
