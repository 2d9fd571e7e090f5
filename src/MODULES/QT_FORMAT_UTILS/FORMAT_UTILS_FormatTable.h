#ifndef FORMAT_UTILS_FORMATTABLE_H
#define FORMAT_UTILS_FORMATTABLE_H

// Read-only access to the constant format tables.
//
// The rows of every table live in a function-local static array, built the
// first time any row is read and destroyed at exit (last row first). A table is
// reached through a constant view object, so it can be read from any
// translation unit, even from another static initialiser, without depending on
// the order in which the translation units are initialised.

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class T_FORMAT_TABLE
{
public:
    typedef const T_FORMAT_PARAMETERS* (*T_ROWS_FUNCTION)();

    constexpr T_FORMAT_TABLE(T_ROWS_FUNCTION rows, int size) : m_rows(rows), m_size(size) {}

    // No range check: callers pass rows 0 to size() - 1.
    const T_FORMAT_PARAMETERS& operator[](int row) const { return m_rows()[row]; }
    constexpr int size() const { return m_size; }
    const T_FORMAT_PARAMETERS* begin() const { return m_rows(); }
    const T_FORMAT_PARAMETERS* end() const { return m_rows() + m_size; }

private:
    T_ROWS_FUNCTION m_rows;
    int m_size;
};

inline constexpr int DMT_FORMAT_TABLE_SIZE = 88;
inline constexpr int CEA_FORMAT_TABLE_SIZE = 244;
inline constexpr int BROADCAST_FORMAT_TABLE_SIZE = 74;
inline constexpr int OTHER_FORMAT_TABLE_SIZE = 231;

// Row arrays written by tools/gen_format_tables.py (the *Rows.cpp files).
const T_FORMAT_PARAMETERS* DmtFormatTableRows();
const T_FORMAT_PARAMETERS* CeaFormatTableRows();
const T_FORMAT_PARAMETERS* BroadcastFormatTableRows();
const T_FORMAT_PARAMETERS* OtherFormatTableRows();
// DMT ID of each DMT row (constant data, ready before any code runs).
extern const Word DMT_ID_OF_ROW[DMT_FORMAT_TABLE_SIZE];

#endif // FORMAT_UTILS_FORMATTABLE_H
