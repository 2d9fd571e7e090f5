// Reserved bits and reserved codes of the Video Data, Audio Data,
// Colorimetry and HDR Static Metadata blocks, set one at a time, come back
// as they were on the road every save takes: the data model's getter, the
// editor's setter, the editor's getter into a fresh record (as the save
// hands it), the data model's adder. The same bytes also come back through
// the data model alone.

#include <functional>

#include <QtTest>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "TestData.h"

using CeaEditorTest::CEA;
using CeaEditorTest::ExtensionWith;
using CeaEditorTest::Written;

namespace
{
enum T_KIND
{
    KIND_VIDEO,
    KIND_AUDIO,
    KIND_COLORIMETRY,
    KIND_HDR_STATIC
};

// The block written by the data model alone from the loaded block's record.
QByteArray ThroughModel(T_KIND kind, const CEA& loaded)
{
    switch (kind)
    {
    case KIND_VIDEO:
        return Written([&](CEA& e) { return e.AddVideoDataBlock(loaded.GetVideoData(0)); });
    case KIND_AUDIO:
        return Written([&](CEA& e) { return e.AddAudioDataBlock(loaded.GetAudioData(0)); });
    case KIND_COLORIMETRY:
    {
        Bool flags[13] = {};
        Byte reserved = 0;
        if (!loaded.GetColorimetry(flags, 0, &reserved))
            return QByteArray();
        return Written([&](CEA& e) { return e.AddColorimetryDataBlock(flags, reserved); });
    }
    case KIND_HDR_STATIC:
    {
        CEA::T_HDR_STATIC_METADATA record;
        if (!loaded.GetHdrStaticMetadata(record, 0))
            return QByteArray();
        return Written([&](CEA& e) { return e.AddHdrStaticMetadataDataBlock(record); });
    }
    }
    return QByteArray();
}

// The block written after the record went through its editor.
QByteArray ThroughEditor(T_KIND kind, const CEA& loaded)
{
    switch (kind)
    {
    case KIND_VIDEO:
    {
        CLASS_VIDEO_DATA_WIDGET editor(nullptr);
        editor.SetVideoData(loaded.GetVideoData(0));
        Pump();
        QList<CEA::T_VIDEO_DESCRIPTOR> list;
        editor.GetVideoData(list);
        return Written([&](CEA& e) { return e.AddVideoDataBlock(list); });
    }
    case KIND_AUDIO:
    {
        CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
        editor.SetAudioData(loaded.GetAudioData(0));
        Pump();
        QList<CEA::T_AUDIO_DESCRIPTOR> list;
        editor.GetAudioData(list);
        return Written([&](CEA& e) { return e.AddAudioDataBlock(list); });
    }
    case KIND_COLORIMETRY:
    {
        CLASS_COLORIMETRY_WIDGET editor(nullptr);
        CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
        Byte reserved = 0;
        if (!loaded.GetColorimetry(flags.data(), 0, &reserved))
            return QByteArray();
        editor.SetColorimetry(flags);
        editor.SetReservedMetadataBits(reserved);
        Pump();
        CLASS_COLORIMETRY_WIDGET::T_FLAGS back{};
        editor.GetColorimetry(back);
        const Byte backReserved = editor.GetReservedMetadataBits();
        return Written([&](CEA& e) { return e.AddColorimetryDataBlock(back.data(), backReserved); });
    }
    case KIND_HDR_STATIC:
    {
        CLASS_HDR_STATIC_METADATA_WIDGET editor(nullptr);
        CEA::T_HDR_STATIC_METADATA record;
        if (!loaded.GetHdrStaticMetadata(record, 0))
            return QByteArray();
        editor.SetHdrStaticMetadata(record);
        Pump();
        CEA::T_HDR_STATIC_METADATA back;
        editor.GetHdrStaticMetadata(back);
        return Written([&](CEA& e) { return e.AddHdrStaticMetadataDataBlock(back); });
    }
    }
    return QByteArray();
}
} // namespace

