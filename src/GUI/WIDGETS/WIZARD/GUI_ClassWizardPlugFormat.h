#ifndef GUI_CLASSWIZARDPLUGFORMAT_H
#define GUI_CLASSWIZARDPLUGFORMAT_H

// Page 1 of the wizard, "Plug & Format": the plug type ("DVI Mode" for HDMI)
// and the preferred format, either a standard format out of one list of the
// DMT and CTA-861 tables filtered by family, or a custom size and rate. The
// back-end reads it through GetPlugFormat after every change it signals.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageRecords.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_WIZARD_PLUG_FORMAT : public QWidget
{
    Q_OBJECT

public:
    // Family button ids are the format records' family values, plus this one.
    static constexpr int FAMILY_ALL = 5;

    explicit CLASS_WIZARD_PLUG_FORMAT(QWidget* parent = nullptr);

    void InitWidget();
    T_WIZARD_PLUG_FORMAT GetPlugFormat();
    // 0 Standard (refills the format combo for the checked family), 1 Custom.
    void UpdateFormatControls(int mode);
    // Checks that family button, then Standard mode.
    void SelectFormatFamily(int familyId);
    // HDMI, no DVI mode, Standard, HDTV, the default format, 1920x1080 at 60 Hz
    // with reduced blanking.
    void ResetPage();
    void SetInformationText(QString text);
    void SetStyleSheetButton(QWidget* button);

    // All 332 standard formats, widest first.
    const QList<T_FORMAT_PARAMETERS>& GetFormatList() const { return formatList; }
    SDWord GetDefaultFormatIndex() const { return defaultFormatIndex; }

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);

private:
    void BuildFormatList();
    void FillFormatCombo(int familyId);

    QGridLayout* grid;
    QComboBox* plugCombo;
    QLabel* dviModeLabel;
    QCheckBox* dviCheckBox;
    QButtonGroup* modeButtons;
    QComboBox* formatCombo;
    QWidget* customPanel;
    QSpinBox* horizontalSize;
    QSpinBox* verticalSize;
    QCheckBox* reducedBlankingCheckBox;
    QSpinBox* rate;
    QLabel* informationLabel;
    QLabel* atLabel;
    QLabel* reducedBlankingLabel;
    QLabel* filterLabel;
    QButtonGroup* familyButtons;
    DWord formatMode;
    QList<T_FORMAT_PARAMETERS> formatList;
    SDWord defaultFormatIndex;
};

#endif // GUI_CLASSWIZARDPLUGFORMAT_H
