/*
 * Builds the summary page: eight caption-and-value rows, then the advanced-mode button and the
 * open/new button bar, all on one grid. The value labels are created in the constructor before
 * InitWidget, so the layout can place them. The back-end then rewrites their text through
 * SLOT_UpdateSummaryText and can read it back with GetSummaryLine. Each button only forwards its
 * click as a request signal, queued so the receiver runs after the click handling has returned.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardSummarySave.h"

#include <QHBoxLayout>
#include <QIcon>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"

namespace
{
// Caption i labels value line i, and SUMMARY_LINES sizes the array, so the caption loop and the
// label loop stay in step.
const char* const CAPTIONS[CLASS_WIZARD_SUMMARY_SAVE::SUMMARY_LINES] = {
    "Plug Type :",         "Preferred Format :",          "Extension 1 :",
    "Extension 2 :",       "Bit Depth and Color Space :", "Audio Format :",
    "Audio Frequencies :", "Audio Bit Sampling :"};

const QString CAPTION_STYLE =
    QStringLiteral("QLabel {color: #B3FFFFFF; font-family: 'Open Sans'; font: Bold; "
                   "font-weight: 400; line-height: 16px; font-size: 12px;}");
} // namespace

CLASS_WIZARD_SUMMARY_SAVE::CLASS_WIZARD_SUMMARY_SAVE(QWidget* parent)
    : QWidget(parent), grid(new QGridLayout()),
      advancedButton(new QPushButton(QStringLiteral("Switch to Advanced Mode"))),
      newButton(
          new QPushButton(QIcon(QStringLiteral(":/css_icons/add_button.svg")), QStringLiteral(" New EDID"))),
      openButton(
          new QPushButton(QIcon(QStringLiteral(":/css_icons/folder.svg")), QStringLiteral(" Open EDID")))
{
    // The labels must exist before InitWidget runs, because InitWidget places valueLabels.at(i) on
    // each of the eight rows.
    for (int i = 0; i < SUMMARY_LINES; ++i)
    {
        valueLabels.append(new QLabel());
    }
    InitWidget();
    connect(advancedButton, &QPushButton::clicked, this,
            &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestAdvancedMode, Qt::QueuedConnection);
}

void CLASS_WIZARD_SUMMARY_SAVE::InitWidget()
{
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);

    auto* lines = new QGridLayout();
    lines->setContentsMargins(12, 12, 12, 12);
    lines->setHorizontalSpacing(12);
    lines->setVerticalSpacing(12);
    for (int i = 0; i < SUMMARY_LINES; ++i)
    {
        auto* caption = new QLabel(QString::fromLatin1(CAPTIONS[i]));
        caption->setStyleSheet(CAPTION_STYLE);
        lines->addWidget(caption, i, 0, 1, 2);
        lines->addWidget(valueLabels.at(i), i, 2, 1, (i == 5 || i == 6) ? 3 : 2);
    }

    auto* buttonBar = new QHBoxLayout();
    buttonBar->setContentsMargins(0, 0, 0, 0);
    buttonBar->setSpacing(12);
    buttonBar->addWidget(openButton);
    buttonBar->addWidget(newButton);
    openButton->setStyleSheet(WIZARD_SECONDARY_BUTTON_STYLE);
    newButton->setStyleSheet(WIZARD_SECONDARY_BUTTON_STYLE);

    grid->addWidget(WizardTitleLabel(QStringLiteral("Summary")), 0, 0, 1, 3, Qt::AlignLeft);
    grid->addItem(WizardGap(), 0, 3, 1, 5);
    // The caption and value rows span all eight columns, so they sit under the title and its
    // trailing gap.
    grid->addLayout(lines, 1, 0, 1, 8);
    grid->addItem(WizardGap(), 2, 0, 1, 8);
    grid->addWidget(advancedButton, 3, 0, 1, 8, Qt::AlignBottom);
    grid->addItem(WizardGap(), 4, 0, 1, 8);
    grid->addLayout(buttonBar, 5, 0, 1, 8);
    setLayout(grid);

    connect(openButton, &QPushButton::clicked, this, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestOpenEdid,
            Qt::QueuedConnection);
    connect(newButton, &QPushButton::clicked, this, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestNewEdid,
            Qt::QueuedConnection);
}

QString CLASS_WIZARD_SUMMARY_SAVE::GetSummaryLine(int index) const
{
    // An index outside 0 to 7 gives an empty string rather than reading past the list; for
    // example, GetSummaryLine(8) returns "".
    return (index >= 0 && index < valueLabels.size()) ? valueLabels.at(index)->text() : QString();
}

void CLASS_WIZARD_SUMMARY_SAVE::SLOT_UpdateSummaryText(QStringList summaryText)
{
    // A shorter list leaves the remaining lines as they were.
    for (int i = 0; i < SUMMARY_LINES && i < summaryText.size(); ++i)
    {
        valueLabels.at(i)->setText(summaryText.at(i));
    }
}
