// The wizard's splash: it ends by itself after 5000 ms or at once through
// SkipSplashScreen, and announces its end exactly once.

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"

namespace
{
QTimer* SplashTimer(CLASS_APP_WIZARD& wizard)
{
    return wizard.findChild<QTimer*>();
}
} // namespace

class tst_GUI_ClassAppWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DezaRegisterTypes(); }
    void splashTimer();
    void skipEndsTheSplashOnce();
    void timeoutEndsTheSplash();
};

void tst_GUI_ClassAppWizard::splashTimer()
{
    CLASS_APP_WIZARD wizard;
    QTimer* timer = SplashTimer(wizard);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(wizard.IsSplashRunning());
}

void tst_GUI_ClassAppWizard::skipEndsTheSplashOnce()
{
    CLASS_APP_WIZARD wizard;
    QSignalSpy bar(&wizard, &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu);
    wizard.SkipSplashScreen();
    QCOMPARE(bar.size(), 1);
    QVERIFY(!wizard.IsSplashRunning());
    QVERIFY(!SplashTimer(wizard)->isActive());
    wizard.SkipSplashScreen();
    QTest::qWait(10);
    QCOMPARE(bar.size(), 1);
}

void tst_GUI_ClassAppWizard::timeoutEndsTheSplash()
{
    CLASS_APP_WIZARD wizard;
    QSignalSpy bar(&wizard, &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu);
    // Shorten the wait; the timeout takes the same road as after 5000 ms.
    SplashTimer(wizard)->start(1);
    QTRY_COMPARE(bar.size(), 1);
    // A key press after the timeout does nothing more.
    wizard.SkipSplashScreen();
    QTest::qWait(10);
    QCOMPARE(bar.size(), 1);
}

QTEST_MAIN(tst_GUI_ClassAppWizard)
#include "tst_GUI_ClassAppWizard.moc"
