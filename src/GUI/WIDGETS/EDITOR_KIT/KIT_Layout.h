#ifndef KIT_LAYOUT_H
#define KIT_LAYOUT_H

// Rows the editors repeat: a caption with its control, the "Revision" and
// "Flags" rows of the DisplayID editors, labels with a style, queued
// connections.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QSpinBox>
#include <QString>
#include <QWidget>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// A caption label at (row, column) spanning captionSpan columns, and the
// control right of it spanning controlSpan columns. The label is returned;
// it has no parent until the grid adopts it.
QLabel* KitAddCaptionRow(QGridLayout* grid, int row, const QString& caption, QWidget* control, int column = 0,
                         int captionSpan = 2, int controlSpan = 2);

// A label showing text with the given style sheet (none when empty).
QLabel* KitMakeLabel(const QString& text, const char* styleSheet = nullptr);

// The row of a page list: its caption, the page selector, "Add" and
// "Delete", appended to layout.
void KitAddSelectorRow(QBoxLayout* layout, const QString& caption, QWidget* selector, QWidget* addButton,
                       QWidget* deleteButton);

// A "Delete" button that acts on a list's current row is enabled only while
// the list has a current row (it would do nothing otherwise).
void KitEnableWithCurrentRow(QAbstractButton* button, QListWidget* list);

// The "Revision" spin (0 to 7, initial value initialRevision) at firstRow and,
// when flags is not null, the "Flags" spin (0 to 31, initial 0) below it:
// label in columns 0-1, spin in columns 2-3. Returns the next free row.
int KitAddRevisionFlagsRows(QGridLayout* grid, int firstRow, QSpinBox** revision, int initialRevision,
                            QSpinBox** flags);

// The program's own connections between an editor's objects run queued: the
// slot runs on a later pass of the event loop, after the emitter returned.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection KitQueued(Sender* sender, Signal signal, Receiver* receiver, Slot slot)
{
    return QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection);
}

#endif // KIT_LAYOUT_H
