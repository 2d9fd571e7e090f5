#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"

#include <QLabel>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_DETAILED_TIMING_TYPE2::CLASS_DETAILED_TIMING_TYPE2(CLASS_VIDEO_TIMING_BLOCK_TYPE2* block,
                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Detailed Timing Type 2"), parent),
      T_KIT_DISPLAYID_FRAME(block), pageArea(new QGridLayout()), pageCombo(new QComboBox(this)),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_DETAILED_TIMING_TYPE2::~CLASS_DETAILED_TIMING_TYPE2() = default;

void CLASS_DETAILED_TIMING_TYPE2::InitBlockWidget()
{
    innerGrid = new QGridLayout();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 8);
    AddHeaderRows(innerGrid, 0, true);
    innerGrid->addWidget(new QLabel(QStringLiteral("Detailed Timing Data")), 2, 0, 1, 2);
    innerGrid->addWidget(pageCombo, 2, 2, 1, 2);
    innerGrid->addWidget(addButton, 2, 4);
    innerGrid->addWidget(deleteButton, 2, 5);
    innerGrid->addLayout(pageArea, 3, 0, 1, 6);
    pageList = MakeTimingPageList(
        this, pageCombo, addButton, deleteButton, pageArea, 1,
        [this]() { return (pageList->Count() + 1) * CLASS_VIDEO_TIMING_BLOCK_TYPE2::DESCRIPTOR_SIZE; },
        &loading);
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
    if (type2Timing == nullptr)
        return;
    ClearTimingPages();
    HoldForLoad(type2Timing);
    // Every timing of the block gets a page, also past the Add limit.
    loading = true;
    for (const CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING& timing : type2Timing->GetTimings())
    {
        CLASS_TIMING_DATA_WIDGET* page = qobject_cast<CLASS_TIMING_DATA_WIDGET*>(pageList->Add());
        if (page != nullptr)
            ShowTiming(page, timing);
    }
    loading = false;
    ShowHeader();
}

void CLASS_DETAILED_TIMING_TYPE2::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE2* block = GetDataBlock();
    if (block == nullptr)
        return;
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING> timings;
    for (int i = 0; i < pageCombo->count(); ++i)
        timings.append(ReadTiming(TimingPage(pageList, i)));
    block->SetTimings(timings);
    WriteHeader();
    block->UpdateRawData();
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
