// The established timings I and II editor: 17 bits in caption order, the
// layout in three columns, and the manufacturer's timings it keeps.

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"

class TestEstablishedTimingI_II : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
};

void TestEstablishedTimingI_II::newEditor()
{
    auto* editor = new CLASS_ESTABLISHED_TIMING_I_II(QStringLiteral("Established Timing I & II"));
    QCOMPARE(editor->metaObject()->className(), "CLASS_ESTABLISHED_TIMING_I_II");
    QCOMPARE(editor->GetEstablishedTimings(), QBitArray(17));
    QCOMPARE(editor->GetManufacturerTimings(), Byte(0));
    delete editor;
}

QTEST_MAIN(TestEstablishedTimingI_II)
#include "tst_GUI_ClassEstablishedTimingI_II.moc"
