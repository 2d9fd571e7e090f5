#ifndef GUI_CLASSADVANCEDMODEWIDGET_H
#define GUI_CLASSADVANCEDMODEWIDGET_H

// The screen of the advanced mode: on the left a tree of the EDID's parts
// ("EDID Base" with its ten sections, then one row per extension with its
// add-block combo and one row per data block) over the two add-extension
// buttons; on the right, in a scroll area, a stack of panes (the base-block
// pane, then one pane per extension in tree order) showing the editor of the
// chosen row.
//
// A block row stores neither its kind nor its editor: the kind is the one
// whose display name equals the row's label, and the editor is the k-th of
// that kind in the pane, k counting the rows of the same label above it.

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ADVANCED_EDID_WIDGET;
class QScrollArea;

class CLASS_ADVANCED_MODE_WIDGET : public QFrame
{
    Q_OBJECT

public:
    enum T_ITEM_TYPE : SDWord
    {
        ITEM_EDID_BASE = 0,
        ITEM_CEA_EXTENSION = 1,
        ITEM_DISPLAY_ID_EXTENSION = 2
    };

    // The widget of one block row: its label and the delete button that
    // shows while the pointer is over the row (never on the header row).
    class T_ITEM_WIDGET : public QWidget
    {
    public:
        T_ITEM_WIDGET() = default;
        ~T_ITEM_WIDGET() override = default;
        QTreeWidgetItem* item = nullptr;
        QPushButton* deleteButton = nullptr;
        QLabel* label = nullptr;

    protected:
        bool event(QEvent* event) override;
    };

    // The widget of one row under "EDID Base".
    class T_ITEM_WIDGET_BASE : public QWidget
    {
    public:
        T_ITEM_WIDGET_BASE() = default;
        ~T_ITEM_WIDGET_BASE() override = default;
        QTreeWidgetItem* item = nullptr;
        QLabel* label = nullptr;

    protected:
        bool event(QEvent* event) override;
    };

    typedef struct _TOP_LEVEL_ITEM
    {
        QTreeWidgetItem* item = nullptr;
        T_ITEM_TYPE type = ITEM_EDID_BASE;
        QPushButton* expandButton = nullptr;
    } T_TOP_LEVEL_ITEM;

    typedef struct _EXTENSION_ITEM
    {
        QTreeWidgetItem* comboItem = nullptr;
        QList<T_ITEM_WIDGET*> rows;
        QWidget* pane = nullptr;
        QPushButton* deleteButton = nullptr;
        QMenu* contextMenu = nullptr;
        QMenu* addBlockMenu = nullptr;
        QList<QAction*> addBlockActions;
        QAction* deleteAction = nullptr;
        QComboBox* addBlockCombo = nullptr;
    } T_EXTENSION_ITEM;

    explicit CLASS_ADVANCED_MODE_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_MODE_WIDGET() override;

