/*
 * Shows four CVT code editors, one visible at a time, chosen by a column of radios. The radio ids
 * 0 to 3 in the button group equal the editors' indices in codeEditors, which is how
 * OnCodeSelected finds the editor to show. The getter and setter walk the editors in that same
 * priority order.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassCvtTimingsCodeWidget.h"

#include "GUI/WIDGETS/EDID/GUI_ClassCvtCodeWidget.h"

CLASS_CVT_TIMINGS_CODE_WIDGET::CLASS_CVT_TIMINGS_CODE_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), row(nullptr), radioColumn(nullptr), code1Radio(nullptr),
      code2Radio(nullptr), code3Radio(nullptr), code4Radio(nullptr), codeGroup(nullptr)
{
    CLASS_CVT_TIMINGS_CODE_WIDGET::InitWidget();
}

CLASS_CVT_TIMINGS_CODE_WIDGET::~CLASS_CVT_TIMINGS_CODE_WIDGET() = default;

void CLASS_CVT_TIMINGS_CODE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    row = new QHBoxLayout();
    mainLayout->addLayout(row, 1, 0, 1, 12);
    radioColumn = new QVBoxLayout();
    row->addLayout(radioColumn, 0);

    code1Radio = new QRadioButton(QStringLiteral("CVT Code #1"));
    code2Radio = new QRadioButton(QStringLiteral("CVT Code #2"));
    code3Radio = new QRadioButton(QStringLiteral("CVT Code #3"));
    code4Radio = new QRadioButton(QStringLiteral("CVT Code #4"));
    QRadioButton* radios[4] = {code1Radio, code2Radio, code3Radio, code4Radio};
    for (QRadioButton* radio : radios)
    {
        radioColumn->addWidget(radio, 0);
    }
    radioColumn->addStretch(0);
    // Matches the editor that is made visible first below.
    code1Radio->setChecked(true);

    codeGroup = new QButtonGroup(this);
    codeGroup->setExclusive(true);
    for (int id = 0; id < 4; ++id)
    {
        codeGroup->addButton(radios[id], id);
    }

    // The editors start without a parent and are reparented through the row layout. Only priority
    // 1 is visible at first, to match the checked radio.
    for (int n = 1; n <= 4; ++n)
    {
        auto* editor = new CLASS_CVT_CODE_WIDGET(
            QStringLiteral("CVT Code Descriptor - Priority #") + QString::number(n), nullptr);
        codeEditors.append(editor);
        row->addWidget(editor, 0);
        editor->setVisible(n == 1);
    }
    connect(codeGroup, &QButtonGroup::buttonClicked, this, &CLASS_CVT_TIMINGS_CODE_WIDGET::OnCodeSelected,
            Qt::QueuedConnection);
}

void CLASS_CVT_TIMINGS_CODE_WIDGET::OnCodeSelected(QAbstractButton* button)
{
    // Only the editor whose index equals the clicked radio's id stays visible. For example,
    // clicking code #3 (id 2) shows codeEditors[2]; the exclusive group keeps that radio checked.
    const int id = codeGroup->id(button);
    for (int i = 0; i < codeEditors.size(); ++i)
    {
        codeEditors.at(i)->setVisible(id == i && button->isChecked());
    }
}

QList<CLASS_EDID::T_CVT_CODE> CLASS_CVT_TIMINGS_CODE_WIDGET::GetCvtTimingCodes() const
{
    QList<CLASS_EDID::T_CVT_CODE> codes;
    for (const CLASS_CVT_CODE_WIDGET* editor : codeEditors)
    {
        codes.append(editor->GetCvtCode());
    }
    return codes;
}

void CLASS_CVT_TIMINGS_CODE_WIDGET::SetCvtTimingCodes(const QList<CLASS_EDID::T_CVT_CODE>& codes)
{
    if (codes.size() != codeEditors.size())
    {
        return;
    }
    for (int i = 0; i < codes.size(); ++i)
    {
        codeEditors.at(i)->SetCvtCode(codes.at(i));
    }
}
