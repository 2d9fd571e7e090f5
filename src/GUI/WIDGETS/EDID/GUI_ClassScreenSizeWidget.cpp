/*
 * Builds the screen size editor as a three-way exclusive choice among size, ratio and undefined,
 * over two framed groups whose controls are enabled only while their own form is chosen.
 * GetScreenSize reads the form from the radios and always returns both sizes and the ratio.
 * SetScreenSize checks the form radio first and calls EnableSizeOrRatio itself, because a
 * programmatic setChecked emits no clicked signal. Only then does it fill in the values. User
 * clicks on the form radios reach EnableSizeOrRatio through KitQueued.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// These numbers are the mode numbers exchanged with the data model, and both SetScreenSize and
// GetScreenSize switch on them.
constexpr int MODE_SIZE = 0;
constexpr int MODE_LANDSCAPE = 1;
constexpr int MODE_PORTRAIT = 2;
constexpr int MODE_UNDEFINED = 3;

// A framed group with its grid and section label at row 0.
QFrame* MakeGroup(const QString& sectionLabel, QGridLayout*& grid)
{
    QFrame* group = new QFrame();
    group->setStyleSheet(QString::fromLatin1(KitStyle::FRAMED_GROUP));
    grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(8, 8, 8, 8);
    // The section label is added first, so it is item 0 of the grid; EnableGroupControls counts on
    // this to skip it.
    grid->addWidget(KitMakeLabel(sectionLabel, KitStyle::SECTION_LABEL), 0, 0, 1, 4);
    return group;
}

// Enables every item of the grid but its first, the section label.
void EnableGroupControls(QGridLayout* grid, bool enabled)
{
    // The loop starts at 1 to leave the section label enabled. Layout items that hold no widget
    // have a null widget() and are passed over.
    for (int i = 1; i < grid->count(); ++i)
    {
        if (QWidget* widget = grid->itemAt(i)->widget())
        {
            widget->setEnabled(enabled);
        }
    }
}
} // namespace

CLASS_SCREEN_SIZE_WIDGET::CLASS_SCREEN_SIZE_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), outerBox(nullptr), modeGrid(nullptr), sizeGroup(nullptr),
      sizeGrid(nullptr), ratioGroup(nullptr), ratioGrid(nullptr), sizeRadio(nullptr), ratioRadio(nullptr),
      horizontalSizeSpin(nullptr), verticalSizeSpin(nullptr), landscapeRadio(nullptr), portraitRadio(nullptr),
      ratioSpin(nullptr), undefinedRadio(nullptr), formGroup(nullptr)
{
    // The qualified call runs this class's InitWidget, which builds the base part first.
    CLASS_SCREEN_SIZE_WIDGET::InitWidget();
}

CLASS_SCREEN_SIZE_WIDGET::~CLASS_SCREEN_SIZE_WIDGET() = default;

void CLASS_SCREEN_SIZE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    outerBox = new QVBoxLayout();
    outerBox->setSpacing(12);
    outerBox->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(outerBox, 1, 0, 1, 4);

    // The form: a size, an aspect ratio, or neither (bytes 21-22 = 00 00).
    modeGrid = new QGridLayout();
    modeGrid->setContentsMargins(0, 0, 0, 0);
    modeGrid->setVerticalSpacing(12);
    outerBox->addLayout(modeGrid);
    // Only the three form radios belong to this group. Landscape and portrait are the only radios
    // inside the ratio frame, so Qt's auto-exclusivity among sibling radios makes them exclude
    // each other.
    formGroup = new QButtonGroup(this);
    formGroup->setExclusive(true);
    sizeRadio = new QRadioButton();
    ratioRadio = new QRadioButton();
    undefinedRadio = new QRadioButton();
    formGroup->addButton(sizeRadio);
    formGroup->addButton(ratioRadio);
    formGroup->addButton(undefinedRadio);
    modeGrid->addWidget(new QLabel(QStringLiteral("H.V. Size")), 0, 0);
    modeGrid->addWidget(sizeRadio, 0, 1);
    modeGrid->addWidget(new QLabel(QStringLiteral("Aspect Ratio")), 0, 2);
    modeGrid->addWidget(ratioRadio, 0, 3);
    modeGrid->addWidget(new QLabel(QStringLiteral("Undefined")), 0, 4);
    modeGrid->addWidget(undefinedRadio, 0, 5);

    sizeGroup = MakeGroup(QStringLiteral("Horizontal / Vertical Size"), sizeGrid);
    outerBox->addWidget(sizeGroup);
    horizontalSizeSpin = new QSpinBox();
    verticalSizeSpin = new QSpinBox();
    KitAddCaptionRow(sizeGrid, 1, QStringLiteral("Horiz. Size (cm): "), horizontalSizeSpin);
    KitAddCaptionRow(sizeGrid, 2, QStringLiteral("Vertic. Size (cm): "), verticalSizeSpin);

    ratioGroup = MakeGroup(QStringLiteral("Aspect Ratio"), ratioGrid);
    outerBox->addWidget(ratioGroup);
    landscapeRadio = new QRadioButton();
    portraitRadio = new QRadioButton();
    ratioGrid->addWidget(new QLabel(QStringLiteral("Landscape")), 1, 0);
    ratioGrid->addWidget(landscapeRadio, 1, 1);
    ratioGrid->addWidget(new QLabel(QStringLiteral("Portrait")), 1, 2);
    ratioGrid->addWidget(portraitRadio, 1, 3);
    ratioSpin = new QDoubleSpinBox();
    KitAddCaptionRow(ratioGrid, 2, QStringLiteral("Aspect Ratio (1.4): "), ratioSpin);
    landscapeRadio->setChecked(true);

    sizeRadio->setToolTip(QStringLiteral("Horizontal & Vertical size"));
    ratioRadio->setToolTip(QStringLiteral("Aspect ratio"));
    undefinedRadio->setToolTip(QStringLiteral("Screen size unknown or variable"));
    horizontalSizeSpin->setToolTip(QStringLiteral("Horizontal screen size in cm"));
    verticalSizeSpin->setToolTip(QStringLiteral("Vertical screen size in cm"));
    landscapeRadio->setToolTip(QStringLiteral("Landscape orientation"));
    portraitRadio->setToolTip(QStringLiteral("Portrait orientation"));
    ratioSpin->setToolTip(QStringLiteral("Aspect ratio"));

    // Sizes 1-255 cm and ratios (byte + 99) / 100 for bytes 1-255: every
    // value bytes 21-22 can hold in either form.
    horizontalSizeSpin->setRange(1, 255);
    horizontalSizeSpin->setValue(1);
    verticalSizeSpin->setRange(1, 255);
    verticalSizeSpin->setValue(1);
    ratioSpin->setDecimals(2);
    // The range is worked from the byte formula: byte 1 gives (1 + 99) / 100 = 1.00, and byte 255
    // gives (255 + 99) / 100 = 3.54.
    ratioSpin->setRange(1.00, 3.54);
    ratioSpin->setValue(1.00);
    ratioSpin->setSingleStep(0.1);

    // The size form is the default, and the groups are enabled to match it before any click.
    sizeRadio->setChecked(true);
    EnableSizeOrRatio();

    KitQueued(sizeRadio, &QRadioButton::clicked, this, &CLASS_SCREEN_SIZE_WIDGET::EnableSizeOrRatio);
    KitQueued(ratioRadio, &QRadioButton::clicked, this, &CLASS_SCREEN_SIZE_WIDGET::EnableSizeOrRatio);
    KitQueued(undefinedRadio, &QRadioButton::clicked, this, &CLASS_SCREEN_SIZE_WIDGET::EnableSizeOrRatio);
}

void CLASS_SCREEN_SIZE_WIDGET::GetScreenSize(int& mode, int sizes[2], float& ratio) const
{
    if (sizeRadio->isChecked())
    {
        mode = MODE_SIZE;
    }
    else if (undefinedRadio->isChecked())
    {
        mode = MODE_UNDEFINED;
    }
    else
    {
        // In the ratio form the orientation radio picks the mode; landscape is checked by default
        // in InitWidget.
        mode = landscapeRadio->isChecked() ? MODE_LANDSCAPE : MODE_PORTRAIT;
    }
    // The sizes are read in every mode, so the caller receives the spins' current values even for
    // the ratio or undefined form.
    sizes[0] = horizontalSizeSpin->value();
    sizes[1] = verticalSizeSpin->value();
    // The spin holds the long side over the short side; a portrait ratio
    // goes out as width over height, below 1.
    const double shown = ratioSpin->value();
    // Example: a portrait spin value of 1.78 goes out as 1 / 1.78, about 0.56. Outside the ratio
    // form the orientation radios still decide which way the ratio is returned.
    ratio = static_cast<float>(landscapeRadio->isChecked() ? shown : 1.0 / shown);
}

void CLASS_SCREEN_SIZE_WIDGET::SetScreenSize(const int& mode, const int sizes[2], const float& ratio)
{
    // Each form checks its radio and then calls EnableSizeOrRatio, because setChecked does not
    // emit clicked and the queued handler would not run.
    switch (mode)
    {
    case MODE_SIZE:
        sizeRadio->setChecked(true);
        EnableSizeOrRatio();
        horizontalSizeSpin->setValue(sizes[0]);
        verticalSizeSpin->setValue(sizes[1]);
        break;
    case MODE_LANDSCAPE:
    case MODE_PORTRAIT:
        ratioRadio->setChecked(true);
        EnableSizeOrRatio();
        (mode == MODE_LANDSCAPE ? landscapeRadio : portraitRadio)->setChecked(true);
        if (mode == MODE_LANDSCAPE)
        {
            // QDoubleSpinBox clamps the value to its range, so a ratio of 4.0 shows as 3.54.
            ratioSpin->setValue(double(ratio));
        }
        else
        {
            // Width over height below 1: the spin shows its inverse.
            ratioSpin->setValue(ratio > 0.0f ? 1.0 / double(ratio) : ratioSpin->maximum());
        }
        break;
    case MODE_UNDEFINED:
        // The undefined form leaves the size and ratio spins holding their last values, and both
        // groups are disabled.
        undefinedRadio->setChecked(true);
        EnableSizeOrRatio();
        break;
    default:
        // The data model's "invalid EDID" and anything else: nothing to show.
        break;
    }
}

void CLASS_SCREEN_SIZE_WIDGET::EnableSizeOrRatio()
{
    // Both groups are disabled in the undefined form, since neither of their radios is checked
    // then.
    EnableGroupControls(sizeGrid, sizeRadio->isChecked());
    EnableGroupControls(ratioGrid, ratioRadio->isChecked());
}
