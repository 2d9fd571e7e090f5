// Edit -> save -> reopen over real EDIDs, with every control a user can reach.
//
// For each EDID of a fixed selection of the corpus, and for one EDID with a
// block of every CEA-861 and DisplayID kind added through the tree's
// add-block combos (each given a first entry through its editor's "Add"
// button), each row of the advanced tree is opened as the user
// opens it (a click on the row; for the base block's descriptors a click on
// the slot's radio too), and each control of its editor that is shown and
// enabled there is changed once, as a user changes it: a spin one step, a
// combo to its next (or previous) item, a box toggled, an unchecked radio
// clicked, one character typed. Controls on the pages of a page list, on the
// entries of an entry selector or on the tabs of a tab widget are reached by
// choosing the page, entry or tab first. The edit is finished as a user
// finishes it (Return, then the focus leaves the field) and the event loop
// runs; message boxes are answered (Yes to a question) and recorded.
//
// The bytes a save writes are then opened in a new advanced widget and
// back-end, the same row and control are found again (same editor, same
// index among its controls of that type in creation order), and the edit is
// judged:
//   kept     the control shows the new value (a double spin may show the
//            value the byte's code holds, within one step of it);
//   refused  a message was shown, the control shows the old value again and
//            the saved bytes are those of the unedited save;
//   lost     the control shows the old value;
//   changed  the control shows another value;
//   spilled  bytes outside the edited row differ from the unedited save.
// A refusal that does not set the control back or that changes the bytes,
// and a control set back without a message, are faults too. An edit after
// which a block no longer fits its extension is not saved (the program
// refuses the save and says why): it is counted, not judged. Every control
// is edited on a freshly opened EDID: one edit at a time.
//
// Rows of a kind already edited on three EDIDs of the selection are opened
// but not edited again, so that the sweep stays a few minutes long. The work
// is split by EDID part (base block, each extension) over shards:
// DEZA_SWEEP_SHARD="i/n" runs shard i of n, each a CTest entry of its own.

#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "EditorTestSupport.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"
#include "TestWaits.h"

namespace
{
constexpr int BLOCK = 128;

// ---------------------------------------------------------------------------
// The selection

// Files of the corpus, picked so that every editor the corpus reaches is
// opened on several EDIDs (selectionCoversTheCorpus checks it): base blocks
// of both versions and both kinds of input, every display descriptor kind,
// every CEA-861 data block kind and detailed timings, every DisplayID block
// kind the corpus holds.
const char* const PICKS[] = {
    "04811195a5fcbadfe24e0b27117bb9f0.bin", // base block only: EDID 1.4, digital, dummy descriptor
    "04bb39737882605c98e319d60e32ef98.bin", // base block only: EDID 1.3, digital
    "0d16a78a75c1992c94a1fb4391269b9c.bin", // base block only: EDID 1.4, analog
    "3c0b71a705f6610b775fc54e3b016c1b.bin", // base block only: EDID 1.4, analog, dummy descriptor
    "0d142e14d92608211b8ba6a4f1b47d1c.bin", // manufacturer descriptor, extension of another kind
    "c249c25cca19e1b9560a7e3e63c2f2cf.bin", // CEA-861 and DisplayID: colour characteristics,
                                            // display interface, timing type I
    "a3e116b324e974c6b062a1a534f60ef7.bin", // DisplayID: display parameters, tiled display, timing type I
    "9298003243e181c4f61ecada5f86e84b.bin", // CEA-861 and DisplayID: display parameters, timing type I
    "0afa5ca0a842c7c8832341ba8af7655a.bin", // CEA-861: InfoFrame, vendor-specific video
    "10896aa7ffdf7ba5ba0031b0615f7f5c.bin", // CEA-861: HDMI Forum, YCbCr 4:2:0 video and map
    "56cdeac22259ac85d36cdb9b4953d832.bin", // CEA-861: HDMI Forum, vendor-specific audio and video
    "fc29ced81a74de5a7ca57c6fffd51ccf.bin", // CEA-861: HDMI Forum, vendor-specific audio, 4:2:0 map
    "3f8e3edb2e30376af76500fbb78c7fbf.bin", // CEA-861: vendor-specific audio, YCbCr 4:2:0 video
    "0ed60302e6a7a9789cbe8ca844a4c5d3.bin", // CEA-861: HDR static metadata, YCbCr 4:2:0 video
    "454831b0c95e3a2974b6aaf385333baa.bin", // DisplayID 2.0: additional CEA data, string descriptor
    "1765fd1387c7be85f96e5ff2ce6958b6.bin", // DisplayID: additional CEA data, string descriptor
    "49ba46aee33b99150be4ded4173b0a65.bin", // DisplayID: additional CEA data, string descriptor
    "25c44ca31da09cc0fd9c0766ab466fe5.bin", // DisplayID: vendor specific, dummy descriptor
    "285dcda2d6a224f62da031541aaafabb.bin", // DisplayID: vendor specific, dummy descriptor
    "361bec798680224c70fb7bf192914a1d.bin", // DisplayID: vendor specific, dummy descriptor
};

// The base block the blocks of every kind are added to: EDID 1.4, digital.
const char* const ADDED_BLOCKS_BASE = "04811195a5fcbadfe24e0b27117bb9f0.bin";

// One EDID of the sweep: a corpus file, or bytes built in the test.
struct T_SOURCE
{
    QString name;
    QByteArray bytes;
};

// One row of an EDID in the plan: where it is, the kind of editor it opens
// and whether its controls are edited.
struct T_PLANNED_ROW
{
    int top = 0;
    QString key;
    Bool edit = true;
};

Byte At(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<Byte>(bytes.at(i)) : 0;
}

// ---------------------------------------------------------------------------
// The program, as the user has it

// Answers every message box as a user who wants the edit: Yes to a
// question, Ok to a notice; records each one.
class T_MESSAGES
{
public:
    T_MESSAGES()
    {
        DialogsSetMessageHandler(
            [this](const T_MESSAGE_REQUEST& request)
            {
                shown.append(request);
                if (request.buttons.testFlag(QMessageBox::Yes))
                    return QMessageBox::Yes;
                if (request.buttons.testFlag(QMessageBox::Ok))
                    return QMessageBox::Ok;
                return QMessageBox::Cancel;
            });
        DialogsSetFileHandler([](const T_FILE_REQUEST&) { return QString(); });
    }
    ~T_MESSAGES()
    {
        DialogsSetMessageHandler(T_MESSAGE_HANDLER());
        DialogsSetFileHandler(T_FILE_HANDLER());
    }
    T_MESSAGES(const T_MESSAGES&) = delete;
    T_MESSAGES& operator=(const T_MESSAGES&) = delete;

    QList<T_MESSAGE_REQUEST> shown;
};

Bool IsQuestion(const T_MESSAGE_REQUEST& request)
{
    return request.icon == QMessageBox::Question || request.buttons.testFlag(QMessageBox::Yes);
}

QString Describe(const QList<T_MESSAGE_REQUEST>& messages)
{
    QStringList texts;
    for (const T_MESSAGE_REQUEST& message : messages)
        texts << QStringLiteral("\"%1\": \"%2\"").arg(message.title, message.text);
    return texts.join(QStringLiteral("; "));
}

// The window the views of the sweep are shown in: shown and active once for
// the whole run, so that focus moves reach the controls.
QWidget*& HostWindow()
{
    static QWidget* host = nullptr;
    return host;
}

// A new advanced widget and back-end, shown as the program shows them, with
// an EDID opened.
struct T_MODE
{
    CLASS_ADVANCED_MODE_WIDGET widget;
    CLASS_BACKEND_ADVANCED_MODE backend;
    explicit T_MODE(const QByteArray& bytes) : widget(HostWindow())
    {
        backend.SetAdvancedWidget(&widget);
        // Loaded, then shown: as a file opened from the wizard's page.
        backend.LoadEdid(CLASS_EDID(bytes));
        if (HostWindow() != nullptr)
        {
            widget.setGeometry(HostWindow()->rect());
            widget.show();
        }
        // The load's queued slots and its message run.
        Pump(6);
    }
    T_MODE(const T_MODE&) = delete;
    T_MODE& operator=(const T_MODE&) = delete;
};

// One row of the tree: a section of the base block (the descriptor section
// once per slot), an extension's header or one of its data blocks.
struct T_ROW
{
    int top = 0;
    int child = 0;
    int slot = -1;
    QString name;
};

QString RowLabel(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QWidget* row = tree->itemWidget(item, 0);
    QLabel* label = row != nullptr ? row->findChild<QLabel*>() : nullptr;
    return label != nullptr ? label->text() : QString();
}

QString ExtensionName(const CLASS_ADVANCED_MODE_WIDGET& widget, int top)
{
    const QList<CLASS_ADVANCED_MODE_WIDGET::T_ITEM_TYPE> types = widget.GetItemTypes();
    int n = 0;
    for (int t = 1; t < top; ++t)
        n += types.value(t) == types.value(top);
    return types.value(top) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION
               ? QStringLiteral("CEA-861 #%1").arg(n + 1)
               : QStringLiteral("DisplayID #%1").arg(n + 1);
}

QList<T_ROW> RowsOf(const CLASS_ADVANCED_MODE_WIDGET& widget)
{
    QList<T_ROW> rows;
    QTreeWidget* tree = widget.GetTree();
    for (int top = 0; top < tree->topLevelItemCount(); ++top)
    {
        QTreeWidgetItem* item = tree->topLevelItem(top);
        if (top == 0)
        {
            for (int child = 0; child < GUI_EDID_BLOCK_COUNT; ++child)
            {
                const QString name = QStringLiteral("EDID Base / ") + GetEdidBlockName(child);
                if (child != GUI_EDID_DETAILED_DESCRIPTORS)
                {
                    rows << T_ROW{top, child, -1, name};
                    continue;
                }
                for (int slot = 0; slot < 4; ++slot)
                    rows << T_ROW{top, child, slot, name + QStringLiteral(" / Block %1").arg(slot + 1)};
            }
            continue;
        }
        // Child 0 holds the add-block combo.
        for (int child = 1; child < item->childCount(); ++child)
            rows << T_ROW{top, child, -1,
                          ExtensionName(widget, top) + QStringLiteral(" / %1 / ").arg(child) +
                              RowLabel(tree, item->child(child))};
    }
    return rows;
}

// Clicks a row of the tree as the user does; false when it is not there.
Bool ClickTreeRow(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (item == nullptr)
        return false;
    if (item->parent() != nullptr)
        item->parent()->setExpanded(true);
    Pump(1);
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    Pump(6);
    return tree->currentItem() == item;
}

// Where a user clicks a check box or a radio: on its indicator and text.
QPoint ClickPoint(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option,
                         button)
        .center();
}

