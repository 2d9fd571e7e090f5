/*
 * Holds two white-point editors side by side and converts between them and a list of colour
 * points. InitWidget creates the editors in order, and both GetColorPointData and
 * SetColorPointData walk that same order, so list entry i always belongs to editor i.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointDataWidget.h"

#include "GUI/WIDGETS/EDID/GUI_ClassColorPointWidget.h"

CLASS_COLOR_POINT_DATA_WIDGET::CLASS_COLOR_POINT_DATA_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), row(nullptr)
{
    CLASS_COLOR_POINT_DATA_WIDGET::InitWidget();
}

CLASS_COLOR_POINT_DATA_WIDGET::~CLASS_COLOR_POINT_DATA_WIDGET() = default;

void CLASS_COLOR_POINT_DATA_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    row = new QHBoxLayout();
    mainLayout->addLayout(row, 1, 0, 1, 12);
    // The order of these titles fixes the slot order that the getter and setter rely on.
    for (const QString& title :
         {QStringLiteral("First Additionnal Color Point"), QStringLiteral("Second Additionnal Color Point")})
    {
        auto* point = new CLASS_COLOR_POINT_WIDGET(title, this);
        whitePoints.append(point);
        row->addWidget(point, 0);
    }
}

QList<CLASS_EDID::T_COLOR_POINT> CLASS_COLOR_POINT_DATA_WIDGET::GetColorPointData() const
{
    QList<CLASS_EDID::T_COLOR_POINT> points;
    for (const CLASS_COLOR_POINT_WIDGET* point : whitePoints)
    {
        points.append(point->GetColorPoint());
    }
    return points;
}

void CLASS_COLOR_POINT_DATA_WIDGET::SetColorPointData(const QList<CLASS_EDID::T_COLOR_POINT>& points)
{
    if (points.size() > whitePoints.size())
    {
        return;
    }
    // Filler for the slots the list does not reach. Index 0 disables the point editor's values,
    // and 1.0 is the lowest gamma the spin takes. With one entry, editor 0 gets that entry and
    // editor 1 gets this filler.
    CLASS_EDID::T_COLOR_POINT unused;
    unused.whitePointIndex = 0;
    unused.gamma = 1.0f;
    for (int i = 0; i < whitePoints.size(); ++i)
    {
        // The data model lists both slots in their places; a shorter list
        // leaves the editors after it showing an unused point (index 0).
        whitePoints.at(i)->SetColorPoint(i < points.size() ? points.at(i) : unused);
    }
}
