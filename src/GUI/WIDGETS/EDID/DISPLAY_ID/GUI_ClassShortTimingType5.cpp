#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"

#include <QLabel>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_SHORT_TIMING_TYPE5::CLASS_SHORT_TIMING_TYPE5(CLASS_VIDEO_TIMING_BLOCK_TYPE5* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 5"), parent), T_KIT_DISPLAYID_FRAME(block),
      pageArea(new QGridLayout()), pageCombo(new QComboBox(this)),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE5::~CLASS_SHORT_TIMING_TYPE5() = default;

void CLASS_SHORT_TIMING_TYPE5::InitBlockWidget()
{
    innerGrid = new QGridLayout();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 8);
    AddHeaderRows(innerGrid, 0, true);
    innerGrid->addWidget(new QLabel(QStringLiteral("Short Timing Data")), 2, 0, 1, 2);
    innerGrid->addWidget(pageCombo, 2, 2, 1, 2);
    innerGrid->addWidget(addButton, 2, 4);
    innerGrid->addWidget(deleteButton, 2, 5);
    innerGrid->addLayout(pageArea, 3, 0, 1, 6);
    pageList = MakeTimingPageList(
        this, pageCombo, addButton, deleteButton, pageArea, 4,
        [this]() { return (pageList->Count() + 1) * CLASS_VIDEO_TIMING_BLOCK_TYPE5::DESCRIPTOR_SIZE; },
        &loading);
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
    if (Type5Timing == nullptr)
        return;
    ClearTimingPages();
    HoldForLoad(Type5Timing);
    // Every timing of the block gets a page, also past the Add limit.
    loading = true;
    for (const CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING& timing : Type5Timing->GetTimings())
    {
        CLASS_TIMING_DATA_WIDGET* page = qobject_cast<CLASS_TIMING_DATA_WIDGET*>(pageList->Add());
        if (page != nullptr)
            ShowTiming(page, timing);
    }
    loading = false;
    ShowHeader();
}

void CLASS_SHORT_TIMING_TYPE5::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE5* block = GetDataBlock();
    if (block == nullptr)
        return;
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING> timings;
    for (int i = 0; i < pageCombo->count(); ++i)
        timings.append(ReadTiming(TimingPage(pageList, i)));
    block->SetTimings(timings);
    WriteHeader();
    block->UpdateRawData();
}

void CLASS_SHORT_TIMING_TYPE5::ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing)
{
    page->SetPreferred(timing.preferred);
    page->SetStereoMode(timing.stereo3dSupport);
    page->SetFractionalRate(timing.fractionalRate);
    page->HorizontalActiveSpin()->setValue(timing.hActive);
    page->VerticalActiveSpin()->setValue(timing.vActive);
    // "Reduced Blanking V2" stands for formula 0; formula 2 is kept.
    page->SetTimingFormula(timing.timingFormula);
    page->RefreshRateSpin()->setValue(timing.refreshRate);
}

CLASS_SHORT_TIMING_TYPE5::T_TIMING CLASS_SHORT_TIMING_TYPE5::ReadTiming(const CLASS_TIMING_DATA_WIDGET* page)
{
    T_TIMING timing;
    timing.timingFormula = page->GetTimingFormula();
    timing.fractionalRate = page->IsFractionalRate();
    timing.stereo3dSupport = page->GetStereoMode();
    timing.preferred = page->IsPreferred();
    timing.hActive = page->HorizontalActiveSpin()->value();
    timing.vActive = page->VerticalActiveSpin()->value();
    timing.refreshRate = page->RefreshRateSpin()->value();
    return timing;
}
