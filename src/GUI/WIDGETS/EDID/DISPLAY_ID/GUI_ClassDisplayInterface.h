/*
 * Declares the Qt widget that edits one Display Interface block. It combines the common EDID
 * widget with the DisplayID frame bound to that block type. SLOT_UpdateDisplayInterface fills the
 * controls from a block, and SaveCurrentConfiguration writes them back. Plain Qt controls sit
 * beside editor-kit helpers. The kit helpers are held only through pointers, so the header needs
 * no more than their forward declarations.
 */
#ifndef GUI_CLASSDISPLAYINTERFACE_H
#define GUI_CLASSDISPLAYINTERFACE_H

// Editor of a DisplayID Display Interface Data block: interface type and
// version, analog sub-type or link count, colour depths per encoding, content
// protection, spread spectrum and the interface attributes.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"

// Forward declarations are enough here because the class stores only pointers to these kit types.
// Their full definitions are needed only in the source that creates and uses them.
class CLASS_KIT_CHECK_ARRAY;
class CLASS_KIT_CODE_COMBO;
class CLASS_KIT_KEPT_SPIN;

class CLASS_GUI_DISPLAY_INTERFACE : public CLASS_ABSTRACT_EDID_WIDGET,
                                    public T_KIT_DISPLAYID_FRAME<CLASS_DISPLAY_INTERFACE>
{
    Q_OBJECT

public:
    CLASS_GUI_DISPLAY_INTERFACE(CLASS_DISPLAY_INTERFACE* block, QWidget* parent = nullptr);
    ~CLASS_GUI_DISPLAY_INTERFACE() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateDisplayInterface(CLASS_DISPLAY_INTERFACE* displayInterface);
    void SaveCurrentConfiguration();

private:
    void ApplyInterfaceType(int index);

    QCheckBox* hasHdmiCheck;
    QComboBox* interfaceTypeCombo;
    QSpinBox* versionSpin;
    QSpinBox* releaseSpin;
    QComboBox* subTypeCombo;
    QSpinBox* linkCountSpin;
    QComboBox* contentProtectionCombo;
    QSpinBox* contentProtectionVersionSpin;
    QSpinBox* contentProtectionReleaseSpin;
    QComboBox* spreadSpectrumCombo;
    QDoubleSpinBox* spreadPercentageSpin;
    QVBoxLayout* mainBlockLayout = nullptr;
    CLASS_KIT_CHECK_ARRAY* rgbDepths = nullptr;
    CLASS_KIT_CHECK_ARRAY* ycbcr444Depths = nullptr;
    CLASS_KIT_CHECK_ARRAY* ycbcr422Depths = nullptr;
    CLASS_KIT_CHECK_ARRAY* lvdsAttributes = nullptr;
    CLASS_KIT_CHECK_ARRAY* proprietaryAttributes = nullptr;
    CLASS_KIT_CODE_COMBO* subTypeCodes = nullptr;
    CLASS_KIT_CODE_COMBO* contentProtectionCodes = nullptr;
    CLASS_KIT_CODE_COMBO* spreadSpectrumCodes = nullptr;
    CLASS_KIT_KEPT_SPIN* linkCount = nullptr;
};

#endif // GUI_CLASSDISPLAYINTERFACE_H
