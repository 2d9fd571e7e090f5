/*
 * Connects a DisplayID Type V short timing block to a list of timing pages, one per timing. The
 * add, delete and switch slots pass straight to pageList. Loading and writing go through
 * LoadTimings and WriteTimings from the T_TIMING_LIST_EDITOR base, which are handed the two static
 * helpers: ShowTiming copies one T_TIMING into a page and ReadTiming builds one back from a page.
 * The constructor runs InitWidget before InitBlockWidget, which builds the list into mainLayout.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"

CLASS_SHORT_TIMING_TYPE5::CLASS_SHORT_TIMING_TYPE5(CLASS_VIDEO_TIMING_BLOCK_TYPE5* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 5"), parent), T_TIMING_LIST_EDITOR(block)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE5::~CLASS_SHORT_TIMING_TYPE5() = default;

void CLASS_SHORT_TIMING_TYPE5::InitBlockWidget()
{
    // The page list is built into this widget's mainLayout, with its caption, at the row and size
    // given here.
    BuildFixedSizeTimingList(this, mainLayout, 0, QStringLiteral("Short Timing Data"), 4);
}

void CLASS_SHORT_TIMING_TYPE5::ClearTimingPages()
{
    pageList->Clear();
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_AddShortTimingData()
{
    pageList->Add();
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_DeleteShortTimingData()
{
    pageList->Delete();
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex)
{
    pageList->Switch(dtdIndex);
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE5* Type5Timing)
{
    // ShowTiming is called for each timing in the block to fill the page it gets.
    LoadTimings(Type5Timing, &ShowTiming);
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_WriteTiming()
{
    // ReadTiming is called for each page to build the timing that is written back.
    WriteTimings(&ReadTiming);
}

void CLASS_SHORT_TIMING_TYPE5::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    page->SetPreferred(timing.preferred);
    page->SetStereoMode(timing.stereo3dSupport);
    page->SetFractionalRate(timing.fractionalRate);
    page->HorizontalActiveSpin()->setValue(timing.hActive);
    page->VerticalActiveSpin()->setValue(timing.vActive);
    // "Reduced Blanking V2" stands for formula 0; formula 2 is kept until the
    // check changes.
    page->SetTimingFormula(timing.timingFormula);
    page->RefreshRateSpin()->setValue(timing.refreshRate);
    // The reserved bits are stored on the page after the visible fields are set, so
    // ReadReservedBits in ReadTiming can write back the bits the controls do not show.
    KeepReservedBits(page, timing);
    // Formula 3 (read as 2) is marked in byte 0 bits 1-0; like formula 2 it
    // is gone once the user changes "Reduced Blanking V2".
    page->DropKeptBitsWhenChanged(page->ReducedBlankingCheck(), 0, 0x03);
}

CLASS_SHORT_TIMING_TYPE5::T_TIMING CLASS_SHORT_TIMING_TYPE5::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    // Every field the page shows is read back here, and ReadReservedBits then adds the bits kept
    // at load time.
    T_TIMING timing;
    timing.timingFormula = page->GetTimingFormula();
    timing.fractionalRate = page->IsFractionalRate();
    timing.stereo3dSupport = page->GetStereoMode();
    timing.preferred = page->IsPreferred();
    timing.hActive = page->HorizontalActiveSpin()->value();
    timing.vActive = page->VerticalActiveSpin()->value();
    timing.refreshRate = page->RefreshRateSpin()->value();
    ReadReservedBits(page, timing);
    return timing;
}
