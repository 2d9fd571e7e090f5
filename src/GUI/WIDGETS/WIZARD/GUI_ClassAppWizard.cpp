/*
 * The frame first shows an animated splash. When the splash ends, the frame lays out the five
 * wizard pages in one grid cell, shows one page at a time and drives the Back, Next and Save As
 * buttons. currentPage is the single state the navigation methods share: GoToNextPage and
 * GoToPreviousPage change it, ShowPage makes only that page visible, and UpdateButtons sets the
 * buttons and reports the page. The pages are built lazily by BuildPages, so any getter may create
 * them before the splash ends. Layout and signal connections, however, wait for EndSplash.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"

namespace
{
const int SPLASH_DURATION_MS = 5000;
const QString SPLASH_ANIMATION = QStringLiteral(":/SPLASH/splash.gif");

enum
{
    PAGE_OPEN_NEW = 0,
    PAGE_PLUG_FORMAT = 1,
    PAGE_VIDEO = 2,
    PAGE_AUDIO = 3,
    PAGE_SUMMARY = 4
};
} // namespace

CLASS_APP_WIZARD::CLASS_APP_WIZARD(QWidget* parent)
    : QFrame(parent), grid(new QGridLayout()), nextButton(new QPushButton(QStringLiteral("Next"))),
      backButton(new QPushButton(QStringLiteral("Back"))),
      saveAsButton(new QPushButton(QStringLiteral("Save As..."))), splashMovie(new QMovie(SPLASH_ANIMATION)),
      splashLabel(new QLabel(this)), openNewPage(nullptr), plugFormatPage(nullptr),
      videoSettingsPage(nullptr), audioSettingsPage(nullptr), summaryPage(nullptr),
      currentPage(PAGE_OPEN_NEW), splashTimer(new QTimer(this)), splashEnded(false)
{
    // Until the splash ends the buttons have no place: the frame owns them
    // from the start so that a frame destroyed during the splash takes them
    // along. The pages are built when the splash ends (BuildPages).
    for (QWidget* widget : {static_cast<QWidget*>(nextButton), static_cast<QWidget*>(backButton),
                            static_cast<QWidget*>(saveAsButton)})
    {
        widget->setParent(this);
        widget->hide();
    }
    splashMovie->setParent(this);

    setLayout(grid);
    // The larger bottom margin leaves room below the button bar.
    grid->setContentsMargins(12, 12, 12, 48);
    // The splash spans all 12 columns that the page layout uses afterwards.
    grid->addWidget(splashLabel, 0, 0, 1, 12, Qt::AlignCenter);
    splashLabel->setMovie(splashMovie);
    splashMovie->start();

    splashTimer->setInterval(SPLASH_DURATION_MS);
    splashTimer->setSingleShot(true);
    // The queued connection makes EndSplash run from the event loop rather than inside the timer's
    // emission.
    connect(splashTimer, &QTimer::timeout, this, &CLASS_APP_WIZARD::EndSplash, Qt::QueuedConnection);
    splashTimer->start();
}

Bool CLASS_APP_WIZARD::IsSplashRunning() const
{
    return !splashEnded;
}

void CLASS_APP_WIZARD::SkipSplashScreen()
{
    // Once the timer has fired or been stopped, skipping does nothing; EndSplash itself also
    // guards against a second run.
    if (!splashTimer->isActive())
    {
        return;
    }
    splashTimer->stop();
    EndSplash();
}

void CLASS_APP_WIZARD::EndSplash()
{
    // The queued timeout and a key press can both arrive; the splash ends once.
    if (splashEnded)
    {
        return;
    }
    splashEnded = true;
    grid->removeWidget(splashLabel);
    splashMovie->stop();
    splashLabel->hide();
    // deleteLater defers deletion until control returns to the event loop. The pointers are
    // cleared so nothing touches the splash after this.
    splashLabel->deleteLater();
    splashMovie->deleteLater();
    splashLabel = nullptr;
    splashMovie = nullptr;
    // The pages are laid out and connected only here, so InitWidget runs exactly once, behind the
    // splashEnded guard.
    InitWidget();
    emit SIGNAL_ShowBarMenu();
}

void CLASS_APP_WIZARD::BuildPages() const
{
    if (openNewPage != nullptr)
    {
        return;
    }
    // Built in the frame, hidden until shown: a finished page moved under
    // the styled window would be styled a second time.
    auto* self = const_cast<CLASS_APP_WIZARD*>(this);
    self->openNewPage = new CLASS_WIZARD_OPEN_NEW(self);
    self->plugFormatPage = new CLASS_WIZARD_PLUG_FORMAT(self);
    self->videoSettingsPage = new CLASS_WIZARD_VIDEO_SETTINGS(self);
    self->audioSettingsPage = new CLASS_WIZARD_AUDIO_SETTINGS(self);
    self->summaryPage = new CLASS_WIZARD_SUMMARY_SAVE(self);
    for (QWidget* page : {static_cast<QWidget*>(openNewPage), static_cast<QWidget*>(plugFormatPage),
                          static_cast<QWidget*>(videoSettingsPage), static_cast<QWidget*>(audioSettingsPage),
                          static_cast<QWidget*>(summaryPage)})
    {
        page->hide();
    }
}

CLASS_WIZARD_PLUG_FORMAT* CLASS_APP_WIZARD::GetPlugFormatPage() const
{
    BuildPages();
    return plugFormatPage;
}

CLASS_WIZARD_VIDEO_SETTINGS* CLASS_APP_WIZARD::GetVideoSettingsPage() const
{
    BuildPages();
    return videoSettingsPage;
}

CLASS_WIZARD_AUDIO_SETTINGS* CLASS_APP_WIZARD::GetAudioSettingsPage() const
{
    BuildPages();
    return audioSettingsPage;
}

CLASS_WIZARD_SUMMARY_SAVE* CLASS_APP_WIZARD::GetSummaryPage() const
{
    BuildPages();
    return summaryPage;
}

CLASS_WIZARD_OPEN_NEW* CLASS_APP_WIZARD::GetOpenNewPage() const
{
    BuildPages();
    return openNewPage;
}

void CLASS_APP_WIZARD::InitWidget()
{
    BuildPages();
    auto* buttonBar = new QHBoxLayout();
    buttonBar->setSpacing(12);
    buttonBar->setContentsMargins(0, 0, 0, 0);
    buttonBar->addWidget(backButton, 5);
    buttonBar->addWidget(nextButton, 5);
    buttonBar->addWidget(saveAsButton, 5);
    saveAsButton->hide();
    backButton->setStyleSheet(WIZARD_SECONDARY_BUTTON_STYLE);

    // Columns 0 to 2 and 9 to 11 are stretchable spacers around the page columns 3 to 8. The
    // stretch factors below give the page area four times the weight of each side.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 0, 3, 3);
    // The open/new page spans rows 0 to 2 and is centred. The other four pages share rows 0 and 1,
    // top-aligned, and ShowPage keeps only one visible.
    grid->addWidget(openNewPage, 0, 3, 3, 6, Qt::AlignCenter);
    for (QWidget* page : {static_cast<QWidget*>(plugFormatPage), static_cast<QWidget*>(videoSettingsPage),
                          static_cast<QWidget*>(audioSettingsPage), static_cast<QWidget*>(summaryPage)})
    {
        page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(page, 0, 3, 2, 6, Qt::AlignTop);
    }
    // The button bar sits in row 2 under the pages, in the same columns.
    grid->addLayout(buttonBar, 2, 3, 1, 6, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 9, 3, 3);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(3, 4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(9, 1);

    ShowPage(currentPage);
    UpdateButtons();

    // The NEW button advances exactly like Next, so from page 0 the wizard goes to the
    // plug-and-format page.
    connect(openNewPage, &CLASS_WIZARD_OPEN_NEW::SIGNAL_CreateNewConfig, this,
            &CLASS_APP_WIZARD::GoToNextPage, Qt::QueuedConnection);
    connect(nextButton, &QPushButton::clicked, this, &CLASS_APP_WIZARD::GoToNextPage, Qt::QueuedConnection);
    // Every connection is queued: page signals are forwarded or handled after the emitting slot
    // has returned.
    connect(openNewPage, &CLASS_WIZARD_OPEN_NEW::SIGNAL_OpenConfig, this, &CLASS_APP_WIZARD::SIGNAL_OpenFile,
            Qt::QueuedConnection);
    connect(backButton, &QPushButton::clicked, this, &CLASS_APP_WIZARD::GoToPreviousPage,
            Qt::QueuedConnection);
    connect(plugFormatPage, &CLASS_WIZARD_PLUG_FORMAT::SIGNAL_ChangeInConfiguration, this,
            &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, Qt::QueuedConnection);
    connect(videoSettingsPage, &CLASS_WIZARD_VIDEO_SETTINGS::SIGNAL_ChangeInConfiguration, this,
            &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, Qt::QueuedConnection);
    connect(audioSettingsPage, &CLASS_WIZARD_AUDIO_SETTINGS::SIGNAL_ChangeInConfiguration, this,
            &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, Qt::QueuedConnection);
    connect(saveAsButton, &QPushButton::clicked, this, &CLASS_APP_WIZARD::SIGNAL_RequestSaveWizard,
            Qt::QueuedConnection);
    connect(summaryPage, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestAdvancedMode, this,
            &CLASS_APP_WIZARD::SIGNAL_RequestAdvancedMode, Qt::QueuedConnection);
    connect(summaryPage, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestOpenEdid, this,
            &CLASS_APP_WIZARD::SIGNAL_OpenFile, Qt::QueuedConnection);
    connect(summaryPage, &CLASS_WIZARD_SUMMARY_SAVE::SIGNAL_RequestNewEdid, this,
            &CLASS_APP_WIZARD::SIGNAL_NewEdid, Qt::QueuedConnection);
}

QWidget* CLASS_APP_WIZARD::Page(DWord page) const
{
    // Page numbers outside 0 to 4 return nullptr. BuildPages guarantees the five pages exist.
    BuildPages();
    switch (page)
    {
    case PAGE_OPEN_NEW:
        return openNewPage;
    case PAGE_PLUG_FORMAT:
        return plugFormatPage;
    case PAGE_VIDEO:
        return videoSettingsPage;
    case PAGE_AUDIO:
        return audioSettingsPage;
    case PAGE_SUMMARY:
        return summaryPage;
    default:
        return nullptr;
    }
}

void CLASS_APP_WIZARD::ShowPage(DWord page)
{
    // Checking the range first means the loop below only calls Page with numbers 0 to 4, which are
    // never null.
    if (page >= PAGE_COUNT)
    {
        return;
    }
    for (DWord other = 0; other < PAGE_COUNT; ++other)
    {
        Page(other)->setVisible(other == page);
    }
}

void CLASS_APP_WIZARD::UpdateButtons()
{
    // Page 0 has its own OPEN and NEW buttons, so Back and Next are hidden and no page change is
    // signalled.
    if (currentPage == PAGE_OPEN_NEW)
    {
        backButton->hide();
        nextButton->hide();
        return;
    }
    backButton->show();
    // Save As is not touched here; the navigation methods show or hide it.
    nextButton->setVisible(currentPage != PAGE_SUMMARY);
    emit SIGNAL_ChangeInConfiguration(currentPage);
}

Bool CLASS_APP_WIZARD::SkipsAudioPage()
{
    // Asks the plug page for its current choice, so the answer follows the latest plug and DVI
    // settings.
    const T_WIZARD_PLUG_FORMAT plug = GetPlugFormatPage()->GetPlugFormat();
    return plug.plugType == WIZARD_PLUG_ANALOG || plug.plugType == WIZARD_PLUG_DVI ||
           (plug.plugType == WIZARD_PLUG_HDMI && plug.dviMode);
}

void CLASS_APP_WIZARD::GoToNextPage()
{
    if (currentPage == PAGE_SUMMARY)
    {
        return;
    }
    // Example: on the video page (2) with a DVI plug, Next goes straight to the summary (4) and
    // shows Save As.
    if (currentPage == PAGE_AUDIO || (currentPage == PAGE_VIDEO && SkipsAudioPage()))
    {
        saveAsButton->show();
        nextButton->hide();
        ShowPage(PAGE_SUMMARY);
        currentPage = PAGE_SUMMARY;
        UpdateButtons();
        return;
    }
    saveAsButton->hide();
    nextButton->show();
    // Otherwise the wizard moves one page forward, for example from 1 to 2, or from 2 to 3 when
    // the plug carries audio.
    ShowPage(currentPage + 1);
    currentPage += 1;
    UpdateButtons();
}

void CLASS_APP_WIZARD::GoToPreviousPage()
{
    // Going back from page 1 returns to the open/new page, where UpdateButtons hides Back and
    // Next.
    if (currentPage == PAGE_PLUG_FORMAT)
    {
        ShowPage(PAGE_OPEN_NEW);
        currentPage = PAGE_OPEN_NEW;
        UpdateButtons();
        return;
    }
    if (currentPage == PAGE_OPEN_NEW)
    {
        return;
    }
    saveAsButton->hide();
    DWord target = currentPage - 1;
    if (currentPage == PAGE_SUMMARY)
    {
        // From the summary, Back returns to the page Next came from: video when the audio page was
        // passed over, audio otherwise.
        target = SkipsAudioPage() ? DWord(PAGE_VIDEO) : DWord(PAGE_AUDIO);
    }
    ShowPage(target);
    currentPage = target;
    UpdateButtons();
}

void CLASS_APP_WIZARD::ResetWizard()
{
    // The pages are laid out only once the splash has ended.
    if (!splashEnded)
    {
        splashTimer->stop();
        EndSplash();
    }
    // Only the three settings pages are reset; the open/new and summary pages are left as they
    // are.
    plugFormatPage->ResetPage();
    videoSettingsPage->ResetPage();
    audioSettingsPage->ResetPage();
    saveAsButton->hide();
    // The wizard restarts on the plug page rather than page 0, so Back and Next are shown.
    currentPage = PAGE_PLUG_FORMAT;
    ShowPage(PAGE_PLUG_FORMAT);
    UpdateButtons();
}
