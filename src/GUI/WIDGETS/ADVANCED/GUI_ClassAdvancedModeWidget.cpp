/*
 * Builds the advanced editing view: a fixed-width tree on the left, and on the right a scrolled
 * stack holding the base pane at index 0 and one pane per extension. The tree's first top row
 * lists the base block's ten pages; each later top row is a CEA or DisplayID extension. itemTypes
 * and topLevelItems run parallel to the tree's top rows, and each kind's records follow tree
 * order, so GetExtensionIndex and GetTreePosition convert between the two. A block row is added
 * only after its pane adds the block, and a deletion names the block by kind and occurrence,
 * keeping rows and editors in step. Most user actions reach their slots queued.
 */
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"

namespace
{
// The widget of every top row.
const QString TITLE_STYLE =
    QStringLiteral(
        "QWidget {font-family: 'Open Sans'; font-style: normal; font-weight: 400; font-size: 18px; "
        "line-height: 24px; color: rgba(255, 255, 255, 0.7);}") +
    QString(43, QLatin1Char(' ')) + QStringLiteral("QPushButton {padding: 18px;}");
// The widget of every base row and block row.
const QString ROW_STYLE =
    QStringLiteral(
        "QWidget {font-family: 'Open Sans'; font-style: normal; font-weight: 400; font-size: 12px; "
        "line-height: 16px; color: #B3FFFFFF;}") +
    QString(42, QLatin1Char(' ')) +
    QStringLiteral(".QPushButton {background-color: transparent; border-style: none;} "
                   "QPushButton::menu-indicator{ image:none;}");
// Set on each extension's delete button in its title row.
const QString FLAT_BUTTON_STYLE = QStringLiteral("QPushButton {background-color: transparent; border-style: "
                                                 "none;} QPushButton::menu-indicator{ image:none;}");
// Every expand arrow made by MakeArrowButton wears this sheet.
const QString ARROW_BUTTON_STYLE = QStringLiteral(
    "QPushButton {padding: 22px 20px 22px 20px; background-color: transparent; border-style: none;} "
    "QPushButton::menu-indicator{ image:none;}");
// The dim and bright sheets are swapped by the row widgets' hover events, which compare a label's
// sheet with them by text before setting one.
const QString LABEL_DIM_STYLE = QStringLiteral("QLabel {color: #B3FFFFFF; border: none;}");
const QString LABEL_BRIGHT_STYLE = QStringLiteral("QLabel {color: #FFFFFF; border: none;}");
// The up arrow marks an expanded top row and the down arrow a collapsed one; top rows start
// expanded, so arrows start up.
const QString ARROW_UP = QStringLiteral(":/css_icons/arrow_up_8.svg");
const QString ARROW_DOWN = QStringLiteral(":/css_icons/arrow_down_8.svg");
const QString DELETE_ICON = QStringLiteral(":/css_icons/delete.svg");
// A row whose label reads this gets no delete button on hover.
const QString HEADER_NAME = QStringLiteral("Header");
// Left, horizontal centre and vertical centre together.
const Qt::Alignment TITLE_ALIGNMENT = Qt::Alignment(0x85);

// Built in the tree's viewport, where the tree puts it: a finished widget
// moved under the styled window would be styled a second time.
QWidget* MakeTitleWidget(QWidget* viewport, QPushButton* arrow, const QString& text,
                         QPushButton* deleteButton)
{
    // The title is parented to the viewport at once; its layout adopts the arrow, the label and
    // the delete button.
    auto* title = new QWidget(viewport);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    // Stretch 0 for the arrow, 5 for the label and 1 for the delete button: the label takes most
    // of the width left over.
    titleLayout->addWidget(arrow, 0);
    titleLayout->addWidget(new QLabel(text), 5, TITLE_ALIGNMENT);
    // The base title passes no button; every extension title passes one.
    if (deleteButton != nullptr)
    {
        titleLayout->addWidget(deleteButton, 1, TITLE_ALIGNMENT);
    }
    // The sheet is set once the children are in, so it reaches all of them.
    title->setStyleSheet(TITLE_STYLE);
    return title;
}
} // namespace

// What differs between the two kinds of extension.
struct CLASS_ADVANCED_MODE_WIDGET::T_EXTENSION_KIND
{
    QString title;
    QString prompt;
    // Counts every kind including kind 0, the header: the combo lists kinds 1 and up, and the
    // context menu holds an action for every kind with kind 0 hidden.
    SDWord kindCount;
    // name turns a kind into the label of its row; kindOfName turns a row label back into the kind
    // handed to the pane when a block is deleted.
    QString (*name)(SDWord kind);
    SDWord (*kindOfName)(const QString& name);
};

namespace
{
// Wrap each kind lookup so it can be stored in the record's kindOfName pointer.
SDWord CeaKindOfName(const QString& name)
{
    return GetCeaBlockKind(name);
}
SDWord DisplayIdKindOfName(const QString& name)
{
    return GetDisplayIdBlockKind(name);
}
} // namespace

// The two records are built once, on the first call. Any type other than
// ITEM_DISPLAY_ID_EXTENSION, the base included, gets the CEA record, so callers pass an extension
// type.
const CLASS_ADVANCED_MODE_WIDGET::T_EXTENSION_KIND& CLASS_ADVANCED_MODE_WIDGET::KindOf(T_ITEM_TYPE type)
{
    static const T_EXTENSION_KIND cea = {QStringLiteral("CEA Extension"),
                                         QStringLiteral("Add new CEA Block     "), GUI_CEA_BLOCK_COUNT,
                                         &GetCeaBlockName, &CeaKindOfName};
    static const T_EXTENSION_KIND displayId = {
        QStringLiteral("DisplayID Extension"), QStringLiteral("Add new DisplayID Block      "),
        GUI_DISPLAY_ID_BLOCK_COUNT, &GetDisplayIdBlockName, &DisplayIdKindOfName};
    return type == ITEM_DISPLAY_ID_EXTENSION ? displayId : cea;
}

