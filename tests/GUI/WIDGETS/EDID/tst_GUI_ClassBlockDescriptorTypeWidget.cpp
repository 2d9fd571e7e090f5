// The display descriptor host and the descriptor block selector, and the
// construction of every base-block descriptor editor they hold.

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAlphanumericDataStringWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorManagementWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtFormatWizard.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtTimingsCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDummyDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingIIIWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductNameWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductSerialNumberWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"

class TestBlockDescriptorTypeWidget : public QObject
{
    Q_OBJECT

private slots:
    void constructAndDelete_data();
    void constructAndDelete();
};

void TestBlockDescriptorTypeWidget::constructAndDelete_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    const char* classes[] = {"CLASS_DETAILED_TIMING_WIDGET",
                             "CLASS_CVT_FORMAT_WIZARD",
                             "CLASS_CHROMACITY_WIDGET",
                             "CLASS_STANDARD_TIMING_PARAMETERS_WIDGET",
                             "CLASS_RANGE_LIMITS_WIDGET",
                             "CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET",
                             "CLASS_DUMMY_DESCRIPTOR_WIDGET",
                             "CLASS_ALPHANUMERIC_DATA_STRING_WIDGET",
                             "CLASS_PRODUCT_NAME_WIDGET",
                             "CLASS_PRODUCT_SERIAL_NUMBER_WIDGET",
                             "CLASS_COLOR_MANAGEMENT_WIDGET",
                             "CLASS_COLOR_POINT_DATA_WIDGET",
                             "CLASS_COLOR_POINT_WIDGET",
                             "CLASS_CVT_TIMINGS_CODE_WIDGET",
                             "CLASS_CVT_CODE_WIDGET",
                             "CLASS_ESTABLISHED_TIMING_III_WIDGET",
                             "CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET",
                             "CLASS_BLOCK_DESCRIPTOR_WIDGET"};
    for (const char* name : classes)
    {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("Title");
    }
}

void TestBlockDescriptorTypeWidget::constructAndDelete()
{
    QFETCH(QString, className);
    QFETCH(QString, title);
    QWidget parent;
    QWidget* editor = nullptr;
    if (className == "CLASS_DETAILED_TIMING_WIDGET")
        editor = new CLASS_DETAILED_TIMING_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_FORMAT_WIZARD")
        editor = new CLASS_CVT_FORMAT_WIZARD(&parent);
    else if (className == "CLASS_CHROMACITY_WIDGET")
        editor = new CLASS_CHROMACITY_WIDGET(title, &parent);
    else if (className == "CLASS_STANDARD_TIMING_PARAMETERS_WIDGET")
        editor = new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(title, 0, &parent);
    else if (className == "CLASS_RANGE_LIMITS_WIDGET")
        editor = new CLASS_RANGE_LIMITS_WIDGET(title, &parent);
    else if (className == "CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET")
        editor = new CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET(title, &parent);
    else if (className == "CLASS_DUMMY_DESCRIPTOR_WIDGET")
        editor = new CLASS_DUMMY_DESCRIPTOR_WIDGET(title, &parent);
    else if (className == "CLASS_ALPHANUMERIC_DATA_STRING_WIDGET")
        editor = new CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(title, &parent);
    else if (className == "CLASS_PRODUCT_NAME_WIDGET")
        editor = new CLASS_PRODUCT_NAME_WIDGET(title, &parent);
    else if (className == "CLASS_PRODUCT_SERIAL_NUMBER_WIDGET")
        editor = new CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_MANAGEMENT_WIDGET")
        editor = new CLASS_COLOR_MANAGEMENT_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_POINT_DATA_WIDGET")
        editor = new CLASS_COLOR_POINT_DATA_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_POINT_WIDGET")
        editor = new CLASS_COLOR_POINT_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_TIMINGS_CODE_WIDGET")
        editor = new CLASS_CVT_TIMINGS_CODE_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_CODE_WIDGET")
        editor = new CLASS_CVT_CODE_WIDGET(title, &parent);
    else if (className == "CLASS_ESTABLISHED_TIMING_III_WIDGET")
        editor = new CLASS_ESTABLISHED_TIMING_III_WIDGET(title, &parent);
    else if (className == "CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET")
        editor = new CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(title, 1, &parent);
    else if (className == "CLASS_BLOCK_DESCRIPTOR_WIDGET")
        editor = new CLASS_BLOCK_DESCRIPTOR_WIDGET(title, &parent);
    QVERIFY(editor != nullptr);
    // The style sheet selects editors by their class names.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QCOMPARE(editor->parent(), &parent);
    Pump();
    QPointer<QWidget> guard(editor);
    delete editor;
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TestBlockDescriptorTypeWidget)
#include "tst_GUI_ClassBlockDescriptorTypeWidget.moc"
