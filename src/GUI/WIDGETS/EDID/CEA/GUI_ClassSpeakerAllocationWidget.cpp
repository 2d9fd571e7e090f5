/*
 * Shows the twenty speaker flags of a Speaker Allocation block as check boxes in two
 * label-and-check columns and copies a 24-element flag array to and from them. The constructor
 * creates the grid and the checks, and InitWidget lays them out with their labels.
 * SetSpeakerAllocation puts elements 0-19 on the checks and keeps 20-23 in reservedFlags;
 * GetSpeakerAllocation writes the checks back and then those kept flags, so the reserved elements
 * come out as they went in.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"

#include <QLabel>

namespace
{
// Label of each element; elements 0-9 stand in the left column, 10-19 in
// the right one, row = element mod 10.
const char* const speakerTexts[CLASS_SPEAKER_ALLOCATION_WIDGET::SPEAKER_COUNT] = {
    "Front Left/Front Right(FL/FR)",
    "Low Frequency Effects 1(LFE1)",
    "Front Center(FC)",
    "Back Left/Back Right(BL/BR)",
    "Back Center(BC)",
    "Front Left Center/Front Right Center(FLC/FRC)",
    "Rear Left Center/Rear Right Center(RLC/RRC)",
    "Front Left Wide/Front Rear Wide(FLW/FRW)",
    "Top Front Left/Top Front Right(TpFL/TpFR)",
    "Top Center(TpC)",
    "Top Front Center(TpFC)",
    "Left/Right Surround(LS/RS)",
    "Low Frequency Effects 2(LFE2)",
    "Top Back Center(TpBC)",
    "Side Left/Right(SiL/SiR)",
    "Top Side Left/Right(TpSiL/TpSiR)",
    "Top Back Left/Right(TpBL/TpBR)",
    "Bottom Front Center(BtFC)",
    "Bottom Front Left/Right(BtFL/BtFR)",
    "Top Left/Right Surround(TpLS/TpRS)"};

// Rows per column; InitWidget places element row + side * ROWS. Example: element 13 (TpBC) has
// side 1 and row 3, so its label spans columns 4-6 and its check sits in column 7.
const int ROWS = 10;
} // namespace

CLASS_SPEAKER_ALLOCATION_WIDGET::CLASS_SPEAKER_ALLOCATION_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Speaker Allocation"), parent)
{
    // The grid and all twenty checks exist before InitWidget, which only arranges them and creates
    // the labels.
    innerGrid = new QGridLayout();
    for (QCheckBox*& check : speakerChecks)
    {
        check = new QCheckBox();
    }
    InitWidget();
}

CLASS_SPEAKER_ALLOCATION_WIDGET::~CLASS_SPEAKER_ALLOCATION_WIDGET() = default;

void CLASS_SPEAKER_ALLOCATION_WIDGET::InitWidget()
{
    // The base setup runs first; the grid then goes into the inherited mainLayout at row 1,
    // spanning ten columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    mainLayout->addLayout(innerGrid, 1, 0, 1, 10);
    innerGrid->setHorizontalSpacing(12);
    innerGrid->setVerticalSpacing(12);
    innerGrid->setContentsMargins(12, 12, 12, 12);

    // Row by row, the left element first: label over three columns, then
    // its check (columns 0-2 and 3 on the left, 4-6 and 7 on the right).
    for (int row = 0; row < ROWS; ++row)
    {
        for (int side = 0; side < 2; ++side)
        {
            const int element = row + side * ROWS;
            const int labelColumn = side * 4;
            innerGrid->addWidget(new QLabel(QString::fromUtf8(speakerTexts[element])), row, labelColumn, 1,
                                 3);
            innerGrid->addWidget(speakerChecks[element], row, labelColumn + 3, 1, 1);
        }
    }
}

void CLASS_SPEAKER_ALLOCATION_WIDGET::GetSpeakerAllocation(T_FLAGS& speakerAllocation)
{
    for (std::size_t k = 0; k < SPEAKER_COUNT; ++k)
    {
        // Every one of the 24 elements is written: 0-19 from the checks here, 20-23 below.
        speakerAllocation[k] = speakerChecks[k]->isChecked();
    }
    for (std::size_t k = SPEAKER_COUNT; k < FLAG_COUNT; ++k)
    {
        // reservedFlags starts all false, so before any SetSpeakerAllocation call elements 20-23
        // come back false.
        speakerAllocation[k] = reservedFlags[k - SPEAKER_COUNT];
    }
}

void CLASS_SPEAKER_ALLOCATION_WIDGET::SetSpeakerAllocation(const T_FLAGS& speakerAllocation)
{
    for (std::size_t k = 0; k < SPEAKER_COUNT; ++k)
    {
        speakerChecks[k]->setChecked(speakerAllocation[k]);
    }
    for (std::size_t k = SPEAKER_COUNT; k < FLAG_COUNT; ++k)
    {
        // The reserved elements are only stored; nothing on screen changes for them.
        reservedFlags[k - SPEAKER_COUNT] = speakerAllocation[k];
    }
}
