#ifndef BACKEND_CLASSBACKENDADVANCEDMODE_H
#define BACKEND_CLASSBACKENDADVANCEDMODE_H

// Test fake of the advanced back-end: the shell's tests set what it answers
// and read what the shell asked of it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardConfiguration.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_BACKEND_ADVANCED_MODE : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_BACKEND_ADVANCED_MODE(QObject* parent = nullptr);

    void SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget);
    // Records the call; the pane then "rebuilds" the EDID's own bytes.
    void LoadEdid(const CLASS_EDID& edid);
    void LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget, T_WIZARD_CONFIGURATION* configuration);
    QByteArray GetEdidData();
    Bool CheckCeaSpace();
    Bool CheckDisplayIdSpace();
    // Emits SIGNAL_ChangeFileName(saveFileName) and returns true when
    // saveSucceeds is set.
    Bool SaveEdid();

    // What the fake answers.
    QByteArray edidData;
    Bool ceaFits = true;
    Bool displayIdFits = true;
    Bool saveSucceeds = true;
    QString saveFileName = QStringLiteral("saved.bin");
    // What the shell asked.
    CLASS_ADVANCED_MODE_WIDGET* advancedWidget = nullptr;
    int loadEdidCalls = 0;
    QByteArray loadedBytes;
    CLASS_ADVANCED_MODE_WIDGET* loadEdidWidget = nullptr;
    int loadWizardCalls = 0;
    CLASS_ADVANCED_MODE_WIDGET* wizardWidget = nullptr;
    QString wizardFormatName;
    int ceaChecks = 0;
    int displayIdChecks = 0;
    int saveCalls = 0;

signals:
    void SIGNAL_ChangeFileName(QString fileName);
};

#endif // BACKEND_CLASSBACKENDADVANCEDMODE_H
