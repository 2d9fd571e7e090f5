#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"

#include <QGridLayout>

// The code list is built with the timing editors; until then the editor
// holds its block and keeps the block's codes through a load and a write.

CLASS_SHORT_TIMING_TYPE4::CLASS_SHORT_TIMING_TYPE4(CLASS_VIDEO_TIMING_BLOCK_TYPE4* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 4"), parent), T_KIT_DISPLAYID_FRAME(block),
      codeTypeCombo(new QComboBox()), formatCombo(new QComboBox()),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), codeList(new QListWidget())
{
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE4::~CLASS_SHORT_TIMING_TYPE4() = default;

void CLASS_SHORT_TIMING_TYPE4::InitBlockWidget()
{
    QGridLayout* innerGrid = new QGridLayout();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);
    AddHeaderRows(innerGrid, 1, false);
    innerGrid->addWidget(codeTypeCombo, 2, 0, 1, 6);
    innerGrid->addWidget(formatCombo, 3, 0, 1, 6);
    innerGrid->addWidget(codeList, 4, 0, 1, 6);
    innerGrid->addWidget(addButton, 5, 0, 1, 3);
    innerGrid->addWidget(deleteButton, 5, 3, 1, 3);
}

void CLASS_SHORT_TIMING_TYPE4::FillFormatCombo(int) {}
void CLASS_SHORT_TIMING_TYPE4::AddTimingCode(int, int) {}
void CLASS_SHORT_TIMING_TYPE4::SLOT_AddFormatTiming() {}
void CLASS_SHORT_TIMING_TYPE4::SLOT_DeleteFormatTiming() {}
void CLASS_SHORT_TIMING_TYPE4::SLOT_SwitchTimingCodeType(SDWord) {}

void CLASS_SHORT_TIMING_TYPE4::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE4* Type4TimingBloc)
{
    if (!HoldForLoad(Type4TimingBloc))
        return;
    ShowHeader();
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE4* block = GetDataBlock();
    if (block == nullptr)
        return;
    WriteHeader();
    block->SetTimingCodes(block->GetTimingCodes());
}
