#ifndef GUI_FORMATDISPLAYNAME_H
#define GUI_FORMATDISPLAYNAME_H

// Two free helpers of the editors: the one-line text under which a video
// format is listed, and the length limit of a multi-line text field.

#include <QString>
#include <QTextEdit>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// "HDTV 1080p (16:9) 59.94Hz": the name (or "<h>x<v>" when the name is empty
// or forceResolution is set), the aspect text moved into brackets unless
// noAspect, the whole hertz and, when the rate is not whole, two truncated
// decimals.
QString GetFormatDisplayName(const T_FORMAT_PARAMETERS& format, Bool forceResolution, Bool noAspect);

// Cuts the edit's text to maxLength characters by removing the characters
// just before the cursor (what was typed or pasted last); the cursor stays
// where the removal began.
void LimitTextEditLength(QTextEdit* edit, int maxLength);

#endif // GUI_FORMATDISPLAYNAME_H
