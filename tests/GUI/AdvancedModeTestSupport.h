#ifndef TESTS_ADVANCEDMODETESTSUPPORT_H
#define TESTS_ADVANCEDMODETESTSUPPORT_H

// What the tests of the advanced mode share: an advanced view with its
// back-end, the rows opened as a user opens them, and the bytes the
// advanced mode holds of a file.

#include <QByteArray>
#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"

// The advanced view and its back-end; shown, the view builds the editor of
// the row it shows, as in the program.
struct T_MODE
{
    CLASS_ADVANCED_MODE_WIDGET widget;
    CLASS_BACKEND_ADVANCED_MODE backend;
    explicit T_MODE(bool shown = false)
    {
        backend.SetAdvancedWidget(&widget);
        if (shown)
        {
            widget.resize(1200, 800);
            widget.show();
        }
    }
};

// Every editor of the view, as selecting every row would build them.
inline void BuildEveryEditor(CLASS_ADVANCED_MODE_WIDGET& widget)
{
    widget.GetEdidWidget()->GetPages();
    for (CLASS_ADVANCED_CEA_WIDGET* pane : widget.GetCeaWidgets())
        pane->GetWidgets();
    for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : widget.GetDisplayIdWidgets())
        pane->GetWidgets();
}

// Selects every row of the tree once, as a user clicking down the tree.
inline void SelectEveryRow(CLASS_ADVANCED_MODE_WIDGET& widget, int pumpRounds = 4)
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(widget.GetTree()); *it; ++it)
        items << *it;
    for (QTreeWidgetItem* item : items)
    {
        widget.GetTree()->setCurrentItem(item);
        emit widget.GetTree()->itemClicked(item, 0);
        Pump(pumpRounds);
    }
}

// The whole blocks at the end of a dump that only repeat the EDID its byte
// 126 declares (a read past the end of the display's memory); 0 when the
// blocks after the declared ones are not all such a copy.
inline int RepeatedEdidBlocks(const QByteArray& file)
{
    const int blocks = static_cast<int>(file.size() / 128);
    const int declared = file.size() >= 128 ? 1 + static_cast<quint8>(file.at(126)) : 0;
    if (declared == 0 || blocks <= declared)
        return 0;
    for (int k = declared; k < blocks; ++k)
    {
        if (file.mid(k * 128, 128) != file.mid((k % declared) * 128, 128))
            return 0;
    }
    return blocks - declared;
}

// The bytes the advanced mode can hold of a file: the base block, then the
// CEA-861 blocks, then the DisplayID blocks, each in file order; a copy of
// the EDID after it is not read.
inline QByteArray CarriedBytes(const QByteArray& file)
{
    QByteArray cea;
    QByteArray displayId;
    const int end = static_cast<int>(file.size() / 128 - RepeatedEdidBlocks(file)) * 128;
    for (int offset = 128; offset + 128 <= end; offset += 128)
    {
        const QByteArray block = file.mid(offset, 128);
        if (static_cast<quint8>(block.at(0)) == 0x02)
            cea.append(block);
        else if (static_cast<quint8>(block.at(0)) == 0x70)
            displayId.append(block);
    }
    return file.left(128) + cea + displayId;
}

#endif // TESTS_ADVANCEDMODETESTSUPPORT_H
