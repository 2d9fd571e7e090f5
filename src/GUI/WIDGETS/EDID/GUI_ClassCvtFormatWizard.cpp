/*
 * Gathers a CVT request in a window of its own and hands it on as one signal. The constructor
 * creates every control, and InitLayout places them and sets the defaults: 1920 by 1080 at 60 Hz
 * with reduced blanking version 1. It then wires Ok, Cancel and the blanking checkbox; Ok reads
 * all five values at the moment of the click.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassCvtFormatWizard.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_CVT_FORMAT_WIZARD::CLASS_CVT_FORMAT_WIZARD(QWidget* parent)
    : QWidget(parent), gridLayout(new QGridLayout()), hActiveSpin(new QSpinBox()),
      vActiveSpin(new QSpinBox()), rateSpin(new QSpinBox()), okButton(new QPushButton(QStringLiteral("Ok"))),
      cancelButton(new QPushButton(QStringLiteral("Cancel"))),
      reducedBlankingCheck(new QCheckBox(QStringLiteral("Reduced blankings"))),
      version1Radio(new QRadioButton(QStringLiteral("1"))),
      version2Radio(new QRadioButton(QStringLiteral("2")))
{
    InitLayout();
}

void CLASS_CVT_FORMAT_WIZARD::InitLayout()
{
    // Installing the grid as this widget's layout makes the widgets added below children of the
    // window.
    setLayout(gridLayout);
    setWindowTitle(QStringLiteral("CVT format wizard"));
    setMinimumSize(430, 150);

    gridLayout->addWidget(new QLabel(QStringLiteral("H. Active:")), 0, 0, 1, 2);
    gridLayout->addWidget(hActiveSpin, 0, 2, 1, 2);
    gridLayout->addWidget(new QLabel(QStringLiteral("V. Active:")), 1, 0, 1, 2);
    gridLayout->addWidget(vActiveSpin, 1, 2, 1, 2);
    gridLayout->addWidget(new QLabel(QStringLiteral("Rate:")), 2, 0, 1, 2);
    gridLayout->addWidget(rateSpin, 2, 2, 1, 2);
    gridLayout->addWidget(reducedBlankingCheck, 0, 4, 1, 4);
    gridLayout->addWidget(new QLabel(QStringLiteral("Version:")), 1, 4, 1, 2);
    // Both radios share this window as parent and are auto-exclusive, so checking one clears the
    // other.
    gridLayout->addWidget(version1Radio, 1, 6, 1, 2);
    gridLayout->addWidget(version2Radio, 2, 6, 1, 2);
    gridLayout->addWidget(okButton, 3, 0, 1, 4);
    gridLayout->addWidget(cancelButton, 3, 4, 1, 4);

    // The active sizes a detailed timing descriptor can hold; the rate in Hz.
    hActiveSpin->setRange(0, 4095);
    hActiveSpin->setValue(1920);
    vActiveSpin->setRange(0, 4095);
    vActiveSpin->setValue(1080);
    rateSpin->setRange(1, 360);
    rateSpin->setValue(60);
    // Checked by default, which matches the version radios starting enabled.
    // OnReducedBlankingClicked runs only on a user click, so a different default here would leave
    // the radios' enabled state out of step.
    reducedBlankingCheck->setChecked(true);
    version1Radio->setChecked(true);

    KitQueued(okButton, &QPushButton::clicked, this, &CLASS_CVT_FORMAT_WIZARD::SLOT_SendFormatInfo);
    KitQueued(cancelButton, &QPushButton::clicked, this, &CLASS_CVT_FORMAT_WIZARD::OnCancelClicked);
    KitQueued(reducedBlankingCheck, &QCheckBox::clicked, this,
              &CLASS_CVT_FORMAT_WIZARD::OnReducedBlankingClicked);
}

void CLASS_CVT_FORMAT_WIZARD::SLOT_SendFormatInfo()
{
    emit SIGNAL_GenerateFormat(hActiveSpin->value(), vActiveSpin->value(), rateSpin->value(),
                               reducedBlankingCheck->isChecked(), version1Radio->isChecked());
    close();
}

void CLASS_CVT_FORMAT_WIZARD::OnReducedBlankingClicked(bool state)
{
    // The version counts only with reduced blanking; the selection stays.
    version1Radio->setEnabled(state);
    version2Radio->setEnabled(state);
}

void CLASS_CVT_FORMAT_WIZARD::OnCancelClicked()
{
    close();
}
