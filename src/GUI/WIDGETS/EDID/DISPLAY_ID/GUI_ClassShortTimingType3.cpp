/*
 * Adapts the shared timing list editor to Type 3 short timings. The constructor builds the page
 * list, and the add, delete and switch slots forward to it. ShowTiming and ReadTiming are the
 * per-page converters that LoadTimings and WriteTimings call for each timing. ShowTiming also
 * arranges for reserved byte-0 bits to be dropped once the user edits the control that shows them.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"

CLASS_SHORT_TIMING_TYPE3::CLASS_SHORT_TIMING_TYPE3(CLASS_VIDEO_TIMING_BLOCK_TYPE3* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 3"), parent), T_TIMING_LIST_EDITOR(block)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE3::~CLASS_SHORT_TIMING_TYPE3() = default;

void CLASS_SHORT_TIMING_TYPE3::InitBlockWidget()
{
    // Places the page list in row 1 of mainLayout under the "Short Timing Data" caption.
    BuildFixedSizeTimingList(this, mainLayout, 1, QStringLiteral("Short Timing Data"), 2);
}

void CLASS_SHORT_TIMING_TYPE3::ClearTimingPages()
{
    pageList->Clear();
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_AddShortTimingData()
{
    pageList->Add();
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_DeleteShortTimingData()
{
    pageList->Delete();
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex)
{
    pageList->Switch(dtdIndex);
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE3* type3Timing)
{
    // Passing &ShowTiming without a class qualifier yields a plain function pointer only because
    // ShowTiming is a static member.
    LoadTimings(type3Timing, &ShowTiming);
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_WriteTiming()
{
    WriteTimings(&ReadTiming);
}

void CLASS_SHORT_TIMING_TYPE3::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    page->SetPreferred(timing.preferred);
    page->SetAspectRatio(timing.aspectRatio);
    page->HorizontalActiveSpin()->setValue(timing.hActive);
    page->SetInterlaced(timing.interlaced);
    page->SetReducedBlanking(timing.reducedBlanking);
    page->RefreshRateSpin()->setValue(timing.refreshRate);
    // Reserved bits are stored on the page before the drop hooks are attached, so the hooks have
    // kept bits to clear.
    KeepReservedBits(page, timing);
    // Byte 0 holds a reserved aspect code (bits 3-0, shown as "Not Defined")
    // and a reserved timing formula (bits 6-4, shown as reduced blanking):
    // each is gone once the user changes its control.
    page->DropKeptBitsWhenChanged(page->AspectRatioCombo(), 0, 0x0F);
    // The mask 0x70 covers bits 6-4 of byte 0.
    page->DropKeptBitsWhenChanged(page->ReducedBlankingCheck(), 0, 0x70);
}

CLASS_SHORT_TIMING_TYPE3::T_TIMING CLASS_SHORT_TIMING_TYPE3::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    timing.preferred = page->IsPreferred();
    timing.reducedBlanking = page->IsReducedBlanking();
    // The aspect combo's value is cast straight to the enum.
    timing.aspectRatio = static_cast<T_ASPECT_RATIO>(page->GetAspectRatio());
    timing.hActive = page->HorizontalActiveSpin()->value();
    timing.interlaced = page->IsInterlaced();
    timing.refreshRate = page->RefreshRateSpin()->value();
    // Runs last so any bits still kept on the page are merged back into the timing.
    ReadReservedBits(page, timing);
    return timing;
}
