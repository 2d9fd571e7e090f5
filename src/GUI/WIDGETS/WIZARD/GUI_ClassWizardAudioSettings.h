#ifndef GUI_CLASSWIZARDAUDIOSETTINGS_H
#define GUI_CLASSWIZARDAUDIOSETTINGS_H

// Page 3 of the wizard, "Audio Settings": Linear PCM with a channel count,
// the supported sample rates and the supported sample sizes.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QSpinBox>
#include <QWidget>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageRecords.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_WIZARD_AUDIO_SETTINGS : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_WIZARD_AUDIO_SETTINGS(QWidget* parent = nullptr);

    void InitWidget();
    T_WIZARD_AUDIO_SETTINGS GetAudioSettings();
    // 2 channels, 44.1 and 48 kHz, 16, 20 and 24 bits.
    void ResetPage();
    // The back-end's hint about the page's choices, shown above the fixed
    // information row while it is not empty.
    void SetInformationText(const QString& text);
    QString GetInformationText() const { return hintLabel->text(); }

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);

private:
    QGridLayout* grid;
    QSpinBox* channels;
    QList<QCheckBox*> sampleRateBoxes;
    QList<QCheckBox*> sampleSizeBoxes;
    QLabel* hintLabel;
};

#endif // GUI_CLASSWIZARDAUDIOSETTINGS_H