template <class T> QList<T*> VisibleDirectChildren(QWidget* parent)
{
    QList<T*> shown;
    for (T* child : parent->findChildren<T*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown << child;
    return shown;
}

// The editor the row shows once it is opened: its root widget and the name
// of its kind; null root when the row could not be opened.
struct T_OPENED
{
    QWidget* root = nullptr;
    // The editor's class (a descriptor host: the host's), and with the
    // kind of descriptor a host shows, for the report.
    QString editorClass;
    QString kind;
    QString problem;
};

T_OPENED OpenRow(T_MODE& mode, const T_ROW& row)
{
    T_OPENED opened;
    QTreeWidget* tree = mode.widget.GetTree();
    QTreeWidgetItem* top = tree->topLevelItem(row.top);
    QTreeWidgetItem* item = top != nullptr ? top->child(row.child) : nullptr;
    if (!ClickTreeRow(tree, item))
    {
        opened.problem = QStringLiteral("the row is not in the tree");
        return opened;
    }
    if (row.top == 0)
    {
        CLASS_ADVANCED_EDID_WIDGET* pane = mode.widget.GetEdidWidget();
        const QList<QWidget*> pages = VisibleDirectChildren<QWidget>(pane);
        if (pages.size() != 1)
        {
            opened.problem = QStringLiteral("%1 pages shown").arg(pages.size());
            return opened;
        }
        if (row.slot < 0)
        {
            opened.root = pages.first();
            opened.kind = QString::fromLatin1(opened.root->metaObject()->className());
            if (row.child == GUI_EDID_STANDARD_TIMINGS)
                opened.kind = QStringLiteral("Standard Timings page");
            opened.editorClass = opened.kind;
            return opened;
        }
        // The slot's radio in the "Block Descriptor" row.
        CLASS_BLOCK_DESCRIPTOR_WIDGET* selector = pages.first()->findChild<CLASS_BLOCK_DESCRIPTOR_WIDGET*>();
        const QList<QRadioButton*> radios =
            selector != nullptr ? selector->findChildren<QRadioButton*>() : QList<QRadioButton*>();
        if (radios.size() != 4)
        {
            opened.problem = QStringLiteral("no slot radios");
            return opened;
        }
        QTest::mouseClick(radios.at(row.slot), Qt::LeftButton, Qt::NoModifier,
                          ClickPoint(radios.at(row.slot)));
        Pump(6);
        QList<CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*> hosts;
        for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host :
             pages.first()->findChildren<CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*>())
            if (host->isVisible())
                hosts << host;
        if (hosts.size() != 1)
        {
            opened.problem = QStringLiteral("%1 descriptor hosts shown").arg(hosts.size());
            return opened;
        }
        opened.root = hosts.first();
        // The host and the kind of descriptor it shows.
        QString shownKind = QStringLiteral("none");
        for (CLASS_ABSTRACT_EDID_WIDGET* inner : hosts.first()->findChildren<CLASS_ABSTRACT_EDID_WIDGET*>())
        {
            if (inner->isVisible())
            {
                shownKind = QString::fromLatin1(inner->metaObject()->className());
                break;
            }
        }
        opened.editorClass = QString::fromLatin1(opened.root->metaObject()->className());
        opened.kind = QStringLiteral("descriptor: ") + shownKind;
        return opened;
    }
    QWidget* pane = mode.widget.GetStack()->currentWidget();
    if (pane == nullptr || pane == mode.widget.GetEdidWidget())
    {
        opened.problem = QStringLiteral("the extension's pane is not shown");
        return opened;
    }
    const QList<CLASS_ABSTRACT_EDID_WIDGET*> editors =
        VisibleDirectChildren<CLASS_ABSTRACT_EDID_WIDGET>(pane);
    if (editors.size() != 1)
    {
        opened.problem = QStringLiteral("%1 editors shown").arg(editors.size());
        return opened;
    }
    opened.root = editors.first();
    opened.kind = QString::fromLatin1(opened.root->metaObject()->className());
    opened.editorClass = opened.kind;
    return opened;
}

// ---------------------------------------------------------------------------
// Controls

enum T_CONTROL_KIND
{
    CONTROL_SPIN,
    CONTROL_DOUBLE_SPIN,
    CONTROL_COMBO,
    CONTROL_CHECK,
    CONTROL_RADIO,
    CONTROL_LINE,
    CONTROL_PLAIN_TEXT,
    CONTROL_TEXT,
    CONTROL_KIND_COUNT,
    CONTROL_NONE = CONTROL_KIND_COUNT
};

const char* const CONTROL_NAMES[CONTROL_KIND_COUNT] = {"spin",  "double spin", "combo",      "check box",
                                                       "radio", "line edit",   "plain text", "text edit"};

// Where a widget stands: the layout of its parent that holds it, and its
// index there.
QLayout* HoldingLayout(QWidget* widget, int* index)
{
    QWidget* parent = widget->parentWidget();
    return parent != nullptr ? EditorTestDetail::FindHoldingLayout(parent->layout(), widget, index) : nullptr;
}

// True when the layout that holds widget has an "Add" button beside it (in
// a grid: in the same row).
Bool BesideAddButton(QWidget* widget)
{
    int index = -1;
    QLayout* layout = HoldingLayout(widget, &index);
    if (layout == nullptr)
        return false;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    int row = -1, column, rowSpan, columnSpan;
    if (grid != nullptr)
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    for (int i = 0; i < layout->count(); ++i)
    {
        auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget());
        if (button == nullptr || button->text() != QStringLiteral("Add"))
            continue;
        if (grid == nullptr)
            return true;
        int buttonRow;
        grid->getItemPosition(i, &buttonRow, &column, &rowSpan, &columnSpan);
        if (buttonRow == row)
            return true;
    }
    return false;
}

// A combo that chooses which entry of a list is shown: items "1" to "n",
// beside the "Add" button of the list (page lists and the like).
Bool IsEntrySelector(QWidget* widget)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo == nullptr || !BesideAddButton(combo))
        return false;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) != QString::number(i + 1))
            return false;
    return true;
}

// What only chooses what is shown: the selectors of page lists and of
// entries, the tabs of tab widgets (not controls of their own).
QSet<QWidget*> Navigators(QWidget* root)
{
    QSet<QWidget*> navigators;
    for (CLASS_KIT_PAGE_LIST* list : root->findChildren<CLASS_KIT_PAGE_LIST*>())
        navigators << list->Selector();
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        if (IsEntrySelector(combo))
            navigators << combo;
    return navigators;
}

// Why a control cannot be judged by its own value after a reopen; empty
// when it can. A combo or spin that only chooses what the "Add" button of a
// list adds (beside that button, or right above the list) holds nothing of
// the block; a combo that applies a preset shows its prompt again.
QString NotJudgedReason(QWidget* widget)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo != nullptr && combo->count() > 0 &&
        combo->itemText(0) == QStringLiteral("Use predefined format"))
        return QStringLiteral("applies a preset, then shows its prompt again");
    if (combo == nullptr && qobject_cast<QAbstractSpinBox*>(widget) == nullptr)
        return QString();
    if (BesideAddButton(widget))
        return QStringLiteral("chooses what \"Add\" adds");
    int index = -1;
    QLayout* layout = HoldingLayout(widget, &index);
    if (layout != nullptr && index + 1 < layout->count() &&
        qobject_cast<QListWidget*>(layout->itemAt(index + 1)->widget()) != nullptr)
        return QStringLiteral("chooses what \"Add\" adds to the list below it");
    return QString();
}

