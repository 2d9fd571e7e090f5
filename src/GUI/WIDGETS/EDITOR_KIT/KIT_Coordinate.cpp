/*
 * Converts between real coordinates and spin values scaled by 64, and keeps a read-only field in
 * step with its spin.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Coordinate.h"

#include <climits>

int KitCoordinateToSpin(float value)
{
    // Single precision, truncated toward zero, as the field is stored.
    const float scaled = value * 64.0f;
    // NaN fails both tests and gives 0; out-of-range values clamp to INT_MIN or INT_MAX before the
    // cast. Example: 1.5 gives 96.
    if (!(scaled > -2147483648.0f))
        return scaled != scaled ? 0 : INT_MIN;
    if (!(scaled < 2147483648.0f))
        return INT_MAX;
    return static_cast<int>(scaled);
}

float KitSpinToCoordinate(int spinValue)
{
    return static_cast<float>(spinValue) / 64.0f;
}

QString KitCoordinateText(int spinValue)
{
    return QString::number(static_cast<double>(KitSpinToCoordinate(spinValue)), 'g', 6);
}

void KitLinkCoordinateField(QSpinBox* spin, QLineEdit* field)
{
    field->setReadOnly(true);
    QObject::connect(spin, &QSpinBox::valueChanged, field,
                     [field](int value) { field->setText(KitCoordinateText(value)); });
}
