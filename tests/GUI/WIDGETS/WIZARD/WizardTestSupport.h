#ifndef TESTS_WIZARDTESTSUPPORT_H
#define TESTS_WIZARDTESTSUPPORT_H

// Drives the wizard pages the way a user does, through their controls:
//
//   CLASS_APP_WIZARD wizard;
//   wizard.SkipSplashScreen();
//   WizardPlugControls plug(wizard.GetPlugFormatPage());
//   plug.plugCombo->setCurrentIndex(3);                // DisplayPort
//   SelectStandardFormat(wizard.GetPlugFormatPage(), FORMAT_SOURCE_CEA, 31);
//   Pump();

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVariantList>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"

// The controls of the plug and format page.
struct WizardPlugControls
{
    explicit WizardPlugControls(CLASS_WIZARD_PLUG_FORMAT* page)
    {
        plugCombo = FindByCaption<QComboBox>(page, QStringLiteral("Plug Type"));
        for (QComboBox* combo : page->findChildren<QComboBox*>())
        {
            if (combo != plugCombo)
                formatCombo = combo;
        }
        dviCheckBox = FindByCaption<QCheckBox>(page, QStringLiteral("DVI Mode"));
        horizontalSize = FindByCaption<QSpinBox>(page, QStringLiteral("H"));
        verticalSize = FindByCaption<QSpinBox>(page, QStringLiteral("V"));
        rate = FindByCaption<QSpinBox>(page, QStringLiteral("@"));
        reducedBlanking = FindByCaption<QCheckBox>(page, QStringLiteral("Reduced Blanking"));
        standardButton = FindByText<QPushButton>(page, QStringLiteral("Standard"));
        customButton = FindByText<QPushButton>(page, QStringLiteral("Custom"));
    }
    QPushButton* FamilyButton(CLASS_WIZARD_PLUG_FORMAT* page, const QString& text) const
    {
        return FindByText<QPushButton>(page, text);
    }
    QComboBox* plugCombo = nullptr;
    QComboBox* formatCombo = nullptr;
    QCheckBox* dviCheckBox = nullptr;
    QSpinBox* horizontalSize = nullptr;
    QSpinBox* verticalSize = nullptr;
    QSpinBox* rate = nullptr;
    QCheckBox* reducedBlanking = nullptr;
    QPushButton* standardButton = nullptr;
    QPushButton* customButton = nullptr;
};

// The item data (row, table kind) of each entry of the format combo.
inline QList<QPair<int, int>> FormatComboEntries(QComboBox* combo)
{
    QList<QPair<int, int>> entries;
    for (int i = 0; i < combo->count(); ++i)
    {
        const QVariantList data = combo->itemData(i).toList();
        entries.append({data.value(0).toInt(), data.value(1).toInt()});
    }
    return entries;
}

// Clicks "ALL" and picks the entry of that table row. False when not listed.
inline bool SelectStandardFormat(CLASS_WIZARD_PLUG_FORMAT* page, int source, int row)
{
    WizardPlugControls plug(page);
    plug.FamilyButton(page, QStringLiteral("ALL"))->click();
    Pump();
    const QList<QPair<int, int>> entries = FormatComboEntries(plug.formatCombo);
    const int index = entries.indexOf(QPair<int, int>(row, source));
    if (index < 0)
        return false;
    plug.formatCombo->setCurrentIndex(index);
    Pump();
    return true;
}

// Clicks "Custom" and types the size and rate; reduced blanking as asked.
inline void SetCustomFormat(CLASS_WIZARD_PLUG_FORMAT* page, int width, int height, int hz,
                            bool reducedBlanking)
{
    WizardPlugControls plug(page);
    plug.customButton->click();
    Pump();
    plug.horizontalSize->setValue(width);
    plug.verticalSize->setValue(height);
    plug.rate->setValue(hz);
    plug.reducedBlanking->setChecked(reducedBlanking);
    Pump();
}

// The video page: encoding index, colour space button, HDR and 3D clicks.
inline void SetVideo(CLASS_WIZARD_VIDEO_SETTINGS* page, int encoding, bool bt2020, bool hdr, bool threeD)
{
    page->findChild<QComboBox*>()->setCurrentIndex(encoding);
    FindByText<QPushButton>(page, bt2020 ? QStringLiteral("BT.2020") : QStringLiteral("BT.709"))->click();
    QCheckBox* hdrBox = FindByCaption<QCheckBox>(page, QStringLiteral("HDR"));
    QCheckBox* threeDBox = FindByCaption<QCheckBox>(page, QStringLiteral("3D"));
    if (hdrBox->isChecked() != hdr)
        hdrBox->click();
    if (threeDBox->isChecked() != threeD)
        threeDBox->click();
    Pump();
}

// The audio page: channels, "0110000"-style rate bits, "111"-style size bits.
inline void SetAudio(CLASS_WIZARD_AUDIO_SETTINGS* page, int channels, const QString& rates,
                     const QString& sizes)
{
    page->findChild<QSpinBox*>()->setValue(channels);
    for (int i = 0; i < rates.size(); ++i)
    {
        QCheckBox* box = FindByCaption<QCheckBox>(page, AudioSampleRateNameList.at(i));
        if (box->isChecked() != (rates.at(i) == QLatin1Char('1')))
            box->click();
    }
    for (int i = 0; i < sizes.size(); ++i)
    {
        QCheckBox* box = FindByCaption<QCheckBox>(page, AudioSampleSizeNameList.at(i));
        if (box->isChecked() != (sizes.at(i) == QLatin1Char('1')))
            box->click();
    }
    Pump();
}

#endif // TESTS_WIZARDTESTSUPPORT_H