T_CONTROL_KIND KindOf(QWidget* widget)
{
    if (qobject_cast<QDoubleSpinBox*>(widget))
        return CONTROL_DOUBLE_SPIN;
    if (qobject_cast<QSpinBox*>(widget))
        return CONTROL_SPIN;
    if (qobject_cast<QComboBox*>(widget))
        return CONTROL_COMBO;
    if (qobject_cast<QCheckBox*>(widget))
        return CONTROL_CHECK;
    if (qobject_cast<QRadioButton*>(widget))
        return CONTROL_RADIO;
    if (qobject_cast<QLineEdit*>(widget))
    {
        // The edit inside a spin box or a combo is part of that control.
        QWidget* parent = widget->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            return CONTROL_NONE;
        return CONTROL_LINE;
    }
    if (qobject_cast<QPlainTextEdit*>(widget))
        return CONTROL_PLAIN_TEXT;
    if (qobject_cast<QTextEdit*>(widget))
        return CONTROL_TEXT;
    return CONTROL_NONE;
}

// The controls of a kind under root, in creation order, navigators left out.
QList<QWidget*> ControlsOfKind(QWidget* root, T_CONTROL_KIND kind)
{
    const QSet<QWidget*> navigators = Navigators(root);
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (KindOf(widget) == kind && !navigators.contains(widget))
            controls << widget;
    return controls;
}

// A step of the way to a control: page `position` of page list `index`
// (kind 0), tab `position` of tab widget `index` (kind 1), or entry
// `position` of entry selector `index` (kind 2).
struct T_NAV_STEP
{
    int kind = 0;
    int index = 0;
    int position = 0;
};

QString Describe(const QList<T_NAV_STEP>& path)
{
    QStringList steps;
    for (const T_NAV_STEP& step : path)
        steps << (step.kind == 0   ? QStringLiteral("page %1 of list %2")
                  : step.kind == 1 ? QStringLiteral("tab %1 of tab widget %2")
                                   : QStringLiteral("entry %1 of selector %2"))
                     .arg(step.position + 1)
                     .arg(step.index);
    return steps.join(QStringLiteral(", "));
}

// Picks an item of a closed combo with the arrow keys, as a user does.
void ChooseWithKeys(QComboBox* combo, int index)
{
    for (int guard = 0; combo->currentIndex() < index && guard < combo->count(); ++guard)
        QTest::keyClick(combo, Qt::Key_Down);
    for (int guard = 0; combo->currentIndex() > index && guard < combo->count(); ++guard)
        QTest::keyClick(combo, Qt::Key_Up);
    Pump(4);
}

struct T_NAVIGATOR
{
    T_NAV_STEP step; // position unused
    QComboBox* selector = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* Widget() const { return selector != nullptr ? static_cast<QWidget*>(selector) : tabs; }
    int Count() const { return selector != nullptr ? selector->count() : tabs->count(); }
    int Current() const { return selector != nullptr ? selector->currentIndex() : tabs->currentIndex(); }
    void Choose(int position) const
    {
        if (selector != nullptr)
        {
            ChooseWithKeys(selector, position);
            return;
        }
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(position).center());
        Pump(4);
    }
};

QList<T_NAVIGATOR> NavigatorsOf(QWidget* root)
{
    QList<T_NAVIGATOR> navigators;
    const QList<CLASS_KIT_PAGE_LIST*> lists = root->findChildren<CLASS_KIT_PAGE_LIST*>();
    for (int i = 0; i < lists.size(); ++i)
    {
        T_NAVIGATOR navigator;
        navigator.step = T_NAV_STEP{0, i, 0};
        navigator.selector = lists.at(i)->Selector();
        navigators << navigator;
    }
    const QList<QTabWidget*> tabs = root->findChildren<QTabWidget*>();
    for (int i = 0; i < tabs.size(); ++i)
    {
        T_NAVIGATOR navigator;
        navigator.step = T_NAV_STEP{1, i, 0};
        navigator.tabs = tabs.at(i);
        navigators << navigator;
    }
    QList<QComboBox*> selectors;
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        if (IsEntrySelector(combo))
            selectors << combo;
    for (const T_NAVIGATOR& list : navigators)
        selectors.removeAll(list.selector);
    for (int i = 0; i < selectors.size(); ++i)
    {
        T_NAVIGATOR navigator;
        navigator.step = T_NAV_STEP{2, i, 0};
        navigator.selector = selectors.at(i);
        navigators << navigator;
    }
    return navigators;
}

Bool FollowPath(QWidget* root, const QList<T_NAV_STEP>& path)
{
    const QList<T_NAVIGATOR> navigators = NavigatorsOf(root);
    for (const T_NAV_STEP& step : path)
    {
        const T_NAVIGATOR* found = nullptr;
        for (const T_NAVIGATOR& navigator : navigators)
            if (navigator.step.kind == step.kind && navigator.step.index == step.index)
                found = &navigator;
        if (found == nullptr || step.position >= found->Count() || !found->Widget()->isVisible())
            return false;
        found->Choose(step.position);
        if (found->Current() != step.position)
            return false;
    }
    return true;
}

// A field that shows a value the user cannot type over (a derived value).
Bool IsReadOnly(QWidget* widget)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return spin->isReadOnly();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return text->isReadOnly();
    return false;
}

// True when the user can change the control where it stands: shown,
// enabled, not read-only, and with another value to go to.
Bool Editable(QWidget* widget, T_CONTROL_KIND kind)
{
    if (!widget->isVisible() || !widget->isEnabled() || IsReadOnly(widget))
        return false;
    switch (kind)
    {
    case CONTROL_SPIN:
    {
        auto* spin = static_cast<QSpinBox*>(widget);
        return spin->minimum() < spin->maximum();
    }
    case CONTROL_DOUBLE_SPIN:
    {
        auto* spin = static_cast<QDoubleSpinBox*>(widget);
        return spin->minimum() < spin->maximum();
    }
    case CONTROL_COMBO:
        return static_cast<QComboBox*>(widget)->count() > 1;
    case CONTROL_RADIO:
        return !static_cast<QRadioButton*>(widget)->isChecked();
    default:
        return true;
    }
}

// One control of an opened row: how to reach it and what it showed.
struct T_CONTROL
{
    T_CONTROL_KIND kind = CONTROL_NONE;
    int index = 0;
    QList<T_NAV_STEP> path;
    QString caption;
    QVariant before;
    // A double spin's step.
    double step = 0.0;
    // Why the control cannot be judged this way; empty when it can.
    QString notJudged;
};

// The text of the label next to a control (left of it in its grid row, or
// before it in its box), its own text for a button, with the titles of the
// group boxes around it.
QString CaptionOf(QWidget* control, QWidget* root)
{
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        caption = button->text();
    for (QWidget* item = control; caption.isEmpty() && item != nullptr && item != root;
         item = item->parentWidget())
    {
        QWidget* holder = item->parentWidget();
        if (holder == nullptr)
            break;
        int index = -1;
        QLayout* layout = EditorTestDetail::FindHoldingLayout(holder->layout(), item, &index);
        if (layout == nullptr)
            continue;
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
        {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            for (int c = column - 1; c >= 0 && caption.isEmpty(); --c)
            {
                QLayoutItem* left = grid->itemAtPosition(row, c);
                if (auto* label = left != nullptr ? qobject_cast<QLabel*>(left->widget()) : nullptr)
                    caption = label->text();
            }
            continue;
        }
        for (int i = index - 1; i >= 0 && caption.isEmpty(); --i)
            if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget()))
                caption = label->text();
    }
    if (caption.isEmpty() && !control->toolTip().isEmpty())
        caption = QStringLiteral("tooltip: ") + control->toolTip();
    QStringList groups;
    for (QWidget* w = control->parentWidget(); w != nullptr && w != root; w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w))
            if (!group->title().isEmpty())
                groups.prepend(group->title());
    if (!groups.isEmpty())
        caption = groups.join(QStringLiteral(" / ")) + QStringLiteral(" / ") + caption;
    return caption.simplified();
}

QVariant ValueOf(QWidget* widget, T_CONTROL_KIND kind)
{
    if (widget == nullptr)
        return QVariant();
    switch (kind)
    {
    case CONTROL_SPIN:
        return static_cast<QSpinBox*>(widget)->value();
    case CONTROL_DOUBLE_SPIN:
        return static_cast<QDoubleSpinBox*>(widget)->value();
    case CONTROL_COMBO:
    {
        auto* combo = static_cast<QComboBox*>(widget);
        return QStringLiteral("%1: %2").arg(combo->currentIndex()).arg(combo->currentText());
    }
    case CONTROL_CHECK:
    case CONTROL_RADIO:
        return static_cast<QAbstractButton*>(widget)->isChecked();
    case CONTROL_LINE:
        return static_cast<QLineEdit*>(widget)->text();
    case CONTROL_PLAIN_TEXT:
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    case CONTROL_TEXT:
        return static_cast<QTextEdit*>(widget)->toPlainText();
    default:
        return QVariant();
    }
}

