/*
 * Holds the DMT rows and looks a row up by its DMT ID through a hash that is built once, on the
 * first lookup, from the per-row ID table; each lookup gives a copy of the row, or the all-zero
 * record when the ID is unknown.
 */
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

const QHash<int, int>& T_DMT_ID_MAP::Hash() const
{
    // A function-local static, so the hash is built only on the first call and shared by every
    // later call. insert replaces an existing key, so if two rows carried the same ID, the later
    // row would win.
    static const QHash<int, int> MAP = []()
    {
        QHash<int, int> map;
        map.reserve(DMT_FORMAT_TABLE_SIZE);
        for (int row = 0; row < DMT_FORMAT_TABLE_SIZE; row++)
        {
            map.insert(DMT_ID_OF_ROW[row], row);
        }
        return map;
    }();
    return MAP;
}

const T_FORMAT_PARAMETERS* GetDmtFormat(int row)
{
    Q_ASSERT(row >= 0 && row < DMT_FORMAT_TABLE_SIZE);
    return &DMT_FORMAT_TABLE[row];
}

T_FORMAT_PARAMETERS FindDmtFormatById(Word dmtId, Bool* found)
{
    // An ID with no row gives -1, which the next two tests turn into found false and the empty
    // record.
    const int row = DMT_ID_TO_ROW.value(dmtId, -1);
    if (found != nullptr)
    {
        *found = (row >= 0);
    }
    if (row < 0)
    {
        return T_FORMAT_PARAMETERS();
    }
    return DMT_FORMAT_TABLE[row];
}

void FindDmtFormatById(T_FORMAT_PARAMETERS* out, Word dmtId, Bool* found)
{
    T_FORMAT_PARAMETERS format = FindDmtFormatById(dmtId, found);
    if (out != nullptr)
    {
        *out = std::move(format);
    }
}

int GetDmtIdOfIndex(int row)
{
    if (row >= DMT_FORMAT_TABLE_SIZE)
    {
        return -1;
    }
    if (row < 0)
    {
        return 0;
    }
    // Every row has exactly one ID, so the row's own entry is the one that maps to it.
    return DMT_ID_OF_ROW[row];
}
