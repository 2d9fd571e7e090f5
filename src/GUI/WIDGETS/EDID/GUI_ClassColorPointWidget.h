#ifndef GUI_CLASSCOLORPOINTWIDGET_H
#define GUI_CLASSCOLORPOINTWIDGET_H

// Editor of one additional white point of the colour point descriptor: its
// index number (0 marks a point that is not used), its chromaticity x and y
// with four decimals, so every 10-bit code comes back unchanged (a typed
// value goes to the nearest code when the edit ends), and its gamma. The coordinates and the gamma of a point
// not used are disabled: the data model does not write them.

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_KIT_KEPT_DOUBLE_SPIN;

class CLASS_COLOR_POINT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_COLOR_POINT_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_COLOR_POINT_WIDGET() override;

    void InitWidget() override;

    CLASS_EDID::T_COLOR_POINT GetColorPoint() const;
    void SetColorPoint(const CLASS_EDID::T_COLOR_POINT& point);

private:
    QGridLayout* grid;
    QSpinBox* indexSpin;
    QDoubleSpinBox* xSpin;
    QDoubleSpinBox* ySpin;
    QDoubleSpinBox* gammaSpin;
    // A loaded gamma the spin cannot show (3.55, "defined elsewhere") is kept.
    CLASS_KIT_KEPT_DOUBLE_SPIN* keptX;
    CLASS_KIT_KEPT_DOUBLE_SPIN* keptY;
    CLASS_KIT_KEPT_DOUBLE_SPIN* keptGamma;
};

#endif // GUI_CLASSCOLORPOINTWIDGET_H
