// The block tree of the advanced mode: base rows, extensions, navigation,
// menus and combos, adding and deleting blocks and extensions, ClearAll and
// the wheel filter.

#include <QApplication>
#include <QHoverEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "TestWaits.h"

// Short alias for the tree widget. Each slot below builds its own instance on the stack, so no
// state carries from one case to the next.
typedef CLASS_ADVANCED_MODE_WIDGET TREE;

namespace
{
// Returns the label text of each row of one extension record, in row order, so that a whole
// extension can be compared with one QStringList. An extension holding only its header gives
// {"Header"}.
QStringList RowLabels(const TREE::T_EXTENSION_ITEM& extension)
{
    QStringList labels;
    // Each row and its label are dereferenced without a check, so every entry of rows must be a
    // live row widget when this runs.
    for (const TREE::T_ITEM_WIDGET* row : extension.rows)
        labels << row->label->text();
    return labels;
}
} // namespace

// QTest runs each private slot as a separate case. None depends on another, because each one
// starts from a fresh tree.
class TestAdvancedModeWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void styles();
    void extensionsAndIndexes();
    void extensionRecord();
    void addByMenuComboAndDelete();
    void deleteByButtonOccurrence();
    void deleteByDelKey();
    void deleteOutsideCurrentExtension();
    void navigation();
    void deleteExtensions();
    void clearAll();
    void expandAndHover();
    void wheelFilter();
    void contextMenu();
};

// A fresh tree holds one top-level item for the base block, with 10 rows. It has no extensions,
// and its stack holds only the base pane, at index 0. The base block has no index among extensions
// and no extension tree position, so both lookups for it give -1.
void TestAdvancedModeWidget::construction()
{
    TREE tree;
    QCOMPARE(tree.GetTree()->topLevelItemCount(), 1);
    QCOMPARE(tree.GetBaseRows().size(), 10);
    QCOMPARE(tree.GetBaseRows().at(4)->label->text(), QStringLiteral("Display Tranfert Characteristics"));
    QCOMPARE(tree.GetExtensionCount(), 0);
    QCOMPARE(tree.GetStack()->count(), 1);
    QCOMPARE(tree.GetStack()->widget(0), static_cast<QWidget*>(tree.GetEdidWidget()));
    QCOMPARE(tree.GetItemTypes(), QList<TREE::T_ITEM_TYPE>({TREE::ITEM_EDID_BASE}));
    QVERIFY(tree.GetTree()->topLevelItem(0)->isExpanded());
    QCOMPARE(tree.GetAddCeaButton()->text(), QStringLiteral("CEA Extension"));
    QCOMPARE(tree.GetAddCeaButton()->objectName(), QStringLiteral("AddButtonDisplayId"));
    QCOMPARE(tree.GetAddDisplayIdButton()->text(), QStringLiteral("DisplayID Extension"));
    QCOMPARE(tree.GetAddDisplayIdButton()->objectName(), QStringLiteral("AddButtonCea"));
    QVERIFY(tree.findChild<QFrame*>(QStringLiteral("AddExtension")) != nullptr);
    QCOMPARE(tree.GetExtensionIndex(0, TREE::ITEM_EDID_BASE), -1);
    QCOMPARE(tree.GetTreePosition(0, TREE::ITEM_EDID_BASE), -1);
}

void TestAdvancedModeWidget::styles()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    // Only the size and the start of the row sheet are checked. An extension's header row must
    // then carry exactly the same sheet as the first base row.
    const QString rowStyle = tree.GetBaseRows().at(0)->styleSheet();
    QCOMPARE(rowStyle.size(), 276);
    QVERIFY(rowStyle.startsWith(QStringLiteral("QWidget {font-family: 'Open Sans'")));
    QCOMPARE(tree.GetCeaExtensionItems().at(0).rows.at(0)->styleSheet(), rowStyle);
    // The widget set on column 0 of the base top-level item is its title row. A null result would
    // mean the item has no item widget.
    QWidget* title = tree.GetTree()->itemWidget(tree.GetTree()->topLevelItem(0), 0);
    QVERIFY(title != nullptr);
    QCOMPARE(title->styleSheet().size(), 213);
    QVERIFY(title->styleSheet().endsWith(QStringLiteral("QPushButton {padding: 18px;}")));
}

