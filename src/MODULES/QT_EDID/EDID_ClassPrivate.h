#ifndef EDID_CLASSPRIVATE_H
#define EDID_CLASSPRIVATE_H

// Internals shared by the source files of CLASS_EDID; not for other users.

#include <cmath>

#include "MODULES/QT_TYPES/TYPES_Global.h"

constexpr int EDID_BLOCK_SIZE = 128;
constexpr int FIRST_DESCRIPTOR_OFFSET = 54;
constexpr int DESCRIPTOR_COUNT = 4;

// The first step of every field operation: on an invalid EDID, trace from the
// calling operation and return the given failure value.
#define EDID_RETURN_IF_INVALID(...)                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        if (!valid)                                                                                          \
        {                                                                                                    \
            TRACE_ERROR(QStringLiteral("Invalid EDID"));                                                     \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)

// Gamma byte: gamma x 100 - 100, rounded to the nearest step so that a gamma
// read back is written back to the same byte. 3.55 and more give 0xFF (the
// gamma is given elsewhere); below 1.00 (and not a number) is refused.
inline Bool EncodeGammaCode(float gamma, Byte& code)
{
    const double scaled = double(gamma) * 100.0;
    if (!(scaled >= 99.5))
    {
        return false;
    }
    code = scaled >= 354.5 ? Byte(0xFF) : static_cast<Byte>(std::lround(scaled) - 100);
    return true;
}

// A chromaticity coordinate as a 10-bit code in units of 1/1024, rounded to
// the nearest step (a half away from zero); values below 0 give 0 and values
// that round to 1024 or more give 1023, so a code never wraps.
inline DWord EncodeChromaticityCode(double value)
{
    const double scaled = value * 1024.0;
    if (!(scaled > 0.0))
    {
        return 0;
    }
    if (scaled >= 1023.5)
    {
        return 1023;
    }
    return static_cast<DWord>(std::lround(scaled));
}

#endif // EDID_CLASSPRIVATE_H
