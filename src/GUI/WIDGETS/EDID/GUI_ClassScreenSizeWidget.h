#ifndef GUI_CLASSSCREENSIZEWIDGET_H
#define GUI_CLASSSCREENSIZEWIDGET_H

// Editor of bytes 21-22 of the base block: the screen size in centimetres,
// an aspect ratio in landscape or portrait orientation, or neither (size
// unknown or variable, both bytes 0). The form is exchanged as the data
// model's mode number: 0 size, 1 landscape ratio, 2 portrait ratio,
// 3 undefined.
//
// The ratio is exchanged as the data model gives and takes it: width over
// height, so a portrait ratio is below 1. The ratio spin shows the long side
// over the short side (1.00-3.54), which covers every ratio byte 1-255 in
// either orientation.

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_SCREEN_SIZE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_SCREEN_SIZE_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_SCREEN_SIZE_WIDGET() override;

    void InitWidget() override;

    // mode: 0 size, 1 landscape, 2 portrait, 3 undefined. sizes and ratio
    // are filled in every mode (ratio below 1 when portrait is checked).
    void GetScreenSize(int& mode, int sizes[2], float& ratio) const;
    // Mode 0 uses the sizes, modes 1 and 2 the ratio, mode 3 neither; any
    // other mode changes nothing.
    void SetScreenSize(const int& mode, const int sizes[2], const float& ratio);
    // Enables the size group with the size form and the ratio group with the
    // ratio form (each group's section label stays enabled).
    void EnableSizeOrRatio();

private:
    QVBoxLayout* outerBox;
    QGridLayout* modeGrid;
    QFrame* sizeGroup;
    QGridLayout* sizeGrid;
    QFrame* ratioGroup;
    QGridLayout* ratioGrid;
    QRadioButton* sizeRadio;
    QRadioButton* ratioRadio;
    QSpinBox* horizontalSizeSpin;
    QSpinBox* verticalSizeSpin;
    QRadioButton* landscapeRadio;
    QRadioButton* portraitRadio;
    QDoubleSpinBox* ratioSpin;
    QRadioButton* undefinedRadio;
    QButtonGroup* formGroup;
};

#endif // GUI_CLASSSCREENSIZEWIDGET_H
