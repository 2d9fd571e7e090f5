#include "GUI/GUI_ClassMainWidget.h"

CLASS_MAIN_WIDGET::CLASS_MAIN_WIDGET(QWidget* parent)
    : QFrame(parent), layout(new QVBoxLayout()), wizard(nullptr), advancedWidget(nullptr), mode(MODE_WIZARD),
      advancedModeShown(false)
{
    // Both faces are built in their final parent: a finished subtree moved
    // under the styled window would be styled a second time.
    wizard = new CLASS_APP_WIZARD(this);
    advancedWidget = new CLASS_ADVANCED_MODE_WIDGET(this);
    advancedWidget->hide();
    setLayout(layout);
    InitWidget();
    layout->setContentsMargins(0, 0, 0, 0);
}

void CLASS_MAIN_WIDGET::InitWidget()
{
    // The advanced pane always sits above the wizard.
    layout->addWidget(wizard);
    layout->insertWidget(0, advancedWidget);
    mode = MODE_WIZARD;
    advancedWidget->hide();
    wizard->show();
    connect(wizard, &CLASS_APP_WIZARD::SIGNAL_RequestAdvancedMode, this,
            &CLASS_MAIN_WIDGET::SLOT_SwitchToAdvancedModeFromWizard, Qt::QueuedConnection);
    ConnectAdvancedWidget();
}

void CLASS_MAIN_WIDGET::ConnectAdvancedWidget()
{
    connect(advancedWidget, &CLASS_ADVANCED_MODE_WIDGET::SIGNAL_VerifyEdidValidity, this,
            &CLASS_MAIN_WIDGET::SIGNAL_VerifyEdidValidity, Qt::QueuedConnection);
}

CLASS_APP_WIZARD* CLASS_MAIN_WIDGET::GetWizard()
{
    return wizard;
}

CLASS_ADVANCED_MODE_WIDGET* CLASS_MAIN_WIDGET::GetAdvancedWidget()
{
    return advancedWidget;
}

SDWord CLASS_MAIN_WIDGET::GetMode()
{
    return mode;
}

void CLASS_MAIN_WIDGET::SetMode(SDWord mode)
{
    this->mode = mode;
    if (mode == MODE_ADVANCED)
    {
        advancedModeShown = true;
        wizard->hide();
        advancedWidget->show();
    }
    else
    {
        advancedWidget->hide();
        wizard->show();
    }
}

void CLASS_MAIN_WIDGET::ResetWizard()
{
    wizard->ResetWizard();
}

void CLASS_MAIN_WIDGET::ResetAdvancedWidget()
{
    layout->removeWidget(advancedWidget);
    advancedWidget->hide();
    advancedWidget->deleteLater();
    advancedWidget = new CLASS_ADVANCED_MODE_WIDGET(this);
    advancedWidget->hide();
    ConnectAdvancedWidget();
    layout->insertWidget(0, advancedWidget);
    // A pane put in place in the wizard mode stays hidden until the mode
    // changes, so exactly one face is visible.
    advancedWidget->setVisible(mode == MODE_ADVANCED);
}

Bool CLASS_MAIN_WIDGET::WasAdvancedModeShown()
{
    return advancedModeShown;
}

void CLASS_MAIN_WIDGET::SLOT_SwitchToAdvancedModeFromWizard()
{
    SetMode(MODE_ADVANCED);
    emit SIGNAL_ChargeWizardInfoInAdvanced();
}
