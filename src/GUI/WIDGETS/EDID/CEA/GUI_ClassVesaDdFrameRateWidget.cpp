/*
 * Builds the frame rate part of the VESA display device form: a conversion combo, a range spin and
 * a nominal rate spin in one grid. No getter or setter exists, so the values stay in the controls.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdFrameRateWidget.h"

#include <QLabel>

CLASS_VESA_DD_FRAME_RATE_WIDGET::CLASS_VESA_DD_FRAME_RATE_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Frame Rate"), parent)
{
    InitWidget();
}

CLASS_VESA_DD_FRAME_RATE_WIDGET::~CLASS_VESA_DD_FRAME_RATE_WIDGET() = default;

void CLASS_VESA_DD_FRAME_RATE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    gridLayout = new QGridLayout();
    mainLayout->addLayout(gridLayout, 1, 0, 1, 12);

    // The index is the frame rate conversion code 0-3.
    conversionComboBox = new QComboBox();
    conversionComboBox->addItems({QStringLiteral("None"), QStringLiteral("Single Buffering"),
                                  QStringLiteral("Double Buffering"), QStringLiteral("Interpolation")});
    rangeSpinBox = new QSpinBox();
    // A 6-bit range, 0 to 63.
    rangeSpinBox->setRange(0, 63);
    nominalRateSpinBox = new QSpinBox();
    // A one-byte value, 0 to 255.
    nominalRateSpinBox->setRange(0, 255);

    // The labels are not kept as members, and the grid gives them their parent.
    gridLayout->addWidget(new QLabel(QStringLiteral("Frame Rate Conversion: ")), 0, 0);
    gridLayout->addWidget(conversionComboBox, 0, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Frame Rate Range: ")), 1, 0);
    gridLayout->addWidget(rangeSpinBox, 1, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Nominal Rate: ")), 2, 0);
    gridLayout->addWidget(nominalRateSpinBox, 2, 1);
}
