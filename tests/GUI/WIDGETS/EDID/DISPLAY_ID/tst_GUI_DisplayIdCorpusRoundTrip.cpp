// Every DisplayID extension of the real EDIDs through the editors: the
// section header through the header editor's setters and getters, and each
// data block through its editor's load slot and write slot, must give back
// the bytes it was read from.

#include <functional>

#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "DisplayIdRoundTripSupport.h"
#include "TestData.h"

namespace
{
// The DisplayID extensions of every corpus file, with a readable name each.
struct T_EXTENSION
{
    // File name plus block index, used only to make failure messages point at the block.
    QString name;
    // One whole 128-byte extension block, tag byte first.
    QByteArray bytes;
};

const QList<T_EXTENSION>& CorpusExtensions()
{
    // Filled once by the lambda on first call and shared by header() and blocks(), so the corpus
    // is read from disk only once per run.
    static const QList<T_EXTENSION> extensions = []()
    {
        QList<T_EXTENSION> found;
        for (const QString& path : CorpusFiles())
        {
            const QByteArray edid = ReadFileBytes(path);
            // k starts at 1, skipping the base EDID block. The condition keeps only whole 128-byte
            // blocks, so a 384-byte file gives k = 1 and 2, and a partial trailing block is
            // ignored.
            for (int k = 1; (k + 1) * 128 <= edid.size(); ++k)
            {
                const QByteArray block = edid.mid(k * 128, 128);
                // Only blocks whose tag byte is 0x70, the DisplayID extension tag, are kept. Other
                // extensions are skipped.
                if (static_cast<Byte>(block.at(0)) == 0x70)
                    found.append({QFileInfo(path).fileName() + QStringLiteral(" block %1").arg(k), block});
            }
        }
        return found;
    }();
    return extensions;
}
} // namespace

class TestDisplayIdCorpusRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void header();
    void blocks_data();
    void blocks();
};

void TestDisplayIdCorpusRoundTrip::header()
{
    // A corpus with no DisplayID extension fails here instead of passing with nothing checked.
    QVERIFY(!CorpusExtensions().isEmpty());
    for (const T_EXTENSION& extension : CorpusExtensions())
    {
        const QByteArray& bytes = extension.bytes;
        CLASS_EXTENSION_DISPLAY_ID model(bytes);
        CLASS_DISPLAY_ID_HEADER editor(nullptr);
        // The product type as the section stores it (codes 7-15 included).
        editor.SetProductType(model.GetProductTypeCode());
        // Byte 1 holds the version in its high nibble and the revision in its low nibble, so 0x12
        // becomes version 1.2.
        editor.SetVersion(
            QVersionNumber(static_cast<Byte>(bytes.at(1)) >> 4, static_cast<Byte>(bytes.at(1)) & 0x0F));
        // Byte 4 holds the extension count.
        editor.SetExtensionCount(static_cast<Byte>(bytes.at(4)));

        // Built from the same bytes, so only the fields set below come from the editor's getters.
        // Everything else stays as read.
        CLASS_EXTENSION_DISPLAY_ID rebuilt(bytes);
        rebuilt.SetVersion(static_cast<DWord>(editor.GetVersion().segmentAt(0)));
        rebuilt.SetRevision(static_cast<DWord>(editor.GetVersion().segmentAt(1)));
        rebuilt.SetProductTypeCode(static_cast<Byte>(editor.GetProductType()));
        rebuilt.SetExtensionCount(static_cast<DWord>(editor.GetExtensionCount()));
        QByteArray out;
        rebuilt.GetRawData(out);
        // Compares the first five bytes, tag through extension count. The failure message names
        // the file and block and shows both hex strings.
        QVERIFY2(out.left(5) == bytes.left(5),
                 qPrintable(extension.name + QStringLiteral(": ") + ToHex(out.left(5)) +
                            QStringLiteral(" instead of ") + ToHex(bytes.left(5))));
    }
}

