/*
 * Shows byte 3 of a CEA-861 extension as four check boxes and a 0-15 spin, and copies it to and
 * from a T_MONITOR_SUPPORT record. The constructor builds every control through InitWidget.
 * GetMonitorSupport reads the controls into the record and SetMonitorSupport writes the record
 * onto them. The native DTD count goes through the nativeDtdValue wrapper in both directions
 * rather than through the spin.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_MONITOR_SUPPORT_WIDGET::CLASS_MONITOR_SUPPORT_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Monitor Support"), parent), innerGrid(nullptr),
      underscanCheck(nullptr), basicAudioCheck(nullptr), ycbcr444Check(nullptr), ycbcr422Check(nullptr),
      nativeDtdSpin(nullptr), nativeDtdValue(nullptr)
{
    // InitWidget runs here, so every control pointer is set before Get or Set can be called; the
    // nullptr initialisers only cover the time before this.
    InitWidget();
}

CLASS_MONITOR_SUPPORT_WIDGET::~CLASS_MONITOR_SUPPORT_WIDGET() = default;

void CLASS_MONITOR_SUPPORT_WIDGET::InitWidget()
{
    // The base class's setup runs first; the grid built below then goes into the inherited
    // mainLayout at row 1, spanning four columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    innerGrid->setHorizontalSpacing(12);
    innerGrid->setVerticalSpacing(12);
    innerGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);

    underscanCheck = new QCheckBox();
    basicAudioCheck = new QCheckBox();
    ycbcr444Check = new QCheckBox();
    ycbcr422Check = new QCheckBox();
    nativeDtdSpin = new QSpinBox();
    // Four bits of byte 3.
    nativeDtdSpin->setRange(0, 15);
    nativeDtdValue = new CLASS_KIT_KEPT_SPIN(nativeDtdSpin);

    // Caption in the left half of each row, control in the right half.
    KitAddCaptionRow(innerGrid, 0, QStringLiteral("Underscan"), underscanCheck);
    KitAddCaptionRow(innerGrid, 1, QStringLiteral("Basic Audio"), basicAudioCheck);
    KitAddCaptionRow(innerGrid, 2, QStringLiteral("YCrCb 4:4:4"), ycbcr444Check);
    KitAddCaptionRow(innerGrid, 3, QStringLiteral("YCrCb 4:2:2"), ycbcr422Check);
    KitAddCaptionRow(innerGrid, 4, QStringLiteral("Number of Native DTDs"), nativeDtdSpin);
}

void CLASS_MONITOR_SUPPORT_WIDGET::GetMonitorSupport(
    CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT& monitorSupport)
{
    // All five fields are overwritten from the controls; no other member of the record is touched.
    monitorSupport.underscan = underscanCheck->isChecked();
    monitorSupport.basicAudio = basicAudioCheck->isChecked();
    monitorSupport.ycbcr444 = ycbcr444Check->isChecked();
    monitorSupport.ycbcr422 = ycbcr422Check->isChecked();
    // The count is read from the wrapper, not from nativeDtdSpin, so a value given to
    // SetMonitorSupport comes back through the same object.
    monitorSupport.nativeDtdCount = static_cast<SDWord>(nativeDtdValue->GetValue());
}

void CLASS_MONITOR_SUPPORT_WIDGET::SetMonitorSupport(
    const CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT& monitorSupport)
{
    underscanCheck->setChecked(monitorSupport.underscan);
    basicAudioCheck->setChecked(monitorSupport.basicAudio);
    ycbcr444Check->setChecked(monitorSupport.ycbcr444);
    ycbcr422Check->setChecked(monitorSupport.ycbcr422);
    // The count is handed to the wrapper rather than straight to the spin, whose range stops at
    // 15.
    nativeDtdValue->SetValue(monitorSupport.nativeDtdCount);
}
