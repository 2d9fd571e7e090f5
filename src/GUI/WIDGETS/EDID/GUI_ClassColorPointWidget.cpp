#include "GUI/WIDGETS/EDID/GUI_ClassColorPointWidget.h"

#include <cmath>

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_COLOR_POINT_WIDGET::CLASS_COLOR_POINT_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), grid(nullptr), indexSpin(nullptr), xSpin(nullptr),
      ySpin(nullptr), gammaSpin(nullptr), keptX(nullptr), keptY(nullptr), keptGamma(nullptr)
{
    CLASS_COLOR_POINT_WIDGET::InitWidget();
}

CLASS_COLOR_POINT_WIDGET::~CLASS_COLOR_POINT_WIDGET() = default;

void CLASS_COLOR_POINT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    grid = new QGridLayout();
    mainLayout->addLayout(grid, 1, 0, 1, 12);

    // Index 0 marks a white point that is not used.
    indexSpin = new QSpinBox();
    indexSpin->setRange(0, 255);
    indexSpin->setSpecialValueText(QStringLiteral("Not used"));
    indexSpin->setValue(1);
    indexSpin->setToolTip(QStringLiteral("White point index number"));
    // Four decimals: every 10-bit code (a multiple of 1/1024) shows within
    // half a step and comes back as the same code.
    xSpin = new QDoubleSpinBox();
    xSpin->setDecimals(4);
    xSpin->setRange(0.0, 0.999);
    xSpin->setSingleStep(0.001);
    xSpin->setToolTip(QStringLiteral("White point x"));
    ySpin = new QDoubleSpinBox();
    ySpin->setDecimals(4);
    ySpin->setRange(0.0, 0.999);
    ySpin->setSingleStep(0.001);
    ySpin->setToolTip(QStringLiteral("White point y"));
    gammaSpin = new QDoubleSpinBox();
    gammaSpin->setDecimals(2);
    gammaSpin->setRange(1.0, 3.54);
    gammaSpin->setSingleStep(0.01);
    gammaSpin->setToolTip(QStringLiteral("Gamma"));
    keptX = new CLASS_KIT_KEPT_DOUBLE_SPIN(xSpin);
    keptY = new CLASS_KIT_KEPT_DOUBLE_SPIN(ySpin);
    keptGamma = new CLASS_KIT_KEPT_DOUBLE_SPIN(gammaSpin);

    KitAddCaptionRow(grid, 0, QStringLiteral("White Point Index: "), indexSpin, 0, 1, 1);
    KitAddCaptionRow(grid, 1, QStringLiteral("White x: "), xSpin, 0, 1, 1);
    KitAddCaptionRow(grid, 2, QStringLiteral("White y: "), ySpin, 0, 1, 1);
    KitAddCaptionRow(grid, 3, QStringLiteral("Gamma: "), gammaSpin, 0, 1, 1);

    // A coordinate is stored in units of 1/1024: one the user typed is set
    // to the nearest of them when the edit ends, so the spin shows what is
    // written.
    for (QDoubleSpinBox* spin : {xSpin, ySpin})
    {
        connect(spin, &QDoubleSpinBox::editingFinished, this,
                [spin]() { spin->setValue(std::round(spin->value() * 1024.0) / 1024.0); });
    }

    // A point not used has no coordinates or gamma to write.
    const auto enableValues = [this](int index)
    {
        for (QWidget* control :
             {static_cast<QWidget*>(xSpin), static_cast<QWidget*>(ySpin), static_cast<QWidget*>(gammaSpin)})
        {
            control->setEnabled(index != 0);
        }
    };
    connect(indexSpin, &QSpinBox::valueChanged, this, enableValues);
    enableValues(indexSpin->value());
}

CLASS_EDID::T_COLOR_POINT CLASS_COLOR_POINT_WIDGET::GetColorPoint() const
{
    CLASS_EDID::T_COLOR_POINT point;
    point.whitePointIndex = static_cast<Byte>(indexSpin->value());
    point.x = keptX->GetValue();
    point.y = keptY->GetValue();
    point.gamma = static_cast<float>(keptGamma->GetValue());
    return point;
}

void CLASS_COLOR_POINT_WIDGET::SetColorPoint(const CLASS_EDID::T_COLOR_POINT& point)
{
    indexSpin->setValue(point.whitePointIndex);
    keptX->SetValue(point.x);
    keptY->SetValue(point.y);
    keptGamma->SetValue(double(point.gamma));
}
