#ifndef GUI_CLASSAPPWIZARD_H
#define GUI_CLASSAPPWIZARD_H

// The wizard as the main widget shows it. It starts with a splash that ends
// by itself after 5000 ms, or earlier through SkipSplashScreen; the end of the
// splash lays out the five pages with "Back", "Next" and "Save As..." under
// them and emits SIGNAL_ShowBarMenu once. Page 0 opens or starts an EDID,
// pages 1 to 3 are the plug, video and audio settings, page 4 the summary;
// the audio page is passed over for a plug without audio. The frame only
// emits: the shell connects its signals, the wizard back-end reads its pages.

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardAudioSettings.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardOpenNew.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardPlugFormat.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardSummarySave.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardVideoSettings.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_APP_WIZARD : public QFrame
{
    Q_OBJECT

public:
    static constexpr DWord PAGE_COUNT = 5;

    explicit CLASS_APP_WIZARD(QWidget* parent = nullptr);

    // Ends the splash at once; does nothing unless the splash timer runs.
    void SkipSplashScreen();
    // Lays out the wizard; runs once, when the splash ends.
    void InitWidget();
    // Shows that page (0 to 4) and hides the others; any other number changes nothing.
    void ShowPage(DWord page);
    // The buttons of the current page; on pages 1 to 4 also signals the page.
    void UpdateButtons();
    void GoToNextPage();
    void GoToPreviousPage();
    // The pages back to their defaults, on the plug-and-format page.
    void ResetWizard();
    DWord GetCurrentPage() const { return currentPage; }
    Bool IsSplashRunning() const;

    // The pages, built when the splash ends or when first asked for.
    CLASS_WIZARD_PLUG_FORMAT* GetPlugFormatPage() const;
    CLASS_WIZARD_VIDEO_SETTINGS* GetVideoSettingsPage() const;
    CLASS_WIZARD_AUDIO_SETTINGS* GetAudioSettingsPage() const;
    CLASS_WIZARD_SUMMARY_SAVE* GetSummaryPage() const;
    CLASS_WIZARD_OPEN_NEW* GetOpenNewPage() const;
    // The back-end enables and disables it; the frame only shows or hides it.
    QPushButton* GetNextButton() const { return nextButton; }
    QPushButton* GetBackButton() const { return backButton; }
    QPushButton* GetSaveAsButton() const { return saveAsButton; }

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);
    void SIGNAL_NewEdid();
    void SIGNAL_OpenFile();
    void SIGNAL_RequestAdvancedMode();
    void SIGNAL_RequestSaveWizard();
    void SIGNAL_ShowBarMenu();

private:
    void EndSplash();
    // True when the plug carries no audio: Analog, DVI, HDMI in DVI mode.
    Bool SkipsAudioPage();
    QWidget* Page(DWord page) const;
    // Builds the five pages, hidden, once: nothing behind the splash is
    // built before it is needed.
    void BuildPages() const;

    QGridLayout* grid;
    QPushButton* nextButton;
    QPushButton* backButton;
    QPushButton* saveAsButton;
    QMovie* splashMovie;
    QLabel* splashLabel;
    CLASS_WIZARD_OPEN_NEW* openNewPage;
    CLASS_WIZARD_PLUG_FORMAT* plugFormatPage;
    CLASS_WIZARD_VIDEO_SETTINGS* videoSettingsPage;
    CLASS_WIZARD_AUDIO_SETTINGS* audioSettingsPage;
    CLASS_WIZARD_SUMMARY_SAVE* summaryPage;
    DWord currentPage;
    QTimer* splashTimer;
    Bool splashEnded;
};

#endif // GUI_CLASSAPPWIZARD_H
