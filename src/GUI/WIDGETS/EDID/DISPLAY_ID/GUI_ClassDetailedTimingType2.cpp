#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"

CLASS_DETAILED_TIMING_TYPE2::CLASS_DETAILED_TIMING_TYPE2(CLASS_VIDEO_TIMING_BLOCK_TYPE2* block,
                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Detailed Timing Type 2"), parent),
      T_TIMING_LIST_EDITOR(block)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_DETAILED_TIMING_TYPE2::~CLASS_DETAILED_TIMING_TYPE2() = default;

void CLASS_DETAILED_TIMING_TYPE2::InitBlockWidget()
{
    BuildFixedSizeTimingList(this, mainLayout, 0, QStringLiteral("Detailed Timing Data"), 1);
}

void CLASS_DETAILED_TIMING_TYPE2::ClearTimingPages()
{
    pageList->Clear();
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_AddDetailedTimingData()
{
    pageList->Add();
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_DeleteDetailedTimingData()
{
    pageList->Delete();
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex)
{
    pageList->Switch(dtdIndex);
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE2* type2Timing)
{
    LoadTimings(type2Timing, &ShowTiming);
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_WriteTiming()
{
    WriteTimings(&ReadTiming);
}

void CLASS_DETAILED_TIMING_TYPE2::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    ShowDetailedTiming(page, timing);
}

CLASS_DETAILED_TIMING_TYPE2::T_TIMING
CLASS_DETAILED_TIMING_TYPE2::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    ReadDetailedTiming(page, timing);
    return timing;
}
