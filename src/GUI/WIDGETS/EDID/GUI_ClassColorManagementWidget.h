#ifndef GUI_CLASSCOLORMANAGEMENTWIDGET_H
#define GUI_CLASSCOLORMANAGEMENTWIDGET_H

// Editor of the colour management descriptor (tag F9h, EDID 1.4): the a3 and
// a2 polynomial coefficients of red, green and blue, 16 bits each.

#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_COLOR_MANAGEMENT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_COLOR_MANAGEMENT_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_COLOR_MANAGEMENT_WIDGET() override;

    void InitWidget() override;

    CLASS_EDID::T_COLOR_MANAGEMENT GetColorManagement() const;
    void SetColorManagement(const CLASS_EDID::T_COLOR_MANAGEMENT& data);

private:
    QGridLayout* grid;
    QSpinBox* redA3Spin;
    QSpinBox* redA2Spin;
    QSpinBox* greenA3Spin;
    QSpinBox* greenA2Spin;
    QSpinBox* blueA3Spin;
    QSpinBox* blueA2Spin;
};

#endif // GUI_CLASSCOLORMANAGEMENTWIDGET_H
