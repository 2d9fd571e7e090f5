/*
 * Edits a DisplayID Type VI timing block as a list of timing pages. Each descriptor in this block
 * may carry three extra bytes. InitBlockWidget builds the list with two callbacks: one gives the
 * size the block would reach with one more short descriptor, and one takes a page and watches it.
 * WatchAdditionalInfo re-checks the block's total size whenever a page changes, and it relays the
 * change only while the block still fits. DescriptorBytes sums the pages' current descriptor
 * sizes; ShowTiming and ReadTiming move the shared fields and the extra-byte fields between a page
 * and a T_TIMING.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"

#include "GUI/GUI_Dialogs.h"

CLASS_DETAILED_TIMING_TYPE6::CLASS_DETAILED_TIMING_TYPE6(CLASS_VIDEO_TIMING_BLOCK_TYPE6* block,
                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Detailed Timing Type 6"), parent),
      T_TIMING_LIST_EDITOR(block)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_DETAILED_TIMING_TYPE6::~CLASS_DETAILED_TIMING_TYPE6() = default;

void CLASS_DETAILED_TIMING_TYPE6::InitBlockWidget()
{
    BuildTimingList(
        this, mainLayout, 0, QStringLiteral("Detailed Timing Data"), 5,
        [this]() { return DescriptorBytes() + CLASS_VIDEO_TIMING_BLOCK_TYPE6::SHORT_DESCRIPTOR_SIZE; },
        [this](CLASS_TIMING_DATA_WIDGET* page) { WatchAdditionalInfo(page); });
}

void CLASS_DETAILED_TIMING_TYPE6::ClearTimingPages()
{
    pageList->Clear();
}

void CLASS_DETAILED_TIMING_TYPE6::SLOT_AddDetailedTimingData()
{
    pageList->Add();
}

void CLASS_DETAILED_TIMING_TYPE6::SLOT_DeleteDetailedTimingData()
{
    pageList->Delete();
}

void CLASS_DETAILED_TIMING_TYPE6::SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex)
{
    pageList->Switch(dtdIndex);
}

void CLASS_DETAILED_TIMING_TYPE6::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE6* Type6Timing)
{
    LoadTimings(Type6Timing, &ShowTiming);
}

void CLASS_DETAILED_TIMING_TYPE6::SLOT_WriteTiming()
{
    WriteTimings(&ReadTiming);
}

void CLASS_DETAILED_TIMING_TYPE6::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    ShowDetailedTiming(page, timing);
    page->SetAdditionalInfo(timing.extraBytesPresent);
    // Only a descriptor with extra bytes sets the three spins. Otherwise the spins keep their
    // previous values, and ReadTiming ignores them while More Info is off.
    if (timing.extraBytesPresent)
    {
        page->VerticalImageBaseSizeSpin()->setValue(timing.verticalImageBaseSize);
        page->SizeMultiplierSpin()->setValue(timing.sizeMultiplier);
        page->AspectMultiplierSpin()->setValue(timing.aspectMultiplier);
    }
}

CLASS_DETAILED_TIMING_TYPE6::T_TIMING
CLASS_DETAILED_TIMING_TYPE6::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    ReadDetailedTiming(page, timing);
    timing.extraBytesPresent = page->HasAdditionalInfo();
    if (timing.extraBytesPresent)
    {
        timing.verticalImageBaseSize = page->VerticalImageBaseSizeSpin()->value();
        timing.aspectMultiplier = page->AspectMultiplierSpin()->value();
        timing.sizeMultiplier = page->SizeMultiplierSpin()->value();
        // The aspect ratio is derived from the multiplier, not read from a control. A multiplier
        // of 128 gives 128 × 3 / 256 = 1.5.
        timing.aspectRatio = static_cast<float>(timing.aspectMultiplier) * 3.0f / 256.0f;
    }
    else
    {
        // As a descriptor without the extra bytes decodes.
        timing.verticalImageBaseSize = -1;
        timing.aspectMultiplier = -1;
        timing.sizeMultiplier = -1;
        timing.aspectRatio = -1.0f;
    }
    return timing;
}

int CLASS_DETAILED_TIMING_TYPE6::DescriptorBytes() const
{
    int bytes = 0;
    // Counts every page, including the one being edited, at the size that page reports now.
    for (int i = 0; i < pageList->Count(); ++i)
        bytes += TimingPage(pageList, i)->Type6DescriptorSize();
    return bytes;
}

void CLASS_DETAILED_TIMING_TYPE6::WatchAdditionalInfo(CLASS_TIMING_DATA_WIDGET* page)
{
    // The page tells when the user checked or unchecked "More Info", which
    // makes its descriptor 3 bytes longer or shorter. A block that would grow
    // past the payload limit keeps the shorter descriptor.
    connect(page, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged, this,
            [this, page]()
            {
                // Only a page that now carries extra info can push the total past the limit, so
                // unchecking More Info is never refused.
                if (page->HasAdditionalInfo() && DescriptorBytes() > DISPLAYID_BLOCK_PAYLOAD_LIMIT)
                {
                    page->SetAdditionalInfo(false);
                    DialogsTell(window(), QMessageBox::Warning, GetTitle(),
                                QStringLiteral("No room for the extra information: a DisplayID data block "
                                               "holds at most %1 bytes.")
                                    .arg(DISPLAYID_BLOCK_PAYLOAD_LIMIT));
                    // A refused change emits no SIGNAL_ConfigurationChanged.
                    return;
                }
                // Each accepted page change is passed on as a change of this editor. The
                // connection has page as its sender, so Qt removes it when the page is destroyed.
                emit SIGNAL_ConfigurationChanged();
            });
}
