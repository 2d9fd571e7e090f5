#ifndef KIT_CEAVICSELECTOR_H
#define KIT_CEAVICSELECTOR_H

// The CEA format selector of the page-list editors: one item per VIC of the
// CEA-861 table (item data: the table row). A VIC the table lacks is shown
// as an extra item "Reserved (n)" that keeps the code, so a load and a save
// give it back unchanged.

#include <QComboBox>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// Fills the combo with the 154 VIC items; the first (VIC 1) is current.
void KitFillCeaVicSelector(QComboBox* combo);
// Selects the item of the VIC (for a VIC with two rows, the listed second
// row); a VIC the table lacks gets its "Reserved (n)" item.
void KitSelectCeaVic(QComboBox* combo, DWord vic);
// The format of the current item: its table row, or, for a kept code, a
// zeroed format carrying only that VIC.
T_FORMAT_PARAMETERS KitSelectedCeaFormat(const QComboBox* combo);

#endif // KIT_CEAVICSELECTOR_H
