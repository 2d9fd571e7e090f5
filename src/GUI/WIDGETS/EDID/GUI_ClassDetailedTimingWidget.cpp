#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QMultiMap>
#include <QVBoxLayout>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtFormatWizard.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{
// The sync code a chosen or generated format is written with: digital
// separate sync, so that bits 2 and 1 are the format's polarities.
constexpr int SYNC_DIGITAL_SEPARATE = 3;
// Highest clock of a descriptor: 65535 units of 10 kHz.
constexpr QWord MAX_DESCRIPTOR_CLOCK = 655350000u;
// The predefined list offers CEA-861 rows 176 down to 1.
constexpr int LAST_PREDEFINED_ROW = 176;

const QString CVT_FAILED_TITLE = QStringLiteral("Generating format CVT failed ");

struct T_SPIN_ROW
{
    const char* caption;
    int row;
    int column; // 0 left, 3 right
    int maximum;
    const char* toolTip;
};

// The size fields in the descriptor's widths: 12 bits for actives,
// blankings and image sizes, 10 bits for the horizontal front porch and sync
// width, 6 bits for the vertical ones, 8 bits for the borders.
const T_SPIN_ROW SPIN_ROWS[12] = {
    {"H. Active Pixels: ", 1, 0, 4095, "Horizontal active pixels"},
    {"V. Active Lines: ", 1, 3, 4095, "Vertical active lines"},
    {"H. Blank: ", 2, 0, 4095, "Horizontal blanking pixels"},
    {"V. Blank: ", 2, 3, 4095, "Vertical blanking pixels"},
    {"H. Front Porch: ", 3, 0, 1023, "Horizontal front porch pixels"},
    {"V. Front Porch: ", 3, 3, 63, "Vertical front porch pixels"},
    {"H. Sync Width: ", 4, 0, 1023, "Horizontal sync pulse width pixels"},
    {"V. Sync Width: ", 4, 3, 63, "Vertical sync pulse width pixels"},
    {"H. Image Size: ", 5, 0, 4095, "Horizontal image size in mm"},
    {"V. Image Size: ", 5, 3, 4095, "Vertical image size in mm"},
    {"H. Border: ", 6, 0, 255, "Horizontal border pixels"},
    {"V. Border: ", 6, 3, 255, "Vertical boder pixels"},
};

struct T_RADIO_ROW
{
    const char* text;
    const char* toolTip;
    int code;
};

// Byte 17 bits 6-5 then bit 0. Code 1 (bit 0 alone) is plain display too.
const T_RADIO_ROW STEREO_RADIOS[7] = {
    {"No Stereo", "Normal display - No stereo", 0},
    {"FS. R On Sync", "Field sequencial stereo, right image when stereo sync signal", 2},
    {"Two-Way, R On Even", "2-Way interleaved stereo, right image on even lines", 3},
    {"FS. L On Sync", "Field sequencial stereo, left image when stereo sync signal", 4},
    {"Two-Way, L On Even", "2-Way interleaved stereo, left image on even lines", 5},
    {"Side-By-Side", "Side-by-side interleaved stereo", 7},
    {"Four-Way", "4-Way interleaved stereo", 6},
};

// Byte 17 bits 4-3.
const T_RADIO_ROW SYNC_RADIOS[4] = {
    {"Analog", "Analog composite sync", 0},
    {"Bipolar Analog", "Bipolar analog composite sync", 1},
    {"Digital Composite", "Digital composite sync", 2},
    {"Digital Separate", "Digital separate sync", 3},
};

const char CLOCK_EDIT_STYLE[] = "QLineEdit {background-color: #323F48; border: none;}";
} // namespace

