#ifndef GUI_CLASSCOLORPOINTDATAWIDGET_H
#define GUI_CLASSCOLORPOINTDATAWIDGET_H

// Editor of the colour point descriptor (tag FBh): two additional white
// points side by side, each of which may be unused.

#include <QHBoxLayout>
#include <QList>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_COLOR_POINT_WIDGET;

class CLASS_COLOR_POINT_DATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_COLOR_POINT_DATA_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_COLOR_POINT_DATA_WIDGET() override;

    void InitWidget() override;

    // Always two entries; an unused point has index 0.
    QList<CLASS_EDID::T_COLOR_POINT> GetColorPointData() const;
    // Takes 0, 1 or 2 points (the data model lists only the used ones): the
    // entries fill the editors in order, the editors left over become
    // unused. A longer list changes nothing.
    void SetColorPointData(const QList<CLASS_EDID::T_COLOR_POINT>& points);

private:
    QHBoxLayout* row;
    QList<CLASS_COLOR_POINT_WIDGET*> whitePoints;
};

#endif // GUI_CLASSCOLORPOINTDATAWIDGET_H
