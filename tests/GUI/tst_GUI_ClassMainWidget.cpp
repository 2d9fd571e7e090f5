// DEZA_TEST_WITH_SHELL_FAKES: the wizard and the advanced pane are fakes.
//
// The mode container: which face is shown, the pane's replacement and the
// relays.

#include <QSignalSpy>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/GUI_ClassMainWidget.h"
#include "TestWaits.h"

namespace
{
// The container's member named layout hides QWidget::layout().
QLayout* LayoutOf(QWidget* widget)
{
    // Asks through a QWidget pointer, so the container's own member named layout is not picked.
    return widget->layout();
}
} // namespace

class tst_GUI_ClassMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInWizardMode();
    void setMode_data();
    void setMode();
    void switchFromWizard();
    void resetAdvancedWidget_data();
    void resetAdvancedWidget();
    void modeSwitchKeepsThePane();
};

void tst_GUI_ClassMainWidget::initTestCase()
{
    // QtTest runs initTestCase once before every other test slot, so the registration is in place
    // for all of them.
    DezaRegisterTypes();
}

void tst_GUI_ClassMainWidget::startsInWizardMode()
{
    CLASS_MAIN_WIDGET widget;
    widget.show();
    // Mode 0 is the wizard face, and a fresh container starts there.
    QCOMPARE(widget.GetMode(), 0);
    // The layout holds the pane at index 0 and the wizard at index 1; the reset test later checks
    // that the new pane takes index 0.
    QCOMPARE(LayoutOf(&widget)->itemAt(0)->widget(), widget.GetAdvancedWidget());
    QCOMPARE(LayoutOf(&widget)->itemAt(1)->widget(), widget.GetWizard());
    QVERIFY(widget.GetWizard()->isVisible());
    QVERIFY(!widget.GetAdvancedWidget()->isVisible());
    QCOMPARE(LayoutOf(&widget)->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(!widget.WasAdvancedModeShown());
    // className() gives the most derived class that has its own meta-object, so this fails if the
    // container's declaration loses it.
    QCOMPARE(QString::fromLatin1(widget.metaObject()->className()), QStringLiteral("CLASS_MAIN_WIDGET"));
}

void tst_GUI_ClassMainWidget::setMode_data()
{
    QTest::addColumn<SDWord>("mode");
    QTest::addColumn<bool>("advancedShown");
    QTest::newRow("advanced") << SDWord(1) << true;
    QTest::newRow("wizard") << SDWord(0) << false;
    // Any value other than 1 shows the wizard, yet GetMode still returns the value as given, 7
    // here.
    QTest::newRow("other value shows the wizard") << SDWord(7) << false;
}

void tst_GUI_ClassMainWidget::setMode()
{
    QFETCH(SDWord, mode);
    QFETCH(bool, advancedShown);
    CLASS_MAIN_WIDGET widget;
    widget.show();
    // For mode 1 this sets 0 first; for 0 or 7 it sets 1 first. Either way the advanced face was
    // shown once, which is why WasAdvancedModeShown holds in every row.
    widget.SetMode(1 - (mode == 1 ? 1 : 0)); // start from the other face
    widget.SetMode(mode);
    QCOMPARE(widget.GetMode(), mode);
    QCOMPARE(widget.GetAdvancedWidget()->isVisible(), advancedShown);
    QCOMPARE(widget.GetWizard()->isVisible(), !advancedShown);
    QVERIFY(widget.WasAdvancedModeShown());
}

void tst_GUI_ClassMainWidget::switchFromWizard()
{
    CLASS_MAIN_WIDGET widget;
    widget.show();
    QSignalSpy charge(&widget, &CLASS_MAIN_WIDGET::SIGNAL_ChargeWizardInfoInAdvanced);
    emit widget.GetWizard()->SIGNAL_RequestAdvancedMode();
    // The container handles the wizard's request through a queued connection, so nothing changes
    // until the event loop runs.
    QCOMPARE(widget.GetMode(), 0); // queued
    QTRY_COMPARE_WITH_TIMEOUT(charge.size(), 1, TEST_WAIT_MS);
    QCOMPARE(widget.GetMode(), 1);
    QVERIFY(widget.GetAdvancedWidget()->isVisible());
    QVERIFY(!widget.GetWizard()->isVisible());
}

void tst_GUI_ClassMainWidget::resetAdvancedWidget_data()
{
    QTest::addColumn<SDWord>("mode");
    QTest::newRow("advanced mode") << SDWord(1);
    QTest::newRow("wizard mode") << SDWord(0);
}

void tst_GUI_ClassMainWidget::resetAdvancedWidget()
{
    QFETCH(SDWord, mode);
    CLASS_MAIN_WIDGET widget;
    widget.show();
    widget.SetMode(mode);
    // A QPointer becomes null once the old pane is deleted, which is what the timed wait at the
    // end looks for.
    QPointer<CLASS_ADVANCED_MODE_WIDGET> oldPane = widget.GetAdvancedWidget();
    widget.ResetAdvancedWidget();
    CLASS_ADVANCED_MODE_WIDGET* newPane = widget.GetAdvancedWidget();
    QVERIFY(newPane != oldPane.data());
    // Replacing the pane keeps the current face.
    QCOMPARE(widget.GetMode(), mode);
    QCOMPARE(LayoutOf(&widget)->itemAt(0)->widget(), newPane);
    QCOMPARE(LayoutOf(&widget)->count(), 2);
    QCOMPARE(newPane->parentWidget(), &widget);
    QCOMPARE(newPane->isVisible(), mode == 1);
    QCOMPARE(widget.GetWizard()->isVisible(), mode != 1);
    // The deletion is allowed to be deferred, so the test waits for it instead of checking at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(oldPane.isNull(), TEST_WAIT_MS);

    // The new pane's requests reach the container's relay, the old one's
    // connection is gone with it.
    QSignalSpy verify(&widget, &CLASS_MAIN_WIDGET::SIGNAL_VerifyEdidValidity);
    emit newPane->SIGNAL_VerifyEdidValidity();
    QCOMPARE(verify.size(), 0); // queued
    QTRY_COMPARE_WITH_TIMEOUT(verify.size(), 1, TEST_WAIT_MS);
    // No second relay comes later: a fixed wait, as nothing is to happen.
    QTest::qWait(10);
    // Exactly one relay: the old pane's connection did not add a second one.
    QCOMPARE(verify.size(), 1);
}

// Unlike ResetAdvancedWidget, switching faces reuses the same pane. This holds even while the
// container is never shown.
void tst_GUI_ClassMainWidget::modeSwitchKeepsThePane()
{
    CLASS_MAIN_WIDGET widget;
    widget.SetMode(1);
    CLASS_ADVANCED_MODE_WIDGET* pane = widget.GetAdvancedWidget();
    widget.SetMode(0);
    widget.SetMode(1);
    QCOMPARE(widget.GetAdvancedWidget(), pane);
}

QTEST_MAIN(tst_GUI_ClassMainWidget)
#include "tst_GUI_ClassMainWidget.moc"
