// The feature support editor: the record, the colour controls enabled by
// kind of input and revision, and the caption of the continuous frequency.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"

class TestFeatureSupportWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestFeatureSupportWidget::newEditor()
{
    auto* editor = new CLASS_FEATURE_SUPPORT_WIDGET(QStringLiteral("Feature Support"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_FEATURE_SUPPORT_WIDGET");
    const CLASS_EDID::T_FEATURE_SUPPORT features = editor->GetFeatureSupport();
    QCOMPARE(features.standby, false);
    QCOMPARE(features.displayColorType, 0);
    QCOMPARE(features.colorEncoding, 0);
    delete editor;
}

QTEST_MAIN(TestFeatureSupportWidget)
#include "tst_GUI_ClassFeatureSupportWidget.moc"