QString Show(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("(no control)");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

// A short number shown with or without leading zeros ("01" and "1") is
// the same value; longer texts (byte strings) must be equal.
QString WithoutLeadingZeros(QString text)
{
    while (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

Bool Same(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return qAbs(a.toDouble() - b.toDouble()) < 1e-9;
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString && a.toString().size() <= 3 &&
        b.toString().size() <= 3)
        return WithoutLeadingZeros(a.toString()) == WithoutLeadingZeros(b.toString());
    return a == b;
}

// Every control the user can change on the opened row, with the way to it:
// those shown at once, then those on the other pages and tabs (two levels
// deep). The navigators are set back as they were.
void Explore(QWidget* root, const QList<T_NAV_STEP>& path, QSet<QWidget*>& seen, QList<T_CONTROL>& found)
{
    for (int kind = 0; kind < CONTROL_KIND_COUNT; ++kind)
    {
        const QList<QWidget*> controls = ControlsOfKind(root, static_cast<T_CONTROL_KIND>(kind));
        for (int i = 0; i < controls.size(); ++i)
        {
            QWidget* control = controls.at(i);
            if (seen.contains(control) || !Editable(control, static_cast<T_CONTROL_KIND>(kind)))
                continue;
            seen << control;
            T_CONTROL entry;
            entry.kind = static_cast<T_CONTROL_KIND>(kind);
            entry.index = i;
            entry.path = path;
            entry.caption = CaptionOf(control, root);
            entry.before = ValueOf(control, entry.kind);
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
                entry.step = spin->singleStep();
            entry.notJudged = NotJudgedReason(control);
            found << entry;
        }
    }
    if (path.size() >= 2)
        return;
    for (const T_NAVIGATOR& navigator : NavigatorsOf(root))
    {
        Bool onPath = false;
        for (const T_NAV_STEP& step : path)
            onPath = onPath || (step.kind == navigator.step.kind && step.index == navigator.step.index);
        if (onPath || !navigator.Widget()->isVisible() || !navigator.Widget()->isEnabled() ||
            navigator.Count() < 2)
            continue;
        const int original = navigator.Current();
        for (int position = 0; position < navigator.Count(); ++position)
        {
            if (position == original)
                continue;
            navigator.Choose(position);
            if (navigator.Current() != position)
                continue;
            QList<T_NAV_STEP> deeper = path;
            deeper << T_NAV_STEP{navigator.step.kind, navigator.step.index, position};
            Explore(root, deeper, seen, found);
        }
        navigator.Choose(original);
    }
}

// Moves the focus out of the edited control, as a click elsewhere does.
void LeaveField(T_MODE& mode)
{
    mode.widget.GetTree()->setFocus(Qt::MouseFocusReason);
    Pump(6);
}

// What an edit did: how, and what the control showed before the user
// finished it (Return, focus out); empty how when it could not change.
// A line edit of a fractional value that the editor shows as the code its
// bytes hold (chromaticity coordinates, in 1/1024): the typed value and the
// value shown after editing are within one such step.
Bool RoundsToItsCode(T_CONTROL_KIND kind, const QVariant& typed, const QVariant& shown)
{
    if (kind != CONTROL_LINE)
        return false;
    bool typedOk = false;
    bool shownOk = false;
    const double typedValue = typed.toString().toDouble(&typedOk);
    const double shownValue = shown.toString().toDouble(&shownOk);
    return typedOk && shownOk && shown.toString().contains(QLatin1Char('.')) &&
           qAbs(typedValue - shownValue) <= 1.0 / 1024.0;
}

struct T_EDIT
{
    QString how;
    QVariant typed;
};

// Types one character into a line edit: at the end, or where nothing more
// fits there (a full field or mask) over the last character; the first
// character that gives a changed, acceptable text.
QString TypeOneCharacter(QLineEdit* line)
{
    const QString original = line->text();
    static const QStringList candidates = {QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("2"),
                                           QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("a"),
                                           QStringLiteral("x"), QStringLiteral(" ")};
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (const QString& c : candidates)
        {
            QTest::keyClick(line, Qt::Key_End);
            if (attempt == 1)
            {
                if (original.isEmpty() || original.endsWith(c))
                    continue;
                QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
            }
            QTest::keyClicks(line, c);
            if (line->text() != original && line->hasAcceptableInput())
                return (attempt == 0 ? QStringLiteral("typed \"%1\" at the end")
                                     : QStringLiteral("typed \"%1\" over the last character"))
                    .arg(c);
            // Undone, as a user takes the character back.
            for (int guard = 0; line->text() != original && guard < 4; ++guard)
                QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
            if (line->text() != original)
                return QString();
        }
    }
    return QString();
}

// Changes the control once, as a user does, and finishes the edit.
T_EDIT Edit(T_MODE& mode, QWidget* control, T_CONTROL_KIND kind)
{
    T_EDIT edit;
    const QVariant before = ValueOf(control, kind);
    control->setFocus(Qt::MouseFocusReason);
    Pump(1);
    switch (kind)
    {
    case CONTROL_SPIN:
    case CONTROL_DOUBLE_SPIN:
    {
        // One step up, or down from the maximum (or where up does nothing).
        const Bool atMaximum = kind == CONTROL_SPIN ? static_cast<QSpinBox*>(control)->value() >=
                                                          static_cast<QSpinBox*>(control)->maximum()
                                                    : static_cast<QDoubleSpinBox*>(control)->value() >=
                                                          static_cast<QDoubleSpinBox*>(control)->maximum();
        QTest::keyClick(control, atMaximum ? Qt::Key_Down : Qt::Key_Up);
        edit.how = atMaximum ? QStringLiteral("one step down") : QStringLiteral("one step up");
        if (!atMaximum && Same(ValueOf(control, kind), before))
        {
            QTest::keyClick(control, Qt::Key_Down);
            edit.how = QStringLiteral("one step down");
        }
        break;
    }
    case CONTROL_COMBO:
    {
        // The next item, or the previous one from the last (or where the
        // next ones cannot be chosen).
        auto* combo = static_cast<QComboBox*>(control);
        const Bool atLast = combo->currentIndex() >= combo->count() - 1;
        QTest::keyClick(combo, atLast ? Qt::Key_Up : Qt::Key_Down);
        edit.how = atLast ? QStringLiteral("previous item") : QStringLiteral("next item");
        if (!atLast && Same(ValueOf(control, kind), before))
        {
            QTest::keyClick(combo, Qt::Key_Up);
            edit.how = QStringLiteral("previous item");
        }
        break;
    }
    case CONTROL_CHECK:
    case CONTROL_RADIO:
    {
        auto* button = static_cast<QAbstractButton*>(control);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, ClickPoint(button));
        edit.how = kind == CONTROL_CHECK ? QStringLiteral("toggled") : QStringLiteral("clicked");
        break;
    }
    case CONTROL_LINE:
        edit.how = TypeOneCharacter(static_cast<QLineEdit*>(control));
        break;
    case CONTROL_PLAIN_TEXT:
    case CONTROL_TEXT:
        QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(control, QStringLiteral("1"));
        edit.how = QStringLiteral("typed \"1\" at the end");
        break;
    default:
        break;
    }
    edit.typed = ValueOf(control, kind);
    if (edit.how.isEmpty() || Same(edit.typed, before))
    {
        edit.how.clear();
        return edit;
    }
    // Finished as a user finishes: Return in a field, then a click elsewhere.
    if (kind == CONTROL_SPIN || kind == CONTROL_DOUBLE_SPIN || kind == CONTROL_LINE)
        QTest::keyClick(control, Qt::Key_Return);
    Pump(2);
    LeaveField(mode);
    return edit;
}

// ---------------------------------------------------------------------------
// The saved bytes, piece by piece

