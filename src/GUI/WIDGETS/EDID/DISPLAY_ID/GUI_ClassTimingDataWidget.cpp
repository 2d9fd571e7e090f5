/*
 * Builds the form for one DisplayID timing. The constructor maps the timing type to one of five
 * layouts, CreateTimingControls makes only the controls that layout uses, and a LayOut function
 * places them on pageGrid, which then goes into the base widget's mainLayout. Controls a layout
 * lacks stay null, and the getters and setters check for null, so the owning editor can call any
 * of them on any page. Polarity is held in two bools kept in step with exclusive +/- button
 * groups. Kept bytes and a kept Type V formula carry values no control shows, until the user
 * changes the matching control.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"

#include <QIcon>
#include <QMap>
#include <QStringList>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// Page layouts by timing type; any other type lays out as Type I.
enum
{
    LAYOUT_TYPE_I = 0,
    LAYOUT_TYPE_II = 1,
    LAYOUT_TYPE_III = 2,
    LAYOUT_TYPE_V = 4,
    LAYOUT_TYPE_VI = 5
};

// Which half of the page grid AddRow fills: LEFT starts at column 0, RIGHT at column 4.
enum
{
    LEFT = 0,
    RIGHT = 1
};

// Maps a timing type to its layout. For example, 5 returns 5, while 3, 7 or any negative value
// returns LAYOUT_TYPE_I.
int LayoutOfType(int type)
{
    switch (type)
    {
    case LAYOUT_TYPE_II:
    case LAYOUT_TYPE_III:
    case LAYOUT_TYPE_V:
    case LAYOUT_TYPE_VI:
        return type;
    default:
        return LAYOUT_TYPE_I;
    }
}

// The aspect combo's texts, in combo order.
const QStringList& AspectRatioNameList()
{
    // Built once on first call and shared by all pages. The order here is the combo order, so
    // InitTimingWidget's default index 4 is "16 : 9".
    static const QStringList names = {
        QStringLiteral("1 : 1"),   QStringLiteral("5 : 4"),     QStringLiteral("4 : 3"),
        QStringLiteral("15 : 9"),  QStringLiteral("16 : 9"),    QStringLiteral("16 : 10"),
        QStringLiteral("64 : 27"), QStringLiteral("256 : 135"), QStringLiteral("Not Defined")};
    return names;
}

// T_ASPECT_RATIO code to its text; 21:9 (code 6) has none, since DisplayID
// timings cannot carry it.
const QMap<int, QString>& AspectRatioNameMap()
{
    // InitTimingWidget looks codes up by text through QMap::key, so each text must appear once
    // here; a text missing from this map would get the default key 0.
    static const QMap<int, QString> names = {
        {0, QStringLiteral("5 : 4")},   {1, QStringLiteral("4 : 3")},       {2, QStringLiteral("16 : 10")},
        {3, QStringLiteral("15 : 9")},  {4, QStringLiteral("16 : 9")},      {5, QStringLiteral("256 : 135")},
        {7, QStringLiteral("64 : 27")}, {8, QStringLiteral("Not Defined")}, {9, QStringLiteral("1 : 1")}};
    return names;
}

// The 3D stereo support codes (two bits of the descriptors) to their texts.
const QMap<int, QString>& StereoModeNameMap()
{
    // A QMap iterates in ascending key order, so each combo item index equals its stereo code;
    // GetStereoMode and SetStereoMode rely on that.
    static const QMap<int, QString> names = {{0, QStringLiteral("Monoscopic")},
                                             {1, QStringLiteral("Stereo")},
                                             {2, QStringLiteral("Mono or Stereo")},
                                             {3, QStringLiteral("Not Defined")}};
    return names;
}

// Makes a range-limited spin whose tool tip gives its unit or range; the caller places it in the
// grid.
QSpinBox* MakeSpin(int minimum, int maximum, const QString& toolTip)
{
    auto* spin = new QSpinBox();
    spin->setRange(minimum, maximum);
    spin->setToolTip(toolTip);
    return spin;
}

// A spin for a value the block holds in units of 8 pixels.
QSpinBox* MakeEightsSpin(int minimum, int maximum, const QString& toolTip)
{
    // The range is given in pixels, for example 8..4096 for Type II horizontal active, while the
    // spin is built with a step of 8.
    auto* spin = new CLASS_KIT_STEP_SPIN_BOX(8);
    spin->setRange(minimum, maximum);
    spin->setToolTip(toolTip);
    return spin;
}
} // namespace

// The button groups are made before InitTimingWidget because CreatePolarityButtons adds its
// buttons to them. Both polarities start false and become true only in layouts that build polarity
// buttons (I, II and VI).
CLASS_TIMING_DATA_WIDGET::CLASS_TIMING_DATA_WIDGET(const QString& title, int timingType, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), pageGrid(new QGridLayout()), timingType(timingType),
      verticalPolarity(false), horizontalPolarity(false)
{
    verticalPolarityGroup = new QButtonGroup(this);
    horizontalPolarityGroup = new QButtonGroup(this);
    InitWidget();
    InitTimingWidget(timingType);
}

CLASS_TIMING_DATA_WIDGET::~CLASS_TIMING_DATA_WIDGET() = default;

// Builds the page in a fixed order: first the controls, then their item lists and signal
// connections, then their places on pageGrid, and last pageGrid itself into mainLayout at row 1
// across 12 columns.
void CLASS_TIMING_DATA_WIDGET::InitTimingWidget(int type)
{
    pageGrid->setHorizontalSpacing(12);
    pageGrid->setVerticalSpacing(12);
    pageGrid->setContentsMargins(12, 12, 12, 12);

    const int layout = LayoutOfType(type);
    CreateTimingControls(layout);

    if (aspectRatioCombo != nullptr)
    {
        // Items follow AspectRatioNameList's order, with codes taken from AspectRatioNameMap. For
        // example, index 0 "1 : 1" gets code 9 and index 4 "16 : 9" gets code 4.
        QList<T_KIT_CODE_ITEM> items;
        for (const QString& name : AspectRatioNameList())
            items.append({AspectRatioNameMap().key(name), name});
        aspectCodes = new CLASS_KIT_CODE_COMBO(aspectRatioCombo, items);
        // The default is index 4, "16 : 9" with code 4, until a load sets another code.
        aspectRatioCombo->setCurrentIndex(4);
    }
    if (stereoCombo != nullptr)
    {
        for (const QString& name : StereoModeNameMap())
            stereoCombo->addItem(name);
        // Index 3, "Not Defined", is the default stereo code.
        stereoCombo->setCurrentIndex(3);
    }
    // Only these layouts have polarity rows. On III and V the buttons stay null and both polarity
    // bools stay false.
    if (layout == LAYOUT_TYPE_I || layout == LAYOUT_TYPE_II || layout == LAYOUT_TYPE_VI)
        CreatePolarityButtons();
    if (layout == LAYOUT_TYPE_V)
    {
        // A kept formula belongs to the check: once it changes, the check
        // alone tells the formula.
        connect(reducedBlankingCheck, &QCheckBox::toggled, this, [this](bool) { keptFormula = -1; });
    }
    if (layout == LAYOUT_TYPE_VI)
    {
        // State changes show or hide the extras. Only clicked, which setChecked does not emit,
        // raises SIGNAL_ConfigurationChanged, so setting More Info during a load is not reported
        // as a change.
        KitQueued(additionalInfoCheck, &QCheckBox::stateChanged, this,
                  &CLASS_TIMING_DATA_WIDGET::SLOT_ManageAdditionalType6Widgets);
        // A click by the user changes the size of the timing's descriptor.
        KitQueued(additionalInfoCheck, &QCheckBox::clicked, this,
                  &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        additionalInfoCheck->setChecked(false);
        // A new QCheckBox is already unchecked, so the setChecked(false) above emits nothing; this
        // direct call hides the extras and their labels at once.
        SLOT_ManageAdditionalType6Widgets(Qt::Unchecked);
    }

    // CreateTimingControls was called with this same layout value, so every control the chosen
    // LayOut function places exists.
    switch (layout)
    {
    case LAYOUT_TYPE_II:
        LayOutTypeII();
        break;
    case LAYOUT_TYPE_III:
        LayOutTypeIII();
        break;
    case LAYOUT_TYPE_V:
        LayOutTypeV();
        break;
    case LAYOUT_TYPE_VI:
        LayOutTypeVI();
        break;
    default:
        LayOutTypeI();
        break;
    }
    mainLayout->addLayout(pageGrid, 1, 0, 1, 12);
}

// Makes only the controls the layout uses; every other pointer keeps its null default, which the
// getters, setters and accessors treat as absent.
void CLASS_TIMING_DATA_WIDGET::CreateTimingControls(int layout)
{
    const bool typeI = layout == LAYOUT_TYPE_I;
    const bool typeII = layout == LAYOUT_TYPE_II;
    const bool typeIII = layout == LAYOUT_TYPE_III;
    const bool typeV = layout == LAYOUT_TYPE_V;

    if (!typeV)
        interlacedCheck = new QCheckBox();
    preferredCheck = new QCheckBox();
    if (typeI || typeIII)
        aspectRatioCombo = new QComboBox();
    if (!typeIII)
        stereoCombo = new QComboBox();
    if (typeIII || typeV)
        reducedBlankingCheck = new QCheckBox();
    if (typeV)
        fractionalRateCheck = new QCheckBox();

    const QString pixels = QStringLiteral("Pixels");
    const QString lines = QStringLiteral("Lines");
    if (typeI)
    {
        // QDoubleSpinBox keeps its default two decimals here, giving the clock 0.01 MHz
        // resolution.
        pixelClockSpin = new QDoubleSpinBox();
        pixelClockSpin->setRange(0.01, 167772.16);
        horizontalActiveSpin = MakeSpin(1, 65536, pixels);
        horizontalBlankSpin = MakeSpin(1, 65536, pixels);
        horizontalFrontPorchSpin = MakeSpin(1, 32768, pixels);
        horizontalSyncWidthSpin = MakeSpin(1, 65536, pixels);
        verticalActiveSpin = MakeSpin(1, 65536, lines);
        verticalBlankSpin = MakeSpin(1, 65536, lines);
        verticalFrontPorchSpin = MakeSpin(1, 32768, lines);
        verticalSyncWidthSpin = MakeSpin(1, 65536, lines);
    }
    else if (typeII)
    {
        pixelClockSpin = new QDoubleSpinBox();
        pixelClockSpin->setRange(0.01, 167772.16);
        // The block holds the horizontal values in units of 8 pixels.
        horizontalActiveSpin = MakeEightsSpin(8, 4096, QStringLiteral("8 - 4096 pixels (step of 8)"));
        horizontalBlankSpin = MakeEightsSpin(8, 1024, QStringLiteral("8 - 1024 pixels (step of 8)"));
        // Front porch and sync width top out at 128 pixels, which is 16 units of 8.
        horizontalFrontPorchSpin = MakeEightsSpin(8, 128, QStringLiteral("8 - 128 pixels (step of 8)"));
        horizontalSyncWidthSpin = MakeEightsSpin(8, 128, QStringLiteral("8 - 128 pixels (step of 8)"));
        verticalActiveSpin = MakeSpin(1, 4096, QStringLiteral("1 - 4096 lines"));
        verticalBlankSpin = MakeSpin(1, 256, QStringLiteral("1 - 256 lines"));
        verticalFrontPorchSpin = MakeSpin(1, 16, QStringLiteral("1 - 16 lines"));
        verticalSyncWidthSpin = MakeSpin(1, 16, QStringLiteral("1 - 16 lines"));
    }
    else if (typeIII)
    {
        // One byte of eights: (byte + 1) x 8 pixels.
        horizontalActiveSpin = MakeEightsSpin(8, 2048, QStringLiteral("8 - 2048 pixels (step of 8)"));
        // Type III refresh is limited to 1..128 Hz, while Type V allows 1..256 Hz.
        refreshRateSpin = MakeSpin(1, 128, QStringLiteral("Hz"));
    }
    else if (typeV)
    {
        refreshRateSpin = MakeSpin(1, 256, QStringLiteral("Hz"));
        horizontalActiveSpin = MakeSpin(1, 65536, pixels);
        verticalActiveSpin = MakeSpin(1, 65536, lines);
    }
    else
    {
        // This branch is the Type VI layout, since LayoutOfType returns no other value. Its clock
        // has three decimals (0.001 MHz resolution), and only this page has More Info with its
        // three extras and labels.
        pixelClockSpin = new QDoubleSpinBox();
        pixelClockSpin->setDecimals(3);
        pixelClockSpin->setSingleStep(0.001);
        pixelClockSpin->setRange(0.001, 4194.304);
        horizontalActiveSpin = MakeSpin(1, 16384, pixels);
        horizontalBlankSpin = MakeSpin(1, 4096, pixels);
        horizontalFrontPorchSpin = MakeSpin(1, 4096, pixels);
        horizontalSyncWidthSpin = MakeSpin(1, 256, pixels);
        verticalActiveSpin = MakeSpin(1, 16384, lines);
        verticalBlankSpin = MakeSpin(1, 256, lines);
        verticalFrontPorchSpin = MakeSpin(1, 256, lines);
        verticalSyncWidthSpin = MakeSpin(1, 16, lines);
        additionalInfoCheck = new QCheckBox();
        aspectMultiplierSpin = MakeSpin(0, 255, QString());
        verticalImageBaseSizeSpin = MakeSpin(1, 4096, QStringLiteral("mm"));
        sizeMultiplierSpin = MakeSpin(1, 16, QString());
        aspectMultiplierLabel = new QLabel(QStringLiteral("Aspect Multiplier"));
        verticalImageBaseSizeLabel = new QLabel(QStringLiteral("V.Image Base Size"));
        sizeMultiplierLabel = new QLabel(QStringLiteral("Size Multiplier"));
    }
    // This is set after the branches, so every layout with a clock (I, II and VI) gets the same
    // unit tip.
    if (pixelClockSpin != nullptr)
        pixelClockSpin->setToolTip(QStringLiteral("MHz"));
}

// side picks the grid column where the caption row starts: 0 for LEFT and 4 for RIGHT; any other
// value goes right.
QLabel* CLASS_TIMING_DATA_WIDGET::AddRow(int row, int side, const QString& caption, QWidget* control)
{
    return KitAddCaptionRow(pageGrid, row, caption, control, side == LEFT ? 0 : 4);
}

// Uses the same eight columns as AddRow's two halves: captions at 0 and 4, two wide, and the
// button rows at 2 and 6. Only layouts that called CreatePolarityButtons may call this, since the
// row layouts are null otherwise.
void CLASS_TIMING_DATA_WIDGET::AddPolarityRows(int row)
{
    pageGrid->addWidget(new QLabel(QStringLiteral("H. Pol:")), row, 0, 1, 2);
    pageGrid->addLayout(horizontalPolarityRow, row, 2, 1, 2);
    pageGrid->addWidget(new QLabel(QStringLiteral("V. Pol:")), row, 4, 1, 2);
    pageGrid->addLayout(verticalPolarityRow, row, 6, 1, 2);
}

// Rows 0 to 5 pair a horizontal value on the left with its vertical counterpart on the right;
// polarity takes row 6 and stereo sits alone on row 7.
void CLASS_TIMING_DATA_WIDGET::LayOutTypeI()
{
    AddRow(0, LEFT, QStringLiteral("Pixel Clock:"), pixelClockSpin);
    AddRow(0, RIGHT, QStringLiteral("Interlaced"), interlacedCheck);
    AddRow(1, LEFT, QStringLiteral("Aspect Ratio:"), aspectRatioCombo);
    AddRow(1, RIGHT, QStringLiteral("Preferred"), preferredCheck);
    AddRow(2, LEFT, QStringLiteral("H. Active Pixels:"), horizontalActiveSpin);
    AddRow(2, RIGHT, QStringLiteral("V. Active Lines:"), verticalActiveSpin);
    AddRow(3, LEFT, QStringLiteral("H. Blank:"), horizontalBlankSpin);
    AddRow(3, RIGHT, QStringLiteral("V. Blank:"), verticalBlankSpin);
    AddRow(4, LEFT, QStringLiteral("H. Front Porch:"), horizontalFrontPorchSpin);
    AddRow(4, RIGHT, QStringLiteral("V. Front Porch:"), verticalFrontPorchSpin);
    AddRow(5, LEFT, QStringLiteral("H. Sync Width:"), horizontalSyncWidthSpin);
    AddRow(5, RIGHT, QStringLiteral("V. Sync Width:"), verticalSyncWidthSpin);
    AddPolarityRows(6);
    AddRow(7, LEFT, QStringLiteral("3D Stereo:"), stereoCombo);
}

void CLASS_TIMING_DATA_WIDGET::LayOutTypeII()
{
    AddRow(0, LEFT, QStringLiteral("Pixel Clock:"), pixelClockSpin);
    AddRow(0, RIGHT, QStringLiteral("Interlaced"), interlacedCheck);
    AddRow(1, LEFT, QStringLiteral("3D Stereo:"), stereoCombo);
    AddRow(1, RIGHT, QStringLiteral("Preferred"), preferredCheck);
    AddRow(2, LEFT, QStringLiteral("H. Active Pixels:"), horizontalActiveSpin);
    AddRow(2, RIGHT, QStringLiteral("V. Active Lines:"), verticalActiveSpin);
    AddRow(3, LEFT, QStringLiteral("H. Blank:"), horizontalBlankSpin);
    AddRow(3, RIGHT, QStringLiteral("V. Blank:"), verticalBlankSpin);
    AddRow(4, LEFT, QStringLiteral("H. Front Porch:"), horizontalFrontPorchSpin);
    AddRow(4, RIGHT, QStringLiteral("V. Front Porch:"), verticalFrontPorchSpin);
    AddRow(5, LEFT, QStringLiteral("H. Sync Width:"), horizontalSyncWidthSpin);
    AddRow(5, RIGHT, QStringLiteral("V. Sync Width:"), verticalSyncWidthSpin);
    AddPolarityRows(6);
}

void CLASS_TIMING_DATA_WIDGET::LayOutTypeIII()
{
    AddRow(0, LEFT, QStringLiteral("H. Active Pixels:"), horizontalActiveSpin);
    AddRow(0, RIGHT, QStringLiteral("Preferred"), preferredCheck);
    AddRow(1, LEFT, QStringLiteral("Aspect Ratio:"), aspectRatioCombo);
    AddRow(1, RIGHT, QStringLiteral("Interlaced"), interlacedCheck);
    AddRow(2, LEFT, QStringLiteral("Refresh Rate:"), refreshRateSpin);
    AddRow(2, RIGHT, QStringLiteral("Reduced Blanking V1"), reducedBlankingCheck);
}

void CLASS_TIMING_DATA_WIDGET::LayOutTypeV()
{
    AddRow(0, LEFT, QStringLiteral("3D Stereo:"), stereoCombo);
    AddRow(0, RIGHT, QStringLiteral("Preferred"), preferredCheck);
    AddRow(1, LEFT, QStringLiteral("Refresh Rate:"), refreshRateSpin);
    AddRow(1, RIGHT, QStringLiteral("Reduced Blanking V2"), reducedBlankingCheck);
    AddRow(2, LEFT, QStringLiteral("H. Active Pixels:"), horizontalActiveSpin);
    AddRow(2, RIGHT, QStringLiteral("V. Active Lines:"), verticalActiveSpin);
    AddRow(3, LEFT, QStringLiteral("Rate x (1000/1001)"), fractionalRateCheck);
}

// The extras are placed by hand on rows 7 and 8 so their labels are separate widgets, which
// SLOT_ManageAdditionalType6Widgets hides and shows along with the spins.
void CLASS_TIMING_DATA_WIDGET::LayOutTypeVI()
{
    AddRow(0, LEFT, QStringLiteral("Pixel Clock:"), pixelClockSpin);
    AddRow(0, RIGHT, QStringLiteral("Preferred"), preferredCheck);
    AddRow(1, LEFT, QStringLiteral("H. Active Pixels:"), horizontalActiveSpin);
    AddRow(1, RIGHT, QStringLiteral("V. Active Lines:"), verticalActiveSpin);
    AddRow(2, LEFT, QStringLiteral("H. Blank:"), horizontalBlankSpin);
    AddRow(2, RIGHT, QStringLiteral("V. Blank:"), verticalBlankSpin);
    AddRow(3, LEFT, QStringLiteral("H. Front Porch:"), horizontalFrontPorchSpin);
    AddRow(3, RIGHT, QStringLiteral("V. Front Porch:"), verticalFrontPorchSpin);
    AddRow(4, LEFT, QStringLiteral("H. Sync Width:"), horizontalSyncWidthSpin);
    AddRow(4, RIGHT, QStringLiteral("V. Sync Width:"), verticalSyncWidthSpin);
    AddPolarityRows(5);
    AddRow(6, LEFT, QStringLiteral("3D Stereo:"), stereoCombo);
    AddRow(6, RIGHT, QStringLiteral("Interlaced"), interlacedCheck);
    AddRow(7, LEFT, QStringLiteral("More Info"), additionalInfoCheck);
    pageGrid->addWidget(verticalImageBaseSizeLabel, 7, 4, 1, 2);
    pageGrid->addWidget(verticalImageBaseSizeSpin, 7, 6, 1, 2);
    pageGrid->addWidget(aspectMultiplierLabel, 8, 0, 1, 2);
    pageGrid->addWidget(aspectMultiplierSpin, 8, 2, 1, 2);
    pageGrid->addWidget(sizeMultiplierLabel, 8, 4, 1, 2);
    pageGrid->addWidget(sizeMultiplierSpin, 8, 6, 1, 2);
}

// Builds two checkable +/- pairs, each in an exclusive QButtonGroup with id 0 for + and id 1 for
// -. The + buttons are checked before the lambdas are connected, so SetHPolarity and SetVPolarity
// set the initial bools themselves.
void CLASS_TIMING_DATA_WIDGET::CreatePolarityButtons()
{
    const QIcon plus(QStringLiteral(":/css_icons/add-90.svg"));
    const QIcon minus(QStringLiteral(":/css_icons/bar-90.svg"));
    horizontalPlusButton = new QPushButton(plus, QString());
    horizontalMinusButton = new QPushButton(minus, QString());
    verticalPlusButton = new QPushButton(plus, QString());
    verticalMinusButton = new QPushButton(minus, QString());

    horizontalPolarityRow = new QHBoxLayout();
    verticalPolarityRow = new QHBoxLayout();
    horizontalPolarityRow->setContentsMargins(0, 0, 0, 0);
    verticalPolarityRow->setContentsMargins(0, 0, 0, 0);
    horizontalPolarityRow->addWidget(horizontalPlusButton);
    horizontalPolarityRow->addWidget(horizontalMinusButton);
    horizontalPolarityRow->addStretch();
    verticalPolarityRow->addWidget(verticalPlusButton);
    verticalPolarityRow->addWidget(verticalMinusButton);
    verticalPolarityRow->addStretch();

    for (QPushButton* button :
         {horizontalPlusButton, horizontalMinusButton, verticalPlusButton, verticalMinusButton})
    {
        // The buttons are checkable so that each exclusive group keeps one of its pair pressed.
        button->setFixedSize(24, 24);
        button->setCheckable(true);
        SetPolarityButtonStyle(button);
    }
    horizontalPolarityGroup->addButton(horizontalPlusButton, 0);
    horizontalPolarityGroup->addButton(horizontalMinusButton, 1);
    verticalPolarityGroup->addButton(verticalPlusButton, 0);
    verticalPolarityGroup->addButton(verticalMinusButton, 1);
    horizontalPolarityGroup->setExclusive(true);
    verticalPolarityGroup->setExclusive(true);

    SetHPolarity(true);
    SetVPolarity(true);

    // A button that became checked sets its group's polarity: "+" (id 0)
    // positive, "-" negative. Direct, so that what the page gives changes
    // with the click itself.
    connect(horizontalPolarityGroup, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton* button, bool checked)
            {
                // A switch in an exclusive group toggles both buttons. The one being unchecked is
                // ignored, so the bool follows only the newly checked button.
                if (checked)
                    horizontalPolarity = horizontalPolarityGroup->id(button) == 0;
            });
    connect(verticalPolarityGroup, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton* button, bool checked)
            {
                if (checked)
                    verticalPolarity = verticalPolarityGroup->id(button) == 0;
            });
}

void CLASS_TIMING_DATA_WIDGET::SetPolarityButtonStyle(QPushButton* button)
{
    button->setStyleSheet(QString::fromLatin1(KitStyle::POLARITY_BUTTON));
}

int CLASS_TIMING_DATA_WIDGET::GetTimingType() const
{
    return timingType;
}

void CLASS_TIMING_DATA_WIDGET::SetTimingType(int type)
{
    timingType = type;
}

bool CLASS_TIMING_DATA_WIDGET::IsInterlaced() const
{
    // Always false on layout V, which has no interlaced check.
    return interlacedCheck != nullptr && interlacedCheck->isChecked();
}

void CLASS_TIMING_DATA_WIDGET::SetInterlaced(bool interlaced)
{
    if (interlacedCheck != nullptr)
        interlacedCheck->setChecked(interlaced);
}

bool CLASS_TIMING_DATA_WIDGET::IsPreferred() const
{
    return preferredCheck != nullptr && preferredCheck->isChecked();
}

void CLASS_TIMING_DATA_WIDGET::SetPreferred(bool preferred)
{
    if (preferredCheck != nullptr)
        preferredCheck->setChecked(preferred);
}

int CLASS_TIMING_DATA_WIDGET::GetAspectRatio() const
{
    // Returns 0 without an aspect combo (layouts II, V and VI), which is the same value as the "5
    // : 4" code.
    return aspectCodes != nullptr ? aspectCodes->GetCode(0) : 0;
}

void CLASS_TIMING_DATA_WIDGET::SetAspectRatio(int code)
{
    // A code without a text (21:9) gets an item of its own and is given back
    // as loaded.
    if (aspectCodes != nullptr)
        aspectCodes->SetCode(code);
}

int CLASS_TIMING_DATA_WIDGET::GetStereoMode() const
{
    // The combo index is the stereo code; layout III has no combo and gives 0.
    return stereoCombo != nullptr ? stereoCombo->currentIndex() : 0;
}

void CLASS_TIMING_DATA_WIDGET::SetStereoMode(int mode)
{
    if (stereoCombo != nullptr)
        stereoCombo->setCurrentIndex(mode);
}

bool CLASS_TIMING_DATA_WIDGET::IsReducedBlanking() const
{
    return reducedBlankingCheck != nullptr && reducedBlankingCheck->isChecked();
}

void CLASS_TIMING_DATA_WIDGET::SetReducedBlanking(bool reducedBlanking)
{
    if (reducedBlankingCheck != nullptr)
        reducedBlankingCheck->setChecked(reducedBlanking);
}

bool CLASS_TIMING_DATA_WIDGET::IsFractionalRate() const
{
    return fractionalRateCheck != nullptr && fractionalRateCheck->isChecked();
}

void CLASS_TIMING_DATA_WIDGET::SetFractionalRate(bool fractionalRate)
{
    if (fractionalRateCheck != nullptr)
        fractionalRateCheck->setChecked(fractionalRate);
}

bool CLASS_TIMING_DATA_WIDGET::HasAdditionalInfo() const
{
    return additionalInfoCheck != nullptr && additionalInfoCheck->isChecked();
}

void CLASS_TIMING_DATA_WIDGET::SetAdditionalInfo(bool additionalInfo)
{
    if (additionalInfoCheck != nullptr)
        additionalInfoCheck->setChecked(additionalInfo);
}

bool CLASS_TIMING_DATA_WIDGET::GetHPolarity() const
{
    return horizontalPolarity;
}

bool CLASS_TIMING_DATA_WIDGET::GetVPolarity() const
{
    return verticalPolarity;
}

// The bool is stored first, so layouts without buttons still keep the value. On layouts with
// buttons, a change of the checked button also runs the toggled lambda, which stores the same
// value.
void CLASS_TIMING_DATA_WIDGET::SetHPolarity(bool positive)
{
    horizontalPolarity = positive;
    if (horizontalPlusButton != nullptr)
        (positive ? horizontalPlusButton : horizontalMinusButton)->setChecked(true);
}

void CLASS_TIMING_DATA_WIDGET::SetVPolarity(bool positive)
{
    verticalPolarity = positive;
    if (verticalPlusButton != nullptr)
        (positive ? verticalPlusButton : verticalMinusButton)->setChecked(true);
}

void CLASS_TIMING_DATA_WIDGET::SetTimingFormula(int formula)
{
    // The check must be set first. Its toggled signal on Type V clears keptFormula, so assigning
    // keptFormula afterward keeps a formula such as 2 even when the check flips here.
    SetReducedBlanking(formula == 0);
    // For example, 0 checks the box and stores -1, so GetTimingFormula reads 0 from the check. A
    // value of 3 unchecks the box and keeps 3, which is returned until the user toggles the check.
    keptFormula = (formula == 0 || formula == 1) ? -1 : formula;
}

int CLASS_TIMING_DATA_WIDGET::GetTimingFormula() const
{
    if (keptFormula >= 0)
        return keptFormula;
    return IsReducedBlanking() ? 0 : 1;
}

// Clears the mask's bits in kept byte index; for example, 0xF3 with mask 0x03 becomes 0xF0. An
// index outside keptBytes is ignored, and so is any index when keptBytes is empty.
void CLASS_TIMING_DATA_WIDGET::DropKeptBits(int index, Byte mask)
{
    if (index >= 0 && index < keptBytes.size())
        keptBytes[index] = static_cast<char>(static_cast<Byte>(keptBytes.at(index)) & ~mask);
}

void CLASS_TIMING_DATA_WIDGET::DropKeptBitsWhenChanged(QComboBox* combo, int index, Byte mask)
{
    // The connection exists only from this call on, so a change the load made before the call
    // drops nothing.
    if (combo != nullptr)
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, index, mask](int) { DropKeptBits(index, mask); });
}

void CLASS_TIMING_DATA_WIDGET::DropKeptBitsWhenChanged(QAbstractButton* button, int index, Byte mask)
{
    // toggled fires for setChecked as well as for clicks, so a later change made in code also
    // drops the bits.
    if (button != nullptr)
        connect(button, &QAbstractButton::toggled, this,
                [this, index, mask](bool) { DropKeptBits(index, mask); });
}

int CLASS_TIMING_DATA_WIDGET::Type6DescriptorSize() const
{
    // Depends only on the More Info check, so layouts without that check always give 14.
    return HasAdditionalInfo() ? 17 : 14;
}

void CLASS_TIMING_DATA_WIDGET::SLOT_ManageAdditionalType6Widgets(SDWord checkState)
{
    // The check is null on every layout but VI, and the extras exist only there, so this guard
    // keeps the loops below from touching null spins.
    if (additionalInfoCheck == nullptr)
        return;
    QSpinBox* extras[] = {aspectMultiplierSpin, sizeMultiplierSpin, verticalImageBaseSizeSpin};
    QLabel* labels[] = {aspectMultiplierLabel, sizeMultiplierLabel, verticalImageBaseSizeLabel};
    // Qt::PartiallyChecked matches neither branch and leaves the extras as they are.
    if (checkState == Qt::Checked)
    {
        for (QSpinBox* spin : extras)
        {
            // Unchecking emptied the text; the value is still held, so show
            // it again.
            spin->setValue(spin->value());
            spin->show();
        }
        for (QLabel* label : labels)
            label->show();
    }
    else if (checkState == Qt::Unchecked)
    {
        for (QSpinBox* spin : extras)
        {
            // While unchecked, the extras are hidden and blank, so a 14-byte descriptor shows no
            // extra values.
            spin->clear();
            spin->hide();
        }
        for (QLabel* label : labels)
            label->hide();
    }
}
