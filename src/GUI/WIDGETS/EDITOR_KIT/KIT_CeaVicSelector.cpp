/*
 * Fills, selects and reads a CEA format combo whose item data is a table row. A VIC without a row
 * gets an appended item with data -1 and the code in a second role, which KitSelectedCeaFormat
 * turns into a format holding only that VIC.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CeaVicSelector.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{
// Item data of a kept code: no table row; the code is in the next role.
const int keptCodeRow = -1;
const int keptCodeRole = Qt::UserRole + 1;
} // namespace

void KitFillCeaVicSelector(QComboBox* combo)
{
    KitFillCeaVicCombo(combo, 243, false);
    combo->setCurrentIndex(0);
}

void KitSelectCeaVic(QComboBox* combo, DWord vic)
{
    Bool found = false;
    const T_FORMAT_PARAMETERS format = FindCeaFormatByVicAlternate(static_cast<Word>(vic), &found);
    // A VIC above 0xFFFF would be cut by the Word cast and could match another row, so it skips
    // the table and is kept as it is.
    if (found && vic <= 0xFFFF)
    {
        const int index = KitFindItemByData(combo, int(format.tableRow));
        if (index >= 0)
        {
            combo->setCurrentIndex(index);
            return;
        }
    }
    // An item already added for the same kept code is reused, so repeated loads add no duplicates.
    for (int i = 0; i < combo->count(); ++i)
    {
        if (combo->itemData(i).toInt() == keptCodeRow && combo->itemData(i, keptCodeRole).toUInt() == vic)
        {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->addItem(QStringLiteral("Reserved (%1)").arg(vic), keptCodeRow);
    combo->setItemData(combo->count() - 1, vic, keptCodeRole);
    combo->setCurrentIndex(combo->count() - 1);
}

T_FORMAT_PARAMETERS KitSelectedCeaFormat(const QComboBox* combo)
{
    const QVariant data = combo->currentData();
    // Negative data marks a kept item; only a real row reaches GetCeaFormat.
    if (data.isValid() && data.toInt() >= 0)
        return *GetCeaFormat(data.toInt());
    T_FORMAT_PARAMETERS kept{};
    kept.vic = static_cast<Word>(combo->currentData(keptCodeRole).toUInt());
    return kept;
}
