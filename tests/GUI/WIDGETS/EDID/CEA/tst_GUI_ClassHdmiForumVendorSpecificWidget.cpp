#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"

class TST_CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    // The editor is created without a parent, carries its title and goes
    // with its parent.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("HDMI Forum Vendor Specific"));
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET)
#include "tst_GUI_ClassHdmiForumVendorSpecificWidget.moc"
