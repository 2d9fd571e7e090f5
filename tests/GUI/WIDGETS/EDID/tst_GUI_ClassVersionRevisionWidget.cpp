// The version and revision editor and the revision switch it runs with the
// base-block pane: request, confirmation or refusal, and loading.

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"

class TestVersionRevisionWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestVersionRevisionWidget::newEditor()
{
    auto* editor = new CLASS_VERSION_REVISION_WIDGET(QStringLiteral("Version & Revision"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_VERSION_REVISION_WIDGET");
    QCOMPARE(editor->GetVersion(), QVersionNumber(1, 4));
    QVERIFY(FindByText<QRadioButton>(editor, QStringLiteral("4"))->isChecked());
    QVERIFY(!FindByText<QRadioButton>(editor, QStringLiteral("3"))->isChecked());
    delete editor;
}

QTEST_MAIN(TestVersionRevisionWidget)
#include "tst_GUI_ClassVersionRevisionWidget.moc"
