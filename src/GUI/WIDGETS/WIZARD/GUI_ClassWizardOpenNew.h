#ifndef GUI_CLASSWIZARDOPENNEW_H
#define GUI_CLASSWIZARDOPENNEW_H

// Page 0 of the wizard: two large buttons, open an EDID file or start a new
// configuration.

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

class CLASS_WIZARD_OPEN_NEW : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_WIZARD_OPEN_NEW(QWidget* parent = nullptr);

    void InitWidget();

signals:
    void SIGNAL_CreateNewConfig();
    void SIGNAL_OpenConfig();

private:
    QHBoxLayout* buttonLayout;
    QPushButton* newButton;
    QPushButton* openButton;
};

#endif // GUI_CLASSWIZARDOPENNEW_H
