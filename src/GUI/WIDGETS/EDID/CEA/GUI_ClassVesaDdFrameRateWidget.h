#ifndef GUI_CLASSVESADDFRAMERATEWIDGET_H
#define GUI_CLASSVESADDFRAMERATEWIDGET_H

// Frame rate section of the VESA display device block: frame rate
// conversion, frame rate range and nominal rate. The values live in the
// controls only; a standalone form that emits nothing.

#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_VESA_DD_FRAME_RATE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_FRAME_RATE_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_FRAME_RATE_WIDGET() override;

    void InitWidget() override;

private:
    QGridLayout* gridLayout = nullptr;
    QComboBox* conversionComboBox = nullptr;
    QSpinBox* rangeSpinBox = nullptr;
    QSpinBox* nominalRateSpinBox = nullptr;
};

#endif // GUI_CLASSVESADDFRAMERATEWIDGET_H
