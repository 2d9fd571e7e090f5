/*
 * Holds the named colours the style sheets are written with and turns a sheet's names into colour
 * values by plain substring replacement. GetPaletteColors builds the list once and hands out a
 * reference to it. ReplacePaletteNames walks that list in order, replacing every occurrence of one
 * name before trying the next. The order matters because a name that is the start of a longer one
 * would otherwise match inside it. For example, if SLATE_GREY_50 ran before SLATE_GREY_500,
 * "SLATE_GREY_500" would become "#F2F2F3" followed by a stray "0".
 */
#include "GUI/GUI_Palette.h"

// The function-local static is built on the first call only, and the returned reference stays
// valid for the rest of the program, so callers may keep it.
const QList<QPair<QString, QString>>& GetPaletteColors()
{
    // Six digits are #RRGGBB; eight digits are #AARRGGBB, alpha first.
    static const QList<QPair<QString, QString>> PALETTE = {
        {QStringLiteral("SLATE_GREY_900"), QStringLiteral("#08141B")},
        {QStringLiteral("SLATE_GREY_800"), QStringLiteral("#1B272F")},
        {QStringLiteral("SLATE_GREY_700"), QStringLiteral("#283239")},
        {QStringLiteral("SLATE_GREY_600"), QStringLiteral("#323F48")},
        {QStringLiteral("SLATE_GREY_500"), QStringLiteral("#3D4951")},
        {QStringLiteral("SLATE_GREY_400"), QStringLiteral("#49535B")},
        {QStringLiteral("SLATE_GREY_300"), QStringLiteral("#616D75")},
        {QStringLiteral("SLATE_GREY_200"), QStringLiteral("#838B91")},
        {QStringLiteral("SLATE_GREY_100"), QStringLiteral("#B0B3B5")},
        {QStringLiteral("SLATE_GREY_50"), QStringLiteral("#F2F2F3")},
        {QStringLiteral("GREY_QV"), QStringLiteral("#808080")},
        {QStringLiteral("GREY_LIGHTER"), QStringLiteral("#D3D3D3")},
        {QStringLiteral("GREY_DARKER"), QStringLiteral("#484848")},
        {QStringLiteral("BLUE_QV"), QStringLiteral("#2185D0")},
        {QStringLiteral("BLUE_LIGHTER"), QStringLiteral("#54C8FF")},
        {QStringLiteral("BLUE_DARKER"), QStringLiteral("#114268")},
        {QStringLiteral("BLUE_GREY"), QStringLiteral("#1A2D3F")},
        {QStringLiteral("BLUE_DEVICE_LIGHTER"), QStringLiteral("#343846")},
        {QStringLiteral("BLUE_DEVICE_DARKER"), QStringLiteral("#040810")},
        {QStringLiteral("BLUE_DEVICE"), QStringLiteral("#0E121A")},
        {QStringLiteral("ORANGE_QV"), QStringLiteral("#F2711C")},
        {QStringLiteral("ORANGE_LIGHTER"), QStringLiteral("#D29F69")},
        {QStringLiteral("ORANGE_DARKER"), QStringLiteral("#D85600")},
        {QStringLiteral("BLACK_QV"), QStringLiteral("#000000")},
        {QStringLiteral("WHITE_QV"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("QV_BLUE_BUTTON_HOVER"), QStringLiteral("#2493E6")},
        {QStringLiteral("QV_BLUE_BUTTON_FOCUS"), QStringLiteral("#299BF0")},
        {QStringLiteral("QV_ORANGE_BUTTON_HOVER"), QStringLiteral("#F26202")},
        {QStringLiteral("QV_ORANGE_BUTTON_DARKEN"), QStringLiteral("#CF590C")},
        {QStringLiteral("QV_ORANGE_BUTTON_FOCUS"), QStringLiteral("#E55B00")},
        {QStringLiteral("QV_GREY_BUTTON_HOVER"), QStringLiteral("#53606A")},
        {QStringLiteral("QV_GREY_BUTTON_DARKEN"), QStringLiteral("#32393F")},
        {QStringLiteral("QV_GREY_BUTTON_FOCUS"), QStringLiteral("#596874")},
        {QStringLiteral("QV_WHITE_90"), QStringLiteral("#E6FFFFFF")},
        {QStringLiteral("QV_WHITE_70"), QStringLiteral("#B3FFFFFF")},
        {QStringLiteral("QV_WHITE_30"), QStringLiteral("#4DFFFFFF")},
        {QStringLiteral("QV_WHITE_4"), QStringLiteral("#0AFFFFFF")},
        {QStringLiteral("QV_BLACK_15"), QStringLiteral("#26000000")},
        {QStringLiteral("QV_BLACK_30"), QStringLiteral("#4D000000")},
        {QStringLiteral("QV_BLACK_50"), QStringLiteral("#80000000")},
    };
    // Returned by reference, so callers iterate the one list and never copy it.
    return PALETTE;
}

// The sheet is taken by value: the copy is edited in place and returned, and the caller's string
// is left untouched. An empty sheet comes back empty.
QString ReplacePaletteNames(QString styleSheet)
{
    for (const QPair<QString, QString>& color : GetPaletteColors())
    {
        // Case-sensitive, so lower-case text such as "white" in a sheet is left alone. Only the
        // exact upper-case names are swapped for their "#" values.
        styleSheet.replace(color.first, color.second, Qt::CaseSensitive);
    }
    return styleSheet;
}
