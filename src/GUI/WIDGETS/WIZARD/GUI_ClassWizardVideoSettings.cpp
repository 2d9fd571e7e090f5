/*
 * Builds the video settings page and reports any change of encoding, colour space, HDR or 3D as
 * SIGNAL_ChangeInConfiguration with page type 2. The signals are queued, so the back-end reads the
 * widgets after they have settled. The back-end reads the page through GetVideoSettings and
 * restores the defaults with ResetPage. It narrows the CTA-861-only choices with
 * OfferCeaFormatChoices, and asks SLOT_UpdatePixelEncodingList whether a format fits the plug's
 * interface in the currently chosen encoding. The checked id of the colour space button group
 * becomes the record's colorSpace.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardVideoSettings.h"

#include <QHBoxLayout>
#include <QStandardItemModel>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"

namespace
{
// The page type that every change signal of this page carries.
constexpr DWord PAGE_TYPE = 2;
constexpr int DEFAULT_ENCODING = 2; // "RGB 10-Bit"
// Index of "YCbCr 4:2:0 6-Bit"; this entry and every later one in PixelEncodingNameList are 4:2:0
// encodings.
constexpr int FIRST_YCC_420_ENCODING = 18;
} // namespace

CLASS_WIZARD_VIDEO_SETTINGS::CLASS_WIZARD_VIDEO_SETTINGS(QWidget* parent)
    : QWidget(parent), grid(new QGridLayout()), encodingCombo(new QComboBox()),
      colorSpaceButtons(new QButtonGroup(this)), hdrCheckBox(new QCheckBox()),
      threeDCheckBox(new QCheckBox()), informationIcon(new QLabel()), informationLabel(new QLabel())
{
    InitWidget();
}

void CLASS_WIZARD_VIDEO_SETTINGS::InitWidget()
{
    auto* colorSpaceRow = new QHBoxLayout();
    colorSpaceRow->setContentsMargins(0, 0, 0, 0);
    colorSpaceRow->setSpacing(0);
    // Button id 0 is BT.709 and id 1 is BT.2020, matching the record's colorSpace values.
    const char* texts[2] = {"BT.709", "BT.2020"};
    const char* names[2] = {"firstchild", "lastchild"};
    for (int id = 0; id < 2; ++id)
    {
        auto* button = new QPushButton(QString::fromLatin1(texts[id]));
        button->setObjectName(QString::fromLatin1(names[id]));
        button->setCheckable(true);
        SetStyleSheetButton(button);
        colorSpaceButtons->addButton(button, id);
        colorSpaceRow->addWidget(button);
    }
    colorSpaceRow->addStretch();
    // Checks BT.709 directly, so checkedId() returns 0 rather than -1 before any click; this call
    // also emits the change signal during construction.
    SLOT_ColorSpaceChanged(0);

    encodingCombo->addItems(PixelEncodingNameList);
    // The default is set before the connections below are made, so this first index change emits
    // no change signal.
    encodingCombo->setCurrentIndex(DEFAULT_ENCODING);

    connect(colorSpaceButtons, &QButtonGroup::idClicked, this,
            &CLASS_WIZARD_VIDEO_SETTINGS::SLOT_ColorSpaceChanged, Qt::QueuedConnection);
    // One lambda serves three widgets and always emits the same page type, so the back-end
    // re-reads the whole page rather than a single field.
    const auto changed = [this]() { emit SIGNAL_ChangeInConfiguration(PAGE_TYPE); };
    connect(encodingCombo, &QComboBox::currentIndexChanged, this, changed, Qt::QueuedConnection);
    connect(hdrCheckBox, &QCheckBox::clicked, this, changed, Qt::QueuedConnection);
    connect(threeDCheckBox, &QCheckBox::clicked, this, changed, Qt::QueuedConnection);

    QHBoxLayout* informationRow = WizardInformationRow(informationIcon, informationLabel);
    // Stays hidden until SetInformationText is given non-empty text.
    informationIcon->hide();

    QLabel* title = WizardTitleLabel(QStringLiteral("Video Settings"));
    title->setFixedHeight(48);
    grid->setHorizontalSpacing(WIZARD_GRID_SPACING);
    grid->setVerticalSpacing(WIZARD_GRID_SPACING);
    grid->addWidget(title, 0, 0, 1, 8);
    grid->addWidget(new QLabel(QStringLiteral("Pixel Encoding")), 1, 0, 1, 2);
    grid->addWidget(encodingCombo, 1, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Color Space")), 2, 0, 1, 2);
    grid->addLayout(colorSpaceRow, 2, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("HDR")), 3, 0, 1, 2);
    grid->addWidget(hdrCheckBox, 3, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("3D")), 4, 0, 1, 2);
    grid->addWidget(threeDCheckBox, 4, 2, 1, 3);
    grid->addItem(WizardGap(), 5, 0, 1, 8);
    grid->addLayout(informationRow, 6, 0, 1, 8, Qt::AlignCenter);
    informationLabel->setStyleSheet(WIZARD_INFORMATION_STYLE);
    setLayout(grid);
}

T_WIZARD_VIDEO_SETTINGS CLASS_WIZARD_VIDEO_SETTINGS::GetVideoSettings()
{
    T_WIZARD_VIDEO_SETTINGS record;
    record.pixelEncoding = DWord(encodingCombo->currentIndex());
    record.pixelEncodingName = encodingCombo->currentText();
    record.colorSpace = DWord(colorSpaceButtons->checkedId());
    // Id 0 reads as BT.709; every other checked id reads as BT.2020.
    record.colorSpaceName = record.colorSpace == 0 ? QStringLiteral("BT.709") : QStringLiteral("BT.2020");
    record.hdr = hdrCheckBox->isChecked();
    record.threeD = threeDCheckBox->isChecked();
    return record;
}

void CLASS_WIZARD_VIDEO_SETTINGS::SetInformationText(QString text)
{
    informationIcon->setVisible(!text.isEmpty());
    informationLabel->setText(text);
}

void CLASS_WIZARD_VIDEO_SETTINGS::ResetPage()
{
    encodingCombo->setCurrentIndex(DEFAULT_ENCODING);
    // Reuses the slot so that BT.709 is checked and a change is signalled. setChecked on the boxes
    // below emits no clicked signal, and a changed combo index reaches the lambda through the
    // queued connection.
    SLOT_ColorSpaceChanged(0);
    hdrCheckBox->setChecked(false);
    threeDCheckBox->setChecked(false);
}

void CLASS_WIZARD_VIDEO_SETTINGS::OfferCeaFormatChoices(Bool offered)
{
    if (!offered)
    {
        // Unchecks the box before disabling it, so a 3D choice cannot linger in GetVideoSettings
        // while the box is greyed out.
        threeDCheckBox->setChecked(false);
    }
    threeDCheckBox->setEnabled(offered);
    // Only a QStandardItemModel exposes per-row items, and it is QComboBox's default model, so the
    // 4:2:0 rows 18 to 23 can be enabled or disabled one by one.
    if (auto* model = qobject_cast<QStandardItemModel*>(encodingCombo->model()))
    {
        for (int row = FIRST_YCC_420_ENCODING; row < model->rowCount(); ++row)
        {
            if (QStandardItem* item = model->item(row))
            {
                item->setEnabled(offered);
            }
        }
    }
}

void CLASS_WIZARD_VIDEO_SETTINGS::SLOT_ColorSpaceChanged(SDWord buttonId)
{
    // An unknown id checks nothing, but the change is still signalled.
    if (QAbstractButton* button = colorSpaceButtons->button(buttonId))
    {
        button->setChecked(true);
    }
    emit SIGNAL_ChangeInConfiguration(PAGE_TYPE);
}

Bool CLASS_WIZARD_VIDEO_SETTINGS::SLOT_UpdatePixelEncodingList(const T_FORMAT_PARAMETERS* formatParam,
                                                               SDWord interfaceType)
{
    // qMax turns the -1 of an empty combo into 0 before the unsigned cast. For example, index 20
    // ("YCbCr 4:2:0 10-Bit") gives 6 + 2 x (20 mod 6) = 10 bits and colour format 20 / 6 = 3.
    const DWord index = DWord(qMax(0, encodingCombo->currentIndex()));
    // Analog is not a key of PlugInterfaceMap, so it falls back to interface index 0.
    const DWord interfaceIndex = DWord(PlugInterfaceMap.value(interfaceType, 0));
    // Dereferences formatParam to pass the address of its pixelClock, so formatParam must not be
    // null.
    return FormatPassInInterface(&formatParam->pixelClock, interfaceIndex,
                                 PixelEncodingBitsPerComponent(index), PixelEncodingColorFormat(index));
}

void CLASS_WIZARD_VIDEO_SETTINGS::SetStyleSheetButton(QPushButton* button)
{
    // Delegates to the shared toggle style, so every wizard toggle reads the same style sheet.
    WizardApplyToggleStyle(button);
}
