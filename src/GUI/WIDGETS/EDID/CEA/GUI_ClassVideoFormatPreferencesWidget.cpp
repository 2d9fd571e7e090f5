/*
 * Edits a list of up to 30 short video references, one page each, where a page is either a CEA VIC
 * picked from a combo or a detailed timing index from 1 to 16. A page list object drives the
 * selector and buttons and calls back into this class to build, place and forget pages, while
 * pages keeps each page's controls at the same index. Type radio clicks run SLOT_ChangeSvrType,
 * which shows the combo or the spin box of the selector's current page. Getting splits the pages
 * into a VIC list, an index list and a bit array of which page is which; setting rebuilds pages
 * from those three.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CeaVicSelector.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

namespace
{
// One byte per short video reference after the extended tag: 30 fit.
const int maxPages = 30;
const int firstDtdIndex = 1;
const int lastDtdIndex = 16;
} // namespace

CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Video Fromat Preferences"), parent),
      rowArea(new QVBoxLayout()), selector(new QComboBox()),
      addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), pageList(nullptr)
{
    // The page list connects the selector (switch), "Add" and "Delete", queued.
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    // Hands the 30-page limit to the page list.
    pageList->maxPages = maxPages;
    // Called by the page list for each new page: it builds the controls, starts the page as a VIC
    // page with the spin box hidden, appends its record to pages and returns the container for the
    // page list to manage.
    pageList->createPage = [this]()
    {
        T_SVR_PAGE page;
        page.container = new QWidget();
        page.vicRadioButton = new QRadioButton(QStringLiteral("VIC"));
        page.dtdRadioButton = new QRadioButton(QStringLiteral("DTD"));
        page.formatComboBox = new QComboBox();
        page.dtdIndexSpinBox = new QSpinBox();
        QFormLayout* form = new QFormLayout(page.container);
        form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* type = new QHBoxLayout();
        type->addWidget(page.vicRadioButton);
        type->addWidget(page.dtdRadioButton);
        form->addRow(QStringLiteral("Type"), type);
        form->addRow(page.formatComboBox);
        form->addRow(page.dtdIndexSpinBox);
        KitFillCeaVicSelector(page.formatComboBox);
        page.vicRadioButton->setChecked(true);
        // An SVR names the first to the sixteenth detailed timing (SVR 129
        // to 144): the spin box takes those indexes only.
        page.dtdIndexSpinBox->setRange(firstDtdIndex, lastDtdIndex);
        page.dtdIndexSpinBox->setValue(firstDtdIndex);
        page.dtdIndexSpinBox->hide();
        // Both radios run the same slot, which reads which radio is checked rather than which one
        // sent the click.
        KitQueued(page.vicRadioButton, &QRadioButton::clicked, this,
                  &CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_ChangeSvrType);
        KitQueued(page.dtdRadioButton, &QRadioButton::clicked, this,
                  &CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_ChangeSvrType);
        pages.append(page);
        return page.container;
    };
    pageList->placePage = [this](QWidget* page) { rowArea->addWidget(page); };
    // Drops the record at the same index, so pages stays aligned with the page list.
    pageList->pageRemoved = [this](int index) { pages.removeAt(index); };
    // Adding or deleting pages is reported as a configuration change; switching a page's type is
    // not.
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    InitWidget();
}

CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::~CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET() = default;

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    // The row area goes in row 1, and the selector row is added to it here, before any page
    // exists.
    mainLayout->addLayout(rowArea, 1, 0, 1, 4);
    KitAddSelectorRow(rowArea, QStringLiteral("SVR"), selector, addButton, deleteButton);
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_CreateSvrWidget()
{
    pageList->Add();
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_DeleteSvrWidget()
{
    pageList->Delete();
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_ChangeSvrType()
{
    // Acts on the selector's current page, not on the radio that was clicked.
    const int index = selector->currentIndex();
    if (index < 0 || index >= pages.size())
        return;
    const T_SVR_PAGE& page = pages.at(index);
    if (page.dtdRadioButton->isChecked())
    {
        page.dtdIndexSpinBox->show();
        page.formatComboBox->hide();
    }
    else if (page.vicRadioButton->isChecked())
    {
        page.dtdIndexSpinBox->hide();
        page.formatComboBox->show();
    }
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::GetVideoFormatPreferences(QList<T_FORMAT_PARAMETERS>& vics,
                                                                      QList<SDWord>& dtdIndexes,
                                                                      QBitArray& isDtd)
{
    // One bit per page, all clear at first; only DTD pages set theirs.
    isDtd = QBitArray(static_cast<int>(pages.size()));
    for (int k = 0; k < pages.size(); ++k)
    {
        const T_SVR_PAGE& page = pages.at(k);
        // A page with neither radio checked adds to no list and leaves its bit clear; e.g. pages
        // VIC, DTD 3, VIC give two formats, indexes [3] and bits 010.
        if (page.vicRadioButton->isChecked())
        {
            vics.append(KitSelectedCeaFormat(page.formatComboBox));
        }
        else if (page.dtdRadioButton->isChecked())
        {
            isDtd.setBit(k);
            dtdIndexes.append(page.dtdIndexSpinBox->value());
        }
    }
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SetVideoFormatPreferences(const QList<T_FORMAT_PARAMETERS>& vics,
                                                                      const QList<SDWord>& dtdIndexes,
                                                                      const QBitArray& isDtd)
{
    int nextVic = 0;
    int nextDtd = 0;
    for (int k = 0; k < isDtd.size(); ++k)
    {
        const bool dtd = isDtd.testBit(k);
        // A bit whose list is already used up is skipped and makes no page; e.g. bits 11 with a
        // single DTD index make one page.
        if ((dtd && nextDtd >= dtdIndexes.size()) || (!dtd && nextVic >= vics.size()))
            continue;
        // Stops at the first refused Add, leaving the remaining references unloaded; new pages go
        // after any already present.
        if (pageList->Add() == nullptr)
            return;
        const T_SVR_PAGE& page = pages.last();
        if (dtd)
        {
            page.dtdRadioButton->setChecked(true);
            // The spin box clamps the index to 1 to 16.
            page.dtdIndexSpinBox->setValue(dtdIndexes.at(nextDtd++));
        }
        else
        {
            page.vicRadioButton->setChecked(true);
            // A code the table lacks (a reserved SVR) is kept as it is.
            KitSelectCeaVic(page.formatComboBox, vics.at(nextVic++).vic);
        }
        // Updates which control is shown, for the selector's current page.
        SLOT_ChangeSvrType();
    }
}
