#ifndef GUI_TIMINGSTANDARDLIST_H
#define GUI_TIMINGSTANDARDLIST_H

// The list of chosen formats of the VESA and CEA timing standard editors,
// backed by the block's bit array: a combo box of formats, a list with one
// row per set bit, "Add" and "Delete".
//
// The bit array is what the editor writes; rows and bits move together. A
// format already listed is not added again (its row is selected instead), so
// deleting a row clears a bit no other row shows. The array grows to hold a
// bit that lies beyond its end; bits no row shows (codes the combo lacks)
// are written back as they were loaded.

#include <functional>

#include <QBitArray>
#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QObject>

class CLASS_DISPLAYID_TIMING_STANDARD_LIST : public QObject
{
    Q_OBJECT

public:
    // bitOfItem: the bit of combo item i; textOfBit: the row text of bit k
    // (empty when the combo has no item for it), rowOfBit: whether bit k gets
    // a row when loaded. maxRows: the list holds at most that many rows.
    typedef struct _TIMING_STANDARD_RULES
    {
        int defaultBitCount;
        int maxRows;
        std::function<int(int)> bitOfItem;
        std::function<QString(int)> textOfBit;
        std::function<bool(int)> rowOfBit;
    } T_TIMING_STANDARD_RULES;

    CLASS_DISPLAYID_TIMING_STANDARD_LIST(QComboBox* combo, QListWidget* list,
                                         const T_TIMING_STANDARD_RULES& rules, QObject* parent);

    // Appends the combo's current format; false when it is listed already or
    // the list is full.
    bool AddCurrentFormat();
    // Deletes the list's current row; false when there is none.
    bool DeleteCurrentRow();
    // Rows for the set bits of bits, which becomes the editor's array.
    void Load(const QBitArray& bits);

    QBitArray GetBits() const { return bits; }
    QList<int> GetRowBits() const { return rowBits; }

private:
    QComboBox* combo;
    QListWidget* list;
    T_TIMING_STANDARD_RULES rules;
    QBitArray bits;
    QList<QListWidgetItem*> rowItems;
    QList<int> rowBits;
};

#endif // GUI_TIMINGSTANDARDLIST_H