// The same choice as KindOf: anything but DisplayID falls to the CEA list, so where the type
// matters the caller checks it first.
QList<CLASS_ADVANCED_MODE_WIDGET::T_EXTENSION_ITEM>&
CLASS_ADVANCED_MODE_WIDGET::ExtensionsOf(T_ITEM_TYPE type)
{
    return type == ITEM_DISPLAY_ID_EXTENSION ? displayIdExtensions : ceaExtensions;
}

const QList<CLASS_ADVANCED_MODE_WIDGET::T_EXTENSION_ITEM>&
CLASS_ADVANCED_MODE_WIDGET::ExtensionsOf(T_ITEM_TYPE type) const
{
    return type == ITEM_DISPLAY_ID_EXTENSION ? displayIdExtensions : ceaExtensions;
}

// ---------------------------------------------------------------------------
// Row widgets

bool CLASS_ADVANCED_MODE_WIDGET::T_ITEM_WIDGET::event(QEvent* event)
{
    // Hover events reach the row because AddBlockRow sets WA_Hover on it. Enter and leave are
    // consumed here, returning true, and are not handed on to QWidget.
    switch (event->type())
    {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        if (deleteButton != nullptr)
            deleteButton->hide();
        // The same sheet again would style the label again: only a change
        // is set (a row that is shown gets a leave at once).
        if (label != nullptr && label->styleSheet() != LABEL_DIM_STYLE)
            label->setStyleSheet(LABEL_DIM_STYLE);
        return true;
    case QEvent::HoverEnter:
        // The header block is never deleted: its row shows no button.
        if (deleteButton != nullptr && label != nullptr && label->text() != HEADER_NAME)
            deleteButton->show();
        if (label != nullptr && label->styleSheet() != LABEL_BRIGHT_STYLE)
            label->setStyleSheet(LABEL_BRIGHT_STYLE);
        return true;
    default:
        return QWidget::event(event);
    }
}

// The same hover styling for the ten base rows, which have no delete button; InitWidget sets
// WA_Hover on each.
bool CLASS_ADVANCED_MODE_WIDGET::T_ITEM_WIDGET_BASE::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        if (label != nullptr && label->styleSheet() != LABEL_DIM_STYLE)
            label->setStyleSheet(LABEL_DIM_STYLE);
        return true;
    case QEvent::HoverEnter:
        if (label != nullptr && label->styleSheet() != LABEL_BRIGHT_STYLE)
            label->setStyleSheet(LABEL_BRIGHT_STYLE);
        return true;
    default:
        return QWidget::event(event);
    }
}

// ---------------------------------------------------------------------------
// Construction

CLASS_ADVANCED_MODE_WIDGET::CLASS_ADVANCED_MODE_WIDGET(QWidget* parent)
    : QFrame(parent), layout(new QHBoxLayout()),
      addDisplayIdButton(new QPushButton(QIcon(QStringLiteral(":/css_icons/add_button.svg")),
                                         QStringLiteral("DisplayID Extension"))),
      addCeaButton(new QPushButton(QIcon(QStringLiteral(":/css_icons/add_button.svg")),
                                   QStringLiteral("CEA Extension"))),
      tree(new QTreeWidget()), stack(new QStackedWidget()),
      edidWidget(new CLASS_ADVANCED_EDID_WIDGET(nullptr)), scrollArea(nullptr)
{
    // The base pane was made without a parent; InitWidget puts it in the stack and sets up
    // everything else, scrollArea included.
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    InitWidget();
}

CLASS_ADVANCED_MODE_WIDGET::~CLASS_ADVANCED_MODE_WIDGET()
{
    // The "Delete Extension" actions have no parent.
    for (const T_EXTENSION_ITEM& extension : ceaExtensions)
        delete extension.deleteAction;
    for (const T_EXTENSION_ITEM& extension : displayIdExtensions)
        delete extension.deleteAction;
}

// Every arrow starts pointing up, as its top row starts expanded. The click is queued;
// SLOT_ExpandItems finds the row by comparing sender() with each stored arrow.
QPushButton* CLASS_ADVANCED_MODE_WIDGET::MakeArrowButton()
{
    auto* arrow = new QPushButton();
    arrow->setIcon(QIcon(ARROW_UP));
    arrow->setIconSize(QSize(8, 4));
    arrow->setStyleSheet(ARROW_BUTTON_STYLE);
    connect(arrow, &QPushButton::clicked, this, &CLASS_ADVANCED_MODE_WIDGET::SLOT_ExpandItems,
            Qt::QueuedConnection);
    return arrow;
}

