#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

// The timing pages are built with the timing editors; until then the editor
// holds its block and keeps the block's timings through a load and a write.

CLASS_DETAILED_TIMING_TYPE1::CLASS_DETAILED_TIMING_TYPE1(CLASS_VIDEO_TIMING_BLOCK_TYPE1* block,
                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Detailed Timing Type 1"), parent),
      T_KIT_DISPLAYID_FRAME(block), pageArea(new QGridLayout()), pageCombo(new QComboBox(this)),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_DETAILED_TIMING_TYPE1::~CLASS_DETAILED_TIMING_TYPE1() = default;

void CLASS_DETAILED_TIMING_TYPE1::InitBlockWidget()
{
    innerGrid = new QGridLayout();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 8);
    AddHeaderRows(innerGrid, 1, true);
    innerGrid->addWidget(new QLabel(QStringLiteral("Detailed Timing Data")), 2, 0, 1, 2);
    innerGrid->addWidget(pageCombo, 2, 2, 1, 2);
    innerGrid->addWidget(addButton, 2, 4);
    innerGrid->addWidget(deleteButton, 2, 5);
    innerGrid->addLayout(pageArea, 3, 0, 1, 6);
}

void CLASS_DETAILED_TIMING_TYPE1::ClearTimingPages()
{
    for (CLASS_TIMING_DATA_WIDGET* page : pages)
        page->deleteLater();
    pages.clear();
    pageCombo->clear();
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_AddDetailedTimingData() {}
void CLASS_DETAILED_TIMING_TYPE1::SLOT_DeleteDetailedTimingData() {}
void CLASS_DETAILED_TIMING_TYPE1::SLOT_SwitchBetweenDTDWidget(SDWord) {}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE1* type1Timing)
{
    if (!HoldForLoad(type1Timing))
        return;
    ShowHeader();
}

void CLASS_DETAILED_TIMING_TYPE1::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE1* block = GetDataBlock();
    if (block == nullptr)
        return;
    WriteHeader();
    block->UpdateRawData();
}
