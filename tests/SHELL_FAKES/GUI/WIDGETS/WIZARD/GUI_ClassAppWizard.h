#ifndef GUI_CLASSAPPWIZARD_H
#define GUI_CLASSAPPWIZARD_H

// Test fake of the wizard: no timer; the splash ends only through
// SkipSplashScreen (or EndSplash), which emits SIGNAL_ShowBarMenu once.

#include <QFrame>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_APP_WIZARD : public QFrame
{
    Q_OBJECT

public:
    explicit CLASS_APP_WIZARD(QWidget* parent = nullptr) : QFrame(parent) {}

    void SkipSplashScreen()
    {
        ++skipCalls;
        EndSplash();
    }
    void EndSplash()
    {
        if (!splashRunning)
        {
            return;
        }
        splashRunning = false;
        emit SIGNAL_ShowBarMenu();
    }
    // Resets the pages, whose signals fire during the reset.
    void ResetWizard()
    {
        ++resetCalls;
        emit SIGNAL_ChangeInConfiguration(1);
    }

    Bool splashRunning = true;
    int skipCalls = 0;
    int resetCalls = 0;

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);
    void SIGNAL_NewEdid();
    void SIGNAL_OpenFile();
    void SIGNAL_RequestAdvancedMode();
    void SIGNAL_RequestSaveWizard();
    void SIGNAL_ShowBarMenu();
};

#endif // GUI_CLASSAPPWIZARD_H
