// Every DisplayID timing block (Types I to VI) and stereo display interface
// block of the real EDIDs: loaded into its editor through the load slot,
// written by the write slot into a fresh block as the advanced mode rebuilds,
// gives the block's bytes back. Blocks whose bytes the data model itself does
// not rebuild (bits it does not read) are listed with their reason.

#include <functional>

#include <QFileInfo>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "TestData.h"

namespace
{
// Load slot, then write slot into a fresh default block: its bytes.
template <class E, class M>
QByteArray LoadWrite(const QByteArray& bytes, void (E::*load)(M*), void (E::*write)())
{
    E editor(new M(), nullptr);
    (editor.*load)(new M(bytes));
    editor.SetDataBlock(new M());
    (editor.*write)();
    const QByteArray written = editor.GetDataBlock()->GetRawData();
    Pump();
    return written;
}

QByteArray RoundTrip(const QByteArray& bytes)
{
    switch (static_cast<Byte>(bytes.at(0)))
    {
    case 0x03:
        return LoadWrite(bytes, &CLASS_DETAILED_TIMING_TYPE1::SLOT_UpdateTiming,
                         &CLASS_DETAILED_TIMING_TYPE1::SLOT_WriteTiming);
    case 0x04:
        return LoadWrite(bytes, &CLASS_DETAILED_TIMING_TYPE2::SLOT_UpdateTiming,
                         &CLASS_DETAILED_TIMING_TYPE2::SLOT_WriteTiming);
    case 0x05:
        return LoadWrite(bytes, &CLASS_SHORT_TIMING_TYPE3::SLOT_UpdateTiming,
                         &CLASS_SHORT_TIMING_TYPE3::SLOT_WriteTiming);
    case 0x06:
        return LoadWrite(bytes, &CLASS_SHORT_TIMING_TYPE4::SLOT_UpdateTiming,
                         &CLASS_SHORT_TIMING_TYPE4::SLOT_WriteTiming);
    case 0x10:
        return LoadWrite(bytes, &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_UpdateStereoDisplayInterface,
                         &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SaveCurrentConfiguration);
    case 0x11:
        return LoadWrite(bytes, &CLASS_SHORT_TIMING_TYPE5::SLOT_UpdateTiming,
                         &CLASS_SHORT_TIMING_TYPE5::SLOT_WriteTiming);
    default:
        return LoadWrite(bytes, &CLASS_DETAILED_TIMING_TYPE6::SLOT_UpdateTiming,
                         &CLASS_DETAILED_TIMING_TYPE6::SLOT_WriteTiming);
    }
}

bool IsEditedHere(Byte tag)
{
    return tag == 0x03 || tag == 0x04 || tag == 0x05 || tag == 0x06 || tag == 0x10 || tag == 0x11 ||
           tag == 0x13;
}

// Blocks the data model does not rebuild byte for byte, by row name, with
// the reason.
const QMap<QString, QString>& Exceptions()
{
    static const QMap<QString, QString> exceptions = {
        {QStringLiteral("8c69dcb3b455b7546c7d3f72ba488420.bin ext 2 block 0 tag 03"),
         QStringLiteral("the second timing carries the reserved aspect code 9, which the timing record "
                        "reads as not defined and the block writes as code 8")},
    };
    return exceptions;
}
} // namespace

class TestDisplayIdTimingRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void corpus_data();
    void corpus();
};

void TestDisplayIdTimingRoundTrip::corpus_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("exception");
    int blocks = 0;
    for (const QString& path : CorpusFiles())
    {
        CLASS_EDID edid(ReadFileBytes(path));
        int extensionIndex = 0;
        for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
        {
            ++extensionIndex;
            if (extension->GetExtensionType() != DISPLAY_ID_EXT)
                continue;
            const QList<CLASS_ABSTRACT_DATA_BLOCK*> dataBlocks =
                static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension)->GetDataBlocks();
            for (int i = 0; i < dataBlocks.size(); ++i)
            {
                const QByteArray bytes = dataBlocks.at(i)->GetRawData();
                if (bytes.isEmpty() || !IsEditedHere(static_cast<Byte>(bytes.at(0))))
                    continue;
                const QString name = QStringLiteral("%1 ext %2 block %3 tag %4")
                                         .arg(QFileInfo(path).fileName())
                                         .arg(extensionIndex)
                                         .arg(i)
                                         .arg(static_cast<Byte>(bytes.at(0)), 2, 16, QLatin1Char('0'));
                QTest::newRow(qPrintable(name)) << bytes << Exceptions().value(name);
                ++blocks;
            }
        }
    }
    // The corpus holds Type I timing blocks.
    QVERIFY(blocks >= 60);
}

void TestDisplayIdTimingRoundTrip::corpus()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, exception);
    const QByteArray written = RoundTrip(bytes);
    if (!exception.isEmpty())
    {
        QVERIFY2(written != bytes,
                 qPrintable(QStringLiteral("listed as an exception, but round-trips: ") + exception));
        return;
    }
    QCOMPARE(ToHex(written), ToHex(bytes));
}

QTEST_MAIN(TestDisplayIdTimingRoundTrip)
#include "tst_GUI_DisplayIdTimingRoundTrip.moc"