// The bytes of each part of the EDID a save writes, by name: the base
// block's sections and descriptor slots, each extension's header, data
// blocks and detailed timings, and what follows them. Checksums and the
// lengths that follow from the blocks are left out.
QMap<QString, QByteArray> Pieces(const QByteArray& edid,
                                 const QList<CLASS_ADVANCED_MODE_WIDGET::T_ITEM_TYPE>& types)
{
    QMap<QString, QByteArray> pieces;
    const QByteArray base = edid.left(BLOCK);
    static const int sections[][2] = {{8, 17},  {18, 19}, {20, 20}, {21, 22}, {23, 23},
                                      {24, 24}, {25, 34}, {35, 37}, {38, 53}};
    pieces[QStringLiteral("base header")] = base.mid(0, 8);
    for (int s = 0; s < 9; ++s)
        pieces[QStringLiteral("base %1").arg(s)] =
            base.mid(sections[s][0], sections[s][1] - sections[s][0] + 1);
    for (int slot = 0; slot < 4; ++slot)
        pieces[QStringLiteral("base 9.%1").arg(slot)] = base.mid(54 + 18 * slot, 18);
    pieces[QStringLiteral("base extension count")] = base.mid(126, 1);

    int ceaCount = 0;
    for (int t = 1; t < types.size(); ++t)
        ceaCount += types.at(t) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION;
    int ceaSeen = 0;
    int displayIdSeen = 0;
    for (int t = 1; t < types.size(); ++t)
    {
        const Bool cea = types.at(t) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION;
        const int number = cea ? 1 + ceaSeen++ : 1 + ceaCount + displayIdSeen++;
        const QByteArray block = edid.mid(number * BLOCK, BLOCK);
        const QString prefix = QStringLiteral("top %1 ").arg(t);
        if (block.size() != BLOCK)
        {
            pieces[prefix + QStringLiteral("missing")] = QByteArray();
            continue;
        }
        if (cea)
        {
            pieces[prefix + QStringLiteral("header")] = block.mid(0, 2) + block.mid(3, 1);
            const int offset = At(block, 2);
            const int end = offset == 0 ? 4 : qMin(offset, BLOCK - 1);
            int n = 0;
            for (int i = 4; i < end; ++n)
            {
                const int length = 1 + (At(block, i) & 0x1F);
                pieces[prefix + QStringLiteral("block %1").arg(n)] = block.mid(i, qMin(length, end - i));
                i += length;
            }
            int at = end;
            for (int slot = 0; offset != 0 && at + 18 <= BLOCK - 1; ++slot, at += 18)
            {
                const QByteArray d = block.mid(at, 18);
                if (d.count('\0') == 18)
                    break;
                pieces[prefix + QStringLiteral("timing %1").arg(slot)] = d;
            }
            pieces[prefix + QStringLiteral("rest")] = block.mid(at, BLOCK - 1 - at);
        }
        else
        {
            pieces[prefix + QStringLiteral("header")] = block.mid(0, 2) + block.mid(3, 2);
            const int sectionEnd = qMin(5 + At(block, 2), BLOCK - 2);
            int i = 5;
            for (int n = 0; i + 3 <= sectionEnd; ++n)
            {
                if (At(block, i) == 0 && At(block, i + 1) == 0 && At(block, i + 2) == 0)
                    break;
                const int length = 3 + At(block, i + 2);
                pieces[prefix + QStringLiteral("block %1").arg(n)] =
                    block.mid(i, qMin(length, sectionEnd - i));
                i += length;
            }
            QByteArray rest;
            for (int k = i; k < BLOCK - 2; ++k)
                if (k != sectionEnd)
                    rest.append(block.at(k));
            pieces[prefix + QStringLiteral("rest")] = rest;
        }
    }
    return pieces;
}

// The piece a row edits; empty when the row has none of its own.
// unedited with the block of the extension at top-level row top taken from
// rebuilt (the blocks stand in the order Pieces reads them: CEA-861 first).
QByteArray WithRebuiltExtension(const QByteArray& unedited, const QByteArray& rebuilt,
                                const QList<CLASS_ADVANCED_MODE_WIDGET::T_ITEM_TYPE>& types, int top)
{
    if (top <= 0 || top >= types.size())
        return unedited;
    const Bool cea = types.at(top) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION;
    int number = 1;
    for (int t = 1; t < types.size(); ++t)
    {
        const Bool other = types.at(t) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION;
        if (t != top && (cea ? (other && t < top) : (other || t < top)))
            ++number;
    }
    QByteArray result = unedited;
    if (rebuilt.size() >= (number + 1) * BLOCK && result.size() >= (number + 1) * BLOCK)
        result.replace(number * BLOCK, BLOCK, rebuilt.mid(number * BLOCK, BLOCK));
    return result;
}

QString PieceOfRow(const T_ROW& row, T_MODE& mode)
{
    if (row.top == 0)
        return row.slot >= 0 ? QStringLiteral("base 9.%1").arg(row.slot)
                             : QStringLiteral("base %1").arg(row.child);
    const QString prefix = QStringLiteral("top %1 ").arg(row.top);
    if (row.child == 1)
        return prefix + QStringLiteral("header");
    const int n = mode.widget.GetExtensionIndex(row.top, mode.widget.GetItemTypes().value(row.top));
    if (mode.widget.GetItemTypes().value(row.top) == CLASS_ADVANCED_MODE_WIDGET::ITEM_DISPLAY_ID_EXTENSION)
        return prefix + QStringLiteral("block %1").arg(row.child - 2);
    const QList<T_GUI_CEA_BLOCKS> kinds = mode.widget.GetCeaWidgets().value(n)->GetBlockTypes();
    int blocks = 0;
    int timings = 0;
    for (int r = 0; r < row.child - 2 && r < kinds.size(); ++r)
        (kinds.at(r) == GUI_CEA_DETAILED_TIMING_DESCRIPTOR ? timings : blocks)++;
    return kinds.value(row.child - 2) == GUI_CEA_DETAILED_TIMING_DESCRIPTOR
               ? prefix + QStringLiteral("timing %1").arg(timings)
               : prefix + QStringLiteral("block %1").arg(blocks);
}

// ---------------------------------------------------------------------------
// Verdicts and figures

enum T_VERDICT
{
    VERDICT_KEPT,
    VERDICT_REFUSED,
    VERDICT_LOST,
    VERDICT_CHANGED,
    VERDICT_REVERTED,
    VERDICT_REFUSED_NOT_SET_BACK,
    VERDICT_REFUSED_BYTES_CHANGED,
    VERDICT_NO_SPACE,
    VERDICT_COUNT
};

const char* const VERDICT_NAMES[VERDICT_COUNT] = {"kept",
                                                  "refused",
                                                  "lost",
                                                  "changed",
                                                  "set back without a message",
                                                  "refused without setting back",
                                                  "refused, bytes changed",
                                                  "not saved: no space left"};

Bool IsFault(T_VERDICT verdict)
{
    return verdict != VERDICT_KEPT && verdict != VERDICT_REFUSED && verdict != VERDICT_NO_SPACE;
}

struct T_FIGURES
{
    int files = 0;
    int rows = 0;
    int rowsOpeningChanged = 0;
    int rowsNotOpened = 0;
    // Rows of a kind already edited on three EDIDs of the selection: opened
    // only.
    int rowsOnlyOpened = 0;
    int controls = 0;
    int notJudged = 0;
    int notChangeable = 0;
    int unreachable = 0;
    int edited = 0;
    // Controls reached by choosing a page, an entry or a tab first.
    int reachedThroughPages = 0;
    // Controls edited per kind of editor.
    QMap<QString, int> editedByEditor;
    int verdicts[VERDICT_COUNT] = {};
    int spilled = 0;
    // Findings grouped by verdict, editor kind and control: count and one
    // example.
    QMap<QString, QPair<int, QString>> groups;
    QMap<QString, int> notes;
};

T_FIGURES& Figures()
{
    static T_FIGURES figures;
    return figures;
}

void AddFinding(const QString& group, const QString& example)
{
    QPair<int, QString>& entry = Figures().groups[group];
    if (entry.first++ == 0)
        entry.second = example;
}

// Controls not judged and edits not saved, with their reason: counted.
void AddNote(const QString& note)
{
    Figures().notes[note]++;
}

// ---------------------------------------------------------------------------
// The sweep over one EDID

QString RowPieceHex(const QMap<QString, QByteArray>& pieces, const QString& key)
{
    return pieces.contains(key) ? ToHex(pieces.value(key)) : QStringLiteral("(none)");
}

QString ControlName(const T_CONTROL& control)
{
    return QStringLiteral("%1 #%2 \"%3\"%4")
        .arg(QLatin1String(CONTROL_NAMES[control.kind]))
        .arg(control.index)
        .arg(control.caption)
        .arg(control.path.isEmpty() ? QString()
                                    : QStringLiteral(" (on ") + Describe(control.path) + QLatin1Char(')'));
}

// Opens the row in a new view of the bytes and finds the control again.
struct T_FOUND
{
    std::unique_ptr<T_MODE> mode;
    T_OPENED opened;
    QWidget* control = nullptr;
    QString problem;
};

T_FOUND FindAgain(const QByteArray& bytes, const T_ROW& row, const T_CONTROL& control)
{
    T_FOUND found;
    found.mode.reset(new T_MODE(bytes));
    found.opened = OpenRow(*found.mode, row);
    if (found.opened.root == nullptr)
    {
        found.problem = found.opened.problem;
        return found;
    }
    if (!FollowPath(found.opened.root, control.path))
    {
        found.problem = QStringLiteral("its page or tab cannot be reached");
        return found;
    }
    found.control = ControlsOfKind(found.opened.root, control.kind).value(control.index);
    if (found.control == nullptr)
        found.problem = QStringLiteral("the control is not there");
    return found;
}

