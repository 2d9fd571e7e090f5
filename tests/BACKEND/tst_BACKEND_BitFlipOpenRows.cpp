// Real EDIDs with one bit flipped (checksums made right again), opened in the
// advanced mode: opening every row changes no byte and no space check, every
// difference from the file is in the load message, and the load message
// names exactly the blocks whose editors cannot give them back.
//
// The flips are drawn with a fixed seed over the corpus. DEZA_SHARD=k/n runs
// the k-th of n equal parts of them (CTest runs the parts side by side).

#include <algorithm>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"
#include "MODULES/QT_EDID/EDID_PartNames.h"
#include "AdvancedModeTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "TestData.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
constexpr int BLOCK = 128;
constexpr int FLIPS = 600;

Byte At(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<Byte>(bytes.at(i)) : 0;
}

void SetChecksum(QByteArray& bytes, int first, int last)
{
    Byte sum = 0;
    for (int i = first; i < last; ++i)
        sum = static_cast<Byte>(sum + At(bytes, i));
    bytes[last] = static_cast<char>(static_cast<Byte>(0x100 - sum));
}

// The file with one bit flipped, its block's checksums made right again (a
// DisplayID section's own checksum too).
QByteArray Flipped(const QByteArray& file, int bit)
{
    QByteArray bytes = file;
    const int byte = bit / 8;
    bytes[byte] = static_cast<char>(At(bytes, byte) ^ (1 << (bit % 8)));
    const int block = byte / BLOCK * BLOCK;
    if (block > 0 && At(bytes, block) == 0x70)
    {
        const int end = 5 + At(bytes, block + 2);
        if (end < BLOCK - 1)
            SetChecksum(bytes, block + 1, block + end);
    }
    SetChecksum(bytes, block, block + BLOCK - 1);
    return bytes;
}

// The flip-th flip: a file and a bit that is not a block checksum.
void Draw(const QStringList& files, int flip, QString& path, int& bit)
{
    QRandomGenerator random(0x5EED0000u + static_cast<quint32>(flip));
    path = files.at(static_cast<int>(random.bounded(static_cast<quint32>(files.size()))));
    const qint64 size = QFileInfo(path).size();
    do
    {
        bit = static_cast<int>(random.bounded(static_cast<quint32>(qMax<qint64>(size, 1) * 8)));
    } while (bit / 8 % BLOCK == BLOCK - 1);
}

const QString HELD =
    QStringLiteral(" cannot be shown whole by its editor and is kept as loaded until you edit it");

// A row's name as the load message names its block: "Audio Data Block",
// "Colorimetry block".
QString AsBlockName(const QString& row)
{
    return row.endsWith(QStringLiteral("Block")) ? row : row + QStringLiteral(" block");
}

