#ifndef BACKEND_CLASSBACKENDADVANCEDMODE_H
#define BACKEND_CLASSBACKENDADVANCEDMODE_H

// The advanced mode's back-end: fills the advanced pane from an EDID or from
// the wizard's configuration, rebuilds the EDID bytes from the pane, checks
// that they fit their blocks and saves them.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSettings>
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

    // The pane every later operation reads or fills; not owned.
    void SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget);
    // Clears the pane and fills it from the EDID, used only during the call.
    void LoadEdid(const CLASS_EDID& edid);
    // Clears the given pane and fills it as the wizard's generator would
    // build the EDID from the configuration (the caller's copy).
    void LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget, T_WIZARD_CONFIGURATION* configuration);
    // The bytes rebuilt from the pane: base block, CEA-861 extensions, then
    // DisplayID extensions.
    QByteArray GetEdidData();
    // True when every CEA-861 (DisplayID) extension fits its block and there
    // are at most four of them.
    Bool CheckCeaSpace();
    Bool CheckDisplayIdSpace();
    // Asks for a path and writes GetEdidData there; true only when the file
    // was written. A cancelled dialog, a refused extension or a failed write
    // give false.
    Bool SaveEdid();

signals:
    // A file was written; its name without directory.
    void SIGNAL_ChangeFileName(QString fileName);

private:
    // The main widget replaces its pane with deleteLater: a pane that is
    // gone reads as null, never as a dangling pointer.
    QPointer<CLASS_ADVANCED_MODE_WIDGET> advancedWidget;
    QString savePath;
    Bool ceaFits;
    Bool displayIdFits;
    QSettings settings;
};

#endif // BACKEND_CLASSBACKENDADVANCEDMODE_H
