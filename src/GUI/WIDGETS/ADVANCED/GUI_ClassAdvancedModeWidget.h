#ifndef GUI_CLASSADVANCEDMODEWIDGET_H
#define GUI_CLASSADVANCEDMODEWIDGET_H

// The advanced mode's pane: the block tree beside the editors of the current
// EDID. A new pane holds the base block's editors and no extension.

#include <QFrame>

class CLASS_ADVANCED_MODE_WIDGET : public QFrame
{
    Q_OBJECT

public:
    explicit CLASS_ADVANCED_MODE_WIDGET(QWidget* parent = nullptr);

signals:
    // Blocks or extensions were added or deleted, or an editor reported a
    // change: the space check should run again.
    void SIGNAL_VerifyEdidValidity();
};

#endif // GUI_CLASSADVANCEDMODEWIDGET_H
