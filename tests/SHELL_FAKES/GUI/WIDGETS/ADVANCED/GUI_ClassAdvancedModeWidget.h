#ifndef GUI_CLASSADVANCEDMODEWIDGET_H
#define GUI_CLASSADVANCEDMODEWIDGET_H

// Test fake of the advanced pane: only its signal.

#include <QFrame>

class CLASS_ADVANCED_MODE_WIDGET : public QFrame
{
    Q_OBJECT

public:
    explicit CLASS_ADVANCED_MODE_WIDGET(QWidget* parent = nullptr) : QFrame(parent) {}

signals:
    void SIGNAL_VerifyEdidValidity();
};

#endif // GUI_CLASSADVANCEDMODEWIDGET_H
