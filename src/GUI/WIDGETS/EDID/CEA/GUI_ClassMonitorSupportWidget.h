#ifndef GUI_CLASSMONITORSUPPORTWIDGET_H
#define GUI_CLASSMONITORSUPPORTWIDGET_H

// Editor of byte 3 of a CEA-861 extension: the four display capability
// flags and the number of native detailed timing descriptors.

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_KIT_KEPT_SPIN;

class CLASS_MONITOR_SUPPORT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_MONITOR_SUPPORT_WIDGET(QWidget* parent);
    ~CLASS_MONITOR_SUPPORT_WIDGET() override;

    void InitWidget() override;

    void GetMonitorSupport(CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT& monitorSupport);
    void SetMonitorSupport(const CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT& monitorSupport);

private:
    QGridLayout* innerGrid;
    QCheckBox* underscanCheck;
    QCheckBox* basicAudioCheck;
    QCheckBox* ycbcr444Check;
    QCheckBox* ycbcr422Check;
    QSpinBox* nativeDtdSpin;
    // Keeps a loaded count the spin cannot show.
    CLASS_KIT_KEPT_SPIN* nativeDtdValue;
};

#endif // GUI_CLASSMONITORSUPPORTWIDGET_H
