#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"

class TST_CLASS_HDMI_14B_VENDOR_SPECIFIC : public QObject
{
    Q_OBJECT

private slots:
    // The editor is created without a parent, carries its title and goes
    // with its parent.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_HDMI_14B_VENDOR_SPECIFIC(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("HDMI 1.4B Vendor Specific"));
        CLASS_HDMI_14B_VENDOR_SPECIFIC standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_CLASS_HDMI_14B_VENDOR_SPECIFIC)
#include "tst_GUI_ClassHdmi14bVendorSpecific.moc"