// Sweeps the rows of one part of an EDID (its base block, or the extension
// at a top-level position): every row is opened, the rows the plan edits
// have each of their controls edited; the faults found, one text each.
QStringList SweepEdid(const T_SOURCE& source, int part, const QList<T_PLANNED_ROW>& plan,
                      T_MESSAGES& messages)
{
    QStringList faults;
    T_FIGURES& figures = Figures();
    figures.files += part == 0;
    const QByteArray& bytes = source.bytes;

    QList<T_ROW> rows;
    {
        T_MODE probe(bytes);
        rows = RowsOf(probe.widget);
    }
    if (rows.size() != plan.size())
        faults << QStringLiteral("%1: %2 rows, the plan has %3")
                      .arg(source.name)
                      .arg(rows.size())
                      .arg(plan.size());
    for (int r = 0; r < rows.size(); ++r)
    {
        const T_ROW& row = rows.at(r);
        if (row.top != part)
            continue;
        // The row opened as it stands, and the controls the user can change
        // on it.
        QByteArray unedited;
        QList<T_CONTROL> controls;
        T_OPENED opened;
        QMap<QString, QByteArray> uneditedPieces;
        // What a save gives once the row's extension is edited: the other
        // blocks as the unedited save holds them, the row's extension as its
        // editors write it (an extension nobody edited is saved as loaded,
        // with what no editor carries; an edit keeps what the editors hold).
        QMap<QString, QByteArray> editedBasePieces;
        QString rowPiece;
        Bool uneditedFits = true;
        {
            T_MODE mode(bytes);
            const QByteArray loaded = mode.backend.GetEdidData();
            opened = OpenRow(mode, row);
            ++figures.rows;
            if (opened.root == nullptr)
            {
                ++figures.rowsNotOpened;
                faults << QStringLiteral("%1: %2: not opened: %3").arg(source.name, row.name, opened.problem);
                continue;
            }
            unedited = mode.backend.GetEdidData();
            uneditedPieces = Pieces(unedited, mode.widget.GetItemTypes());
            editedBasePieces = Pieces(WithRebuiltExtension(unedited, mode.backend.GetRebuiltData(),
                                                           mode.widget.GetItemTypes(), row.top),
                                      mode.widget.GetItemTypes());
            rowPiece = PieceOfRow(row, mode);
            if (unedited != loaded)
            {
                // Opening is no edit: counted and listed, and the edits below
                // are judged against what the opened row saves.
                ++figures.rowsOpeningChanged;
                AddFinding(QStringLiteral("opening the row changed the saved bytes | %1").arg(opened.kind),
                           QStringLiteral("file %1, row \"%2\": %3 -> %4")
                               .arg(source.name, row.name,
                                    RowPieceHex(Pieces(loaded, mode.widget.GetItemTypes()), rowPiece),
                                    RowPieceHex(uneditedPieces, rowPiece)));
            }
            if (!plan.value(r).edit)
            {
                ++figures.rowsOnlyOpened;
                continue;
            }
            uneditedFits = mode.backend.CheckCeaSpace() && mode.backend.CheckDisplayIdSpace();
            QSet<QWidget*> seen;
            Explore(opened.root, {}, seen, controls);
            opened.root = nullptr; // gone with the view
        }
        figures.controls += controls.size();

        for (const T_CONTROL& control : controls)
        {
            if (!control.notJudged.isEmpty())
            {
                ++figures.notJudged;
                AddNote(
                    QStringLiteral("%1 | %2 | %3").arg(opened.kind, ControlName(control), control.notJudged));
                continue;
            }
            // Switching the EDID version or the kind of video input changes
            // how other sections are read: the video input byte, the feature
            // byte and the descriptors follow, and what had to change is told
            // (no refusal: the switch itself is kept).
            const Bool readingSwitch = opened.editorClass == QLatin1String("CLASS_VERSION_REVISION_WIDGET") ||
                                       (opened.editorClass == QLatin1String("CLASS_VIDEO_INPUT_DEF_WIDGET") &&
                                        control.kind == CONTROL_RADIO);
            // The edit, on the EDID freshly opened.
            QVariant shownBefore;
            T_EDIT edit;
            QVariant shownFinished;
            QByteArray saved;
            QList<T_MESSAGE_REQUEST> told;
            QMap<QString, QByteArray> savedPieces;
            Bool fits = true;
            {
                T_FOUND view = FindAgain(bytes, row, control);
                if (view.control == nullptr)
                {
                    ++figures.unreachable;
                    faults << QStringLiteral("%1: %2: %3: not found for the edit: %4")
                                  .arg(source.name, row.name, ControlName(control), view.problem);
                    continue;
                }
                shownBefore = ValueOf(view.control, control.kind);
                if (!Editable(view.control, control.kind))
                {
                    ++figures.notChangeable;
                    continue;
                }
                messages.shown.clear();
                QPointer<QWidget> edited = view.control;
                edit = Edit(*view.mode, view.control, control.kind);
                if (edit.how.isEmpty())
                {
                    ++figures.notChangeable;
                    continue;
                }
                // A control rebuilt by its own edit is found again.
                if (edited.isNull())
                    edited = ControlsOfKind(view.opened.root, control.kind).value(control.index);
                shownFinished = ValueOf(edited, control.kind);
                for (const T_MESSAGE_REQUEST& message : messages.shown)
                    if (!IsQuestion(message) && !readingSwitch)
                        told << message;
                // A save is refused while a block does not fit: the space
                // check runs after every edit, as the program runs it.
                fits = view.mode->backend.CheckCeaSpace() && view.mode->backend.CheckDisplayIdSpace();
                saved = view.mode->backend.GetEdidData();
                savedPieces = Pieces(saved, view.mode->widget.GetItemTypes());
            }
            ++figures.edited;
            figures.reachedThroughPages += !control.path.isEmpty();
            figures.editedByEditor[opened.kind]++;
            if (told.isEmpty() && !fits && uneditedFits)
            {
                ++figures.verdicts[VERDICT_NO_SPACE];
                AddNote(QStringLiteral("%1 | %2 | the block no longer fits its extension")
                            .arg(opened.kind, ControlName(control)));
                continue;
            }

            // Saved and opened again.
            QVariant shownReopened;
            QString reopenProblem;
            {
                T_FOUND reopened = FindAgain(saved, row, control);
                if (reopened.opened.root != nullptr && reopened.opened.editorClass != opened.editorClass)
                    reopenProblem = QStringLiteral("the row shows %1").arg(reopened.opened.kind);
                else if (reopened.control == nullptr)
                    reopenProblem = reopened.problem;
                else
                    shownReopened = ValueOf(reopened.control, control.kind);
            }

            // The verdict on the control edited.
            Bool showsEdited = false;
            if (reopenProblem.isEmpty())
            {
                showsEdited = Same(shownReopened, shownFinished);
                // A double spin shows the value of the code its byte holds:
                // within one step of what the user left, the edit is kept.
                // Where that is the value it showed before (a step finer
                // than the code), it is noted.
                if (!showsEdited && control.kind == CONTROL_DOUBLE_SPIN &&
                    qAbs(shownReopened.toDouble() - shownFinished.toDouble()) <= control.step * (1.0 + 1e-6))
                {
                    showsEdited = true;
                    if (Same(shownReopened, shownBefore))
                        AddNote(QStringLiteral("%1 | %2 | kept: the code rounds back to the value before")
                                    .arg(opened.kind, ControlName(control)));
                }
            }
            T_VERDICT verdict;
            if (!told.isEmpty())
            {
                if (Same(shownFinished, shownBefore))
                    verdict = saved == unedited ? VERDICT_REFUSED : VERDICT_REFUSED_BYTES_CHANGED;
                else
                    verdict = VERDICT_REFUSED_NOT_SET_BACK;
            }
            else if (Same(shownFinished, shownBefore) &&
                     RoundsToItsCode(control.kind, edit.typed, shownFinished))
            {
                // A fractional field shows the code its bytes hold: a typed
                // value within one code step of it is that code.
                verdict = VERDICT_KEPT;
                AddNote(QStringLiteral("%1 | %2 | kept: the typed value rounds to the code it had")
                            .arg(opened.kind, ControlName(control)));
            }
            else if (Same(shownFinished, shownBefore))
                verdict = VERDICT_REVERTED;
            else if (showsEdited)
                verdict = VERDICT_KEPT;
            else if (reopenProblem.isEmpty() && Same(shownReopened, shownBefore))
                verdict = VERDICT_LOST;
            else
                verdict = VERDICT_CHANGED;
            ++figures.verdicts[verdict];

            // What changed outside the row. When the edited piece changes
            // its length, what follows the blocks of its extension moves.
            QStringList spilled;
            const QString extension = rowPiece.section(QLatin1Char(' '), 0, 1);
            // Sections read through the switch edited: they follow it.
            const QStringList following =
                !readingSwitch ? QStringList()
                : opened.editorClass == QLatin1String("CLASS_VERSION_REVISION_WIDGET")
                    ? QStringList({QStringLiteral("base 2"), QStringLiteral("base 5"),
                                   QStringLiteral("base 9.0"), QStringLiteral("base 9.1"),
                                   QStringLiteral("base 9.2"), QStringLiteral("base 9.3")})
                    : QStringList({QStringLiteral("base 5")});
            // A save that holds no edit is the unedited one.
            const QMap<QString, QByteArray>& before = (saved == unedited) ? uneditedPieces : editedBasePieces;
            const Bool resized = before.value(rowPiece).size() != savedPieces.value(rowPiece).size();
            QSet<QString> keys(before.keyBegin(), before.keyEnd());
            for (auto it = savedPieces.keyBegin(); it != savedPieces.keyEnd(); ++it)
                keys << *it;
            QStringList sortedKeys = keys.values();
            sortedKeys.sort();
            for (const QString& key : sortedKeys)
            {
                if (key == rowPiece || (resized && key == extension + QStringLiteral(" rest")) ||
                    following.contains(key))
                    continue;
                if (before.contains(key) != savedPieces.contains(key) || before.value(key) != savedPieces.value(key))
                    spilled << QStringLiteral("%1: %2 -> %3")
                                   .arg(key, RowPieceHex(before, key), RowPieceHex(savedPieces, key));
            }
            if (!spilled.isEmpty())
                ++figures.spilled;
            if (!IsFault(verdict) && spilled.isEmpty())
                continue;

            const QString where =
                QStringLiteral("%1 | %2 | %3")
                    .arg(opened.kind, row.name.section(QStringLiteral(" / "), -1), ControlName(control));
            const QString detail =
                QStringLiteral(
                    "file %1, row \"%2\", editor %3, control %4: %5; shown %6, typed %7, after the "
                    "edit %8, reopened %9%10%11; row bytes %12 -> %13")
                    .arg(source.name, row.name, opened.kind, ControlName(control), edit.how,
                         Show(shownBefore), Show(edit.typed), Show(shownFinished),
                         reopenProblem.isEmpty() ? Show(shownReopened) : reopenProblem)
                    .arg(told.isEmpty() ? QString() : QStringLiteral("; told ") + Describe(told),
                         spilled.isEmpty()
                             ? QString()
                             : QStringLiteral("; spilled ") + spilled.join(QStringLiteral(", ")),
                         RowPieceHex(before, rowPiece), RowPieceHex(savedPieces, rowPiece));
            if (IsFault(verdict))
                AddFinding(QLatin1String(VERDICT_NAMES[verdict]) + QStringLiteral(" | ") + where, detail);
            if (!spilled.isEmpty())
                AddFinding(QStringLiteral("spilled | ") + where, detail);
            faults << (IsFault(verdict) ? QLatin1String(VERDICT_NAMES[verdict]) : QStringLiteral("spilled")) +
                          QStringLiteral(": ") + detail;
        }
    }
    return faults;
}

