#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"

class TST_CLASS_YCC_420_VIDEO_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    // The editor is created without a parent, carries its title and goes
    // with its parent.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_YCC_420_VIDEO_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("YCbCr 4:2:0 Video Data"));
        CLASS_YCC_420_VIDEO_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_CLASS_YCC_420_VIDEO_WIDGET)
#include "tst_GUI_ClassYcc420VideoWidget.moc"
