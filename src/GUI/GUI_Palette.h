#ifndef GUI_PALETTE_H
#define GUI_PALETTE_H

// The named colours of the application style sheet and their values. The
// sheet is written with the names; ReplacePaletteNames turns it into a sheet
// Qt can read.

#include <QList>
#include <QPair>
#include <QString>

// Name and value of every palette colour, in the order the replacements run.
// A name that is the start of a longer name (SLATE_GREY_50, BLUE_DEVICE) comes
// after the longer ones, so no stray tail is left behind a value.
const QList<QPair<QString, QString>>& GetPaletteColors();

// Every occurrence of every palette name replaced by its value,
// case-sensitively, in palette order.
QString ReplacePaletteNames(QString styleSheet);

#endif // GUI_PALETTE_H
