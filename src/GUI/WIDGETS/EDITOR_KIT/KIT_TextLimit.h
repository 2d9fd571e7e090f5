#ifndef KIT_TEXTLIMIT_H
#define KIT_TEXTLIMIT_H

// Text fields whose text a block stores as UTF-8 with a byte count: the
// limit counts bytes, not characters. A text over the limit loses the
// characters just before the cursor (what was typed or pasted last); when
// fewer stand there, the end of the text goes. Characters are removed whole
// (a surrogate pair together).

#include <QLineEdit>
#include <QString>
#include <QTextEdit>

// Cuts text to at most maxBytes UTF-8 bytes; cursor (a position in text) is
// moved to where the removal began. Returns true when text changed.
bool KitCutUtf8(QString& text, int& cursor, int maxBytes);
// The same on an edit's plain text; the edit keeps plain text and its cursor.
bool KitLimitUtf8Length(QTextEdit* edit, int maxBytes);
bool KitLimitUtf8Length(QLineEdit* edit, int maxBytes);

// An edit for a short code of printable ASCII characters (a vendor ID), one
// byte each in the block: other characters are refused as they are typed.
// Text the program sets is not checked.
void KitSetPrintableAsciiValidator(QLineEdit* edit, int maxLength);

#endif // KIT_TEXTLIMIT_H
