/*
 * Shows version 1 with two exclusive radios for revision 3 or 4. Apart from the checked radio, it
 * keeps the id of the revision in force. User clicks and SLOT_ChangeVersion only emit requests.
 * The id in force moves when SLOT_UpdateButtonId gets true, or at once during a load, so the
 * checked radio and the id in force can differ until the pane answers.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
constexpr int REVISION_3_ID = 0;
constexpr int REVISION_4_ID = 1;

// The revision a radio id asks for: 3 for id 0, 4 for any other.
SDWord RevisionOfId(SDWord id)
{
    // Example: id 0 gives 3; id 1, or any other value, gives 4.
    return id == REVISION_3_ID ? 3 : 4;
}
} // namespace

CLASS_VERSION_REVISION_WIDGET::CLASS_VERSION_REVISION_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), innerGrid(nullptr), revisionGroup(nullptr),
      currentButtonId(REVISION_4_ID)
{
    CLASS_VERSION_REVISION_WIDGET::InitWidget();
}

CLASS_VERSION_REVISION_WIDGET::~CLASS_VERSION_REVISION_WIDGET() = default;

void CLASS_VERSION_REVISION_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    innerGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(innerGrid, 1, 0, 1, 6);

    revisionGroup = new QButtonGroup(this);
    revisionGroup->setExclusive(true);
    QRadioButton* revision3 = new QRadioButton(QStringLiteral("3"));
    QRadioButton* revision4 = new QRadioButton(QStringLiteral("4"));
    revision3->setToolTip(QStringLiteral("Version of the edid"));
    revision4->setToolTip(QStringLiteral("Revision of the edid"));
    revisionGroup->addButton(revision3, REVISION_3_ID);
    revisionGroup->addButton(revision4, REVISION_4_ID);
    revision4->setChecked(true);
    currentButtonId = REVISION_4_ID;

    QHBoxLayout* radios = new QHBoxLayout();
    radios->addWidget(revision3);
    radios->addWidget(revision4);

    innerGrid->addWidget(new QLabel(QStringLiteral("Version: ")), 0, 0, 1, 1);
    innerGrid->addWidget(new QLabel(QStringLiteral("1")), 0, 1, 1, 1);
    innerGrid->addWidget(new QLabel(QStringLiteral("Revision: ")), 0, 2, 1, 1);
    innerGrid->addLayout(radios, 0, 3, 1, 2);

    KitQueued(revisionGroup, &QButtonGroup::idClicked, this,
              &CLASS_VERSION_REVISION_WIDGET::OnRevisionClicked);
}

QVersionNumber CLASS_VERSION_REVISION_WIDGET::GetVersion() const
{
    // checkedId gives -1 when no radio is checked, which also reads as 1.4.
    return QVersionNumber(1, revisionGroup->checkedId() == REVISION_3_ID ? 3 : 4);
}

void CLASS_VERSION_REVISION_WIDGET::SetVersion(const QVersionNumber& version)
{
    // A version with one segment, such as 1, gives revision 0 and so checks "4".
    const int revision = version.segmentCount() >= 2 ? version.segmentAt(1) : 0;
    revisionGroup->button(revision == 3 ? REVISION_3_ID : REVISION_4_ID)->setChecked(true);
}

void CLASS_VERSION_REVISION_WIDGET::SLOT_ChangeVersion(SDWord buttonId, Bool onLoading)
{
    if (buttonId == currentButtonId)
    {
        return;
    }
    emit SIGNAL_VersionChanged(RevisionOfId(buttonId), onLoading);
    // A load switches without a question: the id is in force at once, and
    // the pane's answer (false) leaves it. The id in force is always 0 or 1.
    if (onLoading)
    {
        // Example: with 1 in force, a load asking for id 0 emits (3, true) and then takes 0; an id
        // of 5 is taken as 1.
        currentButtonId = buttonId == REVISION_3_ID ? REVISION_3_ID : REVISION_4_ID;
    }
}

void CLASS_VERSION_REVISION_WIDGET::SLOT_UpdateButtonId(Bool versionChanged)
{
    if (versionChanged)
    {
        // This toggles between the two ids rather than taking the requested one, e.g. 1 becomes 0
        // after a confirmed request for revision 3.
        currentButtonId = currentButtonId == REVISION_3_ID ? REVISION_4_ID : REVISION_3_ID;
    }
}

void CLASS_VERSION_REVISION_WIDGET::OnRevisionClicked(int id)
{
    // The id in force changes only with the pane's confirmation.
    if (id == currentButtonId)
    {
        return;
    }
    // The clicked radio is already checked while this request waits for the pane's answer.
    emit SIGNAL_VersionChanged(RevisionOfId(id), false);
}