void TestAdvancedModeWidget::extensionsAndIndexes()
{
    TREE tree;
    // The spy is attached before any extension exists, so the emissions from all three creations
    // are counted.
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    tree.SLOT_CreateDisplayIdExtension();
    tree.SLOT_CreateCeaExtension();
    tree.SLOT_CreateDisplayIdExtension();
    // One emission per header block added with each extension.
    QCOMPARE(verify.count(), 3);
    // Item types follow creation order, with the base block fixed at position 0.
    QCOMPARE(tree.GetItemTypes(),
             QList<TREE::T_ITEM_TYPE>({TREE::ITEM_EDID_BASE, TREE::ITEM_DISPLAY_ID_EXTENSION,
                                       TREE::ITEM_CEA_EXTENSION, TREE::ITEM_DISPLAY_ID_EXTENSION}));
    // GetExtensionIndex maps a tree position to an index among extensions of the same kind.
    // Position 3 is the second DisplayID (1) and position 1 is the first (0). Position 4 does not
    // exist, which gives -1.
    QCOMPARE(tree.GetExtensionIndex(3, TREE::ITEM_DISPLAY_ID_EXTENSION), 1);
    QCOMPARE(tree.GetExtensionIndex(1, TREE::ITEM_DISPLAY_ID_EXTENSION), 0);
    QCOMPARE(tree.GetExtensionIndex(4, TREE::ITEM_DISPLAY_ID_EXTENSION), -1);
    // GetTreePosition goes the other way. The first CEA (0) sits at position 2 and the second
    // DisplayID (1) at position 3. A third DisplayID (2) does not exist, which gives -1.
    QCOMPARE(tree.GetTreePosition(0, TREE::ITEM_CEA_EXTENSION), 2);
    QCOMPARE(tree.GetTreePosition(1, TREE::ITEM_DISPLAY_ID_EXTENSION), 3);
    QCOMPARE(tree.GetTreePosition(2, TREE::ITEM_DISPLAY_ID_EXTENSION), -1);
    QCOMPARE(tree.GetExtensionCount(), 3);
    QCOMPARE(tree.GetCeaWidgets().size(), 1);
    QCOMPARE(tree.GetDisplayIdWidgets().size(), 2);
    // The stack holds one base pane plus one pane per extension: 1 + 3 = 4.
    QCOMPARE(tree.GetStack()->count(), 4);
    // Creating an extension makes its pane current, so the last DisplayID created is shown.
    QCOMPARE(tree.GetStack()->currentWidget(), static_cast<QWidget*>(tree.GetDisplayIdWidgets().at(1)));
    // Five CEA extensions: no limit.
    for (int i = 0; i < 4; ++i)
        tree.SLOT_CreateCeaExtension();
    QCOMPARE(tree.GetCeaWidgets().size(), 5);
}

void TestAdvancedModeWidget::extensionRecord()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    tree.SLOT_CreateDisplayIdExtension();
    const TREE::T_EXTENSION_ITEM& cea = tree.GetCeaExtensionItems().at(0);
    // Entry 0 is the prompt text, and entries 1 to 19 name block kinds. The last entry names the
    // detailed timing descriptor.
    QCOMPARE(cea.addBlockCombo->count(), 20);
    QCOMPARE(cea.addBlockCombo->itemText(0), QStringLiteral("Add new CEA Block     "));
    QCOMPARE(cea.addBlockCombo->itemText(1), QStringLiteral("Video Data Block"));
    QCOMPARE(cea.addBlockCombo->itemText(19), QStringLiteral("Detailed Timing Descriptor"));
    // There is one action per combo entry. The action matching the prompt is not visible, so the
    // menu offers only real kinds.
    QCOMPARE(cea.addBlockActions.size(), 20);
    QVERIFY(!cea.addBlockActions.at(0)->isVisible());
    QCOMPARE(cea.addBlockMenu->title(), QStringLiteral("Add new CEA Block     "));
    QCOMPARE(cea.deleteAction->text(), QStringLiteral("Delete Extension"));
    QCOMPARE(RowLabels(cea), QStringList({"Header"}));
    // The cast relies on a CEA record's pane being a CEA pane. Its header editor already exists
    // right after creation.
    QVERIFY(static_cast<CLASS_ADVANCED_CEA_WIDGET*>(cea.pane)->GetHeaderWidget() != nullptr);
    const TREE::T_EXTENSION_ITEM& displayId = tree.GetDisplayIdExtensionItems().at(0);
    QCOMPARE(displayId.addBlockCombo->count(), 23);
    QCOMPARE(displayId.addBlockCombo->itemText(0), QStringLiteral("Add new DisplayID Block      "));
    QCOMPARE(displayId.addBlockActions.size(), 23);
    // Only the length of the menu title is compared. Like the combo prompt, the title ends in
    // padding spaces.
    QCOMPARE(displayId.addBlockMenu->title().size(), 29);
    // The header row of the newest extension is current.
    QCOMPARE(tree.GetTree()->currentItem(), displayId.rows.at(0)->item);
}

