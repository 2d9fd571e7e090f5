#ifndef GUI_CLASSVESADDCOLORWIDGET_H
#define GUI_CLASSVESADDCOLORWIDGET_H

// Colour section of the VESA display device block: interface and device
// colour bit depths and up to three additional primaries. The primary count
// enables the coordinates of the primaries it counts. A standalone form; it
// emits nothing.

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VESA_DD_COLOR_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_COLOR_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_COLOR_WIDGET() override;

    void InitWidget() override;

    void GetVesaDdColor(CLASS_EXTENSION_CEA_861::T_VESA_DD_COLOR& color);
    void SetVesaDdColor(const CLASS_EXTENSION_CEA_861::T_VESA_DD_COLOR& color);

public slots:
    void OnAdditionnalPointsSpinBoxValueChanged(SDWord newValue);

private:
    QVBoxLayout* outerLayout = nullptr;
    QGridLayout* depthGrid = nullptr;
    QSpinBox* interfaceDepthSpinBox = nullptr;
    QSpinBox* deviceDepthSpinBox = nullptr;
    QSpinBox* primaryCountSpinBox = nullptr;
    QGroupBox* primariesGroupBox = nullptr;
    QGridLayout* primariesGrid = nullptr;
    // x4, y4, x5, y5, x6, y6
    QDoubleSpinBox* coordinateSpinBoxes[6] = {};
};

#endif // GUI_CLASSVESADDCOLORWIDGET_H
