/*
 * Keeps text fields within a UTF-8 byte limit. KitCutUtf8 trims a string one whole character at a
 * time until its UTF-8 encoding fits, and the two KitLimitUtf8Length overloads run it on an edit's
 * text and put the text and cursor back only when something was cut. KitSetPrintableAsciiValidator
 * works differently: it refuses characters outside printable ASCII as they are typed.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCursor>

namespace
{
int Utf8Size(const QString& text)
{
    return static_cast<int>(text.toUtf8().size());
}

// Start of the character that ends just before position.
int PreviousCharacter(const QString& text, int position)
{
    // The caller must pass a position of at least 1. Example: in "x" followed by a surrogate pair,
    // position 3 gives 1, so both halves of the pair go together.
    int start = position - 1;
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    return start;
}
} // namespace

bool KitCutUtf8(QString& text, int& cursor, int maxBytes)
{
    // A negative limit is treated as zero, so the loop ends with an empty text rather than never
    // ending.
    if (maxBytes < 0)
        maxBytes = 0;
    cursor = qBound(0, cursor, static_cast<int>(text.size()));
    bool changed = false;
    // The whole text is re-encoded on each pass. Example: "aé" (3 bytes) with cursor 2 and
    // maxBytes 1 removes "é" in one pass, leaving "a" with cursor 1.
    while (Utf8Size(text) > maxBytes)
    {
        int end = cursor;
        if (end == 0)
            end = static_cast<int>(text.size()); // nothing before the cursor: the end goes
        const int start = PreviousCharacter(text, end);
        text.remove(start, end - start);
        // Only a removal just before the cursor moves it. Cutting from the end leaves a cursor at
        // 0 where it is.
        if (end == cursor)
            cursor = start;
        changed = true;
    }
    return changed;
}

bool KitLimitUtf8Length(QTextEdit* edit, int maxBytes)
{
    if (edit == nullptr)
        return false;
    QString text = edit->toPlainText();
    int cursor = edit->textCursor().position();
    if (!KitCutUtf8(text, cursor, maxBytes))
        return false;
    // setPlainText moves the cursor, so the saved position is set again afterwards, clamped to the
    // new length.
    edit->setPlainText(text);
    QTextCursor textCursor = edit->textCursor();
    textCursor.setPosition(qMin(cursor, static_cast<int>(text.size())));
    edit->setTextCursor(textCursor);
    return true;
}

bool KitLimitUtf8Length(QLineEdit* edit, int maxBytes)
{
    if (edit == nullptr)
        return false;
    QString text = edit->text();
    int cursor = edit->cursorPosition();
    if (!KitCutUtf8(text, cursor, maxBytes))
        return false;
    edit->setText(text);
    edit->setCursorPosition(cursor);
    return true;
}

void KitSetPrintableAsciiValidator(QLineEdit* edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    // The validator is parented to the edit, so it is deleted with it. The regex repeats the
    // length cap alongside setMaxLength.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,%1}").arg(maxLength)), edit));
}