void TestAdvancedModeWidget::addByMenuComboAndDelete()
{
    TREE tree;
    // The tree is shown so that the new editor's visibility can be checked. Pump lets pending work
    // run.
    tree.show();
    tree.SLOT_CreateCeaExtension();
    Pump();
    // The spy is created after the extension exists, so the emission for its header is not counted
    // here.
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    const TREE::T_EXTENSION_ITEM& cea = tree.GetCeaExtensionItems().at(0);
    auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(cea.pane);

    // Choosing an entry adds that block, and the combo falls back to its prompt at index 0. The
    // same kind can therefore be chosen again at once.
    cea.addBlockCombo->setCurrentIndex(1); // "Video Data Block"
    Pump();
    QCOMPARE(cea.addBlockCombo->currentIndex(), 0);
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)), QStringList({"Header", "Video Data Block"}));
    QCOMPARE(verify.count(), 1);
    QCOMPARE(pane->GetVideoDataWidgets().size(), 1);
    QVERIFY(pane->GetVideoDataWidgets().at(0)->isVisible());
    // The row of the block just added, the last one, becomes the current tree item.
    QCOMPARE(tree.GetTree()->currentItem(), tree.GetCeaExtensionItems().at(0).rows.last()->item);

    // Emitting triggered by hand drives the menu path without opening a popup. The action at the
    // GUI_CEA_INFOFRAME index adds that kind.
    emit cea.addBlockMenu->triggered(cea.addBlockActions.at(GUI_CEA_INFOFRAME));
    Pump();
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)),
             QStringList({"Header", "Video Data Block", "InfoFrame"}));
    // GetBlockTypes lists the data blocks in row order and leaves out the header.
    QCOMPARE(pane->GetBlockTypes(), QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VIDEO_DATA, GUI_CEA_INFOFRAME}));
    QCOMPARE(verify.count(), 2);

    // The back-end's direct add emits nothing; a refused kind adds no row.
    tree.AddCeaBlock(1, 0, GUI_CEA_AUDIO_DATA);
    // Kind 20 lies past the last entry the combo offers (19), so no row is added for it.
    tree.AddCeaBlock(1, 0, T_GUI_CEA_BLOCKS(20));
    // The four rows are the header, the video and InfoFrame blocks added above, and the audio
    // block added directly.
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)).size(), 4);
    QCOMPARE(verify.count(), 2);
}

void TestAdvancedModeWidget::deleteByButtonOccurrence()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    // The first argument matches the extension's tree position: 1 is the only CEA extension, right
    // after the base block.
    tree.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    tree.AddCeaBlock(1, 0, GUI_CEA_AUDIO_DATA);
    tree.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(tree.GetCeaExtensionItems().at(0).pane);
    // The editor list is copied before any deletion, so the surviving editor can be named
    // afterwards.
    const auto videos = pane->GetVideoDataWidgets();
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    // Rows are Header, Video, Audio, Video. For the video row at 3 the result is 1, and that is
    // the occurrence that selects the second video editor when this row is deleted. The header row
    // gives 0. A row past the end, or the base block, gives -1.
    QCOMPARE(tree.CountSameNamedBlocks(TREE::ITEM_CEA_EXTENSION, 0, 3, QStringLiteral("Video Data Block")),
             1);
    QCOMPARE(tree.CountSameNamedBlocks(TREE::ITEM_CEA_EXTENSION, 0, 0, QStringLiteral("Header")), 0);
    QCOMPARE(tree.CountSameNamedBlocks(TREE::ITEM_CEA_EXTENSION, 0, 4, QStringLiteral("Header")), -1);
    QCOMPARE(tree.CountSameNamedBlocks(TREE::ITEM_EDID_BASE, 0, 1, QStringLiteral("Header")), -1);

    // The second video row deletes the second video editor.
    tree.GetCeaExtensionItems().at(0).rows.at(3)->deleteButton->click();
    Pump();
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)),
             QStringList({"Header", "Video Data Block", "Audio Data Block"}));
    QCOMPARE(pane->GetVideoDataWidgets(), QList<CLASS_VIDEO_DATA_WIDGET*>({videos.at(0)}));
    // Exactly one emission for the one deletion.
    QCOMPARE(verify.count(), 1);
    // The header row's button deletes nothing.
    tree.GetCeaExtensionItems().at(0).rows.at(0)->deleteButton->click();
    Pump();
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)).size(), 3);
    QCOMPARE(verify.count(), 1);
}

