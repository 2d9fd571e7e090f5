/*
 * Checks the DisplayID extension class against a hand-built 128-byte block. It covers which inputs
 * count as valid and the error code each leaves, how the header getters read bytes 1 to 4, and how
 * the setters write them while keeping the section checksum at byte 126 and the block checksum at
 * byte 127 right. Each test builds the object from Template or a variant, acts on it, then reads
 * the working copy back through RawData and sums byte ranges with Sum. The last three tests cover
 * ownership of the data block objects in the list: append, destruction and hand-over through
 * TakeDataBlocks.
 */
#include <QtTest>

#include <memory>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "TestData.h"
#include "TraceCapture.h"

namespace
{
// The empty extension the editors start from: version 1.3, a 121-byte
// section of zeros, both checksums correct.
QByteArray Template()
{
    // Byte 2 is the section size, 0x79 = 121. Byte 126 makes bytes 1 to 126 sum to zero: 0x13 +
    // 0x79 = 0x8C, and 0x8C + 0x74 = 0x100. Byte 127 then makes all 128 bytes sum to zero: 0x70 +
    // 0x100 leaves 0x70, and 0x70 + 0x90 = 0x100.
    QByteArray block(128, '\0');
    block[0] = char(0x70);
    block[1] = char(0x13);
    block[2] = char(0x79);
    block[126] = char(0x74);
    block[127] = char(0x90);
    return block;
}

// The template with some bytes replaced and byte 127 made to fit again.
QByteArray TemplateWith(int index, Byte value)
{
    QByteArray block = Template();
    block[index] = char(value);
    return WithChecksum(block);
}

// Adds the bytes from index from to index to, both ends included, and returns the total mod 256,
// so 0 means the range checksums to zero. The tests call it on 1..126 for the section and on
// 0..127 for the whole block.
int Sum(const QByteArray& bytes, int from, int to)
{
    int sum = 0;
    for (int i = from; i <= to; ++i)
    {
        // The cast to Byte makes bytes above 0x7F count as positive values even where char is
        // signed.
        sum += static_cast<Byte>(bytes.at(i));
    }
    return sum % 256;
}

// Copies the object's working bytes out through GetRawData, so the tests compare bytes rather than
// object state.
QByteArray RawData(CLASS_EXTENSION_DISPLAY_ID& extension)
{
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}
} // namespace

class TST_EDID_CLASS_EXTENSION_DISPLAY_ID : public QObject
{
    Q_OBJECT

private slots:
    void Validity_data();
    void Validity();
    void CheckValidityKeepsValidFlag();
    void InvalidExtensionGettersTrace_data();
    void InvalidExtensionGettersTrace();
    void HeaderGetters();
    void VersionAndRevisionSetters_data();
    void VersionAndRevisionSetters();
    void ExtensionCountLeavesChecksums();
    void ProductType_data();
    void ProductType();
    void ProductTypeCode_data();
    void ProductTypeCode();
    void ProductTypeRefused_data();
    void ProductTypeRefused();
    void ComputedChecksums();
    void PixelClock_data();
    void PixelClock();
    void DestructorDeletesEachBlockOnce();
    void AppendRefusesNullAndDuplicates();
    void TakeDataBlocksHandsOwnershipOver();
};

