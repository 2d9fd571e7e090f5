// Every video, audio, colorimetry, speaker allocation, HDR static and
// dynamic metadata, room configuration and speaker location block of the
// real EDIDs goes through its editor: the data model's getter, the editor's
// setter and getter, the data model's adder. The bytes must be those the
// data model gives without the editor (getter straight to adder); where
// those differ from the file's bytes, the data model's reader and writer
// are the cause, and each such block is listed with its kind.
//
// One editor of each kind serves every block, so each setter also shows
// that it replaces what the editor held before.

#include <functional>

#include <QMap>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

typedef CLASS_EXTENSION_CEA_861 CEA;

namespace
{
// What one block kind needs: where its blocks are, and its two paths from
// the loaded extension to a fresh one (false when the getter refused).
struct T_KIND
{
    // The data block tag that IsBlockWithTagPresent searches for when extended is negative; for
    // the tag-7 kinds it is CEA_TAG_EXTENDED and goes unused in the search.
    SDWord tag = 0;       // data block tag
    // Chooses the search in roundTrip: a negative value searches by tag, any other value searches
    // by extended tag with IsBlockWithExtendedTagPresent.
    SDWord extended = -1; // kind of a tag-7 block, -1 for the others
    // Copies the block at index from loaded into fresh through the data model only (getter
    // straight to adder); this is the reference the editor path is held to.
    std::function<bool(const CEA& loaded, SDWord index, CEA& fresh)> modelOnly;
    // Copies the same block through the editor: model getter, editor setter, editor getter, model
    // adder. It must refuse exactly when modelOnly refuses.
    std::function<bool(const CEA& loaded, SDWord index, CEA& fresh)> throughEditor;
};

// Starts each fresh extension with no data blocks. Byte 2 is the offset d = 4, so the data block
// collection is empty and the adder's block lands at byte 4. Byte 3 is left zero here, unlike
// TemplateBytes in the support header.
QByteArray EmptyCea()
{
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    return WithChecksum(block);
}

// The first data block of an extension built from an empty one.
QByteArray FirstBlock(const CEA& extension)
{
    QByteArray raw;
    extension.GetRawData(raw);
    // With d at most 4 the adder wrote nothing, so there is no block to return; the empty result
    // then differs from any real block.
    if (static_cast<Byte>(raw.at(2)) <= 4)
    {
        return QByteArray();
    }
    // The header byte's low five bits give the payload length. For example, header 0x43 gives
    // length 3, so this returns the four bytes 4 to 7: header plus payload.
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}
} // namespace

// Runs the round trip once per data row. The editors outlive the rows because they are members, so
// blocks of every file pass through the same editor instance.
class TestCeaEditorsCorpus : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();

private:
    // The eight editor pointers stay null until the first row creates them; video doubles as the
    // marker for whether that has happened.
    CLASS_VIDEO_DATA_WIDGET* video = nullptr;
    CLASS_AUDIO_DATA_WIDGETS* audio = nullptr;
    CLASS_COLORIMETRY_WIDGET* colorimetry = nullptr;
    CLASS_SPEAKER_ALLOCATION_WIDGET* speakers = nullptr;
    CLASS_HDR_STATIC_METADATA_WIDGET* hdrStatic = nullptr;
    CLASS_HDR_DYNAMIC_METADATA_WIDGET* hdrDynamic = nullptr;
    CLASS_ROOM_CONFIGURATION_WIDGET* room = nullptr;
    CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET* location = nullptr;
    // Parent of all eight editors. The editors are destroyed with it when the test object goes
    // away, so no explicit delete is needed.
    QWidget holder;
};

void TestCeaEditorsCorpus::roundTrip_data()
{
    // The kind is the key of the kinds map that roundTrip builds, so each row's string must match
    // one of its keys exactly.
    QTest::addColumn<QString>("kind");
    // The blocks of the kind in the corpus, and those the data model itself
    // does not give back byte for byte (getter -> adder): none. Among them
    // are reserved SVD bytes 0 (3 files, 4 blocks), an MPEG-H 3D descriptor
    // with bits set in the channel field that format does not have, and an
    // HDR static metadata descriptor byte with bits 6-7 set besides Type 1.
    // The corpus holds no HDR dynamic metadata, room configuration or speaker
    // location block; the editors' own tests run those kinds over literal blocks.
    // A copy of the EDID that a dump holds after the declared blocks is not
    // read, so its blocks are not counted twice.
    QTest::addColumn<int>("expectedBlocks");
    // Counts unreadable blocks plus readable blocks whose written bytes differ from the file's
    // bytes.
    QTest::addColumn<int>("expectedModelExceptions");
    // Each row gives the expected number of readable blocks of that kind in the corpus and the
    // expected number of model exceptions.
    QTest::newRow("video") << "video" << 170 << 0;
    QTest::newRow("audio") << "audio" << 156 << 0;
    QTest::newRow("colorimetry") << "colorimetry" << 71 << 0;
    QTest::newRow("speaker allocation") << "speaker allocation" << 129 << 0;
    QTest::newRow("hdr static") << "hdr static" << 62 << 0;
    QTest::newRow("hdr dynamic") << "hdr dynamic" << 0 << 0;
    QTest::newRow("room configuration") << "room configuration" << 0 << 0;
    QTest::newRow("speaker location") << "speaker location" << 0 << 0;
}

