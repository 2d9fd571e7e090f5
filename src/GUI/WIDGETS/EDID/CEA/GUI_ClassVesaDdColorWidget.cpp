/*
 * Builds the colour part of the VESA display device form: a grid of the two bit depths and the
 * additional-primary count, then a group box of six chromaticity spins. The count spin is
 * connected to OnAdditionnalPointsSpinBoxValueChanged, which enables the spins of only the
 * primaries it counts, and InitWidget calls that slot once so the initial count of 0 leaves all
 * six disabled. GetVesaDdColor and SetVesaDdColor copy every field, including the coordinates of
 * disabled primaries.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdColorWidget.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_VESA_DD_COLOR_WIDGET::CLASS_VESA_DD_COLOR_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Color"), parent)
{
    InitWidget();
}

CLASS_VESA_DD_COLOR_WIDGET::~CLASS_VESA_DD_COLOR_WIDGET() = default;

void CLASS_VESA_DD_COLOR_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    outerLayout = new QVBoxLayout();
    mainLayout->addLayout(outerLayout, 1, 0, 1, 12);

    depthGrid = new QGridLayout();
    interfaceDepthSpinBox = new QSpinBox();
    // Both depth spins take 1 to 16, so a loaded 0 is shown and read back as 1.
    interfaceDepthSpinBox->setRange(1, 16);
    deviceDepthSpinBox = new QSpinBox();
    deviceDepthSpinBox->setRange(1, 16);
    primaryCountSpinBox = new QSpinBox();
    // At most three additional primaries, numbered 4 to 6.
    primaryCountSpinBox->setRange(0, 3);
    depthGrid->addWidget(new QLabel(QStringLiteral("Interface Color Bit Depth: ")), 0, 0);
    depthGrid->addWidget(interfaceDepthSpinBox, 0, 1);
    depthGrid->addWidget(new QLabel(QStringLiteral("Device Color Bits Depth: ")), 1, 0);
    depthGrid->addWidget(deviceDepthSpinBox, 1, 1);
    depthGrid->addWidget(new QLabel(QStringLiteral("Additional Primary Chromaticities: ")), 2, 0);
    depthGrid->addWidget(primaryCountSpinBox, 2, 1);
    outerLayout->addLayout(depthGrid);

    primariesGroupBox = new QGroupBox(QStringLiteral("Additional Primary Chromacities"));
    primariesGrid = new QGridLayout(primariesGroupBox);
    // Row 0 the x coordinates, row 1 the y coordinates; primaries 4 to 6 left to right.
    static const char* const captions[6] = {
        "Primary 4 X: ", "Primary 4 Y: ", "Primary 5 X: ", "Primary 5 Y: ", "Primary 6 X: ", "Primary 6 Y: "};
    for (int i = 0; i < 6; ++i)
    {
        QDoubleSpinBox* spin = new QDoubleSpinBox();
        spin->setDecimals(3);
        spin->setSingleStep(0.001);
        // With 3 decimals and a 0.999 top, a loaded 1.0 reads back as 0.999.
        spin->setRange(0.0, 0.999);
        spin->setValue(0.0);
        coordinateSpinBoxes[i] = spin;
        // Example: i = 3, "Primary 5 Y", goes to row 1 with its label in column 2 and its spin in
        // column 3.
        const int row = i % 2;
        const int column = (i / 2) * 2;
        primariesGrid->addWidget(new QLabel(QString::fromLatin1(captions[i])), row, column);
        primariesGrid->addWidget(spin, row, column + 1);
    }
    outerLayout->addWidget(primariesGroupBox);

    KitQueued(primaryCountSpinBox, &QSpinBox::valueChanged, this,
              &CLASS_VESA_DD_COLOR_WIDGET::OnAdditionnalPointsSpinBoxValueChanged);
    // Sets the starting enable state, since the connected signal has not fired yet.
    OnAdditionnalPointsSpinBoxValueChanged(primaryCountSpinBox->value());
}

void CLASS_VESA_DD_COLOR_WIDGET::OnAdditionnalPointsSpinBoxValueChanged(SDWord newValue)
{
    // A count of 1 to 3 enables the coordinates of that many primaries.
    const int enabledPrimaries = (newValue >= 1 && newValue <= 3) ? newValue : 0;
    for (int i = 0; i < 6; ++i)
        coordinateSpinBoxes[i]->setEnabled(i / 2 < enabledPrimaries);
}

void CLASS_VESA_DD_COLOR_WIDGET::GetVesaDdColor(CLASS_EXTENSION_CEA_861::T_VESA_DD_COLOR& color)
{
    color.interfaceColorDepth = interfaceDepthSpinBox->value();
    color.deviceColorDepth = deviceDepthSpinBox->value();
    color.additionalPrimaries = primaryCountSpinBox->value();
    // Coordinates are read even from disabled spins, so hidden values still reach the record.
    color.primary4X = coordinateSpinBoxes[0]->value();
    color.primary4Y = coordinateSpinBoxes[1]->value();
    color.primary5X = coordinateSpinBoxes[2]->value();
    color.primary5Y = coordinateSpinBoxes[3]->value();
    color.primary6X = coordinateSpinBoxes[4]->value();
    color.primary6Y = coordinateSpinBoxes[5]->value();
}

void CLASS_VESA_DD_COLOR_WIDGET::SetVesaDdColor(const CLASS_EXTENSION_CEA_861::T_VESA_DD_COLOR& color)
{
    interfaceDepthSpinBox->setValue(color.interfaceColorDepth);
    deviceDepthSpinBox->setValue(color.deviceColorDepth);
    // The count is set first, and the six coordinates are loaded whatever it is.
    primaryCountSpinBox->setValue(color.additionalPrimaries);
    coordinateSpinBoxes[0]->setValue(color.primary4X);
    coordinateSpinBoxes[1]->setValue(color.primary4Y);
    coordinateSpinBoxes[2]->setValue(color.primary5X);
    coordinateSpinBoxes[3]->setValue(color.primary5Y);
    coordinateSpinBoxes[4]->setValue(color.primary6X);
    coordinateSpinBoxes[5]->setValue(color.primary6Y);
}
