/*
 * Lays out a view chooser beside six standard timing editors in one row, with editor indexes 8 to
 * 13. Only three editors are visible at a time: the first three at start, or the three that match
 * the view clicked. GetStandardTimings and SetStandardTimings pair list entries with editors in
 * index order, whatever is visible.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"

#include <QLabel>
#include <QSpacerItem>

#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"

namespace
{
// Indexes of the descriptor's timings (shown as 9 to 14) and of each view.
constexpr uint FIRST_INDEX = 8;
constexpr int TIMING_COUNT = 6;
} // namespace

CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET(const QString& title,
                                                                                 QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), timingRow(nullptr), viewBox(nullptr),
      firstViewRadio(nullptr), secondViewRadio(nullptr), viewGroup(nullptr)
{
    CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::InitWidget();
}

CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::~CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET() = default;

void CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    timingRow = new QHBoxLayout();
    mainLayout->addLayout(timingRow, 1, 0, 1, 12);
    viewBox = new QVBoxLayout();
    timingRow->addLayout(viewBox);

    firstViewRadio = new QRadioButton(QStringLiteral("9 - 11"));
    secondViewRadio = new QRadioButton(QStringLiteral("12 - 14"));
    // The spacers keep the chooser vertically centred.
    viewBox->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    viewBox->addWidget(new QLabel(QStringLiteral("View Timings: ")));
    viewBox->addWidget(firstViewRadio);
    viewBox->addWidget(secondViewRadio);
    viewBox->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    firstViewRadio->setChecked(true);

    viewGroup = new QButtonGroup(this);
    viewGroup->setExclusive(true);
    viewGroup->addButton(firstViewRadio);
    viewGroup->addButton(secondViewRadio);
    // The connection is queued, so OnViewSelected runs after the click has settled; it then checks
    // that the clicked radio is really checked.
    connect(viewGroup, &QButtonGroup::buttonClicked, this,
            &CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::OnViewSelected, Qt::QueuedConnection);

    for (int i = 0; i < TIMING_COUNT; ++i)
    {
        // Built as a child: a finished editor placed afterwards would have
        // its widgets polished again.
        auto* editor = new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(QStringLiteral("Timing "),
                                                                   FIRST_INDEX + uint(i), this);
        timingEditors.append(editor);
        timingRow->addWidget(editor);
        // Only indexes 8 to 10 start out visible, which matches firstViewRadio being checked.
        editor->setVisible(i < 3);
    }
}

void CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::OnViewSelected(QAbstractButton* button)
{
    int first = 0;
    // first is the lowest index shown: 8 shows indexes 8 to 10 (timings 9 to 11), and 11 shows
    // indexes 11 to 13 (timings 12 to 14).
    if (button == firstViewRadio && firstViewRadio->isChecked())
    {
        first = 8;
    }
    else if (button == secondViewRadio && secondViewRadio->isChecked())
    {
        first = 11;
    }
    else
    {
        // Any other button, or a radio that is not checked, leaves the visibility as it is.
        return;
    }
    for (CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* editor : timingEditors)
    {
        editor->setVisible(editor->GetIndex() >= first && editor->GetIndex() <= first + 2);
    }
}

QList<CLASS_EDID::T_STANDARD_TIMING> CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::GetStandardTimings() const
{
    QList<CLASS_EDID::T_STANDARD_TIMING> timings;
    for (const CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* editor : timingEditors)
    {
        timings.append(editor->GetStandardTiming());
    }
    return timings;
}

void CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET::SetStandardTimings(
    const QList<CLASS_EDID::T_STANDARD_TIMING>& timings)
{
    // A list of the wrong length is ignored as a whole, so no editor ends up with only part of an
    // update.
    if (timings.size() != timingEditors.size())
    {
        return;
    }
    for (int i = 0; i < timings.size(); ++i)
    {
        // Editors were appended in index order, so entry i goes to timing index 8 + i.
        timingEditors.at(i)->SetStandardTiming(timings.at(i));
    }
}
