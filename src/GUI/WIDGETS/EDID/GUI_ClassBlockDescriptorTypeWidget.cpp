#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"

#include <QCoreApplication>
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
constexpr int KIND_COUNT = 11;
constexpr int UNUSED_KIND = 10;
// Size of a descriptor.
constexpr int DESCRIPTOR_SIZE = 18;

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

// One message for every host that a switch to EDID 1.3 moves at once: the
// first host to move posts it, the others find it pending.
bool edid13MessagePending = false;

void TellEdid13Move()
{
    if (edid13MessagePending)
    {
        return;
    }
    edid13MessagePending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        []()
        {
            edid13MessagePending = false;
            DialogsTell(nullptr, QMessageBox::Information, QStringLiteral("Descriptor changed"),
                        QStringLiteral("EDID 1.3 has no Color Management, CVT Timing Codes or Established "
                                       "Timings III descriptor: the descriptor blocks of these kinds are now "
                                       "unused."));
        },
        Qt::QueuedConnection);
}
} // namespace

CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(const QString& title, int blockIndex,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), blockIndex(blockIndex), isEdid14(true), boxLayout(nullptr),
      detailedTimingRadio(nullptr), displayRadio(nullptr), blockKindGroup(nullptr), kindGroup(nullptr),
      unknownLabel(nullptr), detailedTimingEditor(nullptr), serialNumberEditor(nullptr),
      dataStringEditor(nullptr), rangeLimitsEditor(nullptr), productNameEditor(nullptr),
      colorPointEditor(nullptr), standardTimingsEditor(nullptr), colorManagementEditor(nullptr),
      cvtCodesEditor(nullptr), establishedTimingsIIIEditor(nullptr), dummyEditor(nullptr)
{
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::InitWidget();
}

CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::~CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET() = default;

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    boxLayout = new QHBoxLayout();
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
    blockKindGroup->setExclusive(true);
    blockKindGroup->addButton(detailedTimingRadio);
    blockKindGroup->addButton(displayRadio);
    KitQueued(blockKindGroup, &QButtonGroup::buttonToggled, this,
              &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnBlockKindToggled);
    kindGroup = new QButtonGroup(this);
    kindGroup->setExclusive(true);
    for (int id = 0; id < KIND_COUNT; ++id)
    {
        kindGroup->addButton(kindRadios.at(id), id);
    }
    KitQueued(kindGroup, &QButtonGroup::buttonToggled, this,
              &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::OnDescriptorTypeToggled);

    // The sub-editors are built as children of the host: built apart and
    // placed afterwards, each would have all its widgets polished again.
    detailedTimingEditor = new CLASS_DETAILED_TIMING_WIDGET(QStringLiteral("Detailed Timing"), this);
    serialNumberEditor =
        new CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(QStringLiteral("Display Serial Number"), this);
    dataStringEditor = new CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(QStringLiteral("Data String"), this);
    rangeLimitsEditor =
        new CLASS_RANGE_LIMITS_WIDGET(QStringLiteral("Display Range Limits && Additionnal Timings"), this);
    productNameEditor = new CLASS_PRODUCT_NAME_WIDGET(QStringLiteral("Product Name"), this);
    colorPointEditor = new CLASS_COLOR_POINT_DATA_WIDGET(QStringLiteral("Color Point Data"), this);
    standardTimingsEditor =
        new CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET(QStringLiteral("Standard Timing"), this);
    colorManagementEditor = new CLASS_COLOR_MANAGEMENT_WIDGET(
        QStringLiteral("Color Management Data - Polynomial Coefficients"), this);
    cvtCodesEditor = new CLASS_CVT_TIMINGS_CODE_WIDGET(QStringLiteral("CVT Timings Codes"), this);
    establishedTimingsIIIEditor =
        new CLASS_ESTABLISHED_TIMING_III_WIDGET(QStringLiteral("Established Timing III"), this);
    dummyEditor = new CLASS_DUMMY_DESCRIPTOR_WIDGET(QStringLiteral("Dummy Descriptor"), this);
    kindEditors = {serialNumberEditor,
                   dataStringEditor,
                   rangeLimitsEditor,
                   productNameEditor,
                   colorPointEditor,
                   standardTimingsEditor,
                   colorManagementEditor,
                   cvtCodesEditor,
                   establishedTimingsIIIEditor,
                   dummyEditor};
    boxLayout->addWidget(detailedTimingEditor, 0, Qt::AlignTop);
    for (CLASS_ABSTRACT_EDID_WIDGET* editor : kindEditors)
    {
        boxLayout->addWidget(editor, 0, Qt::AlignTop);
        editor->hide();
    }
    unknownLabel = new QLabel(QStringLiteral("Manufacturer / unknown descriptor (kept unchanged)"));
    boxLayout->addWidget(unknownLabel, 0, Qt::AlignTop);
    unknownLabel->hide();

    detailedTimingRadio->setChecked(true);
    UpdateKindRadios();
}

