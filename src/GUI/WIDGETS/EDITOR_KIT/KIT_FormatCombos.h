#ifndef KIT_FORMATCOMBOS_H
#define KIT_FORMATCOMBOS_H

// Combo boxes listing the format tables. Each item carries its table row as
// item data (Qt::UserRole); the text is the format's display name.

#include <QComboBox>
#include <QVariant>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// One item per CEA-861 VIC of rows 1 to lastRow: of a VIC's two rows only the
// second (integer-rate) row is listed; rows 1 and lastRow are always taken.
// With lastRow 243 the combo gets 154 items, VIC 1 first.
void KitFillCeaVicCombo(QComboBox* combo, int lastRow = 243, Bool noAspect = false);
// Every row of the CEA-861 table (244 items, row 0 first).
void KitFillCeaAllRowsCombo(QComboBox* combo, Bool noAspect = false);
// Every row of the DMT table (88 items).
void KitFillDmtAllRowsCombo(QComboBox* combo, Bool noAspect = true);
// The DMT rows of IDs 1 to 80 (item data: the row).
void KitFillDmtIdCombo(QComboBox* combo, Bool noAspect = true);
// HDMI VICs 1 to 4 (item data: the CEA table row of each).
void KitFillHdmiVicCombo(QComboBox* combo, Bool noAspect = false);

// The CEA-861 table row of HDMI VIC 1 to 4 (2160p30, 2160p25, 2160p24 and
// 4096x2160p24); -1 for any other code.
int HdmiVicToCeaRow(int hdmiVic);

// Index of the first item whose data equals value; -1 when none.
int KitFindItemByData(const QComboBox* combo, const QVariant& value);
// Makes that item current; false (and nothing changes) when none.
bool KitSelectItemByData(QComboBox* combo, const QVariant& value);

#endif // KIT_FORMATCOMBOS_H