// ---------------------------------------------------------------------------
// The EDIDs of the sweep

// The kinds of editor an EDID's rows open: base block sections, the kind of
// each descriptor slot, and each extension block's row label.
QString DescriptorKind(const QByteArray& descriptor)
{
    if (At(descriptor, 0) != 0 || At(descriptor, 1) != 0)
        return QStringLiteral("detailed timing");
    static const QMap<int, QString> names = {{0xFF, QStringLiteral("serial number")},
                                             {0xFE, QStringLiteral("alphanumeric string")},
                                             {0xFD, QStringLiteral("range limits")},
                                             {0xFC, QStringLiteral("product name")},
                                             {0xFB, QStringLiteral("colour point")},
                                             {0xFA, QStringLiteral("standard timings")},
                                             {0xF9, QStringLiteral("colour management")},
                                             {0xF8, QStringLiteral("CVT codes")},
                                             {0xF7, QStringLiteral("established timings III")},
                                             {0x10, QStringLiteral("dummy")}};
    return names.value(At(descriptor, 3), QStringLiteral("other tag"));
}

QSet<QString> KindsOf(const QByteArray& bytes)
{
    QSet<QString> kinds;
    for (int slot = 0; slot < 4; ++slot)
        kinds << QStringLiteral("base descriptor: ") + DescriptorKind(bytes.mid(54 + 18 * slot, 18));
    if (At(bytes, 18) == 1 && (At(bytes, 19) == 3 || At(bytes, 19) == 4))
        kinds << QStringLiteral("base version 1.%1").arg(At(bytes, 19));
    kinds << (At(bytes, 20) & 0x80 ? QStringLiteral("base digital input")
                                   : QStringLiteral("base analog input"));
    CLASS_ADVANCED_MODE_WIDGET widget;
    CLASS_BACKEND_ADVANCED_MODE backend;
    backend.SetAdvancedWidget(&widget);
    backend.LoadEdid(CLASS_EDID(bytes));
    Pump(6);
    QTreeWidget* tree = widget.GetTree();
    for (int top = 1; top < tree->topLevelItemCount(); ++top)
    {
        const QString extension =
            widget.GetItemTypes().value(top) == CLASS_ADVANCED_MODE_WIDGET::ITEM_CEA_EXTENSION
                ? QStringLiteral("CEA-861: ")
                : QStringLiteral("DisplayID: ");
        for (int child = 1; child < tree->topLevelItem(top)->childCount(); ++child)
            kinds << extension + RowLabel(tree, tree->topLevelItem(top)->child(child));
    }
    return kinds;
}

// A real EDID 1.4 base block with a digital input and no extension, then one
// CEA-861 and DisplayID block of every kind, added as the user adds them:
// "CEA Extension" and "DisplayID Extension" under the tree, each block
// chosen in the extension's add-block combo; then each "Add" button the new
// block's editor shows is clicked once (a first timing, descriptor, code or
// entry), so that the controls of its entries are there too. A block that
// does not fit any more starts a new extension.
QByteArray EveryKindAdded(const QByteArray& base, QString& problem)
{
    CLASS_ADVANCED_MODE_WIDGET widget(HostWindow());
    CLASS_BACKEND_ADVANCED_MODE backend;
    backend.SetAdvancedWidget(&widget);
    QByteArray block = base.left(BLOCK);
    block[126] = 0;
    backend.LoadEdid(CLASS_EDID(WithChecksum(block)));
    if (HostWindow() != nullptr)
    {
        widget.setGeometry(HostWindow()->rect());
        widget.show();
    }
    Pump(6);
    const auto addExtension = [&widget](Bool displayId)
    {
        (displayId ? widget.GetAddDisplayIdButton() : widget.GetAddCeaButton())->click();
        Pump(6);
        return displayId ? widget.GetDisplayIdExtensionItems().last().addBlockCombo
                         : widget.GetCeaExtensionItems().last().addBlockCombo;
    };
    const auto addBlock = [&widget](QComboBox* combo, int kind)
    {
        combo->setCurrentIndex(kind);
        Pump(6);
        QWidget* pane = widget.GetStack()->currentWidget();
        const QList<CLASS_ABSTRACT_EDID_WIDGET*> editors =
            pane != nullptr ? VisibleDirectChildren<CLASS_ABSTRACT_EDID_WIDGET>(pane)
                            : QList<CLASS_ABSTRACT_EDID_WIDGET*>();
        if (editors.size() != 1)
            return;
        for (QPushButton* button : editors.first()->findChildren<QPushButton*>())
        {
            if (button->text() == QStringLiteral("Add") && button->isVisible() && button->isEnabled())
            {
                QTest::mouseClick(button, Qt::LeftButton);
                Pump(6);
            }
        }
    };
    const auto fits = [&backend](Bool displayId)
    { return displayId ? backend.CheckDisplayIdSpace() : backend.CheckCeaSpace(); };
    for (Bool displayId : {false, true})
    {
        QComboBox* combo = addExtension(displayId);
        const int last = displayId ? GUI_DISPLAY_ID_BLOCK_COUNT - 1 : GUI_CEA_BLOCK_COUNT - 1;
        for (int kind = 1; kind <= last; ++kind)
        {
            addBlock(combo, kind);
            if (fits(displayId))
                continue;
            // Too much for this extension: the block goes, a new extension
            // takes it.
            const auto& items =
                displayId ? widget.GetDisplayIdExtensionItems() : widget.GetCeaExtensionItems();
            items.last().rows.last()->deleteButton->click();
            Pump(6);
            combo = addExtension(displayId);
            addBlock(combo, kind);
            if (!fits(displayId))
                problem += QStringLiteral("kind %1 does not fit an extension of its own; ").arg(kind);
        }
    }
    return backend.GetEdidData();
}

const QString EVERY_KIND_ADDED = QStringLiteral("every block kind added");

// The EDIDs of the sweep in order: the corpus picks, then the EDID with a
// block of every kind added (built once per run).
const QList<T_SOURCE>& Sources()
{
    static QList<T_SOURCE> sources;
    if (!sources.isEmpty())
        return sources;
    for (const char* name : PICKS)
        sources << T_SOURCE{QLatin1String(name),
                            ReadFileBytes(CorpusDir() + QLatin1Char('/') + QLatin1String(name))};
    QString problem;
    const QByteArray added = EveryKindAdded(
        ReadFileBytes(CorpusDir() + QLatin1Char('/') + QLatin1String(ADDED_BLOCKS_BASE)), problem);
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    sources << T_SOURCE{EVERY_KIND_ADDED, added};
    return sources;
}

// The kind of editor a row opens, as far as the controls it shows go: the
// base block's section (with the version and the kind of input where the
// editor follows them), the kind of descriptor in a slot, the label of an
// extension's row. The rows of the added blocks are kinds of their own:
// they show what a new block starts with.
QList<T_PLANNED_ROW> RowKinds(const QByteArray& bytes, Bool added)
{
    QList<T_PLANNED_ROW> planned;
    CLASS_ADVANCED_MODE_WIDGET widget;
    CLASS_BACKEND_ADVANCED_MODE backend;
    backend.SetAdvancedWidget(&widget);
    backend.LoadEdid(CLASS_EDID(bytes));
    Pump(6);
    const QString version = At(bytes, 19) == 3 ? QStringLiteral("1.3") : QStringLiteral("1.4");
    const QString input = At(bytes, 20) & 0x80 ? QStringLiteral("digital") : QStringLiteral("analog");
    for (const T_ROW& row : RowsOf(widget))
    {
        T_PLANNED_ROW entry;
        entry.top = row.top;
        if (row.top == 0 && row.slot >= 0)
        {
            const QString kind = DescriptorKind(bytes.mid(54 + 18 * row.slot, 18));
            entry.key =
                QStringLiteral("descriptor %1%2%3")
                    .arg(kind, row.slot == 0 ? QStringLiteral(" in the first slot") : QString(),
                         kind == QStringLiteral("range limits") ? QStringLiteral(" ") + version : QString());
        }
        else if (row.top == 0)
        {
            const Bool follows =
                row.child == GUI_EDID_VIDEO_INPUT_DEFINITION || row.child == GUI_EDID_FEATURE_SUPPORT;
            entry.key = GetEdidBlockName(row.child) +
                        (follows ? QStringLiteral(" %1 %2").arg(version, input) : QString());
        }
        else
        {
            // "CEA-861 #1 / 3 / Audio Data Block": the extension's kind and the label.
            entry.key = (added ? QStringLiteral("added ") : QString()) +
                        row.name.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') +
                        row.name.section(QStringLiteral(" / "), -1);
        }
        planned << entry;
    }
    return planned;
}

