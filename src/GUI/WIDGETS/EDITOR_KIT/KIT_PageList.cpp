/*
 * Keeps a selector combo and a list of page widgets in step: the page at position i has the
 * selector item "i+1". Add and Delete change the list, rebuild or extend the selector and emit
 * SIGNAL_PagesChanged. The selector's index changes reach Switch queued, and Switch shows only the
 * selected page. Add refuses while createPage is unset or returns null.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

#include "GUI/GUI_Dialogs.h"

CLASS_KIT_PAGE_LIST::CLASS_KIT_PAGE_LIST(QComboBox* selector, QPushButton* addButton,
                                         QPushButton* deleteButton, QObject* parent)
    : QObject(parent), selector(selector), deleteButton(deleteButton)
{
    // Queued, so the switch caused by setCurrentIndex in Add or Renumber runs after the list
    // already holds its new pages.
    connect(
        selector, &QComboBox::currentIndexChanged, this, [this](int index) { Switch(index); },
        Qt::QueuedConnection);
    if (addButton != nullptr)
    {
        connect(
            addButton, &QPushButton::clicked, this, [this]() { Add(); }, Qt::QueuedConnection);
    }
    if (deleteButton != nullptr)
    {
        connect(deleteButton, &QPushButton::clicked, this, &CLASS_KIT_PAGE_LIST::Delete,
                Qt::QueuedConnection);
    }
    // No pages yet, so "Delete" starts disabled.
    UpdateDeleteButton();
}

void CLASS_KIT_PAGE_LIST::UpdateDeleteButton()
{
    // The QPointer turns null if the button is destroyed before the controller.
    if (!deleteButton.isNull())
    {
        deleteButton->setEnabled(!pages.isEmpty());
    }
}

QWidget* CLASS_KIT_PAGE_LIST::Add()
{
    // The limit is checked before refuseReason, so at the limit no box is shown: with maxPages 4
    // and 4 pages, Add returns null.
    if (maxPages >= 0 && pages.size() >= maxPages)
    {
        return nullptr;
    }
    if (refuseReason)
    {
        const QString reason = refuseReason();
        if (!reason.isEmpty())
        {
            QWidget* parentWidget = selector->window();
            DialogsTell(parentWidget, QMessageBox::Warning, refuseTitle, reason);
            return nullptr;
        }
    }
    QWidget* page = createPage ? createPage() : nullptr;
    if (page == nullptr)
    {
        return nullptr;
    }
    pages.append(page);
    if (placePage)
    {
        placePage(page);
    }
    const int newIndex = pages.size() - 1;
    // Visibility is set here at once, since the queued Switch runs later.
    for (int i = 0; i < pages.size(); ++i)
    {
        pages.at(i)->setVisible(i == newIndex);
    }
    // The item text is the new count: the third page gets "3".
    selector->addItem(QString::number(pages.size()));
    selector->setCurrentIndex(newIndex);
    UpdateDeleteButton();
    emit SIGNAL_PagesChanged();
    return page;
}

void CLASS_KIT_PAGE_LIST::Delete()
{
    const int index = selector->currentIndex();
    if (index < 0 || index >= pages.size())
    {
        return;
    }
    // The page leaves the list before pageRemoved runs, which receives its old index; the widget
    // itself is deleted later by the event loop.
    QWidget* page = pages.takeAt(index);
    page->hide();
    page->deleteLater();
    if (pageRemoved)
    {
        pageRemoved(index);
    }
    Renumber();
    UpdateDeleteButton();
    emit SIGNAL_PagesChanged();
}

void CLASS_KIT_PAGE_LIST::Switch(SDWord index)
{
    if (index < 0)
    {
        return;
    }
    for (int i = 0; i < pages.size(); ++i)
    {
        pages.at(i)->setVisible(i == index);
    }
}

void CLASS_KIT_PAGE_LIST::Clear()
{
    while (!pages.isEmpty())
    {
        QWidget* page = pages.takeLast();
        page->hide();
        page->deleteLater();
        if (pageRemoved)
        {
            // After takeLast the size equals the removed page's index: with 3 pages the calls get
            // 2, 1, then 0.
            pageRemoved(pages.size());
        }
    }
    // Clearing emits currentIndexChanged with -1, which Switch ignores.
    selector->clear();
    UpdateDeleteButton();
}

void CLASS_KIT_PAGE_LIST::Renumber()
{
    // Re-filling the emptied selector makes its first item current, so the
    // first page is the one shown after a delete.
    selector->clear();
    for (int i = 0; i < pages.size(); ++i)
    {
        // Numbers follow positions, so after the second of three pages is deleted the former "3"
        // becomes "2".
        selector->addItem(QString::number(i + 1));
    }
}
