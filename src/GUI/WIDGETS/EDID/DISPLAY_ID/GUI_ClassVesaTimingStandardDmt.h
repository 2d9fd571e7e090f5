#ifndef GUI_CLASSVESATIMINGSTANDARDDMT_H
#define GUI_CLASSVESATIMINGSTANDARDDMT_H

// Editor of a DisplayID VESA Timing Standard block: one row per supported DMT timing (bit k = DMT ID k + 1).

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingStandardList.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"

class CLASS_VESA_TIMING_STANDARD_DMT : public CLASS_ABSTRACT_EDID_WIDGET,
                                       public T_TIMING_STANDARD_EDITOR<CLASS_VESA_TIMING_STANDARD>
{
    Q_OBJECT

public:
    CLASS_VESA_TIMING_STANDARD_DMT(CLASS_VESA_TIMING_STANDARD* block, QWidget* parent = nullptr);
    ~CLASS_VESA_TIMING_STANDARD_DMT() override;

    void InitBlockWidget();

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_UpdateTiming(CLASS_VESA_TIMING_STANDARD* vesaTimingDmt);
    void SLOT_WriteTiming();
};

#endif // GUI_CLASSVESATIMINGSTANDARDDMT_H
