// The video input definition editor: analog and digital records, the
// enabling by kind of input, the rows shown by revision, reserved codes.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"

class TestVideoInputDefWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestVideoInputDefWidget::newEditor()
{
    auto* editor = new CLASS_VIDEO_INPUT_DEF_WIDGET(QStringLiteral("Video Input Definition"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_VIDEO_INPUT_DEF_WIDGET");
    bool digital = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    analog.signalLevel = -5;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    digitalInput.colorBitDepth = -5;
    digitalInput.interfaceType = -5;
    digitalInput.dfpCompatible = true;
    editor->GetVideoInputDefinition(digital, analog, digitalInput);
    QVERIFY(digital);
    QCOMPARE(analog.signalLevel, 0);
    QCOMPARE(digitalInput.colorBitDepth, 0);
    QCOMPARE(digitalInput.interfaceType, 0);
    QCOMPARE(digitalInput.dfpCompatible, false);
    delete editor;
}

QTEST_MAIN(TestVideoInputDefWidget)
#include "tst_GUI_ClassVideoInputDefWidget.moc"
