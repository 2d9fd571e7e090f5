// The screen size editor: size, landscape and portrait ratios, and the
// undefined form, with the enabling of the two groups.

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"

class TestScreenSizeWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestScreenSizeWidget::newEditor()
{
    auto* editor = new CLASS_SCREEN_SIZE_WIDGET(QStringLiteral("Screen Size"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_SCREEN_SIZE_WIDGET");
    int mode = -1;
    int sizes[2] = {-1, -1};
    float ratio = 0.0f;
    editor->GetScreenSize(mode, sizes, ratio);
    QCOMPARE(mode, 0);
    QCOMPARE(sizes[0], 1);
    QCOMPARE(sizes[1], 1);
    QCOMPARE(ratio, 1.0f);
    delete editor;
}

QTEST_MAIN(TestScreenSizeWidget)
#include "tst_GUI_ClassScreenSizeWidget.moc"
