#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"

#include <QTextCursor>

QString GetFormatDisplayName(const T_FORMAT_PARAMETERS& format, Bool forceResolution, Bool noAspect)
{
    QString text;
    if (format.name.isEmpty() || forceResolution)
    {
        text = QString::number(format.hActive) + QLatin1Char('x') + QString::number(format.vActive);
    }
    else
    {
        text = format.name;
    }

    if (!noAspect)
    {
        // Codes outside the tables' nine entries read as "not defined" (1:1).
        const int code = format.aspectRatio <= ASPECT_UNDEFINED ? static_cast<int>(format.aspectRatio)
                                                                : static_cast<int>(ASPECT_UNDEFINED);
        const QString aspect = QString::number(GetAspectRatioWidth(code)) + QLatin1Char(':') +
                               QString::number(GetAspectRatioHeight(code));
        text.remove(aspect, Qt::CaseInsensitive);
        text += QStringLiteral(" (") + aspect + QLatin1Char(')');
    }

    text += QLatin1Char(' ') + QString::number(format.refreshRate / 1000);
    const DWord thousandths = format.refreshRate % 1000;
    if (thousandths != 0)
    {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(thousandths / 10, 2, 10, QLatin1Char('0'));
    }
    text += QStringLiteral("Hz");
    return text;
}

void LimitTextEditLength(QTextEdit* edit, int maxLength)
{
    if (edit == nullptr || maxLength < 0)
    {
        return;
    }
    QString text = edit->toPlainText();
    const int length = text.length();
    if (length <= maxLength)
    {
        return;
    }
    const int excess = length - maxLength;
    const int cursor = qBound(0, edit->textCursor().position(), length);
    int start = cursor - excess;
    int count = excess;
    if (start < 0)
    {
        // Fewer characters than the excess stand before the cursor (a text
        // set by the program): keep the first maxLength characters.
        start = maxLength;
        count = excess;
    }
    text.remove(start, count);
    // Plain text: the edit must not read the user's text as markup.
    edit->setPlainText(text);
    QTextCursor textCursor = edit->textCursor();
    textCursor.setPosition(qMin(start, static_cast<int>(text.length())));
    edit->setTextCursor(textCursor);
}
