/*
 * Declares the Type II timing editor as a CLASS_ABSTRACT_EDID_WIDGET that is also a
 * T_TIMING_LIST_EDITOR over CLASS_VIDEO_TIMING_BLOCK_TYPE2. Its slots load a block, write the
 * pages back, and add, delete or switch pages. Two static helpers convert one T_TIMING to a page
 * and back.
 */
#ifndef GUI_CLASSDETAILEDTIMINGTYPE2_H
#define GUI_CLASSDETAILEDTIMINGTYPE2_H

// Editor of a DisplayID Type II timing block: one timing page per timing, one page
// shown at a time.

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_DETAILED_TIMING_TYPE2 : public CLASS_ABSTRACT_EDID_WIDGET,
                                    public T_TIMING_LIST_EDITOR<CLASS_VIDEO_TIMING_BLOCK_TYPE2>
{
    Q_OBJECT

public:
    CLASS_DETAILED_TIMING_TYPE2(CLASS_VIDEO_TIMING_BLOCK_TYPE2* block, QWidget* parent = nullptr);
    ~CLASS_DETAILED_TIMING_TYPE2() override;

    void InitBlockWidget();
    void ClearTimingPages();

public slots:
    void SLOT_AddDetailedTimingData();
    void SLOT_DeleteDetailedTimingData();
    void SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE2* type2Timing);
    void SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex);
    void SLOT_WriteTiming();

private:
    // Static and stateless, so they can be passed as plain function pointers to LoadTimings and
    // WriteTimings.
    static void ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing);
    static T_TIMING ReadTiming(const CLASS_TIMING_DATA_WIDGET* page);
};

#endif // GUI_CLASSDETAILEDTIMINGTYPE2_H
