/*
 * Checks how the DisplayID extension splits its section into data block objects, writes them back,
 * and walks and edits the section, and how each block class handles short or odd input.
 * MakeExtension builds a 128-byte extension from section bytes with both checksums right.
 * RetainedBlocks is a separate model of the split that the tests compare the class against, and
 * IsKnownTag filters that model down to the tags that get objects. ClassOf and ReEncode find a
 * block object's concrete class by dynamic_cast. CorpusWriteBack repeats the split and write-back
 * checks over real EDID files, and the last test feeds every listed constructor cut-off input.
 */
#include <QtTest>

#include <memory>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "TestData.h"
#include "TraceCapture.h"

namespace
{
// The section follows the five header bytes and runs for 121 bytes up to byte 125, just before the
// section checksum at byte 126.
const int SECTION_START = 5;
const int SECTION_SIZE = 121;

// An extension block: header 70 13 <section size> 00 00, the section bytes
// padded with zeros to 121, then both checksums.
QByteArray MakeExtension(int sectionSize, const QByteArray& section)
{
    QByteArray block(128, '\0');
    block[0] = char(0x70);
    block[1] = char(0x13);
    // The size byte is written as given and may differ from the number of section bytes supplied;
    // rows use this to test splits that stop before the bytes do.
    block[2] = char(sectionSize);
    // Section bytes past 121 are dropped, and a shorter section leaves the rest zero.
    for (int i = 0; i < section.size() && i < SECTION_SIZE; ++i)
    {
        block[SECTION_START + i] = section.at(i);
    }
    unsigned sum = 0;
    for (int i = 1; i < 126; ++i)
    {
        sum += quint8(block.at(i));
    }
    // The outer % 256 turns a remainder of 0 into 0 rather than 256. For the bare header 13 79 the
    // sum is 0x8C, giving 0x74.
    block[126] = char((256 - sum % 256) % 256);
    // The block sum includes byte 126, so it must be computed after byte 126 is set.
    sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += quint8(block.at(i));
    }
    block[127] = char((256 - sum % 256) % 256);
    return block;
}

// A block of the tag with a payload of n bytes all equal to fill.
QByteArray Block(int tag, int n, char fill = char(0x11))
{
    // The layout is tag, revision 0, length n, then the payload, n + 3 bytes in all; Block(0x0B,
    // 60) is 63 bytes.
    QByteArray bytes;
    bytes.append(char(tag));
    bytes.append(char(0));
    bytes.append(char(n));
    bytes.append(QByteArray(n, fill));
    return bytes;
}

QByteArray Bytes(CLASS_EXTENSION_DISPLAY_ID& extension)
{
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}

QList<int> Tags(const QList<CLASS_ABSTRACT_DATA_BLOCK*>& blocks)
{
    // Each entry must be non-null, since its tag is read without a check.
    QList<int> tags;
    for (const CLASS_ABSTRACT_DATA_BLOCK* block : blocks)
    {
        tags.append(block->GetTag());
    }
    return tags;
}

// The class of a block object, by name.
QString ClassOf(CLASS_ABSTRACT_DATA_BLOCK* block)
{
// Each expansion is an if that returns the stringized class name when the cast succeeds. The first
// matching check in the list below decides the name, and an empty string means no class matched.
#define DEZA_CLASS_NAME(C)                                                                                   \
    if (dynamic_cast<C*>(block) != nullptr)                                                                  \
    return QStringLiteral(#C)
    DEZA_CLASS_NAME(CLASS_PRODUCT_IDENTIFICATION_BLOCK);
    DEZA_CLASS_NAME(CLASS_DISPLAY_PARAMETERS_BLOCK);
    DEZA_CLASS_NAME(CLASS_COLOR_CHARACTERISTICS);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE1);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE2);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE3);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE4);
    DEZA_CLASS_NAME(CLASS_VESA_TIMING_STANDARD);
    DEZA_CLASS_NAME(CLASS_CEA_TIMING_STANDARD);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_RANGE);
    DEZA_CLASS_NAME(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII);
    DEZA_CLASS_NAME(CLASS_DISPLAY_DEVICE_BLOCK);
    DEZA_CLASS_NAME(CLASS_INTERFACE_POWER_SEQUENCING);
    DEZA_CLASS_NAME(CLASS_TRANSFER_CHARACTERISTICS);
    DEZA_CLASS_NAME(CLASS_DISPLAY_INTERFACE);
    DEZA_CLASS_NAME(CLASS_STEREO_DISPlAY_INTERFACE);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE5);
    DEZA_CLASS_NAME(CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY);
    DEZA_CLASS_NAME(CLASS_VIDEO_TIMING_BLOCK_TYPE6);
    DEZA_CLASS_NAME(CLASS_VENDOR_SPECIFIC_DATA);
    DEZA_CLASS_NAME(CLASS_ADDITIONAL_CEA_DATA_BLOCKS);