// Which rows of each EDID have their controls edited: the first three rows
// of each kind, in the order of the sources; the others are only opened.
// The same for every shard, whatever rows it runs.
const QMap<QString, QList<T_PLANNED_ROW>>& Plan()
{
    static QMap<QString, QList<T_PLANNED_ROW>> plan;
    if (!plan.isEmpty())
        return plan;
    QMap<QString, int> edited;
    for (const T_SOURCE& source : Sources())
    {
        QList<T_PLANNED_ROW> rows = RowKinds(source.bytes, source.name == EVERY_KIND_ADDED);
        for (T_PLANNED_ROW& row : rows)
            row.edit = edited[row.key]++ < 3;
        plan[source.name] = rows;
    }
    return plan;
}

// One test row: the rows of one part of one EDID (its base block, or one
// extension, by top-level position in the tree).
struct T_PART
{
    QString source;
    int top = 0;
    QString name;
    // The rows edited in it, to share the work out between the shards.
    int editedRows = 0;
    // Its share of the work: each view of a larger EDID costs more.
    int weight = 0;
};

QList<T_PART> Parts()
{
    QList<T_PART> parts;
    for (const T_SOURCE& source : Sources())
    {
        const QList<T_PLANNED_ROW>& rows = Plan().value(source.name);
        int ceaSeen = 0;
        int displayIdSeen = 0;
        for (int top = 0; top < 1 + At(source.bytes, 126) + 1; ++top)
        {
            T_PART part{source.name, top, QString(), 0, 0};
            QString extension;
            for (const T_PLANNED_ROW& row : rows)
            {
                if (row.top != top)
                    continue;
                part.editedRows += row.edit;
                extension = row.key;
            }
            if (top == 0)
                part.name = source.name + QStringLiteral(" / base block");
            else if (extension.isEmpty())
                continue;
            else if (extension.contains(QStringLiteral("CEA-861")))
                part.name = source.name + QStringLiteral(" / CEA-861 #%1").arg(++ceaSeen);
            else
                part.name = source.name + QStringLiteral(" / DisplayID #%1").arg(++displayIdSeen);
            // The base block's pages hold the most controls.
            part.weight = (part.editedRows + 1) * (10 + int(rows.size())) * (top == 0 ? 2 : 1);
            parts << part;
        }
    }
    return parts;
}
} // namespace

class TestEditSaveReopen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionCoversTheCorpus();
    void sweep_data();
    void sweep();
    void cleanupTestCase();

private:
    // This run's share of the rows: position modulo count.
    int shard = 0;
    int shardCount = 1;
    QElapsedTimer clock;
    // Every message box of the run is answered and recorded.
    T_MESSAGES messages;
    std::unique_ptr<QWidget> host;
};

void TestEditSaveReopen::initTestCase()
{
    clock.start();
    host.reset(new QWidget());
    host->resize(1280, 900);
    // Nothing here is looked at: the views are not painted.
    host->setUpdatesEnabled(false);
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get(), TEST_WAIT_MS));
    HostWindow() = host.get();
    const QString chosen = qEnvironmentVariable("DEZA_SWEEP_SHARD");
    if (!chosen.isEmpty())
    {
        shard = chosen.section(QLatin1Char('/'), 0, 0).toInt();
        shardCount = qMax(1, chosen.section(QLatin1Char('/'), 1, 1).toInt());
    }
    if (CorpusFiles().isEmpty())
        QSKIP("no corpus");
}

// Every kind of editor the corpus reaches is opened on several EDIDs of the
// selection (three, or as many as the corpus holds). Checked by the first
// shard only.
void TestEditSaveReopen::selectionCoversTheCorpus()
{
    if (shard != 0)
        QSKIP("checked by the first shard");
    QMap<QString, QStringList> corpusFiles;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray bytes = ReadFileBytes(path);
        if (!CLASS_EDID(bytes).IsValid())
            continue;
        for (const QString& kind : KindsOf(bytes))
            corpusFiles[kind] << QFileInfo(path).fileName();
    }
    QMap<QString, int> picked;
    for (const T_SOURCE& source : Sources())
    {
        if (source.name == EVERY_KIND_ADDED)
            continue;
        QVERIFY2(!source.bytes.isEmpty(), qPrintable(source.name));
        QVERIFY2(CLASS_EDID(source.bytes).IsValid(), qPrintable(source.name));
        for (const QString& kind : KindsOf(source.bytes))
            picked[kind]++;
    }
    QStringList missing;
    for (auto it = corpusFiles.constBegin(); it != corpusFiles.constEnd(); ++it)
    {
        const int wanted = qMin<int>(3, it.value().size());
        qInfo("%-60s corpus %3d, selection %d", qPrintable(it.key()), int(it.value().size()),
              picked.value(it.key()));
        if (picked.value(it.key()) < wanted)
            missing << QStringLiteral("%1 (%2 of %3; in %4)")
                           .arg(it.key())
                           .arg(picked.value(it.key()))
                           .arg(wanted)
                           .arg(it.value().mid(0, 6).join(QStringLiteral(" ")));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

void TestEditSaveReopen::sweep_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("top");
    // The parts go, the largest first, to the shard with the least work;
    // the first shard also checks the selection against the corpus.
    QList<T_PART> parts = Parts();
    std::stable_sort(parts.begin(), parts.end(),
                     [](const T_PART& a, const T_PART& b) { return a.weight > b.weight; });
    QList<int> load(shardCount, 0);
    if (shardCount > 1)
        load[0] = 200;
    for (const T_PART& part : parts)
    {
        const int chosen = int(std::min_element(load.begin(), load.end()) - load.begin());
        load[chosen] += part.weight;
        if (chosen == shard)
            QTest::newRow(qPrintable(part.name)) << part.source << part.top;
    }
}

void TestEditSaveReopen::sweep()
{
    QFETCH(QString, source);
    QFETCH(int, top);
    T_SOURCE edid;
    for (const T_SOURCE& candidate : Sources())
        if (candidate.name == source)
            edid = candidate;
    QVERIFY2(CLASS_EDID(edid.bytes).IsValid(), qPrintable(source + QStringLiteral(": ") + ToHex(edid.bytes)));
    QVERIFY(Plan().contains(source));
    QElapsedTimer timer;
    timer.start();
    const QStringList faults = SweepEdid(edid, top, Plan().value(source), messages);
    qInfo("%lld ms", timer.elapsed());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestEditSaveReopen::cleanupTestCase()
{
    HostWindow() = nullptr;
    host.reset();
    const T_FIGURES& figures = Figures();
    qInfo("shard %d of %d: %lld ms", shard, shardCount, clock.elapsed());
    qInfo("files %d, rows opened %d (not opened %d, opened only %d, opening changed the bytes %d), "
          "controls %d (not judged %d, not changeable %d, not found for the edit %d), controls edited %d",
          figures.files, figures.rows, figures.rowsNotOpened, figures.rowsOnlyOpened,
          figures.rowsOpeningChanged, figures.controls, figures.notJudged, figures.notChangeable,
          figures.unreachable, figures.edited);
    QStringList verdicts;
    for (int v = 0; v < VERDICT_COUNT; ++v)
        verdicts << QStringLiteral("%1 %2").arg(QLatin1String(VERDICT_NAMES[v])).arg(figures.verdicts[v]);
    qInfo("%s, spilled %d; edited through a page, entry or tab %d",
          qPrintable(verdicts.join(QStringLiteral(", "))), figures.spilled, figures.reachedThroughPages);
    for (auto it = figures.editedByEditor.constBegin(); it != figures.editedByEditor.constEnd(); ++it)
        qInfo("  %4d controls edited on %s", it.value(), qPrintable(it.key()));
    for (auto it = figures.notes.constBegin(); it != figures.notes.constEnd(); ++it)
        qInfo("  %4d x not judged or not saved: %s", it.value(), qPrintable(it.key()));
    for (auto it = figures.groups.constBegin(); it != figures.groups.constEnd(); ++it)
        qInfo("  %4d x %s\n         e.g. %s", it.value().first, qPrintable(it.key()),
              qPrintable(it.value().second));
}

QTEST_MAIN(TestEditSaveReopen)
#include "tst_BACKEND_EditSaveReopen.moc"
