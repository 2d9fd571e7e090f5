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
// the reason. None today: the one block listed here before (a reserved
// aspect code 9, in 8c69dcb3b455b7546c7d3f72ba488420.bin) now comes back.
const QMap<QString, QString>& Exceptions()
{
    static const QMap<QString, QString> exceptions;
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
    // The corpus holds Type I timing blocks only (59, a copy of the EDID
    // after the declared blocks of a dump not counted).
    QVERIFY(blocks >= 55);

    // Blocks of the other kinds, as displays send them.
    const QList<QPair<const char*, const char*>> fixtures = {
        {"Type II 1920x1080", "04 00 0B 01 3A 00 8C EF 44 A5 37 04 2C 34"},
        {"Type III 1920 16:9 60 Hz, 1280 5:4 76 Hz reduced", "05 01 06 84 EF 3B 11 9F 4B"},
        {"Type IV CEA 16 4 95", "06 41 03 10 04 5F"},
        {"Type IV DMT", "06 01 02 52 04"},
        {"Type IV HDMI", "06 81 02 01 04"},
        {"Type V 3840x2160 60 Hz", "11 00 07 81 00 FF 0E 6F 08 3B"},
        {"Type VI 1920x1080", "13 00 0E 13 44 82 7F 87 37 84 17 57 01 2B 2C 03 04"},
        {"Type VI with extras", "13 00 11 13 44 C2 7F 87 37 84 17 57 01 2B 2C 03 04 80 2B 11"},
        {"stereo field sequential", "10 01 03 02 00 01"},
        {"stereo multi-view", "10 01 04 03 04 03 07"},
        {"stereo dual interface with codes", "10 C1 05 02 03 05 01 05"},
        {"stereo side-by-side with CEA and HDMI codes", "10 41 09 02 01 00 42 10 04 82 01 02"},
        {"stereo proprietary", "10 01 02 01 FF"},
    };
    for (const auto& fixture : fixtures)
        QTest::newRow(fixture.first) << Hex(fixture.second) << QString();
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
