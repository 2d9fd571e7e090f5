#ifndef GUI_CLASSMAINWIDGET_H
#define GUI_CLASSMAINWIDGET_H

// The mode container of the main window: the advanced pane above the wizard,
// exactly one of them visible.

#include <QFrame>
#include <QVBoxLayout>

#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// The two faces of the main widget, as GetMode and SetMode give and take them.
enum T_APPLICATION_MODE : SDWord
{
    MODE_WIZARD = 0,
    MODE_ADVANCED = 1
};

class CLASS_MAIN_WIDGET : public QFrame
{
    Q_OBJECT

public:
    explicit CLASS_MAIN_WIDGET(QWidget* parent = nullptr);

    void InitWidget();
    CLASS_APP_WIZARD* GetWizard();
    // The current pane; it changes with ResetAdvancedWidget.
    CLASS_ADVANCED_MODE_WIDGET* GetAdvancedWidget();
    SDWord GetMode();
    // MODE_ADVANCED shows the advanced pane; any other value the wizard.
    void SetMode(SDWord mode);
    void ResetWizard();
    // Replaces the advanced pane with a new, empty one; the mode stays.
    void ResetAdvancedWidget();
    // True once the advanced mode has been shown: from then on the advanced
    // pane may hold the user's work, also after a switch back to the wizard.
    Bool WasAdvancedModeShown();

signals:
    void SIGNAL_ChargeWizardInfoInAdvanced();
    void SIGNAL_VerifyEdidValidity();
    // Emitted on this object by the main back-end's space check.
    void SIGNAL_ShowInsufficientSpaceWarning(Bool show);

public slots:
    void SLOT_SwitchToAdvancedModeFromWizard();

private:
    void ConnectAdvancedWidget();

    QVBoxLayout* layout;
    CLASS_APP_WIZARD* wizard;
    CLASS_ADVANCED_MODE_WIDGET* advancedWidget;
    SDWord mode;
    Bool advancedModeShown;
};

#endif // GUI_CLASSMAINWIDGET_H
