/*
 * Edits a VESA Timing Standard block through the shared timing standard list. It gives that list
 * the DMT rules and wires the add and delete buttons to the format list.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"

CLASS_VESA_TIMING_STANDARD_DMT::CLASS_VESA_TIMING_STANDARD_DMT(CLASS_VESA_TIMING_STANDARD* block,
                                                               QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Vesa Timing Standard"), parent),
      T_TIMING_STANDARD_EDITOR(block)
{
    // Clicks reach the format list through the add and delete slots below.
    KitQueued(addButton, &QPushButton::clicked, this, [this](bool) { SLOT_AddFormatTiming(); });
    KitQueued(deleteButton, &QPushButton::clicked, this, [this](bool) { SLOT_DeleteFormatTiming(); });
    InitWidget();
    InitBlockWidget();
}

CLASS_VESA_TIMING_STANDARD_DMT::~CLASS_VESA_TIMING_STANDARD_DMT() = default;

void CLASS_VESA_TIMING_STANDARD_DMT::InitBlockWidget()
{
    // Item k is DMT ID k + 1, the format of bit k.
    KitFillDmtIdCombo(formatCombo);
    CLASS_DISPLAYID_TIMING_STANDARD_LIST::T_TIMING_STANDARD_RULES rules;
    rules.defaultBitCount = CLASS_VESA_TIMING_STANDARD::DEFAULT_BIT_COUNT;
    // The list holds at most 89 rows.
    rules.maxRows = 89;
    // Combo item k maps straight to bit k.
    rules.bitOfItem = [](int item) { return item; };
    // A bit beyond the combo's IDs gets a row without text.
    rules.textOfBit = [this](int bit)
    { return bit < formatCombo->count() ? formatCombo->itemText(bit) : QString(); };
    // No bit is left without a row.
    rules.rowOfBit = [](int) { return true; };
    BuildStandardList(this, mainLayout, QStringLiteral("DMT Timing Data"), rules);
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_AddFormatTiming()
{
    // A change is signalled only when the format list reports that it added a row.
    if (formats->AddCurrentFormat())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_DeleteFormatTiming()
{
    // Likewise, a change is signalled only when a row was actually removed.
    if (formats->DeleteCurrentRow())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_UpdateTiming(CLASS_VESA_TIMING_STANDARD* vesaTimingDmt)
{
    // Loading and writing the bits are left to the shared list.
    LoadBits(vesaTimingDmt);
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_WriteTiming()
{
    WriteBits();
}
