/*
 * Converts between hex text and bytes or numbers, bounds hex fields with a validator, and keeps a
 * bytes field on whole bytes. A bytes field records, in a dynamic property on the edit, each text
 * it holds with an even digit count. KitHexFieldBytes reads that stored text while the field shows
 * an odd count, and the leave-field check sets the field back to it. Only KitInstallHexBytesCheck
 * stores that text.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"

namespace
{
// The last text with whole bytes that a hex bytes field held.
const char* const wholeBytesProperty = "kitWholeBytesText";
} // namespace

void KitSetHexValidator(QLineEdit* edit, int maxDigits)
{
    // With maxDigits 4 the pattern is [0-9A-Fa-f]{0,4}; the validator matches it against the whole
    // text. The validator is a child of the edit, so it goes with it.
    const QRegularExpression pattern(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(maxDigits));
    edit->setValidator(new QRegularExpressionValidator(pattern, edit));
}

QLineEdit* KitMakeHexEdit(int maxDigits)
{
    QLineEdit* edit = new QLineEdit();
    KitSetHexValidator(edit, maxDigits);
    return edit;
}

QString KitBytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Both letter cases count; -1 for anything else is the test KitHexToBytes uses to refuse a text.
static int HexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QByteArray KitHexToBytes(const QString& text, bool* ok)
{
    QByteArray bytes;
    if (ok != nullptr)
    {
        *ok = true;
    }
    for (QChar c : text)
    {
        // Every character is checked before any byte is built, so one bad character anywhere gives
        // an empty result rather than part of the bytes.
        if (HexDigitValue(c) < 0)
        {
            if (ok != nullptr)
            {
                *ok = false;
            }
            return QByteArray();
        }
    }
    // Pairs are counted from the end: an odd leading digit is a byte alone.
    const int length = text.length();
    // Example "abc": two bytes; end 3 puts "bc" into byte 1, end 1 puts 'a' with a high nibble of
    // 0 into byte 0, giving 0a bc.
    bytes.resize((length + 1) / 2);
    int out = bytes.size() - 1;
    for (int end = length; end > 0; end -= 2, --out)
    {
        const int low = HexDigitValue(text.at(end - 1));
        const int high = end >= 2 ? HexDigitValue(text.at(end - 2)) : 0;
        bytes[out] = static_cast<char>((high << 4) | low);
    }
    return bytes;
}

QString KitByteToShortHex(Byte value)
{
    // Lower-case digits with no padding.
    return QString::number(value, 16);
}

quint64 KitHexToNumber(const QString& text, bool* ok)
{
    bool converted = false;
    // Empty text or a value too large for 64 bits fails the conversion and gives 0.
    const quint64 value = text.toULongLong(&converted, 16);
    if (ok != nullptr)
    {
        *ok = converted;
    }
    return converted ? value : 0;
}

QString KitHexOddDigitsText()
{
    return QStringLiteral("A byte takes two hexadecimal digits. The field gets back its last value made of "
                          "whole bytes.");
}

void KitInstallHexBytesCheck(QWidget* editor, QLineEdit* edit, const QString& title)
{
    const auto remember = [edit](const QString& text)
    {
        if (text.size() % 2 == 0)
        {
            edit->setProperty(wholeBytesProperty, text);
        }
    };
    // The text already in the field is stored at once, so a field loaded before this call has a
    // value to go back to.
    remember(edit->text());
    // Program-set and typed texts are both recorded; the edit is the context, so the connection
    // ends with it.
    QObject::connect(edit, &QLineEdit::textChanged, edit, remember);
    T_KIT_FIELD_CHECK check;
    check.accept = [](const QString& text) { return text.size() % 2 == 0; };
    check.title = title;
    check.text = KitHexOddDigitsText();
    check.resetTo = [edit]() { return edit->property(wholeBytesProperty).toString(); };
    KitInstallFieldCheck(editor, edit, check);
}

QByteArray KitHexFieldBytes(const QLineEdit* edit)
{
    const QString text = edit->text();
    // Example: the field shows "abc" after "ab" was stored, giving the single byte ab.
    return KitHexToBytes(text.size() % 2 == 0 ? text : edit->property(wholeBytesProperty).toString());
}
