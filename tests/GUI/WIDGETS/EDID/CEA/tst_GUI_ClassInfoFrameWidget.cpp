#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"

class TST_CLASS_INFOFRAME_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    // The editor is created without a parent, carries its title and goes
    // with its parent.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_INFOFRAME_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("InfoFrame"));
        CLASS_INFOFRAME_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_CLASS_INFOFRAME_WIDGET)
#include "tst_GUI_ClassInfoFrameWidget.moc"
