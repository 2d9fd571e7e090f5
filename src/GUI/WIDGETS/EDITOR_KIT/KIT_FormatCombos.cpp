#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"

#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

static void AddRow(QComboBox* combo, const T_FORMAT_PARAMETERS* row, int index, Bool noAspect)
{
    combo->addItem(GetFormatDisplayName(*row, false, noAspect), index);
}

void KitFillCeaVicCombo(QComboBox* combo, int lastRow, Bool noAspect)
{
    lastRow = qBound(1, lastRow, CEA_FORMAT_TABLE_SIZE - 1);
    for (int row = 1; row <= lastRow; ++row)
    {
        // Of a VIC's two rows (the 1/1.001 rate first), only the second is
        // listed: skip a row whose successor carries its VIC while its
        // predecessor does not.
        if (row != 1 && row != lastRow)
        {
            const Word vic = GetCeaFormat(row)->vic;
            if (GetCeaFormat(row + 1)->vic == vic && GetCeaFormat(row - 1)->vic != vic)
            {
                continue;
            }
        }
        AddRow(combo, GetCeaFormat(row), row, noAspect);
    }
}

void KitFillCeaAllRowsCombo(QComboBox* combo, Bool noAspect)
{
    for (int row = 0; row < CEA_FORMAT_TABLE_SIZE; ++row)
    {
        AddRow(combo, GetCeaFormat(row), row, noAspect);
    }
}

void KitFillDmtAllRowsCombo(QComboBox* combo, Bool noAspect)
{
    for (int row = 0; row < DMT_FORMAT_TABLE_SIZE; ++row)
    {
        AddRow(combo, GetDmtFormat(row), row, noAspect);
    }
}

void KitFillDmtIdCombo(QComboBox* combo, Bool noAspect)
{
    // The rows of IDs 1 to 80 stand in ascending ID order in the table; the
    // eight rows of IDs 81 to 88 are left out wherever they stand.
    for (int row = 0; row < DMT_FORMAT_TABLE_SIZE; ++row)
    {
        const int id = GetDmtIdOfIndex(row);
        if (id >= 1 && id <= 80)
        {
            AddRow(combo, GetDmtFormat(row), row, noAspect);
        }
    }
}

int HdmiVicToCeaRow(int hdmiVic)
{
    // 2160p30, 2160p25, 2160p24 (VICs 95, 94, 93) and 4096x2160p24 (VIC 98).
    static const int rows[4] = {145, 143, 142, 150};
    return hdmiVic >= 1 && hdmiVic <= 4 ? rows[hdmiVic - 1] : -1;
}

void KitFillHdmiVicCombo(QComboBox* combo, Bool noAspect)
{
    for (int hdmiVic = 1; hdmiVic <= 4; ++hdmiVic)
    {
        const int row = HdmiVicToCeaRow(hdmiVic);
        AddRow(combo, GetCeaFormat(row), row, noAspect);
    }
}

int KitFindItemByData(const QComboBox* combo, const QVariant& value)
{
    for (int i = 0; i < combo->count(); ++i)
    {
        if (combo->itemData(i) == value)
        {
            return i;
        }
    }
    return -1;
}

bool KitSelectItemByData(QComboBox* combo, const QVariant& value)
{
    const int index = KitFindItemByData(combo, value);
    if (index < 0)
    {
        return false;
    }
    combo->setCurrentIndex(index);
    return true;
}
