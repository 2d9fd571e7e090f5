#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"

class TST_CLASS_SPEAKER_LOCATION_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    // The editor is created without a parent, carries its title and goes
    // with its parent.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_SPEAKER_LOCATION_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("Speaker Location"));
        CLASS_SPEAKER_LOCATION_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_CLASS_SPEAKER_LOCATION_WIDGET)
#include "tst_GUI_ClassSpeakerLocationWidget.moc"