class TestCeaEditorsReservedBits : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestCeaEditorsReservedBits::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");
    const auto rows = [](T_KIND kind, const char* name, std::initializer_list<const char*> blocks)
    {
        for (const char* block : blocks)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(block))))
                << int(kind) << Hex(block);
    };
    // Video Data Block: the reserved SVD codes 0 and 128, alone and among
    // other descriptors, in their places.
    rows(KIND_VIDEO, "video", {"41 00", "41 80", "44 90 00 04 80", "43 80 10 00", "42 00 DB"});
    // Audio Data Block, one reserved bit at a time.
    rows(KIND_AUDIO, "audio l-pcm",
         {"23 89 07 07", "23 09 87 07", "23 09 07 0F", "23 09 07 17", "23 09 07 27", "23 09 07 47",
          "23 09 07 87"});
    rows(KIND_AUDIO, "audio ac-3", {"23 95 07 50", "23 15 87 50"});
    rows(KIND_AUDIO, "audio e-ac-3", {"23 D7 07 01", "23 57 87 01"});
    rows(KIND_AUDIO, "audio wma pro",
         {"23 F1 07 03", "23 71 87 03", "23 71 07 0B", "23 71 07 13", "23 71 07 23", "23 71 07 43",
          "23 71 07 83"});
    rows(KIND_AUDIO, "audio he aac v2",
         {"23 FF 07 2E", "23 7F 27 2E", "23 7F 47 2E", "23 7F 87 2E", "23 7F 07 2F"});
    rows(KIND_AUDIO, "audio dra",
         {"23 FD 07 38", "23 7D 87 38", "23 7D 07 39", "23 7D 07 3A", "23 7D 07 3C"});
    rows(KIND_AUDIO, "audio aac lc mps", {"23 F9 07 53", "23 79 27 53", "23 79 47 53", "23 79 87 53"});
    rows(KIND_AUDIO, "audio mpeg-h 3d",
         {"23 79 7F 5D", "23 7A 7F 5D", "23 7C 7F 5D", "23 F8 7F 5D", "23 78 FF 5D"});
    rows(KIND_AUDIO, "audio ac-4",
         {"23 79 56 62", "23 7A 56 62", "23 7C 56 62", "23 F8 56 62", "23 78 57 62", "23 78 5E 62",
          "23 78 76 62", "23 78 D6 62"});
    // Format code 0: the whole descriptor as it was.
    rows(KIND_AUDIO, "audio code 0",
         {"23 07 7F 07", "23 87 00 00", "23 00 01 00", "23 00 80 00", "23 05 12 34", "23 00 00 FF"});
    // Reserved extension types 0, 3, 9, 14 and 31, and one among others.
    rows(KIND_AUDIO, "audio extension type",
         {"23 7F 07 00", "23 7A 15 1B", "23 7F 07 48", "23 79 03 70", "23 FF FF FF", "26 7F 07 48 09 07 07"});
    // Colorimetry Data Block: metadata byte bits 4-6, one at a time, and
    // every bit of both bytes.
    rows(KIND_COLORIMETRY, "colorimetry", {"E3 05 00 10", "E3 05 00 20", "E3 05 00 40", "E3 05 FF FF"});
    // HDR Static Metadata Data Block: EOTF bits 4-7 and descriptor bits 1-7,
    // one at a time, then all of them with the three luminance codes.
    rows(KIND_HDR_STATIC, "hdr static eotf",
         {"E3 06 09 01", "E3 06 11 01", "E3 06 21 01", "E3 06 41 01", "E3 06 81 01"});
    rows(KIND_HDR_STATIC, "hdr static descriptor",
         {"E3 06 01 03", "E3 06 01 05", "E3 06 01 09", "E3 06 01 11", "E3 06 01 21", "E3 06 01 41",
          "E3 06 01 81", "E3 06 01 C1", "E3 06 05 FE"});
    rows(KIND_HDR_STATIC, "hdr static all", {"E6 06 FF FF 60 50 20"});
}

void TestCeaEditorsReservedBits::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, block);
    const CEA loaded(ExtensionWith(block));
    QCOMPARE(ToHex(ThroughModel(static_cast<T_KIND>(kind), loaded)), ToHex(block));
    QCOMPARE(ToHex(ThroughEditor(static_cast<T_KIND>(kind), loaded)), ToHex(block));
}

QTEST_MAIN(TestCeaEditorsReservedBits)
#include "tst_GUI_CeaEditorsReservedBits.moc"
