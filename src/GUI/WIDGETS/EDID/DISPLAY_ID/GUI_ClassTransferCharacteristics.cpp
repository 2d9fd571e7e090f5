#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"

CLASS_TRANSFER_CHARACTERISTICS_GUI::CLASS_TRANSFER_CHARACTERISTICS_GUI(CLASS_TRANSFER_CHARACTERISTICS* block,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Transfer Characteristics"), parent),
      T_KIT_DISPLAYID_FRAME(block), numberSpin(new QSpinBox()), whiteFirstCheck(new QCheckBox()),
      individualCurvesCheck(new QCheckBox()), fourParameterCheck(new QCheckBox()),
      addFourParameterButton(new QPushButton(QStringLiteral("Add Four Parameter"))),
      addResponseCurveButton(new QPushButton(QStringLiteral("Add Response Curve"))),
      nextGridRow(FIRST_ROW_OF_ENTRIES)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_TRANSFER_CHARACTERISTICS_GUI::~CLASS_TRANSFER_CHARACTERISTICS_GUI() = default;

void CLASS_TRANSFER_CHARACTERISTICS_GUI::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    AddHeaderRows(editorGrid, 1, false);
    editorGrid->addWidget(numberSpin, 1, 2, 1, 2);
    editorGrid->addWidget(whiteFirstCheck, 2, 2, 1, 4);
    editorGrid->addWidget(individualCurvesCheck, 3, 2, 1, 4);
    editorGrid->addWidget(fourParameterCheck, 4, 2, 1, 4);
    editorGrid->addWidget(addFourParameterButton, 5, 0, 1, 3);
    editorGrid->addWidget(addResponseCurveButton, 5, 3, 1, 3);
    mainLayout->addLayout(editorGrid, 1, 0, 1, 8);
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddFourParameterRow() {}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddResponseCurveRow() {}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddSample(int) {}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::ClearRows() {}
int CLASS_TRANSFER_CHARACTERISTICS_GUI::GetRowOfSender()
{
    return -1;
}
int CLASS_TRANSFER_CHARACTERISTICS_GUI::FindSampleOfSender(int*)
{
    return -1;
}
int CLASS_TRANSFER_CHARACTERISTICS_GUI::GetSampleCount(int) const
{
    return 0;
}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteFourParameterRow(int) {}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteCurveRow(int) {}
void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteSample(int, int) {}
int CLASS_TRANSFER_CHARACTERISTICS_GUI::PayloadSize() const
{
    return 1;
}
bool CLASS_TRANSFER_CHARACTERISTICS_GUI::RefuseGrowth(int)
{
    return false;
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::SLOT_UpdateTransferCharacteristics(
    CLASS_TRANSFER_CHARACTERISTICS* transferCharacteristics)
{
    if (!HoldForLoad(transferCharacteristics))
        return;
    ShowHeader();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::SaveCurrentConfiguration()
{
    CLASS_TRANSFER_CHARACTERISTICS* block = GetDataBlock();
    if (block == nullptr)
        return;
    WriteHeader();
    block->UpdateRawData();
}
