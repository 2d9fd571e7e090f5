/*
 * Keeps a list widget of chosen formats in step with a bit array. AddCurrentFormat sets the bit of
 * the combo's current item and appends its row. DeleteCurrentRow removes a row and clears its bit,
 * and Load rebuilds the rows from a loaded array. rowItems and rowBits run parallel to the list's
 * rows, index for index, and every method relies on that.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingStandardList.h"

CLASS_DISPLAYID_TIMING_STANDARD_LIST::CLASS_DISPLAYID_TIMING_STANDARD_LIST(
    QComboBox* combo, QListWidget* list, const T_TIMING_STANDARD_RULES& rules, QObject* parent)
    : QObject(parent), combo(combo), list(list), rules(rules), bits(rules.defaultBitCount)
{
}

bool CLASS_DISPLAYID_TIMING_STANDARD_LIST::AddCurrentFormat()
{
    const int item = combo->currentIndex();
    // A missing selection or a full list refuses the Add before any bit is touched.
    if (item < 0 || rowBits.size() >= rules.maxRows)
        return false;
    const int bit = rules.bitOfItem(item);
    // A negative bit means the item has no bit in the array.
    if (bit < 0)
        return false;
    const int listed = static_cast<int>(rowBits.indexOf(bit));
    if (listed >= 0)
    {
        // Listed already: one row per format, so deleting a row never clears
        // a bit another row still shows.
        list->setCurrentRow(listed);
        return false;
    }
    if (bit >= bits.size())
    {
        // A short loaded array grows (in whole bytes) to hold the bit.
        bits.resize((bit / 8 + 1) * 8);
    }
    bits.setBit(bit);
    QListWidgetItem* rowItem = new QListWidgetItem(combo->currentText());
    list->addItem(rowItem);
    rowItems.append(rowItem);
    rowBits.append(bit);
    return true;
}

bool CLASS_DISPLAYID_TIMING_STANDARD_LIST::DeleteCurrentRow()
{
    const int row = list->currentRow();
    if (row < 0 || row >= rowBits.size())
        return false;
    delete list->takeItem(row);
    rowItems.removeAt(row);
    const int bit = rowBits.takeAt(row);
    // Guarded so that clearBit stays inside the array.
    if (bit < bits.size())
        bits.clearBit(bit);
    return true;
}

void CLASS_DISPLAYID_TIMING_STANDARD_LIST::Load(const QBitArray& loaded)
{
    list->clear();
    rowItems.clear();
    rowBits.clear();
    // The loaded array is kept whole, so bits without a row go back unchanged.
    bits = loaded;
    for (int bit = 0; bit < bits.size(); ++bit)
    {
        // A set bit that the rules give no row stays set but is not listed.
        if (!bits.testBit(bit) || !rules.rowOfBit(bit))
            continue;
        QListWidgetItem* rowItem = new QListWidgetItem(rules.textOfBit(bit));
        list->addItem(rowItem);
        rowItems.append(rowItem);
        rowBits.append(bit);
    }
}
