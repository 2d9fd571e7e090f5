#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"

#include <QLabel>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_SHORT_TIMING_TYPE3::CLASS_SHORT_TIMING_TYPE3(CLASS_VIDEO_TIMING_BLOCK_TYPE3* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 3"), parent), T_KIT_DISPLAYID_FRAME(block),
      pageArea(new QGridLayout()), pageCombo(new QComboBox(this)),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE3::~CLASS_SHORT_TIMING_TYPE3() = default;

void CLASS_SHORT_TIMING_TYPE3::InitBlockWidget()
{
    innerGrid = new QGridLayout();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 8);
    AddHeaderRows(innerGrid, 1, true);
    innerGrid->addWidget(new QLabel(QStringLiteral("Short Timing Data")), 2, 0, 1, 2);
    innerGrid->addWidget(pageCombo, 2, 2, 1, 2);
    innerGrid->addWidget(addButton, 2, 4);
    innerGrid->addWidget(deleteButton, 2, 5);
    innerGrid->addLayout(pageArea, 3, 0, 1, 6);
    pageList = MakeTimingPageList(
        this, pageCombo, addButton, deleteButton, pageArea, 2,
        [this]() { return (pageList->Count() + 1) * CLASS_VIDEO_TIMING_BLOCK_TYPE3::DESCRIPTOR_SIZE; },
        &loading);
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
    if (type3Timing == nullptr)
        return;
    ClearTimingPages();
    HoldForLoad(type3Timing);
    // Every timing of the block gets a page, also past the Add limit.
    loading = true;
    for (const CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING& timing : type3Timing->GetTimings())
    {
        CLASS_TIMING_DATA_WIDGET* page = qobject_cast<CLASS_TIMING_DATA_WIDGET*>(pageList->Add());
        if (page != nullptr)
            ShowTiming(page, timing);
    }
    loading = false;
    ShowHeader();
}

void CLASS_SHORT_TIMING_TYPE3::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE3* block = GetDataBlock();
    if (block == nullptr)
        return;
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING> timings;
    for (int i = 0; i < pageCombo->count(); ++i)
        timings.append(ReadTiming(TimingPage(pageList, i)));
    block->SetTimings(timings);
    WriteHeader();
    block->UpdateRawData();
}

void CLASS_SHORT_TIMING_TYPE3::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    page->SetPreferred(timing.preferred);
    page->SetAspectRatio(timing.aspectRatio);
    page->HorizontalActiveSpin()->setValue(timing.hActive);
    page->SetInterlaced(timing.interlaced);
    page->SetReducedBlanking(timing.reducedBlanking);
    page->RefreshRateSpin()->setValue(timing.refreshRate);
}

CLASS_SHORT_TIMING_TYPE3::T_TIMING CLASS_SHORT_TIMING_TYPE3::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    timing.preferred = page->IsPreferred();
    timing.reducedBlanking = page->IsReducedBlanking();
    timing.aspectRatio = static_cast<T_ASPECT_RATIO>(page->GetAspectRatio());
    timing.hActive = page->HorizontalActiveSpin()->value();
    timing.interlaced = page->IsInterlaced();
    timing.refreshRate = page->RefreshRateSpin()->value();
    return timing;
}