CLASS_DETAILED_TIMING_WIDGET::CLASS_DETAILED_TIMING_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), boxLayout(nullptr), timingGroup(nullptr),
      pixelClockSpin(nullptr), interlacedCheck(nullptr), hActiveSpin(nullptr), vActiveSpin(nullptr),
      hBlankSpin(nullptr), vBlankSpin(nullptr), hFrontPorchSpin(nullptr), vFrontPorchSpin(nullptr),
      hSyncWidthSpin(nullptr), vSyncWidthSpin(nullptr), hImageSizeSpin(nullptr), vImageSizeSpin(nullptr),
      hBorderSpin(nullptr), vBorderSpin(nullptr), hClockEdit(nullptr), vClockEdit(nullptr),
      cvtWizardButton(nullptr), predefinedCombo(nullptr), stereoGroup(nullptr), syncGroup(nullptr),
      vSyncPositiveCheck(nullptr), hSyncPositiveCheck(nullptr), stereoRadios(nullptr), syncRadios(nullptr),
      plainStereoBitKept(false), cvtWizard(nullptr), keptPixelClock(nullptr), keptHActive(nullptr),
      keptVActive(nullptr), keptHBlank(nullptr), keptVBlank(nullptr), keptHFrontPorch(nullptr),
      keptVFrontPorch(nullptr), keptHSyncWidth(nullptr), keptVSyncWidth(nullptr), keptHImageSize(nullptr),
      keptVImageSize(nullptr), keptHBorder(nullptr), keptVBorder(nullptr)
{
    CLASS_DETAILED_TIMING_WIDGET::InitWidget();
}

// The CVT window is a Qt child of the editor, so it goes with it.
CLASS_DETAILED_TIMING_WIDGET::~CLASS_DETAILED_TIMING_WIDGET() = default;

