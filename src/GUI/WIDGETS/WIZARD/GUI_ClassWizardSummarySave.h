#ifndef GUI_CLASSWIZARDSUMMARYSAVE_H
#define GUI_CLASSWIZARDSUMMARYSAVE_H

// Page 4 of the wizard, "Summary": eight lines on what the generated EDID
// will describe (written by the back-end on every check), and the ways on:
// the advanced mode, a new EDID or opening one.

#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_WIZARD_SUMMARY_SAVE : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SUMMARY_LINES = 8;

    explicit CLASS_WIZARD_SUMMARY_SAVE(QWidget* parent = nullptr);

    void InitWidget();
    QString GetSummaryLine(int index) const;

signals:
    void SIGNAL_RequestAdvancedMode();
    void SIGNAL_RequestNewEdid();
    void SIGNAL_RequestOpenEdid();
    // Declared for completeness; saving goes through the frame's "Save As...".
    void SIGNAL_RequestSaveWizard();

public slots:
    void SLOT_UpdateSummaryText(QStringList summaryText);

private:
    QGridLayout* grid;
    QList<QLabel*> valueLabels;
    QPushButton* advancedButton;
    QPushButton* newButton;
    QPushButton* openButton;
};

#endif // GUI_CLASSWIZARDSUMMARYSAVE_H
