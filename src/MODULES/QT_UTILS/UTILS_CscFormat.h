#ifndef UTILS_CSCFORMAT_H
#define UTILS_CSCFORMAT_H

// Colour format codes of the colour-space conversion, their classifiers and
// the maps to related codes. All are pure functions.
//
// Code  Kind   Range    Family   Class     Code  Kind   Range    Family   Class
//  0    RGB    full     -        1          13   YCbCr  limited  BT.709   3
//  1    RGB    limited  -        1          14   YCbCr  full     BT.601   3
//  2    RGB    full     BT.709   1          15   YCbCr  limited  BT.601   3
//  3    RGB    limited  BT.709   1          16   YCbCr  limited  BT.709   1
//  4    YCbCr  full     BT.709   1          17   RGB    full     BT.2020  1
//  5    YCbCr  limited  BT.709   1          18   RGB    limited  BT.2020  1
//  6    YCbCr  full     BT.601   1          19   YCbCr  full     BT.2020  1
//  7    YCbCr  limited  BT.601   1          20   YCbCr  limited  BT.2020  1
//  8    YCbCr  full     BT.709   2          21   YCbCr  full     BT.2020  2
//  9    YCbCr  limited  BT.709   2          22   YCbCr  limited  BT.2020  2
// 10    YCbCr  full     BT.601   2          23   YCbCr  full     BT.2020  3
// 11    YCbCr  limited  BT.601   2          24   YCbCr  limited  BT.2020  3
// 12    YCbCr  full     BT.709   3
//
// Code 16 is a second limited BT.709 YCbCr code of class 1: the maps treat it
// like 5 on the way out, but never map to it. Codes 0 and 1 have no family for
// the classifiers; the maps pair them with the BT.601 codes.

#include "MODULES/QT_TYPES/TYPES_Global.h"

typedef SDWord T_CSC_FORMAT;

// Codes outside 0 to 24 classify as false, except for CscIsYCbCr, which is
// true for every code but the RGB ones.
Bool CscIsYCbCr(T_CSC_FORMAT code);
Bool CscIsLimitedRange(T_CSC_FORMAT code);
Bool CscIsClass1(T_CSC_FORMAT code);
Bool CscIsClass2(T_CSC_FORMAT code);
Bool CscIsClass3(T_CSC_FORMAT code);
Bool CscIsBt709(T_CSC_FORMAT code);
Bool CscIsBt601(T_CSC_FORMAT code);
Bool CscIsBt2020(T_CSC_FORMAT code);

// Maps; a code a map does not concern comes back unchanged.
T_CSC_FORMAT CscToFullRange(T_CSC_FORMAT code);
T_CSC_FORMAT CscToLimitedRange(T_CSC_FORMAT code);
T_CSC_FORMAT CscToRgb(T_CSC_FORMAT code);
// Always the limited class-1 YCbCr code of the family.
T_CSC_FORMAT CscToYCbCr(T_CSC_FORMAT code);
T_CSC_FORMAT CscToClass1(T_CSC_FORMAT code);
T_CSC_FORMAT CscToClass2(T_CSC_FORMAT code);
T_CSC_FORMAT CscToClass3(T_CSC_FORMAT code);
T_CSC_FORMAT CscToBt709(T_CSC_FORMAT code);
T_CSC_FORMAT CscToBt2020(T_CSC_FORMAT code);

// The RGB code of the code's family with the requested range (BT.709: 2 or 3,
// BT.2020: 17 or 18, any other code: 0 or 1).
T_CSC_FORMAT CscGetRgbCode(T_CSC_FORMAT code, Bool fullRange);

#endif // UTILS_CSCFORMAT_H
