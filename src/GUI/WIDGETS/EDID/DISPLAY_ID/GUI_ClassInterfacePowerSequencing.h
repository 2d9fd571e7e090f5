/*
 * Declares the Interface Power Sequencing editor, which joins the common EDID widget with the
 * DisplayID frame for that block type. One double spin holds the T1 minimum in tenths of a
 * millisecond, and the other six are integer spins. All seven are created in the constructor's
 * initializer list. Members are initialized in declaration order, so that list follows the order
 * declared here.
 */
#ifndef GUI_CLASSINTERFACEPOWERSEQUENCING_H
#define GUI_CLASSINTERFACEPOWERSEQUENCING_H

// Editor of a DisplayID Interface Power Sequencing block: the timing limits
// T1 to T6 of the interface's power sequence, in milliseconds.

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"

class CLASS_INTERFACE_POWER_SEQUENCING_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                             public T_KIT_DISPLAYID_FRAME<CLASS_INTERFACE_POWER_SEQUENCING>
{
    Q_OBJECT

public:
    CLASS_INTERFACE_POWER_SEQUENCING_GUI(CLASS_INTERFACE_POWER_SEQUENCING* block, QWidget* parent = nullptr);
    ~CLASS_INTERFACE_POWER_SEQUENCING_GUI() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateInterfacePowerSequencing(CLASS_INTERFACE_POWER_SEQUENCING* powerSequencing);
    void SaveCurrentConfiguration();

private:
    QDoubleSpinBox* t1MinimumSpin;
    QSpinBox* t1MaximumSpin;
    QSpinBox* t2MaximumSpin;
    QSpinBox* t3MaximumSpin;
    QSpinBox* t4MinimumSpin;
    QSpinBox* t5MinimumSpin;
    QSpinBox* t6MinimumSpin;
    QVBoxLayout* mainBlockLayout = nullptr;
};

#endif // GUI_CLASSINTERFACEPOWERSEQUENCING_H
