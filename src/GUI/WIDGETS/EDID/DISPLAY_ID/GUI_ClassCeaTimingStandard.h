#ifndef GUI_CLASSCEATIMINGSTANDARD_H
#define GUI_CLASSCEATIMINGSTANDARD_H

// Editor of a DisplayID CEA Timing Standard block: one row per supported CEA-861 format (bit k = VIC k + 1).

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingStandardList.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"

class CLASS_CEA_TIMING_STANDARD_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                      public T_TIMING_STANDARD_EDITOR<CLASS_CEA_TIMING_STANDARD>
{
    Q_OBJECT

public:
    CLASS_CEA_TIMING_STANDARD_GUI(CLASS_CEA_TIMING_STANDARD* block, QWidget* parent = nullptr);
    ~CLASS_CEA_TIMING_STANDARD_GUI() override;

    void InitBlockWidget();

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_UpdateTiming(CLASS_CEA_TIMING_STANDARD* ceaTiming);
    void SLOT_WriteTiming();
};

#endif // GUI_CLASSCEATIMINGSTANDARD_H