void TestCeaEditorsCorpus::roundTrip()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedBlocks);
    QFETCH(int, expectedModelExceptions);

    // The editors are created together on the first row and reused by all later rows and blocks.
    if (video == nullptr)
    {
        video = new CLASS_VIDEO_DATA_WIDGET(&holder);
        audio = new CLASS_AUDIO_DATA_WIDGETS(&holder);
        colorimetry = new CLASS_COLORIMETRY_WIDGET(&holder);
        speakers = new CLASS_SPEAKER_ALLOCATION_WIDGET(&holder);
        hdrStatic = new CLASS_HDR_STATIC_METADATA_WIDGET(&holder);
        hdrDynamic = new CLASS_HDR_DYNAMIC_METADATA_WIDGET(&holder);
        room = new CLASS_ROOM_CONFIGURATION_WIDGET(&holder);
        location = new CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET(&holder);
    }

    // The map is rebuilt on every row. The editor lambdas capture this to reach the member
    // editors, so they are only valid while the test object lives.
    QMap<QString, T_KIND> kinds;
    kinds["video"] = {CEA::CEA_TAG_VIDEO, -1,
                      [](const CEA& l, SDWord i, CEA& f)
                      { return f.AddVideoDataBlock(l.GetVideoData(i)), true; },
                      [this](const CEA& l, SDWord i, CEA& f)
                      {
                          video->SetVideoData(l.GetVideoData(i));
                          QList<CEA::T_VIDEO_DESCRIPTOR> list;
                          video->GetVideoData(list);
                          f.AddVideoDataBlock(list);
                          return true;
                      }};
    kinds["audio"] = {CEA::CEA_TAG_AUDIO, -1,
                      [](const CEA& l, SDWord i, CEA& f)
                      { return f.AddAudioDataBlock(l.GetAudioData(i)), true; },
                      [this](const CEA& l, SDWord i, CEA& f)
                      {
                          audio->SetAudioData(l.GetAudioData(i));
                          QList<CEA::T_AUDIO_DESCRIPTOR> list;
                          audio->GetAudioData(list);
                          f.AddAudioDataBlock(list);
                          return true;
                      }};
    kinds["colorimetry"] = {CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_COLORIMETRY,
                            [](const CEA& l, SDWord i, CEA& f)
                            {
                                // GetColorimetry fills thirteen flags and the reserved metadata
                                // bits for the block at index i; false marks the block as
                                // unreadable.
                                Bool flags[13] = {};
                                Byte reserved = 0;
                                if (!l.GetColorimetry(flags, i, &reserved))
                                    return false;
                                f.AddColorimetryDataBlock(flags, reserved);
                                return true;
                            },
                            [this](const CEA& l, SDWord i, CEA& f)
                            {
                                CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
                                Byte reserved = 0;
                                if (!l.GetColorimetry(flags.data(), i, &reserved))
                                    return false;
                                colorimetry->SetColorimetry(flags);
                                // The reserved bits go through the editor on their own path, so a
                                // block with reserved bits set must come back with the same bits.
                                colorimetry->SetReservedMetadataBits(reserved);
                                CLASS_COLORIMETRY_WIDGET::T_FLAGS back{};
                                colorimetry->GetColorimetry(back);
                                // Both the flags and the reserved bits come from the editor, never
                                // from the loaded record, so anything the editor drops shows up as
                                // a byte difference.
                                f.AddColorimetryDataBlock(back.data(),
                                                          colorimetry->GetReservedMetadataBits());
                                return true;
                            }};
    kinds["speaker allocation"] = {CEA::CEA_TAG_SPEAKER_ALLOCATION, -1,
                                   [](const CEA& l, SDWord i, CEA& f)
                                   {
                                       // Twenty-four presence flags, filled by
                                       // GetSpeakerAllocation for the block at index i.
                                       Bool flags[24] = {};
                                       if (!l.GetSpeakerAllocation(flags, i))
                                           return false;
                                       f.AddSpeakerAllocationDataBlock(flags);
                                       return true;
                                   },
                                   [this](const CEA& l, SDWord i, CEA& f)
                                   {
                                       CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS flags{};
                                       if (!l.GetSpeakerAllocation(flags.data(), i))
                                           return false;
                                       speakers->SetSpeakerAllocation(flags);
                                       CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS back{};
                                       speakers->GetSpeakerAllocation(back);
                                       f.AddSpeakerAllocationDataBlock(back.data());
                                       return true;
                                   }};
    kinds["hdr static"] = {CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_HDR_STATIC_METADATA,
                           [](const CEA& l, SDWord i, CEA& f)
                           {
                               CEA::T_HDR_STATIC_METADATA record;
                               if (!l.GetHdrStaticMetadata(record, i))
                                   return false;
                               f.AddHdrStaticMetadataDataBlock(record);
                               return true;
                           },
                           [this](const CEA& l, SDWord i, CEA& f)
                           {
                               CEA::T_HDR_STATIC_METADATA record;
                               if (!l.GetHdrStaticMetadata(record, i))
                                   return false;
                               hdrStatic->SetHdrStaticMetadata(record);
                               CEA::T_HDR_STATIC_METADATA back;
                               // The EOTF bit array is sized to 8 bits before the editor's getter
                               // fills the record; the model-only path passes the loaded record
                               // through unchanged.
                               back.eotf = QBitArray(8);
                               hdrStatic->GetHdrStaticMetadata(back);
                               f.AddHdrStaticMetadataDataBlock(back);
                               return true;
                           }};
    kinds["hdr dynamic"] = {CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_HDR_DYNAMIC_METADATA,
                            [](const CEA& l, SDWord i, CEA& f)
                            {
                                QList<CEA::T_HDR_DYNAMIC_METADATA> list;
                                if (!l.GetHdrDynamicMetadata(list, i))
                                    return false;
                                f.AddHdrDynamicMetadataDataBlock(list);
                                return true;
                            },
                            [this](const CEA& l, SDWord i, CEA& f)
                            {
                                QList<CEA::T_HDR_DYNAMIC_METADATA> list;
                                if (!l.GetHdrDynamicMetadata(list, i))
                                    return false;
                                hdrDynamic->SetHdrDynamicMetadata(list);
                                QList<CEA::T_HDR_DYNAMIC_METADATA> back;
                                hdrDynamic->GetHdrDynamicMetadata(back);
                                f.AddHdrDynamicMetadataDataBlock(back);
                                return true;
                            }};
    kinds["room configuration"] = {CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_ROOM_CONFIGURATION,
                                   [](const CEA& l, SDWord i, CEA& f)
                                   {
                                       CEA::T_ROOM_CONFIGURATION record;
                                       if (!l.GetRoomConfiguration(record, i))
                                           return false;
                                       f.AddRoomConfigurationDataBlock(record);
                                       return true;
                                   },
                                   [this](const CEA& l, SDWord i, CEA& f)
                                   {
                                       CEA::T_ROOM_CONFIGURATION record;
                                       if (!l.GetRoomConfiguration(record, i))
                                           return false;
                                       room->SetRoomConfiguration(record);
                                       CEA::T_ROOM_CONFIGURATION back;
                                       // As with the EOTF bits, the speaker presence array is
                                       // given 20 bits before the editor fills the record.
                                       back.speakerPresence = QBitArray(20);
                                       room->GetRoomConfiguration(back);
                                       f.AddRoomConfigurationDataBlock(back);
                                       return true;
                                   }};
    kinds["speaker location"] = {CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_SPEAKER_LOCATION,
                                 [](const CEA& l, SDWord i, CEA& f)
                                 { return f.AddSpeakerLocationDataBlock(l.GetSpeakerLocation(i)), true; },
                                 [this](const CEA& l, SDWord i, CEA& f)
                                 {
                                     QList<CEA::T_SPEAKER_LOCATION> back;
                                     // One descriptor editor handles each descriptor of the block
                                     // in turn. Each setter must fully replace the previous
                                     // descriptor, or fields would leak from one descriptor into
                                     // the next.
                                     for (const CEA::T_SPEAKER_LOCATION& descriptor : l.GetSpeakerLocation(i))
                                     {
                                         location->SetSpeakerLocationDescriptor(descriptor);
                                         CEA::T_SPEAKER_LOCATION one;
                                         location->GetSpeakerLocationDescriptor(one);
                                         back.append(one);
                                     }
                                     f.AddSpeakerLocationDataBlock(back);
                                     return true;
                                 }};
    // QMap::value returns a copy; binding it to a const reference keeps that copy alive for the
    // rest of the test.
    const T_KIND& k = kinds.value(kind);

    // blocks counts readable blocks, exact counts those written byte for byte as in the file, and
    // modelExceptions lists the unreadable and the differing ones.
    int blocks = 0;
    int exact = 0;
    QStringList modelExceptions;
    for (const QString& path : CorpusFiles())
    {
        // Unlike CorpusBlocks, which scans every 128-byte block with tag 02, this reads the
        // extensions that CLASS_EDID itself returns.
        CLASS_EDID edid(ReadFileBytes(path));
        const QList<CEA*> extensions = edid.GetCeaExtensions();
        for (int e = 0; e < extensions.size(); ++e)
        {
            const CEA& loaded = *extensions.at(e);
            QByteArray raw;
            loaded.GetRawData(raw);
            // Walks the blocks of the kind one index at a time until the search reports none at
            // that index.
            for (SDWord index = 0;; ++index)
            {
                SDWord offset = 0;
                SDWord length = 0;
                const bool present =
                    k.extended < 0
                        ? loaded.IsBlockWithTagPresent(k.tag, &offset, &length, -1, index)
                        : loaded.IsBlockWithExtendedTagPresent(k.extended, &offset, &length, index);
                if (!present)
                {
                    break;
                }
                // offset: the first payload byte (the extended tag for tag 7), counted from byte 4.
                const QByteArray original = raw.mid(4 + offset - 1, 1 + length);
                // A separate empty extension for each path, so neither path's writes can affect
                // the other's result.
                CEA modelFresh(EmptyCea());
                CEA editorFresh(EmptyCea());
                const bool modelRead = k.modelOnly(loaded, index, modelFresh);
                const bool editorRead = k.throughEditor(loaded, index, editorFresh);
                // Both paths must agree on refusal, because the editor path calls the same getter
                // before touching the editor.
                QCOMPARE(editorRead, modelRead);
                Pump(1);
                // e is the position in the list from GetCeaExtensions, starting at 0; it is not
                // the 128-byte block number that CorpusBlocks prints.
                const QString where =
                    QStringLiteral("%1 extension %2 block %3").arg(path.section('/', -1)).arg(e).arg(index);
                // An unreadable block is listed as a model exception and is not counted in blocks.
                if (!modelRead)
                {
                    modelExceptions.append(QStringLiteral("%1: unreadable %2").arg(where, ToHex(original)));
                    continue;
                }
                ++blocks;
                const QByteArray byModel = FirstBlock(modelFresh);
                const QByteArray byEditor = FirstBlock(editorFresh);
                // The core check: the editor must write exactly what the model writes alone; any
                // mismatch fails the row and shows all three byte strings.
                QVERIFY2(byEditor == byModel,
                         qPrintable(QStringLiteral("%1: file %2, model %3, editor %4")
                                        .arg(where, ToHex(original), ToHex(byModel), ToHex(byEditor))));
                // A difference from the file alone does not fail the row; it is listed and only
                // limited through the exception count below.
                if (byEditor == original)
                {
                    ++exact;
                }
                else
                {
                    modelExceptions.append(QStringLiteral("%1: file %2, written %3")
                                               .arg(where, ToHex(original), ToHex(byEditor)));
                }
            }
        }
    }
    // The summary and the exception lines are logged before the comparisons, so they appear even
    // when a count check fails.
    qInfo().noquote() << kind << ": blocks" << blocks << "identical" << exact << "data model exceptions"
                      << modelExceptions.size();
    for (const QString& line : modelExceptions)
    {
        qInfo().noquote() << "  " << line;
    }
    // Both counts are checked only after all files have been read, so a single run reports every
    // differing block.
    QCOMPARE(blocks, expectedBlocks);
    QCOMPARE(modelExceptions.size(), expectedModelExceptions);
}

// QTEST_MAIN creates the application object that the widgets need before the tests run.
QTEST_MAIN(TestCeaEditorsCorpus)
#include "tst_GUI_CeaEditorsCorpus.moc"
