#ifndef GUI_CLASSCHROMACITYWIDGET_H
#define GUI_CLASSCHROMACITYWIDGET_H

// Editor of the colour characteristics of the base block (bytes 25-34): the
// CIE x and y of the red, green and blue primaries and of the white point,
// each typed as a number from 0 to 0.9999 with up to four decimals.

#include <QGridLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_CHROMACITY_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_CHROMACITY_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_CHROMACITY_WIDGET() override;

    void InitWidget() override;

    // The eight texts as numbers (0 when empty or not a number).
    CLASS_EDID::T_CHROMATICITY GetChromaticity() const;
    // Shows each value with six significant digits, cut to the field's six
    // characters (0.640625 shows 0.6406).
    void SetChromaticity(const CLASS_EDID::T_CHROMATICITY& chromaticity);

    // Corrects the edit that finished: above 0.9999 a message then "0.000";
    // zero, empty or not a number "0.000".
    void CheckCoordinate();

private:
    QGridLayout* sectionGrid;
    QLineEdit* redXEdit;
    QLineEdit* redYEdit;
    QLineEdit* greenXEdit;
    QLineEdit* greenYEdit;
    QLineEdit* blueXEdit;
    QLineEdit* blueYEdit;
    QLineEdit* whiteXEdit;
    QLineEdit* whiteYEdit;
};

#endif // GUI_CLASSCHROMACITYWIDGET_H
