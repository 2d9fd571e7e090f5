#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{

// Row of the first table row carrying vic, or -1. Each VIC's first row lies at
// or after row vic (VIC 1 to 127) or vic + 7 (VIC 193 and up), so the search
// starts there; VIC 1's first row, row 0, lies before its start row.
int FindCeaRow(Word vic)
{
    int start = -1;
    if (vic >= 1 && vic <= 127)
    {
        start = vic;
    }
    else if (vic >= 193 && vic <= 236)
    {
        start = vic + 7;
    }
    if (start < 0)
    {
        return -1;
    }
    for (int row = start; row < CEA_FORMAT_TABLE_SIZE; row++)
    {
        if (CEA_FORMAT_TABLE[row].vic == vic)
        {
            return row;
        }
    }
    return -1;
}

T_FORMAT_PARAMETERS CopyOfRow(int row, Bool* found)
{
    if (found != nullptr)
    {
        *found = (row >= 0);
    }
    if (row < 0)
    {
        return T_FORMAT_PARAMETERS();
    }
    return CEA_FORMAT_TABLE[row];
}

} // namespace

const T_FORMAT_PARAMETERS* GetCeaFormat(int row)
{
    Q_ASSERT(row >= 0 && row < CEA_FORMAT_TABLE_SIZE);
    return &CEA_FORMAT_TABLE[row];
}

T_FORMAT_PARAMETERS FindCeaFormatByVic(Word vic, Bool* found)
{
    return CopyOfRow(FindCeaRow(vic), found);
}

T_FORMAT_PARAMETERS FindCeaFormatByVicAlternate(Word vic, Bool* found)
{
    int row = FindCeaRow(vic);
    if (row >= 0 && row + 1 < CEA_FORMAT_TABLE_SIZE && CEA_FORMAT_TABLE[row + 1].vic == vic)
    {
        row++;
    }
    return CopyOfRow(row, found);
}

void FindCeaFormatByVic(T_FORMAT_PARAMETERS* out, Word vic, Bool* found)
{
    T_FORMAT_PARAMETERS format = FindCeaFormatByVic(vic, found);
    if (out != nullptr)
    {
        *out = std::move(format);
    }
}

void FindCeaFormatByVicAlternate(T_FORMAT_PARAMETERS* out, Word vic, Bool* found)
{
    T_FORMAT_PARAMETERS format = FindCeaFormatByVicAlternate(vic, found);
    if (out != nullptr)
    {
        *out = std::move(format);
    }
}