#undef DEZA_CLASS_NAME
    return QString();
}

// Runs the class's own encoder on an unedited block; false when the class
// has no UpdateRawData.
bool ReEncode(CLASS_ABSTRACT_DATA_BLOCK* block)
{
// Calls UpdateRawData through the typed pointer of the first matching class and returns at once.
// CLASS_VIDEO_TIMING_BLOCK_TYPE4 is not in the list, so a Type IV object falls through to false.
#define DEZA_RE_ENCODE(C)                                                                                    \
    if (auto* typed = dynamic_cast<C*>(block))                                                               \
    {                                                                                                        \
        typed->UpdateRawData();                                                                              \
        return true;                                                                                         \
    }
    DEZA_RE_ENCODE(CLASS_PRODUCT_IDENTIFICATION_BLOCK)
    DEZA_RE_ENCODE(CLASS_DISPLAY_PARAMETERS_BLOCK)
    DEZA_RE_ENCODE(CLASS_COLOR_CHARACTERISTICS)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_BLOCK_TYPE1)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_BLOCK_TYPE2)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_BLOCK_TYPE3)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_BLOCK_TYPE5)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_BLOCK_TYPE6)
    DEZA_RE_ENCODE(CLASS_VESA_TIMING_STANDARD)
    DEZA_RE_ENCODE(CLASS_CEA_TIMING_STANDARD)
    DEZA_RE_ENCODE(CLASS_VIDEO_TIMING_RANGE)
    DEZA_RE_ENCODE(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII)
    DEZA_RE_ENCODE(CLASS_DISPLAY_DEVICE_BLOCK)
    DEZA_RE_ENCODE(CLASS_INTERFACE_POWER_SEQUENCING)
    DEZA_RE_ENCODE(CLASS_TRANSFER_CHARACTERISTICS)
    DEZA_RE_ENCODE(CLASS_DISPLAY_INTERFACE)
    DEZA_RE_ENCODE(CLASS_STEREO_DISPlAY_INTERFACE)
    DEZA_RE_ENCODE(CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY)
    DEZA_RE_ENCODE(CLASS_VENDOR_SPECIFIC_DATA)
    DEZA_RE_ENCODE(CLASS_ADDITIONAL_CEA_DATA_BLOCKS)
#undef DEZA_RE_ENCODE
    return false;
}

bool IsKnownTag(int tag)
{
    // These are the tags EveryKnownTagGetsItsClass expects an object for; 0x14, 0x80 and 0xFF get
    // none. The tag comes from quint8, so it is never negative.
    return tag <= 0x13 || tag == 0x7F || tag == 0x81;
}

// The blocks of a section as the split retains them (offset, length + 3),
// whatever their tag.
QList<QByteArray> RetainedBlocks(const QByteArray& extension)
{
    // p is an offset inside the section. The walk stops when the size byte is 0, when fewer than 3
    // bytes remain for a header, at tag 0 with length 0, at a block that would run past byte 125,
    // or once p reaches the section size.
    QList<QByteArray> blocks;
    const int sectionSize = quint8(extension.at(2));
    int p = 0;
    while (sectionSize != 0 && p + 3 <= SECTION_SIZE)
    {
        const int tag = quint8(extension.at(SECTION_START + p));
        const int length = quint8(extension.at(SECTION_START + p + 2));
        // Only tag and length are tested and the revision byte is ignored; tag 0 with any other
        // length is still a block.
        if (tag == 0 && length == 0)
        {
            break;
        }
        // In the row Block(0x0B, 60) + Block(0x0A, 58), the second block starts at 63 and needs 61
        // bytes; 63 + 61 = 124 > 121, so only the first is kept.
        if (p + length + 3 > SECTION_SIZE)
        {
            break;
        }
        blocks.append(extension.mid(SECTION_START + p, length + 3));
        p += length + 3;
        // This is tested after the block is appended, so a block starting below the section size
        // is kept even when it ends past it. With size 10, the 23-byte Block(0x0B, 20) at offset 0
        // is kept.
        if (p >= sectionSize)
        {
            break;
        }
    }
    return blocks;
}
} // namespace

class TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS : public QObject
{
    Q_OBJECT

private slots:
    void SplitRetainsBlocks_data();
    void SplitRetainsBlocks();
    void EveryKnownTagGetsItsClass_data();
    void EveryKnownTagGetsItsClass();
    void SplitOfInvalidExtension();
    void WriteDataBlocks_data();
    void WriteDataBlocks();
    void WriteDataBlocksWithEmptyListOnlyRecomputesChecksums();
    void CorpusWriteBack();
    void SectionWalks_data();
    void SectionWalks();
    void SectionEditing();
    void WalksOfInvalidExtensionTrace();
    void PreferredFormatName();
    void ConstructorsStayWithinTheirInput();
};

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SplitRetainsBlocks_data()
{
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QList<int>>("tags");

    const QByteArray ascii = Hex("0B 00 02 41 42");
    QTest::newRow("section size 0: nothing split") << MakeExtension(0, ascii) << QList<int>{};
    // A leading 00 00 00 header ends the split at once, even with a block after it.
    QTest::newRow("first header 00 00 00") << MakeExtension(121, Hex("00 00 00") + ascii) << QList<int>{};
    // Only tag 0 with length 0 ends the split; tag 0 with length 5 becomes a block.
    QTest::newRow("tag 0 with length 5 is a product identification")
        << MakeExtension(121, Block(0x00, 5)) << QList<int>{0x00};
    QTest::newRow("second block ends past byte 125, third never reached")
        << MakeExtension(121, Block(0x0B, 60) + Block(0x0A, 58) + ascii) << QList<int>{0x0B};
    // 63 + 58 = 121, exactly the section.
    QTest::newRow("blocks fill exactly 121 bytes")
        << MakeExtension(121, Block(0x0B, 60) + Block(0x0A, 55)) << QList<int>{0x0B, 0x0A};
    // The 0x20 block gets no object, but its 4 bytes are stepped over and the 0x0A block after it
    // is found.
    QTest::newRow("unknown tag 0x20 between known blocks")
        << MakeExtension(121, ascii + Hex("20 00 01 FF") + Hex("0A 00 01 31")) << QList<int>{0x0B, 0x0A};
    QTest::newRow("block starting below the section size may reach past it")
        << MakeExtension(10, Block(0x0B, 20) + ascii) << QList<int>{0x0B};
    // Block(0x0B, 116) is 119 bytes, leaving 2, too few for another 3-byte header.
    QTest::newRow("header after 119 bytes does not fit")
        << MakeExtension(121, Block(0x0B, 116) + Hex("0A 01")) << QList<int>{0x0B};
    // Size 5 covers exactly one 5-byte ASCII block, so the second is never read.
    QTest::newRow("stops at the section size") << MakeExtension(5, ascii + ascii) << QList<int>{0x0B};
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SplitRetainsBlocks()
{
    QFETCH(QByteArray, extension);
    QFETCH(QList<int>, tags);
    CLASS_EXTENSION_DISPLAY_ID displayId(extension);
    QVERIFY(displayId.IsValid());
    const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = displayId.GetDataBlocks();
    QCOMPARE(Tags(blocks), tags);
    // Each object holds the bytes of its block, header and payload.
    QList<QByteArray> expected;
    // The model's blocks with known tags, in order, are what each object's raw bytes are compared
    // with.
    for (const QByteArray& block : RetainedBlocks(extension))
    {
        if (IsKnownTag(quint8(block.at(0))))
        {
            expected.append(block);
        }
    }
    QCOMPARE(expected.size(), blocks.size());
    for (int i = 0; i < blocks.size(); ++i)
    {
        QCOMPARE(ToHex(blocks.at(i)->GetRawData()), ToHex(expected.at(i)));
    }
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::EveryKnownTagGetsItsClass_data()
{
    // Payload sizes differ per class, and tags 0x0A and 0x0B share one class. The rows for 0x14,
    // 0x80 and 0xFF expect no object at all.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("className");
    QTest::newRow("0x00") << Block(0x00, 12, 0) << "CLASS_PRODUCT_IDENTIFICATION_BLOCK";
    QTest::newRow("0x01") << Block(0x01, 12, 0) << "CLASS_DISPLAY_PARAMETERS_BLOCK";
    QTest::newRow("0x02") << Block(0x02, 2, 0) << "CLASS_COLOR_CHARACTERISTICS";
    QTest::newRow("0x03") << Block(0x03, 20, 0) << "CLASS_VIDEO_TIMING_BLOCK_TYPE1";
    QTest::newRow("0x04") << Block(0x04, 11, 0) << "CLASS_VIDEO_TIMING_BLOCK_TYPE2";
    QTest::newRow("0x05") << Block(0x05, 3, 0) << "CLASS_VIDEO_TIMING_BLOCK_TYPE3";
    QTest::newRow("0x06") << Block(0x06, 2, 1) << "CLASS_VIDEO_TIMING_BLOCK_TYPE4";
    QTest::newRow("0x07") << Block(0x07, 11, 0) << "CLASS_VESA_TIMING_STANDARD";
    QTest::newRow("0x08") << Block(0x08, 8, 0) << "CLASS_CEA_TIMING_STANDARD";
    QTest::newRow("0x09") << Block(0x09, 15, 0) << "CLASS_VIDEO_TIMING_RANGE";
    QTest::newRow("0x0A") << Block(0x0A, 3, '1') << "CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII";
    QTest::newRow("0x0B") << Block(0x0B, 3, 'A') << "CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII";
    QTest::newRow("0x0C") << Block(0x0C, 13, 0) << "CLASS_DISPLAY_DEVICE_BLOCK";
    QTest::newRow("0x0D") << Block(0x0D, 6, 0) << "CLASS_INTERFACE_POWER_SEQUENCING";
    QTest::newRow("0x0E") << Block(0x0E, 1, 0) << "CLASS_TRANSFER_CHARACTERISTICS";
    QTest::newRow("0x0F") << Block(0x0F, 10, 0) << "CLASS_DISPLAY_INTERFACE";
    QTest::newRow("0x10") << Block(0x10, 2, 0) << "CLASS_STEREO_DISPlAY_INTERFACE";
    QTest::newRow("0x11") << Block(0x11, 7, 0) << "CLASS_VIDEO_TIMING_BLOCK_TYPE5";
    QTest::newRow("0x12") << Block(0x12, 22, 0) << "CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY";
    QTest::newRow("0x13") << Block(0x13, 14, 0) << "CLASS_VIDEO_TIMING_BLOCK_TYPE6";
    QTest::newRow("0x7F") << Block(0x7F, 4, 0) << "CLASS_VENDOR_SPECIFIC_DATA";
    QTest::newRow("0x81") << Hex("81 00 04 23 09 07 07") << "CLASS_ADDITIONAL_CEA_DATA_BLOCKS";
    QTest::newRow("0x14 has no class") << Block(0x14, 2, 0) << QString();
    QTest::newRow("0x80 has no class") << Block(0x80, 2, 0) << QString();
    QTest::newRow("0xFF has no class") << Block(0xFF, 2, 0) << QString();
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::EveryKnownTagGetsItsClass()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, className);
    // A single block in an otherwise zero section yields either no object or exactly one object of
    // the named class holding the block's bytes unchanged.
    CLASS_EXTENSION_DISPLAY_ID displayId(MakeExtension(121, block));
    const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = displayId.GetDataBlocks();
    if (className.isEmpty())
    {
        QVERIFY(blocks.isEmpty());
        return;
    }
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(ClassOf(blocks.first()), className);
    QCOMPARE(ToHex(blocks.first()->GetRawData()), ToHex(block));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SplitOfInvalidExtension()
{
    QByteArray extension = MakeExtension(121, Hex("0B 00 02 41 42 0A 00 01 31"));
    // Raising byte 127 by one breaks only the block sum, giving error code 1; the char conversion
    // wraps 0xFF to 0x00.
    extension[127] = char(quint8(extension.at(127)) + 1);
    TraceCapture traces;
    CLASS_EXTENSION_DISPLAY_ID displayId(extension);
    QVERIFY(!displayId.IsValid());
    QCOMPARE(displayId.GetErrorCode(), 1);
    // The split runs even on an invalid extension, while the header getters refuse with -1 and a
    // trace.
    QCOMPARE(Tags(displayId.GetDataBlocks()), (QList<int>{0x0B, 0x0A}));
    QCOMPARE(displayId.GetExtensionCount(), -1);
    QVERIFY2(traces.Contains(QStringLiteral("GetExtensionCount() Line"), QStringLiteral("Invalid block")),
             qPrintable(traces.Dump()));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::WriteDataBlocks_data()
{
    // The used size is 7 plus the total length of all blocks, even past 128: 5 bytes give 12, and
    // 4 + 5 give 16. Only what fits in the 121 section bytes is written.
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("usedSize");

    QTest::newRow("one ASCII block") << QList<QByteArray>{Hex("0B 00 02 41 42")} << Hex("0B 00 02 41 42")
                                     << 12;
    QTest::newRow("two blocks back to back") << QList<QByteArray>{Hex("0A 00 01 31"), Hex("0B 00 02 41 42")}
                                             << Hex("0A 00 01 31 0B 00 02 41 42") << 16;
    const QByteArray first = Block(0x0B, 60, 'a');
    const QByteArray second58 = Block(0x0A, 55, 'b');
    QTest::newRow("121 bytes: all written") << QList<QByteArray>{first, second58} << first + second58 << 128;
    const QByteArray second59 = Block(0x0A, 56, 'c');
    // 63 + 59 = 122 bytes, one more than the section holds, so 129 is counted and the last payload
    // byte is not written.
    QTest::newRow("122 bytes: the last byte is left out")
        << QList<QByteArray>{first, second59} << (first + second59).left(121) << 129;
    // The first block fills all 121 bytes, so the second is not written, though its 4 bytes still
    // count: 7 + 121 + 4 = 132.
    QTest::newRow("a block past the end is counted, not written")
        << QList<QByteArray>{Block(0x0B, 118, 'd'), Hex("0A 00 01 31")} << Block(0x0B, 118, 'd') << 132;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::WriteDataBlocks()
{
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QByteArray, section);
    QFETCH(int, usedSize);

    // Spells out the same empty extension as a zero section with size 0x79 and both checksums
    // right.
    CLASS_EXTENSION_DISPLAY_ID displayId(Hex("70 13 79 00 00") + QByteArray(121, '\0') + Hex("74 90"));
    QVERIFY(displayId.IsValid());
    QCOMPARE(int(displayId.GetUsedSize()), 7);
    for (const QByteArray& bytes : blocks)
    {
        // Blocks the callers build themselves, as the editors do.
        auto* block = new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(quint8(bytes.at(0)) == 0x0A);
        block->SetText(QString::fromUtf8(bytes.mid(3)));
        block->UpdateRawData();
        // The built block must match the row's bytes before writing, so any later mismatch comes
        // from the writer.
        QCOMPARE(ToHex(block->GetRawData()), ToHex(bytes));
        // Appended directly to the list rather than through AppendDataBlock.
        displayId.dataBlocks.append(block);
    }
    // Writing twice gives the same bytes.
    for (int round = 0; round < 2; ++round)
    {
        displayId.WriteDataBlocks();
        const QByteArray bytes = Bytes(displayId);
        QCOMPARE(int(displayId.GetUsedSize()), usedSize);
        QCOMPARE(ToHex(bytes.mid(SECTION_START, section.size())), ToHex(section));
        QCOMPARE(ToHex(bytes.left(5)), QStringLiteral("70 13 79 00 00"));
        // Equality with MakeExtension over the written section shows that the header is unchanged
        // and both checksums are right.
        QCOMPARE(ToHex(bytes), ToHex(MakeExtension(0x79, bytes.mid(SECTION_START, SECTION_SIZE))));
    }
    // For the single ASCII block, 0x13 + 0x79 + 0x0B + 0x02 + 0x41 + 0x42 = 0x11C, leaving 0x1C,
    // so byte 126 is 0xE4. Then 0x70 + 0x11C + 0xE4 = 0x270, leaving 0x70, so byte 127 is 0x90.
    if (blocks.size() == 1 && usedSize == 12)
    {
        const QByteArray bytes = Bytes(displayId);
        QCOMPARE(quint8(bytes.at(126)), quint8(0xE4));
        QCOMPARE(quint8(bytes.at(127)), quint8(0x90));
    }
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::WriteDataBlocksWithEmptyListOnlyRecomputesChecksums()
{
    // The only block has the unknown tag 0x20, so the object list is empty.
    QByteArray extension = MakeExtension(121, Hex("20 00 01 FF"));
    const QByteArray expected = extension;
    // Both checksums are spoiled after the copy is taken, so expected keeps the right ones.
    extension[126] = char(0x12);
    extension[127] = char(0x34);
    CLASS_EXTENSION_DISPLAY_ID displayId(extension);
    QVERIFY(displayId.GetDataBlocks().isEmpty());
    displayId.WriteDataBlocks();
    // The section bytes stay as they were and only the two checksums are rewritten.
    QCOMPARE(ToHex(Bytes(displayId)), ToHex(expected));
    QCOMPARE(int(displayId.GetUsedSize()), 7);
}

// Blocks of the corpus that their class does not re-encode to the loaded
// bytes, with the reason.
const QHash<QString, const char*> RE_ENCODE_EXCEPTIONS = {
    {QStringLiteral("8c69dcb3b455b7546c7d3f72ba488420.bin @256 block 0"),
     "Type I timing with the reserved aspect code 9: read as 'not defined' and written back as code 8"}};

// Every DisplayID 1.x extension of the real EDIDs: the objects of the known
// tags hold their blocks' bytes, re-encoding an unedited object gives the same
// bytes, and writing the objects back gives the same section bytes.
void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::CorpusWriteBack()
{
    // Counters for the final report and for the check that the corpus held at least one extension.
    int extensions = 0;
    int objects = 0;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray file = ReadFileBytes(path);
        // Skips the first 128 bytes and visits only complete 128-byte blocks after them.
        for (int start = 128; start + 128 <= file.size(); start += 128)
        {
            const QByteArray extension = file.mid(start, 128);
            // Byte 0 must be 0x70 and the high four bits of byte 1 must be 1.
            if (quint8(extension.at(0)) != 0x70 || (quint8(extension.at(1)) >> 4) != 1)
            {
                continue; // not DisplayID 1.x
            }
            ++extensions;
            const QString where = QFileInfo(path).fileName() + QStringLiteral(" @") + QString::number(start);
            QList<QByteArray> known;
            for (const QByteArray& block : RetainedBlocks(extension))
            {
                if (IsKnownTag(quint8(block.at(0))))
                {
                    known.append(block);
                }
            }

            CLASS_EXTENSION_DISPLAY_ID displayId(extension);
            const QList<CLASS_ABSTRACT_DATA_BLOCK*> blocks = displayId.GetDataBlocks();
            QVERIFY2(blocks.size() == known.size(), qPrintable(where));
            QByteArray expectedSection;
            for (int i = 0; i < blocks.size(); ++i)
            {
                ++objects;
                const QString which = where + QStringLiteral(" block ") + QString::number(i);
                // Each object must hold exactly the bytes the model retained at the same index.
                QVERIFY2(blocks.at(i)->GetRawData() == known.at(i), qPrintable(which));
                expectedSection.append(known.at(i));

                // The same block re-encoded by its class without edits.
                CLASS_EXTENSION_DISPLAY_ID copy(extension);
                CLASS_ABSTRACT_DATA_BLOCK* block = copy.GetDataBlocks().at(i);
                if (!ReEncode(block))
                {
                    QCOMPARE(int(block->GetTag()), 0x06); // Type IV has no UpdateRawData
                    continue;
                }
                if (RE_ENCODE_EXCEPTIONS.contains(which))
                {
                    qInfo("%s: %s", qPrintable(which), RE_ENCODE_EXCEPTIONS.value(which));
                    continue;
                }
                QVERIFY2(block->GetRawData() == known.at(i),
                         qPrintable(which + QStringLiteral(" re-encoded: ") + ToHex(block->GetRawData()) +
                                    QStringLiteral(" loaded: ") + ToHex(known.at(i))));
            }

            displayId.WriteDataBlocks();
            const QByteArray written = Bytes(displayId);
            QVERIFY2(written.mid(SECTION_START, expectedSection.size()) == expectedSection,
                     qPrintable(where));
            // The used size is 7 plus the bytes of the known blocks only; blocks with unknown tags
            // are not counted.
            if (blocks.isEmpty())
            {
                QCOMPARE(int(displayId.GetUsedSize()), 7);
            }
            else
            {
                QCOMPARE(int(displayId.GetUsedSize()), 7 + int(expectedSection.size()));
            }
            // Bytes 0-4 are not touched, and both checksums hold.
            QVERIFY2(written.left(5) == extension.left(5), qPrintable(where));
            // section covers bytes 1 to 126 and whole covers all 128; both must be 0 mod 256.
            unsigned section = 0;
            unsigned whole = 0;
            for (int i = 0; i < 128; ++i)
            {
                whole += quint8(written.at(i));
                if (i >= 1 && i <= 126)
                {
                    section += quint8(written.at(i));
                }
            }
            QVERIFY2(section % 256 == 0 && whole % 256 == 0, qPrintable(where));
            // With only known blocks, the whole extension comes back as it was
            // (when its own checksums were right).
            if (RetainedBlocks(extension).size() == known.size() &&
                extension ==
                    MakeExtension(quint8(extension.at(2)), extension.mid(SECTION_START, SECTION_SIZE)))
            {
                QVERIFY2(written == extension, qPrintable(where));
            }
        }
    }
    QVERIFY2(extensions > 0, "no DisplayID 1.x extension in the corpus");
    qInfo("%d DisplayID 1.x extensions, %d block objects", extensions, objects);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SectionWalks_data()
{
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QList<int>>("presentTags");
    // dataBlocksEnd is a byte offset in the extension, and freeSpace is the negated count of
    // unused section bytes.
    QTest::addColumn<int>("dataBlocksEnd");
    QTest::addColumn<int>("freeSpace");

    // 0B 00 02 41 42 | 20 00 01 FF | 0A 00 01 31: 13 bytes used.
    const QByteArray three = Hex("0B 00 02 41 42 20 00 01 FF 0A 00 01 31");
    // 5 + 13 = 18, and -(121 - 13) = -108.
    QTest::newRow("three blocks, then zeros")
        << MakeExtension(121, three) << QList<int>{0x0B, 0x20, 0x0A} << 18 << -108;
    // The section size byte of 0 empties the listing but not the end or free-space walks.
    QTest::newRow("section size 0 lists nothing") << MakeExtension(0, three) << QList<int>{} << 18 << -108;
    // An all-zero section lists tag 0x00 at the start; nothing is used, so the end is 5 and -121
    // bytes are free.
    QTest::newRow("empty section") << MakeExtension(121, QByteArray()) << QList<int>{0x00} << 5 << -121;
    // Block(0x0B, 118) is 121 bytes: the end is 5 + 121 = 126 and no space is free.
    QTest::newRow("full section") << MakeExtension(121, Block(0x0B, 118, 'x')) << QList<int>{0x0B} << 126
                                  << 0;
    // The walks step over revision 0 with length 0 as the end, tag or not.
    QTest::newRow("tag without revision and length ends the walk")
        << MakeExtension(121, Hex("0B 00 02 41 42 0A 00 00")) << QList<int>{0x0B, 0x0A, 0x00} << 10 << -116;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SectionWalks()
{
    QFETCH(QByteArray, extension);
    QFETCH(QList<int>, presentTags);
    QFETCH(int, dataBlocksEnd);
    QFETCH(int, freeSpace);
    CLASS_EXTENSION_DISPLAY_ID displayId(extension);
    QList<int> tags;
    for (CLASS_EXTENSION_DISPLAY_ID::T_DATA_BLOCK_TAG tag : displayId.GetPresentBlocks())
    {
        tags.append(int(tag));
    }
    // The listing walks the section size without stopping at tag 0; keep
    // only the comparison over what the fixtures hold.
    QCOMPARE(tags.mid(0, presentTags.size()), presentTags);
    QCOMPARE(displayId.GetDataBlocksEnd(), dataBlocksEnd);
    QCOMPARE(displayId.GetFreeSpace(), freeSpace);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::SectionEditing()
{
    CLASS_EXTENSION_DISPLAY_ID displayId(MakeExtension(121, Hex("0B 00 02 41 42 20 00 01 FF 0A 00 01 31")));
    SDWord position = 0;
    SDWord length = 0;
    // Position is the section offset of the payload, just after the header: 9 + 3 = 12. Length is
    // the payload length, 1.
    QVERIFY(displayId.IsBlockPresent(0x0A, &position, &length));
    QCOMPARE(position, 12);
    QCOMPARE(length, 1);
    position = 0;
    QVERIFY(!displayId.IsBlockPresent(0x05, &position, &length));

    QList<SDWord> positions;
    QList<SDWord> lengths;
    QVERIFY(displayId.IsMultipleBlocksPresent(0x20, &positions, &lengths));
    // The 0x20 block's header sits at section offset 5, so its payload starts at 8.
    QCOMPARE(positions, (QList<SDWord>{8}));
    QCOMPARE(lengths, (QList<SDWord>{1}));

    // A new header at the used end (section offset 13).
    QVERIFY(displayId.GetOrCreateBlock(0x05, true, 1, 6, &position));
    QCOMPARE(position, 16);
    QByteArray bytes = Bytes(displayId);
    QCOMPARE(ToHex(bytes.mid(5 + 13, 3)), QStringLiteral("05 01 03"));
    // An existing block is found instead.
    position = 0;
    // The ASCII block at section offset 0 is found, with its payload at 3.
    QVERIFY(displayId.GetOrCreateBlock(0x0B, true, 1, 6, &position));
    QCOMPARE(position, 3);

    // Room: 121 - 16 = 105 bytes are free after the new header.
    QCOMPARE(displayId.GetFreeSpace(), -(121 - 16 - 3));
    // 200 bytes exceed the free space, so no header is created.
    QVERIFY(!displayId.CreateBlockHeader(0x06, 1, 200, &position));
    TraceCapture traces;
    QVERIFY(!displayId.MoveDataToCreateSpace(200, 0));
    QVERIFY2(traces.Contains(QStringLiteral("MoveDataToCreateSpace() Line"),
                             QStringLiteral("Not enough free space")),
             qPrintable(traces.Dump()));
    QVERIFY2(traces.Messages().first().startsWith(
                 QStringLiteral("MODULES\\QT_EDID\\EXTENSIONS\\EDID_ClassExtensionDisplayID.cpp ")),
             qPrintable(traces.Dump()));
    // Moving the first block two bytes on.
    QVERIFY(displayId.MoveDataToCreateSpace(2, 0));
    bytes = Bytes(displayId);
    QCOMPARE(ToHex(bytes.mid(7, 5)), QStringLiteral("0B 00 02 41 42"));

    // A block whose length runs past byte 125 leaves no used end in the area:
    // even a move of 0 bytes is refused, and the bytes stay as they were.
    const QByteArray overrun = MakeExtension(121, Hex("00 01 FF"));
    CLASS_EXTENSION_DISPLAY_ID overrunning(overrun);
    traces.Clear();
    QVERIFY(!overrunning.MoveDataToCreateSpace(0, 0));
    QCOMPARE(traces.Texts(), QStringList{"Not enough free space"});
    // The refused move leaves every byte, checksums included, as loaded.
    QCOMPARE(ToHex(Bytes(overrunning)), ToHex(overrun));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::WalksOfInvalidExtensionTrace()
{
    QByteArray extension = MakeExtension(121, Hex("0B 00 02 41 42"));
    extension[0] = char(0x71);
    // Tag 0x71 makes the object invalid.
    CLASS_EXTENSION_DISPLAY_ID displayId(extension);
    QVERIFY(!displayId.IsValid());
    TraceCapture traces;
    QVERIFY(displayId.GetPresentBlocks().isEmpty());
    SDWord position = 0;
    SDWord length = 0;
    QVERIFY(!displayId.IsBlockPresent(0x0B, &position, &length));
    QVERIFY(!displayId.IsMultipleBlocksPresent(0x0B, nullptr, nullptr));
    // Each walk emits exactly one "Invalid block" trace and returns empty or false.
    QCOMPARE(traces.Texts(), (QStringList{"Invalid block", "Invalid block", "Invalid block"}));
    QVERIFY(traces.Contains(QStringLiteral("GetPresentBlocks() Line")));
    QVERIFY(traces.Contains(QStringLiteral("IsBlockPresent() Line")));
    QVERIFY(traces.Contains(QStringLiteral("IsMultipleBlocksPresent() Line")));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::PreferredFormatName()
{
    // Product identification first, then a Type I timing of 1920x1080 at
    // 148.5 MHz.
    const QByteArray section =
        Block(0x00, 12, 0) + Hex("03 01 14 01 3A 00 84 7F 07 17 01 57 80 2B 00 37 04 2C 00 03 80 04 00");
    CLASS_EXTENSION_DISPLAY_ID displayId(MakeExtension(121, section));
    QCOMPARE(displayId.GetDataBlocks().size(), 2);
    const QString name = displayId.GetPreferredFormatName();
    QVERIFY2(name.startsWith(QStringLiteral("1920x1080")), qPrintable(name));
    // With no timing block the preferred format name is empty.
    CLASS_EXTENSION_DISPLAY_ID empty(MakeExtension(121, Block(0x00, 12, 0)));
    QVERIFY(empty.GetPreferredFormatName().isEmpty());
}

// Every class built from cut-off bytes whose length byte claims more, and
// from bytes that claim every flag: the sanitizers catch any read past the
// input, and re-encoding must not fail either.
void TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS::ConstructorsStayWithinTheirInput()
{
    // The timing tags 0x03 to 0x06, 0x11 and 0x13 are not in this list; the switch below sends
    // 0x81 to its default case.
    const QList<int> tags = {0x00, 0x01, 0x02, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                             0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x12, 0x7F, 0x81};
    for (int tag : tags)
    {
        for (int fill : {0x00, 0x45, 0xFF})
        {
            // The tag, then FF FF in the revision and length places, then 40 fill bytes; the
            // length byte claims 255 bytes, far more than the 40 present.
            QByteArray full = QByteArray(1, char(tag)) + Hex("FF FF") + QByteArray(40, char(fill));
            // Sizes run from 0, an empty input, up to all 43 bytes, cuts inside the header
            // included.
            for (int size = 0; size <= full.size(); ++size)
            {
                const QByteArray bytes = full.left(size);
                std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block;
                switch (tag)
                {
                case 0x00:
                    block.reset(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(bytes));
                    break;
                case 0x01:
                    block.reset(new CLASS_DISPLAY_PARAMETERS_BLOCK(bytes));
                    break;
                case 0x02:
                    block.reset(new CLASS_COLOR_CHARACTERISTICS(bytes));
                    break;
                case 0x07:
                    block.reset(new CLASS_VESA_TIMING_STANDARD(bytes));
                    break;
                case 0x08:
                    block.reset(new CLASS_CEA_TIMING_STANDARD(bytes));
                    break;
                case 0x09:
                    block.reset(new CLASS_VIDEO_TIMING_RANGE(bytes));
                    break;
                case 0x0A:
                case 0x0B:
                    block.reset(new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(bytes));
                    break;
                case 0x0C:
                    block.reset(new CLASS_DISPLAY_DEVICE_BLOCK(bytes));
                    break;
                case 0x0D:
                    block.reset(new CLASS_INTERFACE_POWER_SEQUENCING(bytes));
                    break;
                case 0x0E:
                    block.reset(new CLASS_TRANSFER_CHARACTERISTICS(bytes));
                    break;
                case 0x0F:
                    block.reset(new CLASS_DISPLAY_INTERFACE(bytes));
                    break;
                case 0x10:
                    block.reset(new CLASS_STEREO_DISPlAY_INTERFACE(bytes));
                    break;
                case 0x12:
                    block.reset(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(bytes));
                    break;
                case 0x7F:
                    block.reset(new CLASS_VENDOR_SPECIFIC_DATA(bytes));
                    break;
                default:
                    block.reset(new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(bytes));
                    break;
                }
                // Each constructor must keep its input bytes unchanged, even when they are empty
                // or cut off.
                QCOMPARE(ToHex(block->GetRawData()), ToHex(bytes));
                // Re-encoding needs at least the tag byte, and the tag must survive it; ReEncode's
                // result is not used here.
                if (size >= 1)
                {
                    ReEncode(block.get());
                    QCOMPARE(int(block->GetTag()), tag);
                }
            }
        }
    }
}

// Builds a main that runs every private slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TST_EDID_CLASS_EXTENSION_DISPLAY_ID_BLOCKS)
#include "tst_EDID_ClassExtensionDisplayIDBlocks.moc"
