// The advanced back-end's report of a loaded EDID: what will not be saved as it was, what is kept as
// loaded until the user edits it, in the words of the parts it names.

#include "BACKEND/Backend_ClassBackendAdvancedModeLoadReport.h"

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "MODULES/QT_EDID/EDID_PartNames.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
// Title of the dialog that ReportLoadLosses shows.
const QString TITLE_LOAD = QStringLiteral("Open EDID");

// Reads one byte, giving 0 for any index outside the array, so a short or truncated block reads as
// zeros there instead of failing; e.g. index 12 of a 10-byte array gives 0.
Byte At(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<Byte>(bytes.at(i)) : 0;
}

// True when every byte is zero; an empty array also counts, since 0 zeros equals its size 0.
Bool AllZero(const QByteArray& bytes)
{
    return bytes.count('\0') == bytes.size();
}

// Formats an inclusive byte range: (5, 5) gives "byte 5", (4, 7) gives "bytes 4-7".
QString BytesText(int first, int last)
{
    return first == last ? QStringLiteral("byte %1").arg(first)
                         : QStringLiteral("bytes %1-%2").arg(first).arg(last);
}

// "a", "a and b", "a, b and c".
QString JoinFacts(const QStringList& facts)
{
    // With no facts this gives an empty string, and with one fact gives that fact. Otherwise all
    // but the last are joined by commas and the last is added with " and ": {"a", "b", "c"} gives
    // "a, b" + " and c".
    if (facts.size() < 2)
        return facts.join(QString());
    return facts.mid(0, facts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + facts.last();
}

// A part of a block: where it lies, what it is and its bytes.
struct T_PART
{
    // first and last are inclusive indices within the block; -1 marks a part that is absent, and
    // callers skip such parts by testing first >= 0.
    int first = -1;
    int last = -1;
    QString name;
    QByteArray bytes;
};

// Copies the inclusive range first..last, so 4..7 takes 4 bytes; mid clips the copy if raw ends
// before last.
T_PART Part(const QByteArray& raw, int first, int last, const QString& name)
{
    T_PART part;
    part.first = first;
    part.last = last;
    part.name = name;
    part.bytes = raw.mid(first, last - first + 1);
    return part;
}

// Gives the part's name followed by its range, e.g. a name, then " (bytes 4-7)".
QString PartText(const T_PART& part)
{
    return part.name + QStringLiteral(" (") + BytesText(part.first, part.last) + QLatin1Char(')');
}

// The parts of a CEA-861 extension block as the editors read it: data
// blocks from byte 4 to the detailed timing offset, then the 18-byte slots
// of the timing area, then the padding.
struct T_CEA_LAYOUT
{
    // Byte 2 of the block, read as the offset where the detailed timings start.
    int offset = 0;
    QList<T_PART> blocks;
    // The index of the block of a reserved tag (0 or 6) that ends the list
    // the editors read; -1 when none does.
    int listEnd = -1;
    // One entry per entry of blocks: true only when the model lists a tag at that index and
    // CeaKindOfPresentBlock gives it a kind of 0 or more.
    QList<Bool> covered;
    QList<T_PART> timings;
    // Non-zero slots that are not read as detailed timings; once one is found, no later slot is
    // read as a timing.
    QList<T_PART> descriptors;
    T_PART padding;
};

// Walks the data blocks by their header bytes, then the 18-byte slots, then the trailing non-zero
// bytes. Each part's bytes are copied from raw, so layouts of two blocks can be compared by
// content.
T_CEA_LAYOUT CeaLayout(const QByteArray& raw)
{
    T_CEA_LAYOUT layout;
    // A block shorter than BLOCK_SIZE gives an empty layout: offset 0, no parts, and padding.first
    // -1.
    if (raw.size() < BLOCK_SIZE)
        return layout;
    layout.offset = At(raw, 2);
    const CLASS_EXTENSION_CEA_861 model(raw);
    // Tags and kinds of the blocks the model reports; they are matched to the headers walked below
    // purely by index.
    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    model.GetPresentBlocks(tags, kinds);
    // Each header's low 5 bits give the payload length, and a block spans header plus payload. The
    // BLOCK_SIZE - 1 bound keeps the walk off the checksum byte. Example: header 0x43 at byte 4
    // gives length 3, a block over bytes 4-7, and the next header at byte 8.
    int i = 4;
    while (i < layout.offset && i < BLOCK_SIZE - 1)
    {
        const int length = At(raw, i) & 0x1F;
        // Clipped so that a length running past the block never takes in the checksum byte.
        const int last = qMin(i + length, BLOCK_SIZE - 2);
        const int index = static_cast<int>(layout.blocks.size());
        layout.blocks << Part(raw, i, last, CeaDataBlockName(raw.mid(i, last - i + 1)));
        // The first header the model did not list becomes listEnd; later unlisted ones leave it as
        // it is.
        const Bool listed = index < tags.size();
        if (!listed && layout.listEnd < 0)
            layout.listEnd = index;
        layout.covered << (listed && CeaKindOfPresentBlock(tags.at(index), kinds.at(index)) >= 0);
        i += 1 + length;
    }
    // The timing area starts at the offset, or at byte 4 when the offset is 3 or less, and a slot
    // is used only if all 18 bytes end before the checksum byte.
    int slot = layout.offset > 3 ? layout.offset : 4;
    int used = slot;
    for (; slot + 18 <= BLOCK_SIZE - 1; slot += 18)
    {
        const QByteArray bytes = raw.mid(slot, 18);
        // Empty slots are skipped without moving used, so after a gap no slot can be read as a
        // timing (used no longer equals slot) and non-zero slots become descriptors.
        if (AllZero(bytes))
            continue;
        // A slot reads as a detailed timing when its first two bytes are not both zero, no
        // descriptor has been seen yet, and it directly follows the previous non-zero slot or the
        // start of the area.
        const Bool timing =
            (At(bytes, 0) != 0 || At(bytes, 1) != 0) && layout.descriptors.isEmpty() && used == slot;
        const QString name = timing ? QStringLiteral("detailed timing ") + DetailedTimingName(bytes)
                                    : QStringLiteral("descriptor: ") + BaseDescriptorName(bytes);
        (timing ? layout.timings : layout.descriptors) << Part(raw, slot, slot + 17, name);
        // End of the last non-zero slot; the padding scan starts here.
        used = slot + 18;
    }
    // The padding, as far as it holds anything but zeros.
    int first = used;
    // Trims zeros from both ends between used and the byte before the checksum; a part is kept
    // only if some non-zero byte remains.
    int last = BLOCK_SIZE - 2;
    while (first <= last && At(raw, first) == 0)
        ++first;
    while (last >= first && At(raw, last) == 0)
        --last;
    if (first <= last)
        layout.padding = Part(raw, first, last,
                              layout.timings.isEmpty() && layout.descriptors.isEmpty()
                                  ? QStringLiteral("the padding after the data blocks")
                                  : QStringLiteral("the padding after the detailed timings"));
    return layout;
}

// The parts of a DisplayID extension block: the section header, the data
// blocks of the section, and the bytes after the last block (padding, or
// other data some displays keep there).
struct T_DISPLAY_ID_LAYOUT
{
    // One part per data block walked, in block order; covered holds one entry per block.
    QList<T_PART> blocks;
    QList<Bool> covered;
    // Non-zero bytes after the last block, with the section checksum byte excluded from the
    // trimming.
    T_PART filler;
    // Index of the section checksum, 5 plus byte 2; it stays -1 when that index reaches the block
    // checksum or beyond.
    int sectionChecksum = -1;
};

// Walks 3-byte data block headers from byte 5 up to the section end given by byte 2. It then keeps
// any non-zero bytes after the last block as filler.
T_DISPLAY_ID_LAYOUT DisplayIdLayout(const QByteArray& raw)
{
    T_DISPLAY_ID_LAYOUT layout;
    if (raw.size() < BLOCK_SIZE)
        return layout;
    const Byte version = At(raw, 1);
    // The section data ends at 5 + byte 2, clipped to the block checksum position; e.g. byte 2 =
    // 20 gives end 25, which is also the section checksum.
    const int end = qMin(5 + At(raw, 2), BLOCK_SIZE - 1);
    if (5 + At(raw, 2) < BLOCK_SIZE - 1)
        layout.sectionChecksum = 5 + At(raw, 2);
    int i = 5;
    // A block is read only if its whole 3-byte header lies before end. An all-zero header stops
    // the walk, so trailing zero padding is not read as blocks.
    while (i + 3 <= end)
    {
        const Byte tag = At(raw, i);
        // The third header byte is the payload length; the block spans 3 + length bytes, clipped
        // before the checksum byte.
        const int length = At(raw, i + 2);
        if (tag == 0 && length == 0 && At(raw, i + 1) == 0)
            break;
        const int last = qMin(i + 2 + length, BLOCK_SIZE - 2);
        layout.blocks << Part(raw, i, last, DisplayIdDataBlockName(raw.mid(i, last - i + 1), version));
        layout.covered << (GetDisplayIdBlockKindOfTag(tag) >= 0);
        i += 3 + length;
    }
    // What follows the last block, as far as it holds anything but zeros
    // (the section checksum not counted).
    int first = i;
    int last = BLOCK_SIZE - 2;
    // A byte counts as data when it is non-zero and is not the section checksum.
    auto data = [&](int at) { return at != layout.sectionChecksum && At(raw, at) != 0; };
    while (first <= last && !data(first))
        ++first;
    while (last >= first && !data(last))
        --last;
    if (first <= last)
        layout.filler = Part(raw, first, last, QStringLiteral("the bytes after the last data block"));
    return layout;
}

// The bytes of a part, the section checksum left out (it follows the rest).
QByteArray WithoutByte(const T_PART& part, int skipped)
{
    // Zeros the skipped byte only when it lies inside the part. Part 20-30 with skipped 25 clears
    // bytes[5]; -1 or any index outside leaves the copy unchanged.
    QByteArray bytes = part.bytes;
    if (skipped >= part.first && skipped <= part.last)
        bytes[skipped - part.first] = 0;
    return bytes;
}

// The first index from "from" on whose part holds these bytes; -1 if none.
int FindPart(const QList<T_PART>& parts, int from, const QByteArray& bytes)
{
    // Matches by exact byte equality. Callers pass the index after the last match, so matches keep
    // their order and no part of the second layout is matched twice.
    for (int j = from; j < parts.size(); ++j)
    {
        if (parts.at(j).bytes == bytes)
            return j;
    }
    return -1;
}
} // namespace

