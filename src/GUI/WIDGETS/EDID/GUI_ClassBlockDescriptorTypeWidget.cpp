/*
 * Edits one 18-byte descriptor slot of the EDID base block. Two radios choose between a detailed
 * timing and a display descriptor, and under "Display" a radio picks one of eleven kinds. The
 * detailed timing editor is built up front; each kind's sub-editor is built by KindEditor on first
 * need and inserted in kind order into both the layout and the tab order. Radio toggles arrive
 * queued, and UpdateVisibleEditor shows at most one editor. Bytes of no known kind are held as an
 * unknown descriptor until a kind is chosen. Switching between EDID 1.3 and 1.4 disables the
 * 1.4-only kinds and adjusts the range limits.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"

#include <QSpacerItem>
#include <QVBoxLayout>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAlphanumericDataStringWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorManagementWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtTimingsCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDummyDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingIIIWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductNameWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductSerialNumberWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// One radio per kind id, 0 through 10.
constexpr int KIND_COUNT = 11;
// The id of "Unused", the only kind without a sub-editor, which is why KIND_EDITORS stops one
// entry short.
constexpr int UNUSED_KIND = 10;
// Size of a descriptor.
constexpr int DESCRIPTOR_SIZE = 18;

// The label and tooltip of one kind radio.
struct T_KIND_RADIO
{
    const char* text;
    const char* toolTip;
};

// In display order; the index is the kind id (CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE).
const T_KIND_RADIO KIND_RADIOS[KIND_COUNT] = {
    {"Serial Number", "Block contains the monitor serial number"},
    {"Data String", "Block contains a data string"},
    {"Range Limits", "Block contains display range limits"},
    {"Product Name", "Block contains display product name"},
    {"Color Point Data", "Block used to specify additionnal color point data"},
    {"Standard Timings", "Block used to specify additionnal standard timing"},
    {"Color Management", "Block used to specify color management"},
    {"CVT Timing Codes", "Block used to specify coordinated video timings"},
    {"Established T. III", "Block used to specify additionnal established timings"},
    {"Dummy Descriptor",
     "Block used to indicate that the descriptor space is unused. All Bytes should be filled with '00h'"},
    {"Unused", "Block is unused"},
};

// The sub-editors of the display descriptor kinds, by kind id ("Unused" has
// none): title and how to build it.
template <class EDITOR> CLASS_ABSTRACT_EDID_WIDGET* Make(const QString& title, QWidget* parent)
{
    // Each instantiation gives the table a plain function pointer with the shared signature.
    return new EDITOR(title, parent);
}

struct T_KIND_EDITOR
{
    const char* title;
    CLASS_ABSTRACT_EDID_WIDGET* (*create)(const QString& title, QWidget* parent);
};

// kindEditors is sized from this count, and UpdateVisibleEditor only walks ids below it, so
// "Unused" never asks for an editor.
constexpr int KIND_EDITOR_COUNT = 10;
const T_KIND_EDITOR KIND_EDITORS[KIND_EDITOR_COUNT] = {
    {"Display Serial Number", &Make<CLASS_PRODUCT_SERIAL_NUMBER_WIDGET>},
    {"Data String", &Make<CLASS_ALPHANUMERIC_DATA_STRING_WIDGET>},
    {"Display Range Limits && Additionnal Timings", &Make<CLASS_RANGE_LIMITS_WIDGET>},
    {"Product Name", &Make<CLASS_PRODUCT_NAME_WIDGET>},
    {"Color Point Data", &Make<CLASS_COLOR_POINT_DATA_WIDGET>},
    {"Standard Timing", &Make<CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET>},
    {"Color Management Data - Polynomial Coefficients", &Make<CLASS_COLOR_MANAGEMENT_WIDGET>},
    {"CVT Timings Codes", &Make<CLASS_CVT_TIMINGS_CODE_WIDGET>},
    {"Established Timing III", &Make<CLASS_ESTABLISHED_TIMING_III_WIDGET>},
    {"Dummy Descriptor", &Make<CLASS_DUMMY_DESCRIPTOR_WIDGET>},
};

// One message for every host that a switch to EDID 1.3 changes at once: the
// first host to change posts it, the others find it pending.
void TellOnce(bool& pending, const char* title, const char* text)
{
    DialogsTellOnce(pending, QString::fromLatin1(title), QString::fromLatin1(text));
}

// File-wide, so every host shares it: one switch to EDID 1.3 posts a single message.
bool edid13MessagePending = false;

void TellEdid13Move()
{
    TellOnce(edid13MessagePending, "Descriptor changed",
             "EDID 1.3 has no Color Management, CVT Timing Codes or Established Timings III descriptor: the "
             "descriptor blocks of these kinds are now unused.");
}

bool rangeLimitsMessagePending = false;

void TellRangeLimitsChanged()
{
    TellOnce(rangeLimitsMessagePending, "Range limits changed",
             "EDID 1.3 holds no rate above 255 and no Range Limits Only or CVT Support timing support: the "
             "range limits now hold the nearest values EDID 1.3 can.");
}

// A slot of 18 zero bytes is what an unused slot is written as.
bool IsUnusedSlot(const QByteArray& descriptor)
{
    // Compared whole: any non-zero byte makes the slot a descriptor to keep.
    return descriptor == QByteArray(DESCRIPTOR_SIZE, '\0');
}
} // namespace

// isEdid14 starts true, so every kind is allowed until SetEdid14Enabled says otherwise; loadedKind
// -1 means nothing is loaded.
CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(const QString& title, int blockIndex,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), blockIndex(blockIndex), isEdid14(true), loadedKind(-1),
      boxLayout(nullptr), detailedTimingRadio(nullptr), displayRadio(nullptr), blockKindGroup(nullptr),
      kindGroup(nullptr), unknownLabel(nullptr), detailedTimingEditor(nullptr)
{
    // Qualified, so this class's InitWidget runs; it builds the base grid first.
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::InitWidget();
}

CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::~CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET() = default;

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    boxLayout = new QHBoxLayout();
    // Row 1, under the title, across the title's 12 columns.
    mainLayout->addLayout(boxLayout, 1, 0, 1, 12);

    QVBoxLayout* choiceColumn = new QVBoxLayout();
    boxLayout->addLayout(choiceColumn, 0);
    detailedTimingRadio = new QRadioButton(QStringLiteral("Detailed Timing"));
    detailedTimingRadio->setToolTip(QStringLiteral("Detailed Timing Block Descriptor"));
    displayRadio = new QRadioButton(QStringLiteral("Display"));
    displayRadio->setToolTip(QStringLiteral("Display Block Descriptor"));
    choiceColumn->addWidget(detailedTimingRadio);
    choiceColumn->addWidget(displayRadio);
    // The kinds stand indented under "Display".
    QHBoxLayout* kindRow = new QHBoxLayout();
    choiceColumn->addLayout(kindRow);
    kindRow->addItem(new QSpacerItem(30, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QVBoxLayout* kindColumn = new QVBoxLayout();
    kindRow->addLayout(kindColumn);
    for (const T_KIND_RADIO& kind : KIND_RADIOS)
    {
        QRadioButton* radio = new QRadioButton(QString::fromLatin1(kind.text));
        radio->setToolTip(QString::fromLatin1(kind.toolTip));
        kindColumn->addWidget(radio);
        kindRadios.append(radio);
    }

    blockKindGroup = new QButtonGroup(this);
    // Exclusive: checking one of the two radios unchecks the other, and UpdateVisibleEditor relies
    // on that to show one side only.
    blockKindGroup->setExclusive(true);
    blockKindGroup->addButton(detailedTimingRadio);
    blockKindGroup->addButton(displayRadio);
    // buttonToggled fires for the radio turning off and for the one turning on. Each queued call
    // reads both radios' final states, so either order ends the same.
    KitQueued(blockKindGroup, &QButtonGroup::buttonToggled, this,
              &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnBlockKindToggled);
    kindGroup = new QButtonGroup(this);
    kindGroup->setExclusive(true);
    for (int id = 0; id < KIND_COUNT; ++id)
    {
        // The button id is the kind id, so checkedId() gives the kind directly, and -1 when no
        // radio is checked.
        kindGroup->addButton(kindRadios.at(id), id);
    }
    KitQueued(kindGroup, &QButtonGroup::buttonToggled, this,
              &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnDescriptorTypeToggled);

    // Built as a child of the host: built apart and placed afterwards, its
    // widgets would all be polished again. The kinds' sub-editors follow it
    // when first needed (KindEditor).
    detailedTimingEditor = new CLASS_DETAILED_TIMING_WIDGET(QStringLiteral("Detailed Timing"), this);
    boxLayout->addWidget(detailedTimingEditor, 0, Qt::AlignTop);
    // One null slot per kind that has an editor; KindEditor fills them.
    kindEditors = QList<CLASS_ABSTRACT_EDID_WIDGET*>(KIND_EDITOR_COUNT, nullptr);
    unknownLabel = new QLabel(QStringLiteral("Manufacturer / unknown descriptor (kept unchanged)"));
    boxLayout->addWidget(unknownLabel, 0, Qt::AlignTop);
    unknownLabel->hide();

    // The slot starts as a detailed timing. Its queued toggle arrives later, but UpdateKindRadios
    // already disables the kinds now.
    detailedTimingRadio->setChecked(true);
    UpdateKindRadios();
}

CLASS_ABSTRACT_EDID_WIDGET* CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::KindEditor(int id) const
{
    CLASS_ABSTRACT_EDID_WIDGET* editor = kindEditors.at(id);
    if (editor != nullptr)
    {
        return editor;
    }
    // Building adds a child; the host's state as the user sees it does not
    // change, so const getters may build.
    auto* host = const_cast<CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*>(this);
    editor = KIND_EDITORS[id].create(QString::fromLatin1(KIND_EDITORS[id].title), host);
    // Hidden at once, so an editor built for a getter never flashes into view; UpdateVisibleEditor
    // alone shows it.
    editor->hide();
    // A range limits editor built after a version switch missed SetEdid14Enabled, which only
    // reaches existing editors, so it takes the current version here.
    if (id == CLASS_EDID::DISPLAY_RANGE_LIMITS)
    {
        static_cast<CLASS_RANGE_LIMITS_WIDGET*>(editor)->SetEdid14(isEdid14);
    }
    // In the layout and the tab order it comes after the detailed timing
    // editor and the kinds' editors before it, as if all had been built
    // with the host in kind order.
    int position = boxLayout->indexOf(detailedTimingEditor) + 1;
    for (int k = 0; k < id; ++k)
    {
        if (kindEditors.at(k) != nullptr)
        {
            ++position;
        }
    }
    boxLayout->insertWidget(position, editor, 0, Qt::AlignTop);
    kindEditors[id] = editor;
    PlaceInTabOrder(id);
    return editor;
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::PlaceInTabOrder(int id) const
{
    QWidget* editor = kindEditors.at(id);
    // A new widget joins the end of its window's tab order: the editor's
    // own widgets stand there, in their order.
    QList<QWidget*> own;
    for (QWidget* widget = editor; widget != nullptr && (widget == editor || editor->isAncestorOf(widget));
         widget = widget->nextInFocusChain())
    {
        if (widget->focusPolicy() != Qt::NoFocus)
        {
            own.append(widget);
        }
        // Stops when the chain would come back round to the editor.
        if (widget->nextInFocusChain() == editor)
        {
            break;
        }
    }
    // Only the widgets that take focus count in the tab order: they go after
    // the last such widget of the kind radios, the detailed timing editor
    // and the kinds' editors before this one, before the first of the
    // kinds' editors after it or of whatever follows the host.
    QWidget* anchor = kindRadios.last();
    // Scans forward from the last kind radio and stops if the chain wraps back to it or reaches
    // this editor.
    for (QWidget* widget = anchor->nextInFocusChain(); widget != kindRadios.last() && widget != editor;
         widget = widget->nextInFocusChain())
    {
        if (widget->focusPolicy() == Qt::NoFocus)
        {
            continue;
        }
        QWidget* owner = widget;
        // Climbs to the ancestor that is a direct child of the host; the result is null for a
        // widget outside the host.
        while (owner != nullptr && owner->parentWidget() != this)
        {
            owner = owner->parentWidget();
        }
        int ownerKind = -1;
        for (int k = 0; k < kindEditors.size(); ++k)
        {
            if (owner != nullptr && kindEditors.at(k) == owner)
            {
                ownerKind = k;
            }
        }
        // Anything not inside the detailed timing editor or an earlier kind's editor ends the
        // scan. For id 5, a widget of editor 7 or of whatever follows the host stops it, while one
        // of editor 2 moves the anchor on.
        if (owner != detailedTimingEditor && (ownerKind < 0 || ownerKind >= id))
        {
            break;
        }
        anchor = widget;
    }
    for (QWidget* widget : own)
    {
        // Each call puts widget right after anchor, so the editor's widgets follow the anchor in
        // their own order.
        QWidget::setTabOrder(anchor, widget);
        anchor = widget;
    }
}

bool CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::IsEdid14Kind(int id)
{
    // The kinds allowed only in EDID 1.4; in 1.3 their radios are disabled.
    return id == CLASS_EDID::DISPLAY_COLOR_MANAGEMENT || id == CLASS_EDID::CVT_3_BYTE_TIMING_CODES ||
           id == CLASS_EDID::ESTABLISHED_TIMINGS_3;
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateKindRadios()
{
    const bool display = displayRadio->isChecked();
    for (int id = 0; id < KIND_COUNT; ++id)
    {
        // Kinds are usable only under "Display", and 1.4-only kinds only in 1.4 mode. Disabling a
        // radio does not uncheck it.
        kindRadios.at(id)->setEnabled(display && (isEdid14 || !IsEdid14Kind(id)));
    }
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateVisibleEditor()
{
    const bool display = displayRadio->isChecked();
    const bool unknown = HasUnknownDescriptor();
    const int kind = kindGroup->checkedId();
    detailedTimingEditor->setVisible(detailedTimingRadio->isChecked());
    for (int id = 0; id < kindEditors.size(); ++id)
    {
        // While raw bytes are held, the unknown label takes the place of every kind editor.
        const bool shown = display && !unknown && kind == id;
        // A sub-editor not built yet is hidden already.
        if (shown || kindEditors.at(id) != nullptr)
        {
            KindEditor(id)->setVisible(shown);
        }
    }
    unknownLabel->setVisible(display && unknown);
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnBlockKindToggled(QAbstractButton*, bool)
{
    // Runs a pass after the toggle: the radios' current states decide.
    UpdateKindRadios();
    UpdateVisibleEditor();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnDescriptorTypeToggled(QAbstractButton*, bool)
{
    UpdateVisibleEditor();
}

Bool CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::IsDetailedTimingSelected() const
{
    return detailedTimingRadio->isChecked();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDetailedTimingSelected(Bool isDetailedTiming)
{
    if (isDetailedTiming)
    {
        detailedTimingRadio->setChecked(true);
    }
    else
    {
        displayRadio->setChecked(true);
    }
}

int CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDisplayDescriptorType() const
{
    return HasUnknownDescriptor() ? UNUSED_KIND : kindGroup->checkedId();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDisplayDescriptorType(int id)
{
    // Out-of-range ids are ignored, and the current selection stays.
    if (id < 0 || id >= KIND_COUNT)
    {
        return;
    }
    // The held bytes are dropped, not just hidden.
    unknownDescriptor.clear();
    kindRadios.at(id)->setChecked(true);
    // Nothing toggles when the radio was checked already; the unknown
    // descriptor it replaces is gone all the same.
    QMetaObject::invokeMethod(this, &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateVisibleEditor,
                              Qt::QueuedConnection);
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetEdid14Enabled(Bool is14)
{
    // Only a change from 1.4 to 1.3 moves a slot to Unused; turning 1.4 on again restores nothing.
    const bool turned13 = isEdid14 && !is14;
    isEdid14 = is14;
    const int kind = kindGroup->checkedId();
    if (turned13 && IsEdid14Kind(kind))
    {
        // EDID 1.3 has no such descriptor: the slot becomes unused. The user
        // sees it only when the slot shows its display descriptor.
        kindRadios.at(UNUSED_KIND)->setChecked(true);
        if (displayRadio->isChecked())
        {
            TellEdid13Move();
        }
    }
    // The range limits follow the version's limits; the user hears of a
    // value they had to change when the slot shows them.
    if (auto* rangeLimits =
            static_cast<CLASS_RANGE_LIMITS_WIDGET*>(kindEditors.at(CLASS_EDID::DISPLAY_RANGE_LIMITS)))
    {
        // A true result from SetEdid14 leads to the message, and only while this slot shows the
        // range limits.
        if (rangeLimits->SetEdid14(is14) && displayRadio->isChecked() &&
            kindGroup->checkedId() == CLASS_EDID::DISPLAY_RANGE_LIMITS)
        {
            TellRangeLimitsChanged();
        }
    }
    // Runs after isEdid14 is set, so the 1.4-only radios follow the new version.
    UpdateKindRadios();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::DisableDisplayDescriptor(Bool disable)
{
    // Only the radio is disabled; a slot already on "Display" stays there.
    displayRadio->setEnabled(!disable);
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetUnknownDescriptor(const QByteArray& descriptor)
{
    // Anything but 18 bytes is ignored, and the slot stays as it was.
    if (descriptor.size() != DESCRIPTOR_SIZE)
    {
        return;
    }
    if (IsUnusedSlot(descriptor))
    {
        // Nothing to keep: the slot reopens as the "Unused" it was saved
        // as.
        SetDetailedTimingSelected(false);
        SetDisplayDescriptorType(UNUSED_KIND);
        return;
    }
    unknownDescriptor = descriptor;
    displayRadio->setChecked(true);
    // No kind radio is checked while the bytes are held.
    kindGroup->setExclusive(false);
    for (QRadioButton* radio : kindRadios)
    {
        radio->setChecked(false);
    }
    kindGroup->setExclusive(true);
    // Asked for explicitly, because no checked kind radio is left to toggle. It runs later from
    // the event loop and reads the state then.
    QMetaObject::invokeMethod(this, &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateVisibleEditor,
                              Qt::QueuedConnection);
}

Bool CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::HasUnknownDescriptor() const
{
    // Held until a kind radio is checked (by the user or a setter).
    return !unknownDescriptor.isEmpty() && kindGroup->checkedId() == -1;
}

QByteArray CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetUnknownDescriptor() const
{
    // Empty once a kind has been chosen, even though the bytes may still be stored.
    return HasUnknownDescriptor() ? unknownDescriptor : QByteArray();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetLoadedDescriptor(const QByteArray& descriptor)
{
    // Anything but 18 bytes is stored as empty.
    loadedDescriptor = descriptor.size() == DESCRIPTOR_SIZE ? descriptor : QByteArray();
    // Reads the kind checked at this moment, so the loaded kind must be set before this call.
    loadedKind = kindGroup->checkedId();
}

QByteArray CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetLoadedDescriptor() const
{
    // The loaded bytes come back only while the slot still shows the loaded kind. Loaded as kind 3
    // and switched to 5, it returns empty; switched back to 3, it returns them again.
    const bool sameKind =
        displayRadio->isChecked() && loadedKind >= 0 && kindGroup->checkedId() == loadedKind;
    return sameKind ? loadedDescriptor : QByteArray();
}

// ---------------------------------------------------------------------------
// Forwarders

T_DETAILED_TIMING CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDetailedTiming() const
{
    // Goes to the editor built in InitWidget. Each kind forwarder below names an editor class and
    // a kind id together, and they must match the KIND_EDITORS entry at that id.
    return detailedTimingEditor->GetDetailedTiming();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDetailedTiming(const T_DETAILED_TIMING& timing)
{
    detailedTimingEditor->SetDetailedTiming(timing);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetSerialNumber() const
{
    return KindEditorAs<CLASS_PRODUCT_SERIAL_NUMBER_WIDGET>(CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER)
        ->GetSerialNumber();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetSerialNumber(const QString& text)
{
    KindEditorAs<CLASS_PRODUCT_SERIAL_NUMBER_WIDGET>(CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER)
        ->SetSerialNumber(text);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDataString() const
{
    return KindEditorAs<CLASS_ALPHANUMERIC_DATA_STRING_WIDGET>(CLASS_EDID::ALPHANUMERIC_DATA_STRING)
        ->GetDataString();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDataString(const QString& text)
{
    KindEditorAs<CLASS_ALPHANUMERIC_DATA_STRING_WIDGET>(CLASS_EDID::ALPHANUMERIC_DATA_STRING)
        ->SetDataString(text);
}

CLASS_EDID::T_RANGE_LIMITS CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetRangeLimits() const
{
    // Reads the range limits editor whether or not range limits is the checked kind.
    return KindEditorAs<CLASS_RANGE_LIMITS_WIDGET>(CLASS_EDID::DISPLAY_RANGE_LIMITS)->GetRangeLimits();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetRangeLimits(const CLASS_EDID::T_RANGE_LIMITS& limits)
{
    KindEditorAs<CLASS_RANGE_LIMITS_WIDGET>(CLASS_EDID::DISPLAY_RANGE_LIMITS)->SetRangeLimits(limits);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetProductName() const
{
    return KindEditorAs<CLASS_PRODUCT_NAME_WIDGET>(CLASS_EDID::DISPLAY_PRODUCT_NAME)->GetProductName();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetProductName(const QString& text)
{
    KindEditorAs<CLASS_PRODUCT_NAME_WIDGET>(CLASS_EDID::DISPLAY_PRODUCT_NAME)->SetProductName(text);
}

QList<CLASS_EDID::T_COLOR_POINT> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetColorPointData() const
{
    return KindEditorAs<CLASS_COLOR_POINT_DATA_WIDGET>(CLASS_EDID::COLOR_POINT_DATA)->GetColorPointData();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetColorPointData(const QList<CLASS_EDID::T_COLOR_POINT>& points)
{
    KindEditorAs<CLASS_COLOR_POINT_DATA_WIDGET>(CLASS_EDID::COLOR_POINT_DATA)->SetColorPointData(points);
}

QList<CLASS_EDID::T_STANDARD_TIMING> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetStandardTimings() const
{
    return KindEditorAs<CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET>(CLASS_EDID::STANDARD_TIMING_IDENTIFICATION)
        ->GetStandardTimings();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetStandardTimings(
    const QList<CLASS_EDID::T_STANDARD_TIMING>& timings)
{
    KindEditorAs<CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET>(CLASS_EDID::STANDARD_TIMING_IDENTIFICATION)
        ->SetStandardTimings(timings);
}

CLASS_EDID::T_COLOR_MANAGEMENT CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetColorManagement() const
{
    return KindEditorAs<CLASS_COLOR_MANAGEMENT_WIDGET>(CLASS_EDID::DISPLAY_COLOR_MANAGEMENT)
        ->GetColorManagement();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetColorManagement(CLASS_EDID::T_COLOR_MANAGEMENT data)
{
    KindEditorAs<CLASS_COLOR_MANAGEMENT_WIDGET>(CLASS_EDID::DISPLAY_COLOR_MANAGEMENT)
        ->SetColorManagement(data);
}

QList<CLASS_EDID::T_CVT_CODE> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetCvtTimingCodes() const
{
    return KindEditorAs<CLASS_CVT_TIMINGS_CODE_WIDGET>(CLASS_EDID::CVT_3_BYTE_TIMING_CODES)
        ->GetCvtTimingCodes();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetCvtTimingCodes(const QList<CLASS_EDID::T_CVT_CODE>& codes)
{
    KindEditorAs<CLASS_CVT_TIMINGS_CODE_WIDGET>(CLASS_EDID::CVT_3_BYTE_TIMING_CODES)
        ->SetCvtTimingCodes(codes);
}

QBitArray CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetEstablishedTimingsIII() const
{
    return KindEditorAs<CLASS_ESTABLISHED_TIMING_III_WIDGET>(CLASS_EDID::ESTABLISHED_TIMINGS_3)
        ->GetEstablishedTimingsIII();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetEstablishedTimingsIII(const QBitArray& timings)
{
    KindEditorAs<CLASS_ESTABLISHED_TIMING_III_WIDGET>(CLASS_EDID::ESTABLISHED_TIMINGS_3)
        ->SetEstablishedTimingsIII(timings);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDummyDescriptor() const
{
    // Like every kind getter, it answers whatever kind is checked, so callers choose the getter
    // from GetDisplayDescriptorType.
    return KindEditorAs<CLASS_DUMMY_DESCRIPTOR_WIDGET>(CLASS_EDID::DUMMY_DESCRIPTOR)->GetDummyDescriptor();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDummyDescriptor(const QString& data)
{
    KindEditorAs<CLASS_DUMMY_DESCRIPTOR_WIDGET>(CLASS_EDID::DUMMY_DESCRIPTOR)->SetDummyDescriptor(data);
}
