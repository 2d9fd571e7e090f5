#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// What a standard timing can encode: (byte + 31) x 8 pixels and 60 + a
// 6-bit rate code.
constexpr int MIN_H_ACTIVE = 256;
constexpr int MAX_H_ACTIVE = 2288;
constexpr int MIN_REFRESH = 60;
constexpr int MAX_REFRESH = 123;
const QString H_ACTIVE_RESET = QStringLiteral("256");
const QString REFRESH_RESET = QStringLiteral("60");

// 0 when empty, not a number or out of the 32-bit range.
int Decimal(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool HActiveAccepted(int value)
{
    return value >= MIN_H_ACTIVE && value <= MAX_H_ACTIVE && value % 8 == 0;
}

bool RefreshAccepted(int value)
{
    return value >= MIN_REFRESH && value <= MAX_REFRESH;
}

// 256 pixels at 61 Hz give the code 01 01 (01 41, 01 81, 01 C1 by the
// aspect), which every reader takes for an unused entry.
bool ReadsAsUnused(int hActive, int refresh)
{
    return hActive == MIN_H_ACTIVE && refresh == MIN_REFRESH + 1;
}
} // namespace

CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(const QString& title,
                                                                                 uint index, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title + QString::number(index + 1), parent), enableCheck(nullptr),
      hActiveEdit(nullptr), refreshEdit(nullptr), aspectFrame(nullptr), aspectGrid(nullptr),
      aspect16x10Radio(new QRadioButton()), aspect4x3Radio(new QRadioButton()),
      aspect5x4Radio(new QRadioButton()), aspect16x9Radio(new QRadioButton()), index(index)
{
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::InitWidget();
}

CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::~CLASS_STANDARD_TIMING_PARAMETERS_WIDGET() = default;

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    titleLabel->setStyleSheet(QString::fromLatin1(KitStyle::SECTION_LABEL_LIGHT_RULE));

    enableCheck = new QCheckBox();
    mainLayout->addWidget(new QLabel(QStringLiteral("Enable")), 1, 0, 1, 6);
    mainLayout->addWidget(enableCheck, 1, 6, 1, 6);

    hActiveEdit = new QLineEdit();
    hActiveEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,4}")), this));
    KitAddCaptionRow(mainLayout, 2, QStringLiteral("H. Active Pixels: "), hActiveEdit, 0, 6, 6);
    hActiveEdit->setText(H_ACTIVE_RESET);

    refreshEdit = new QLineEdit();
    refreshEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), this));
    KitAddCaptionRow(mainLayout, 3, QStringLiteral("Refresh Rate: "), refreshEdit, 0, 6, 6);
    refreshEdit->setText(REFRESH_RESET);

    aspectFrame = new QFrame();
    aspectFrame->setStyleSheet(QString::fromLatin1(KitStyle::FRAMED_GROUP));
    mainLayout->addWidget(aspectFrame, 4, 0, 1, 12);
    aspectGrid = new QGridLayout();
    aspectGrid->setContentsMargins(0, 0, 0, 0);
    aspectGrid->setHorizontalSpacing(8);
    aspectGrid->setVerticalSpacing(8);
    aspectFrame->setLayout(aspectGrid);
    aspectGrid->addWidget(KitMakeLabel(QStringLiteral("Aspect Ratio"), KitStyle::SUB_SECTION_LABEL), 0, 0, 1,
                          4);
    // Within the frame the four radios exclude each other.
    KitAddCaptionRow(aspectGrid, 1, QStringLiteral("16:10"), aspect16x10Radio);
    KitAddCaptionRow(aspectGrid, 2, QStringLiteral("4:3"), aspect4x3Radio);
    KitAddCaptionRow(aspectGrid, 3, QStringLiteral("5:4"), aspect5x4Radio);
    KitAddCaptionRow(aspectGrid, 4, QStringLiteral("16:9"), aspect16x9Radio);
    aspect16x10Radio->setChecked(true);

    enableCheck->setToolTip(QStringLiteral("Enable standard timing"));
    hActiveEdit->setToolTip(
        QStringLiteral("Horizontal active pixels, increments of 8 pixels (256 - 2288). If not used = 256"));
    refreshEdit->setToolTip(QStringLiteral("Refresh Rate in Hz (60 - 123)"));

    KitQueued(enableCheck, &QCheckBox::clicked, this,
              &CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::SetControlsEnabled);
    SetControlsEnabled(false);

    KitQueued(hActiveEdit, &QLineEdit::editingFinished, this,
              &CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckHActivePixels);
    KitQueued(refreshEdit, &QLineEdit::editingFinished, this,
              &CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckRefreshRate);
    // An empty field is not acceptable to the validators and sends no
    // editingFinished: leaving it runs the check all the same.
    hActiveEdit->installEventFilter(this);
    refreshEdit->installEventFilter(this);
}

