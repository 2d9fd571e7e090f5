#ifndef GUI_CLASSTRANSFERCHARACTERISTICS_H
#define GUI_CLASSTRANSFERCHARACTERISTICS_H

// Editor of a DisplayID Transfer Characteristics block: the number of the
// colour characteristics it belongs to, three flags, and an ordered list of
// entries, each a four-parameter row (A0-A3 and the gamma byte) or a response
// curve row (any number of sample bytes). Rows keep their insertion order,
// which is the entry order written to the block.

#include <QByteArray>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"

class CLASS_TRANSFER_CHARACTERISTICS_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                           public T_KIT_DISPLAYID_FRAME<CLASS_TRANSFER_CHARACTERISTICS>
{
    Q_OBJECT

public:
    typedef struct _FOUR_PARAMETER_WIDGETS
    {
        QLineEdit* edits[5]; // A0, A1, A2, A3, Gamma
        QPushButton* deleteButton;
        QGroupBox* groupBox;
        QGridLayout* layout;
    } T_FOUR_PARAMETER_WIDGETS;

    typedef struct _CURVE_WIDGETS
    {
        QPushButton* addSampleButton;
        QPushButton* deleteButton;
        QGridLayout* layout;
        QList<QWidget*> sampleContainers;
        QList<QLineEdit*> sampleEdits;
        QList<QPushButton*> sampleDeleteButtons;
        QGroupBox* groupBox;
        int nextSampleCell; // samples follow the two buttons, four to a row
    } T_CURVE_WIDGETS;

    enum
    {
        FIRST_ROW_OF_ENTRIES = 6,
        MAX_PAYLOAD_BYTES = 248
    };

    CLASS_TRANSFER_CHARACTERISTICS_GUI(CLASS_TRANSFER_CHARACTERISTICS* block, QWidget* parent = nullptr);
    ~CLASS_TRANSFER_CHARACTERISTICS_GUI() override;

    void InitBlockWidget();

    void AddFourParameterRow();
    void AddResponseCurveRow();
    void AddSample(int curveIndex);
    void ClearRows();
    int GetRowOfSender();
    int FindSampleOfSender(int* curveIndex);

    // The row kinds in insertion order: 1 a four-parameter row, 0 a curve.
    QByteArray GetRowKinds() const { return rowKinds; }
    int GetFourParameterRowCount() const { return static_cast<int>(fourParameterRows.size()); }
    int GetCurveRowCount() const { return static_cast<int>(curveRows.size()); }
    int GetSampleCount(int curveIndex) const;

public slots:
    void SLOT_UpdateTransferCharacteristics(CLASS_TRANSFER_CHARACTERISTICS* transferCharacteristics);
    void SaveCurrentConfiguration();

private:
    void DeleteFourParameterRow(int index);
    void DeleteCurveRow(int index);
    void DeleteSample(int curveIndex, int sampleIndex);
    // The row that owns a row button (see GetRowOfSender) and the sample of a
    // sample delete button (see FindSampleOfSender).
    int RowOfButton(const QObject* button) const;
    int SampleOfButton(const QObject* button, int* curveIndex) const;
    // Payload bytes the rows take (flags byte, count bytes and data).
    int PayloadSize() const;
    // True, after telling the user, when extraBytes more would not fit the
    // block's payload.
    bool RefuseGrowth(int extraBytes);

    QSpinBox* numberSpin;
    QCheckBox* whiteFirstCheck;
    QCheckBox* individualCurvesCheck;
    QCheckBox* fourParameterCheck;
    QPushButton* addFourParameterButton;
    QPushButton* addResponseCurveButton;
    QGridLayout* editorGrid = nullptr;
    QList<T_FOUR_PARAMETER_WIDGETS> fourParameterRows;
    QList<T_CURVE_WIDGETS> curveRows;
    QByteArray rowKinds;
    int nextGridRow;
    bool loading = false;
};

#endif // GUI_CLASSTRANSFERCHARACTERISTICS_H
