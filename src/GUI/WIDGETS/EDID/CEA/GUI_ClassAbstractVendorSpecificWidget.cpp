/*
 * Builds the form shared by the vendor-specific block editors and moves a T_VENDOR_SPECIFIC record
 * in and out of it. The constructor makes the spin box and the hex field, but they are laid out
 * only by InitWidget, which the derived constructor calls. SetVendorSpecificData fills the OUI
 * spin and the hex text, and GetVendorSpecificData reads them back, the payload through
 * KitHexFieldBytes.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAbstractVendorSpecificWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// 27 bytes: what the extended vendor blocks leave for the payload after the
// extended tag and the OUI (the tag-3 block leaves 28).
const int maxPayloadDigits = 54;
// The largest value three bytes hold (0xFFFFFF), so the spin box takes the OUI's full range.
const int maxOui = 16777215;
} // namespace

CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET::CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET(const QString& title,
                                                                             QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), formLayout(nullptr), ouiSpinBox(new QSpinBox()),
      payloadLineEdit(new QLineEdit())
{
}

CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET::~CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET() = default;

void CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET::InitWidget()
{
    // The base's InitWidget runs first because the form is then added to its mainLayout, at row 1
    // across four columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    formLayout = new QGridLayout();
    formLayout->setContentsMargins(12, 12, 12, 12);
    formLayout->setHorizontalSpacing(12);
    formLayout->setVerticalSpacing(12);
    mainLayout->addLayout(formLayout, 1, 0, 1, 4);

    KitAddCaptionRow(formLayout, 0, QStringLiteral("IEEE OUI"), ouiSpinBox);
    KitAddCaptionRow(formLayout, 1, QStringLiteral("Payload (HEX String)"), payloadLineEdit);
    // The 54-digit cap holds the text to 27 bytes. An odd number of digits is caught by the
    // separate check installed on the next line.
    KitSetHexValidator(payloadLineEdit, maxPayloadDigits);
    KitInstallHexBytesCheck(this, payloadLineEdit, title);
    ouiSpinBox->setRange(0, maxOui);
    ouiSpinBox->setToolTip(QStringLiteral("0 - 16'777'215 (ex IEEE OUI: 0x000C03 = 3075)"));

    // The payload's length is the block's size.
    KitQueued(payloadLineEdit, &QLineEdit::textChanged, this,
              &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
}

void CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET::GetVendorSpecificData(
    CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& vendorSpecific)
{
    vendorSpecific.oui = ouiSpinBox->value();
    vendorSpecific.payload = KitHexFieldBytes(payloadLineEdit);
}

void CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET::SetVendorSpecificData(
    const CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& vendorSpecific)
{
    // Setting the spin reports nothing, since only the payload field is connected. The text set
    // below goes out as a queued configuration change.
    ouiSpinBox->setValue(vendorSpecific.oui);
    payloadLineEdit->setText(KitBytesToHex(vendorSpecific.payload));
}
