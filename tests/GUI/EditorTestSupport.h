#ifndef TESTS_EDITORTESTSUPPORT_H
#define TESTS_EDITORTESTSUPPORT_H

// Helpers for the editor tests (offscreen, under CTest):
//
//   DialogResponder dialogs;                 // answers message boxes (ShellTestSupport.h)
//   auto* editor = new CLASS_X_WIDGET();     // or on the stack
//   QSpinBox* spin = FindByCaption<QSpinBox>(editor, "Week:");
//   QCheckBox* check = FindByText<QCheckBox>(editor, "Interlaced");
//   spin->setValue(3); Pump();               // queued slots and deferred deletes run
//   QSignalSpy changed(editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "ShellTestSupport.h"

// Runs queued slots and deferred deletes until nothing is pending (a few
// rounds: a queued slot may queue another). Each round runs what was posted
// before it, however loaded the machine: no clock is involved. What comes
// from a timer, another thread, a process or a socket is waited for with
// QTRY_*_WITH_TIMEOUT(..., TEST_WAIT_MS) instead (TestWaits.h).
inline void Pump(int rounds = 4)
{
    for (int i = 0; i < rounds; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace EditorTestDetail
{
// The layout that holds widget directly, searched from root's layout down.
inline QLayout* FindHoldingLayout(QLayout* layout, QWidget* widget, int* indexOut)
{
    if (layout == nullptr)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
        {
            *indexOut = i;
            return layout;
        }
        if (QLayout* inner = FindHoldingLayout(item->layout(), widget, indexOut))
            return inner;
    }
    return nullptr;
}

// The first widget of type T in the layout item (itself, or inside its
// sub-layout, or among its children).
template <class T> T* FirstIn(QLayoutItem* item)
{
    if (item == nullptr)
        return nullptr;
    if (QWidget* w = item->widget())
    {
        if (T* t = qobject_cast<T*>(w))
            return t;
        return w->findChild<T*>();
    }
    if (QLayout* inner = item->layout())
    {
        for (int i = 0; i < inner->count(); ++i)
            if (T* t = FirstIn<T>(inner->itemAt(i)))
                return t;
    }
    return nullptr;
}
} // namespace EditorTestDetail

// The control of type T that stands right of (or below, in a box layout:
// after) the label whose text is caption: in a grid, the first T in the same
// row at a higher column; in a box layout, the first T after the label.
// The label's buddy wins when set. Null when not found.
template <class T> T* FindByCaption(QWidget* root, const QString& caption, int occurrence = 0)
{
    int seen = 0;
    for (QLabel* label : root->findChildren<QLabel*>())
    {
        if (label->text() != caption)
            continue;
        if (seen++ != occurrence)
            continue;
        if (T* buddy = qobject_cast<T*>(label->buddy()))
            return buddy;
        QWidget* holder = label->parentWidget();
        int index = -1;
        QLayout* layout = nullptr;
        for (QWidget* w = holder; w != nullptr && layout == nullptr; w = w->parentWidget())
            layout = EditorTestDetail::FindHoldingLayout(w->layout(), label, &index);
        if (layout == nullptr)
            return nullptr;
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
        {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            for (int c = column + columnSpan; c < grid->columnCount(); ++c)
                if (T* t = EditorTestDetail::FirstIn<T>(grid->itemAtPosition(row, c)))
                    return t;
            return nullptr;
        }
        for (int i = index + 1; i < layout->count(); ++i)
            if (T* t = EditorTestDetail::FirstIn<T>(layout->itemAt(i)))
                return t;
        return nullptr;
    }
    return nullptr;
}

// The button (check box, radio, push button) or group box of type T whose
// own text is text.
template <class T> T* FindByText(QWidget* root, const QString& text, int occurrence = 0)
{
    int seen = 0;
    for (T* candidate : root->findChildren<T*>())
    {
        QString own;
        if (auto* button = qobject_cast<QAbstractButton*>(candidate))
            own = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(candidate))
            own = group->title();
        else if (auto* label = qobject_cast<QLabel*>(candidate))
            own = label->text();
        if (own == text && seen++ == occurrence)
            return candidate;
    }
    return nullptr;
}

#endif // TESTS_EDITORTESTSUPPORT_H
