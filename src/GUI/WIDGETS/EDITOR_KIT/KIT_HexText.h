#ifndef KIT_HEXTEXT_H
#define KIT_HEXTEXT_H

// Hexadecimal text fields: a validator of up to N hex digits bounds what
// the user types; bytes are shown as two lower-case digits each, without
// separators; text becomes bytes by digit pairs counted from the end, so an
// odd leading digit forms a byte of its own and an empty text gives no byte.

#include <QByteArray>
#include <QLineEdit>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// Installs the validator [0-9A-Fa-f]{0,maxDigits} on the edit.
void KitSetHexValidator(QLineEdit* edit, int maxDigits);
// A new line edit (no parent) with the validator.
QLineEdit* KitMakeHexEdit(int maxDigits);

// "0a1b": two lower-case digits per byte.
QString KitBytesToHex(const QByteArray& bytes);
// Pairs from the end; characters that are not hex digits make the result
// empty and ok false.
QByteArray KitHexToBytes(const QString& text, bool* ok = nullptr);
// One byte without its leading zero: 0 -> "0", 31 -> "1f".
QString KitByteToShortHex(Byte value);
// The value of a hex text (0 when empty or not hex; ok tells which).
quint64 KitHexToNumber(const QString& text, bool* ok = nullptr);

// A field of hexadecimal bytes (a payload): two digits make a byte. A text
// with an odd number of digits is no byte string. While the field holds one,
// KitHexFieldBytes gives the bytes of the last text it held with whole bytes;
// when the user leaves the field, a warning box titled title shows
// KitHexOddDigitsText() and the field gets that text back.
void KitInstallHexBytesCheck(QWidget* editor, QLineEdit* edit, const QString& title);
QByteArray KitHexFieldBytes(const QLineEdit* edit);
QString KitHexOddDigitsText();

#endif // KIT_HEXTEXT_H
