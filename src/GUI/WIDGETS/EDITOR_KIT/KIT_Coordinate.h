#ifndef KIT_COORDINATE_H
#define KIT_COORDINATE_H

// Coordinates in 1/64 steps: an integer spin box holds the value times 64,
// and a read-only field beside it shows the real value.

#include <QLineEdit>
#include <QSpinBox>

// The spin value of a real coordinate: value x 64 in single precision,
// truncated toward zero.
int KitCoordinateToSpin(float value);
// The real coordinate of a spin value: spinValue / 64.
float KitSpinToCoordinate(int spinValue);
// The text of the real-value field ('g', 6 significant digits).
QString KitCoordinateText(int spinValue);

// Makes the field read-only and has every change of the spin write the real
// value into it. The field stays empty until the spin first changes.
void KitLinkCoordinateField(QSpinBox* spin, QLineEdit* field);

#endif // KIT_COORDINATE_H
