/*
 * Stores the title and, on request, builds the grid and styled title line that every block editor
 * shares. The constructor only keeps the title; InitWidget creates mainLayout and titleLabel.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

CLASS_ABSTRACT_EDID_WIDGET::CLASS_ABSTRACT_EDID_WIDGET(const QString& title, QWidget* parent)
    : QWidget(parent), mainLayout(nullptr), titleLabel(nullptr), title(title)
{
}

CLASS_ABSTRACT_EDID_WIDGET::~CLASS_ABSTRACT_EDID_WIDGET() = default;

void CLASS_ABSTRACT_EDID_WIDGET::InitWidget()
{
    mainLayout = new QGridLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setHorizontalSpacing(12);
    mainLayout->setVerticalSpacing(12);
    setLayout(mainLayout);

    titleLabel = new QLabel(title);
    titleLabel->setStyleSheet(QString::fromLatin1(KitStyle::TITLE));
    // The title always holds row 0, so an editor's own content starts at row 1.
    mainLayout->addWidget(titleLabel, 0, 0, 1, 12);

    // Fixed vertically: the editor keeps its preferred height while its width stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}