    // Deletes every extension and puts a new base-block pane in place.
    void ClearAll();
    // The number of extensions of both kinds.
    SDWord GetExtensionCount() const;
    CLASS_ADVANCED_EDID_WIDGET* GetEdidWidget() const { return edidWidget; }
    QList<CLASS_ADVANCED_CEA_WIDGET*> GetCeaWidgets() const;
    QList<CLASS_ADVANCED_DISPLAYID_WIDGET*> GetDisplayIdWidgets() const;
    // Index among the extensions of its kind of the extension at a tree
    // position; -1 for the base or a position out of range.
    SDWord GetExtensionIndex(SDWord treePosition, T_ITEM_TYPE type) const;
    // Tree position of the index-th extension of a kind; -1 when none.
    SDWord GetTreePosition(SDWord index, T_ITEM_TYPE type) const;
    void DeleteCeaExtension(SDWord treePosition, SDWord index);
    void DeleteDisplayIdExtension(SDWord treePosition, SDWord index);
    void InitWidget();
    void ShowExtensionMenu(const QPoint& pos);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The editor and its row for one block of an extension (the back-end's
    // loading); no signal, no page change.
    void AddCeaBlock(SDWord treePosition, SDWord extension, T_GUI_CEA_BLOCKS type);
    void AddDisplayIdBlock(SDWord treePosition, SDWord extension, T_GUI_DISPLAY_ID_BLOCKS type);
    // The row of a loaded block whose editor the pane builds when it is
    // first needed (see the panes); the row becomes the tree's current one
    // and the pane's current row, nothing is built.
    void
    AddLoadedCeaBlock(SDWord treePosition, SDWord extension, T_GUI_CEA_BLOCKS type,
                      CLASS_ADVANCED_CEA_WIDGET::T_FILL fill, CLASS_ADVANCED_CEA_WIDGET::T_WRITE write,
                      CLASS_ADVANCED_CEA_WIDGET::T_OUTPUT output = CLASS_ADVANCED_CEA_WIDGET::T_OUTPUT());
    void AddLoadedDisplayIdBlock(
        SDWord treePosition, SDWord extension, T_GUI_DISPLAY_ID_BLOCKS type,
        CLASS_ADVANCED_DISPLAYID_WIDGET::T_FILL fill, CLASS_ADVANCED_DISPLAYID_WIDGET::T_WRITE write,
        CLASS_ADVANCED_DISPLAYID_WIDGET::T_OUTPUT output = CLASS_ADVANCED_DISPLAYID_WIDGET::T_OUTPUT());
    // How many rows above a row of an extension bear a name (the label of the
    // tree's current row when name is empty); -1 when there is no such row.
    SDWord CountSameNamedBlocks(T_ITEM_TYPE type, SDWord extension, SDWord row, QString name) const;

    // For tests and the back-end: the tree, the stack and the records.
    QTreeWidget* GetTree() const { return tree; }
    QStackedWidget* GetStack() const { return stack; }
    QList<T_ITEM_TYPE> GetItemTypes() const { return itemTypes; }
    const QList<T_EXTENSION_ITEM>& GetCeaExtensionItems() const { return ceaExtensions; }
    const QList<T_EXTENSION_ITEM>& GetDisplayIdExtensionItems() const { return displayIdExtensions; }
    const QList<T_TOP_LEVEL_ITEM>& GetTopLevelItems() const { return topLevelItems; }
    QList<T_ITEM_WIDGET_BASE*> GetBaseRows() const { return baseRows; }
    QPushButton* GetAddCeaButton() const { return addCeaButton; }
    QPushButton* GetAddDisplayIdButton() const { return addDisplayIdButton; }

signals:
    void SIGNAL_VerifyEdidValidity();

public slots:
    void SLOT_CreateCeaExtension();
    void SLOT_CreateDisplayIdExtension();
    void SLOT_CreateCeaBlock(QAction* action);
    void SLOT_CreateDisplayIDBlock(QAction* action);
    void SLOT_ChangeWidget(QTreeWidgetItem* item, SDWord column);
    void SLOT_DeleteCeaExtension(QAction* action);
    void SLOT_DeleteDisplayIdExtension(QAction* action);
    void SLOT_ButtonDeleteCeaExtension();
    void SLOT_ButtonDeleteDisplayIdExtension();
    void SLOT_DeleteExtensionBlock();
    void SLOT_DeleteExtensionBlockShortcut();
    void SLOT_ExpandItems();
    void SLOT_AddCeaBlockFromCombo(SDWord currentIndex);
    void SLOT_AddDisplayIdBlockFromCombo(SDWord currentIndex);

private:
    // What differs between the two kinds of extension.
    struct T_EXTENSION_KIND;
    static const T_EXTENSION_KIND& KindOf(T_ITEM_TYPE type);
    QList<T_EXTENSION_ITEM>& ExtensionsOf(T_ITEM_TYPE type);
    const QList<T_EXTENSION_ITEM>& ExtensionsOf(T_ITEM_TYPE type) const;

    QPushButton* MakeArrowButton();
    void CreateExtension(T_ITEM_TYPE type);
    void CreateBlockFromAction(T_ITEM_TYPE type, QAction* action);
    // Adds the row of a block the pane has just added and makes it the
    // current row; show: the pane shows its editor now (else it only
    // remembers the row).
    void AddBlockRow(T_ITEM_TYPE type, SDWord treePosition, SDWord extension, const QString& name,
                     Bool show = true);
    void AddBlockFromCombo(T_ITEM_TYPE type, SDWord currentIndex);
    void DeleteExtension(T_ITEM_TYPE type, SDWord treePosition, SDWord index);
    void DeleteExtensionByAction(T_ITEM_TYPE type, QAction* action);
    void DeleteExtensionByButton(T_ITEM_TYPE type);
    // Deletes block row d of an extension: the editor, then the row.
    void DeleteBlockRow(T_ITEM_TYPE type, SDWord extension, SDWord d, SDWord occurrence,
                        const QString& label);
    // Builds the editor a row stands for when the row is pressed or becomes
    // the current one, before the queued click shows it.
    void PrepareEditorOfRow(QTreeWidgetItem* item);

    QHBoxLayout* layout;
    QPushButton* addDisplayIdButton;
    QPushButton* addCeaButton;
    QTreeWidget* tree;
    QList<T_ITEM_WIDGET_BASE*> baseRows;
    QList<T_TOP_LEVEL_ITEM> topLevelItems;
    QList<T_EXTENSION_ITEM> ceaExtensions;
    QList<T_EXTENSION_ITEM> displayIdExtensions;
    QStackedWidget* stack;
    QList<T_ITEM_TYPE> itemTypes;
    CLASS_ADVANCED_EDID_WIDGET* edidWidget;
    QScrollArea* scrollArea;
    // True while the tree is cleared or rows of a loaded extension are
    // added: the rows that become current meanwhile build no editor.
    bool holdingEditors = false;
};

#endif // GUI_CLASSADVANCEDMODEWIDGET_H
