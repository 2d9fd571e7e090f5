/*
 * Declares the three methods the shell calls, plus public fields that tests set beforehand or read
 * afterwards. updateCalls, lastWizard and lastPageType change only in UpdateConfiguration, and
 * saveCalls only in SaveConfiguration.
 */
#ifndef BACKEND_CLASSWIZARDMODE_H
#define BACKEND_CLASSWIZARDMODE_H

// Test fake of the wizard back-end: records the shell's calls.

#include <QObject>

#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardConfiguration.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_BACKEND_WIZARD_MODE : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_BACKEND_WIZARD_MODE(QObject* parent = nullptr);

    void UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType);
    T_WIZARD_CONFIGURATION GetConfiguration() const;
    void SaveConfiguration();

    T_WIZARD_CONFIGURATION configuration;
    int updateCalls = 0;
    DWord lastPageType = 0;
    CLASS_APP_WIZARD* lastWizard = nullptr;
    int saveCalls = 0;
};

#endif // BACKEND_CLASSWIZARDMODE_H
