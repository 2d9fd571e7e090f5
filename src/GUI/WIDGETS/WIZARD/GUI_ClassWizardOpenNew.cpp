/*
 * Builds the wizard's first page: two square buttons, OPEN and NEW, laid out side by side and
 * centred. Each button click is forwarded, queued, as SIGNAL_OpenConfig or SIGNAL_CreateNewConfig
 * for the wizard to handle.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardOpenNew.h"

#include <QIcon>

namespace
{
// The side length in pixels of both square buttons.
constexpr int BUTTON_SIZE = 235;
}

CLASS_WIZARD_OPEN_NEW::CLASS_WIZARD_OPEN_NEW(QWidget* parent)
    : QWidget(parent), buttonLayout(new QHBoxLayout()), newButton(new QPushButton()),
      openButton(new QPushButton())
{
    InitWidget();
}

void CLASS_WIZARD_OPEN_NEW::InitWidget()
{
    openButton->setIcon(QIcon(QStringLiteral(":/css_icons/folder.svg")));
    openButton->setText(QStringLiteral("OPEN"));
    openButton->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    newButton->setIcon(QIcon(QStringLiteral(":/css_icons/add_button.svg")));
    newButton->setText(QStringLiteral("NEW"));
    newButton->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);

    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(12);
    buttonLayout->setAlignment(Qt::AlignCenter);
    buttonLayout->addWidget(openButton);
    buttonLayout->addWidget(newButton);
    setLayout(buttonLayout);

    connect(newButton, &QPushButton::clicked, this, &CLASS_WIZARD_OPEN_NEW::SIGNAL_CreateNewConfig,
            Qt::QueuedConnection);
    connect(openButton, &QPushButton::clicked, this, &CLASS_WIZARD_OPEN_NEW::SIGNAL_OpenConfig,
            Qt::QueuedConnection);
}