void CLASS_ADVANCED_MODE_WIDGET::InitWidget()
{
    // Entry 0 of itemTypes and of topLevelItems is the base row, matching tree position 0; each
    // extension appends to both, so the lists stay parallel to the tree's top rows.
    itemTypes.append(ITEM_EDID_BASE);
    auto* baseItem = new QTreeWidgetItem(QStringList(QString()));
    QPushButton* baseArrow = MakeArrowButton();
    topLevelItems.append({baseItem, ITEM_EDID_BASE, baseArrow});
    QWidget* baseTitle = MakeTitleWidget(tree->viewport(), baseArrow, QStringLiteral("EDID Base"), nullptr);

    tree->setRootIsDecorated(false);
    tree->setAutoScroll(true);
    tree->setIndentation(0);
    tree->setContentsMargins(0, 0, 0, 0);

    auto* addFrame = new QFrame();
    auto* addLayout = new QHBoxLayout(addFrame);
    addLayout->setContentsMargins(0, 0, 0, 0);
    addLayout->addWidget(addCeaButton);
    addLayout->addWidget(addDisplayIdButton);
    // The style sheet selects the buttons by these names (crossed on purpose:
    // it gives both the same rule).
    addCeaButton->setObjectName(QStringLiteral("AddButtonDisplayId"));
    addDisplayIdButton->setObjectName(QStringLiteral("AddButtonCea"));
    addFrame->setObjectName(QStringLiteral("AddExtension"));
    connect(addCeaButton, &QPushButton::clicked, this, &CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateCeaExtension,
            Qt::QueuedConnection);
    connect(addDisplayIdButton, &QPushButton::clicked, this,
            &CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateDisplayIdExtension, Qt::QueuedConnection);

    // One row per base page, in page order, so a row's child index under the base item is its page
    // number, as SLOT_ChangeWidget and PrepareEditorOfRow use it.
    for (SDWord i = 0; i < GUI_EDID_BLOCK_COUNT; ++i)
    {
        auto* row = new T_ITEM_WIDGET_BASE();
        auto* rowLayout = new QHBoxLayout();
        row->item = new QTreeWidgetItem(baseItem, QStringList(QString()));
        row->label = new QLabel(GetEdidBlockName(i));
        row->label->setFixedHeight(30);
        row->setLayout(rowLayout);
        row->setStyleSheet(ROW_STYLE);
        rowLayout->setContentsMargins(48, 0, 0, 0);
        rowLayout->addWidget(row->label, 0);
        // Without WA_Hover the row would get no HoverEnter or HoverLeave events.
        row->setAttribute(Qt::WA_Hover);
        baseRows.append(row);
    }

    tree->insertTopLevelItem(0, baseItem);
    tree->header()->hide();
    tree->setItemWidget(baseItem, 0, baseTitle);
    // An item takes its widget once it is in the tree.
    for (T_ITEM_WIDGET_BASE* row : baseRows)
    {
        tree->setItemWidget(row->item, 0, row);
    }
    // Expanded from the start, as the up arrow of its title shows.
    baseItem->setExpanded(true);

    // A right click in the tree goes to ShowExtensionMenu, which opens a menu only over an
    // extension's rows.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            &CLASS_ADVANCED_MODE_WIDGET::ShowExtensionMenu, Qt::QueuedConnection);
    // Queued: the slot reads the tree's current row and current item when it runs, not only the
    // item that was clicked.
    connect(
        tree, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item, int column) { SLOT_ChangeWidget(item, column); }, Qt::QueuedConnection);
    // Direct: the editor of a selected row is there when the click returns.
    connect(tree, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item, int) { PrepareEditorOfRow(item); });
    // Also fires for keyboard moves and for setCurrentItem in AddBlockRow, where holdingEditors
    // can keep the editor unbuilt.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { PrepareEditorOfRow(current); });

    // The base pane is index 0 of the stack; extension panes follow in creation order.
    stack->addWidget(edidWidget);
    stack->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea();
    scrollArea->setWidget(stack);
    // Resizable, so the stack is sized to the scroll area's viewport and scrolls only when it
    // needs more room.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::Alignment(0x21));
    scrollArea->setContentsMargins(0, 0, 0, 0);
    scrollArea->setFrameShape(QFrame::NoFrame);
    setFrameShape(QFrame::NoFrame);
    addFrame->setFrameShape(QFrame::NoFrame);

    // Active anywhere in the window; the handler acts only when the tree's current item is a
    // deletable block row.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Del"), QKeySequence::NativeText), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this,
            &CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteExtensionBlockShortcut, Qt::QueuedConnection);

    auto* leftColumn = new QVBoxLayout();
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    leftColumn->addWidget(tree);
    leftColumn->addWidget(addFrame);
    // The tree and the add buttons share one fixed width so the left column lines up.
    tree->setFixedWidth(288);
    addFrame->setFixedWidth(288);
    layout->setSpacing(0);
    layout->addLayout(leftColumn, 0);
    layout->addWidget(scrollArea, 0);
}

// ---------------------------------------------------------------------------
// Accessors and index conversions

SDWord CLASS_ADVANCED_MODE_WIDGET::GetExtensionCount() const
{
    // itemTypes holds the base entry plus one per extension: the base, two CEA and one DisplayID
    // give 3.
    return static_cast<SDWord>(itemTypes.size()) - 1;
}

// Each CEA record's pane was made as a CLASS_ADVANCED_CEA_WIDGET in CreateExtension, which the
// cast relies on; the list is in tree order.
QList<CLASS_ADVANCED_CEA_WIDGET*> CLASS_ADVANCED_MODE_WIDGET::GetCeaWidgets() const
{
    QList<CLASS_ADVANCED_CEA_WIDGET*> panes;
    for (const T_EXTENSION_ITEM& extension : ceaExtensions)
        panes.append(static_cast<CLASS_ADVANCED_CEA_WIDGET*>(extension.pane));
    return panes;
}

QList<CLASS_ADVANCED_DISPLAYID_WIDGET*> CLASS_ADVANCED_MODE_WIDGET::GetDisplayIdWidgets() const
{
    QList<CLASS_ADVANCED_DISPLAYID_WIDGET*> panes;
    for (const T_EXTENSION_ITEM& extension : displayIdExtensions)
        panes.append(static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(extension.pane));
    return panes;
}

// Counts extensions of the same type above the given tree position, which is that extension's
// index in its list when the position holds that type. With itemTypes [base, CEA, DisplayID, CEA],
// position 3 and CEA give 1. The base type, any other type or a position outside the list gives
// -1.
SDWord CLASS_ADVANCED_MODE_WIDGET::GetExtensionIndex(SDWord treePosition, T_ITEM_TYPE type) const
{
    if ((type != ITEM_CEA_EXTENSION && type != ITEM_DISPLAY_ID_EXTENSION) || treePosition < 0 ||
        treePosition >= itemTypes.size())
    {
        return -1;
    }
    SDWord count = 0;
    for (SDWord i = 0; i < treePosition; ++i)
    {
        if (itemTypes.at(i) == type)
            ++count;
    }
    return count;
}