namespace ADVANCED_MODE_REPORT
{
// Builds the note on blocks found after the EDID's end; it is empty when either count is 0 or
// less. With declared 2: repeated 2 says twice, 4 says "3 times" (4 / 2 + 1), and 5 says "more
// than once". With declared 3: repeated 1 names the base block, and 2 names "the first 2 blocks".
QString DescribeRepeatedBlocks(int declared, int repeated)
{
    if (repeated <= 0 || declared <= 0)
        return QString();
    if (repeated == declared)
        return QStringLiteral(
            "The file holds this EDID twice, one copy after the other; the second copy is not "
            "loaded.");
    if (repeated % declared == 0)
        return QStringLiteral(
                   "The file holds this EDID %1 times, one copy after the other; only the first is "
                   "loaded.")
            .arg(repeated / declared + 1);
    if (repeated > declared)
        return QStringLiteral("The file holds this EDID more than once, one copy after the other; only the "
                              "first is loaded.");
    if (repeated == 1)
        return QStringLiteral("The file repeats the base block of this EDID after its end; the repeat is not "
                              "loaded.");
    return QStringLiteral(
               "The file repeats the first %1 blocks of this EDID after its end; the repeat is not "
               "loaded.")
        .arg(repeated);
}

// Maps an extension tag byte to a phrase, then appends the tag as two upper-case hex digits, e.g.
// 0x0A gives "(tag 0x0A)".
QString ExtensionKindName(Byte tag)
{
    QString kind;
    switch (tag)
    {
    case 0x10:
        kind = QStringLiteral("a Video Timing Block extension");
        break;
    case 0x20:
        kind = QStringLiteral("an EDID 2.0 extension");
        break;
    case 0x30:
        kind = QStringLiteral("a Color Information extension");
        break;
    case 0x40:
        kind = QStringLiteral("a Display Information extension");
        break;
    case 0x50:
        kind = QStringLiteral("a Localized String extension");
        break;
    case 0x60:
        kind = QStringLiteral("a Digital Packet Video Link extension");
        break;
    case 0xA7:
    case 0xAF:
    case 0xBF:
        kind = QStringLiteral("a Display Transfer Characteristics extension");
        break;
    case 0xF0:
        kind = QStringLiteral("a block map");
        break;
    case 0xFF:
        kind = QStringLiteral("a display manufacturer's extension");
        break;
    default:
        kind = QStringLiteral("an extension of unknown kind");
        break;
    }
    return kind + QStringLiteral(" (tag 0x%1)")
                      .arg(QString::number(tag, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

QString BaseDescriptorSlotName(int slot, const QByteArray& base)
{
    // Slot 0..3 sits at 54 + 18 * slot, e.g. slot 2 covers bytes 90-107. The name numbers slots
    // from 1 and adds the descriptor's own name only when all 18 bytes exist and are not all zero.
    const QByteArray descriptor = base.mid(54 + 18 * slot, 18);
    QString name = GetEdidBlockName(GUI_EDID_DETAILED_DESCRIPTORS) + QStringLiteral(" %1").arg(slot + 1);
    if (descriptor.size() == 18 && !AllZero(descriptor))
        name += QStringLiteral(", ") + BaseDescriptorName(descriptor);
    return name;
}

// Appends to lines, each prefixed with where, what the rebuilt CEA block would not hold as loaded.
// Blocks, timings and descriptors are matched by content and in order, so a part that only moves
// still counts as kept.
void DescribeRebuiltCea(const QByteArray& loaded, const QByteArray& rebuilt, Bool fits, const QString& where,
                        QStringList& lines)
{
    if (loaded.size() != BLOCK_SIZE || rebuilt.size() != BLOCK_SIZE)
        return;
    // Line count on entry, used at the end to see whether this call added anything.
    const int before = static_cast<int>(lines.size());
    const Byte revision = At(loaded, 1);
    if (revision != 3)
    {
        lines << where + (revision == 1 || revision == 2
                              ? QStringLiteral(
                                    "revision %1; once you edit this extension it is saved as revision 3 "
                                    "with the same detailed timings")
                              : QStringLiteral("revision %1; once you edit this extension it is saved as "
                                               "revision 3"))
                             .arg(revision);
    }
    const T_CEA_LAYOUT layout = CeaLayout(loaded);
    const T_CEA_LAYOUT again = CeaLayout(rebuilt);
    int next = 0;
    for (int i = 0; i < layout.blocks.size(); ++i)
    {
        const T_PART& block = layout.blocks.at(i);
        // Only when the offset is above 4 can a data block reach into the timing area; a block
        // matched in the rebuild is still reported for that overlap.
        const Bool pastOffset = layout.offset > 4 && block.last >= layout.offset;
        const int found = FindPart(again.blocks, next, block.bytes);
        if (found >= 0)
        {
            next = found + 1;
            if (pastOffset)
                lines << where + PartText(block) +
                             QStringLiteral(
                                 " runs past the start of the detailed timings at byte %1: %2 are read "
                                 "both as this block and as detailed timings")
                                 .arg(layout.offset)
                                 .arg(BytesText(layout.offset, block.last));
            continue;
        }
        QStringList facts;
        // listEnd is set at the first block the model did not list; that block and every later one
        // get a fact about it.
        if (i == layout.listEnd)
            facts << QStringLiteral("ends the list of data blocks");
        else if (layout.listEnd >= 0 && i > layout.listEnd)
            facts << QStringLiteral("follows a block that ends the list");
        if (pastOffset)
            facts << QStringLiteral("runs past the start of the detailed timings at byte %1")
                         .arg(layout.offset);
        // Exactly one reason is added, in this order of precedence: no editor, then does not fit,
        // then written differently.
        if (!layout.covered.at(i))
            facts << QStringLiteral("has no editor");
        else if (!fits)
            facts << QStringLiteral("does not fit once you edit this extension");
        else
            facts << QStringLiteral("is written differently by its editor");
        lines << where + PartText(block) + QLatin1Char(' ') + JoinFacts(facts);
    }
    // Matching restarts at 0 because timings are matched only against the rebuilt timings.
    next = 0;
    for (const T_PART& timing : layout.timings)
    {
        const int found = FindPart(again.timings, next, timing.bytes);
        if (found >= 0)
        {
            next = found + 1;
            continue;
        }
        lines << where + PartText(timing) +
                     (fits ? QStringLiteral(" is written differently")
                           : QStringLiteral(" does not fit once you edit this extension"));
    }
    next = 0;
    for (const T_PART& descriptor : layout.descriptors)
    {
        const int found = FindPart(again.descriptors, next, descriptor.bytes);
        if (found >= 0)
        {
            next = found + 1;
            continue;
        }
        lines << where + PartText(descriptor) +
                     (fits ? QStringLiteral(" is left out")
                           : QStringLiteral(" does not fit once you edit this extension"));
    }
    // The padding part exists only when it holds a non-zero byte, so any padding found is
    // reported.
    if (layout.padding.first >= 0 && !AllZero(layout.padding.bytes))
        lines << where + PartText(layout.padding) + QStringLiteral(" holds data");
    if (At(loaded, 3) != At(rebuilt, 3))
        lines << where + CeaExtensionHeaderByteName(3) + QStringLiteral(" (byte 3) is written differently");
    // When the rebuild does not fit but nothing specific was found, one general line still tells
    // of it.
    if (!fits && lines.size() == before)
        lines << where +
                     QStringLiteral("its content no longer fits its 128 bytes once you edit this extension");
}

// Same approach as the CEA case, applied to DisplayID: header bytes 3 and 4, then data blocks
// matched in order by content, then the bytes after the last block.
void DescribeRebuiltDisplayId(const QByteArray& loaded, const QByteArray& rebuilt, Bool fits,
                              const QString& where, QStringList& lines)
{
    if (loaded.size() != BLOCK_SIZE || rebuilt.size() != BLOCK_SIZE)
        return;
    const Byte version = At(loaded, 1);
    // The high nibble of byte 1 is the major version: 0x13 passes, while 0x20 gives the line
    // "DisplayID version 2.0".
    if (version >> 4 != 1)
    {
        lines << where + QStringLiteral("DisplayID version %1.%2, whose own data blocks the editors do not "
                                        "know (they know those of DisplayID 1.3); once you edit this "
                                        "extension, only the blocks they know are written, under the same "
                                        "version")
                             .arg(version >> 4)
                             .arg(version & 0x0F);
    }
    for (int byte : {3, 4})
    {
        if (At(loaded, byte) != At(rebuilt, byte))
            lines << where + DisplayIdSectionHeaderByteName(byte) +
                         QStringLiteral(" (byte %1) is written differently").arg(byte);
    }
    const T_DISPLAY_ID_LAYOUT layout = DisplayIdLayout(loaded);
    const T_DISPLAY_ID_LAYOUT again = DisplayIdLayout(rebuilt);
    int next = 0;
    for (int i = 0; i < layout.blocks.size(); ++i)
    {
        const T_PART& block = layout.blocks.at(i);
        const int found = FindPart(again.blocks, next, block.bytes);
        if (found >= 0)
        {
            next = found + 1;
            continue;
        }
        lines << where + PartText(block) +
                     (!layout.covered.at(i) ? QStringLiteral(" has no editor")
                      : fits                ? QStringLiteral(" is written differently by its editor")
                                            : QStringLiteral(" does not fit once you edit this extension"));
    }
    // What follows the last block, the section checksums left out (they
    // follow whatever changed).
    if (layout.filler.first >= 0)
    {
        QByteArray mine = layout.filler.bytes;
        // The rebuilt bytes at the same positions, so equal content that moved still counts as
        // differing here.
        QByteArray theirs = rebuilt.mid(layout.filler.first, mine.size());
        // Both layouts' section checksum positions are cleared in both copies, since either may
        // fall inside the filler and follows whatever changed.
        for (int checksum : {layout.sectionChecksum, again.sectionChecksum})
        {
            const int at = checksum - layout.filler.first;
            if (at >= 0 && at < mine.size() && at < theirs.size())
            {
                mine[at] = 0;
                theirs[at] = 0;
            }
        }
        if (!AllZero(mine) && mine != theirs)
            lines << where + PartText(layout.filler) + QStringLiteral(" hold data");
    }
}

// Names each base block range that holds a differing byte, naming it at most once: the inner loop
// stops at the first differing byte. Bytes listed in skipped never count, and byte 127 is in no
// range.
QStringList DifferingBaseParts(const QByteArray& loaded, const QByteArray& saved, const QList<int>& skipped)
{
    struct T_RANGE
    {
        int first;
        int last;
        QString name;
    };
    QList<T_RANGE> ranges = {{0, 7, QStringLiteral("the fixed header")}};
    for (SDWord page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        if (page == GUI_EDID_STANDARD_TIMINGS)
        {
            // Eight 2-byte entries: k = 0 covers bytes 38-39 and k = 7 covers bytes 52-53.
            for (int k = 0; k < 8; ++k)
                ranges.append({38 + 2 * k, 39 + 2 * k,
                               GetEdidBlockName(page) + QStringLiteral(", standard timing %1").arg(k + 1)});
        }
        else if (page == GUI_EDID_DETAILED_DESCRIPTORS)
        {
            // Four 18-byte slots: k = 0 covers 54-71 and k = 3 covers 108-125, named from the
            // loaded block.
            for (int k = 0; k < 4; ++k)
                ranges.append({54 + 18 * k, 71 + 18 * k, BaseDescriptorSlotName(k, loaded)});
        }
        else if (page == GUI_EDID_VERSION_REVISION)
        {
            ranges.append({18, 19, GetEdidBlockName(page)});
        }
        else
        {
            for (const CLASS_ADVANCED_EDID_WIDGET::T_RANGE& range :
                 CLASS_ADVANCED_EDID_WIDGET::PageRanges(page))
                ranges.append({range.first, range.last, GetEdidBlockName(page)});
        }
    }
    ranges.append({126, 126, QStringLiteral("the extension count")});
    QStringList parts;
    for (const T_RANGE& range : ranges)
    {
        for (int i = range.first; i <= range.last; ++i)
        {
            if (!skipped.contains(i) && At(loaded, i) != At(saved, i))
            {
                parts << range.name + QStringLiteral(" (") + BytesText(range.first, range.last) +
                             QLatin1Char(')');
                break;
            }
        }
    }
    return parts;
}

// Compares header bytes 1-3 one by one, then each loaded part, against the saved bytes at the same
// positions. Byte 0 and the checksum are not compared, and an absent padding part (first -1) is
// skipped.
QStringList DifferingCeaParts(const QByteArray& loaded, const QByteArray& saved)
{
    const T_CEA_LAYOUT layout = CeaLayout(loaded);
    QList<T_PART> parts;
    for (int byte : {1, 2, 3})
        parts << Part(loaded, byte, byte, CeaExtensionHeaderByteName(byte));
    parts << layout.blocks << layout.timings << layout.descriptors << layout.padding;
    QStringList names;
    for (const T_PART& part : parts)
    {
        if (part.first >= 0 && saved.mid(part.first, part.last - part.first + 1) != part.bytes)
            names << PartText(part);
    }
    return names;
}

// Compares header bytes 1-4, the data blocks and the filler at the same positions. The section
// checksum, taken from the loaded layout, is zeroed in both copies so it alone never names a part.
QStringList DifferingDisplayIdParts(const QByteArray& loaded, const QByteArray& saved)
{
    const T_DISPLAY_ID_LAYOUT layout = DisplayIdLayout(loaded);
    QList<T_PART> parts;
    for (int byte : {1, 2, 3, 4})
        parts << Part(loaded, byte, byte, DisplayIdSectionHeaderByteName(byte));
    parts << layout.blocks << layout.filler;
    QStringList names;
    for (const T_PART& part : parts)
    {
        if (part.first < 0)
            continue;
        const QByteArray there = saved.mid(part.first, part.last - part.first + 1);
        T_PART savedPart = part;
        savedPart.bytes = there;
        if (WithoutByte(savedPart, layout.sectionChecksum) != WithoutByte(part, layout.sectionChecksum))
            names << PartText(part);
    }
    return names;
}
} // namespace ADVANCED_MODE_REPORT

using namespace ADVANCED_MODE_REPORT;

// Positive entries of loadedExtensionNumbers pair in order with the CEA panes and negative ones
// with the DisplayID panes, so the nth CEA number goes with the nth CEA pane. The lines are added
// to loadFrame.
void CLASS_BACKEND_ADVANCED_MODE::DescribeRebuiltExtensions()
{
    if (advancedWidget.isNull())
        return;
    // Each extension is written as it was loaded until the user edits it;
    // what the rebuild after an edit would not write as loaded is told now.
    // The numbers are the extensions' places in the file.
    const QList<CLASS_ADVANCED_CEA_WIDGET*> ceaPanes = advancedWidget->GetCeaWidgets();
    const QList<CLASS_ADVANCED_DISPLAYID_WIDGET*> displayIdPanes = advancedWidget->GetDisplayIdWidgets();
    int ceaIndex = 0;
    int displayIdIndex = 0;
    for (int number : loadedExtensionNumbers)
    {
        // Reset for each extension; the assemble call sets it to false when the rebuilt content
        // would not fit.
        Bool fits = true;
        if (number > 0 && ceaIndex < ceaPanes.size())
        {
            CLASS_ADVANCED_CEA_WIDGET* pane = ceaPanes.at(ceaIndex++);
            const QByteArray rebuilt = AssembleCea(pane, fits, ASSEMBLE_REBUILT);
            DescribeRebuiltCea(pane->GetLoadedExtension(), rebuilt, fits,
                               QStringLiteral("CEA-861 extension %1: ").arg(number), loadFrame);
        }
        else if (number < 0 && displayIdIndex < displayIdPanes.size())
        {
            CLASS_ADVANCED_DISPLAYID_WIDGET* pane = displayIdPanes.at(displayIdIndex++);
            const QByteArray rebuilt = AssembleDisplayId(pane, fits, ASSEMBLE_REBUILT);
            DescribeRebuiltDisplayId(pane->GetLoadedExtension(), rebuilt, fits,
                                     QStringLiteral("DisplayID extension %1: ").arg(-number), loadFrame);
        }
    }
}

// load is the number the load was given; any mismatch with loadNumber means a newer load or a
// clear happened, so nothing is shown.
void CLASS_BACKEND_ADVANCED_MODE::ReportLoadLosses(quint64 load)
{
    // A later load or a clear makes this report obsolete.
    if (load != loadNumber || advancedWidget.isNull())
    {
        return;
    }
    // The EDID as the editors would save it now, compared block by block with the bytes as loaded.
    const QByteArray rebuilt = GetEdidData();
    const int ceaCount = static_cast<int>(advancedWidget->GetCeaWidgets().size());
    // Runs over every block of the loaded bytes, so a block missing from the rebuilt data compares
    // as changed.
    for (int b = 0; b * BLOCK_SIZE < loadedBytes.size(); ++b)
    {
        const QByteArray before = loadedBytes.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        const QByteArray after = rebuilt.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        if (before == after)
        {
            continue;
        }
        // Blocks 1 to ceaCount are taken as CEA extensions and later ones as DisplayID: with
        // ceaCount 1, block 2 is "DisplayID extension 1".
        const Bool displayId = b > ceaCount;
        const QString where = b == 0      ? QStringLiteral("Base block")
                              : displayId ? QStringLiteral("DisplayID extension %1").arg(b - ceaCount)
                                          : QStringLiteral("CEA-861 extension %1").arg(b);
        QStringList parts;
        if (b == 0)
        {
            // The bytes a line of the load already tells of (version,
            // extension count) are not told again.
            parts = DifferingBaseParts(before, after, loadToldBaseBytes);
        }
        else
        {
            parts = displayId ? DifferingDisplayIdParts(before, after) : DifferingCeaParts(before, after);
        }
        for (const QString& part : parts)
        {
            loadLosses << where + QStringLiteral(": ") + part + QStringLiteral(" is saved differently");
        }
        // Nothing but the checksums differs (a DisplayID section's own among
        // them): the block is written as loaded with its checksum repaired.
        const int sectionChecksum =
            displayId && static_cast<Byte>(before.at(2)) <= 121 ? 5 + static_cast<Byte>(before.at(2)) : -1;
        Bool onlyChecksums = true;
        // Stops before the last byte, the block checksum. Since the block differs somewhere, a
        // true result means the differences lie only in the checksums.
        for (int i = 0; i < BLOCK_SIZE - 1 && onlyChecksums; ++i)
        {
            onlyChecksums = i == sectionChecksum || before.at(i) == after.at(i);
        }
        if (onlyChecksums)
        {
            loadLosses << where + QStringLiteral(": the checksum is repaired");
        }
    }
    // With nothing to tell, no dialog is shown.
    if (loadCopy.isEmpty() && loadLosses.isEmpty() && loadHeld.isEmpty() && loadFrame.isEmpty())
    {
        return;
    }
    // Each non-empty group becomes a paragraph, in the order copies, losses, held parts, unedited
    // parts; the paragraphs are separated by a blank line.
    QStringList parts;
    if (!loadCopy.isEmpty())
    {
        parts << loadCopy;
    }
    if (!loadLosses.isEmpty())
    {
        parts << QStringLiteral(
                     "Some parts of this EDID cannot be kept by the editor; they will not be saved as "
                     "they were:\n- ") +
                     loadLosses.join(QStringLiteral("\n- "));
    }
    if (!loadHeld.isEmpty())
    {
        parts << QStringLiteral(
                     "Some parts of this EDID cannot be shown whole by their editors; they are saved as "
                     "they were until you edit them:\n- ") +
                     loadHeld.join(QStringLiteral("\n- "));
    }
    if (!loadFrame.isEmpty())
    {
        parts << QStringLiteral(
                     "Some parts of this EDID have no editor; they are saved as they were until you edit "
                     "the extension that holds them:\n- ") +
                     loadFrame.join(QStringLiteral("\n- "));
    }
    // Shown as a warning only when something will be lost on saving; otherwise it is information.
    DialogsTell(advancedWidget->window(),
                loadLosses.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, TITLE_LOAD,
                parts.join(QStringLiteral("\n\n")));
}
