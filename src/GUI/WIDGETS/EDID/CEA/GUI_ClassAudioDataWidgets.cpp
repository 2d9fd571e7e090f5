/*
 * Keeps one CLASS_AUDIO_DETAILS_WIDGET per short audio descriptor and leaves the paging to a
 * CLASS_KIT_PAGE_LIST. The page list asks createPage for each new page, placePage puts the page in
 * the column, pageRemoved drops it from subForms, and refuseReason stops Add at MAX_DESCRIPTORS.
 * subForms thus stays in the page list's order, which SetAudioData and GetAudioData rely on to
 * pair sub-form i with record i. The slots only forward to the page list, whose
 * SIGNAL_PagesChanged is relayed as a configuration change.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"

#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

CLASS_AUDIO_DATA_WIDGETS::CLASS_AUDIO_DATA_WIDGETS(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Audio Details"), parent), column(nullptr)
{
    selector = new QComboBox();
    addButton = new QPushButton(QStringLiteral("Add"));
    deleteButton = new QPushButton(QStringLiteral("Delete"));

    // The page list connects the selector and the buttons, queued.
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    pageList->createPage = [this]() -> QWidget*
    {
        // A child from the start: its widgets are polished once.
        CLASS_AUDIO_DETAILS_WIDGET* subForm = new CLASS_AUDIO_DETAILS_WIDGET(this);
        subForms.append(subForm);
        return subForm;
    };
    // placePage uses column, which exists only once InitWidget has made it; the first page is
    // added at the end of InitWidget.
    pageList->placePage = [this](QWidget* page) { column->addWidget(page); };
    pageList->pageRemoved = [this](int index) { subForms.removeAt(index); };
    pageList->refuseReason = [this]() -> QString
    {
        if (subForms.size() >= MAX_DESCRIPTORS)
        {
            return QStringLiteral("An Audio Data Block holds at most 10 short audio descriptors.");
        }
        return QString();
    };
    pageList->refuseTitle = QStringLiteral("Audio Details");
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);

    InitWidget();
}

CLASS_AUDIO_DATA_WIDGETS::~CLASS_AUDIO_DATA_WIDGETS() = default;

void CLASS_AUDIO_DATA_WIDGETS::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    column = new QVBoxLayout();
    mainLayout->addLayout(column, 1, 0, 1, 8);

    KitAddSelectorRow(column, QStringLiteral("Audio Data"), selector, addButton, deleteButton);

    // A new editor starts with one sub-form.
    SLOT_CreateDetailedAudioWidget();
}

void CLASS_AUDIO_DATA_WIDGETS::SLOT_CreateDetailedAudioWidget()
{
    pageList->Add();
}

void CLASS_AUDIO_DATA_WIDGETS::SLOT_DeleteDetailedAudioWidget()
{
    pageList->Delete();
}

void CLASS_AUDIO_DATA_WIDGETS::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_AUDIO_DATA_WIDGETS::ClearAllWidgets()
{
    pageList->Clear();
}

void CLASS_AUDIO_DATA_WIDGETS::SetAudioData(
    const QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR>& audioDataList)
{
    // Clearing first means the sub-form a new editor starts with is replaced rather than kept in
    // front of the loaded ones.
    ClearAllWidgets();
    // Records past the tenth are dropped: 12 loaded descriptors give 10 sub-forms.
    const int count = qMin(static_cast<int>(audioDataList.size()), static_cast<int>(MAX_DESCRIPTORS));
    for (int i = 0; i < count; ++i)
    {
        SLOT_CreateDetailedAudioWidget();
    }
    // The bound on subForms.size() keeps the loop inside the list if fewer pages were added than
    // were asked for.
    for (int i = 0; i < count && i < subForms.size(); ++i)
    {
        subForms.at(i)->SetAudioDescriptor(audioDataList.at(i));
    }
}

void CLASS_AUDIO_DATA_WIDGETS::GetAudioData(QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR>& audioDataList)
{
    audioDataList.clear();
    for (CLASS_AUDIO_DETAILS_WIDGET* subForm : subForms)
    {
        // Fields the sub-form's format does not hold stay 0 or false.
        CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR descriptor;
        descriptor.maxChannels = 0;
        // The sizes match the sub-form's 7 rate boxes, 3 depth boxes and 2 frame-length boxes.
        descriptor.sampleRates = QBitArray(7);
        descriptor.bitDepths = QBitArray(3);
        descriptor.aacFrameLengths = QBitArray(2);
        subForm->GetAudioDescriptor(descriptor);
        audioDataList.append(descriptor);
    }
}
