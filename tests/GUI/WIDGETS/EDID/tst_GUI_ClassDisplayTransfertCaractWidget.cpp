// The gamma editor: every gamma byte 00-FE and the gamma defined in an
// extension (byte FF).

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"

class TestDisplayTransfertCaractWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestDisplayTransfertCaractWidget::newEditor()
{
    auto* editor =
        new CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET(QStringLiteral("Display Tranfert Characteristics"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET");
    QCOMPARE(editor->GetGamma(), 1.0f);
    delete editor;
}

QTEST_MAIN(TestDisplayTransfertCaractWidget)
#include "tst_GUI_ClassDisplayTransfertCaractWidget.moc"
