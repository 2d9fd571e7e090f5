/*
 * Edits one CVT code record through a lines spin, two groups of radios and five checkboxes.
 * InitWidget builds the controls and registers each radio with a CLASS_KIT_CODE_RADIOS together
 * with the code it stands for. GetCvtCode and SetCvtCode then translate between the record and the
 * controls through those code maps and a fixed checkbox-to-bit order. Both directions use the same
 * order, from bit 0 for 50 Hz standard blanking up to bit 4 for 60 Hz reduced blanking, so a
 * record read back after being set keeps its flags.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassCvtCodeWidget.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

CLASS_CVT_CODE_WIDGET::CLASS_CVT_CODE_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), column(nullptr), linesRow(nullptr), linesSpin(nullptr),
      groupsRow(nullptr), aspectBox(nullptr), aspectLayout(nullptr), aspect4x3Radio(nullptr),
      aspect16x9Radio(nullptr), aspect16x10Radio(nullptr), aspect15x9Radio(nullptr), rateBox(nullptr),
      rateLayout(nullptr), rate50Radio(nullptr), rate60Radio(nullptr), rate75Radio(nullptr),
      rate85Radio(nullptr), supportedBox(nullptr), supportedLayout(nullptr), supported50Check(nullptr),
      supported60Check(nullptr), supported75Check(nullptr), supported85Check(nullptr),
      supported60ReducedCheck(nullptr), aspectGroup(nullptr), rateGroup(nullptr), aspectRadios(nullptr),
      rateRadios(nullptr)
{
    // Qualified call: the controls exist only after it runs, and the getter and setter use them
    // without checks.
    CLASS_CVT_CODE_WIDGET::InitWidget();
}

CLASS_CVT_CODE_WIDGET::~CLASS_CVT_CODE_WIDGET() = default;

void CLASS_CVT_CODE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    column = new QVBoxLayout();
    mainLayout->addLayout(column, 1, 0, 1, 12);

    // The lines row goes on top, then a row with the aspect, preferred rate and supported-rate
    // boxes side by side.
    linesRow = new QHBoxLayout();
    column->addLayout(linesRow);
    // 12 bits of lines / 2 - 1: 2 to 8192, even. An odd count typed is
    // rounded to an even one when the edit ends, so the spin shows the
    // lines that are written.
    linesSpin = new CLASS_KIT_STEP_SPIN_BOX(2);
    linesSpin->setRange(2, 8192);
    linesSpin->setToolTip(QStringLiteral("Addressable lines"));
    linesRow->addWidget(new QLabel(QStringLiteral("V. Active Lines: ")), 0);
    linesRow->addWidget(linesSpin, 0);

    groupsRow = new QHBoxLayout();
    column->addLayout(groupsRow);
    aspectBox = new QGroupBox(QStringLiteral("Aspect Ratio"));
    aspectLayout = new QHBoxLayout();
    aspectBox->setLayout(aspectLayout);
    rateBox = new QGroupBox(QStringLiteral("Preferred V. Rate"));
    rateLayout = new QHBoxLayout();
    rateBox->setLayout(rateLayout);
    supportedBox = new QGroupBox(QStringLiteral("Supported V. Rate / Blanking Style"));
    supportedLayout = new QHBoxLayout();
    supportedBox->setLayout(supportedLayout);
    groupsRow->addWidget(aspectBox);
    groupsRow->addWidget(rateBox);
    groupsRow->addWidget(supportedBox);

    // Each aspect radio is mapped to its ASPECT_ constant, so GetCode returns that code rather
    // than the button's position.
    aspectRadios = new CLASS_KIT_CODE_RADIOS(this);
    aspectGroup = aspectRadios->Group();
    struct
    {
        QRadioButton** radio;
        const char* text;
        int code;
    } const aspects[4] = {{&aspect4x3Radio, "4:3 AR", ASPECT_4_3},
                          {&aspect16x9Radio, "16:9 AR", ASPECT_16_9},
                          {&aspect16x10Radio, "16:10 AR", ASPECT_16_10},
                          {&aspect15x9Radio, "15:9 AR", ASPECT_15_9}};
    for (const auto& a : aspects)
    {
        *a.radio = new QRadioButton(QString::fromLatin1(a.text));
        aspectLayout->addWidget(*a.radio);
        aspectRadios->Add(*a.radio, a.code);
    }
    rateRadios = new CLASS_KIT_CODE_RADIOS(this);
    rateGroup = rateRadios->Group();
    struct
    {
        QRadioButton** radio;
        const char* text;
    } const rates[4] = {
        {&rate50Radio, "50 Hz"}, {&rate60Radio, "60 Hz"}, {&rate75Radio, "75 Hz"}, {&rate85Radio, "85 Hz"}};
    // The preferred rate code is the array index: 0 for 50 Hz, 1 for 60, 2 for 75 and 3 for 85.
    for (int code = 0; code < 4; ++code)
    {
        *rates[code].radio = new QRadioButton(QString::fromLatin1(rates[code].text));
        rateLayout->addWidget(*rates[code].radio);
        rateRadios->Add(*rates[code].radio, code);
    }
    struct
    {
        QCheckBox** check;
        const char* text;
    } const supported[5] = {{&supported50Check, "50 Hz Standard Blanking"},
                            {&supported60Check, "60 Hz Standard Blanking"},
                            {&supported75Check, "75 Hz Standard Blanking"},
                            {&supported85Check, "85 Hz Standard Blanking"},
                            {&supported60ReducedCheck, "60 Hz Reduced Blanking"}};
    // The checkboxes carry no code; their position in this list is matched by the bit order in
    // GetCvtCode and SetCvtCode.
    for (const auto& s : supported)
    {
        *s.check = new QCheckBox(QString::fromLatin1(s.text));
        supportedLayout->addWidget(*s.check);
    }
    // A new code shows the aspect and the preferred rate it gives.
    aspectRadios->SetCode(ASPECT_4_3);
    rateRadios->SetCode(0);
}

CLASS_EDID::T_CVT_CODE CLASS_CVT_CODE_WIDGET::GetCvtCode() const
{
    CLASS_EDID::T_CVT_CODE code;
    // Sized to five so that each setBit below stays in range.
    code.supportedVerticalRates = QBitArray(5);
    code.addressableLines = static_cast<Word>(linesSpin->value());
    // A group with no checked radio leaves the record's defined default.
    code.aspectRatio = static_cast<T_ASPECT_RATIO>(aspectRadios->GetCode(static_cast<int>(code.aspectRatio)));
    code.preferredVerticalRate = rateRadios->GetCode(code.preferredVerticalRate);
    const QCheckBox* checks[5] = {supported50Check, supported60Check, supported75Check, supported85Check,
                                  supported60ReducedCheck};
    // The bit index equals the position in checks, so bit 2 comes from the 75 Hz standard blanking
    // box.
    for (int bit = 0; bit < 5; ++bit)
    {
        code.supportedVerticalRates.setBit(bit, checks[bit]->isChecked());
    }
    return code;
}

void CLASS_CVT_CODE_WIDGET::SetCvtCode(const CLASS_EDID::T_CVT_CODE& code)
{
    // setValue clamps to the spin's 2..8192 range, so a lines value outside it shows as the
    // nearest limit.
    linesSpin->setValue(code.addressableLines);
    aspectRadios->SetCode(static_cast<int>(code.aspectRatio));
    rateRadios->SetCode(code.preferredVerticalRate);
    QCheckBox* checks[5] = {supported50Check, supported60Check, supported75Check, supported85Check,
                            supported60ReducedCheck};
    for (int bit = 0; bit < 5; ++bit)
    {
        // A bit array shorter than five leaves the missing flags unchecked instead of reading past
        // its end; an empty array clears all five.
        checks[bit]->setChecked(bit < code.supportedVerticalRates.size() &&
                                code.supportedVerticalRates.testBit(bit));
    }
}
