#ifndef KIT_TIMINGCODES_H
#define KIT_TIMINGCODES_H

// Lists of one-byte timing codes of one code type (0 DMT IDs, 1 CEA-861
// VICs, 2 HDMI VICs, 3 none defined), as the DisplayID timing code block and
// the stereo interface's code groups keep them: a format combo offering the
// formats of the code type, and a list widget with one row per code that
// runs parallel to a code list and an item list.
//
// A code the format tables do not hold gets a row "Reserved (n)" and stays
// in the code list, so it is written back unchanged.

#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// How the CEA-861 formats are offered and named.
enum T_KIT_CEA_CODE_LISTING
{
    // One item per VIC (the integer-rate row of a two-row VIC), with the
    // aspect ratio in the name; a code is named by that same row.
    KIT_CEA_ONE_ROW_PER_VIC,
    // Every row of the table (two items for a two-row VIC), without the
    // aspect ratio; a code is named by its first row.
    KIT_CEA_ALL_ROWS
};

// Clears the combo and fills it with the formats of the code type (item data:
// the table row, or the HDMI VIC); for code type 3 it stays empty and is
// disabled.
void KitFillTimingCodeFormats(QComboBox* combo, int codeType, T_KIT_CEA_CODE_LISTING listing);
// The code of the combo's current format: the DMT ID, the VIC or the HDMI
// VIC; -1 when there is none (empty combo, code type 3).
int KitCodeOfChosenFormat(const QComboBox* combo, int codeType);
// The row text of a code: the name of its format, "Reserved (n)" when the
// tables have none.
QString KitTimingCodeName(int code, int codeType, T_KIT_CEA_CODE_LISTING listing);

// The list widget with its parallel code and item lists.
struct T_KIT_TIMING_CODE_ROWS
{
    QListWidget* list = nullptr;
    QList<int>* codes = nullptr;
    QList<QListWidgetItem*>* items = nullptr;
};

// Appends a row with text and the code.
void KitAppendTimingCode(const T_KIT_TIMING_CODE_ROWS& rows, int code, const QString& text);
// Removes the current row with its code; false when no row is current.
bool KitDeleteCurrentTimingCode(const T_KIT_TIMING_CODE_ROWS& rows);
// Removes every row; returns how many there were.
int KitClearTimingCodes(const T_KIT_TIMING_CODE_ROWS& rows);

#endif // KIT_TIMINGCODES_H
