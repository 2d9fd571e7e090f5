#ifndef FORMAT_UTILS_CEATABLE_H
#define FORMAT_UTILS_CEATABLE_H

// The CTA-861 video formats of VICs 1 to 127 and 193 to 219 as 244 format rows
// in ascending VIC order. A VIC whose rate is 24, 30, 48, 60, 120 or 240 Hz has
// two adjacent rows: the 1/1.001-rate member first, the integer-rate member
// second. Interlaced VICs hold both fields doubled (vActive is the frame's).

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_FormatTable.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

inline constexpr T_FORMAT_TABLE CEA_FORMAT_TABLE(&CeaFormatTableRows, CEA_FORMAT_TABLE_SIZE);

// Address of a row (0 to 243, not checked); valid until the program ends.
const T_FORMAT_PARAMETERS* GetCeaFormat(int row);

// Copy of the first row carrying the VIC, searched from row vic (VIC 1 to 127)
// or vic + 7 (VIC 193 to 236), and *found true. So VIC 1 gives row 1, its
// 60 Hz row. The all-zero record and *found false when no row is found.
// found may be null.
T_FORMAT_PARAMETERS FindCeaFormatByVic(Word vic, Bool* found);
// As FindCeaFormatByVic, but a VIC with two rows gives its second, integer-rate row.
T_FORMAT_PARAMETERS FindCeaFormatByVicAlternate(Word vic, Bool* found);

// The same two lookups, writing the record to *out (when out is not null).
void FindCeaFormatByVic(T_FORMAT_PARAMETERS* out, Word vic, Bool* found);
void FindCeaFormatByVicAlternate(T_FORMAT_PARAMETERS* out, Word vic, Bool* found);

#endif // FORMAT_UTILS_CEATABLE_H
