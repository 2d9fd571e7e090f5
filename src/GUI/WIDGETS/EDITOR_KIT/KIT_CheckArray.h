#ifndef KIT_CHECKARRAY_H
#define KIT_CHECKARRAY_H

// A set of check boxes built from a table {bit index, text, row, column} and
// read or written as one bit array. A bit array of the wrong size is refused.

#include <array>
#include <functional>

#include <QBitArray>
#include <QCheckBox>
#include <QGridLayout>
#include <QList>
#include <QObject>
#include <QString>

typedef struct _KIT_CHECK_ENTRY
{
    int index;        // bit index in the array
    const char* text; // the check box's text
    int row;          // grid row, counted from the firstRow given to Build
    int column;       // grid column, counted from the firstColumn given to Build
    const char* toolTip = nullptr;
} T_KIT_CHECK_ENTRY;

class CLASS_KIT_CHECK_ARRAY : public QObject
{
    Q_OBJECT

public:
    // size: the number of bits; every index of the table lies below it.
    CLASS_KIT_CHECK_ARRAY(int size, QObject* parent);

    // Creates one check box per entry in the grid (the grid adopts them).
    void Build(QGridLayout* grid, const QList<T_KIT_CHECK_ENTRY>& entries, int firstRow = 0,
               int firstColumn = 0, int columnSpan = 1);

    int Size() const { return size; }
    // The check box of a bit; null for a bit no entry has.
    QCheckBox* Check(int index) const;

    // Bits of the entries from their check boxes; bits without a check box
    // keep what the last SetBits gave them.
    QBitArray GetBits() const;
    // False, and nothing changes, when the array's size is not Size().
    bool SetBits(const QBitArray& bits);

    template <std::size_t N> bool GetArray(std::array<bool, N>& out) const
    {
        if (static_cast<int>(N) != size)
            return false;
        const QBitArray bits = GetBits();
        for (std::size_t i = 0; i < N; ++i)
            out[i] = bits.testBit(static_cast<int>(i));
        return true;
    }
    template <std::size_t N> bool SetArray(const std::array<bool, N>& in)
    {
        if (static_cast<int>(N) != size)
            return false;
        QBitArray bits(size);
        for (std::size_t i = 0; i < N; ++i)
            bits.setBit(static_cast<int>(i), in[i]);
        return SetBits(bits);
    }

signals:
    // A check box was toggled (by the user or by SetBits).
    void SIGNAL_Toggled(int index, bool checked);

private:
    int size;
    QList<QCheckBox*> checks; // by bit index; null where no entry is
    QBitArray hidden;         // bits without a check box
};

#endif // KIT_CHECKARRAY_H
