/*
 * Counts each configuration update and save the shell makes, keeps the last wizard and page type,
 * and returns whatever configuration a test put in the public field.
 */
#include "BACKEND/BACKEND_ClassWizardMode.h"

CLASS_BACKEND_WIZARD_MODE::CLASS_BACKEND_WIZARD_MODE(QObject* parent) : QObject(parent) {}

void CLASS_BACKEND_WIZARD_MODE::UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType)
{
    ++updateCalls;
    lastWizard = wizard;
    lastPageType = pageType;
}

T_WIZARD_CONFIGURATION CLASS_BACKEND_WIZARD_MODE::GetConfiguration() const
{
    return configuration;
}

void CLASS_BACKEND_WIZARD_MODE::SaveConfiguration()
{
    ++saveCalls;
}
