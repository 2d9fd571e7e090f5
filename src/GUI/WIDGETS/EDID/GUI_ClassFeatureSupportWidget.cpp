/*
 * Builds the editor of base block byte 24 as a vertical stack: a power management group, a colour
 * type combo row, a colour encoding group, then three checks. GetFeatureSupport reads every
 * control into the record, enabled or not. SetFeatureSupport records the kind of input before
 * filling the controls. The input kind and revision are held in digital and edid14.
 * EnableColorControls, SetDigital and SetEdid14 each update one of them and end in
 * ApplyColorEnabling, so the combo or the YCrCb checks are enabled from both values together.
 * DescribeColorBits reads the same two values to choose its wording.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"

#include <QStringList>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// Byte 24 bits 4-3 as the display colour type.
const QList<T_KIT_CODE_ITEM> COLOR_TYPE_ITEMS = {{0, QStringLiteral("Monochrome / Grayscale")},
                                                 {1, QStringLiteral("RGB Color")},
                                                 {2, QStringLiteral("Non-RGB Color")},
                                                 {3, QStringLiteral("Undefined")}};

// The captions of the colour encoding checks, also used to name what bits
// 4-3 give.
const char* const RGB_444 = "RGB 4:4:4";
const char* const YCRCB_444 = "YCrCb 4:4:4";
const char* const YCRCB_422 = "YCrCb 4:2:2";

// A framed group with its grid and section label at row 0.
QFrame* MakeGroup(const QString& sectionLabel, QGridLayout*& grid)
{
    // The grid comes back through the reference parameter and is built on the frame, so the caller
    // gets both the frame to place and the grid to fill.
    QFrame* group = new QFrame();
    group->setStyleSheet(QString::fromLatin1(KitStyle::FRAMED_GROUP));
    grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(8, 8, 8, 8);
    // The section label takes row 0 across 4 columns, which is why caption rows start at row 1 in
    // both groups.
    grid->addWidget(KitMakeLabel(sectionLabel, KitStyle::SECTION_LABEL), 0, 0, 1, 4);
    return group;
}

// Has no text of its own; its caption comes from KitAddCaptionRow.
QCheckBox* MakeCheck(const char* toolTip)
{
    QCheckBox* check = new QCheckBox();
    check->setToolTip(QString::fromUtf8(toolTip));
    return check;
}
} // namespace

CLASS_FEATURE_SUPPORT_WIDGET::CLASS_FEATURE_SUPPORT_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), outerBox(nullptr), powerGroup(nullptr), powerGrid(nullptr),
      standbyCheck(nullptr), suspendCheck(nullptr), activeOffCheck(nullptr), colorTypeGrid(nullptr),
      colorTypeCombo(nullptr), encodingGroup(nullptr), encodingGrid(nullptr), rgb444Check(nullptr),
      ycrcb444Check(nullptr), ycrcb422Check(nullptr), sRgbCheck(nullptr), continuousFrequencyCheck(nullptr),
      preferredTimingCheck(nullptr), continuousFrequencyCaption(nullptr), colorTypeCodes(nullptr),
      digital(true), edid14(true)
{
    // The qualified call runs this class's InitWidget, which starts with the base class's, so
    // every control exists when construction ends.
    CLASS_FEATURE_SUPPORT_WIDGET::InitWidget();
}

CLASS_FEATURE_SUPPORT_WIDGET::~CLASS_FEATURE_SUPPORT_WIDGET() = default;

void CLASS_FEATURE_SUPPORT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    outerBox = new QVBoxLayout();
    outerBox->setSpacing(12);
    outerBox->setContentsMargins(12, 12, 12, 12);
    // Everything below the base widget's row 0 lives in this box, spanning 4 columns of the main
    // layout.
    mainLayout->addLayout(outerBox, 1, 0, 1, 4);

    powerGroup = MakeGroup(QStringLiteral("Display Power Management"), powerGrid);
    outerBox->addWidget(powerGroup);
    standbyCheck = MakeCheck("Display supports standby mode");
    suspendCheck = MakeCheck("Display supports suspend mode");
    activeOffCheck = MakeCheck("Display supports active off = very low power");
    KitAddCaptionRow(powerGrid, 1, QStringLiteral("Standy Mode"), standbyCheck);
    KitAddCaptionRow(powerGrid, 2, QStringLiteral("Suspend Mode"), suspendCheck);
    KitAddCaptionRow(powerGrid, 3, QStringLiteral("Active Off / Very Low Power"), activeOffCheck);

    colorTypeGrid = new QGridLayout();
    colorTypeGrid->setContentsMargins(0, 0, 0, 0);
    outerBox->addLayout(colorTypeGrid);
    colorTypeCombo = new QComboBox();
    // Ties the combo to codes 0-3 from COLOR_TYPE_ITEMS, so the record gets the bits 4-3 value
    // rather than the item text.
    colorTypeCodes = new CLASS_KIT_CODE_COMBO(colorTypeCombo, COLOR_TYPE_ITEMS);
    colorTypeCombo->setToolTip(QStringLiteral("Display color type"));
    KitAddCaptionRow(colorTypeGrid, 0, QStringLiteral("Color Type"), colorTypeCombo);

    encodingGroup = MakeGroup(QStringLiteral("Color Encoding Formats"), encodingGrid);
    outerBox->addWidget(encodingGroup);
    rgb444Check = MakeCheck("Supported color encoding formats");
    ycrcb422Check = MakeCheck("Supported color encoding formats");
    ycrcb444Check = MakeCheck("Supported color encoding formats");
    // YCrCb 4:2:2 is shown above YCrCb 4:4:4 here, while DescribeColorBits names 4:4:4 first.
    KitAddCaptionRow(encodingGrid, 1, QString::fromLatin1(RGB_444), rgb444Check);
    KitAddCaptionRow(encodingGrid, 2, QString::fromLatin1(YCRCB_422), ycrcb422Check);
    KitAddCaptionRow(encodingGrid, 3, QString::fromLatin1(YCRCB_444), ycrcb444Check);
    // Every digital display supports RGB 4:4:4.
    rgb444Check->setChecked(true);
    // It can't be unchecked, and GetFeatureSupport never reads it: the encoding value comes only
    // from the two YCrCb checks.
    rgb444Check->setEnabled(false);

    QGridLayout* lastGrid = new QGridLayout();
    lastGrid->setContentsMargins(0, 0, 0, 0);
    outerBox->addLayout(lastGrid);
    sRgbCheck = MakeCheck("Display uses sRGB standard default color space");
    continuousFrequencyCheck = MakeCheck("Display supports GTF and CVT standards");
    preferredTimingCheck =
        MakeCheck("Preferred timing mode includes the native pixel format and prefered refresh rate");
    KitAddCaptionRow(lastGrid, 0, QStringLiteral("sRGB"), sRgbCheck);
    // The caption label is kept so SetEdid14 can rename it for EDID 1.3.
    continuousFrequencyCaption =
        KitAddCaptionRow(lastGrid, 1, QStringLiteral("Continuous Frequency"), continuousFrequencyCheck);
    KitAddCaptionRow(lastGrid, 2, QStringLiteral("Preferred Timing Mode"), preferredTimingCheck);

    // Starts as a digital EDID 1.4 input (the field defaults): combo disabled, YCrCb checks
    // enabled, caption "Continuous Frequency".
    SetEdid14(true);
}

void CLASS_FEATURE_SUPPORT_WIDGET::GetFeatureSupport(CLASS_EDID::T_FEATURE_SUPPORT& out) const
{
    out.standby = standbyCheck->isChecked();
    out.suspend = suspendCheck->isChecked();
    out.activeOff = activeOffCheck->isChecked();
    out.displayColorType = colorTypeCodes->GetCode();
    // Both checked gives 3, only 4:2:2 gives 2, only 4:4:4 gives 1, and neither gives 0.
    out.colorEncoding = (ycrcb422Check->isChecked() ? 2 : 0) + (ycrcb444Check->isChecked() ? 1 : 0);
    out.sRgbDefault = sRgbCheck->isChecked();
    out.preferredTimingMode = preferredTimingCheck->isChecked();
    out.continuousFrequency = continuousFrequencyCheck->isChecked();
}

// Same as the out-parameter form, for callers that want the record returned.
CLASS_EDID::T_FEATURE_SUPPORT CLASS_FEATURE_SUPPORT_WIDGET::GetFeatureSupport() const
{
    CLASS_EDID::T_FEATURE_SUPPORT features;
    GetFeatureSupport(features);
    return features;
}

void CLASS_FEATURE_SUPPORT_WIDGET::SetFeatureSupport(bool isDigital, const CLASS_EDID::T_FEATURE_SUPPORT& in)
{
    // Enabling is settled first, so the values land in controls already matching the input kind.
    EnableColorControls(isDigital);
    standbyCheck->setChecked(in.standby);
    suspendCheck->setChecked(in.suspend);
    activeOffCheck->setChecked(in.activeOff);
    colorTypeCodes->SetCode(in.displayColorType);
    if (in.colorEncoding >= 0 && in.colorEncoding <= 3)
    {
        // Set again, in case anything cleared it.
        rgb444Check->setChecked(true);
        // Trace: 3 checks both, 2 only 4:2:2, 1 only 4:4:4, 0 neither.
        ycrcb422Check->setChecked(in.colorEncoding >= 2);
        ycrcb444Check->setChecked((in.colorEncoding & 1) != 0);
    }
    sRgbCheck->setChecked(in.sRgbDefault);
    continuousFrequencyCheck->setChecked(in.continuousFrequency);
    preferredTimingCheck->setChecked(in.preferredTimingMode);
}

// Does the same as SetDigital.
void CLASS_FEATURE_SUPPORT_WIDGET::EnableColorControls(bool isDigital)
{
    digital = isDigital;
    ApplyColorEnabling();
}

void CLASS_FEATURE_SUPPORT_WIDGET::SetDigital(bool isDigital)
{
    digital = isDigital;
    ApplyColorEnabling();
}

void CLASS_FEATURE_SUPPORT_WIDGET::SetEdid14(bool edid14)
{
    this->edid14 = edid14;
    ApplyColorEnabling();
    // EDID 1.3 gives the same bit a different meaning, so only the caption changes; the check and
    // its record field stay the same.
    continuousFrequencyCaption->setText(edid14 ? QStringLiteral("Continuous Frequency")
                                               : QStringLiteral("Default GTF (1.3)"));
}

QString CLASS_FEATURE_SUPPORT_WIDGET::DescribeColorBits() const
{
    // An analog input or EDID 1.3 means bits 4-3 hold the colour type, named by the combo's
    // current text.
    if (!(digital && edid14))
    {
        return QStringLiteral("the color type \"%1\"").arg(colorTypeCombo->currentText());
    }
    // RGB 4:4:4 always, then the encodings in the order of their bits.
    QStringList formats = {QString::fromLatin1(RGB_444)};
    if (ycrcb444Check->isChecked())
        formats << QString::fromLatin1(YCRCB_444);
    if (ycrcb422Check->isChecked())
        formats << QString::fromLatin1(YCRCB_422);
    // Trace: with both checks set, the list is RGB, 4:4:4, 4:2:2, so last is 4:2:2 and the text
    // reads "RGB 4:4:4, YCrCb 4:4:4 and YCrCb 4:2:2". With neither set, the list is empty after
    // takeLast and the text is the singular "the color encoding RGB 4:4:4".
    const QString last = formats.takeLast();
    const QString list =
        formats.isEmpty() ? last : formats.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return (formats.isEmpty() ? QStringLiteral("the color encoding ")
                              : QStringLiteral("the color encodings ")) +
           list;
}

void CLASS_FEATURE_SUPPORT_WIDGET::ApplyColorEnabling()
{
    // The data model writes the encodings only for a digital input of EDID
    // 1.4, and the colour type in every other case.
    const bool encodings = digital && edid14;
    // The RGB 4:4:4 check is left out here; it stays disabled in every case.
    colorTypeCombo->setEnabled(!encodings);
    ycrcb422Check->setEnabled(encodings);
    ycrcb444Check->setEnabled(encodings);
}
