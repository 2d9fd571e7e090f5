#ifndef BACKEND_CLASSWIZARDMODE_H
#define BACKEND_CLASSWIZARDMODE_H

// The wizard's back-end: checks the wizard's configuration, and generates and
// saves the EDID it describes.

#include <QObject>

#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardConfiguration.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_BACKEND_WIZARD_MODE : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_BACKEND_WIZARD_MODE(QObject* parent = nullptr);

    // Reads the wizard's pages and checks the configuration they describe.
    void UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType);
    // A copy of the configuration of the last check.
    T_WIZARD_CONFIGURATION GetConfiguration() const;
    // Asks for a path, generates the EDID and writes it.
    void SaveConfiguration();

private:
    CLASS_APP_WIZARD* wizard;
    T_WIZARD_CONFIGURATION configuration;
};

#endif // BACKEND_CLASSWIZARDMODE_H
