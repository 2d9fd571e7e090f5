#ifndef GUI_WIZARDPAGELOOK_H
#define GUI_WIZARDPAGELOOK_H

// The look the wizard pages share: the page title, the information row at
// the foot of a page, the fixed-height gap and the segmented toggle switch.

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

extern const QString WIZARD_TITLE_STYLE;
extern const QString WIZARD_INFORMATION_STYLE;
extern const QString WIZARD_SECONDARY_BUTTON_STYLE;
extern const QString WIZARD_INFORMATION_ICON;
extern const QString WIZARD_TOGGLE_STYLE_SHEET;
// Spacing of the page grids.
constexpr int WIZARD_GRID_SPACING = 12;

// A label with the page title style.
QLabel* WizardTitleLabel(const QString& text);
// A gap 0 wide and 48 high.
QSpacerItem* WizardGap();
// The information row: icon, then text label (margins 0, spacing 10).
QHBoxLayout* WizardInformationRow(QLabel* icon, QLabel* text);
// Reads the toggle style sheet afresh and sets it as the button's own; a
// sheet that cannot be read leaves the button as it is.
void WizardApplyToggleStyle(QWidget* button);

#endif // GUI_WIZARDPAGELOOK_H
