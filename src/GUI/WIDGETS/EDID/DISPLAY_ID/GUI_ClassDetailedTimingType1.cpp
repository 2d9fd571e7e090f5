#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"

CLASS_DETAILED_TIMING_TYPE1::CLASS_DETAILED_TIMING_TYPE1(CLASS_VIDEO_TIMING_BLOCK_TYPE1* block,
                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Detailed Timing Type 1"), parent),
      T_TIMING_LIST_EDITOR(block)
{
    // InitWidget runs before InitBlockWidget, which builds its list into mainLayout.
    InitWidget();
    InitBlockWidget();
}

CLASS_DETAILED_TIMING_TYPE1::~CLASS_DETAILED_TIMING_TYPE1() = default;

void CLASS_DETAILED_TIMING_TYPE1::InitBlockWidget()
{
    BuildFixedSizeTimingList(this, mainLayout, 1, QStringLiteral("Detailed Timing Data"), 0);
}

void CLASS_DETAILED_TIMING_TYPE1::ClearTimingPages()
{
    pageList->Clear();
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_AddDetailedTimingData()
{
    pageList->Add();
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_DeleteDetailedTimingData()
{
    pageList->Delete();
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex)
{
    pageList->Switch(dtdIndex);
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE1* type1Timing)
{
    LoadTimings(type1Timing, &ShowTiming);
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_WriteTiming()
{
    WriteTimings(&ReadTiming);
}

void CLASS_DETAILED_TIMING_TYPE1::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    ShowDetailedTiming(page, timing);
    page->SetAspectRatio(timing.aspectRatio);
    // A reserved aspect code (byte 3 bits 3-0, shown as "Not Defined") is
    // gone once the user changes the aspect ratio.
    page->DropKeptBitsWhenChanged(page->AspectRatioCombo(), 3, 0x0F);
}

CLASS_DETAILED_TIMING_TYPE1::T_TIMING
CLASS_DETAILED_TIMING_TYPE1::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    ReadDetailedTiming(page, timing);
    timing.aspectRatio = static_cast<T_ASPECT_RATIO>(page->GetAspectRatio());
    return timing;
}
