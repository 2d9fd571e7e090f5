#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingStandardList.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
QIcon ButtonIcon(const QString& resource)
{
    return QIcon(QIcon(resource).pixmap(10, 10, QIcon::Normal, QIcon::Off));
}
} // namespace

CLASS_VESA_TIMING_STANDARD_DMT::CLASS_VESA_TIMING_STANDARD_DMT(CLASS_VESA_TIMING_STANDARD* block,
                                                               QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Vesa Timing Standard"), parent),
      T_KIT_DISPLAYID_FRAME(block), formatCombo(new QComboBox()),
      addButton(new QPushButton(ButtonIcon(QStringLiteral(":/css_icons/add.svg")), QStringLiteral("Add"))),
      deleteButton(
          new QPushButton(ButtonIcon(QStringLiteral(":/css_icons/delete.svg")), QStringLiteral("Delete"))),
      formatList(new QListWidget())
{
    KitQueued(addButton, &QPushButton::clicked, this, [this](bool) { SLOT_AddFormatTiming(); });
    KitQueued(deleteButton, &QPushButton::clicked, this, [this](bool) { SLOT_DeleteFormatTiming(); });
    InitWidget();
    InitBlockWidget();
}

CLASS_VESA_TIMING_STANDARD_DMT::~CLASS_VESA_TIMING_STANDARD_DMT() = default;

void CLASS_VESA_TIMING_STANDARD_DMT::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 0, true);
    QHBoxLayout* buttons = new QHBoxLayout();
    buttons->addWidget(addButton);
    buttons->addWidget(deleteButton);
    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addWidget(new QLabel(QStringLiteral("DMT Timing Data")));
    mainBlockLayout->addWidget(formatCombo);
    mainBlockLayout->addWidget(formatList);
    mainBlockLayout->addLayout(buttons);
    mainBlockLayout->addStretch(1);
    mainBlockLayout->setAlignment(Qt::AlignTop);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 4);

    // Item k is DMT ID k + 1, the format of bit k.
    KitFillDmtIdCombo(formatCombo);
    CLASS_DISPLAYID_TIMING_STANDARD_LIST::T_TIMING_STANDARD_RULES rules;
    rules.defaultBitCount = CLASS_VESA_TIMING_STANDARD::DEFAULT_BIT_COUNT;
    rules.maxRows = 89;
    rules.bitOfItem = [](int item) { return item; };
    // A bit beyond the combo's IDs gets a row without text.
    rules.textOfBit = [this](int bit)
    { return bit < formatCombo->count() ? formatCombo->itemText(bit) : QString(); };
    rules.rowOfBit = [](int) { return true; };
    formats = new CLASS_DISPLAYID_TIMING_STANDARD_LIST(formatCombo, formatList, rules, this);
}

QBitArray CLASS_VESA_TIMING_STANDARD_DMT::GetBits() const
{
    return formats->GetBits();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_AddFormatTiming()
{
    if (formats->AddCurrentFormat())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_DeleteFormatTiming()
{
    if (formats->DeleteCurrentRow())
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_UpdateTiming(CLASS_VESA_TIMING_STANDARD* vesaTimingDmt)
{
    if (!HoldForLoad(vesaTimingDmt))
        return;
    formats->Load(vesaTimingDmt->GetData());
    ShowHeader();
}

void CLASS_VESA_TIMING_STANDARD_DMT::SLOT_WriteTiming()
{
    CLASS_VESA_TIMING_STANDARD* block = GetDataBlock();
    if (block == nullptr)
        return;
    block->SetData(formats->GetBits());
    WriteHeader();
    block->UpdateRawData();
}
