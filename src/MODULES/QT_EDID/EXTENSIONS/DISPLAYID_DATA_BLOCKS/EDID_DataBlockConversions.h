#ifndef EDID_DATABLOCKCONVERSIONS_H
#define EDID_DATABLOCKCONVERSIONS_H

// Number conversions shared by the DisplayID data block encoders. Record
// fields are floating-point values that the editors fill freely; these turn
// them into the integer steps the bytes hold without undefined behaviour for
// values that are out of range, infinite or not a number.

#include "MODULES/QT_TYPES/TYPES_Global.h"

// The nearest integer (halves away from zero), clamped to the SDWord range;
// 0 for a value that is not a number.
SDWord RoundToInteger(double value);

// The integer part (toward zero), clamped to the SDWord range; 0 for a value
// that is not a number.
SDWord TruncateToInteger(double value);

#endif // EDID_DATABLOCKCONVERSIONS_H