// Where the editors themselves do not give back what was loaded, in the
// words of the load message: every base-block run, data block and DisplayID
// block whose editor (built, as if edited) writes other bytes.
QStringList EditorsThatDiffer(T_MODE& mode, const CLASS_EDID& edid, const QByteArray& base)
{
    QStringList found;
    const QByteArray editors = mode.backend.GetEditorsData();
    // A base block of version 1.0 to 1.2 has its feature byte written as 1.4
    // (told as a version change, not as a part kept).
    const Bool before13 = At(base, 18) == 1 && At(base, 19) < 3;
    for (SDWord page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        if (before13 && page == GUI_EDID_FEATURE_SUPPORT)
            continue;
        for (const CLASS_ADVANCED_EDID_WIDGET::T_RANGE& range : CLASS_ADVANCED_EDID_WIDGET::PageRanges(page))
        {
            const int count = range.last - range.first + 1;
            if (editors.mid(range.first, count) == base.mid(range.first, count))
                continue;
            QString name = GetEdidBlockName(page);
            if (page == GUI_EDID_STANDARD_TIMINGS)
                name += QStringLiteral(", standard timing %1").arg((range.first - 38) / 2 + 1);
            else if (page == GUI_EDID_DETAILED_DESCRIPTORS)
            {
                // The slot and what it holds, as its row names it.
                const QByteArray descriptor = base.mid(range.first, 18);
                name += QStringLiteral(" %1").arg((range.first - 54) / 18 + 1);
                if (descriptor.count('\0') != 18)
                    name += QStringLiteral(", ") + BaseDescriptorName(descriptor);
            }
            const QString bytes = range.first == range.last
                                      ? QStringLiteral("byte %1").arg(range.first)
                                      : QStringLiteral("bytes %1-%2").arg(range.first).arg(range.last);
            found << QStringLiteral("Base block: %1 (%2)").arg(name, bytes) + HELD;
        }
    }
    int number = 0;
    int ceaIndex = 0;
    int displayIdIndex = 0;
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        ++number;
        if (extension->GetExtensionType() == CEA_EXT)
        {
            auto* cea = static_cast<CLASS_EXTENSION_CEA_861*>(extension);
            CLASS_ADVANCED_CEA_WIDGET* pane = mode.widget.GetCeaWidgets().value(ceaIndex++);
            QByteArray raw;
            cea->GetRawData(raw);
            QList<CEA::T_DATA_BLOCK_TAG> tags;
            QList<SDWord> kinds;
            cea->GetPresentBlocks(tags, kinds);
            const QList<QByteArray> blocks = CeaDataBlockBytes(raw, static_cast<int>(tags.size()));
            SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
            int at = 4;
            for (int i = 0; i < tags.size() && pane != nullptr; ++i)
            {
                const int offset = at;
                at += static_cast<int>(blocks.value(i).size());
                const SDWord kind = CeaKindOfPresentBlock(tags.at(i), kinds.at(i));
                if (kind < 0)
                    continue;
                const SDWord n = counts[kind]++;
                const QByteArray written =
                    CeaEditorOutput(kind, pane->GetBuiltEditor(static_cast<T_GUI_CEA_BLOCKS>(kind), n));
                const QByteArray area = written.mid(4, qMax(0, int(At(written, 2)) - 4));
                if (area != blocks.value(i))
                    found << QStringLiteral("CEA-861 extension %1: %2 at byte %3")
                                     .arg(number)
                                     .arg(AsBlockName(GetCeaBlockName(kind)))
                                     .arg(offset) +
                                 HELD;
            }
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            auto* displayId = static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension);
            CLASS_ADVANCED_DISPLAYID_WIDGET* pane = mode.widget.GetDisplayIdWidgets().value(displayIdIndex++);
            SDWord counts[GUI_DISPLAY_ID_BLOCK_COUNT] = {};
            int at = 5;
            for (CLASS_ABSTRACT_DATA_BLOCK* block : displayId->GetDataBlocks())
            {
                if (block == nullptr || pane == nullptr)
                    continue;
                const QByteArray bytes = block->GetRawData();
                const int offset = at;
                at += static_cast<int>(bytes.size());
                const SDWord kind = GetDisplayIdBlockKindOfTag(block->GetTag());
                if (kind < 0)
                    continue;
                const SDWord n = counts[kind]++;
                const QByteArray written = DisplayIdEditorOutput(
                    DISPLAY_ID_STEPS_TABLE[kind],
                    pane->GetBuiltEditor(static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind), n));
                if (written != bytes)
                    found << QStringLiteral("DisplayID extension %1: %2 at byte %3")
                                     .arg(number)
                                     .arg(AsBlockName(GetDisplayIdBlockName(kind)))
                                     .arg(offset) +
                                 HELD;
            }
        }
    }
    return found;
}

QString Hex16(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}
} // namespace

class TestBitFlipOpenRows : public QObject
{
    Q_OBJECT

private slots:
    void openEveryRow_data();
    void openEveryRow();
    void cleanupTestCase();

private:
    int rows = 0;
    int rowsOpened = 0;
    int held = 0;
    int withLosses = 0;
};

