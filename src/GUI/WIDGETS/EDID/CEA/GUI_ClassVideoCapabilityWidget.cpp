/*
 * Builds the video capability form and converts it to and from a T_VIDEO_CAPABILITY record. Two
 * check boxes hold the QY and QS flags, and three combo boxes built from one shared item table
 * hold the PT, IT and CE over/underscan codes. Reading takes each combo's item data, while writing
 * selects an item by its text, so both directions depend on the table below.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"

namespace
{
// The over/underscan codes of S_PT, S_IT and S_CE, in combo order; each
// item carries its code.
typedef struct _OVERSCAN_ITEM
{
    int code;
    const char* text;
} T_OVERSCAN_ITEM;

// Each code equals its position in the array, which SelectOverscanCode uses when it indexes the
// array by code.
const T_OVERSCAN_ITEM overscanItems[4] = {
    {0, "No Data"}, {1, "Always Overscanned"}, {2, "Always Underscanned"}, {3, "Support Both"}};

QComboBox* MakeOverscanCombo(const char* toolTip)
{
    QComboBox* combo = new QComboBox();
    combo->setEditable(false);
    for (const T_OVERSCAN_ITEM& item : overscanItems)
        combo->addItem(QString::fromLatin1(item.text), item.code);
    combo->setToolTip(QString::fromLatin1(toolTip));
    return combo;
}

// Selects the item of the code by its text; a code outside 1-3 shows "No Data".
void SelectOverscanCode(QComboBox* combo, SDWord code)
{
    const char* text = overscanItems[0].text;
    if (code >= 1 && code <= 3)
        text = overscanItems[code].text;
    // Matching by text works because the four texts differ, e.g. code 2 selects "Always
    // Underscanned".
    combo->setCurrentText(QString::fromLatin1(text));
}
} // namespace

// Every pointer starts null and is set by InitWidget, run at the end of the constructor.
CLASS_VIDEO_CAPABILITY_WIDGET::CLASS_VIDEO_CAPABILITY_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Video Capability"), parent), gridLayout(nullptr),
      qyLabel(nullptr), qsLabel(nullptr), ptLabel(nullptr), itLabel(nullptr), ceLabel(nullptr),
      qyCheckBox(nullptr), qsCheckBox(nullptr), ptComboBox(nullptr), itComboBox(nullptr), ceComboBox(nullptr)
{
    InitWidget();
}

CLASS_VIDEO_CAPABILITY_WIDGET::~CLASS_VIDEO_CAPABILITY_WIDGET() = default;

void CLASS_VIDEO_CAPABILITY_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    gridLayout = new QGridLayout();
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setVerticalSpacing(12);
    gridLayout->setContentsMargins(12, 12, 12, 12);
    // The grid sits in row 1 of mainLayout across 5 columns; each row below gives its label 3
    // columns and its control the other 2.
    mainLayout->addLayout(gridLayout, 1, 0, 1, 5);

    qyLabel = new QLabel(QStringLiteral("Quantization Range Selectable (YCC)"));
    qsLabel = new QLabel(QStringLiteral("Quantization Range Selectable (RGB)"));
    ptLabel = new QLabel(QStringLiteral("PT overscan/underscan: "));
    itLabel = new QLabel(QStringLiteral("IT overscan/underscan: "));
    ceLabel = new QLabel(QStringLiteral("CE overscan/underscan: "));
    qyCheckBox = new QCheckBox();
    qyCheckBox->setToolTip(QStringLiteral("Quantization Range (Applies to YCC only)"));
    qsCheckBox = new QCheckBox();
    qsCheckBox->setToolTip(QStringLiteral("Quantization Range Selectable (Applies to RGB only)"));
    ptComboBox = MakeOverscanCombo("PT Overscan/Underscan behavior (Applies to the Preferred Video Format)");
    itComboBox = MakeOverscanCombo("IT Overscan/Underscan behavior (Applies to the IT Video Format)");
    ceComboBox = MakeOverscanCombo("CE Overscan/Underscan behavior (Applies to the CE Video Format)");

    // The two arrays pair label and control by row, from QY on row 0 to CE on row 4.
    QLabel* labels[5] = {qyLabel, qsLabel, ptLabel, itLabel, ceLabel};
    QWidget* controls[5] = {qyCheckBox, qsCheckBox, ptComboBox, itComboBox, ceComboBox};
    for (int row = 0; row < 5; ++row)
    {
        gridLayout->addWidget(labels[row], row, 0, 1, 3);
        gridLayout->addWidget(controls[row], row, 3, 1, 2);
    }
}

void CLASS_VIDEO_CAPABILITY_WIDGET::GetVideoCapability(
    CLASS_EXTENSION_CEA_861::T_VIDEO_CAPABILITY& videoCapability)
{
    videoCapability.qy = qyCheckBox->isChecked();
    videoCapability.qs = qsCheckBox->isChecked();
    // Reads the stored code, 0 to 3, rather than the item index.
    videoCapability.pt = ptComboBox->currentData().toInt();
    videoCapability.it = itComboBox->currentData().toInt();
    videoCapability.ce = ceComboBox->currentData().toInt();
}

void CLASS_VIDEO_CAPABILITY_WIDGET::SetVideoCapability(
    const CLASS_EXTENSION_CEA_861::T_VIDEO_CAPABILITY& videoCapability)
{
    qyCheckBox->setChecked(videoCapability.qy);
    qsCheckBox->setChecked(videoCapability.qs);
    SelectOverscanCode(ptComboBox, videoCapability.pt);
    SelectOverscanCode(itComboBox, videoCapability.it);
    SelectOverscanCode(ceComboBox, videoCapability.ce);
}