bool CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::IsEdid14Kind(int id)
{
    return id == CLASS_EDID::DISPLAY_COLOR_MANAGEMENT || id == CLASS_EDID::CVT_3_BYTE_TIMING_CODES ||
           id == CLASS_EDID::ESTABLISHED_TIMINGS_3;
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateKindRadios()
{
    const bool display = displayRadio->isChecked();
    for (int id = 0; id < KIND_COUNT; ++id)
    {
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
        kindEditors.at(id)->setVisible(display && !unknown && kind == id);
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
    if (id < 0 || id >= KIND_COUNT)
    {
        return;
    }
    unknownDescriptor.clear();
    kindRadios.at(id)->setChecked(true);
    // Nothing toggles when the radio was checked already; the unknown
    // descriptor it replaces is gone all the same.
    QMetaObject::invokeMethod(this, &CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::UpdateVisibleEditor,
                              Qt::QueuedConnection);
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetEdid14Enabled(Bool is14)
{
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
    UpdateKindRadios();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::DisableDisplayDescriptor(Bool disable)
{
    displayRadio->setEnabled(!disable);
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetUnknownDescriptor(const QByteArray& descriptor)
{
    if (descriptor.size() != DESCRIPTOR_SIZE)
    {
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
    return HasUnknownDescriptor() ? unknownDescriptor : QByteArray();
}

// ---------------------------------------------------------------------------
// Forwarders

T_DETAILED_TIMING CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDetailedTiming() const
{
    return detailedTimingEditor->GetDetailedTiming();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDetailedTiming(const T_DETAILED_TIMING& timing)
{
    detailedTimingEditor->SetDetailedTiming(timing);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetSerialNumber() const
{
    return serialNumberEditor->GetSerialNumber();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetSerialNumber(const QString& text)
{
    serialNumberEditor->SetSerialNumber(text);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDataString() const
{
    return dataStringEditor->GetDataString();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDataString(const QString& text)
{
    dataStringEditor->SetDataString(text);
}

CLASS_EDID::T_RANGE_LIMITS CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetRangeLimits() const
{
    return rangeLimitsEditor->GetRangeLimits();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetRangeLimits(const CLASS_EDID::T_RANGE_LIMITS& limits)
{
    rangeLimitsEditor->SetRangeLimits(limits);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetProductName() const
{
    return productNameEditor->GetProductName();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetProductName(const QString& text)
{
    productNameEditor->SetProductName(text);
}

QList<CLASS_EDID::T_COLOR_POINT> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetColorPointData() const
{
    return colorPointEditor->GetColorPointData();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetColorPointData(const QList<CLASS_EDID::T_COLOR_POINT>& points)
{
    colorPointEditor->SetColorPointData(points);
}

QList<CLASS_EDID::T_STANDARD_TIMING> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetStandardTimings() const
{
    return standardTimingsEditor->GetStandardTimings();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetStandardTimings(
    const QList<CLASS_EDID::T_STANDARD_TIMING>& timings)
{
    standardTimingsEditor->SetStandardTimings(timings);
}

CLASS_EDID::T_COLOR_MANAGEMENT CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetColorManagement() const
{
    return colorManagementEditor->GetColorManagement();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetColorManagement(CLASS_EDID::T_COLOR_MANAGEMENT data)
{
    colorManagementEditor->SetColorManagement(data);
}

QList<CLASS_EDID::T_CVT_CODE> CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetCvtTimingCodes() const
{
    return cvtCodesEditor->GetCvtTimingCodes();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetCvtTimingCodes(const QList<CLASS_EDID::T_CVT_CODE>& codes)
{
    cvtCodesEditor->SetCvtTimingCodes(codes);
}

QBitArray CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetEstablishedTimingsIII() const
{
    return establishedTimingsIIIEditor->GetEstablishedTimingsIII();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetEstablishedTimingsIII(const QBitArray& timings)
{
    establishedTimingsIIIEditor->SetEstablishedTimingsIII(timings);
}

QString CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::GetDummyDescriptor() const
{
    return dummyEditor->GetDummyDescriptor();
}

void CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET::SetDummyDescriptor(const QString& data)
{
    dummyEditor->SetDummyDescriptor(data);
}
