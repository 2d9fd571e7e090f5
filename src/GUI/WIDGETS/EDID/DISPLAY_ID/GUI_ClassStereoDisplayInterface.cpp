#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"

#include <QGridLayout>

// The method parameters and code groups are built with the timing editors;
// until then the editor holds its block and keeps its content through a load
// and a write.

CLASS_STEREO_DISPLAY_INTERFACE_GUI::CLASS_STEREO_DISPLAY_INTERFACE_GUI(CLASS_STEREO_DISPlAY_INTERFACE* block,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Stereo Display Interface"), parent),
      T_KIT_DISPLAYID_FRAME(block), timingSupportCombo(new QComboBox()), methodCombo(new QComboBox())
{
    InitWidget();
    InitBlockWidget();
}

CLASS_STEREO_DISPLAY_INTERFACE_GUI::~CLASS_STEREO_DISPLAY_INTERFACE_GUI() = default;

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 1, false);
    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addWidget(timingSupportCombo);
    mainBlockLayout->addWidget(methodCombo);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::ShowMethodParameters(int) {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::ShowTimingCodeArea(int) {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::AddTimingCodeGroup() {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::FillFormatCombo(int, int) {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::AddSpecificFormat(SDWord, SDWord, SDWord) {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_AddFormatTiming() {}
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_DeleteFormatTiming() {}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_UpdateStereoDisplayInterface(
    CLASS_STEREO_DISPlAY_INTERFACE* stereoDisplayInterface)
{
    if (!HoldForLoad(stereoDisplayInterface))
        return;
    ShowHeader();
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SaveCurrentConfiguration()
{
    CLASS_STEREO_DISPlAY_INTERFACE* block = GetDataBlock();
    if (block == nullptr)
        return;
    WriteHeader();
    block->UpdateRawData();
}
