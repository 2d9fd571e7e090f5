#ifndef GUI_CLASSABSTRACTEDIDWIDGET_H
#define GUI_CLASSABSTRACTEDIDWIDGET_H

// Base of every block editor: a title line across the top and a grid below it
// into which the editor lays its own controls (from row 1), and the one signal
// through which an editor tells its pane that its content changed.
//
// The constructor builds nothing: the most derived class calls InitWidget
// (its own override, or this one) as the last step of its constructor.

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

class CLASS_ABSTRACT_EDID_WIDGET : public QWidget
{
    Q_OBJECT

public:
    CLASS_ABSTRACT_EDID_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_ABSTRACT_EDID_WIDGET() override;

    // Builds the grid (margins 0, spacing 12) and the title label at row 0,
    // spanning 12 columns. An override calls this one first.
    virtual void InitWidget();

    QString GetTitle() const { return title; }

signals:
    void SIGNAL_ConfigurationChanged();

protected:
    QGridLayout* mainLayout;
    QLabel* titleLabel;
    QString title;
};

#endif // GUI_CLASSABSTRACTEDIDWIDGET_H