// Each row gives the input bytes, the expected IsValid and the expected GetErrorCode. A wrong size
// gives invalid with code 0, a wrong tag gives code 2 and a wrong block sum gives code 1.
void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::Validity_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("template") << Template() << true << 0;
    QTest::newRow("127 bytes") << Template().left(127) << false << 0;
    QTest::newRow("129 bytes") << Template() + QByteArray(1, '\0') << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("tag 0x71") << TemplateWith(0, 0x71) << false << 2;
    QByteArray badSum = Template();
    // 0x91 leaves the 128-byte sum one above zero.
    badSum[127] = char(0x91);
    QTest::newRow("block checksum wrong") << badSum << false << 1;
    QByteArray badTagAndSum = Template();
    // Tag 0x02 also breaks the block sum, since byte 127 still fits 0x70, so the row shows the
    // tag's code 2 taking precedence over the checksum's code 1.
    badTagAndSum[0] = char(0x02);
    QTest::newRow("tag tested before checksum") << badTagAndSum << false << 2;
    // Byte 126 is not tested: only the sum of all 128 bytes counts.
    QByteArray badSection = Template();
    // 0x75 leaves bytes 1..126 one above zero; 0x8F takes one off byte 127 so that all 128 bytes
    // still sum to zero, and the row expects a valid object.
    badSection[126] = char(0x75);
    badSection[127] = char(0x8F);
    QTest::newRow("section checksum wrong") << badSection << true << 0;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::Validity()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QFETCH(int, errorCode);
    // Whatever the input, the tests below expect the type to be DISPLAY_ID_EXT, the used size 7
    // and the working copy 128 bytes.
    CLASS_EXTENSION_DISPLAY_ID extension(data);
    QCOMPARE(extension.IsValid(), valid);
    QCOMPARE(extension.GetErrorCode(), errorCode);
    QCOMPARE(extension.GetExtensionType(), DISPLAY_ID_EXT);
    QCOMPARE(extension.GetUsedSize(), DWord(7));
    // The working copy is the first 128 bytes, padded with zeros.
    QByteArray expected = data.left(128);
    // For the empty row this appends 128 zeros. For 129 bytes, left(128) has already dropped the
    // extra byte and nothing is appended.
    expected.append(QByteArray(128 - expected.size(), '\0'));
    QCOMPARE(RawData(extension), expected);
}

// IsValid and GetErrorCode keep what the constructor found, while CheckValidity judges the current
// bytes again.
void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::CheckValidityKeepsValidFlag()
{
    QByteArray badSum = Template();
    badSum[127] = char(0x91);
    CLASS_EXTENSION_DISPLAY_ID extension(badSum);
    QCOMPARE(extension.GetErrorCode(), 1);
    QVERIFY(!extension.CheckValidity());

    // A setter rewrites both checksums: the working copy is now sound, but the
    // object stays as it was built.
    extension.SetVersion(1);
    QVERIFY(extension.CheckValidity());
    QVERIFY(!extension.IsValid());
    QCOMPARE(extension.GetErrorCode(), 1);
}

