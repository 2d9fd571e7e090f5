#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdColorWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdFrameRateWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdInterfaceWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdMiscWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdVideoFormatWidget.h"

class TST_VESA_DD_WIDGETS : public QObject
{
    Q_OBJECT

private slots:
    // The six section forms, with and without a parent, with their titles.
    void createAndDelete()
    {
        QWidget parent;
        CLASS_ABSTRACT_EDID_WIDGET* forms[6] = {
            new CLASS_VESA_DD_INTERFACE_WIDGET(&parent),  new CLASS_VESA_DD_VIDEO_FORMAT_WIDGET(&parent),
            new CLASS_VESA_DD_MISC_WIDGET(&parent),       new CLASS_VESA_DD_AUDIO_WIDGET(&parent),
            new CLASS_VESA_DD_FRAME_RATE_WIDGET(&parent), new CLASS_VESA_DD_COLOR_WIDGET(&parent)};
        const char* titles[6] = {"Interface", "", "Miscellaneous", "Audio", "Frame Rate", "Color"};
        for (int i = 0; i < 6; ++i)
        {
            QCOMPARE(forms[i]->parentWidget(), &parent);
            QCOMPARE(forms[i]->GetTitle(), QString::fromLatin1(titles[i]));
        }
        CLASS_VESA_DD_COLOR_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }
};

QTEST_MAIN(TST_VESA_DD_WIDGETS)
#include "tst_GUI_ClassVesaDdWidgets.moc"
