// The gamma editor: the gamma spin and the gamma defined in an extension
// (byte FF).

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"

namespace
{
// Returns the gamma spin box, found by the caption "Gamma: ". Every test uses the result without a
// null check.
QDoubleSpinBox* Spin(QWidget* editor)
{
    return FindByCaption<QDoubleSpinBox>(editor, QStringLiteral("Gamma: "));
}

// Returns the check box for a gamma defined in an extension. The tests expect it checked exactly
// when GetGamma reports GAMMA_DEFINED_IN_EXTENSION.
QCheckBox* InExtension(QWidget* editor)
{
    return FindByCaption<QCheckBox>(editor, QStringLiteral("Defined in an extension"));
}
} // namespace

class TestDisplayTransfertCaractWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setAndGet_data();
    void setAndGet();
    void extensionCheckClicks();
};

void TestDisplayTransfertCaractWidget::newEditor()
{
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET editor(QStringLiteral("Display Tranfert Characteristics"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Display Tranfert Characteristics"));
    // The default gamma 1.0 equals the spin minimum, which is why the stepDown below leaves it
    // unchanged.
    QCOMPARE(editor.GetGamma(), 1.0f);
    QDoubleSpinBox* spin = Spin(&editor);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->singleStep(), 0.01);
    QCOMPARE(spin->minimum(), 1.00);
    QCOMPARE(spin->maximum(), 3.54);
    QCOMPARE(spin->toolTip(), QStringLiteral("Display Transfert Charateristic"));
    QVERIFY(spin->isEnabled());
    QVERIFY(!InExtension(&editor)->isChecked());
    // The step buttons stop at the ends of the range.
    spin->stepDown();
    QCOMPARE(editor.GetGamma(), 1.0f);
    // One step of 0.01 from 1.00 gives 1.01, and GetGamma reads it as 1.01f, so a change made in
    // the spin reaches the editor's value.
    spin->stepUp();
    QCOMPARE(editor.GetGamma(), 1.01f);
    spin->setValue(3.54);
    spin->stepUp();
    QCOMPARE(editor.GetGamma(), 3.54f);
}

void TestDisplayTransfertCaractWidget::setAndGet_data()
{
    // Each row pairs the gamma given to SetGamma with the value GetGamma must return. Values are
    // rounded to two decimals and held inside 1.00 to 3.54: 2.345 reads 2.35, 0.5 reads 1.00 and
    // 3.544 reads 3.54.
    QTest::addColumn<float>("given");
    QTest::addColumn<float>("read");
    QTest::addColumn<bool>("inExtension");
    QTest::newRow("2.2") << 2.2f << 2.2f << false;
    QTest::newRow("1.00") << 1.0f << 1.0f << false;
    QTest::newRow("3.54") << 3.54f << 3.54f << false;
    QTest::newRow("2.345 rounds to 2.35") << 2.345f << 2.35f << false;
    QTest::newRow("0.5 shows 1.00") << 0.5f << 1.0f << false;
    QTest::newRow("3.544 shows 3.54") << 3.544f << 3.54f << false;
    // Byte FF: the model writes every gamma from 3.545 on as FF.
    QTest::newRow("defined in an extension")
        << CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION
        << CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION << true;
    // 4.0 is above 3.545, so it reads back as GAMMA_DEFINED_IN_EXTENSION and the check must be
    // set.
    QTest::newRow("4.0 is in an extension")
        << 4.0f << CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION << true;
}

void TestDisplayTransfertCaractWidget::setAndGet()
{
    QFETCH(float, given);
    QFETCH(float, read);
    QFETCH(bool, inExtension);
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET editor(QStringLiteral("Display Tranfert Characteristics"));
    // From the other state, so both directions of the check are seen.
    editor.SetGamma(inExtension ? 2.0f : CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION);
    editor.SetGamma(given);
    QCOMPARE(editor.GetGamma(), read);
    QCOMPARE(InExtension(&editor)->isChecked(), inExtension);
    // The spin is disabled exactly when the gamma is in an extension.
    QCOMPARE(Spin(&editor)->isEnabled(), !inExtension);
    // The same checks are made again after Pump, so the result must not change across it.
    Pump();
    QCOMPARE(editor.GetGamma(), read);
    QCOMPARE(Spin(&editor)->isEnabled(), !inExtension);
}

void TestDisplayTransfertCaractWidget::extensionCheckClicks()
{
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET editor(QStringLiteral("Display Tranfert Characteristics"));
    editor.SetGamma(2.2f);
    InExtension(&editor)->click();
    // The click alone changes what GetGamma returns; the spin's enabled state is only checked
    // after Pump.
    QCOMPARE(editor.GetGamma(), CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION);
    Pump();
    QVERIFY(!Spin(&editor)->isEnabled());
    InExtension(&editor)->click();
    Pump();
    QVERIFY(Spin(&editor)->isEnabled());
    // The second click brings back 2.2, so the spin value is kept while the gamma is marked as
    // being in an extension.
    QCOMPARE(editor.GetGamma(), 2.2f);
}

QTEST_MAIN(TestDisplayTransfertCaractWidget)
#include "tst_GUI_ClassDisplayTransfertCaractWidget.moc"