// Each row picks a getter by number for the switch below, with the function name and the closing
// text its single trace line must carry. The version getter's text differs from the others.
void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::InvalidExtensionGettersTrace_data()
{
    QTest::addColumn<int>("getter");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::newRow("extension count") << 0 << "GetExtensionCount"
                                     << "Invalid block";
    QTest::newRow("product type") << 1 << "GetDisplayProductType"
                                  << "Invalid block";
    QTest::newRow("version") << 2 << "GetExtensionVersionAndRevision"
                             << "Invalid Extension";
    QTest::newRow("section size") << 3 << "GetDataBlocsSize"
                                  << "Invalid block";
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::InvalidExtensionGettersTrace()
{
    QFETCH(int, getter);
    QFETCH(QString, function);
    QFETCH(QString, text);
    QByteArray badSum = Template();
    badSum[127] = char(0x91);
    CLASS_EXTENSION_DISPLAY_ID extension(badSum);

    // Created after the object, so the count covers only the getter call.
    TraceCapture traces;
    switch (getter)
    {
    case 0:
        QCOMPARE(extension.GetExtensionCount(), -1);
        break;
    case 1:
        QCOMPARE(extension.GetDisplayProductType(), CLASS_EXTENSION_DISPLAY_ID::PRODUCT_INVALID);
        break;
    case 2:
        QVERIFY(extension.GetExtensionVersionAndRevision().isNull());
        break;
    default:
        QCOMPARE(extension.GetDataBlocsSize(), -1);
        break;
    }
    QCOMPARE(traces.Count(), 1);
    const QString message = traces.Messages().first();
    // The message must start with the source path written with backslashes, then the function name
    // and "() Line ", and must end with a space and the row's text.
    QVERIFY2(
        message.startsWith(QStringLiteral("MODULES\\QT_EDID\\EXTENSIONS\\EDID_ClassExtensionDisplayID.cpp ") +
                           function + QStringLiteral("() Line ")),
        qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1Char(' ') + text), qPrintable(message));

    // The setters do not look at the valid flag.
    extension.SetExtensionCount(3);
    // Byte 4 holds the extension count.
    QCOMPARE(static_cast<Byte>(RawData(extension).at(4)), Byte(3));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::HeaderGetters()
{
    QByteArray block = Template();
    // The low four bits of byte 3, here 4, are expected to read as PRODUCT_TELEVISION_RECEIVER.
    // Byte 4 is the extension count, 2.
    block[3] = char(0x24);
    block[4] = char(0x02);
    CLASS_EXTENSION_DISPLAY_ID extension(WithChecksum(block));
    QVERIFY(extension.IsValid());
    TraceCapture traces;
    QCOMPARE(extension.GetExtensionVersionAndRevision(), QVersionNumber(1, 3));
    QCOMPARE(extension.GetDisplayProductType(), CLASS_EXTENSION_DISPLAY_ID::PRODUCT_TELEVISION_RECEIVER);
    QCOMPARE(extension.GetExtensionCount(), 2);
    // 121 is the template's section size byte, 0x79.
    QCOMPARE(extension.GetDataBlocsSize(), 121);
    // A valid object's getters emit no traces.
    QCOMPARE(traces.Count(), 0);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::VersionAndRevisionSetters_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<uint>("version");
    QTest::addColumn<uint>("revision");
    QTest::addColumn<int>("expected");
    // Version goes into the high four bits of byte 1 and revision into the low four. Only the low
    // four bits of each argument are used: 0x25 keeps 5 and 0x1F keeps F, giving 0x5F.
    QTest::newRow("1.3 on the template") << 0x13 << 1u << 3u << 0x13;
    QTest::newRow("2.0") << 0x13 << 2u << 0u << 0x20;
    QTest::newRow("only the low four bits") << 0x00 << 0x25u << 0x1Fu << 0x5F;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::VersionAndRevisionSetters()
{
    QFETCH(int, byte1);
    QFETCH(uint, version);
    QFETCH(uint, revision);
    QFETCH(int, expected);
    CLASS_EXTENSION_DISPLAY_ID extension(TemplateWith(1, static_cast<Byte>(byte1)));
    extension.SetVersion(version);
    extension.SetRevision(revision);
    const QByteArray bytes = RawData(extension);
    QCOMPARE(static_cast<Byte>(bytes.at(1)), static_cast<Byte>(expected));
    // Both checksums must hold after the setters, so each setter rewrites bytes 126 and 127.
    QCOMPARE(Sum(bytes, 1, 126), 0);
    QCOMPARE(Sum(bytes, 0, 127), 0);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ExtensionCountLeavesChecksums()
{
    CLASS_EXTENSION_DISPLAY_ID extension(Template());
    // 300 is stored mod 256: 300 - 256 = 44 = 0x2C. Bytes 126 and 127 keep their template values,
    // so this setter leaves both checksums as they were.
    extension.SetExtensionCount(300);
    const QByteArray bytes = RawData(extension);
    QCOMPARE(static_cast<Byte>(bytes.at(4)), Byte(0x2C));
    QCOMPARE(static_cast<Byte>(bytes.at(126)), Byte(0x74));
    QCOMPARE(static_cast<Byte>(bytes.at(127)), Byte(0x90));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductType_data()
{
    // Columns: byte 3 at load, the type read back as an int, the type to write and byte 3 after
    // writing.
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("expectedByte3");
    // A code missing from the table reads as 7. Writing a type keeps the high four bits of byte 3
    // and replaces the low four: 0x49 with type 2 gives 0x42, and 0xFF with type 5 gives 0xF5.
    QTest::newRow("code 9 is not in the table") << 0x49 << 7 << 2 << 0x42;
    QTest::newRow("code 6") << 0x06 << 6 << 0 << 0x00;
    QTest::newRow("code 15, high bits kept") << 0xFF << 7 << 5 << 0xF5;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductType()
{
    QFETCH(int, byte3);
    QFETCH(int, type);
    QFETCH(int, newType);
    QFETCH(int, expectedByte3);
    CLASS_EXTENSION_DISPLAY_ID extension(TemplateWith(3, static_cast<Byte>(byte3)));
    QVERIFY(extension.IsValid());
    QCOMPARE(int(extension.GetDisplayProductType()), type);
    extension.SetProductTypeIdentifier(static_cast<CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE>(newType));
    const QByteArray bytes = RawData(extension);
    QCOMPARE(static_cast<Byte>(bytes.at(3)), static_cast<Byte>(expectedByte3));
    QCOMPARE(int(extension.GetDisplayProductType()), newType);
    QCOMPARE(Sum(bytes, 1, 126), 0);
    QCOMPARE(Sum(bytes, 0, 127), 0);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductTypeCode_data()
{
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("newCode");
    QTest::addColumn<int>("expectedByte3");
    // Unlike the enum getter, GetProductTypeCode returns the raw low four bits, 9 included.
    // SetProductTypeCode keeps only four bits of its argument, so 0x1C becomes 0x0C.
    QTest::newRow("code 9 read as it is, 7 written") << 0x49 << 9 << 7 << 0x47;
    QTest::newRow("code 15, high bits kept") << 0xFF << 15 << 8 << 0xF8;
    QTest::newRow("code 3, only four bits taken") << 0x03 << 3 << 0x1C << 0x0C;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductTypeCode()
{
    QFETCH(int, byte3);
    QFETCH(int, code);
    QFETCH(int, newCode);
    QFETCH(int, expectedByte3);
    CLASS_EXTENSION_DISPLAY_ID extension(TemplateWith(3, static_cast<Byte>(byte3)));
    QCOMPARE(int(extension.GetProductTypeCode()), code);
    extension.SetProductTypeCode(static_cast<Byte>(newCode));
    const QByteArray bytes = RawData(extension);
    QCOMPARE(static_cast<Byte>(bytes.at(3)), static_cast<Byte>(expectedByte3));
    // The code read back is the low four bits of the byte now stored.
    QCOMPARE(int(extension.GetProductTypeCode()), expectedByte3 & 0x0F);
    QCOMPARE(Sum(bytes, 1, 126), 0);
    QCOMPARE(Sum(bytes, 0, 127), 0);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductTypeRefused_data()
{
    QTest::addColumn<int>("type");
    // The two enum values the setter refuses.
    QTest::newRow("not in table") << 7;
    QTest::newRow("invalid") << 8;
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ProductTypeRefused()
{
    QFETCH(int, type);
    // Checksums deliberately wrong: a refused value still recomputes them.
    QByteArray block = Template();
    // Byte 3 changes with no new checksums, so both sums are off before the call.
    block[3] = char(0x13);
    CLASS_EXTENSION_DISPLAY_ID extension(block);
    TraceCapture traces;
    extension.SetProductTypeIdentifier(static_cast<CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE>(type));
    QCOMPARE(traces.Count(), 1);
    QVERIFY2(traces.Contains(QStringLiteral("SetProductTypeIdentifier() Line "),
                             QStringLiteral(" Unvalid value of product type indentifier")),
             qPrintable(traces.Dump()));
    const QByteArray bytes = RawData(extension);
    // The refused value leaves byte 3 as loaded.
    QCOMPARE(static_cast<Byte>(bytes.at(3)), Byte(0x13));
    QCOMPARE(Sum(bytes, 1, 126), 0);
    QCOMPARE(Sum(bytes, 0, 127), 0);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::ComputedChecksums()
{
    QByteArray block = Template();
    block[5] = char(0x03);
    block[6] = char(0x01);
    block[7] = char(0x14);
    // Bytes 5 to 7 change while bytes 126 and 127 keep their template values, so the expected
    // results come from the current bytes and not from the stored checksums. For the block sum:
    // 0x70 + 0xA4 + 0x74 = 0x188, leaving 0x88, and 0x100 - 0x88 = 0x78.
    CLASS_EXTENSION_DISPLAY_ID extension(block);
    // 0x13 + 0x79 + 0x03 + 0x01 + 0x14 = 0xA4.
    QCOMPARE(extension.ComputeSectionChecksum(), Byte(0x5C));
    // The block sum takes byte 126 as it stands (0x74): 0x70 + 0xA4 + 0x74.
    QCOMPARE(extension.ComputeBlockChecksum(), Byte(0x78));
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::PixelClock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("clock");
    // The rows fit reading the three bytes low byte first, adding one and multiplying by 10 000
    // Hz. For example, 0x003A01 = 14849, plus one is 14850, and 14850 × 10 000 = 148 500 000.
    QTest::newRow("148.5 MHz") << Hex("01 3A 00") << quint64(148500000);
    QTest::newRow("smallest") << Hex("00 00 00") << quint64(10000);
    // Above 2^32 Hz: no wrap.
    QTest::newRow("largest") << Hex("FF FF FF") << quint64(167772160000ULL);
    QTest::newRow("first clock past 2^32 Hz") << Hex("BB 8D 06") << quint64(4295000000ULL);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::PixelClock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, clock);
    CLASS_EXTENSION_DISPLAY_ID extension(Template());
    // The pointer must reach at least three readable bytes.
    QCOMPARE(extension.ComputePixelClock(reinterpret_cast<const Byte*>(bytes.constData())), clock);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::DestructorDeletesEachBlockOnce()
{
    // Run under ASan: a block deleted twice or left over fails the test.
    auto extension = std::make_unique<CLASS_EXTENSION_DISPLAY_ID>(Template());
    // Only the first append goes through AppendDataBlock. The direct appends below skip its
    // checks, leaving four entries with one null and first listed twice.
    auto* first = new CLASS_VIDEO_TIMING_BLOCK_TYPE1();
    auto* second = new CLASS_VIDEO_TIMING_BLOCK_TYPE4();
    QVERIFY(extension->AppendDataBlock(first));
    // Callers may append to the list directly, null entries and repeats
    // included; each object is still deleted once.
    extension->dataBlocks.append(second);
    extension->dataBlocks.append(nullptr);
    extension->dataBlocks.append(first);
    QCOMPARE(extension->GetDataBlocks().size(), 4);
    // Runs the destructor here, inside the test, so any deletion error is reported against this
    // test.
    extension.reset();
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::AppendRefusesNullAndDuplicates()
{
    CLASS_EXTENSION_DISPLAY_ID extension(Template());
    auto* block = new CLASS_VIDEO_TIMING_BLOCK_TYPE1();
    TraceCapture traces;
    // A repeat and a null are each refused with one trace, and the list keeps its single entry,
    // which the extension's destructor then deletes.
    QVERIFY(extension.AppendDataBlock(block));
    QVERIFY(!extension.AppendDataBlock(block));
    QVERIFY(!extension.AppendDataBlock(nullptr));
    QCOMPARE(traces.CountContaining(QStringLiteral("AppendDataBlock() Line ")), 2);
    QCOMPARE(extension.dataBlocks.size(), 1);
}

void TST_EDID_CLASS_EXTENSION_DISPLAY_ID::TakeDataBlocksHandsOwnershipOver()
{
    QList<CLASS_ABSTRACT_DATA_BLOCK*> taken;
    {
        CLASS_EXTENSION_DISPLAY_ID extension(Template());
        auto* block = new CLASS_VIDEO_TIMING_BLOCK_TYPE1();
        QVERIFY(extension.AppendDataBlock(block));
        // After the hand-over the extension's list is empty, so its destructor at the closing
        // brace leaves the block alone.
        taken = extension.TakeDataBlocks();
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.first(), block);
        QVERIFY(extension.dataBlocks.isEmpty());
        QVERIFY(extension.GetDataBlocks().isEmpty());
    }
    // The extension is gone; the block lives on with its new owner.
    std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> owner(taken.first());
    QCOMPARE(owner->GetTag(), Byte(0x03));
}

// Builds a main that runs every private slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TST_EDID_CLASS_EXTENSION_DISPLAY_ID)
#include "tst_EDID_ClassExtensionDisplayID.moc"
