#ifndef KIT_PAGELIST_H
#define KIT_PAGELIST_H

// A list of like entries shown one at a time: a selector combo numbers the
// pages "1" to "n", "Add" appends a page and shows it, "Delete" removes the
// selected one and renumbers the rest. The editor gives the page factory and
// the limits; this controller keeps selector and pages in step.
//
// "Delete" is enabled only while there is a page to delete.
//
// The selector and the buttons are connected queued, as everywhere in the
// editors. Add and Delete emit SIGNAL_PagesChanged at once (the editor relays
// it as its configuration change); the switch that follows a change of the
// selector runs later.

#include <functional>

#include <QComboBox>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST : public QObject
{
    Q_OBJECT

public:
    // The selector and buttons belong to the editor (any of the buttons may
    // be null); the controller is a Qt child of parent.
    CLASS_KIT_PAGE_LIST(QComboBox* selector, QPushButton* addButton, QPushButton* deleteButton,
                        QObject* parent);

    // Builds a new page (no parent); null refuses the Add.
    std::function<QWidget*()> createPage;
    // Puts a built page into the editor's layout (the layout adopts it).
    std::function<void(QWidget* page)> placePage;
    // Called after page index was taken out of the list (before its deferred
    // deletion), so the editor can drop what it keeps for the page.
    std::function<void(int index)> pageRemoved;
    // Add at this many pages is ignored silently (no limit when below 0).
    int maxPages = -1;
    // Asked before each Add: a non-empty text refuses it and is shown in a
    // warning box with refuseTitle (e.g. a block that would grow past its
    // byte limit).
    std::function<QString()> refuseReason;
    QString refuseTitle;

    int Count() const { return pages.size(); }
    QWidget* Page(int index) const { return pages.value(index, nullptr); }
    QList<QWidget*> Pages() const { return pages; }
    int CurrentIndex() const { return selector->currentIndex(); }
    QComboBox* Selector() const { return selector; }

public slots:
    // Appends a page, shows only it, makes it current and emits. Returns the
    // new page, or null when the limit or the factory refused.
    QWidget* Add();
    // Removes the selected page (deleted later), renumbers, emits. Nothing
    // when no page is selected.
    void Delete();
    // Shows page index only; a negative index changes nothing.
    void Switch(SDWord index);
    // Removes every page (each deleted later) and empties the selector,
    // without emitting.
    void Clear();

signals:
    void SIGNAL_PagesChanged();

private:
    void Renumber();
    void UpdateDeleteButton();

    QComboBox* selector;
    QPointer<QPushButton> deleteButton;
    QList<QWidget*> pages;
};

#endif // KIT_PAGELIST_H
