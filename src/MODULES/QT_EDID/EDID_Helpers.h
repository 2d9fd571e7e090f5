#ifndef EDID_HELPERS_H
#define EDID_HELPERS_H

// Stateless helpers shared by the EDID model: fixed-point conversions of EDID
// and CTA-861 fields, byte array <-> bit array conversions, the short name of a
// timing and the reader of ".hex" EDID files. None of them traces or fails.

#include <QBitArray>
#include <QByteArray>
#include <QString>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// A 10-bit chromaticity code as a fraction of 1024: high holds bits 9-2, bit1
// and bit0 the two low bits (each 0 or 1; only their bit 0 is used).
double ComputeChromaticityValue(Byte high, Byte bit1, Byte bit0);

// A signed 8-bit coordinate code in units of 1/64.
double ComputeCoordinateValue(Byte code);
// value x 64 rounded to the nearest integer (a half away from zero); the
// caller keeps the low eight bits.
SDWord ComputeCoordinateCode(double value);

// Bit 8 x k + i of the result is bit i (0 the least significant) of byte k.
QBitArray ConvertByteArrayToBitArray(QByteArray& bytes);
// Inverse of ConvertByteArrayToBitArray; a partial last byte has its free
// high bits cleared.
QByteArray ConvertBitArrayToByteArray(const QBitArray& bits);

// "1920x1080 59.94Hz": the active size and the refresh rate with two decimals
// (truncated), the decimals left out when the rate is a whole number of hertz.
QString FormatTimingName(const T_FORMAT_PARAMETERS& format);

// The data bytes of every Intel HEX line that decodes to a 128-byte data
// record, in file order; empty when the file cannot be opened.
QByteArray ReadEdidFromHexFile(const QString& path);

#endif // EDID_HELPERS_H
