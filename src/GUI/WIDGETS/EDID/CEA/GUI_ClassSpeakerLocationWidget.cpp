/*
 * Edits one speaker location block as a list of descriptor pages managed by CLASS_KIT_PAGE_LIST.
 * The constructor gives the page list callbacks to refuse, create, place and remove pages, and
 * descriptorWidgets is kept in the same order as those pages. BlockPayloadSize counts 1 byte for
 * the extended tag, 2 bytes per descriptor and 3 more for each page whose Coordinates box is
 * checked. lastPayloadSize holds the size last reported, so a coordinates toggle emits
 * SIGNAL_ConfigurationChanged only when the size really changes. SetSpeakerLocation sets loading
 * so the size check does not refuse the pages it rebuilds.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CtaBlockLimit.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

namespace
{
// Passed to the page list as its page cap.
const int maxPages = 16;
// A descriptor takes 2 bytes, 5 with its coordinates; the extended tag 1.
const int descriptorBytes = 2;
const int coordinateBytes = 3;
const int extendedTagBytes = 1;

// Finds the box by its caption among the page's descendants, so renaming "Coordinates" in the
// descriptor form breaks this lookup. A null result is treated as no coordinates.
QCheckBox* CoordinatesCheckOf(QWidget* page)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Coordinates"))
            return box;
    return nullptr;
}
} // namespace

CLASS_SPEAKER_LOCATION_WIDGET::CLASS_SPEAKER_LOCATION_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Speaker Location"), parent), rowArea(nullptr),
      selector(new QComboBox()), addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), pageList(nullptr), lastPayloadSize(0),
      loading(false)
{
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    pageList->maxPages = maxPages;
    pageList->refuseTitle = title;
    // A new page without coordinates takes two bytes.
    pageList->refuseReason = [this]()
    {
        // extraBytes prices the new page before it exists. For example, six pages with coordinates
        // give 1 + 6*5 = 31, and an Add is tested at 33.
        return !loading && BlockPayloadSize(descriptorBytes) > KIT_CTA_MAX_PAYLOAD ? KitCtaBlockTooLongText()
                                                                                   : QString();
    };
    pageList->createPage = [this]()
    {
        // A child from the start: its widgets are polished once.
        auto* page = new CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET(this);
        // Appending keeps each page at the same index as in the page list, which pageRemoved
        // relies on.
        descriptorWidgets.append(page);
        WatchCoordinates(page);
        return page;
    };
    pageList->placePage = [this](QWidget* page) { rowArea->addWidget(page); };
    pageList->pageRemoved = [this](int index) { descriptorWidgets.removeAt(index); };
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            [this]()
            {
                // Updated before emitting so a later toggle compares against the size after the
                // page change.
                lastPayloadSize = BlockPayloadSize();
                emit SIGNAL_ConfigurationChanged();
            });
    // InitWidget creates rowArea before its first Add, which placePage needs.
    InitWidget();
}

CLASS_SPEAKER_LOCATION_WIDGET::~CLASS_SPEAKER_LOCATION_WIDGET() = default;

void CLASS_SPEAKER_LOCATION_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    rowArea = new QVBoxLayout();
    mainLayout->addLayout(rowArea, 1, 0, 1, 8);
    KitAddSelectorRow(rowArea, QStringLiteral("Descriptor"), selector, addButton, deleteButton);
    // A new editor starts with one page.
    SLOT_CreateSpeakerLocationWidget();
}

int CLASS_SPEAKER_LOCATION_WIDGET::BlockPayloadSize(int extraBytes) const
{
    int size = extendedTagBytes + extraBytes;
    for (CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET* page : descriptorWidgets)
    {
        QCheckBox* coordinates = CoordinatesCheckOf(page);
        // Example: two pages, one with coordinates, give 1 + (2 + 3) + 2 = 8.
        size += descriptorBytes + (coordinates != nullptr && coordinates->isChecked() ? coordinateBytes : 0);
    }
    return size;
}

void CLASS_SPEAKER_LOCATION_WIDGET::WatchCoordinates(CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET* page)
{
    QCheckBox* coordinates = CoordinatesCheckOf(page);
    if (coordinates == nullptr)
        return;
    // The coordinates add three bytes to the block: switching them on past
    // the block's limit is undone with a message; every switch changes the
    // block's size.
    const QPointer<QCheckBox> guarded(coordinates);
    KitQueued(coordinates, &QCheckBox::toggled, this,
              [this, guarded](bool checked)
              {
                  if (guarded.isNull() || !descriptorWidgets.contains(guarded->parentWidget()))
                      return;
                  const int size = BlockPayloadSize();
                  // Example: if the last size was 30 and checking a box brings it to 33, past the
                  // limit, the box is unchecked again with a message. A size already past the
                  // limit that does not grow is allowed.
                  if (checked && size > KIT_CTA_MAX_PAYLOAD && size > lastPayloadSize)
                  {
                      KitTellCtaBlockTooLong(this, title);
                      // Unchecking fires toggled again. The size returns to lastPayloadSize, so
                      // nothing is emitted.
                      guarded->setChecked(false);
                      return;
                  }
                  // A load's own switches leave the size it ends with.
                  if (size != lastPayloadSize)
                  {
                      lastPayloadSize = size;
                      emit SIGNAL_ConfigurationChanged();
                  }
              });
}

void CLASS_SPEAKER_LOCATION_WIDGET::SLOT_CreateSpeakerLocationWidget()
{
    pageList->Add();
}

void CLASS_SPEAKER_LOCATION_WIDGET::SLOT_DeleteSpeakerLocationWidget()
{
    pageList->Delete();
}

void CLASS_SPEAKER_LOCATION_WIDGET::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_SPEAKER_LOCATION_WIDGET::ClearAllWidgets()
{
    pageList->Clear();
}

void CLASS_SPEAKER_LOCATION_WIDGET::GetSpeakerLocation(
    QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>& speakerLocations)
{
    speakerLocations.clear();
    for (CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET* page : descriptorWidgets)
    {
        CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION record;
        page->GetSpeakerLocationDescriptor(record);
        speakerLocations.append(record);
    }
}

void CLASS_SPEAKER_LOCATION_WIDGET::SetSpeakerLocation(
    const QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>& speakerLocations)
{
    // Clearing emits nothing, so the rebuild starts from an empty list.
    ClearAllWidgets();
    // A block read from an EDID always fits: its pages are not refused.
    loading = true;
    // One page is added per record, with no size refusal while loading is set.
    for (int i = 0; i < speakerLocations.size(); ++i)
        SLOT_CreateSpeakerLocationWidget();
    // Bounded by both counts, so a record left without a page is skipped.
    for (int i = 0; i < speakerLocations.size() && i < descriptorWidgets.size(); ++i)
        descriptorWidgets.at(i)->SetSpeakerLocationDescriptor(speakerLocations.at(i));
    loading = false;
    // The loaded size becomes the baseline for later toggles.
    lastPayloadSize = BlockPayloadSize();
}