void TestDisplayIdCorpusRoundTrip::blocks_data()
{
    // Each row pairs a data block tag with the load -> write pass of the editor for that tag.
    // Blocks whose tag has no row are not checked.
    QTest::addColumn<int>("tag");
    QTest::addColumn<T_ROUND_TRIP>("roundTrip");
    QTest::newRow("product identification")
        << 0x00
        << RoundTrip(&CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_UpdateProductIdentification,
                     &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_WriteProductIdentification);
    QTest::newRow("display parameters")
        << 0x01
        << RoundTrip(&CLASS_GUI_DISPLAY_PARAMETERS::SLOT_UpdateDisplayParameters,
                     &CLASS_GUI_DISPLAY_PARAMETERS::SaveCurrentConfiguration);
    QTest::newRow("colour characteristics")
        << 0x02
        << RoundTrip(&CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_UpdateColorCharacteristics,
                     &CLASS_GUI_COLOR_CHARACTERISTICS::SaveCurrentConfiguration);
    QTest::newRow("tiled display topology")
        << 0x12
        << RoundTrip(&CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology,
                     &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration);
    QTest::newRow("VESA timing standard") << 0x07
                                          << RoundTrip(&CLASS_VESA_TIMING_STANDARD_DMT::SLOT_UpdateTiming,
                                                       &CLASS_VESA_TIMING_STANDARD_DMT::SLOT_WriteTiming);
    QTest::newRow("CEA timing standard") << 0x08
                                         << RoundTrip(&CLASS_CEA_TIMING_STANDARD_GUI::SLOT_UpdateTiming,
                                                      &CLASS_CEA_TIMING_STANDARD_GUI::SLOT_WriteTiming);
    QTest::newRow("video timing range")
        << 0x09
        << RoundTrip(&CLASS_VIDEO_TIMING_RANGE_GUI::SLOT_UpdateVideoTimingRangeLimits,
                     &CLASS_VIDEO_TIMING_RANGE_GUI::SaveCurrentConfiguration);
    QTest::newRow("product serial number")
        << 0x0A
        << RoundTrip(&CLASS_PRODUCT_SERIAL_NUMBER_GUI::SLOT_UpdateProductSerialNumber,
                     &CLASS_PRODUCT_SERIAL_NUMBER_GUI::SaveCurrentConfiguration);
    QTest::newRow("general purpose ASCII string")
        << 0x0B
        << RoundTrip(&CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI::SLOT_UpdateGeneralPurposeAsciiString,
                     &CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI::SaveCurrentConfiguration);
    QTest::newRow("display device") << 0x0C
                                    << RoundTrip(&CLASS_GUI_DISPLAY_DEVICE::SLOT_UpdateDisplayDevice,
                                                 &CLASS_GUI_DISPLAY_DEVICE::SaveCurrentConfiguration);
    QTest::newRow("interface power sequencing")
        << 0x0D
        << RoundTrip(&CLASS_INTERFACE_POWER_SEQUENCING_GUI::SLOT_UpdateInterfacePowerSequencing,
                     &CLASS_INTERFACE_POWER_SEQUENCING_GUI::SaveCurrentConfiguration);
    QTest::newRow("transfer characteristics")
        << 0x0E
        << RoundTrip(&CLASS_TRANSFER_CHARACTERISTICS_GUI::SLOT_UpdateTransferCharacteristics,
                     &CLASS_TRANSFER_CHARACTERISTICS_GUI::SaveCurrentConfiguration);
    QTest::newRow("display interface") << 0x0F
                                       << RoundTrip(&CLASS_GUI_DISPLAY_INTERFACE::SLOT_UpdateDisplayInterface,
                                                    &CLASS_GUI_DISPLAY_INTERFACE::SaveCurrentConfiguration);
    QTest::newRow("vendor-specific") << 0x7F
                                     << RoundTrip(&CLASS_VENDOR_SPECIFIC_GUI::SLOT_UpdateProductSerialNumber,
                                                  &CLASS_VENDOR_SPECIFIC_GUI::SaveCurrentConfiguration);
    QTest::newRow("CTA data") << 0x81
                              << RoundTrip(&CLASS_ADDITIONAL_CEA_DATA_GUI::SLOT_UpdateAdditionalCeaData,
                                           &CLASS_ADDITIONAL_CEA_DATA_GUI::SaveCurrentConfiguration);
}

void TestDisplayIdCorpusRoundTrip::blocks()
{
    QFETCH(int, tag);
    QFETCH(T_ROUND_TRIP, roundTrip);
    int count = 0;
    QStringList mismatches;
    for (const T_EXTENSION& extension : CorpusExtensions())
    {
        CLASS_EXTENSION_DISPLAY_ID model(extension.bytes);
        // The model parses every data block of the extension. Only blocks whose tag matches the
        // row are fed through the editor.
        for (const CLASS_ABSTRACT_DATA_BLOCK* block : model.GetDataBlocks())
        {
            if (block->GetTag() != tag)
                continue;
            ++count;
            const QByteArray bytes = block->GetRawData();
            const QByteArray written = roundTrip(bytes);
            // Mismatches are collected instead of failing at the first one, so a single failure
            // lists every block of the tag that did not come back.
            if (written != bytes)
                mismatches.append(extension.name + QStringLiteral(": ") + ToHex(bytes) +
                                  QStringLiteral(" -> ") + ToHex(written));
        }
    }
    // A tag absent from the corpus gives a count of 0 and still passes. The printed count shows
    // how many blocks were actually checked.
    qInfo("%d blocks of tag 0x%02X", count, tag);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDisplayIdCorpusRoundTrip)
#include "tst_GUI_DisplayIdCorpusRoundTrip.moc"