void TestAdvancedModeWidget::deleteByDelKey()
{
    TREE tree;
    tree.SLOT_CreateDisplayIdExtension();
    tree.AddDisplayIdBlock(1, 0, GUI_DISPLAY_ID_TIMING_TYPE_I);
    tree.AddDisplayIdBlock(1, 0, GUI_DISPLAY_ID_VENDOR_SPECIFIC);
    auto* pane = static_cast<CLASS_ADVANCED_DISPLAYID_WIDGET*>(tree.GetDisplayIdExtensionItems().at(0).pane);
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    // The last row is current: Del removes it, the row above becomes current.
    tree.SLOT_DeleteExtensionBlockShortcut();
    QCOMPARE(RowLabels(tree.GetDisplayIdExtensionItems().at(0)), QStringList({"Header", "Timing Type I"}));
    QCOMPARE(pane->GetBlockTypes(), QList<T_GUI_DISPLAY_ID_BLOCKS>({GUI_DISPLAY_ID_TIMING_TYPE_I}));
    QCOMPARE(tree.GetTree()->currentItem(), tree.GetDisplayIdExtensionItems().at(0).rows.at(1)->item);
    QCOMPARE(verify.count(), 1);
    // Header row, combo row, base row, top row and no current row: nothing.
    const TREE::T_EXTENSION_ITEM& record = tree.GetDisplayIdExtensionItems().at(0);
    // The nullptr is cast so that every element of the initializer list has the same type. Each
    // item is made current in turn before the shortcut is tried.
    for (QTreeWidgetItem* item : {record.rows.at(0)->item, record.comboItem, tree.GetBaseRows().at(3)->item,
                                  tree.GetTree()->topLevelItem(1), static_cast<QTreeWidgetItem*>(nullptr)})
    {
        tree.GetTree()->setCurrentItem(item);
        tree.SLOT_DeleteExtensionBlockShortcut();
    }
    QCOMPARE(RowLabels(tree.GetDisplayIdExtensionItems().at(0)).size(), 2);
    // The count is unchanged from the single deletion above, so none of the five cases emitted.
    QCOMPARE(verify.count(), 1);
}

void TestAdvancedModeWidget::deleteOutsideCurrentExtension()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    tree.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    tree.AddCeaBlock(1, 0, GUI_CEA_COLORIMETRY);
    tree.SLOT_CreateDisplayIdExtension();
    // Stack indexes follow tree order: base 0, CEA 1, DisplayID 2. The DisplayID pane just created
    // is the one shown.
    QCOMPARE(tree.GetStack()->currentIndex(), 2);
    // Row 1 is the video block, deleted while another extension's pane is on show.
    tree.GetCeaExtensionItems().at(0).rows.at(1)->deleteButton->click();
    Pump();
    // The stack switches to the edited extension and its last row is current.
    QCOMPARE(tree.GetStack()->currentWidget(), tree.GetCeaExtensionItems().at(0).pane);
    QCOMPARE(tree.GetTree()->currentItem(), tree.GetCeaExtensionItems().at(0).rows.last()->item);
    QCOMPARE(RowLabels(tree.GetCeaExtensionItems().at(0)), QStringList({"Header", "Colorimetry"}));
}

