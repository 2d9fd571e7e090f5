/*
 * Round-trips every CEA data block of the EDID corpus through its page-list editor and checks that
 * the bytes written back equal the block's own. roundTrip_data gathers the blocks of each kind
 * with CorpusBlocks and adds one row per block, named by kind and block name. roundTrip hands the
 * row to RoundTrip, which reads the block through the model's getter, loads the editor, pumps
 * events, reads the editor back and writes the result through the matching adder. The row name
 * also serves as the key into Exceptions, so both must be built the same way.
 */
#include <QtTest>

#include <QHash>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"

// Every speaker location, video format preference, YCbCr 4:2:0 video,
// InfoFrame and vendor-specific (data, video, audio) block of the real
// EDIDs: the model's getter fills the editor, the editor's getter feeds the
// model's adder, and the adder must give the block's own bytes back. The
// blocks that cannot come back unchanged are listed below with the reason.

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::CorpusBlocks;
using CeaEditorTest::T_CORPUS_BLOCK;
using CeaEditorTest::Written;

// Registers the corpus block type so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CeaEditorTest::T_CORPUS_BLOCK)

namespace
{
// Kinds are stored in the data table as int, since this enum is not registered as a metatype, and
// cast back in roundTrip.
enum T_KIND
{
    KIND_SPEAKER_LOCATION,
    KIND_VIDEO_FORMAT_PREFERENCE,
    KIND_YCC_420_VIDEO,
    KIND_INFOFRAME,
    KIND_VENDOR_SPECIFIC,
    KIND_VENDOR_SPECIFIC_VIDEO,
    KIND_VENDOR_SPECIFIC_AUDIO
};

// Gives the prefix of each row name and of each exception key, so changing one of these strings
// renames rows and detaches any exception listed under the old name.
const char* KindName(T_KIND kind)
{
    switch (kind)
    {
    case KIND_SPEAKER_LOCATION:
        return "speaker location";
    case KIND_VIDEO_FORMAT_PREFERENCE:
        return "video format preference";
    case KIND_YCC_420_VIDEO:
        return "4:2:0 video";
    case KIND_INFOFRAME:
        return "InfoFrame";
    case KIND_VENDOR_SPECIFIC:
        return "vendor-specific";
    case KIND_VENDOR_SPECIFIC_VIDEO:
        return "vendor-specific video";
    case KIND_VENDOR_SPECIFIC_AUDIO:
        return "vendor-specific audio";
    }
    return "";
}

// Blocks whose bytes the data model cannot give back, by row name.
const QHash<QString, QString>& Exceptions()
{
    // Keyed by "<kind name> <block name>", with the reason as value. While the table is empty,
    // every row must come back byte for byte; a listed row must instead differ, so a block that
    // starts round-tripping fails the test until its entry is removed.
    static const QHash<QString, QString> exceptions = {};
    return exceptions;
}

// Shared by the three vendor-specific kinds, which differ only in the editor class and in the
// adder, passed as a member-function pointer and called on the extension that Written hands to the
// lambda. The order set, Pump, get lets queued updates of the controls run before the editor's
// getter reads them.
QByteArray VendorRoundTrip(CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET& editor, const CEA::T_VENDOR_SPECIFIC& read,
                           Bool (CEA::*add)(const CEA::T_VENDOR_SPECIFIC&))
{
    editor.SetVendorSpecificData(read);
    Pump();
    CEA::T_VENDOR_SPECIFIC out;
    editor.GetVendorSpecificData(out);
    return Written([&](CEA& e) { return (e.*add)(out); });
}

// Each case follows the same steps for its kind: model getter, editor setter, Pump, editor getter,
// adder. A kind whose getter reports failure returns an empty array at once, which cannot equal a
// non-empty block.
QByteArray RoundTrip(T_KIND kind, const T_CORPUS_BLOCK& block)
{
    CEA& extension = *block.extension;
    switch (kind)
    {
    case KIND_SPEAKER_LOCATION:
    {
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        editor.SetSpeakerLocation(extension.GetSpeakerLocation(block.index));
        Pump();
        QList<CEA::T_SPEAKER_LOCATION> out;
        editor.GetSpeakerLocation(out);
        return Written([&](CEA& e) { return e.AddSpeakerLocationDataBlock(out); });
    }
    case KIND_VIDEO_FORMAT_PREFERENCE:
    {
        // The getter fills the DTD index list and its bit array as out-parameters beside the
        // returned formats; all three pass through the editor and into the adder together.
        QList<SDWord> dtdIndexes;
        QBitArray isDtd;
        const QList<T_FORMAT_PARAMETERS> formats =
            extension.GetVideoFormatPreference(dtdIndexes, isDtd, block.index);
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        editor.SetVideoFormatPreferences(formats, dtdIndexes, isDtd);
        Pump();
        QList<T_FORMAT_PARAMETERS> outFormats;
        QList<SDWord> outDtd;
        QBitArray outIsDtd;
        editor.GetVideoFormatPreferences(outFormats, outDtd, outIsDtd);
        return Written([&](CEA& e)
                       { return e.AddVideoFormatPreferenceDataBlock(outFormats, outDtd, outIsDtd); });
    }
    case KIND_YCC_420_VIDEO:
    {
        CLASS_YCC_420_VIDEO_WIDGET editor;
        editor.SetYcc420VideoData(extension.GetYcc420VideoData(block.index));
        Pump();
        QList<CEA::T_VIDEO_DESCRIPTOR> out;
        editor.GetYcc420VideoData(out);
        return Written([&](CEA& e) { return e.AddYcc420VideoDataBlock(out); });
    }
    case KIND_INFOFRAME:
    {
        CEA::T_INFOFRAME read;
        if (!extension.GetInfoFrame(read, block.index))
            return QByteArray();
        CLASS_INFOFRAME_WIDGET editor;
        editor.SetInfoFrame(read);
        Pump();
        CEA::T_INFOFRAME out;
        editor.GetInfoFrame(out);
        return Written([&](CEA& e) { return e.AddInfoFrameDataBlock(out); });
    }
    case KIND_VENDOR_SPECIFIC:
    {
        CEA::T_VENDOR_SPECIFIC read;
        if (!extension.GetVendorSpecificData(read, block.index))
            return QByteArray();
        CLASS_VENDOR_SPECIFIC_CEA_WIDGET editor;
        return VendorRoundTrip(editor, read, &CEA::AddVendorSpecificDataBlock);
    }
    case KIND_VENDOR_SPECIFIC_VIDEO:
    {
        CEA::T_VENDOR_SPECIFIC read;
        if (!extension.GetVendorSpecificVideo(read, block.index))
            return QByteArray();
        CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET editor;
        return VendorRoundTrip(editor, read, &CEA::AddVendorSpecificVideoDataBlock);
    }
    case KIND_VENDOR_SPECIFIC_AUDIO:
    {
        CEA::T_VENDOR_SPECIFIC read;
        if (!extension.GetVendorSpecificAudio(read, block.index))
            return QByteArray();
        CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET editor;
        return VendorRoundTrip(editor, read, &CEA::AddVendorSpecificAudioDataBlock);
    }
    }
    // Reached only with a value outside T_KIND.
    return QByteArray();
}
} // namespace

