/*
 * Answers questions about colour format codes from one constant table, CODES, indexed by the code
 * itself. Each row holds the code's attributes, which the CscIs classifiers read, and the code
 * each CscTo map returns, which the Map template reads by pointer to member. Codes outside the
 * table fall back: maps return them unchanged, classifiers give false, and CscIsYCbCr gives true.
 * CscGetRgbCode works from the family classifiers instead of the table.
 */
#include "MODULES/QT_UTILS/UTILS_CscFormat.h"

namespace
{
// Sizes the table and bounds IsKnown; a new code needs its row at the index equal to the code.
constexpr T_CSC_FORMAT CODE_COUNT = 25;

Bool IsKnown(T_CSC_FORMAT code)
{
    // The signed code type lets negative values reach here; they are unknown, like 25 and above.
    return code >= 0 && code < CODE_COUNT;
}

// One row per code: its attributes and the code each map gives.
struct T_CODE_ROW
{
    Bool ycbcr;
    Bool limited;
    Byte codeClass;
    Byte family; // 0 none, 1 BT.709, 2 BT.601, 3 BT.2020
    // These columns hold the code each map returns for this row. A map that does not concern the
    // row points back to the row's own code, so CscToClass2(0) gives 0.
    T_CSC_FORMAT fullRange;
    T_CSC_FORMAT limitedRange;
    T_CSC_FORMAT rgb;
    T_CSC_FORMAT ycbcrCode;
    T_CSC_FORMAT class1;
    T_CSC_FORMAT class2;
    T_CSC_FORMAT class3;
    T_CSC_FORMAT bt709;
    T_CSC_FORMAT bt2020;
};

// Values of the family column. Codes 0 and 1 carry NONE, so CscIsBt601 is false for them even
// though CscToRgb maps the BT.601 codes to them.
constexpr Byte NONE = 0;
constexpr Byte BT709 = 1;
constexpr Byte BT601 = 2;
constexpr Byte BT2020 = 3;

// clang-format off
constexpr T_CODE_ROW CODES[CODE_COUNT] = {
    //  ycc    lim   cls family  full lim  rgb  ycc  c1  c2  c3  709 2020
    {false, false, 1, NONE,    0,  1,   0,   7,   0,  0,  0,  0,  0},  // 0
    {false, true,  1, NONE,    0,  1,   1,   7,   1,  1,  1,  1,  1},  // 1
    {false, false, 1, BT709,   2,  3,   2,   5,   2,  2,  2,  2, 17},  // 2
    {false, true,  1, BT709,   2,  3,   3,   5,   3,  3,  3,  3, 18},  // 3
    {true,  false, 1, BT709,   4,  5,   2,   4,   4,  8, 12,  4, 19},  // 4
    {true,  true,  1, BT709,   4,  5,   3,   5,   5,  9, 13,  5, 20},  // 5
    {true,  false, 1, BT601,   6,  7,   0,   6,   6, 10, 14,  4, 19},  // 6
    {true,  true,  1, BT601,   6,  7,   1,   7,   7, 11, 15,  5, 20},  // 7
    {true,  false, 2, BT709,   8,  9,   2,   8,   4,  8, 12,  8, 21},  // 8
    {true,  true,  2, BT709,   8,  9,   3,   9,   5,  9, 13,  9, 22},  // 9
    {true,  false, 2, BT601,  10, 11,   0,  10,   6, 10, 14,  8, 21},  // 10
    {true,  true,  2, BT601,  10, 11,   1,  11,   7, 11, 15,  9, 22},  // 11
    {true,  false, 3, BT709,  12, 13,   2,  12,   4,  8, 12, 12, 23},  // 12
    {true,  true,  3, BT709,  12, 13,   3,  13,   5,  9, 13, 13, 24},  // 13
    {true,  false, 3, BT601,  14, 15,   0,  14,   6, 10, 14, 12, 23},  // 14
    {true,  true,  3, BT601,  14, 15,   1,  15,   7, 11, 15, 13, 24},  // 15
    {true,  true,  1, BT709,   4, 16,   3,  16,   5,  9, 13, 16, 16},  // 16
    {false, false, 1, BT2020, 17, 18,  17,  20,  17, 17, 17,  2, 17},  // 17
    {false, true,  1, BT2020, 17, 18,  18,  20,  18, 18, 18,  3, 18},  // 18
    {true,  false, 1, BT2020, 19, 20,  17,  19,  19, 21, 23,  4, 19},  // 19
    {true,  true,  1, BT2020, 19, 20,  18,  20,  20, 22, 24,  5, 20},  // 20
    {true,  false, 2, BT2020, 21, 22,  17,  21,  19, 21, 23,  8, 21},  // 21
    {true,  true,  2, BT2020, 21, 22,  18,  22,  20, 22, 24,  9, 22},  // 22
    {true,  false, 3, BT2020, 23, 24,  17,  23,  19, 21, 23, 12, 23},  // 23
    {true,  true,  3, BT2020, 23, 24,  18,  24,  20, 22, 24, 13, 24},  // 24
};
// clang-format on

template <typename T_FIELD> T_CSC_FORMAT Map(T_CSC_FORMAT code, T_FIELD T_CODE_ROW::*field)
{
    // Example: Map(9, &T_CODE_ROW::class1) reads row 9 and gives 5, while Map(30, ...) gives 30
    // back without touching the table.
    return IsKnown(code) ? CODES[code].*field : code;
}
} // namespace

Bool CscIsYCbCr(T_CSC_FORMAT code)
{
    // Unknown codes count as YCbCr; this is the only classifier that is true outside the table.
    return !IsKnown(code) || CODES[code].ycbcr;
}

Bool CscIsLimitedRange(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].limited;
}

Bool CscIsClass1(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].codeClass == 1;
}

Bool CscIsClass2(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].codeClass == 2;
}

Bool CscIsClass3(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].codeClass == 3;
}

Bool CscIsBt709(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].family == BT709;
}

Bool CscIsBt601(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].family == BT601;
}

Bool CscIsBt2020(T_CSC_FORMAT code)
{
    return IsKnown(code) && CODES[code].family == BT2020;
}

T_CSC_FORMAT CscToFullRange(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::fullRange);
}

T_CSC_FORMAT CscToLimitedRange(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::limitedRange);
}

T_CSC_FORMAT CscToRgb(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::rgb);
}

T_CSC_FORMAT CscToYCbCr(T_CSC_FORMAT code)
{
    // RGB codes give a limited class-1 YCbCr code of their family (0 and 1 give 7, 17 gives 20),
    // and every YCbCr row holds its own code.
    return Map(code, &T_CODE_ROW::ycbcrCode);
}

T_CSC_FORMAT CscToClass1(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::class1);
}

T_CSC_FORMAT CscToClass2(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::class2);
}

T_CSC_FORMAT CscToClass3(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::class3);
}

T_CSC_FORMAT CscToBt709(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::bt709);
}

T_CSC_FORMAT CscToBt2020(T_CSC_FORMAT code)
{
    return Map(code, &T_CODE_ROW::bt2020);
}

T_CSC_FORMAT CscGetRgbCode(T_CSC_FORMAT code, Bool fullRange)
{
    // Goes by the family classifiers, so BT.601 codes, codes 0 and 1 and unknown codes all take
    // the last branch.
    if (CscIsBt709(code))
    {
        return fullRange ? 2 : 3;
    }
    if (CscIsBt2020(code))
    {
        return fullRange ? 17 : 18;
    }
    return fullRange ? 0 : 1;
}
