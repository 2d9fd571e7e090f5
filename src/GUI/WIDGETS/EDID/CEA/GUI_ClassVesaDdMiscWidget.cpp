/*
 * Builds the miscellaneous form of the VESA display device block and copies its values to and from
 * a T_VESA_DD_MISC record. The constructor runs InitWidget once, which stacks three group boxes
 * (response time, overscan, misc.) in a vertical layout placed in row 1 of the frame's grid.
 * GetVesaDdMisc and SetVesaDdMisc read and write the controls field by field, and no state is kept
 * beyond the widgets themselves.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdMiscWidget.h"

#include <QHBoxLayout>
#include <QLabel>

CLASS_VESA_DD_MISC_WIDGET::CLASS_VESA_DD_MISC_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Miscellaneous"), parent)
{
    InitWidget();
}

CLASS_VESA_DD_MISC_WIDGET::~CLASS_VESA_DD_MISC_WIDGET() = default;

void CLASS_VESA_DD_MISC_WIDGET::InitWidget()
{
    // The frame's own InitWidget runs first; the form then goes into row 1 of mainLayout, spanning
    // 12 columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    outerLayout = new QVBoxLayout();
    mainLayout->addLayout(outerLayout, 1, 0, 1, 12);

    responseGroupBox = new QGroupBox(QStringLiteral("Response Time"));
    // Giving the group box as the layout's parent makes both radios children of one widget, and Qt
    // radio buttons that share a parent are mutually exclusive by default.
    QHBoxLayout* responseLayout = new QHBoxLayout(responseGroupBox);
    blackToWhiteRadioButton = new QRadioButton(QStringLiteral("Black To White"));
    whiteToBlackRadioButton = new QRadioButton(QStringLiteral("White To Black"));
    responseTimeSpinBox = new QSpinBox();
    // The spin box clamps any value set into it to 0 through 127.
    responseTimeSpinBox->setRange(0, 127);
    responseLayout->addWidget(blackToWhiteRadioButton);
    responseLayout->addWidget(whiteToBlackRadioButton);
    responseLayout->addWidget(new QLabel(QStringLiteral("Response Time: ")));
    responseLayout->addWidget(responseTimeSpinBox);

    overscanGroupBox = new QGroupBox(QStringLiteral("Overscan Informations"));
    QHBoxLayout* overscanLayout = new QHBoxLayout(overscanGroupBox);
    horizontalOverscanSpinBox = new QSpinBox();
    // Both overscan fields take 0 to 15.
    horizontalOverscanSpinBox->setRange(0, 15);
    verticalOverscanSpinBox = new QSpinBox();
    verticalOverscanSpinBox->setRange(0, 15);
    overscanLayout->addWidget(new QLabel(QStringLiteral("Horizontal: ")));
    overscanLayout->addWidget(horizontalOverscanSpinBox);
    overscanLayout->addWidget(new QLabel(QStringLiteral("Vertical: ")));
    overscanLayout->addWidget(verticalOverscanSpinBox);

    miscGroupBox = new QGroupBox(QStringLiteral("Misc."));
    QHBoxLayout* miscLayout = new QHBoxLayout(miscGroupBox);
    ditheringComboBox = new QComboBox();
    // The item position is the dithering value: 0 None, 1 Spatial, 2 Temporal, 3 both;
    // GetVesaDdMisc stores the index as it is.
    ditheringComboBox->addItems({QStringLiteral("None"), QStringLiteral("Spatial"),
                                 QStringLiteral("Temporal"), QStringLiteral("Spatial & Temporal")});
    overdriveCheckBox = new QCheckBox(QStringLiteral("Overdrive Not Recommanded"));
    deinterlacingCheckBox = new QCheckBox(QStringLiteral("Deinterlacing"));
    directDriveCheckBox = new QCheckBox(QStringLiteral("Direct-Drive"));
    miscLayout->addWidget(new QLabel(QStringLiteral("Dithering: ")));
    miscLayout->addWidget(ditheringComboBox);
    miscLayout->addWidget(overdriveCheckBox);
    miscLayout->addWidget(deinterlacingCheckBox);
    miscLayout->addWidget(directDriveCheckBox);

    outerLayout->addWidget(responseGroupBox);
    outerLayout->addWidget(overscanGroupBox);
    outerLayout->addWidget(miscGroupBox);

    // Checked at the end so that GetVesaDdMisc reports kind 0 before any SetVesaDdMisc call.
    blackToWhiteRadioButton->setChecked(true);
}

void CLASS_VESA_DD_MISC_WIDGET::GetVesaDdMisc(CLASS_EXTENSION_CEA_861::T_VESA_DD_MISC& misc)
{
    // Since one radio is checked at construction and the two are exclusive, 1 here means white to
    // black.
    misc.responseTimeKind = blackToWhiteRadioButton->isChecked() ? 0 : 1;
    misc.responseTime = responseTimeSpinBox->value();
    misc.overscanHorizontal = horizontalOverscanSpinBox->value();
    misc.overscanVertical = verticalOverscanSpinBox->value();
    misc.dithering = ditheringComboBox->currentIndex();
    misc.overdriveNotRecommended = overdriveCheckBox->isChecked();
    misc.deinterlacing = deinterlacingCheckBox->isChecked();
    misc.directDrive = directDriveCheckBox->isChecked();
}

void CLASS_VESA_DD_MISC_WIDGET::SetVesaDdMisc(const CLASS_EXTENSION_CEA_861::T_VESA_DD_MISC& misc)
{
    // A kind other than 0 or 1 leaves the radios as they are.
    if (misc.responseTimeKind == 0)
        blackToWhiteRadioButton->setChecked(true);
    else if (misc.responseTimeKind == 1)
        whiteToBlackRadioButton->setChecked(true);
    // Values outside a spin box's range are clamped, e.g. a response time of 200 shows as 127.
    responseTimeSpinBox->setValue(misc.responseTime);
    horizontalOverscanSpinBox->setValue(misc.overscanHorizontal);
    verticalOverscanSpinBox->setValue(misc.overscanVertical);
    // The record's dithering value selects the item at that position, the inverse of
    // GetVesaDdMisc.
    ditheringComboBox->setCurrentIndex(misc.dithering);
    overdriveCheckBox->setChecked(misc.overdriveNotRecommended);
    deinterlacingCheckBox->setChecked(misc.deinterlacing);
    directDriveCheckBox->setChecked(misc.directDrive);
}