void TestAdvancedModeWidget::navigation()
{
    TREE tree;
    tree.show();
    tree.SLOT_CreateCeaExtension();
    tree.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    tree.AddCeaBlock(1, 0, GUI_CEA_AUDIO_DATA);
    auto* pane = static_cast<CLASS_ADVANCED_CEA_WIDGET*>(tree.GetCeaExtensionItems().at(0).pane);
    // Seventh base row: page 6 of the base pane.
    QTreeWidgetItem* baseRow = tree.GetBaseRows().at(6)->item;
    tree.GetTree()->setCurrentItem(baseRow);
    // The slot is called directly with column 0, after the item is made current the same way.
    tree.SLOT_ChangeWidget(baseRow, 0);
    QCOMPARE(tree.GetStack()->currentWidget(), static_cast<QWidget*>(tree.GetEdidWidget()));
    QVERIFY(tree.GetEdidWidget()->GetPages().at(6)->isVisible());
    // Third child row (second block): editor 1.
    QTreeWidgetItem* blockRow = tree.GetTree()->topLevelItem(1)->child(2);
    tree.GetTree()->setCurrentItem(blockRow);
    tree.SLOT_ChangeWidget(blockRow, 0);
    QCOMPARE(tree.GetStack()->currentWidget(), static_cast<QWidget*>(pane));
    QVERIFY(pane->GetWidgets().at(1)->isVisible());
    // The combo row keeps the editor; a top row changes nothing.
    tree.GetStack()->setCurrentIndex(0);
    QTreeWidgetItem* comboRow = tree.GetCeaExtensionItems().at(0).comboItem;
    tree.GetTree()->setCurrentItem(comboRow);
    tree.SLOT_ChangeWidget(comboRow, 0);
    QCOMPARE(tree.GetStack()->currentWidget(), static_cast<QWidget*>(pane));
    QVERIFY(pane->GetWidgets().at(1)->isVisible());
    tree.GetStack()->setCurrentIndex(0);
    // A top-level item maps to no pane, so the stack stays on index 0.
    tree.SLOT_ChangeWidget(tree.GetTree()->topLevelItem(1), 0);
    QCOMPARE(tree.GetStack()->currentIndex(), 0);
}

void TestAdvancedModeWidget::deleteExtensions()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    tree.SLOT_CreateDisplayIdExtension();
    tree.SLOT_CreateCeaExtension();
    tree.AddDisplayIdBlock(2, 0, GUI_DISPLAY_ID_TIMING_TYPE_I);
    // A QPointer becomes null when its object is destroyed. After Pump it shows that the pane
    // itself is gone, not just its tree row.
    QPointer<QWidget> displayIdPane = tree.GetDisplayIdExtensionItems().at(0).pane;
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    // By the context menu's action.
    emit tree.GetDisplayIdExtensionItems().at(0).contextMenu->triggered(
        tree.GetDisplayIdExtensionItems().at(0).deleteAction);
    Pump();
    QVERIFY(displayIdPane.isNull());
    // The DisplayID entry drops out. The two CEA extensions remain in their order, and the tree
    // and the stack each shrink to 3.
    QCOMPARE(tree.GetItemTypes(), QList<TREE::T_ITEM_TYPE>({TREE::ITEM_EDID_BASE, TREE::ITEM_CEA_EXTENSION,
                                                            TREE::ITEM_CEA_EXTENSION}));
    QCOMPARE(tree.GetTree()->topLevelItemCount(), 3);
    QCOMPARE(tree.GetStack()->count(), 3);
    QCOMPARE(verify.count(), 1);
    // An add-block action reaching the context menu's slot deletes nothing.
    emit tree.GetCeaExtensionItems().at(0).contextMenu->triggered(
        tree.GetCeaExtensionItems().at(0).addBlockActions.at(1));
    Pump();
    QCOMPARE(tree.GetExtensionCount(), 2);
    // By the top row's delete button.
    tree.GetCeaExtensionItems().at(1).deleteButton->click();
    Pump();
    QCOMPARE(tree.GetExtensionCount(), 1);
    QCOMPARE(tree.GetCeaWidgets().size(), 1);
    // One emission per extension deleted, two in all.
    QCOMPARE(verify.count(), 2);
}

void TestAdvancedModeWidget::clearAll()
{
    TREE tree;
    QSignalSpy verify(&tree, &TREE::SIGNAL_VerifyEdidValidity);
    // A guard on the first base pane, to show that ClearAll replaces it rather than reusing it.
    QPointer<CLASS_ADVANCED_EDID_WIDGET> oldPane = tree.GetEdidWidget();
    // Even with no extensions, ClearAll emits once and installs a new base pane at stack index 0.
    tree.ClearAll();
    QCOMPARE(verify.count(), 1);
    Pump();
    QVERIFY(oldPane.isNull());
    QVERIFY(tree.GetEdidWidget() != nullptr);
    QCOMPARE(tree.GetStack()->widget(0), static_cast<QWidget*>(tree.GetEdidWidget()));

    tree.SLOT_CreateCeaExtension();
    tree.SLOT_CreateDisplayIdExtension();
    tree.AddDisplayIdBlock(2, 0, GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION);
    tree.SLOT_CreateCeaExtension();
    verify.clear();
    tree.ClearAll();
    // Four emissions after three extensions, against one for none. This fits one emission per
    // extension removed plus one for the base.
    QCOMPARE(verify.count(), 4);
    QCOMPARE(tree.GetExtensionCount(), 0);
    QCOMPARE(tree.GetTree()->topLevelItemCount(), 1);
    // The rebuilt base item again carries its 10 rows.
    QCOMPARE(tree.GetTree()->topLevelItem(0)->childCount(), 10);
    Pump();
    // The stack drops to one page only after Pump, so the old panes leave the stack through queued
    // work.
    QCOMPARE(tree.GetStack()->count(), 1);
}