void TestBitFlipOpenRows::openEveryRow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bit");
    const QStringList files = CorpusFiles();
    if (files.isEmpty())
        QSKIP("no corpus");
    const T_SHARD shard = ShardFromEnvironment();
    for (int flip = shard.index; flip < FLIPS; flip += shard.count)
    {
        QString path;
        int bit = 0;
        Draw(files, flip, path, bit);
        QTest::addRow("%d %s bit %d", flip, qPrintable(QFileInfo(path).fileName()), bit) << path << bit;
    }
}

void TestBitFlipOpenRows::openEveryRow()
{
    QFETCH(QString, path);
    QFETCH(int, bit);
    const QByteArray file = Flipped(ReadFileBytes(path), bit);
    const CLASS_EDID edid(file);
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(edid);
    Pump();
    ++rows;
    const QByteArray before = mode.backend.GetEdidData();
    const Bool ceaFits = mode.backend.CheckCeaSpace();
    const Bool displayIdFits = mode.backend.CheckDisplayIdSpace();
    const QStringList losses = mode.backend.GetLoadLosses();
    const QStringList heldParts = mode.backend.GetLoadHeldParts();
    held += !heldParts.isEmpty();
    withLosses += !losses.isEmpty();

    // Every difference from the file is in the load message.
    const QByteArray carried = CarriedBytes(file);
    if (before != carried)
        QVERIFY2(
            !losses.isEmpty(),
            qPrintable(
                QStringLiteral("saved differently, untold:\n%1\n%2").arg(Hex16(carried), Hex16(before))));

    // Opening every row is never an edit.
    SelectEveryRow(mode.widget, 1);
    BuildEveryEditor(mode.widget);
    Pump(2);
    for (QTreeWidgetItemIterator it(mode.widget.GetTree()); *it; ++it)
        ++rowsOpened;
    QVERIFY2(mode.backend.GetEdidData() == before,
             qPrintable(QStringLiteral("opening the rows changed the bytes:\n%1\n%2")
                            .arg(Hex16(before), Hex16(mode.backend.GetEdidData()))));
    QCOMPARE(mode.backend.CheckCeaSpace(), ceaFits);
    QCOMPARE(mode.backend.CheckDisplayIdSpace(), displayIdFits);

    // The load named exactly what the editors cannot give back.
    QByteArray base;
    edid.GetRawData(base);
    QStringList differing = EditorsThatDiffer(mode, edid, base);
    QStringList named = heldParts;
    differing.sort();
    named.sort();
    // A base block the model refuses gives its editors nothing: every
    // section is named, whatever the editors' defaults happen to give back.
    if (!edid.IsValid())
    {
        const auto isBase = [](const QString& line) { return line.startsWith(QStringLiteral("Base block")); };
        for (const QString& line : differing)
            QVERIFY2(!isBase(line) || named.contains(line), qPrintable(line));
        differing.erase(std::remove_if(differing.begin(), differing.end(), isBase), differing.end());
        for (const QString& line : named)
            if (isBase(line))
                differing << line;
        QCOMPARE(int(std::count_if(named.begin(), named.end(), isBase)), 19);
        differing.sort();
    }
    if (named != differing)
    {
        qInfo("named at the load:\n  %s\ngiven back differently by the editors:\n  %s",
              qPrintable(named.join(QStringLiteral("\n  "))),
              qPrintable(differing.join(QStringLiteral("\n  "))));
    }
    QVERIFY2(named == differing, "the load message does not name exactly what the editors cannot give back");
}

void TestBitFlipOpenRows::cleanupTestCase()
{
    qInfo("bit flips: %d EDIDs opened, %d tree rows opened (every row of each), %d with parts kept until "
          "edited, %d with parts not saved as they were",
          rows, rowsOpened, held, withLosses);
}

QTEST_MAIN(TestBitFlipOpenRows)
#include "tst_BACKEND_BitFlipOpenRows.moc"