// The inverse: walks itemTypes counting entries of the type until the count reaches index. In the
// same example, CEA index 1 gives position 3; an index past the last extension of that type gives
// -1.
SDWord CLASS_ADVANCED_MODE_WIDGET::GetTreePosition(SDWord index, T_ITEM_TYPE type) const
{
    if (type != ITEM_CEA_EXTENSION && type != ITEM_DISPLAY_ID_EXTENSION)
    {
        return -1;
    }
    SDWord count = 0;
    for (SDWord k = 0; k < itemTypes.size(); ++k)
    {
        if (itemTypes.at(k) == type)
        {
            if (count == index)
                return k;
            ++count;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Extensions

void CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateCeaExtension()
{
    CreateExtension(ITEM_CEA_EXTENSION);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateDisplayIdExtension()
{
    CreateExtension(ITEM_DISPLAY_ID_EXTENSION);
}

// Order matters: itemTypes, topLevelItems and the tree each get the new entry at the end, keeping
// one position for all three, and the record joins its list before the header block is created,
// since CreateBlockFromAction finds the extension by searching that list.
void CLASS_ADVANCED_MODE_WIDGET::CreateExtension(T_ITEM_TYPE type)
{
    const T_EXTENSION_KIND& kind = KindOf(type);
    itemTypes.append(type);

    QWidget* pane = nullptr;
    if (type == ITEM_CEA_EXTENSION)
    {
        auto* cea = new CLASS_ADVANCED_CEA_WIDGET(nullptr);
        // Every change inside the pane reaches the rest of the program as
        // SIGNAL_VerifyEdidValidity, on a later pass of the event loop.
        connect(cea, &CLASS_ADVANCED_CEA_WIDGET::SIGNAL_ConfigurationChanged, this,
                &CLASS_ADVANCED_MODE_WIDGET::SIGNAL_VerifyEdidValidity, Qt::QueuedConnection);
        pane = cea;
    }
    else
    {
        auto* displayId = new CLASS_ADVANCED_DISPLAYID_WIDGET(nullptr);
        connect(displayId, &CLASS_ADVANCED_DISPLAYID_WIDGET::SIGNAL_ConfigurationChanged, this,
                &CLASS_ADVANCED_MODE_WIDGET::SIGNAL_VerifyEdidValidity, Qt::QueuedConnection);
        pane = displayId;
    }
    // The new pane is added to the stack and shown at once.
    stack->addWidget(pane);
    stack->setCurrentWidget(pane);

    auto* item = new QTreeWidgetItem(QStringList(QString()));
    QPushButton* arrow = MakeArrowButton();
    topLevelItems.append({item, type, arrow});

    auto* deleteButton = new QPushButton(QIcon(DELETE_ICON), QString());
    QWidget* title = MakeTitleWidget(tree->viewport(), arrow, kind.title, deleteButton);
    tree->addTopLevelItem(item);
    tree->setItemWidget(item, 0, title);

    T_EXTENSION_ITEM extension;
    extension.pane = pane;
    extension.deleteButton = deleteButton;
    // The combo row is child 0 of the extension's top item; block rows follow from child 1, so
    // pane row r is child r + 1.
    extension.comboItem = new QTreeWidgetItem(item, QStringList(QString()));
    auto* comboFrame = new QFrame(tree->viewport());
    auto* comboLayout = new QHBoxLayout(comboFrame);
    extension.addBlockCombo = new QComboBox();
    // Focus by tab and click only, and the wheel filter: turning the wheel
    // over the list never adds a block.
    extension.addBlockCombo->setFocusPolicy(Qt::StrongFocus);
    extension.addBlockCombo->installEventFilter(this);
    comboFrame->setStyleSheet(QStringLiteral(".QFrame {background: rgba(255, 255, 255, 0.04)}"));
    comboLayout->setContentsMargins(12, 12, 12, 12);
    comboLayout->addWidget(extension.addBlockCombo);
    // The prompt takes combo index 0 and kind k takes index k, so a chosen index is also the kind
    // and the index of its action in addBlockActions.
    extension.addBlockCombo->addItem(kind.prompt);
    for (SDWord k = 1; k < kind.kindCount; ++k)
    {
        extension.addBlockCombo->addItem(kind.name(k));
    }
    tree->setItemWidget(extension.comboItem, 0, comboFrame);

    // The menus and add actions are owned by this widget; the delete action has no parent and the
    // destructor deletes it.
    extension.contextMenu = new QMenu(this);
    extension.deleteAction = new QAction(QStringLiteral("Delete Extension"));
    extension.addBlockMenu = new QMenu(kind.prompt, this);
    extension.contextMenu->addMenu(extension.addBlockMenu);
    extension.contextMenu->addAction(extension.deleteAction);
    for (SDWord k = 0; k < kind.kindCount; ++k)
    {
        // One action per kind, kind 0 included, in kind order: an action's index in this list is
        // its kind.
        extension.addBlockActions.append(new QAction(kind.name(k), this));
    }
    item->setExpanded(true);
    // The header action is hidden in the menu so the user cannot pick a second header;
    // CreateExtension still hands it to CreateBlockFromAction below.
    extension.addBlockActions.at(0)->setVisible(false);
    extension.addBlockMenu->addActions(extension.addBlockActions);

    if (type == ITEM_CEA_EXTENSION)
    {
        // Choosing in the combo goes through AddBlockFromCombo, which triggers the matching menu
        // action; the menu's triggered signal then adds the block.
        connect(extension.addBlockCombo, &QComboBox::currentIndexChanged, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_AddCeaBlockFromCombo, Qt::QueuedConnection);
        connect(extension.addBlockMenu, &QMenu::triggered, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateCeaBlock, Qt::QueuedConnection);
        // DeleteExtensionByAction acts only when the action is a record's delete action; any other
        // action from this menu matches no record and does nothing.
        connect(extension.contextMenu, &QMenu::triggered, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteCeaExtension, Qt::QueuedConnection);
        connect(deleteButton, &QPushButton::clicked, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_ButtonDeleteCeaExtension, Qt::QueuedConnection);
    }
    else
    {
        connect(extension.addBlockCombo, &QComboBox::currentIndexChanged, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_AddDisplayIdBlockFromCombo, Qt::QueuedConnection);
        connect(extension.addBlockMenu, &QMenu::triggered, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateDisplayIDBlock, Qt::QueuedConnection);
        connect(extension.contextMenu, &QMenu::triggered, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteDisplayIdExtension, Qt::QueuedConnection);
        connect(deleteButton, &QPushButton::clicked, this,
                &CLASS_ADVANCED_MODE_WIDGET::SLOT_ButtonDeleteDisplayIdExtension, Qt::QueuedConnection);
    }
    deleteButton->setStyleSheet(FLAT_BUTTON_STYLE);

    // The record is copied into the list; the pointers it holds name the same objects.
    QAction* headerAction = extension.addBlockActions.at(0);
    ExtensionsOf(type).append(extension);
    // The header block at once: its row becomes the first block row.
    CreateBlockFromAction(type, headerAction);
}

void CLASS_ADVANCED_MODE_WIDGET::DeleteCeaExtension(SDWord treePosition, SDWord index)
{
    DeleteExtension(ITEM_CEA_EXTENSION, treePosition, index);
}

void CLASS_ADVANCED_MODE_WIDGET::DeleteDisplayIdExtension(SDWord treePosition, SDWord index)
{
    DeleteExtension(ITEM_DISPLAY_ID_EXTENSION, treePosition, index);
}

// Does nothing unless the position is an extension row of the given type (position 0 is the base
// and never deleted) and the index is in range; callers derive the index from the position or the
// reverse.
void CLASS_ADVANCED_MODE_WIDGET::DeleteExtension(T_ITEM_TYPE type, SDWord treePosition, SDWord index)
{
    QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    if (treePosition < 1 || treePosition >= itemTypes.size() || itemTypes.at(treePosition) != type ||
        index < 0 || index >= extensions.size())
    {
        return;
    }
    // A copy, because the list entry is removed only at the end.
    T_EXTENSION_ITEM extension = extensions.at(index);

    // The row widgets leave their items before the items go.
    for (T_ITEM_WIDGET* row : extension.rows)
    {
        tree->removeItemWidget(row->item, 0);
    }
    // Deleting the top item also deletes its child items, the combo row and the block rows.
    delete tree->takeTopLevelItem(treePosition);
    // topLevelItems and, below, itemTypes lose the same position, keeping them parallel with the
    // tree.
    topLevelItems.removeAt(treePosition);

    // No further configuration change of the pane reaches this widget.
    disconnect(extension.pane, nullptr, this, nullptr);
    stack->removeWidget(extension.pane);
    itemTypes.removeAt(treePosition);

    // The widgets and actions are deleted on a later pass of the event loop.
    extension.addBlockMenu->deleteLater();
    extension.deleteButton->deleteLater();
    for (QAction* action : extension.addBlockActions)
    {
        action->deleteLater();
    }
    extension.contextMenu->deleteLater();
    extension.pane->deleteLater();
    for (T_ITEM_WIDGET* row : extension.rows)
    {
        row->deleteLater();
    }
    extension.deleteAction->deleteLater();
    extensions.removeAt(index);
    // Tells the rest of the program the EDID changed, as after any change of blocks.
    emit SIGNAL_VerifyEdidValidity();
}

// Finds the extension whose delete action was triggered and deletes it at its tree position.
void CLASS_ADVANCED_MODE_WIDGET::DeleteExtensionByAction(T_ITEM_TYPE type, QAction* action)
{
    const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    for (SDWord n = 0; n < extensions.size(); ++n)
    {
        if (extensions.at(n).deleteAction == action)
        {
            DeleteExtension(type, GetTreePosition(n, type), n);
            return;
        }
    }
}

// The button is the sender of the queued click; its extension is found by comparing it with each
// record's delete button.
void CLASS_ADVANCED_MODE_WIDGET::DeleteExtensionByButton(T_ITEM_TYPE type)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == nullptr)
        return;
    const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    for (SDWord n = 0; n < extensions.size(); ++n)
    {
        if (extensions.at(n).deleteButton == button)
        {
            DeleteExtension(type, GetTreePosition(n, type), n);
            return;
        }
    }
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteCeaExtension(QAction* action)
{
    DeleteExtensionByAction(ITEM_CEA_EXTENSION, action);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteDisplayIdExtension(QAction* action)
{
    DeleteExtensionByAction(ITEM_DISPLAY_ID_EXTENSION, action);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_ButtonDeleteCeaExtension()
{
    DeleteExtensionByButton(ITEM_CEA_EXTENSION);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_ButtonDeleteDisplayIdExtension()
{
    DeleteExtensionByButton(ITEM_DISPLAY_ID_EXTENSION);
}

void CLASS_ADVANCED_MODE_WIDGET::ClearAll()
{
    // While set, the selection changes caused by the removals build no editors.
    holdingEditors = true;
    // Position 1 always holds the first remaining extension, which is index 0 of its kind: [base,
    // DisplayID, CEA] deletes DisplayID 0 at position 1, then CEA 0 at position 1. Any other type
    // ends the loop.
    while (itemTypes.size() > 1)
    {
        const T_ITEM_TYPE type = itemTypes.at(1);
        if (type != ITEM_CEA_EXTENSION && type != ITEM_DISPLAY_ID_EXTENSION)
            break;
        DeleteExtension(type, 1, 0);
    }
    // The old pane leaves the stack at once, so the new one is page 0 from
    // now on; it is destroyed on a later pass of the event loop.
    stack->removeWidget(edidWidget);
    edidWidget->deleteLater();
    // Built in its place: a finished pane moved under the styled window
    // would have every one of its widgets polished a second time.
    edidWidget = new CLASS_ADVANCED_EDID_WIDGET(stack);
    stack->addWidget(edidWidget);
    holdingEditors = false;
    // Emitted once every extension is gone and the base pane is a fresh one.
    emit SIGNAL_VerifyEdidValidity();
}

// ---------------------------------------------------------------------------
// Navigation

void CLASS_ADVANCED_MODE_WIDGET::SLOT_ChangeWidget(QTreeWidgetItem* item, SDWord column)
{
    Q_UNUSED(column);
    if (item == nullptr)
        return;
    QTreeWidgetItem* parentItem = item->parent();
    // The tree's current row and item as they stand when the slot runs.
    const SDWord currentRow = tree->currentIndex().row();
    QTreeWidgetItem* currentParent = tree->currentItem() != nullptr ? tree->currentItem()->parent() : nullptr;

    SDWord k = -1;
    for (SDWord i = 0; i < topLevelItems.size(); ++i)
    {
        if (topLevelItems.at(i).item == parentItem)
        {
            k = i;
            break;
        }
    }
    if (k < 0)
        return;
    const T_ITEM_TYPE type = topLevelItems.at(k).type;
    // For the base, the current row is the page number (see InitWidget).
    if (type == ITEM_EDID_BASE)
    {
        stack->setCurrentWidget(edidWidget);
        edidWidget->SLOT_ChangeWidget(currentRow);
        return;
    }
    const SDWord n = GetExtensionIndex(k, type);
    const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    if (n < 0 || n >= extensions.size())
        return;
    const T_EXTENSION_ITEM& extension = extensions.at(n);
    // A row under the same top item as the current one uses the current row; otherwise the last
    // block row. With three block rows, children 1 to 3, the fallback 3 is pane row 2. Child 0,
    // the combo row, gives no pane row, and the pane is shown on whatever row it had.
    const SDWord row = parentItem == currentParent ? currentRow : static_cast<SDWord>(extension.rows.size());
    // The pane learns its row before it is shown, so showing it builds only
    // the editor of that row.
    const bool known = row >= 1 && row - 1 < extension.rows.size();
    if (known)
    {
        if (type == ITEM_CEA_EXTENSION)
            static_cast<CLASS_ADVANCED_CEA_WIDGET*>(extension.pane)->SLOT_ChangeWidget(row - 1);
        else
            static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(extension.pane)->SLOT_ChangeWidget(row - 1);
    }
    stack->setCurrentWidget(extension.pane);
    if (known)
    {
        // The selection follows the row whose editor is shown.
        tree->setCurrentItem(extension.rows.at(row - 1)->item);
    }
}

// Called directly on press and on every change of current item, so the editor is built before the
// queued click is handled. Does nothing for top rows or while holdingEditors is set.
void CLASS_ADVANCED_MODE_WIDGET::PrepareEditorOfRow(QTreeWidgetItem* item)
{
    if (item == nullptr || item->parent() == nullptr || holdingEditors)
        return;
    SDWord k = -1;
    for (SDWord i = 0; i < topLevelItems.size(); ++i)
    {
        if (topLevelItems.at(i).item == item->parent())
            k = i;
    }
    if (k < 0)
        return;
    const T_ITEM_TYPE type = topLevelItems.at(k).type;
    // Under the base the child index is the page number; under an extension the child index minus
    // one is the pane row.
    const SDWord row = item->parent()->indexOfChild(item);
    if (type == ITEM_EDID_BASE)
    {
        edidWidget->PreparePage(row);
        return;
    }
    const SDWord n = GetExtensionIndex(k, type);
    if (n < 0 || n >= ExtensionsOf(type).size())
        return;
    // Child 0 is the combo row, child 1 the header row (pane row 0).
    if (type == ITEM_CEA_EXTENSION)
        static_cast<CLASS_ADVANCED_CEA_WIDGET*>(ExtensionsOf(type).at(n).pane)->PrepareRow(row - 1);
    else
        static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(ExtensionsOf(type).at(n).pane)->PrepareRow(row - 1);
}

// Toggles the top row whose arrow was clicked and turns the arrow to match.
void CLASS_ADVANCED_MODE_WIDGET::SLOT_ExpandItems()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == nullptr)
        return;
    for (const T_TOP_LEVEL_ITEM& top : topLevelItems)
    {
        if (top.expandButton == button)
        {
            const bool expanded = !top.item->isExpanded();
            top.item->setExpanded(expanded);
            button->setIcon(QIcon(expanded ? ARROW_UP : ARROW_DOWN));
            return;
        }
    }
}

// The menu opens only over an extension's combo row or block rows; base rows and title rows open
// none.
void CLASS_ADVANCED_MODE_WIDGET::ShowExtensionMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (item == nullptr)
        return;
    for (T_ITEM_TYPE type : {ITEM_CEA_EXTENSION, ITEM_DISPLAY_ID_EXTENSION})
    {
        for (const T_EXTENSION_ITEM& extension : ExtensionsOf(type))
        {
            bool found = extension.comboItem == item;
            for (const T_ITEM_WIDGET* row : extension.rows)
                found = found || row->item == item;
            if (found)
            {
                extension.contextMenu->popup(tree->viewport()->mapToGlobal(pos));
                return;
            }
        }
    }
}

// A wheel event over a combo without focus is swallowed by returning true; everything else goes on
// unfiltered.
bool CLASS_ADVANCED_MODE_WIDGET::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo != nullptr && !combo->hasFocus())
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Adding and deleting blocks

void CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateCeaBlock(QAction* action)
{
    CreateBlockFromAction(ITEM_CEA_EXTENSION, action);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_CreateDisplayIDBlock(QAction* action)
{
    CreateBlockFromAction(ITEM_DISPLAY_ID_EXTENSION, action);
}

// The extension is the one whose action list holds the action, and the action's index is the block
// kind. Its pane is shown first, then the block is added; an action no record holds does nothing.
void CLASS_ADVANCED_MODE_WIDGET::CreateBlockFromAction(T_ITEM_TYPE type, QAction* action)
{
    const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    for (SDWord n = 0; n < extensions.size(); ++n)
    {
        const SDWord kind = static_cast<SDWord>(extensions.at(n).addBlockActions.indexOf(action));
        if (kind < 0)
            continue;
        const SDWord treePosition = GetTreePosition(n, type);
        if (treePosition < 0)
            return;
        stack->setCurrentWidget(extensions.at(n).pane);
        if (type == ITEM_CEA_EXTENSION)
            AddCeaBlock(treePosition, n, static_cast<T_GUI_CEA_BLOCKS>(kind));
        else
            AddDisplayIdBlock(treePosition, n, static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind));
        emit SIGNAL_VerifyEdidValidity();
        return;
    }
}

// The pane may refuse the block, and then no row is added, keeping rows and editors in step.
void CLASS_ADVANCED_MODE_WIDGET::AddCeaBlock(SDWord treePosition, SDWord extension, T_GUI_CEA_BLOCKS type)
{
    if (extension < 0 || extension >= ceaExtensions.size())
        return;
    auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(ceaExtensions.at(extension).pane);
    if (!pane->CreateBlock(type))
        return;
    AddBlockRow(ITEM_CEA_EXTENSION, treePosition, extension, GetCeaBlockName(type));
}

void CLASS_ADVANCED_MODE_WIDGET::AddDisplayIdBlock(SDWord treePosition, SDWord extension,
                                                   T_GUI_DISPLAY_ID_BLOCKS type)
{
    if (extension < 0 || extension >= displayIdExtensions.size())
        return;
    // A value that is no kind creates no editor, so it gets no row either:
    // rows and editors stay in step.
    if (static_cast<DWord>(type) >= static_cast<DWord>(GUI_DISPLAY_ID_BLOCK_COUNT))
        return;
    auto* pane = static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(displayIdExtensions.at(extension).pane);
    pane->CreateBlock(type);
    AddBlockRow(ITEM_DISPLAY_ID_EXTENSION, treePosition, extension, GetDisplayIdBlockName(type));
}

// For a block the loader read: the pane takes the fill, write and output functions, and the row is
// added without showing or building its editor.
void CLASS_ADVANCED_MODE_WIDGET::AddLoadedCeaBlock(SDWord treePosition, SDWord extension,
                                                   T_GUI_CEA_BLOCKS type,
                                                   CLASS_ADVANCED_CEA_WIDGET::T_FILL fill,
                                                   CLASS_ADVANCED_CEA_WIDGET::T_WRITE write,
                                                   CLASS_ADVANCED_CEA_WIDGET::T_OUTPUT output)
{
    if (extension < 0 || extension >= ceaExtensions.size())
        return;
    auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(ceaExtensions.at(extension).pane);
    if (!pane->AddLoadedBlock(type, std::move(fill), std::move(write), std::move(output)))
        return;
    AddBlockRow(ITEM_CEA_EXTENSION, treePosition, extension, GetCeaBlockName(type), false);
}

void CLASS_ADVANCED_MODE_WIDGET::AddLoadedDisplayIdBlock(SDWord treePosition, SDWord extension,
                                                         T_GUI_DISPLAY_ID_BLOCKS type,
                                                         CLASS_ADVANCED_DISPLAYID_WIDGET::T_FILL fill,
                                                         CLASS_ADVANCED_DISPLAYID_WIDGET::T_WRITE write,
                                                         CLASS_ADVANCED_DISPLAYID_WIDGET::T_OUTPUT output)
{
    if (extension < 0 || extension >= displayIdExtensions.size())
        return;
    auto* pane = static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(displayIdExtensions.at(extension).pane);
    if (!pane->AddLoadedBlock(type, std::move(fill), std::move(write), std::move(output)))
        return;
    AddBlockRow(ITEM_DISPLAY_ID_EXTENSION, treePosition, extension, GetDisplayIdBlockName(type), false);
}

// Adds a tree row for the block the pane has just appended, so the row's index among the
// extension's rows equals the editor's index in the pane.
void CLASS_ADVANCED_MODE_WIDGET::AddBlockRow(T_ITEM_TYPE type, SDWord treePosition, SDWord extension,
                                             const QString& name, Bool show)
{
    if (treePosition < 0 || treePosition >= topLevelItems.size())
        return;
    T_EXTENSION_ITEM& record = ExtensionsOf(type)[extension];
    auto* row = new T_ITEM_WIDGET();
    // In the tree's viewport from the start, where the tree puts it: a
    // finished row moved under the styled window would be styled again.
    row->setParent(tree->viewport());
    // A child of the extension's top item, after the combo row and the earlier block rows.
    row->item = new QTreeWidgetItem(topLevelItems.at(treePosition).item, QStringList(QString()));
    row->deleteButton = new QPushButton(QIcon(DELETE_ICON), QString());
    // Hidden until hovered (see T_ITEM_WIDGET::event).
    row->deleteButton->hide();
    auto* rowLayout = new QHBoxLayout();
    rowLayout->setContentsMargins(48, 0, 0, 0);
    row->setLayout(rowLayout);
    row->label = new QLabel(name);
    rowLayout->addWidget(row->label, 5, Qt::AlignLeft);
    rowLayout->addWidget(row->deleteButton, 1, Qt::AlignLeft);
    row->setStyleSheet(ROW_STYLE);
    row->setFixedHeight(30);
    tree->setItemWidget(row->item, 0, row);
    row->setAttribute(Qt::WA_Hover);
    connect(row->deleteButton, &QPushButton::clicked, this,
            &CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteExtensionBlock, Qt::QueuedConnection);
    record.rows.append(row);
    // For a loaded block, holdingEditors keeps the currentItemChanged handler from building the
    // editor while the row is selected.
    holdingEditors = !show;
    tree->setCurrentItem(row->item);
    holdingEditors = false;
    // The new row's index, which is the pane row of the block just added.
    const SDWord editorIndex = static_cast<SDWord>(record.rows.size()) - 1;
    if (type == ITEM_CEA_EXTENSION)
    {
        auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(record.pane);
        // Shown: the pane switches to the editor and builds it. Not shown: the pane only records
        // the row.
        if (show)
            pane->SLOT_ChangeWidget(editorIndex);
        else
            pane->SetCurrentRow(editorIndex);
    }
    else
    {
        auto* pane = static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(record.pane);
        if (show)
            pane->SLOT_ChangeWidget(editorIndex);
        else
            pane->SetCurrentRow(editorIndex);
    }
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_AddCeaBlockFromCombo(SDWord currentIndex)
{
    AddBlockFromCombo(ITEM_CEA_EXTENSION, currentIndex);
}

void CLASS_ADVANCED_MODE_WIDGET::SLOT_AddDisplayIdBlockFromCombo(SDWord currentIndex)
{
    AddBlockFromCombo(ITEM_DISPLAY_ID_EXTENSION, currentIndex);
}

// Only an index above 0, which is a kind, adds a block; the prompt index is ignored.
void CLASS_ADVANCED_MODE_WIDGET::AddBlockFromCombo(T_ITEM_TYPE type, SDWord currentIndex)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (combo == nullptr || currentIndex <= 0)
        return;
    // Back to the prompt; the change it emits is ignored on its later pass.
    combo->setCurrentIndex(0);
    for (const T_EXTENSION_ITEM& extension : ExtensionsOf(type))
    {
        // Index k triggers action k of the extension that owns the combo, which is kind k:
        // choosing index 2 adds a block of kind 2.
        if (extension.addBlockCombo == combo && currentIndex < extension.addBlockActions.size())
        {
            // The menu that holds the action emits triggered(action), which
            // adds the block on a later pass.
            extension.addBlockActions.at(currentIndex)->trigger();
        }
    }
}

// Returns how many rows before the given row carry the same label: the occurrence of that block
// among blocks of its kind, as the pane's DeleteBlock takes it. With labels [Header, A, B, A], row
// 3 and name A give 1. An empty name takes the label of the tree's current row when that row
// belongs to this extension. A bad type, extension or row gives -1.
SDWord CLASS_ADVANCED_MODE_WIDGET::CountSameNamedBlocks(T_ITEM_TYPE type, SDWord extension, SDWord row,
                                                        QString name) const
{
    if (type != ITEM_CEA_EXTENSION && type != ITEM_DISPLAY_ID_EXTENSION)
        return -1;
    const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
    if (extension < 0 || extension >= extensions.size())
        return -1;
    const QList<T_ITEM_WIDGET*>& rows = extensions.at(extension).rows;
    if (rows.isEmpty() || row < 0 || row >= rows.size())
        return -1;
    if (name.isEmpty())
    {
        QTreeWidgetItem* current = tree->currentItem();
        for (const T_ITEM_WIDGET* candidate : rows)
        {
            if (candidate->item == current)
                name = candidate->label->text();
        }
    }
    SDWord count = 0;
    for (SDWord i = 0; i < row; ++i)
    {
        if (rows.at(i)->label->text() == name)
            ++count;
    }
    return count;
}

// The pane deletes the block first, named by kind and occurrence, then the row at the same index
// goes, so later rows and editors shift down together.
void CLASS_ADVANCED_MODE_WIDGET::DeleteBlockRow(T_ITEM_TYPE type, SDWord extension, SDWord d,
                                                SDWord occurrence, const QString& label)
{
    T_EXTENSION_ITEM& record = ExtensionsOf(type)[extension];
    // The label turns back into the kind through the record's kindOfName.
    const SDWord kind = KindOf(type).kindOfName(label);
    if (type == ITEM_CEA_EXTENSION)
        static_cast<CLASS_ADVANCED_CEA_WIDGET*>(record.pane)
            ->DeleteBlock(static_cast<T_GUI_CEA_BLOCKS>(kind), occurrence);
    else
        static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(record.pane)
            ->DeleteBlock(static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind), occurrence);

    T_ITEM_WIDGET* row = record.rows.takeAt(d);
    tree->removeItemWidget(row->item, 0);
    // Deleting the item takes it out of the tree; the row widget goes on a later pass.
    delete row->item;
    row->deleteLater();

    // The last remaining row is shown next; both callers refuse to delete the header row, so at
    // least one row is left.
    QTreeWidgetItem* last = record.rows.isEmpty() ? nullptr : record.rows.last()->item;
    SLOT_ChangeWidget(last, -1);
    emit SIGNAL_VerifyEdidValidity();
}

// The sender is a row's delete button; that row's index d is also the pane row.
void CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteExtensionBlock()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == nullptr)
        return;
    for (T_ITEM_TYPE type : {ITEM_CEA_EXTENSION, ITEM_DISPLAY_ID_EXTENSION})
    {
        const QList<T_EXTENSION_ITEM>& extensions = ExtensionsOf(type);
        for (SDWord n = 0; n < extensions.size(); ++n)
        {
            const QList<T_ITEM_WIDGET*>& rows = extensions.at(n).rows;
            for (SDWord d = 0; d < rows.size(); ++d)
            {
                if (rows.at(d)->deleteButton != button)
                    continue;
                // The header block is never deleted.
                if (d == 0)
                    return;
                const QString label = rows.at(d)->label->text();
                const SDWord occurrence = CountSameNamedBlocks(type, n, d, label);
                if (occurrence < 0)
                    return;
                DeleteBlockRow(type, n, d, occurrence, label);
                return;
            }
        }
    }
}

