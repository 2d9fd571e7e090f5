/*
 * Builds the interface part of the VESA display device form and copies it to and from a
 * T_VESA_DD_INTERFACE. The lanes spin has two meanings: for type indices 0, 4, 10 and 11 it shows
 * the analog sub-type plus one, and for the other types it shows the lane count.
 * GetVesaDdInterface and SetVesaDdInterface both decide this through IsAnalogInterface, so they
 * agree on which meaning applies. The version is split across two spins, major and minor, and
 * joined into a QVersionNumber.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdInterfaceWidget.h"

#include <QLabel>

namespace
{
// Interface types whose section carries an analog sub-type and no lane count.
bool IsAnalogInterface(int interfaceType)
{
    // Compares interface type codes, which are the combo's item indices.
    return interfaceType == 0 || interfaceType == 4 || interfaceType == 10 || interfaceType == 11;
}
// The analog sub-type of a section that has none.
const int noAnalogSubType = 4;
} // namespace

CLASS_VESA_DD_INTERFACE_WIDGET::CLASS_VESA_DD_INTERFACE_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Interface"), parent)
{
    InitWidget();
}

CLASS_VESA_DD_INTERFACE_WIDGET::~CLASS_VESA_DD_INTERFACE_WIDGET() = default;

void CLASS_VESA_DD_INTERFACE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    gridLayout = new QGridLayout();
    mainLayout->addLayout(gridLayout, 1, 0, 1, 12);

    interfaceTypeComboBox = new QComboBox();
    interfaceTypeComboBox->addItems({QStringLiteral("Analog"), QStringLiteral("LVDS"), QStringLiteral("RSDS"),
                                     QStringLiteral("DVI-D"), QStringLiteral("DVI-I Analog Section"),
                                     QStringLiteral("DVI-I Digital Section"), QStringLiteral("HDMI-A"),
                                     QStringLiteral("HDMI-B"), QStringLiteral("MDDI"),
                                     QStringLiteral("DisplayPort"), QStringLiteral("IEEE-1394"),
                                     QStringLiteral("M1 Analog"), QStringLiteral("M1 Digital")});
    lanesSpinBox = new QSpinBox();
    // Holds either a lane count or the sub-type plus one, both within 0 to 15.
    lanesSpinBox->setRange(0, 15);
    versionSpinBox = new QSpinBox();
    versionSpinBox->setRange(0, 15);
    releaseSpinBox = new QSpinBox();
    releaseSpinBox->setRange(0, 15);
    contentProtectionComboBox = new QComboBox();
    contentProtectionComboBox->addItems({QStringLiteral("None"), QStringLiteral("HDCP"),
                                         QStringLiteral("DTCP"), QStringLiteral("DPCP (DisplayPort)")});
    minClockSpinBox = new QSpinBox();
    // The minimum clock is a 6-bit value and the maximum a 10-bit one.
    minClockSpinBox->setRange(0, 63);
    maxClockSpinBox = new QSpinBox();
    maxClockSpinBox->setRange(0, 1023);

    gridLayout->addWidget(new QLabel(QStringLiteral("Interface Type: ")), 0, 0);
    gridLayout->addWidget(interfaceTypeComboBox, 0, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Lanes / Channels Number: ")), 1, 0);
    gridLayout->addWidget(lanesSpinBox, 1, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Standard Version / Release: ")), 2, 0);
    gridLayout->addWidget(versionSpinBox, 2, 1);
    gridLayout->addWidget(releaseSpinBox, 2, 2);
    gridLayout->addWidget(new QLabel(QStringLiteral("Content Protection: ")), 3, 0);
    gridLayout->addWidget(contentProtectionComboBox, 3, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Clock Frequency Min: ")), 4, 0);
    gridLayout->addWidget(minClockSpinBox, 4, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("Clock Frequency Max: ")), 5, 0);
    gridLayout->addWidget(maxClockSpinBox, 5, 1);
}

void CLASS_VESA_DD_INTERFACE_WIDGET::GetVesaDdInterface(
    CLASS_EXTENSION_CEA_861::T_VESA_DD_INTERFACE& interfaceSection)
{
    interfaceSection.interfaceType = interfaceTypeComboBox->currentIndex();
    if (IsAnalogInterface(interfaceSection.interfaceType))
    {
        // The lanes spin shows the analog sub-type + 1; 0 and 4-15 name none.
        const int shown = lanesSpinBox->value();
        // Analog sections carry no lane count, so it is zeroed.
        interfaceSection.lanes = 0;
        // Example: 2 gives sub-type 1, and 0 or 7 gives noAnalogSubType.
        interfaceSection.analogSubType = (shown >= 1 && shown <= 3) ? shown - 1 : noAnalogSubType;
    }
    else
    {
        // Non-analog sections always get noAnalogSubType, whatever was loaded.
        interfaceSection.analogSubType = noAnalogSubType;
        interfaceSection.lanes = lanesSpinBox->value();
    }
    // The major and minor numbers come from two separate spins.
    interfaceSection.version = QVersionNumber(versionSpinBox->value(), releaseSpinBox->value());
    interfaceSection.contentProtection = contentProtectionComboBox->currentIndex();
    interfaceSection.minClock = minClockSpinBox->value();
    interfaceSection.maxClock = maxClockSpinBox->value();
}

void CLASS_VESA_DD_INTERFACE_WIDGET::SetVesaDdInterface(
    const CLASS_EXTENSION_CEA_861::T_VESA_DD_INTERFACE& interfaceSection)
{
    interfaceTypeComboBox->setCurrentIndex(interfaceSection.interfaceType);
    if (IsAnalogInterface(interfaceSection.interfaceType))
        lanesSpinBox->setValue(interfaceSection.analogSubType + 1);
    else
        lanesSpinBox->setValue(interfaceSection.lanes);
    // A missing segment shows as 0, so a version holding only 2 appears as 2 and 0 and reads back
    // as 2.0.
    versionSpinBox->setValue(
        interfaceSection.version.segmentCount() > 0 ? interfaceSection.version.segmentAt(0) : 0);
    releaseSpinBox->setValue(
        interfaceSection.version.segmentCount() > 1 ? interfaceSection.version.segmentAt(1) : 0);
    contentProtectionComboBox->setCurrentIndex(interfaceSection.contentProtection);
    minClockSpinBox->setValue(interfaceSection.minClock);
    // The spins clamp, so clocks above 63 and 1023 read back as those limits.
    maxClockSpinBox->setValue(interfaceSection.maxClock);
}
