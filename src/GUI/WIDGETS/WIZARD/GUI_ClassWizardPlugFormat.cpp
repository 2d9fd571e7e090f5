/*
 * Builds the wizard's plug-and-format page: a plug type with a DVI option for HDMI, and a
 * preferred format given either as a standard format or as a custom size and rate. All CTA-861 and
 * DMT formats are copied into formatList once, widest first. The family switch refills the format
 * combo from that list, and the Standard/Custom switch swaps the combo for the custom panel
 * through UpdateFormatControls. GetPlugFormat reads the current state into a record. Each change
 * emits SIGNAL_ChangeInConfiguration with page type 1.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardPlugFormat.h"

#include <QHBoxLayout>
#include <QVariantList>

#include <algorithm>

#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

namespace
{
// Matches the wizard's plug page number, which the signal reports.
constexpr DWord PAGE_TYPE = 1;
constexpr int MAX_CUSTOM_SIZE = 65535; // the largest size a CVT request holds
constexpr int DEFAULT_FORMAT_ROW = 31; // CTA-861 1920x1080 progressive 60 Hz

// The family switch in layout order: text, object name, button id.
struct T_FAMILY_BUTTON
{
    const char* text;
    const char* objectName;
    int id;
};
// Button ids are the family numbers that FillFormatCombo compares against. "ALL" uses FAMILY_ALL,
// which lists every format.
const T_FAMILY_BUTTON FAMILY_BUTTONS[] = {
    {"ALL", "firstchild", CLASS_WIZARD_PLUG_FORMAT::FAMILY_ALL},
    {"SDTV", "innerchild", FORMAT_FAMILY_SDTV},
    {"EDTV", "innerchild", FORMAT_FAMILY_EDTV},
    {"HDTV", "innerchild", FORMAT_FAMILY_HDTV},
    {"UHDTV", "innerchild", FORMAT_FAMILY_UHDTV},
    {"COMPUTER", "lastchild", FORMAT_FAMILY_COMPUTER},
};
} // namespace

CLASS_WIZARD_PLUG_FORMAT::CLASS_WIZARD_PLUG_FORMAT(QWidget* parent)
    : QWidget(parent), grid(new QGridLayout()), plugCombo(new QComboBox()),
      dviModeLabel(new QLabel(QStringLiteral("DVI Mode"))), dviCheckBox(new QCheckBox()),
      modeButtons(new QButtonGroup(this)), formatCombo(new QComboBox()), customPanel(new QWidget()),
      horizontalSize(new QSpinBox()), verticalSize(new QSpinBox()), reducedBlankingCheckBox(new QCheckBox()),
      rate(new QSpinBox()), informationLabel(new QLabel()), atLabel(new QLabel(QStringLiteral("@"))),
      reducedBlankingLabel(new QLabel(QStringLiteral("Reduced Blanking"))),
      filterLabel(new QLabel(QStringLiteral("Filter"))), familyButtons(new QButtonGroup(this)), formatMode(0),
      defaultFormatIndex(0)
{
    BuildFormatList();
    InitWidget();
}

void CLASS_WIZARD_PLUG_FORMAT::BuildFormatList()
{
    // Widest first; among formats of the same width the CTA-861 rows from the
    // highest row down, then the DMT rows from the highest row down.
    for (int row = CEA_FORMAT_TABLE_SIZE - 1; row >= 0; --row)
    {
        // Rows are appended highest first, and the stable sort keeps this order among formats of
        // equal width.
        formatList.append(*GetCeaFormat(row));
    }
    for (int row = DMT_FORMAT_TABLE_SIZE - 1; row >= 0; --row)
    {
        formatList.append(*GetDmtFormat(row));
    }
    // Example: a CTA-861 row and a DMT row that are both 1920 wide end up next to each other, with
    // the CTA-861 row first.
    std::stable_sort(formatList.begin(), formatList.end(),
                     [](const T_FORMAT_PARAMETERS& a, const T_FORMAT_PARAMETERS& b)
                     { return a.hActive > b.hActive; });
}

void CLASS_WIZARD_PLUG_FORMAT::InitWidget()
{
    // The Standard/Custom switch.
    auto* modeRow = new QHBoxLayout();
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(0);
    const char* modeTexts[2] = {"Standard", "Custom"};
    const char* modeNames[2] = {"firstchild", "lastchild"};
    // Button id 0 is Standard and 1 is Custom; these ids are the modes UpdateFormatControls takes.
    for (int id = 0; id < 2; ++id)
    {
        auto* button = new QPushButton(QString::fromLatin1(modeTexts[id]));
        button->setObjectName(QString::fromLatin1(modeNames[id]));
        button->setCheckable(true);
        modeButtons->addButton(button, id);
        SetStyleSheetButton(button);
        modeRow->addWidget(button);
    }
    modeRow->addStretch();

    // The custom panel: H size, V size, "@", rate.
    auto* customRow = new QHBoxLayout(customPanel);
    customRow->setContentsMargins(0, 0, 0, 0);
    customRow->setSpacing(12);
    customRow->addWidget(new QLabel(QStringLiteral("H")), 1);
    customRow->addWidget(horizontalSize, 10);
    customRow->addWidget(new QLabel(QStringLiteral("V")), 1);
    customRow->addWidget(verticalSize, 10);
    customRow->addWidget(atLabel, 1);
    customRow->addWidget(rate, 10);
    customPanel->hide();

    // The family switch.
    auto* familyRow = new QHBoxLayout();
    familyRow->setContentsMargins(0, 0, 0, 0);
    familyRow->setSpacing(0);
    for (const T_FAMILY_BUTTON& entry : FAMILY_BUTTONS)
    {
        auto* button = new QPushButton(QString::fromLatin1(entry.text));
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setCheckable(true);
        SetStyleSheetButton(button);
        familyButtons->addButton(button, entry.id);
        familyRow->addWidget(button, 0, Qt::AlignLeft);
    }
    familyRow->addStretch();

    // SelectFormatFamily already switches to Standard mode and fills the combo with the HDTV
    // formats; the following call refills it the same way.
    SelectFormatFamily(FORMAT_FAMILY_HDTV);
    UpdateFormatControls(0);

    grid->setHorizontalSpacing(WIZARD_GRID_SPACING);
    grid->setVerticalSpacing(WIZARD_GRID_SPACING);
    grid->addWidget(WizardTitleLabel(QStringLiteral("Plug & Format")), 0, 0, 1, 3, Qt::AlignLeft);
    grid->addItem(WizardGap(), 0, 3, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Plug Type")), 1, 0, 1, 2);
    grid->addWidget(plugCombo, 1, 2, 1, 3);
    grid->addWidget(dviModeLabel, 1, 5);
    grid->addWidget(dviCheckBox, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Preferred Format")), 2, 0, 1, 2);
    grid->addLayout(modeRow, 2, 2, 1, 6);
    grid->addWidget(filterLabel, 3, 0, 1, 2);
    grid->addLayout(familyRow, 3, 2, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Format")), 4, 0, 1, 2);
    grid->addWidget(formatCombo, 4, 2, 1, 3);
    // The custom panel shares the format combo's cell, and UpdateFormatControls shows only one of
    // the two.
    grid->addWidget(customPanel, 4, 2, 1, 6);
    grid->addWidget(reducedBlankingLabel, 5, 0, 1, 2);
    grid->addWidget(reducedBlankingCheckBox, 5, 2, 1, 6);
    grid->addItem(WizardGap(), 7, 0, 1, 8);
    grid->addLayout(WizardInformationRow(new QLabel(), informationLabel), 8, 0, 1, 8, Qt::AlignCenter);

    connect(modeButtons, &QButtonGroup::idClicked, this, &CLASS_WIZARD_PLUG_FORMAT::UpdateFormatControls,
            Qt::QueuedConnection);
    connect(
        plugCombo, &QComboBox::currentIndexChanged, this,
        [this](int index)
        {
            emit SIGNAL_ChangeInConfiguration(PAGE_TYPE);
            // The DVI option is shown only for an HDMI plug.
            dviModeLabel->setVisible(index == WIZARD_PLUG_HDMI);
            dviCheckBox->setVisible(index == WIZARD_PLUG_HDMI);
        },
        Qt::QueuedConnection);
    const auto changed = [this]() { emit SIGNAL_ChangeInConfiguration(PAGE_TYPE); };
    connect(formatCombo, &QComboBox::currentIndexChanged, this, changed, Qt::QueuedConnection);
    connect(dviCheckBox, &QCheckBox::stateChanged, this, changed, Qt::QueuedConnection);
    connect(reducedBlankingCheckBox, &QCheckBox::stateChanged, this, changed, Qt::QueuedConnection);
    connect(rate, &QSpinBox::valueChanged, this, changed, Qt::QueuedConnection);
    connect(horizontalSize, &QSpinBox::valueChanged, this, changed, Qt::QueuedConnection);
    connect(verticalSize, &QSpinBox::valueChanged, this, changed, Qt::QueuedConnection);
    connect(familyButtons, &QButtonGroup::idClicked, this, &CLASS_WIZARD_PLUG_FORMAT::SelectFormatFamily,
            Qt::QueuedConnection);

    // The default format: the position of CTA-861 row 31 among the HDTV formats.
    SDWord position = 0;
    // HDTV formats are counted in formatList order, the same order FillFormatCombo adds them in.
    // The index of row 31 is therefore its index in the HDTV combo; it stays 0 when no HDTV entry
    // has that row.
    for (const T_FORMAT_PARAMETERS& format : formatList)
    {
        if (format.family != FORMAT_FAMILY_HDTV)
        {
            continue;
        }
        if (format.tableRow == DEFAULT_FORMAT_ROW)
        {
            defaultFormatIndex = position;
        }
        ++position;
    }

    // Adding items sets index 0 first; setting HDMI afterwards queues a second change, so the DVI
    // visibility ends on the HDMI state.
    plugCombo->addItems(PlugTypeNameList);
    plugCombo->setCurrentIndex(WIZARD_PLUG_HDMI);
    formatCombo->setCurrentIndex(defaultFormatIndex);

    // The rate allows 1 to 240 and starts at 60; the custom size starts at 1920 by 1080.
    rate->setRange(1, 240);
    rate->setValue(60);
    horizontalSize->setRange(1, MAX_CUSTOM_SIZE);
    horizontalSize->setValue(1920);
    verticalSize->setRange(1, MAX_CUSTOM_SIZE);
    verticalSize->setValue(1080);

    setLayout(grid);
}

void CLASS_WIZARD_PLUG_FORMAT::FillFormatCombo(int familyId)
{
    // The combo is not cleared here, so callers clear it first.
    for (const T_FORMAT_PARAMETERS& format : formatList)
    {
        // A family id outside 0 to FAMILY_ALL, such as checkedId's -1 when no family is checked,
        // lists nothing.
        const Bool listed = familyId == FAMILY_ALL || (familyId >= 0 && familyId < FAMILY_ALL &&
                                                       DWord(familyId) == DWord(format.family));
        if (listed)
        {
            // The item data holds the table row and its table, so GetPlugFormat can read the full
            // format back.
            formatCombo->addItem(GetFormatDisplayName(format, false, false),
                                 QVariantList{int(format.tableRow), int(format.source)});
        }
    }
}

void CLASS_WIZARD_PLUG_FORMAT::UpdateFormatControls(int mode)
{
    if (QAbstractButton* button = modeButtons->button(mode))
    {
        button->setChecked(true);
    }
    if (mode == 0)
    {
        // Every switch to Standard rebuilds the combo, so its selection returns to the first entry
        // of the checked family.
        formatCombo->clear();
        filterLabel->show();
        for (QAbstractButton* button : familyButtons->buttons())
        {
            button->show();
        }
        FillFormatCombo(familyButtons->checkedId());
        customPanel->hide();
        formatCombo->show();
        atLabel->hide();
        rate->hide();
        reducedBlankingLabel->hide();
        reducedBlankingCheckBox->hide();
    }
    else if (mode == 1)
    {
        customPanel->show();
        formatCombo->hide();
        atLabel->show();
        rate->show();
        reducedBlankingLabel->show();
        reducedBlankingCheckBox->show();
        filterLabel->hide();
        for (QAbstractButton* button : familyButtons->buttons())
        {
            button->hide();
        }
        // Entering Custom mode always checks Reduced Blanking again.
        reducedBlankingCheckBox->setChecked(true);
    }
    // Mode numbers other than 0 and 1 change no controls but are still stored and signalled.
    formatMode = DWord(mode);
    emit SIGNAL_ChangeInConfiguration(PAGE_TYPE);
}

void CLASS_WIZARD_PLUG_FORMAT::SelectFormatFamily(int familyId)
{
    if (QAbstractButton* button = familyButtons->button(familyId))
    {
        button->setChecked(true);
    }
    // Choosing a family always returns to Standard mode and refills the combo.
    UpdateFormatControls(0);
}

void CLASS_WIZARD_PLUG_FORMAT::ResetPage()
{
    plugCombo->setCurrentIndex(WIZARD_PLUG_HDMI);
    dviCheckBox->setChecked(false);
    // This also switches back to Standard mode and refills the HDTV list before the default index
    // is set.
    SelectFormatFamily(FORMAT_FAMILY_HDTV);
    formatCombo->setCurrentIndex(defaultFormatIndex);
    horizontalSize->setValue(1920);
    verticalSize->setValue(1080);
    rate->setValue(60);
    reducedBlankingCheckBox->setChecked(true);
}

T_WIZARD_PLUG_FORMAT CLASS_WIZARD_PLUG_FORMAT::GetPlugFormat()
{
    T_WIZARD_PLUG_FORMAT record;
    record.plugType = DWord(plugCombo->currentIndex());
    record.plugName = plugCombo->currentText();
    record.dviMode = dviCheckBox->isChecked();
    record.formatMode = formatMode;
    if (formatMode == 0)
    {
        const QVariantList data = formatCombo->currentData().toList();
        if (data.size() == 2)
        {
            const int row = data.at(0).toInt();
            const int kind = data.at(1).toInt();
            // A row outside its table leaves record.format as the record's default-constructed
            // value.
            if (kind == FORMAT_SOURCE_DMT && row >= 0 && row < DMT_FORMAT_TABLE_SIZE)
            {
                record.format = *GetDmtFormat(row);
            }
            else if (kind == FORMAT_SOURCE_CEA && row >= 0 && row < CEA_FORMAT_TABLE_SIZE)
            {
                record.format = *GetCeaFormat(row);
            }
        }
        // The name is taken from the combo text, so it matches what the user saw.
        record.formatName = formatCombo->currentText();
    }
    else
    {
        record.customHActive = horizontalSize->value();
        record.customVActive = verticalSize->value();
    }
    // Reduced blanking and the rate are read in both modes, even though Standard mode hides their
    // controls.
    record.reducedBlanking = reducedBlankingCheckBox->isChecked();
    record.refreshRate = DWord(rate->value());
    return record;
}

void CLASS_WIZARD_PLUG_FORMAT::SetInformationText(QString text)
{
    // Unlike the audio page, the label is not hidden when the text is empty.
    informationLabel->setText(text);
}

void CLASS_WIZARD_PLUG_FORMAT::SetStyleSheetButton(QWidget* button)
{
    WizardApplyToggleStyle(button);
}
