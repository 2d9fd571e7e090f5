// The vendor and product editor: padding setters, the manufacture date
// record with the model-year coupling and the reserved week, and the five
// checks that run when the user leaves a field.

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"

class TestVendorProductWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestVendorProductWidget::newEditor()
{
    auto* editor = new CLASS_VENDOR_PRODUCT_WIDGET(QStringLiteral("Vendor & Product ID"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_VENDOR_PRODUCT_WIDGET");
    QCOMPARE(editor->GetTitle(), QStringLiteral("Vendor & Product ID"));
    QCOMPARE(editor->GetManufacturerId(), QStringLiteral("AAA"));
    QCOMPARE(editor->GetProductId(), QStringLiteral("0000"));
    QCOMPARE(editor->GetSerialNumber(), QStringLiteral("00000000"));
    const CLASS_EDID::T_MANUFACTURE_DATE date = editor->GetManufactureDate();
    QCOMPARE(date.dateType, 0);
    QCOMPARE(date.week, 255);
    QCOMPARE(date.year, 1990);
    QLineEdit* week = FindByCaption<QLineEdit>(editor, QStringLiteral("Week: "));
    QVERIFY(week != nullptr);
    QVERIFY(!week->isEnabled());
    QVERIFY(FindByCaption<QCheckBox>(editor, QStringLiteral("Model Year"))->isChecked());
    delete editor;
}

QTEST_MAIN(TestVendorProductWidget)
#include "tst_GUI_ClassVendorProductWidget.moc"