bool CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the field's context menu (to paste, say) takes the focus for a
    // moment; the field is not left, so nothing is checked then.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    {
        if (watched == hActiveEdit && hActiveEdit->text().isEmpty())
        {
            QMetaObject::invokeMethod(this, &CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckHActivePixels,
                                      Qt::QueuedConnection);
        }
        else if (watched == refreshEdit && refreshEdit->text().isEmpty())
        {
            QMetaObject::invokeMethod(this, &CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckRefreshRate,
                                      Qt::QueuedConnection);
        }
    }
    return CLASS_ABSTRACT_EDID_WIDGET::eventFilter(watched, event);
}

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(aspect16x10Radio), static_cast<QWidget*>(aspect4x3Radio),
                             static_cast<QWidget*>(aspect5x4Radio), static_cast<QWidget*>(aspect16x9Radio),
                             static_cast<QWidget*>(hActiveEdit), static_cast<QWidget*>(refreshEdit)})
    {
        control->setEnabled(enabled);
    }
}

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckUnusedCode()
{
    if (!ReadsAsUnused(Decimal(hActiveEdit->text()), Decimal(refreshEdit->text())))
    {
        return;
    }
    DialogsTell(
        this, QMessageBox::Information, QStringLiteral("Standard Timing Error"),
        QStringLiteral("256 pixels at 61 Hz cannot be written: the code of this timing (01 01, 01 41, "
                       "01 81 or 01 C1) is read as an unused standard timing. The refresh rate is set "
                       "back to 60 Hz."));
    refreshEdit->setText(REFRESH_RESET);
}

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckHActivePixels()
{
    if (HActiveAccepted(Decimal(hActiveEdit->text())))
    {
        KitAcceptFieldText(hActiveEdit);
        CheckUnusedCode();
        return;
    }
    // Set back to what the field held before the user's typing.
    const QString before = KitTextBeforeEdit(
        hActiveEdit, [](const QString& text) { return HActiveAccepted(Decimal(text)); }, H_ACTIVE_RESET);
    DialogsTell(
        this, QMessageBox::Information, QStringLiteral("H. Active Pixels Error"),
        QStringLiteral(
            "H. active pixels must be in the range of 256 to 2288 pixels, in increment of 8 pixels."));
    hActiveEdit->setText(before);
    // The reset value itself may meet a refresh rate of 61 Hz.
    CheckUnusedCode();
}

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckRefreshRate()
{
    if (RefreshAccepted(Decimal(refreshEdit->text())))
    {
        KitAcceptFieldText(refreshEdit);
        CheckUnusedCode();
        return;
    }
    // Set back to what the field held before the user's typing.
    const QString before = KitTextBeforeEdit(
        refreshEdit, [](const QString& text) { return RefreshAccepted(Decimal(text)); }, REFRESH_RESET);
    DialogsTell(this, QMessageBox::Information, QStringLiteral("Refresh Rate Error"),
                QStringLiteral("Refresh rate must be in the range of 60 to 123 Hz."));
    refreshEdit->setText(before);
}

T_ASPECT_RATIO CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::CheckedAspect() const
{
    if (aspect16x10Radio->isChecked())
    {
        return ASPECT_16_10;
    }
    if (aspect4x3Radio->isChecked())
    {
        return ASPECT_4_3;
    }
    if (aspect5x4Radio->isChecked())
    {
        return ASPECT_5_4;
    }
    if (aspect16x9Radio->isChecked())
    {
        return ASPECT_16_9;
    }
    return ASPECT_UNDEFINED;
}

CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::T_SHOWN CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::Shown() const
{
    T_SHOWN shown;
    shown.used = enableCheck->isChecked();
    shown.hActive = hActiveEdit->text();
    shown.refresh = refreshEdit->text();
    shown.aspect = CheckedAspect();
    return shown;
}

CLASS_EDID::T_STANDARD_TIMING CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::GetStandardTiming() const
{
    // Untouched since it was set: the record as it came, so that an entry
    // the controls show in their own way (00 00, 01 41) keeps its bytes.
    if (loaded.has_value() && Shown() == loadedShown)
    {
        return *loaded;
    }
    CLASS_EDID::T_STANDARD_TIMING timing;
    timing.used = enableCheck->isChecked();
    int hActive = Decimal(hActiveEdit->text());
    int refresh = Decimal(refreshEdit->text());
    // A used timing never carries a value it cannot encode: a field whose
    // check has not run yet reads as the value the check resets it to.
    if (timing.used && !HActiveAccepted(hActive))
    {
        hActive = MIN_H_ACTIVE;
    }
    if (timing.used && (!RefreshAccepted(refresh) || ReadsAsUnused(hActive, refresh)))
    {
        refresh = MIN_REFRESH;
    }
    timing.hActive = static_cast<DWord>(hActive);
    timing.refreshRate = static_cast<DWord>(refresh);
    timing.aspectRatio = CheckedAspect();
    return timing;
}

void CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::SetStandardTiming(const CLASS_EDID::T_STANDARD_TIMING& timing)
{
    enableCheck->setChecked(timing.used);
    SetControlsEnabled(timing.used);
    hActiveEdit->setText(QString::number(timing.hActive));
    refreshEdit->setText(QString::number(timing.refreshRate));
    switch (timing.aspectRatio)
    {
    case ASPECT_16_10:
        aspect16x10Radio->setChecked(true);
        break;
    case ASPECT_4_3:
        aspect4x3Radio->setChecked(true);
        break;
    case ASPECT_5_4:
        aspect5x4Radio->setChecked(true);
        break;
    case ASPECT_16_9:
        aspect16x9Radio->setChecked(true);
        break;
    default:
        // Any other code leaves the radios as they are.
        break;
    }
    // A record decoded from its bytes is kept with them; any other record
    // is read back from the controls.
    if (timing.hasCode)
    {
        loaded = timing;
        loadedShown = Shown();
    }
    else
    {
        loaded.reset();
    }
}

int CLASS_STANDARD_TIMING_PARAMETERS_WIDGET::GetIndex() const
{
    return static_cast<int>(index);
}