void CLASS_DETAILED_TIMING_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    boxLayout = new QHBoxLayout();
    mainLayout->addLayout(boxLayout, 1, 0, 1, 12);

    timingGroup = new QGroupBox(QStringLiteral("Timing"));
    timingGroup->setMinimumWidth(500);
    boxLayout->addWidget(timingGroup);
    QGridLayout* timingGrid = new QGridLayout(timingGroup);

    pixelClockSpin = new QDoubleSpinBox();
    pixelClockSpin->setDecimals(2);
    pixelClockSpin->setRange(0.01, 655.35);
    pixelClockSpin->setSingleStep(1.0);
    pixelClockSpin->setToolTip(QStringLiteral("Pixel clock in MHz, increment of 10 kHz, (0.01-655.35)"));
    timingGrid->addWidget(new QLabel(QStringLiteral("Pixel Clock: ")), 0, 0);
    timingGrid->addWidget(pixelClockSpin, 0, 1);
    interlacedCheck = new QCheckBox();
    interlacedCheck->setToolTip(QStringLiteral("Interlaced format"));
    timingGrid->addWidget(new QLabel(QStringLiteral("Interlaced: ")), 0, 3);
    timingGrid->addWidget(interlacedCheck, 0, 4);

    QSpinBox** spins[12] = {&hActiveSpin,     &vActiveSpin,     &hBlankSpin,     &vBlankSpin,
                            &hFrontPorchSpin, &vFrontPorchSpin, &hSyncWidthSpin, &vSyncWidthSpin,
                            &hImageSizeSpin,  &vImageSizeSpin,  &hBorderSpin,    &vBorderSpin};
    CLASS_KIT_KEPT_SPIN** kept[12] = {&keptHActive,     &keptVActive,     &keptHBlank,     &keptVBlank,
                                      &keptHFrontPorch, &keptVFrontPorch, &keptHSyncWidth, &keptVSyncWidth,
                                      &keptHImageSize,  &keptVImageSize,  &keptHBorder,    &keptVBorder};
    for (int i = 0; i < 12; ++i)
    {
        const T_SPIN_ROW& row = SPIN_ROWS[i];
        QSpinBox* spin = new QSpinBox();
        spin->setRange(0, row.maximum);
        spin->setToolTip(QString::fromLatin1(row.toolTip));
        timingGrid->addWidget(new QLabel(QString::fromLatin1(row.caption)), row.row, row.column);
        timingGrid->addWidget(spin, row.row, row.column + 1);
        *spins[i] = spin;
        *kept[i] = new CLASS_KIT_KEPT_SPIN(spin);
    }
    keptPixelClock = new CLASS_KIT_KEPT_DOUBLE_SPIN(pixelClockSpin);

    hClockEdit = new QLineEdit(QStringLiteral("-"));
    vClockEdit = new QLineEdit(QStringLiteral("-"));
    for (QLineEdit* edit : {hClockEdit, vClockEdit})
    {
        edit->setReadOnly(true);
        edit->setStyleSheet(QString::fromLatin1(CLOCK_EDIT_STYLE));
    }
    timingGrid->addWidget(new QLabel(QStringLiteral("H. Clock: ")), 7, 0);
    timingGrid->addWidget(hClockEdit, 7, 1);
    timingGrid->addWidget(new QLabel(QStringLiteral("V. Clock: ")), 7, 3);
    timingGrid->addWidget(vClockEdit, 7, 4);

    QHBoxLayout* formatRow = new QHBoxLayout();
    formatRow->setContentsMargins(0, 0, 0, 0);
    cvtWizardButton = new QPushButton(QStringLiteral("CVT Format wizard"));
    predefinedCombo = new QComboBox();
    formatRow->addWidget(cvtWizardButton, 50);
    formatRow->addWidget(new QLabel(QStringLiteral("or")), 1);
    formatRow->addWidget(predefinedCombo, 50);
    timingGrid->addLayout(formatRow, 8, 0, 1, 6);

    // Shown as a window of its own but owned by the editor.
    cvtWizard = new CLASS_CVT_FORMAT_WIZARD(nullptr);
    cvtWizard->setParent(this, Qt::Window);
    cvtWizard->hide();

    predefinedCombo->addItem(QStringLiteral("Use predefined format"));
    FillPredefinedFormats();

    stereoGroup = new QGroupBox(QStringLiteral("Stereo Viewing Support"));
    QVBoxLayout* stereoLayout = new QVBoxLayout(stereoGroup);
    stereoRadios = new CLASS_KIT_CODE_RADIOS(this);
    for (const T_RADIO_ROW& row : STEREO_RADIOS)
    {
        QRadioButton* radio = new QRadioButton(QString::fromLatin1(row.text));
        radio->setToolTip(QString::fromLatin1(row.toolTip));
        stereoLayout->addWidget(radio);
        stereoRadios->Add(radio, row.code);
    }
    stereoRadios->SetCode(0);
    // Any pick of a stereo radio, even of the one already shown, is the
    // user's choice of code: a kept bit 0 goes.
    connect(stereoRadios, &CLASS_KIT_CODE_RADIOS::SIGNAL_CodeChanged, this,
            [this](int) { plainStereoBitKept = false; });
    connect(stereoRadios->Group(), &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton*) { plainStereoBitKept = false; });
    boxLayout->addWidget(stereoGroup);

    syncGroup = new QGroupBox(QStringLiteral("Sync Signal Definition"));
    QVBoxLayout* syncLayout = new QVBoxLayout(syncGroup);
    syncRadios = new CLASS_KIT_CODE_RADIOS(this);
    for (const T_RADIO_ROW& row : SYNC_RADIOS)
    {
        QRadioButton* radio = new QRadioButton(QString::fromLatin1(row.text));
        radio->setToolTip(QString::fromLatin1(row.toolTip));
        syncLayout->addWidget(radio);
        syncRadios->Add(radio, row.code);
        KitQueued(radio, &QRadioButton::clicked, this, &CLASS_DETAILED_TIMING_WIDGET::UpdateSyncLabels);
    }
    syncRadios->SetCode(SYNC_DIGITAL_SEPARATE);
    vSyncPositiveCheck = new QCheckBox();
    hSyncPositiveCheck = new QCheckBox();
    syncLayout->addWidget(vSyncPositiveCheck);
    syncLayout->addWidget(hSyncPositiveCheck);
    UpdateSyncLabels();
    boxLayout->addWidget(syncGroup);

    // The ranges are set above, before these connections exist.
    for (QSpinBox* spin : {hActiveSpin, vActiveSpin, hBlankSpin, vBlankSpin})
    {
        KitQueued(spin, &QSpinBox::valueChanged, this,
                  &CLASS_DETAILED_TIMING_WIDGET::SLOT_CalculateClockValues);
    }
    KitQueued(pixelClockSpin, &QDoubleSpinBox::valueChanged, this,
              &CLASS_DETAILED_TIMING_WIDGET::SLOT_CalculateClockValues);
    KitQueued(predefinedCombo, &QComboBox::currentIndexChanged, this,
              &CLASS_DETAILED_TIMING_WIDGET::SLOT_SetDTDToSelectedFormat);
    KitQueued(cvtWizardButton, &QPushButton::clicked, this, &CLASS_DETAILED_TIMING_WIDGET::ShowCvtWizard);
    KitQueued(cvtWizard, &CLASS_CVT_FORMAT_WIZARD::SIGNAL_GenerateFormat, this,
              &CLASS_DETAILED_TIMING_WIDGET::SLOT_GenerateCvtFormat);
}

