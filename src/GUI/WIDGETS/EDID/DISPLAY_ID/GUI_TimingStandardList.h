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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Icons.h"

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

// The block side of the VESA and CEA timing standard editors: the format
// combo, the list, "Add" and "Delete", their layout below the editor's title,
// and the load and write of the block's bit array. An editor derives from
// CLASS_ABSTRACT_EDID_WIDGET first and from this second, fills formatCombo
// and calls BuildStandardList with its rules.
template <class BLOCK> class T_TIMING_STANDARD_EDITOR : public T_KIT_DISPLAYID_FRAME<BLOCK>
{
public:
    // The bit array the write stores.
    QBitArray GetBits() const { return formats->GetBits(); }

protected:
    explicit T_TIMING_STANDARD_EDITOR(BLOCK* block)
        : T_KIT_DISPLAYID_FRAME<BLOCK>(block), formatCombo(new QComboBox()),
          addButton(new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/add.svg")),
                                    QStringLiteral("Add"))),
          deleteButton(new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/delete.svg")),
                                       QStringLiteral("Delete"))),
          formatList(new QListWidget())
    {
    }
    ~T_TIMING_STANDARD_EDITOR() = default;

    // "Revision" and "Flags", the caption, the combo, the list and the
    // buttons in row 1 of mainLayout; the list follows rules.
    void BuildStandardList(QObject* editor, QGridLayout* mainLayout, const QString& caption,
                           const CLASS_DISPLAYID_TIMING_STANDARD_LIST::T_TIMING_STANDARD_RULES& rules)
    {
        mainBlockLayout = new QVBoxLayout();
        QGridLayout* headerGrid = new QGridLayout();
        this->AddHeaderRows(headerGrid, 0, true);
        QHBoxLayout* buttons = new QHBoxLayout();
        buttons->addWidget(addButton);
        buttons->addWidget(deleteButton);
        mainBlockLayout->addLayout(headerGrid);
        mainBlockLayout->addWidget(new QLabel(caption));
        mainBlockLayout->addWidget(formatCombo);
        mainBlockLayout->addWidget(formatList);
        mainBlockLayout->addLayout(buttons);
        mainBlockLayout->addStretch(1);
        mainBlockLayout->setAlignment(Qt::AlignTop);
        mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 4);
        formats = new CLASS_DISPLAYID_TIMING_STANDARD_LIST(formatCombo, formatList, rules, editor);
        KitEnableWithCurrentRow(deleteButton, formatList);
    }

    // The editor holds block from now on and lists its bits.
    void LoadBits(BLOCK* block)
    {
        if (!this->HoldForLoad(block))
            return;
        formats->Load(block->GetData());
        this->ShowHeader();
    }

    // The listed bits and the header into the held block.
    void WriteBits()
    {
        BLOCK* block = this->GetDataBlock();
        if (block == nullptr)
            return;
        block->SetData(formats->GetBits());
        this->WriteHeader();
        block->UpdateRawData();
    }

    QComboBox* formatCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* formatList;
    QVBoxLayout* mainBlockLayout = nullptr;
    CLASS_DISPLAYID_TIMING_STANDARD_LIST* formats = nullptr;
};

#endif // GUI_TIMINGSTANDARDLIST_H
