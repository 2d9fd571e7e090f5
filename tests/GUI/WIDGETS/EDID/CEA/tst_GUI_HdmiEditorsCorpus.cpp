/*
 * Runs a round trip for every corpus block of four kinds. Rows come from CorpusBlocks, chosen by a
 * tag plus either an OUI or an extended tag, and are named "<kind name> <block name>". RoundTrip
 * reads the block with the model's getter, loads the matching editor, reads the editor back and
 * writes the result with the model's adder. The rebuilt bytes must equal the block's bytes unless
 * Exceptions lists the row's name.
 */
#include <QtTest>

#include <QHash>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"

// Every HDMI 1.4b, HDMI Forum, video capability and YCbCr 4:2:0 capability
// map block of the real EDIDs: the model's getter fills the editor, the
// editor's getter feeds the model's adder, and the adder must give the
// block's own bytes back. The blocks that cannot come back unchanged are
// listed below with the reason.

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::CorpusBlocks;
using CeaEditorTest::T_CORPUS_BLOCK;
using CeaEditorTest::Written;

// Lets a corpus block be a QTest data column.
Q_DECLARE_METATYPE(CeaEditorTest::T_CORPUS_BLOCK)

namespace
{
// Stored in the data table as int and cast back in roundTrip.
enum T_KIND
{
    KIND_HDMI_14B,
    KIND_HDMI_FORUM,
    KIND_VIDEO_CAPABILITY,
    KIND_420_CAPABILITY_MAP
};

// Blocks whose bytes the data model cannot give back, by block name.
const QHash<QString, QString>& Exceptions()
{
    // The table is built once and is empty, so every corpus block must come back byte for byte.
    // Its keys have to match the row names exactly.
    static const QHash<QString, QString> exceptions = {};
    return exceptions;
}

QByteArray RoundTrip(T_KIND kind, const T_CORPUS_BLOCK& block)
{
    // Each kind reads block.index, the block's position among the extension's blocks of that kind.
    CEA& extension = *block.extension;
    switch (kind)
    {
    case KIND_HDMI_14B:
    {
        CEA::T_HDMI_14B_VSDB read;
        if (!extension.GetHdmi14BGeneralVendorSpecific(read, block.index))
            return QByteArray();
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        editor.SetHdmi14bVendorSpecific(read);
        Pump();
        CEA::T_HDMI_14B_VSDB out;
        editor.GetHdmi14bVendorSpecific(out);
        return Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); });
    }
    case KIND_HDMI_FORUM:
    {
        CEA::T_HDMI_FORUM_VSDB read;
        if (!extension.GetHdmiForumVendorSpecific(read, block.index))
            return QByteArray();
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(read);
        Pump();
        CEA::T_HDMI_FORUM_VSDB out;
        editor.GetHdmiForumVendorSpecific(out);
        return Written([&](CEA& e) { return e.AddHdmiForumVendorSpecific(out); });
    }
    case KIND_VIDEO_CAPABILITY:
    {
        CEA::T_VIDEO_CAPABILITY read;
        if (!extension.GetVideoCapability(read, block.index))
            return QByteArray();
        CLASS_VIDEO_CAPABILITY_WIDGET editor;
        editor.SetVideoCapability(read);
        CEA::T_VIDEO_CAPABILITY out;
        editor.GetVideoCapability(out);
        return Written([&](CEA& e) { return e.AddVideoCapabilityDataBlock(out); });
    }
    case KIND_420_CAPABILITY_MAP:
    {
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        // The map getter returns its result directly, with no success flag to check.
        editor.Set420CapabilityMap(extension.Get420CapabilityMap(block.index));
        CEA::T_420_CAPABILITY_MAP out;
        editor.Get420CapabilityMap(out);
        return Written([&](CEA& e) { return e.Add420CapabilityMapDataBlock(out); });
    }
    }
    // Reached only for a value outside the enumeration.
    return QByteArray();
}

// The same text names data rows and Exceptions keys, so changing it changes both.
const char* KindName(T_KIND kind)
{
    switch (kind)
    {
    case KIND_HDMI_14B:
        return "HDMI 1.4b";
    case KIND_HDMI_FORUM:
        return "HDMI Forum";
    case KIND_VIDEO_CAPABILITY:
        return "video capability";
    case KIND_420_CAPABILITY_MAP:
        return "4:2:0 capability map";
    }
    return "";
}
} // namespace

class TST_GUI_HDMI_EDITORS_CORPUS : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<CeaEditorTest::T_CORPUS_BLOCK>("block");
        const QList<QPair<T_KIND, QList<T_CORPUS_BLOCK>>> kinds = {
            {KIND_HDMI_14B, CorpusBlocks(CEA::CEA_TAG_VENDOR_SPECIFIC, CEA::OUI_HDMI_14B)},
            {KIND_HDMI_FORUM, CorpusBlocks(CEA::CEA_TAG_VENDOR_SPECIFIC, CEA::OUI_HDMI_FORUM)},
            {KIND_VIDEO_CAPABILITY, CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_VIDEO_CAPABILITY)},
            {KIND_420_CAPABILITY_MAP,
             CorpusBlocks(CEA::CEA_TAG_EXTENDED, CEA::CEA_EXT_YCC_420_CAPABILITY_MAP)}};
        for (const auto& kind : kinds)
        {
            // Each kind is found in the corpus.
            QVERIFY2(!kind.second.isEmpty(), KindName(kind.first));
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
        const QString key =
            QString::fromLatin1(KindName(static_cast<T_KIND>(kind))) + QLatin1Char(' ') + block.name;
        const auto exception = Exceptions().constFind(key);
        if (exception != Exceptions().constEnd())
        {
            // Listed: must still differ, or the list is out of date.
            QVERIFY2(rebuilt != block.bytes, qPrintable(QStringLiteral("no longer an exception: ") + key));
            return;
        }
        // Hex text, so a mismatch shows which bytes differ.
        QCOMPARE(ToHex(rebuilt), ToHex(block.bytes));
    }
};

QTEST_MAIN(TST_GUI_HDMI_EDITORS_CORPUS)
#include "tst_GUI_HdmiEditorsCorpus.moc"