// The Del key deletes the block of the tree's current row, found from the row's child index
// instead of from a button.
void CLASS_ADVANCED_MODE_WIDGET::SLOT_DeleteExtensionBlockShortcut()
{
    QTreeWidgetItem* current = tree->currentItem();
    if (current == nullptr || current->parent() == nullptr)
        return;
    SDWord k = -1;
    for (SDWord i = 0; i < topLevelItems.size(); ++i)
    {
        if (topLevelItems.at(i).item == current->parent())
            k = i;
    }
    if (k < 0)
        return;
    const T_ITEM_TYPE type = topLevelItems.at(k).type;
    const SDWord n = GetExtensionIndex(k, type);
    if (n < 0 || n >= ExtensionsOf(type).size())
        return;
    const SDWord r = current->parent()->indexOfChild(current);
    // Child 0 is the combo row and child 1 the header row.
    if (r < 2 || r - 1 >= ExtensionsOf(type).at(n).rows.size())
        return;
    // An empty name makes the count use the current row's label, and the current row is this row.
    const SDWord occurrence = CountSameNamedBlocks(type, n, r - 1, QString());
    if (occurrence < 0)
        return;
    const QString label = ExtensionsOf(type).at(n).rows.at(r - 1)->label->text();
    DeleteBlockRow(type, n, r - 1, occurrence, label);
}
