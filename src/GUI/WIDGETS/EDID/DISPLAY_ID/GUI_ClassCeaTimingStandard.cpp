/*
 * Edits a DisplayID CEA Timing Standard block through the shared timing-standard list, where each
 * set bit k is a row showing VIC k + 1. A fixed table maps bits 0 to 63 to rows of the format
 * combo. Three callbacks built from that table let the list turn a combo item into a bit, turn a
 * bit into its text, and decide which bits get a row. Loading and writing the bits are left to
 * LoadBits and WriteBits.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"

#include <QHash>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"

namespace
{
// Bit k (VIC k + 1) to the CEA-861 table row the combo shows for that VIC.
const QHash<int, int>& CeaTimingBitToRow()
{
    // Built once, on first use, with 64 entries for bits 0 to 63. Traced through the formulas: bit
    // 3 gives 2·3+1 = 7, bit 20 gives 20+16 = 36, and bit 40 gives 40+20 = 60.
    static const QHash<int, int> rows = []()
    {
        QHash<int, int> map;
        map.insert(0, 1);
        for (int k = 1; k <= 15; ++k)
            map.insert(k, 2 * k + 1);
        for (int k = 16; k <= 30; ++k)
            map.insert(k, k + 16);
        const int rows31[4] = {48, 49, 51, 53};
        for (int k = 0; k < 4; ++k)
            map.insert(31 + k, rows31[k]);
        for (int k = 35; k <= 44; ++k)
            map.insert(k, k + 20);
        const int rows45[10] = {66, 68, 70, 72, 74, 76, 77, 78, 79, 80};
        for (int k = 0; k < 10; ++k)
            map.insert(45 + k, rows45[k]);
        const int rows55[9] = {82, 84, 86, 88, 90, 91, 93, 95, 96};
        for (int k = 0; k < 9; ++k)
            map.insert(55 + k, rows55[k]);
        return map;
    }();
    return rows;
}
} // namespace

CLASS_CEA_TIMING_STANDARD_GUI::CLASS_CEA_TIMING_STANDARD_GUI(CLASS_CEA_TIMING_STANDARD* block,
                                                             QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("CEA Timing Standard"), parent),
      T_TIMING_STANDARD_EDITOR(block)
{
    KitQueued(addButton, &QPushButton::clicked, this, [this](bool) { SLOT_AddFormatTiming(); });
    KitQueued(deleteButton, &QPushButton::clicked, this, [this](bool) { SLOT_DeleteFormatTiming(); });
    InitWidget();
    InitBlockWidget();
}

CLASS_CEA_TIMING_STANDARD_GUI::~CLASS_CEA_TIMING_STANDARD_GUI() = default;

void CLASS_CEA_TIMING_STANDARD_GUI::InitBlockWidget()
{
    // One item per VIC 1-64 (rows 1 to 96), item data the table row.
    KitFillCeaVicCombo(formatCombo, 96, false);
    CLASS_DISPLAYID_TIMING_STANDARD_LIST::T_TIMING_STANDARD_RULES rules;
    rules.defaultBitCount = CLASS_CEA_TIMING_STANDARD::DEFAULT_BIT_COUNT;
    rules.maxRows = 245;
    rules.bitOfItem = [this](int item)
    {
        const int row = formatCombo->itemData(item).toInt();
        const QHash<int, int>& map = CeaTimingBitToRow();
        // Reverse lookup by scanning the whole table; it returns -1 when no entry holds the item's
        // row, so that item maps to no bit.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.value() == row)
                return it.key();
        return -1;
    };
    rules.textOfBit = [this](int bit)
    {
        const int item = KitFindItemByData(formatCombo, CeaTimingBitToRow().value(bit, -1));
        // The text is empty when the bit has no entry in the table or no combo item carries its
        // row.
        return item >= 0 ? formatCombo->itemText(item) : QString();
    };
    // VICs above 64 have no item: their bits are kept without a row.
    rules.rowOfBit = [](int bit) { return CeaTimingBitToRow().contains(bit); };
    // This is given mainLayout and the rules, and it runs after InitWidget in the constructor.
    BuildStandardList(this, mainLayout, QStringLiteral("CEA Timing Data"), rules);
}

void CLASS_CEA_TIMING_STANDARD_GUI::SLOT_AddFormatTiming()
{
    // The change signal is emitted only when the list reports that a row was added or deleted; a
    // refused add or delete leaves the block unchanged.
    if (formats->AddCurrentFormat())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_CEA_TIMING_STANDARD_GUI::SLOT_DeleteFormatTiming()
{
    if (formats->DeleteCurrentRow())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_CEA_TIMING_STANDARD_GUI::SLOT_UpdateTiming(CLASS_CEA_TIMING_STANDARD* ceaTiming)
{
    LoadBits(ceaTiming);
}

void CLASS_CEA_TIMING_STANDARD_GUI::SLOT_WriteTiming()
{
    WriteBits();
}
