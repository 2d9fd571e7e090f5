/*
 * Edits a YCbCr 4:2:0 video data block as pages kept by a CLASS_KIT_PAGE_LIST, one page per short
 * video descriptor, each with a format combo and a "Native" check box. The page list does the
 * adding, deleting and switching. This class supplies the callbacks that build a page, place it in
 * rowArea and drop its entry, so pages stays in the page list's order and indexes.
 * GetYcc420VideoData reads each page into a descriptor, and SetYcc420VideoData adds pages through
 * the same page list path.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CeaVicSelector.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

namespace
{
// One byte per short video descriptor after the extended tag: 30 fit.
const int maxPages = 30;
// Bit 7 of an SVD marks a native format only for VICs 1 to 64.
bool CanBeNative(DWord vic)
{
    return vic >= 1 && vic <= 64;
}
} // namespace

CLASS_YCC_420_VIDEO_WIDGET::CLASS_YCC_420_VIDEO_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("YCbCr 4:2:0 Video Data"), parent),
      rowArea(new QVBoxLayout()), selector(new QComboBox()),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), pageList(nullptr)
{
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    pageList->maxPages = maxPages;
    // Each call appends its page to pages, so the newest page is pages.last(); SetYcc420VideoData
    // relies on that right after Add.
    pageList->createPage = [this]()
    {
        T_SVD_PAGE page;
        page.container = new QWidget();
        page.nativeCheckBox = new QCheckBox(QStringLiteral("Native"));
        page.formatComboBox = new QComboBox();
        QVBoxLayout* layout = new QVBoxLayout(page.container);
        layout->addWidget(page.nativeCheckBox);
        QHBoxLayout* vicRow = new QHBoxLayout();
        vicRow->addWidget(new QLabel(QStringLiteral("VIC")));
        vicRow->addWidget(page.formatComboBox);
        layout->addLayout(vicRow);
        KitFillCeaVicSelector(page.formatComboBox);
        QCheckBox* native = page.nativeCheckBox;
        QComboBox* format = page.formatComboBox;
        // "Native" is offered only where the block can carry it.
        const auto updateNative = [native, format]()
        { native->setEnabled(CanBeNative(KitSelectedCeaFormat(format).vic)); };
        KitQueued(format, &QComboBox::currentIndexChanged, native, updateNative);
        // Run once here so a new page starts with "Native" matching its first format, before any
        // index change.
        updateNative();
        pages.append(page);
        return page.container;
    };
    pageList->placePage = [this](QWidget* page) { rowArea->addWidget(page); };
    // The page list reports the removed index, which matches pages because both grow by one append
    // in the same Add.
    pageList->pageRemoved = [this](int index) { pages.removeAt(index); };
    // Adding or deleting a page is reported as a change of the whole block.
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    InitWidget();
}

CLASS_YCC_420_VIDEO_WIDGET::~CLASS_YCC_420_VIDEO_WIDGET() = default;

void CLASS_YCC_420_VIDEO_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    mainLayout->addLayout(rowArea, 1, 0, 1, 4);
    KitAddSelectorRow(rowArea, QStringLiteral("SVD"), selector, addButton, deleteButton);
}

void CLASS_YCC_420_VIDEO_WIDGET::SLOT_CreateSvdWidget()
{
    pageList->Add();
}

void CLASS_YCC_420_VIDEO_WIDGET::SLOT_DeleteSvdWidget()
{
    pageList->Delete();
}

void CLASS_YCC_420_VIDEO_WIDGET::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_YCC_420_VIDEO_WIDGET::GetYcc420VideoData(
    QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& ycc420VideoData)
{
    // The output list is appended to, not cleared, so a caller passing a filled list gets the
    // pages after its own entries.
    for (const T_SVD_PAGE& page : pages)
    {
        CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR descriptor;
        descriptor.format = KitSelectedCeaFormat(page.formatComboBox);
        descriptor.vic = descriptor.format.vic;
        // A VIC above 64 is never handed over as native: its SVD would
        // read as another VIC.
        descriptor.isNative = page.nativeCheckBox->isChecked() && CanBeNative(descriptor.vic);
        ycc420VideoData.append(descriptor);
    }
}

void CLASS_YCC_420_VIDEO_WIDGET::SetYcc420VideoData(
    const QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& ycc420VideoData)
{
    for (const CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR& descriptor : ycc420VideoData)
    {
        // Add returns nullptr once 30 pages exist; the remaining records are then dropped, and the
        // pages already made stay.
        if (pageList->Add() == nullptr)
            return;
        const T_SVD_PAGE& page = pages.last();
        // The record's VIC: the format of a VIC the table lacks is zeroed.
        KitSelectCeaVic(page.formatComboBox, descriptor.vic);
        page.nativeCheckBox->setChecked(descriptor.isNative);
        // Set here as well, so the enabled state matches the record's VIC at once rather than
        // depending on the combo's change handler.
        page.nativeCheckBox->setEnabled(CanBeNative(descriptor.vic));
    }
}
