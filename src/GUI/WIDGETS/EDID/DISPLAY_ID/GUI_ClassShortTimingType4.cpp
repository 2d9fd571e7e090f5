/*
 * Builds the Type 4 short timing editor, a list of timing codes that share one code type. The
 * code-type combo selects which table fills the format combo. Add appends the chosen format's
 * code, Delete removes the selected row, and changing the type empties the list. SLOT_UpdateTiming
 * loads a block's type and codes with the loading flag set. SLOT_WriteTiming stores the type,
 * header and codes back. Rows() bundles the list widget, codes and codeItems so the kit helpers
 * change all three together.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"

#include <QGridLayout>
#include <QLabel>
#include <QMap>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Icons.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// The code types of header byte 1 bits 7-6; the combo index is the code type.
const QMap<int, QString>& TimingCodeTypeNameMap()
{
    // A QMap iterates in key order, so filling the combo from it gives index 0 to 3 in code-type
    // order.
    static const QMap<int, QString> names = {{0, QStringLiteral("DMT Timing")},
                                             {1, QStringLiteral("CEA Timing")},
                                             {2, QStringLiteral("HDMI Timing")},
                                             {3, QStringLiteral("Not Defined")}};
    return names;
}
} // namespace

CLASS_SHORT_TIMING_TYPE4::CLASS_SHORT_TIMING_TYPE4(CLASS_VIDEO_TIMING_BLOCK_TYPE4* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Short Timing Type 4"), parent), T_KIT_DISPLAYID_FRAME(block),
      codeTypeCombo(new QComboBox()), formatCombo(new QComboBox()),
      addButton(
          new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/add.svg")), QStringLiteral("Add"))),
      deleteButton(new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/delete.svg")),
                                   QStringLiteral("Delete"))),
      codeList(new QListWidget())
{
    KitQueued(addButton, &QPushButton::clicked, this, [this](bool) { SLOT_AddFormatTiming(); });
    KitQueued(deleteButton, &QPushButton::clicked, this, [this](bool) { SLOT_DeleteFormatTiming(); });
    KitEnableWithCurrentRow(deleteButton, codeList);
    InitWidget();
    InitBlockWidget();
}

CLASS_SHORT_TIMING_TYPE4::~CLASS_SHORT_TIMING_TYPE4() = default;

void CLASS_SHORT_TIMING_TYPE4::InitBlockWidget()
{
    QGridLayout* innerGrid = new QGridLayout();
    // The inner grid sits in row 1 of mainLayout, four columns wide.
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);
    AddHeaderRows(innerGrid, 1, false);
    innerGrid->addWidget(new QLabel(QStringLiteral("Short Timing Data")), 1, 0, 1, 6);
    innerGrid->addWidget(codeTypeCombo, 2, 0, 1, 6);
    innerGrid->addWidget(formatCombo, 3, 0, 1, 6);
    innerGrid->addWidget(codeList, 4, 0, 1, 6);
    innerGrid->addWidget(addButton, 5, 0, 1, 3);
    innerGrid->addWidget(deleteButton, 5, 3, 1, 3);
    for (const QString& name : TimingCodeTypeNameMap())
        codeTypeCombo->addItem(name);
    // The format combo is filled for type 0 to match the combo's first item. The connect comes
    // afterwards, so adding the type items cannot trigger SwitchCodeType.
    FillFormatCombo(0);
    // Direct: a load that changes the code type refills the format combo
    // before it adds the codes.
    connect(codeTypeCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { SwitchCodeType(index); });
}

T_KIT_TIMING_CODE_ROWS CLASS_SHORT_TIMING_TYPE4::Rows()
{
    // Bundles the list widget with pointers to both containers so each kit helper edits them in
    // step.
    return T_KIT_TIMING_CODE_ROWS{codeList, &codes, &codeItems};
}

void CLASS_SHORT_TIMING_TYPE4::FillFormatCombo(int codeType)
{
    KitFillTimingCodeFormats(formatCombo, codeType, KIT_CEA_ONE_ROW_PER_VIC);
    // "Not Defined" offers no format: "Add" has nothing to add there.
    addButton->setEnabled(formatCombo->count() > 0);
}

void CLASS_SHORT_TIMING_TYPE4::AddTimingCode(int code, int codeType)
{
    // On load, codes past MAX_CODES are dropped silently; the user's Add warns instead.
    if (codes.size() >= CLASS_VIDEO_TIMING_BLOCK_TYPE4::MAX_CODES)
        return;
    // A code the tables lack is listed as reserved and kept.
    KitAppendTimingCode(Rows(), code, KitTimingCodeName(code, codeType, KIT_CEA_ONE_ROW_PER_VIC));
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_AddFormatTiming()
{
    // A negative code means no format is chosen, for example under "Not Defined", whose format
    // combo is empty.
    const int code = KitCodeOfChosenFormat(formatCombo, codeTypeCombo->currentIndex());
    if (code < 0)
        return;
    if (codes.size() >= CLASS_VIDEO_TIMING_BLOCK_TYPE4::MAX_CODES)
    {
        DialogsTell(window(), QMessageBox::Warning, GetTitle(),
                    QStringLiteral("No room for another timing code: the block holds at most %1 codes.")
                        .arg(CLASS_VIDEO_TIMING_BLOCK_TYPE4::MAX_CODES));
        return;
    }
    // The row's text is the format name shown in the combo.
    KitAppendTimingCode(Rows(), code, formatCombo->currentText());
    // Only user actions emit the change signal; loading does not.
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_DeleteFormatTiming()
{
    if (KitDeleteCurrentTimingCode(Rows()))
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_SwitchTimingCodeType(SDWord newType)
{
    // Codes from the old type's table have no meaning under the new one, so the list is cleared
    // before the formats are refilled.
    KitClearTimingCodes(Rows());
    FillFormatCombo(newType);
}

void CLASS_SHORT_TIMING_TYPE4::SwitchCodeType(int newType)
{
    // Checked before the switch because the switch empties the list.
    const bool hadCodes = !codes.isEmpty();
    SLOT_SwitchTimingCodeType(newType);
    // Emptying the list shortens the block.
    if (hadCodes && !loading)
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE4* Type4TimingBloc)
{
    if (!HoldForLoad(Type4TimingBloc))
        return;
    loading = true;
    // The mask keeps the two code-type bits, 0 to 3, which matches the combo's indices: a value of
    // 6 becomes 2, HDMI Timing.
    const int codeType = static_cast<int>(Type4TimingBloc->GetCodeType() & 0x03);
    // If the index changes, this runs SwitchCodeType while loading is true, so no change signal
    // fires. The explicit clear that follows covers a load whose type equals the current one.
    codeTypeCombo->setCurrentIndex(codeType);
    KitClearTimingCodes(Rows());
    for (SDWord code : Type4TimingBloc->GetTimingCodes())
        AddTimingCode(code, codeType);
    loading = false;
    ShowHeader();
}

void CLASS_SHORT_TIMING_TYPE4::SLOT_WriteTiming()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE4* block = GetDataBlock();
    if (block == nullptr)
        return;
    // The combo index is written as the code type.
    block->SetCodeType(static_cast<DWord>(codeTypeCombo->currentIndex()));
    WriteHeader();
    // The list never holds more codes than the block takes, so the block
    // rebuilds its bytes here.
    block->SetTimingCodes(codes);
}
