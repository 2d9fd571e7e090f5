#ifndef GUI_CLASSVESADDINTERFACEWIDGET_H
#define GUI_CLASSVESADDINTERFACEWIDGET_H

// Interface section of the VESA display device block: interface type, lane
// count (or, for the analog types, the analog sub-type + 1), standard
// version and release, content protection and the clock range. A standalone
// form; it emits nothing.

#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_VESA_DD_INTERFACE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_INTERFACE_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_INTERFACE_WIDGET() override;

    void InitWidget() override;

    void GetVesaDdInterface(CLASS_EXTENSION_CEA_861::T_VESA_DD_INTERFACE& interfaceSection);
    void SetVesaDdInterface(const CLASS_EXTENSION_CEA_861::T_VESA_DD_INTERFACE& interfaceSection);

private:
    QGridLayout* gridLayout = nullptr;
    QComboBox* interfaceTypeComboBox = nullptr;
    QSpinBox* lanesSpinBox = nullptr;
    QSpinBox* versionSpinBox = nullptr;
    QSpinBox* releaseSpinBox = nullptr;
    QComboBox* contentProtectionComboBox = nullptr;
    QSpinBox* minClockSpinBox = nullptr;
    QSpinBox* maxClockSpinBox = nullptr;
};

#endif // GUI_CLASSVESADDINTERFACEWIDGET_H
