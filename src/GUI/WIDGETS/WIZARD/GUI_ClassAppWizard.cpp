#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"

namespace
{
const int SPLASH_DURATION_MS = 5000;
}

CLASS_APP_WIZARD::CLASS_APP_WIZARD(QWidget* parent)
    : QFrame(parent), grid(new QGridLayout()), splashLabel(new QLabel(this)), currentPage(0),
      splashTimer(new QTimer(this)), splashEnded(false)
{
    setLayout(grid);
    splashLabel->setText(QStringLiteral("QV DEZA Zizovi"));
    splashLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(splashLabel, 0, 0, 1, 12, Qt::AlignCenter);

    splashTimer->setInterval(SPLASH_DURATION_MS);
    splashTimer->setSingleShot(true);
    connect(splashTimer, &QTimer::timeout, this, &CLASS_APP_WIZARD::EndSplash, Qt::QueuedConnection);
    splashTimer->start();
}

Bool CLASS_APP_WIZARD::IsSplashRunning() const
{
    return !splashEnded;
}

void CLASS_APP_WIZARD::SkipSplashScreen()
{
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
    splashLabel->deleteLater();
    splashLabel = nullptr;
    InitWidget();
    emit SIGNAL_ShowBarMenu();
}

void CLASS_APP_WIZARD::InitWidget()
{
    currentPage = 0;
}

void CLASS_APP_WIZARD::ResetWizard()
{
    currentPage = 1;
    emit SIGNAL_ChangeInConfiguration(currentPage);
}
