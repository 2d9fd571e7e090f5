/*
 * Declares the Type V editor as an abstract EDID widget that also inherits the timing list editor
 * for its block type. The base supplies pageList, LoadTimings and WriteTimings, and this class
 * adds the slots and the two converters between a page and a T_TIMING.
 */
#ifndef GUI_CLASSSHORTTIMINGTYPE5_H
#define GUI_CLASSSHORTTIMINGTYPE5_H

// Editor of a DisplayID Type V short timing block: one timing page per timing, one page
// shown at a time.

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// Both bases are needed: the abstract EDID widget supplies the title and mainLayout, and the list
// editor holds the block and its pages.
class CLASS_SHORT_TIMING_TYPE5 : public CLASS_ABSTRACT_EDID_WIDGET,
                                 public T_TIMING_LIST_EDITOR<CLASS_VIDEO_TIMING_BLOCK_TYPE5>
{
    Q_OBJECT

public:
    CLASS_SHORT_TIMING_TYPE5(CLASS_VIDEO_TIMING_BLOCK_TYPE5* block, QWidget* parent = nullptr);
    ~CLASS_SHORT_TIMING_TYPE5() override;

    void InitBlockWidget();
    void ClearTimingPages();

public slots:
    void SLOT_AddShortTimingData();
    void SLOT_DeleteShortTimingData();
    void SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE5* Type5Timing);
    void SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex);
    void SLOT_WriteTiming();

private:
    // Static, so it can be passed as a plain function pointer to LoadTimings; it only uses its
    // arguments.
    static void ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing);
    // The counterpart of ShowTiming, passed to WriteTimings; it leaves the page unchanged.
    static T_TIMING ReadTiming(const CLASS_TIMING_DATA_WIDGET* page);
};

#endif // GUI_CLASSSHORTTIMINGTYPE5_H
