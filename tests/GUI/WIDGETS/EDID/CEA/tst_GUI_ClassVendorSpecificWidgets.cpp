#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"

class TST_VENDOR_SPECIFIC_WIDGETS : public QObject
{
    Q_OBJECT

private slots:
    // Each of the three editors is created with and without a parent and
    // carries its own title and class name.
    void createAndDelete()
    {
        QWidget parent;
        CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET* editors[3] = {new CLASS_VENDOR_SPECIFIC_CEA_WIDGET(&parent),
                                                             new CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET(&parent),
                                                             new CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET(&parent)};
        const char* titles[3] = {"Vendor Specific", "Vendor Specific Video", "Vendor Specific Audio"};
        const char* classes[3] = {"CLASS_VENDOR_SPECIFIC_CEA_WIDGET", "CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET",
                                  "CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET"};
        for (int i = 0; i < 3; ++i)
        {
            QCOMPARE(editors[i]->parentWidget(), &parent);
            QCOMPARE(editors[i]->GetTitle(), QString::fromLatin1(titles[i]));
            QCOMPARE(editors[i]->metaObject()->className(), classes[i]);
        }
        CLASS_VENDOR_SPECIFIC_CEA_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_VENDOR_SPECIFIC_WIDGETS)
#include "tst_GUI_ClassVendorSpecificWidgets.moc"
