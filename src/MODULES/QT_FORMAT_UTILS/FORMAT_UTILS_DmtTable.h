#ifndef FORMAT_UTILS_DMTTABLE_H
#define FORMAT_UTILS_DMTTABLE_H

// The VESA DMT timings (DMT IDs 0x01 to 0x58) as 88 format rows, ordered by
// resolution and then refresh rate, with the map from DMT ID to row.

#include <QHash>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_FormatTable.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

inline constexpr T_FORMAT_TABLE DMT_FORMAT_TABLE(&DmtFormatTableRows, DMT_FORMAT_TABLE_SIZE);

// DMT ID to row, 88 entries; built on first use.
class T_DMT_ID_MAP
{
public:
    const QHash<int, int>& Hash() const;
    int size() const { return Hash().size(); }
    bool contains(int dmtId) const { return Hash().contains(dmtId); }
    int value(int dmtId, int defaultRow) const { return Hash().value(dmtId, defaultRow); }
};

inline constexpr T_DMT_ID_MAP DMT_ID_TO_ROW{};

// Address of a row (0 to 87, not checked); valid until the program ends.
const T_FORMAT_PARAMETERS* GetDmtFormat(int row);

// Copy of the row with that DMT ID and *found true; the all-zero record and
// *found false when no row has the ID. found may be null.
T_FORMAT_PARAMETERS FindDmtFormatById(Word dmtId, Bool* found);
// The same, writing the record to *out (when out is not null).
void FindDmtFormatById(T_FORMAT_PARAMETERS* out, Word dmtId, Bool* found);

// DMT ID of a row; -1 above row 87, 0 for a negative row.
int GetDmtIdOfIndex(int row);

#endif // FORMAT_UTILS_DMTTABLE_H
