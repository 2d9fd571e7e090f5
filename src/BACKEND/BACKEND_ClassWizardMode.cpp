#include "BACKEND/BACKEND_ClassWizardMode.h"

CLASS_BACKEND_WIZARD_MODE::CLASS_BACKEND_WIZARD_MODE(QObject* parent) : QObject(parent), wizard(nullptr) {}

void CLASS_BACKEND_WIZARD_MODE::UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType)
{
    Q_UNUSED(pageType);
    this->wizard = wizard;
}

T_WIZARD_CONFIGURATION CLASS_BACKEND_WIZARD_MODE::GetConfiguration() const
{
    return configuration;
}

void CLASS_BACKEND_WIZARD_MODE::SaveConfiguration() {}
