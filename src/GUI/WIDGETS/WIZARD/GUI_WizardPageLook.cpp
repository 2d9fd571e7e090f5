/*
 * Defines the style strings and small builders that the wizard pages share, so each page gets the
 * same title, gap, information row and toggle look. Each builder returns a newly created object
 * for the caller's layout to take over. Only WizardApplyToggleStyle reads a file: it opens the Qt
 * resource afresh on every call.
 */
#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"

#include <QFile>
#include <QPixmap>
#include <QSizePolicy>

const QString WIZARD_TITLE_STYLE = QStringLiteral("QLabel {color: #FFFFFF; font-family: 'Open Sans'; "
                                                  "font-Size: 24px; line-height: 32px; font-weight: 300;}");
const QString WIZARD_INFORMATION_STYLE =
    QStringLiteral("QLabel {color: #FFFFFF; font-family: 'Open Sans'; font-size: 14px; font-weight: 400; "
                   "line-height: 14px;}");
const QString WIZARD_SECONDARY_BUTTON_STYLE =
    QStringLiteral("QPushButton {background-color: #49535B;} QPushButton:hover {background-color: #53606A}");
const QString WIZARD_INFORMATION_ICON = QStringLiteral(":/css_icons/information.svg");
const QString WIZARD_TOGGLE_STYLE_SHEET = QStringLiteral(":/STYLE_SHEET/ToggleSwitchButtons.css");

QLabel* WizardTitleLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(WIZARD_TITLE_STYLE);
    return label;
}

QSpacerItem* WizardGap()
{
    // Uses the Minimum policy in both directions, so the gap keeps at least its 48 pixels of
    // height.
    return new QSpacerItem(0, 48, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QHBoxLayout* WizardInformationRow(QLabel* icon, QLabel* text)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The icon pixmap is loaded from the resource path each time a row is built.
    icon->setPixmap(QPixmap(WIZARD_INFORMATION_ICON));
    text->setStyleSheet(WIZARD_INFORMATION_STYLE);
    row->addWidget(icon);
    row->addWidget(text);
    return row;
}

void WizardApplyToggleStyle(QWidget* button)
{
    QFile file(WIZARD_TOGGLE_STYLE_SHEET);
    // A missing or unreadable sheet returns early, leaving the button's current style untouched.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return;
    }
    button->setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
}
