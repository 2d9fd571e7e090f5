// Open -> save over the real EDIDs of the corpus, on the real panes and
// editors, with each difference put down to the part of the EDID it lies in.
//
// An EDID the program claims to carry whole (version 1.3 or 1.4, the declared
// extension count, CEA-861 revision 3 and DisplayID 1.x extensions, correct
// checksums) must come back byte for byte, except where it holds something
// the editors do not cover: data blocks of tags they do not know, blocks that
// follow a block ending the list, and blocks whose length runs past their
// area. The report lists, for every file that differs, the parts that differ.

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QtTest>

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "AdvancedModeTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "TestData.h"

namespace
{
constexpr int BLOCK = 128;

// Reads outside the array give 0 instead of failing, so the parsers below can step past a short or
// truncated block. For example, At(block, 200) on a 128-byte block is 0.
Byte At(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<Byte>(bytes.at(i)) : 0;
}

// The sum wraps in a Byte, so a block whose last byte is its checksum sums to 0. For example, 0x80
// + 0x80 gives 0x100, which wraps to 0.
Bool SumIsZero(const QByteArray& block)
{
    Byte sum = 0;
    for (char c : block)
        sum = static_cast<Byte>(sum + static_cast<Byte>(c));
    return sum == 0;
}

// Whether the file is one the program claims to carry whole.
Bool ClaimedWhole(const QByteArray& file)
{
    // Byte 18 must be version 1, byte 19 revision 3 or 4, and byte 126 the number of blocks after
    // the base. For example, a 384-byte file needs byte 126 == 2.
    if (file.size() < BLOCK || file.size() % BLOCK != 0 || At(file, 18) != 1 ||
        (At(file, 19) != 3 && At(file, 19) != 4) || At(file, 126) != file.size() / BLOCK - 1)
        return false;
    for (int offset = 0; offset < file.size(); offset += BLOCK)
    {
        const QByteArray block = file.mid(offset, BLOCK);
        if (!SumIsZero(block))
            return false;
        if (offset == 0)
            continue;
        // Extension tag 0x02 is a CEA-861 extension; its byte 1 holds the revision, and only
        // revision 3 is carried whole.
        if (At(block, 0) == 0x02)
        {
            if (At(block, 1) != 3)
                return false;
        }
        else if (At(block, 0) == 0x70)
        {
            // Tag 0x70 is DisplayID; the high nibble of byte 1 is the major version, so only 1.x
            // passes. Byte 2 is the section length, and the section (bytes 1 to 5 + length) must
            // sum to zero on its own. For example, a length of 121 gives end 126, which fits; 122
            // would put the section checksum on the block checksum and is rejected.
            if (At(block, 1) >> 4 != 1)
                return false;
            const int end = 5 + At(block, 2);
            if (end >= BLOCK - 1 || !SumIsZero(block.mid(1, end)))
                return false;
        }
        else
        {
            // Any other extension tag makes the file one the program does not claim to carry
            // whole.
            return false;
        }
    }
    return true;
}

// A non-zero pixel clock in bytes 0–1 marks a detailed timing. Otherwise byte 3 is the display
// descriptor tag. The name only labels a difference in the report.
QString BaseDescriptorName(const QByteArray& d)
{
    if (At(d, 0) != 0 || At(d, 1) != 0)
        return QStringLiteral("detailed timing");
    switch (At(d, 3))
    {
    case 0xFF:
        return QStringLiteral("serial number descriptor");
    case 0xFE:
        return QStringLiteral("alphanumeric string descriptor");
    case 0xFD:
        return QStringLiteral("range limits descriptor");
    case 0xFC:
        return QStringLiteral("product name descriptor");
    case 0xFB:
        return QStringLiteral("colour point descriptor");
    case 0xFA:
        return QStringLiteral("standard timing descriptor");
    case 0xF9:
        return QStringLiteral("colour management descriptor");
    case 0xF8:
        return QStringLiteral("CVT code descriptor");
    case 0xF7:
        return QStringLiteral("established timings III descriptor");
    case 0x10:
        return QStringLiteral("dummy descriptor");
    default:
        return QStringLiteral("descriptor tag %1").arg(At(d, 3), 2, 16, QLatin1Char('0'));
    }
}

// Each named byte range of the base block that differs adds its name once. Callers pass blocks
// already known to differ.
void CompareBase(const QByteArray& before, const QByteArray& after, QSet<QString>& reasons)
{
    struct T_RANGE
    {
        int first;
        int last;
        const char* name;
    };
    static const T_RANGE ranges[] = {{0, 7, "header"},
                                     {8, 17, "vendor and product"},
                                     {18, 19, "version"},
                                     {20, 20, "video input"},
                                     {21, 22, "screen size"},
                                     {23, 23, "gamma"},
                                     {24, 24, "feature support"},
                                     {25, 34, "chromaticity"},
                                     {35, 37, "established timings"},
                                     {38, 53, "standard timings"},
                                     {126, 126, "extension count"}};
    for (const T_RANGE& range : ranges)
        if (before.mid(range.first, range.last - range.first + 1) !=
            after.mid(range.first, range.last - range.first + 1))
            reasons << QStringLiteral("base: ") + QLatin1String(range.name);
    // The four 18-byte descriptor slots start at 54, 72, 90 and 108. A differing slot is named
    // after the kind it had when loaded.
    for (int slot = 0; slot < 4; ++slot)
    {
        const QByteArray d = before.mid(54 + 18 * slot, 18);
        if (d != after.mid(54 + 18 * slot, 18))
            reasons << QStringLiteral("base: ") + BaseDescriptorName(d);
    }
    // The checksum follows any other change; alone it is a fault of its own.
    if (before.left(127) == after.left(127))
        reasons << QStringLiteral("base: checksum");
}

// A data block cut out of an extension. covered tells whether the editors know its kind, and
// pastArea whether its declared length runs beyond the area it sits in.
struct T_PIECE
{
    QString name;
    QByteArray bytes;
    Bool covered = true;
    Bool pastArea = false;
};

QString CeaBlockName(const QByteArray& block, Bool& covered)
{
    // The tag is the top three bits of the header byte. Any tag not named below clears covered.
    const int tag = At(block, 0) >> 5;
    covered = true;
    switch (tag)
    {
    case 1:
        return QStringLiteral("audio data block");
    case 2:
        return QStringLiteral("video data block");
    case 3:
    {
        // The OUI is stored low byte first, so the bytes 03 0C 00 give 0x000C03.
        const DWord oui = At(block, 1) | (At(block, 2) << 8) | (At(block, 3) << 16);
        if (oui == 0x000C03)
            return QStringLiteral("HDMI 1.4b vendor-specific block");
        if (oui == 0xC45DD8)
            return QStringLiteral("HDMI Forum vendor-specific block");
        return QStringLiteral("vendor-specific block");
    }
    case 4:
        return QStringLiteral("speaker allocation block");
    case 7:
    {
        static const QMap<int, QString> names = {{0, QStringLiteral("video capability block")},
                                                 {1, QStringLiteral("vendor-specific video block")},
                                                 {5, QStringLiteral("colorimetry block")},
                                                 {6, QStringLiteral("HDR static metadata block")},
                                                 {7, QStringLiteral("HDR dynamic metadata block")},
                                                 {13, QStringLiteral("video format preference block")},
                                                 {14, QStringLiteral("YCbCr 4:2:0 video block")},
                                                 {15, QStringLiteral("YCbCr 4:2:0 capability map block")},
                                                 {17, QStringLiteral("vendor-specific audio block")},
                                                 {19, QStringLiteral("room configuration block")},
                                                 {20, QStringLiteral("speaker location block")},
                                                 {32, QStringLiteral("InfoFrame block")}};
        // Byte 1 is read as the extended tag only when the length is above zero. A length-0 block
        // gets -1, which no name matches, so it counts as uncovered.
        const int extended = (At(block, 0) & 0x1F) > 0 ? At(block, 1) : -1;
        if (names.contains(extended))
            return names.value(extended);
        covered = false;
        return QStringLiteral("extended tag %1 block").arg(extended);
    }
    default:
        covered = false;
        return QStringLiteral("tag %1 block").arg(tag);
    }
}

// The data blocks of a CEA-861 extension, in order.
QList<T_PIECE> CeaBlocks(const QByteArray& raw)
{
    QList<T_PIECE> pieces;
    // Byte 2 is the offset of the detailed timings. An offset of 0 is read as the data block area
    // running to the checksum byte, and any larger offset is capped there.
    const int end = At(raw, 2) == 0 ? BLOCK - 1 : qMin<int>(At(raw, 2), BLOCK - 1);
    for (int i = 4; i < end;)
    {
        const int length = At(raw, i) & 0x1F;
        T_PIECE piece;
        piece.bytes = raw.mid(i, 1 + length);
        piece.name = CeaBlockName(piece.bytes, piece.covered);
        // The block still goes into the list with the bytes that exist. For example, at i = 120
        // with end 127 and length 10, 131 > 127 sets pastArea.
        piece.pastArea = i + 1 + length > end;
        pieces << piece;
        i += 1 + length;
    }
    return pieces;
}

// Pairs the loaded pieces with the saved ones in order. A loaded piece the
// editors do not cover may be missing from the saved list.
void ComparePieces(const QString& where, const QList<T_PIECE>& before, const QList<T_PIECE>& after,
                   QSet<QString>& reasons)
{
    // j walks the saved list. Each loaded piece either takes the saved piece at j or adds a
    // reason.
    int j = 0;
    Bool uncoveredSeen = false;
    for (const T_PIECE& piece : before)
    {
        // Once a length runs past the area, later blocks cannot be placed, so pairing stops with
        // that one reason.
        if (piece.pastArea)
        {
            reasons << where + QStringLiteral("block length past its area");
            return;
        }
        if (!piece.covered)
        {
            uncoveredSeen = true;
            // An uncovered block counts as kept only when the same bytes stand next in the saved
            // list. Otherwise it is reported as uncovered rather than as a fault of the editors.
            if (j < after.size() && after.at(j).bytes == piece.bytes)
                ++j;
            else
                reasons << where + QStringLiteral("uncovered ") + piece.name;
            continue;
        }
        if (j >= after.size())
        {
            reasons << where + piece.name + QStringLiteral(" dropped") +
                           (uncoveredSeen ? QStringLiteral(" (after an uncovered block)") : QString());
            continue;
        }
        if (after.at(j).bytes != piece.bytes)
        {
            // Another kind in this place means the loaded block is gone or has moved. j stays put,
            // so the saved piece is tried against the next loaded one.
            if (after.at(j).name != piece.name)
            {
                reasons << where + piece.name + QStringLiteral(" dropped or moved");
                continue;
            }
            reasons << where + piece.name;
        }
        ++j;
    }
    // Saved pieces left over after every loaded one is paired were not in the loaded extension.
    if (j < after.size())
        reasons << where + QStringLiteral("blocks added");
}

void CompareCea(const QByteArray& before, const QByteArray& after, QSet<QString>& reasons)
{
    const QString where = QStringLiteral("CEA-861: ");
    // Byte 3 carries the extension's support flags and native timing count.
    if (before.at(3) != after.at(3))
        reasons << where + QStringLiteral("header byte 3");
    QSet<QString> blockReasons;
    ComparePieces(where, CeaBlocks(before), CeaBlocks(after), blockReasons);
    // A block left out moves the detailed timings; that alone is no fault.
    if (before.at(2) != after.at(2) && blockReasons.isEmpty())
        reasons << where + QStringLiteral("detailed timing offset");
    reasons += blockReasons;
    // The detailed timing area, slot by slot.
    const int beforeStart = At(before, 2) == 0 ? BLOCK - 1 : At(before, 2);
    const int afterStart = At(after, 2) == 0 ? BLOCK - 1 : At(after, 2);
    for (int slot = 0;; ++slot)
    {
        const int b = beforeStart + 18 * slot;
        const int a = afterStart + 18 * slot;
        // The loop ends once neither block has a whole 18-byte slot before the checksum. For
        // example, a start of 100 gives slot 0 at 100..117, and slot 1 would end past 126.
        if (b + 18 > BLOCK - 1 && a + 18 > BLOCK - 1)
            break;
        const QByteArray d = b + 18 <= BLOCK - 1 ? before.mid(b, 18) : QByteArray();
        const QByteArray e = a + 18 <= BLOCK - 1 ? after.mid(a, 18) : QByteArray();
        if (d == e)
            continue;
        // A loaded slot that is missing or all zero only matters when the saved one holds a real
        // descriptor.
        if (d.isEmpty() || d.count('\0') == 18)
        {
            if (!e.isEmpty() && e.count('\0') != 18)
                reasons << where + QStringLiteral("detailed timing added");
            continue;
        }
        reasons << where + (At(d, 0) || At(d, 1) ? QStringLiteral("detailed timing")
                                                 : QStringLiteral("display descriptor in the timing area"));
    }
    // Padding after the last timing.
    auto padding = [](const QByteArray& block)
    {
        // The padding starts after the last non-zero 18-byte slot and runs up to the checksum
        // byte.
        int end = At(block, 2) == 0 ? BLOCK - 1 : At(block, 2);
        while (end + 18 <= BLOCK - 1 && block.mid(end, 18).count('\0') != 18)
            end += 18;
        return block.mid(end, BLOCK - 1 - end);
    };
    const QByteArray beforePadding = padding(before);
    // Zero padding may change freely, for example when timings move. Only non-zero loaded padding
    // must come back as it was.
    if (beforePadding.count('\0') != beforePadding.size() && beforePadding != padding(after))
        reasons << where + QStringLiteral("non-zero padding");
}

QList<T_PIECE> DisplayIdBlocks(const QByteArray& raw)
{
    QList<T_PIECE> pieces;
    // The section ends at 5 + length, capped at 126 so that reads stop before the block checksum.
    // Each data block needs a whole 3-byte header (tag, revision, payload length) before that end.
    const int end = qMin(5 + At(raw, 2), BLOCK - 2);
    for (int i = 5; i + 3 <= end;)
    {
        const Byte tag = At(raw, i);
        const int length = At(raw, i + 2);
        // An all-zero header starts the filler, not a block.
        if (tag == 0 && length == 0 && At(raw, i + 1) == 0)
            break;
        T_PIECE piece;
        piece.bytes = raw.mid(i, 3 + length);
        piece.name = QStringLiteral("DisplayID tag 0x%1 block").arg(tag, 2, 16, QLatin1Char('0'));
        piece.covered = GetDisplayIdBlockKindOfTag(tag) >= 0;
        piece.pastArea = i + 3 + length > end;
        pieces << piece;
        i += 3 + length;
    }
    return pieces;
}

void CompareDisplayId(const QByteArray& before, const QByteArray& after, QSet<QString>& reasons)
{
    const QString where = QStringLiteral("DisplayID: ");
    // Bytes 1, 3 and 4 are the section header apart from its length, which is reported apart.
    if (before.at(1) != after.at(1) || before.at(3) != after.at(3) || before.at(4) != after.at(4))
        reasons << where + QStringLiteral("section header");
    if (before.at(2) != after.at(2))
        reasons << where + QStringLiteral("section length");
    const QList<T_PIECE> pieces = DisplayIdBlocks(before);
    ComparePieces(where, pieces, DisplayIdBlocks(after), reasons);
    // What follows the last data block: zero padding, and sometimes other
    // bytes (a serial number), inside the section or after it. The section
    // checksum is left out.
    int lastEnd = 5;
    for (const T_PIECE& piece : pieces)
        lastEnd += piece.bytes.size();
    const int beforeChecksum = 5 + At(before, 2);
    const int afterChecksum = 5 + At(after, 2);
    // Both checksum positions are skipped, because a changed section length moves the checksum. A
    // loaded zero may become anything; only non-zero loaded bytes must survive.
    for (int i = lastEnd; i < BLOCK - 1; ++i)
    {
        if (i == beforeChecksum || i == afterChecksum)
            continue;
        if (At(before, i) != 0 && At(before, i) != At(after, i))
        {
            reasons << where + QStringLiteral("non-zero filler");
            break;
        }
    }
}

// Parts the editors do not cover: they may differ.
Bool Uncovered(const QString& reason)
{
    // Matched by substring of the reason text. A block dropped after an uncovered one counts here
    // too, since the pairing may have lost its place at the uncovered block.
    return reason.contains(QStringLiteral("uncovered")) ||
           reason.contains(QStringLiteral("after an uncovered")) ||
           reason.contains(QStringLiteral("past its area"));
}
} // namespace

class TestCorpusRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void claimedWholeComeBack();
};

void TestCorpusRoundTrip::claimedWholeComeBack()
{
    const QStringList files = CorpusFiles();
    if (files.isEmpty())
        QSKIP("no corpus");
    DialogResponder dialogs;
    T_MODE mode;
    int claimed = 0;
    int identical = 0;
    int otherFiles = 0;
    int otherIdentical = 0;
    QMap<QString, int> byReason;
    QStringList faults;
    for (const QString& path : files)
    {
        const QByteArray file = ReadFileBytes(path);
        const Bool whole = ClaimedWhole(file);
        CLASS_EDID edid(file);
        mode.backend.LoadEdid(edid);
        Pump();
        const QByteArray carried = CarriedBytes(file);
        const QByteArray rebuilt = mode.backend.GetEdidData();
        // Files not claimed whole are only counted and compared; they never fail the test.
        if (!whole)
        {
            ++otherFiles;
            otherIdentical += rebuilt == carried;
            continue;
        }
        ++claimed;
        if (rebuilt == carried)
        {
            ++identical;
            continue;
        }
        QSet<QString> reasons;
        // Blocks are compared in the order the carried bytes hold them. A saved block shorter than
        // 128 bytes means the save ended early.
        for (int b = 0; b * BLOCK < carried.size(); ++b)
        {
            const QByteArray before = carried.mid(b * BLOCK, BLOCK);
            const QByteArray after = rebuilt.mid(b * BLOCK, BLOCK);
            if (before == after)
                continue;
            if (after.size() != BLOCK)
            {
                reasons << QStringLiteral("block %1 missing").arg(b);
                continue;
            }
            // In a file claimed whole, every extension that is not tag 0x02 is DisplayID, because
            // ClaimedWhole rejects any other tag.
            if (b == 0)
                CompareBase(before, after, reasons);
            else if (At(before, 0) == 0x02)
                CompareCea(before, after, reasons);
            else
                CompareDisplayId(before, after, reasons);
        }
        if (rebuilt.size() > carried.size())
            reasons << QStringLiteral("blocks added");
        // A file that differs with no named part left only a checksum byte different.
        if (reasons.isEmpty())
            reasons << QStringLiteral("checksum only");
        QStringList sorted = reasons.values();
        sorted.sort();
        // A file is a fault unless every reason it has is an uncovered kind.
        Bool onlyUncovered = true;
        for (const QString& reason : sorted)
        {
            byReason[reason]++;
            onlyUncovered = onlyUncovered && Uncovered(reason);
        }
        if (!onlyUncovered)
            faults << QFileInfo(path).fileName() + QStringLiteral(": ") + sorted.join(QStringLiteral("; "));
    }
    // The differing files minus the faults are those that differ only in uncovered parts.
    qInfo("claimed whole: %d files, %d identical, %d differing (%d only in uncovered parts)", claimed,
          identical, claimed - identical, claimed - identical - int(faults.size()));
    qInfo("other files: %d, %d identical", otherFiles, otherIdentical);
    for (auto it = byReason.constBegin(); it != byReason.constEnd(); ++it)
        qInfo("  %3d x %s%s", it.value(), qPrintable(it.key()), Uncovered(it.key()) ? " (uncovered)" : "");
    for (const QString& fault : faults)
        qInfo("  differs: %s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "a file the editors cover came back changed");
}

QTEST_MAIN(TestCorpusRoundTrip)
#include "tst_BACKEND_CorpusRoundTrip.moc"
