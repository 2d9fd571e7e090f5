/*
 * Holds a fixed number of bits, each optionally shown by a check box that Build creates. GetBits
 * starts from the array last given to SetBits and overwrites the bits that have a check box, so
 * bits without one pass through unchanged. Each toggle is sent on with its bit index.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"

CLASS_KIT_CHECK_ARRAY::CLASS_KIT_CHECK_ARRAY(int size, QObject* parent)
    : QObject(parent), size(qMax(0, size)), hidden(qMax(0, size))
{
    for (int i = 0; i < this->size; ++i)
    {
        checks.append(nullptr);
    }
}

void CLASS_KIT_CHECK_ARRAY::Build(QGridLayout* grid, const QList<T_KIT_CHECK_ENTRY>& entries, int firstRow,
                                  int firstColumn, int columnSpan)
{
    for (const T_KIT_CHECK_ENTRY& entry : entries)
    {
        // Out-of-range indexes are skipped, and so is a bit that already has a check box: the
        // first entry for a bit wins.
        if (entry.index < 0 || entry.index >= size || checks.at(entry.index) != nullptr)
        {
            continue;
        }
        QCheckBox* check = new QCheckBox(QString::fromUtf8(entry.text));
        if (entry.toolTip != nullptr)
        {
            check->setToolTip(QString::fromUtf8(entry.toolTip));
        }
        checks[entry.index] = check;
        // With a null grid the check box is still tracked but placed in no layout.
        if (grid != nullptr)
        {
            grid->addWidget(check, firstRow + entry.row, firstColumn + entry.column * columnSpan, 1,
                            columnSpan);
        }
        const int index = entry.index;
        connect(check, &QCheckBox::toggled, this,
                [this, index](bool checked) { emit SIGNAL_Toggled(index, checked); });
    }
}

QCheckBox* CLASS_KIT_CHECK_ARRAY::Check(int index) const
{
    return index >= 0 && index < size ? checks.at(index) : nullptr;
}

QBitArray CLASS_KIT_CHECK_ARRAY::GetBits() const
{
    QBitArray bits = hidden;
    for (int i = 0; i < size; ++i)
    {
        if (checks.at(i) != nullptr)
        {
            bits.setBit(i, checks.at(i)->isChecked());
        }
    }
    return bits;
}

bool CLASS_KIT_CHECK_ARRAY::SetBits(const QBitArray& bits)
{
    if (bits.size() != size)
    {
        return false;
    }
    hidden = bits;
    for (int i = 0; i < size; ++i)
    {
        if (checks.at(i) != nullptr)
        {
            checks.at(i)->setChecked(bits.testBit(i));
        }
    }
    return true;
}
