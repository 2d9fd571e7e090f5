/*
 * Fills and reads the widgets that edit lists of one-byte timing codes of one code type. A format
 * combo offers the formats of the code type, and KitCodeOfChosenFormat turns its current item into
 * a code. KitTimingCodeName gives the row text for a code. The remaining functions keep a list
 * widget and its code and item lists in step: row i of the widget, element i of codes and element
 * i of items always describe the same entry.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TimingCodes.h"

#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

namespace
{
enum
{
    // These values match the codeType numbers callers pass; 3 or any other value falls to the
    // default branches.
    CODE_TYPE_DMT = 0,
    CODE_TYPE_CEA = 1,
    CODE_TYPE_HDMI = 2
};
} // namespace

void KitFillTimingCodeFormats(QComboBox* combo, int codeType, T_KIT_CEA_CODE_LISTING listing)
{
    combo->clear();
    // Enabling comes first so that a combo disabled for code type 3 works again after the type
    // changes.
    combo->setEnabled(true);
    switch (codeType)
    {
    case CODE_TYPE_DMT:
        KitFillDmtAllRowsCombo(combo, true);
        break;
    case CODE_TYPE_CEA:
        if (listing == KIT_CEA_ONE_ROW_PER_VIC)
            KitFillCeaVicCombo(combo, CEA_FORMAT_TABLE_SIZE - 1, false);
        else
            KitFillCeaAllRowsCombo(combo, true);
        break;
    case CODE_TYPE_HDMI:
        KitFillHdmiVicCombo(combo, true);
        break;
    default:
        combo->setEnabled(false);
        break;
    }
}

int KitCodeOfChosenFormat(const QComboBox* combo, int codeType)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return -1;
    const QVariant data = combo->itemData(index);
    switch (codeType)
    {
    case CODE_TYPE_DMT:
        // Item data is the table row; DMT rows are turned into DMT IDs, and CEA rows give the vic
        // stored in that row.
        return data.isValid() ? GetDmtIdOfIndex(data.toInt()) : -1;
    case CODE_TYPE_CEA:
        return data.isValid() ? static_cast<int>(GetCeaFormat(data.toInt())->vic) : -1;
    case CODE_TYPE_HDMI:
        // The four HDMI formats stand in HDMI VIC order.
        return index + 1;
    default:
        return -1;
    }
}

QString KitTimingCodeName(int code, int codeType, T_KIT_CEA_CODE_LISTING listing)
{
    Bool found = false;
    T_FORMAT_PARAMETERS format;
    Bool noAspect = true;
    // Codes are single bytes, so anything outside 0 to 255 is never looked up and is named
    // "Reserved".
    if (code >= 0 && code <= 0xFF)
    {
        switch (codeType)
        {
        case CODE_TYPE_DMT:
            format = FindDmtFormatById(static_cast<Word>(code), &found);
            break;
        case CODE_TYPE_CEA:
            if (listing == KIT_CEA_ONE_ROW_PER_VIC)
            {
                format = FindCeaFormatByVicAlternate(static_cast<Word>(code), &found);
                // Only this listing names the format with its aspect ratio, as the
                // one-item-per-VIC combo does.
                noAspect = false;
            }
            else
            {
                format = FindCeaFormatByVic(static_cast<Word>(code), &found);
            }
            break;
        case CODE_TYPE_HDMI:
            // A negative row means the HDMI VIC has no CEA table row, and found stays false.
            if (HdmiVicToCeaRow(code) >= 0)
            {
                format = *GetCeaFormat(HdmiVicToCeaRow(code));
                found = true;
            }
            break;
        default:
            break;
        }
    }
    if (!found)
        return QStringLiteral("Reserved (%1)").arg(code);
    return GetFormatDisplayName(format, false, noAspect);
}

void KitAppendTimingCode(const T_KIT_TIMING_CODE_ROWS& rows, int code, const QString& text)
{
    auto* item = new QListWidgetItem(text, rows.list);
    rows.codes->append(code);
    rows.items->append(item);
}

bool KitDeleteCurrentTimingCode(const T_KIT_TIMING_CODE_ROWS& rows)
{
    const int row = rows.list->currentRow();
    if (row < 0 || row >= rows.codes->size())
        return false;
    // takeItem only detaches the item from the widget, so it is deleted here; the code and item
    // lists then drop the same index.
    delete rows.list->takeItem(row);
    rows.codes->removeAt(row);
    rows.items->removeAt(row);
    return true;
}

int KitClearTimingCodes(const T_KIT_TIMING_CODE_ROWS& rows)
{
    // The count is read before clearing. The item pointers are dropped along with the rows the
    // widget deletes, so the lists stay parallel.
    const int count = rows.codes->size();
    rows.list->clear();
    rows.codes->clear();
    rows.items->clear();
    return count;
}