void TestAdvancedModeWidget::expandAndHover()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    tree.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    QPushButton* arrow = tree.GetTopLevelItems().at(1).expandButton;
    // The extension starts expanded, so the first click collapses it and the second expands it
    // again.
    arrow->click();
    Pump();
    QVERIFY(!tree.GetTree()->topLevelItem(1)->isExpanded());
    arrow->click();
    Pump();
    QVERIFY(tree.GetTree()->topLevelItem(1)->isExpanded());

    TREE::T_ITEM_WIDGET* header = tree.GetCeaExtensionItems().at(0).rows.at(0);
    TREE::T_ITEM_WIDGET* video = tree.GetCeaExtensionItems().at(0).rows.at(1);
    // The hover events are sent straight to the row widgets and are built with the position inside
    // the row. The leave event uses a position outside the row.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(0, 0));
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(1, 1));
    QCoreApplication::sendEvent(video, &enter);
    // While an ordinary row is hovered, its delete button shows and its label turns full white.
    // Leaving hides the button and restores the other label colour.
    QVERIFY(!video->deleteButton->isHidden());
    QCOMPARE(video->label->styleSheet(), QStringLiteral("QLabel {color: #FFFFFF; border: none;}"));
    QCoreApplication::sendEvent(video, &leave);
    QVERIFY(video->deleteButton->isHidden());
    QCOMPARE(video->label->styleSheet(), QStringLiteral("QLabel {color: #B3FFFFFF; border: none;}"));
    // The header row brightens like any other row, but its delete button stays hidden.
    QCoreApplication::sendEvent(header, &enter);
    QVERIFY(header->deleteButton->isHidden());
    QCOMPARE(header->label->styleSheet(), QStringLiteral("QLabel {color: #FFFFFF; border: none;}"));
}

void TestAdvancedModeWidget::wheelFilter()
{
    TREE tree;
    tree.SLOT_CreateCeaExtension();
    QComboBox* combo = tree.GetCeaExtensionItems().at(0).addBlockCombo;
    // One downward wheel step with no buttons or modifiers, aimed at the add-block combo.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The filter returns true for a wheel event on the combo, which marks the event as consumed.
    QVERIFY(tree.eventFilter(combo, &wheel));
    QCoreApplication::sendEvent(combo, &wheel);
    Pump();
    // After the wheel, the combo is still on its prompt and no block row has been added.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(tree.GetCeaExtensionItems().at(0).rows.size(), 1);
    // Event types other than the wheel get false, so they pass on to the combo.
    QEvent other(QEvent::Enter);
    QVERIFY(!tree.eventFilter(combo, &other));
}

void TestAdvancedModeWidget::contextMenu()
{
    TREE tree;
    // The tree is sized, shown and waited on until exposed, so that visualItemRect returns real
    // geometry.
    tree.resize(800, 600);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree, TEST_WAIT_MS));
    tree.SLOT_CreateCeaExtension();
    Pump();
    QTreeWidget* widget = tree.GetTree();
    const TREE::T_EXTENSION_ITEM& cea = tree.GetCeaExtensionItems().at(0);
    // On the title row: nothing.
    tree.ShowExtensionMenu(widget->visualItemRect(widget->topLevelItem(1)).center());
    QVERIFY(!cea.contextMenu->isVisible());
    // On the extension's header row its context menu opens. The menu is hidden again so no popup
    // stays open.
    tree.ShowExtensionMenu(widget->visualItemRect(cea.rows.at(0)->item).center());
    QVERIFY(cea.contextMenu->isVisible());
    cea.contextMenu->hide();
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestAdvancedModeWidget)
#include "tst_GUI_ClassAdvancedModeWidget.moc"
