#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DataBlockConversions.h"

#include <cmath>
#include <limits>

namespace
{
// Clamps before converting: converting a floating-point value outside the
// target range to an integer is undefined.
SDWord ClampToSDWord(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<SDWord>::max()))
    {
        return std::numeric_limits<SDWord>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<SDWord>::min()))
    {
        return std::numeric_limits<SDWord>::min();
    }
    return static_cast<SDWord>(value);
}
} // namespace

SDWord RoundToInteger(double value)
{
    return ClampToSDWord(std::round(value));
}

SDWord TruncateToInteger(double value)
{
    return ClampToSDWord(std::trunc(value));
}