class TST_GUI_PAGE_LIST_EDITORS_CORPUS : public QObject
{
    Q_OBJECT

private slots:
    // A QSKIP in the data function skips the whole roundTrip test when the corpus folder holds no
    // EDID file.
    void roundTrip_data()
    {
        // Without the corpus there is no row to run.
        if (CorpusFiles().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no EDID file in ") + CorpusDir()));
        QTest::addColumn<int>("kind");
        QTest::addColumn<CeaEditorTest::T_CORPUS_BLOCK>("block");
        // Vendor-specific data blocks are looked up by their own tag; every other kind by the
        // extended tag with its extended code.
        const QList<QPair<T_KIND, QList<T_CORPUS_BLOCK>>> kinds = {
            {KIND_SPEAKER_LOCATION, CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_SPEAKER_LOCATION)},
            {KIND_VIDEO_FORMAT_PREFERENCE,
             CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE)},
            {KIND_YCC_420_VIDEO, CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_YCC_420_VIDEO)},
            {KIND_INFOFRAME, CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_INFOFRAME)},
            {KIND_VENDOR_SPECIFIC, CorpusBlocks(CEA::CEA_TAG_VENDOR_SPECIFIC, -1)},
            {KIND_VENDOR_SPECIFIC_VIDEO,
             CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO)},
            {KIND_VENDOR_SPECIFIC_AUDIO,
             CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO)}};
        for (const auto& kind : kinds)
        {
            // Logs each kind's block count, so a kind absent from the corpus shows as 0 instead of
            // silently adding no row.
            qInfo("%s blocks: %d", KindName(kind.first), int(kind.second.size()));
            for (const T_CORPUS_BLOCK& block : kind.second)
                QTest::newRow(
                    qPrintable(QString::fromLatin1(KindName(kind.first)) + QLatin1Char(' ') + block.name))
                    << int(kind.first) << block;
        }
    }

    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(CeaEditorTest::T_CORPUS_BLOCK, block);
        const QByteArray rebuilt = RoundTrip(static_cast<T_KIND>(kind), block);
        // Built exactly like the row name in roundTrip_data, so an entry in Exceptions is found
        // under the name QtTest prints.
        const QString key =
            QString::fromLatin1(KindName(static_cast<T_KIND>(kind))) + QLatin1Char(' ') + block.name;
        const auto exception = Exceptions().constFind(key);
        if (exception != Exceptions().constEnd())
        {
            QVERIFY2(rebuilt != block.bytes, qPrintable(QStringLiteral("no longer an exception: ") + key));
            return;
        }
        // Comparing hex strings makes a mismatch print as readable bytes.
        QCOMPARE(ToHex(rebuilt), ToHex(block.bytes));
    }
};

QTEST_MAIN(TST_GUI_PAGE_LIST_EDITORS_CORPUS)
#include "tst_GUI_PageListEditorsCorpus.moc"
