/*
 * Edits the display gamma with a two-decimal spin limited to 1.00-3.54 and a check meaning the
 * gamma is defined in an extension. SetGamma picks one of the two by comparing the value against
 * 3.545, and GetGamma returns either the spin's value or the GAMMA_DEFINED_IN_EXTENSION marker.
 * The check's toggle handler disables the spin while the box is checked, and SetGamma also sets
 * that state itself.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// The largest gamma byte 00-FE can hold is 3.54; from 3.545 on the data
// model writes byte FF.
constexpr double LARGEST_GAMMA = 3.54;
constexpr double FIRST_EXTENSION_GAMMA = 3.545;
} // namespace

CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET(const QString& title,
                                                                             QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), innerGrid(nullptr), gammaSpin(nullptr),
      extensionCheck(nullptr)
{
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::InitWidget();
}

CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::~CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET() = default;

void CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    innerGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);

    // Two decimals cover gamma x 100 - 100 for every byte 00-FE exactly.
    gammaSpin = new QDoubleSpinBox();
    gammaSpin->setDecimals(2);
    gammaSpin->setSingleStep(0.01);
    gammaSpin->setRange(1.00, LARGEST_GAMMA);
    gammaSpin->setToolTip(QStringLiteral("Display Transfert Charateristic"));
    KitAddCaptionRow(innerGrid, 0, QStringLiteral("Gamma: "), gammaSpin);

    extensionCheck = new QCheckBox();
    extensionCheck->setToolTip(QStringLiteral("The gamma is given in an extension block"));
    KitAddCaptionRow(innerGrid, 1, QStringLiteral("Defined in an extension"), extensionCheck);

    // The spin's value is not written while the gamma is defined elsewhere.
    KitQueued(extensionCheck, &QCheckBox::toggled, gammaSpin,
              [this](bool checked) { gammaSpin->setEnabled(!checked); });
}

float CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GetGamma() const
{
    return extensionCheck->isChecked() ? GAMMA_DEFINED_IN_EXTENSION : static_cast<float>(gammaSpin->value());
}

void CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::SetGamma(const float& gamma)
{
    // Values above 3.54 but under 3.545 stay on the spin, which rounds and clamps them: 3.544
    // shows as 3.54, while the marker 3.55 checks the box.
    const bool inExtension = double(gamma) >= FIRST_EXTENSION_GAMMA;
    extensionCheck->setChecked(inExtension);
    gammaSpin->setEnabled(!inExtension);
    // While the box is checked the spin keeps its earlier value, which comes back into use if the
    // user unchecks the box.
    if (!inExtension)
    {
        gammaSpin->setValue(double(gamma));
    }
}