void CLASS_DETAILED_TIMING_WIDGET::FillPredefinedFormats()
{
    // Rows 176 down to 1: of a VIC with two rows the second (integer-rate)
    // row; actives a descriptor cannot hold are left out (row 176 always
    // taken). Keyed by H active; an equal key goes in front.
    QMultiMap<int, int> rowsByWidth;
    for (int row = LAST_PREDEFINED_ROW; row >= 1; --row)
    {
        const T_FORMAT_PARAMETERS* format = GetCeaFormat(row);
        const bool take = row == LAST_PREDEFINED_ROW ||
                          (format->hActive <= 4095 && (format->vic != GetCeaFormat(row + 1)->vic ||
                                                       format->vic == GetCeaFormat(row - 1)->vic));
        if (take)
        {
            rowsByWidth.insert(format->hActive, row);
        }
    }
    QList<int> rows = rowsByWidth.values();
    std::reverse(rows.begin(), rows.end());
    for (int row : rows)
    {
        const QString text = FormatTimingName(*GetCeaFormat(row));
        // Of formats with the same text only the first is offered.
        if (predefinedCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        {
            predefinedCombo->addItem(text, row);
        }
    }
}

void CLASS_DETAILED_TIMING_WIDGET::SetDetailedTiming(const T_DETAILED_TIMING& timing)
{
    const T_FORMAT_PARAMETERS& f = timing.format;
    keptPixelClock->SetValue(double(f.pixelClock) / 1000000.0);
    interlacedCheck->setChecked(timing.interlaced);
    keptHActive->SetValue(f.hActive);
    keptVActive->SetValue(f.vActive);
    keptHBlank->SetValue(timing.hBlanking);
    keptVBlank->SetValue(timing.vBlanking);
    keptHFrontPorch->SetValue(f.hFrontPorch);
    keptVFrontPorch->SetValue(f.vFrontPorch);
    keptHSyncWidth->SetValue(f.hSync);
    keptVSyncWidth->SetValue(f.vSync);
    keptHImageSize->SetValue(timing.hImageSize);
    keptVImageSize->SetValue(timing.vImageSize);
    keptHBorder->SetValue(timing.hBorder);
    keptVBorder->SetValue(timing.vBorder);
    // Bit 0 alone (code 1) is a plain display as well and shows as "No
    // Stereo"; the bit is kept until the user picks a stereo radio.
    stereoRadios->SetCode(timing.stereoMode == 1 ? 0 : timing.stereoMode);
    plainStereoBitKept = timing.stereoMode == 1;
    syncRadios->SetCode(timing.syncType);
    vSyncPositiveCheck->setChecked(f.vSyncPositive != 0);
    hSyncPositiveCheck->setChecked(f.hSyncPositive != 0);
    // The two flags' captions follow the sync type shown.
    UpdateSyncLabels();
}

T_DETAILED_TIMING CLASS_DETAILED_TIMING_WIDGET::GetDetailedTiming() const
{
    T_DETAILED_TIMING timing;
    T_FORMAT_PARAMETERS& f = timing.format;
    f.pixelClock = static_cast<QWord>(qRound64(keptPixelClock->GetValue() * 1000000.0));
    timing.interlaced = interlacedCheck->isChecked();
    f.hActive = static_cast<Word>(keptHActive->GetValue());
    f.vActive = static_cast<Word>(keptVActive->GetValue());
    f.hFrontPorch = static_cast<Word>(keptHFrontPorch->GetValue());
    f.vFrontPorch = static_cast<Word>(keptVFrontPorch->GetValue());
    f.hSync = static_cast<Word>(keptHSyncWidth->GetValue());
    f.vSync = static_cast<Byte>(keptVSyncWidth->GetValue());
    timing.hImageSize = static_cast<Word>(keptHImageSize->GetValue());
    timing.vImageSize = static_cast<Word>(keptVImageSize->GetValue());
    timing.hBorder = static_cast<Word>(keptHBorder->GetValue());
    timing.vBorder = static_cast<Word>(keptVBorder->GetValue());
    timing.hBlanking = static_cast<Word>(keptHBlank->GetValue());
    timing.vBlanking = static_cast<Word>(keptVBlank->GetValue());
    // 16-bit arithmetic: a blank smaller than sync and front porch wraps, and
    // the encoder's sum of the three still gives the entered blank.
    f.hBackPorch = static_cast<Word>(timing.hBlanking - f.hSync - f.hFrontPorch);
    f.vBackPorch = static_cast<Word>(timing.vBlanking - f.vSync - f.vFrontPorch);
    timing.stereoMode = stereoRadios->GetCode(0);
    if (plainStereoBitKept && timing.stereoMode == 0)
    {
        timing.stereoMode = 1;
    }
    timing.syncType = syncRadios->GetCode(SYNC_DIGITAL_SEPARATE);
    f.vSyncPositive = vSyncPositiveCheck->isChecked() ? 1 : 0;
    f.hSyncPositive = hSyncPositiveCheck->isChecked() ? 1 : 0;
    return timing;
}

void CLASS_DETAILED_TIMING_WIDGET::SLOT_CalculateClockValues()
{
    const double clockMHz = keptPixelClock->GetValue();
    const qint64 hTotal = keptHActive->GetValue() + keptHBlank->GetValue();
    const qint64 vTotal = keptVActive->GetValue() + keptVBlank->GetValue();
    float lineRate = 0.0f; // kHz
    if (hTotal == 0)
    {
        hClockEdit->setText(QStringLiteral("-"));
    }
    else
    {
        lineRate = static_cast<float>(clockMHz * 1000.0 / double(hTotal));
        hClockEdit->setText(QString::number(lineRate, 'f', 2) + QStringLiteral(" KHz"));
    }
    if (vTotal == 0)
    {
        vClockEdit->setText(QStringLiteral("-"));
    }
    else
    {
        const float fieldRate = static_cast<float>(double(lineRate) * 1000.0 / double(vTotal));
        vClockEdit->setText(QString::number(fieldRate, 'f', 2) + QStringLiteral(" Hz"));
    }
}

void CLASS_DETAILED_TIMING_WIDGET::SLOT_SetDTDToSelectedFormat()
{
    if (predefinedCombo->currentIndex() <= 0)
    {
        return;
    }
    const int row = predefinedCombo->currentData().toInt();
    const T_FORMAT_PARAMETERS format = *GetCeaFormat(row);
    LoadFormat(format);
    // Back to the first item; that index change does nothing.
    predefinedCombo->setCurrentIndex(0);
}

void CLASS_DETAILED_TIMING_WIDGET::SLOT_GenerateCvtFormat(SDWord hActive, SDWord vActive, SDWord rate,
                                                          Bool isReducedBlankings, Bool isV1)
{
    T_FORMAT_PARAMETERS format;
    // Values outside the request's fields (16-bit sizes, the rate in mHz in
    // 32 bits) give no timing: a zero record, refused below.
    if (hActive >= 0 && hActive <= 0xFFFF && vActive >= 0 && vActive <= 0xFFFF && rate >= 0 &&
        rate <= 4000000)
    {
        T_CVT_PARAMETERS request;
        request.hActive = static_cast<Word>(hActive);
        request.vActive = static_cast<Word>(vActive);
        request.refreshRate = DWord(rate) * 1000u;
        request.margin = 0;
        request.blankingType =
            !isReducedBlankings ? CVT_CRT : (isV1 ? CVT_REDUCED_BLANKING_V1 : CVT_REDUCED_BLANKING_V2);
        request.interlaced = false;
        request.exactClock = true;
        request.hBlankV3 = 80;
        ComputeCvtFormat(&request, &format);
    }
    if (format.pixelClock > MAX_DESCRIPTOR_CLOCK)
    {
        DialogsTell(nullptr, QMessageBox::Warning, CVT_FAILED_TITLE,
                    QStringLiteral("Pixel clock is too high %1 MHz, it should be (0.01-655.35 MHz).")
                        .arg(format.pixelClock / 1000000u));
        return;
    }
    LoadFormat(format);
}

bool CLASS_DETAILED_TIMING_WIDGET::LoadFormat(const T_FORMAT_PARAMETERS& format)
{
    T_DETAILED_TIMING timing;
    timing.format = format;
    // The descriptor holds the clock in 10 kHz units: round to the nearest
    // one, so that the clock shown is the clock written.
    timing.format.pixelClock = (format.pixelClock + 5000u) / 10000u * 10000u;
    timing.hImageSize = static_cast<Word>(double(format.hActive) * 0.3);
    timing.vImageSize = static_cast<Word>(double(format.vActive) * 0.3);
    timing.hBlanking = static_cast<Word>(format.hTotal - format.hActive);
    timing.vBlanking = static_cast<Word>(format.vTotal - format.vActive);
    timing.hBorder = 0;
    timing.vBorder = 0;
    timing.interlaced = false;
    // An interlaced table row holds its vertical values doubled (the frame's
    // active height); a descriptor holds those of one field.
    if (format.interlaced != 0)
    {
        timing.interlaced = true;
        timing.format.vActive = static_cast<Word>(format.vActive / 2u);
        timing.format.vFrontPorch = static_cast<Word>(format.vFrontPorch / 2u);
        timing.format.vSync = static_cast<Byte>(format.vSync / 2u);
        timing.format.vBackPorch = static_cast<Word>(format.vBackPorch / 2u);
        timing.vBlanking =
            static_cast<Word>(timing.format.vFrontPorch + timing.format.vSync + timing.format.vBackPorch);
    }
    timing.stereoMode = 0;
    // A CEA-861 or CVT format is a digital timing: separate sync with its
    // own polarities in bits 2 and 1.
    timing.syncType = SYNC_DIGITAL_SEPARATE;

    // Only a format a descriptor can hold is shown; anything else is refused
    // and the editor keeps its content.
    Byte scratch[DETAILED_TIMING_DESCRIPTOR_SIZE] = {};
    QString refusal;
    const bool totalsCoverActives = format.hTotal >= format.hActive && format.vTotal >= format.vActive;
    if (!totalsCoverActives || !EncodeDetailedTimingBytes(timing, scratch, refusal))
    {
        QString text;
        if (timing.format.pixelClock > MAX_DESCRIPTOR_CLOCK)
        {
            text = QStringLiteral("Pixel clock is too high %1 MHz, it should be (0.01-655.35 MHz).")
                       .arg(format.pixelClock / 1000000u);
        }
        else if (refusal.isEmpty())
        {
            text = QStringLiteral("The format's totals are smaller than its active sizes.");
        }
        else
        {
            text = refusal + QLatin1Char('.');
        }
        DialogsTell(nullptr, QMessageBox::Warning, CVT_FAILED_TITLE, text);
        return false;
    }
    SetDetailedTiming(timing);
    return true;
}

void CLASS_DETAILED_TIMING_WIDGET::ShowCvtWizard()
{
    cvtWizard->show();
    cvtWizard->raise();
}

void CLASS_DETAILED_TIMING_WIDGET::UpdateSyncLabels()
{
    // Bits 2 and 1 mean serration and sync on RGB for analog sync, serration
    // and H polarity for digital composite, the two polarities for digital
    // separate sync.
    switch (syncRadios->GetCode(SYNC_DIGITAL_SEPARATE))
    {
    case 0:
    case 1:
        vSyncPositiveCheck->setText(QStringLiteral("Serrate On"));
        vSyncPositiveCheck->setToolTip(QStringLiteral("With Serration"));
        hSyncPositiveCheck->setText(QStringLiteral("Sync RGB"));
        hSyncPositiveCheck->setToolTip(QStringLiteral("Sync On RGB"));
        break;
    case 2:
        vSyncPositiveCheck->setText(QStringLiteral("Serrate On"));
        vSyncPositiveCheck->setToolTip(QStringLiteral("With Serration"));
        hSyncPositiveCheck->setText(QStringLiteral("H. Sync Polarity (+)"));
        hSyncPositiveCheck->setToolTip(QStringLiteral("Horizontal Sync is positive"));
        break;
    default:
        vSyncPositiveCheck->setText(QStringLiteral("V. Sync Polarity (+)"));
        vSyncPositiveCheck->setToolTip(QStringLiteral("Vertical Sync is positive"));
        hSyncPositiveCheck->setText(QStringLiteral("H. Sync Polarity (+)"));
        hSyncPositiveCheck->setToolTip(QStringLiteral("Horizontal Sync is positive"));
        break;
    }
}
