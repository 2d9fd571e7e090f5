#ifndef GUI_CLASSAPPWIZARD_H
#define GUI_CLASSAPPWIZARD_H

// The wizard as the main widget shows it. It starts with a splash that ends
// by itself after 5000 ms, or earlier through SkipSplashScreen; the end of the
// splash lays out the wizard and emits SIGNAL_ShowBarMenu once.

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_APP_WIZARD : public QFrame
{
    Q_OBJECT

public:
    explicit CLASS_APP_WIZARD(QWidget* parent = nullptr);

    // Ends the splash at once; does nothing unless the splash timer runs.
    void SkipSplashScreen();
    // Lays out the wizard; runs once, when the splash ends.
    void InitWidget();
    // The pages back to their defaults, on the plug-and-format page.
    void ResetWizard();
    DWord GetCurrentPage() const { return currentPage; }
    Bool IsSplashRunning() const;

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);
    void SIGNAL_NewEdid();
    void SIGNAL_OpenFile();
    void SIGNAL_RequestAdvancedMode();
    void SIGNAL_RequestSaveWizard();
    void SIGNAL_ShowBarMenu();

private:
    void EndSplash();

    QGridLayout* grid;
    QLabel* splashLabel;
    DWord currentPage;
    QTimer* splashTimer;
    Bool splashEnded;
};

#endif // GUI_CLASSAPPWIZARD_H
