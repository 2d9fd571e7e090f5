/*
 * Builds a row of four radio buttons in one exclusive group, whose ids 0-3 are the descriptor
 * slots. Each click emits the checked slot through a queued connection; the widget keeps no slot
 * of its own.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

CLASS_BLOCK_DESCRIPTOR_WIDGET::CLASS_BLOCK_DESCRIPTOR_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), boxLayout(nullptr), block1Radio(nullptr),
      block2Radio(nullptr), block3Radio(nullptr), block4Radio(nullptr), blockGroup(nullptr)
{
    // Qualified so the call binds to this class's InitWidget, which replaces the null members set
    // above.
    CLASS_BLOCK_DESCRIPTOR_WIDGET::InitWidget();
}

CLASS_BLOCK_DESCRIPTOR_WIDGET::~CLASS_BLOCK_DESCRIPTOR_WIDGET() = default;

void CLASS_BLOCK_DESCRIPTOR_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    boxLayout = new QHBoxLayout();
    mainLayout->addLayout(boxLayout, 1, 0, 1, 12);
    block1Radio = new QRadioButton(QStringLiteral("Block 1"));
    block2Radio = new QRadioButton(QStringLiteral("Block 2"));
    block3Radio = new QRadioButton(QStringLiteral("Block 3"));
    block4Radio = new QRadioButton(QStringLiteral("Block 4"));
    QRadioButton* radios[4] = {block1Radio, block2Radio, block3Radio, block4Radio};
    for (QRadioButton* radio : radios)
    {
        boxLayout->addWidget(radio, 0);
    }
    // The first slot holds the preferred timing.
    block1Radio->setToolTip(QStringLiteral("Note: This block must be a Detailed Timing Descriptor."));

    blockGroup = new QButtonGroup(this);
    blockGroup->setExclusive(true);
    for (int id = 0; id < 4; ++id)
    {
        // The group id is the slot index the signal carries: "Block 3" has id 2.
        blockGroup->addButton(radios[id], id);
    }
    KitQueued(blockGroup, &QButtonGroup::buttonClicked, this, &CLASS_BLOCK_DESCRIPTOR_WIDGET::OnBlockClicked);
    // Checked without a click, so the initial selection of slot 0 emits nothing.
    block1Radio->setChecked(true);
}

void CLASS_BLOCK_DESCRIPTOR_WIDGET::OnBlockClicked(QAbstractButton*)
{
    // Never -1 here: the group is exclusive and one radio has been checked since InitWidget.
    emit SIGNAL_BlockIndexChanged(blockGroup->checkedId());
}
