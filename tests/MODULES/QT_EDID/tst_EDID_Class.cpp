/*
 * Drives CLASS_EDID through QtTest data tables. Each test builds EDID bytes with the fixture
 * helpers (EdidBase, CeaBlock, Patched, PatchedAt, WithChecksum), then either constructs the class
 * or calls its static helpers. It compares validity, error text, extension objects, decoded fields
 * and the raw 128 bytes against exact expectations. TraceCapture collects trace messages; a test
 * creates it before construction when the constructor's own traces belong in the check, and after
 * construction when only the operation under test should count. Setter tests start from a valid
 * block, apply one operation and require the exact resulting bytes and a correct checksum, with
 * either no trace or a single refusal trace that leaves the bytes unchanged. The last group writes
 * a format into slot 0 with SetPreferredFormat, reparses the result and checks the descriptor
 * against the source format, including every row of the DMT, CEA, broadcast and other tables.
 */
#include <QtTest>

#include "EDID_TestFixtures.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_OtherTables.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "TraceCapture.h"

namespace
{
// Text that guarded operations trace when the EDID failed to parse; InvalidEdidGuard expects it
// exactly once per refused call, and ThirdBlockMapInvalidates once per typed getter.
const QString INVALID_EDID = QStringLiteral("Invalid EDID");
// Start of every trace message the tests inspect; the function name and "() Line " follow it, so a
// prefix check identifies which function emitted the trace. The trailing space is part of the
// prefix.
const QString EDID_SOURCE = QStringLiteral("MODULES\\QT_EDID\\EDID_Class.cpp ");

// A 1920x1080 progressive timing: hTotal 2200 = 1920 + 88 + 44 + 148 and vTotal 1125 = 1080 + 4 +
// 5 + 36, so 148,500,000 / (2200 × 1125) = 60 Hz, held as 60000 in refreshRate (the rate check at
// the end reads it in mHz).
T_FORMAT_PARAMETERS Format1080p()
{
    T_FORMAT_PARAMETERS f;
    f.pixelClock = 148500000;
    f.refreshRate = 60000;
    f.hTotal = 2200;
    f.vTotal = 1125;
    f.hActive = 1920;
    f.hFrontPorch = 88;
    f.hSync = 44;
    f.hBackPorch = 148;
    f.vActive = 1080;
    f.vFrontPorch = 4;
    f.vSync = 5;
    f.vBackPorch = 36;
    f.vSyncPositive = 1;
    f.hSyncPositive = 1;
    return f;
}

// The CEA-861 1080i row: both fields doubled, in frame lines.
T_FORMAT_PARAMETERS Format1080i()
{
    // Starts from the 1080p row and halves the pixel clock to 74.25 MHz; SetPreferredFormat_data
    // expects it to become a per-field descriptor of 540 active and 22 blanking lines, which gives
    // 74,250,000 / (2200 × 562) ≈ 60.053 Hz.
    T_FORMAT_PARAMETERS f = Format1080p();
    f.pixelClock = 74250000;
    f.vSync = 10;
    f.vBackPorch = 30;
    f.vFrontPorch = 5;
    f.vBackPorch2 = 31;
    f.vActive2 = 1080;
    f.vFrontPorch2 = 4;
    f.interlaced = 1;
    f.scanType = SCAN_TYPE_INTERLACED_1;
    return f;
}

// The DMT 1024x768i row: each set counts one field.
T_FORMAT_PARAMETERS Format1024x768i()
{
    // Field 1 spans 4 + 20 + 384 + 0 = 408 lines and field 2 spans 4 + 20 + 384 + 1 = 409, which
    // add up to vTotal 817; the descriptor is expected to keep one field's 384 active lines and 24
    // blanking lines.
    T_FORMAT_PARAMETERS f;
    f.pixelClock = 44900000;
    f.hTotal = 1264;
    f.hActive = 1024;
    f.hFrontPorch = 8;
    f.hSync = 176;
    f.hBackPorch = 56;
    f.vTotal = 817;
    f.vSync = 4;
    f.vBackPorch = 20;
    f.vActive = 384;
    f.vFrontPorch = 0;
    f.vBackPorch2 = 20;
    f.vActive2 = 384;
    f.vFrontPorch2 = 1;
    f.field2StartLine = 409;
    f.interlaced = 1;
    f.scanType = SCAN_TYPE_INTERLACED_3;
    f.vSyncPositive = 1;
    f.hSyncPositive = 1;
    return f;
}
} // namespace

// Registers T_FORMAT_PARAMETERS with the meta-type system so it can serve as a QTest column type
// and travel through the row tables.
Q_DECLARE_METATYPE(T_FORMAT_PARAMETERS)

class TST_EDID_CLASS : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row of its same-named _data slot, and QFETCH reads that row's
    // columns by name and type; a slot without a _data partner runs once.
    void Construction_data();
    void Construction();
    void RepeatedEdid_data();
    void RepeatedEdid();
    void ExtensionTraces_data();
    void ExtensionTraces();
    void ThirdBlockMapInvalidates();
    void CopiesShareExtensions();
    void AssignmentSharesExtensions();
    void ExtensionCountFromRawData_data();
    void ExtensionCountFromRawData();
    void SetExtensionCountMendsChecksum();
    void InvalidEdidGuard_data();
    void InvalidEdidGuard();
    void InvalidEdidNameGetters();
    void Setters_data();
    void Setters();
    void IdentityGetters();
    void ManufactureDate_data();
    void ManufactureDate();
    void VersionAndRevision();
    void VideoInput_data();
    void VideoInput();
    void VideoInputEdid13Kept_data();
    void VideoInputEdid13Kept();
    void ScreenInfo_data();
    void ScreenInfo();
    void Gamma_data();
    void Gamma();
    void FeatureSupport_data();
    void FeatureSupport();
    void FeatureSupportColorBits_data();
    void FeatureSupportColorBits();
    void DetailedTimingSlots_data();
    void DetailedTimingSlots();
    void DetailedTimingRoundTrip();
    void PreferredTiming();
    void PreferredTimingMissing();
    void SetPreferredFormat_data();
    void SetPreferredFormat();
    void SetPreferredFormatBytes();
    void SetPreferredFormatRefused_data();
    void SetPreferredFormatRefused();
    void SetPreferredFormatEveryTableRow_data();
    void SetPreferredFormatEveryTableRow();
};

// ---------------------------------------------------------------------------
// Construction and extensions
// ---------------------------------------------------------------------------

void TST_EDID_CLASS::Construction_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QList<int>>("types");

    // The fixture base is a valid EDID 1.4 block. Every row derives its bytes from it, so each row
    // name states the single thing that was changed.
    const QByteArray base = EdidBase();
    // Raising the last byte of a block breaks its checksum but leaves its tag and revision
    // readable, so the extension object is still made and reports an error.
    QByteArray badCea = CeaBlock();
    badCea[127] = char(badCea.at(127) + 1);
    QByteArray badDisplayId = DisplayIdBlock();
    badDisplayId[127] = char(badDisplayId.at(127) + 1);
    // A short block tagged 02 with revision byte 02; the row expects the CEA object to report an
    // unsupported revision while the base EDID stays valid.
    QByteArray wrongRevisionCea = WithChecksum(Hex("02 02 04 00"));

    QTest::newRow("base block only") << base << true << QString() << QList<int>{};
    // With both the version and the header wrong, only the version text is expected, so the
    // version error takes precedence over the header error.
    QTest::newRow("version 0 and wrong header: version text")
        << Patched(base, "18=00 0=01") << false << "This version revision isn't supported." << QList<int>{};
    QTest::newRow("revision FF") << Patched(base, "19=FF") << false
                                 << "This version revision isn't supported." << QList<int>{};
    QTest::newRow("version 2.0 passes") << Patched(base, "18=02 19=00") << true << QString() << QList<int>{};
    QTest::newRow("wrong header") << Patched(base, "7=01") << false << "Mandatory Header is incorrect."
                                  << QList<int>{};
    QTest::newRow("wrong checksum") << BrokenChecksum(base) << false << "Checksum incorrect." << QList<int>{};
    // With a broken base checksum, the CEA block after it yields no object, and
    // GetNumberOfExtensions gives -1.
    QTest::newRow("wrong checksum: no extension object")
        << BrokenChecksum(base) + CeaBlock() << false << "Checksum incorrect." << QList<int>{};
    // Empty input and an 18-byte input both lack bytes 18 and 19, the version and revision, so
    // they fail on the version before any other check.
    QTest::newRow("empty input") << QByteArray() << false << "This version revision isn't supported."
                                 << QList<int>{};
    QTest::newRow("short input without version bytes")
        << base.left(18) << false << "This version revision isn't supported." << QList<int>{};
    // A 100-byte input does carry the version; the missing 28 bytes read as zeros, and those zeros
    // break the checksum rather than failing on length.
    QTest::newRow("short input reads as zero padded")
        << base.left(100) << false << "Checksum incorrect." << QList<int>{};
    QTest::newRow("CEA block") << base + CeaBlock() << true << QString() << QList<int>{CEA_EXT};
    // 128 + 128 + 44 bytes: only whole 128-byte blocks become extensions, so the trailing 44 bytes
    // make no object.
    QTest::newRow("300 bytes: trailing piece ignored")
        << base + CeaBlock() + QByteArray(44, char(0x02)) << true << QString() << QList<int>{CEA_EXT};
    // Byte 126 declares one extension, yet both CEA blocks become objects: the split covers every
    // whole block present, not just the declared count.
    QTest::newRow("byte 126 does not limit the split") << Patched(base, "126=01") + CeaBlock() + CeaBlock()
                                                       << true << QString() << QList<int>{CEA_EXT, CEA_EXT};
    QTest::newRow("DisplayID then CEA")
        << base + DisplayIdBlock() + CeaBlock() << true << QString() << QList<int>{DISPLAY_ID_EXT, CEA_EXT};
    // Extension errors do not make the EDID invalid in these rows. GetErrors prefixes each one
    // with the extension's name and joins them with a newline, while IsValid stays true.
    QTest::newRow("invalid CEA block")
        << base + badCea << true << "CEA Extension. Checksum incorrect." << QList<int>{CEA_EXT};
    QTest::newRow("every invalid extension named")
        << base + badCea + CeaBlock() + badDisplayId << true
        << "CEA Extension. Checksum incorrect.\nDisplay Id Extension. Checksum incorrect."
        << QList<int>{CEA_EXT, CEA_EXT, DISPLAY_ID_EXT};
    QTest::newRow("CEA revision") << base + wrongRevisionCea << true
                                  << "CEA Extension. This version revision isn't supported."
                                  << QList<int>{CEA_EXT};
    // Tags 0x10 and 0x40 are read but make no object, so only the CEA block appears among the
    // extensions; RepeatedEdid lists their tags.
    QTest::newRow("dropped kinds leave no object")
        << base + TaggedBlock(0x10) + CeaBlock() + TaggedBlock(0x40) << true << QString()
        << QList<int>{CEA_EXT};
}

void TST_EDID_CLASS::Construction()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, errors);
    QFETCH(QList<int>, types);
    // A fresh object per row; the constructor does all parsing, so the getters below only report
    // its result.
    CLASS_EDID edid(bytes);
    QCOMPARE(edid.IsValid(), valid);
    QCOMPARE(edid.GetErrors(), errors);
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    QList<int> found;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        found.append(extension->GetExtensionType());
    }
    QCOMPARE(found, types);
    // GetNumberOfExtensions counts the objects made when the EDID is valid, and is -1 for an
    // invalid EDID even when blocks follow it.
    QCOMPARE(edid.GetNumberOfExtensions(), valid ? SDWord(types.size()) : -1);
    if (valid)
    {
        // Checked only when valid, because the typed getters trace and return an empty list on an
        // invalid EDID (see ThirdBlockMapInvalidates).
        QCOMPARE(edid.GetCeaExtensions().size(), SDWord(types.count(CEA_EXT)));
        QCOMPARE(edid.GetDisplayIDExtensions().size(), SDWord(types.count(DISPLAY_ID_EXT)));
    }
    // The raw data is the first 128 bytes as read, zero padded.
    QByteArray expected = bytes.left(128);
    // For example, an 18-byte input expects those 18 bytes followed by 110 zero bytes, while a
    // 300-byte input expects only its first 128.
    expected.append(QByteArray(128 - expected.size(), '\0'));
    QCOMPARE(RawData(edid), expected);
}

void TST_EDID_CLASS::RepeatedEdid_data()
{
    // Dumps that read past the end of the display's memory hold the EDID
    // again: those blocks are a copy, not extensions. Blocks past the
    // declared count that are not such a copy are still read.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("repeated");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QByteArray>("tags");

    const QByteArray base = EdidBase();
    const QByteArray base1 = Patched(base, "126=01");
    // A short CEA block with its checksum recomputed, so it becomes a valid object and
    // GetExtensionTags reports its tag byte 02.
    const QByteArray cea = WithChecksum(Hex("02 03 04 00 1A 36 80 A0 70 38 1F 40"));
    QByteArray otherCea = cea;
    // Changing byte 10 and recomputing the checksum gives a second valid CEA block with different
    // content, so a copy that holds it no longer counts as a repeat.
    otherCea[10] = 0x30;
    otherCea = WithChecksum(otherCea);

    // Byte 126 is 0 here, so the second 128 bytes repeat the whole EDID and count as one repeated
    // block; three copies count two, and no block is read as an extension.
    QTest::newRow("128 bytes written twice") << base + base << 1 << QList<int>{} << QByteArray();
    QTest::newRow("128 bytes written three times") << base + base + base << 2 << QList<int>{} << QByteArray();
    // base1 declares one extension, making a 256-byte EDID; the following base1 + cea repeat it
    // block for block and count 2, leaving one CEA object and the tag 02.
    QTest::newRow("256 bytes written twice")
        << base1 + cea + base1 + cea << 2 << QList<int>{CEA_EXT} << Hex("02");
    QTest::newRow("256 bytes, then its base block again")
        << base1 + cea + base1 << 1 << QList<int>{CEA_EXT} << Hex("02");
    // The copy still counts as one repeated block; the 44 trailing bytes form no block, so nothing
    // else is read.
    QTest::newRow("a copy followed by a short piece")
        << base + base + QByteArray(44, char(0x02)) << 1 << QList<int>{} << QByteArray();
    // A base block read as an extension has tag 00, its first header byte; with one byte changed
    // it is no copy, so it is read as an ordinary block with that tag.
    QTest::newRow("copy of the base block with one byte changed")
        << base + Patched(base, "100=01") << 0 << QList<int>{} << Hex("00");
    // Because the second extension differs, neither trailing block counts as repeated: all three
    // blocks are read (tags 02 00 02), but only the two CEA blocks make objects.
    QTest::newRow("the copy's extension differs")
        << base1 + cea + base1 + otherCea << 0 << QList<int>{CEA_EXT, CEA_EXT} << Hex("02 00 02");
    // A repeated extension alone is not a repeated EDID: both CEA blocks are read and become
    // objects.
    QTest::newRow("the extension repeated, not the EDID")
        << base1 + cea + cea << 0 << QList<int>{CEA_EXT, CEA_EXT} << Hex("02 02");
    // Byte 126 declares two extensions but only one block follows; that block is read and nothing
    // is counted as repeated.
    QTest::newRow("fewer blocks than declared")
        << Patched(base, "126=02") + cea << 0 << QList<int>{CEA_EXT} << Hex("02");
    QTest::newRow("other kinds are read and named by their tags")
        << base + TaggedBlock(0x10) + CeaBlock() + TaggedBlock(0x40) << 0 << QList<int>{CEA_EXT}
        << Hex("10 02 40");
}

void TST_EDID_CLASS::RepeatedEdid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, repeated);
    QFETCH(QList<int>, types);
    QFETCH(QByteArray, tags);
    // CountRepeatedBlocks works on the raw bytes alone and must agree with the count the
    // constructed object reports.
    QCOMPARE(CLASS_EDID::CountRepeatedBlocks(bytes), repeated);
    const CLASS_EDID edid(bytes);
    QVERIFY(edid.IsValid());
    QCOMPARE(edid.GetNumberOfRepeatedBlocks(), repeated);
    QList<int> found;
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
        found.append(extension->GetExtensionType());
    QCOMPARE(found, types);
    // Compared as spaced hex text so that a failure prints readable tag lists.
    QCOMPARE(edid.GetExtensionTags().toHex(' '), tags.toHex(' '));
    // Each block read contributes one tag. For example, the "other kinds" row reads three blocks
    // but makes only one object.
    QCOMPARE(edid.GetNumberOfExtensionBlocksRead(), SDWord(tags.size()));
}

void TST_EDID_CLASS::ExtensionTraces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("traces");
    const QByteArray base = EdidBase();
    // count1 declares one extension in byte 126, which decides whether a manufacturer or unknown
    // tag is traced.
    const QByteArray count1 = Patched(base, "126=01");
    // Each recognised but unsupported kind is traced with its name and a code: VTB 0x1, DI 0x2, LS
    // 0x3 and block map 0x5, whatever the declared count.
    QTest::newRow("VTB") << base + TaggedBlock(0x10)
                         << QStringList{"Unsupported extension yet (VTB_EXT, code 0x1)"};
    QTest::newRow("DI") << base + TaggedBlock(0x40)
                        << QStringList{"Unsupported extension yet (DI_EXT, code 0x2)"};
    QTest::newRow("LS") << base + TaggedBlock(0x50)
                        << QStringList{"Unsupported extension yet (LS_EXT, code 0x3)"};
    QTest::newRow("two block maps") << base + TaggedBlock(0xF0) + TaggedBlock(0xF0)
                                    << QStringList{"Unsupported extension yet (BLOCK_MAP, code 0x5)",
                                                   "Unsupported extension yet (BLOCK_MAP, code 0x5)"};
    // A manufacturer block (tag 0xFF) is traced with code 0x7 only while it lies within the
    // declared count; beyond it the block is read silently.
    QTest::newRow("manufacturer block within the count")
        << count1 + TaggedBlock(0xFF) << QStringList{"Unsupported extension yet (code 0x7)"};
    QTest::newRow("manufacturer block beyond the count") << base + TaggedBlock(0xFF) << QStringList{};
    // An unknown tag such as 0x33 is traced with code 0x8 under the same within-count rule.
    QTest::newRow("unknown tag within the count")
        << count1 + TaggedBlock(0x33) << QStringList{"Unsupported extension yet (code 0x8)"};
    // The CEA block uses up the single declared extension, so 0x33 lies beyond the count and
    // raises no trace.
    QTest::newRow("unknown tag beyond the count") << count1 + CeaBlock() + TaggedBlock(0x33) << QStringList{};
    QTest::newRow("CEA and DisplayID: no trace") << base + CeaBlock() + DisplayIdBlock() << QStringList{};
}

void TST_EDID_CLASS::ExtensionTraces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, traces);
    // Created before construction, so the capture holds the constructor's traces.
    TraceCapture capture;
    CLASS_EDID edid(bytes);
    QVERIFY(edid.IsValid());
    QCOMPARE(capture.Texts(), traces);
    // Every captured message must come from the constructor, not from a getter.
    for (const QString& message : capture.Messages())
    {
        QVERIFY2(message.startsWith(EDID_SOURCE + QStringLiteral("CLASS_EDID() Line ")), qPrintable(message));
    }
}

void TST_EDID_CLASS::ThirdBlockMapInvalidates()
{
    TraceCapture capture;
    // Four block maps followed by a CEA block.
    CLASS_EDID edid(EdidBase() + TaggedBlock(0xF0) + TaggedBlock(0xF0) + TaggedBlock(0xF0) +
                    TaggedBlock(0xF0) + CeaBlock());
    QVERIFY(!edid.IsValid());
    QCOMPARE(edid.GetErrors(), QStringLiteral("Maximum number of bloc map in EDID exceeded"));
    // The first two block maps are traced as unsupported, and the third and fourth each trace the
    // limit message; so two block maps are accepted and each extra one repeats the error.
    QCOMPARE(capture.Texts(), (QStringList{"Unsupported extension yet (BLOCK_MAP, code 0x5)",
                                           "Unsupported extension yet (BLOCK_MAP, code 0x5)",
                                           "Maximum number of bloc map in EDID exceeded",
                                           "Maximum number of bloc map in EDID exceeded"}));
    // The split went on: the CEA-861 block became an object.
    QCOMPARE(edid.GetExtensions().size(), 1);
    // Clearing the capture leaves only the traces of the getter calls that follow.
    capture.Clear();
    // The typed getters refuse the invalid EDID with an empty list and one INVALID_EDID trace
    // each, even though GetExtensions still returns the CEA object.
    QVERIFY(edid.GetCeaExtensions().isEmpty());
    QVERIFY(edid.GetDisplayIDExtensions().isEmpty());
    QCOMPARE(capture.Texts(), (QStringList{INVALID_EDID, INVALID_EDID}));
    QVERIFY(capture.Contains(QStringLiteral("GetCeaExtensions() Line")));
    QVERIFY(capture.Contains(QStringLiteral("GetDisplayIDExtensions() Line")));
    QCOMPARE(edid.GetNumberOfExtensions(), -1);
}

void TST_EDID_CLASS::CopiesShareExtensions()
{
    // Allocated on the heap so the original can be deleted while a copy still holds its extension
    // objects.
    CLASS_EDID* original = new CLASS_EDID(EdidBase() + CeaBlock() + DisplayIdBlock());
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = original->GetExtensions();
    QCOMPARE(extensions.size(), 2);
    {
        CLASS_EDID copy(*original);
        // The copy returns the very same extension pointers, not new objects.
        QCOMPARE(copy.GetExtensions(), extensions);
        QVERIFY(copy.IsValid());
        // Writes byte 126 of the copy's raw data only; the next two lines check that the original
        // still holds 0 there.
        copy.SetExtensionCount(7);
        // Each copy has its own bytes.
        QCOMPARE(RawData(copy).at(126), char(7));
        QCOMPARE(RawData(*original).at(126), char(0));
    }
    // The copy is gone: the original's objects are still alive (the sanitizer
    // reports any use after free).
    QCOMPARE(extensions.at(0)->GetExtensionType(), CEA_EXT);
    QCOMPARE(extensions.at(1)->GetExtensionType(), DISPLAY_ID_EXT);
    // A second copy taken just before the original is deleted; the objects must stay usable
    // through it.
    CLASS_EDID* second = new CLASS_EDID(*original);
    delete original;
    // The last holder keeps them until it goes.
    QCOMPARE(second->GetCeaExtensions().first()->GetExtensionType(), CEA_EXT);
    QVERIFY(second->GetCeaExtensions().first()->IsValid());
    delete second;
}

void TST_EDID_CLASS::AssignmentSharesExtensions()
{
    CLASS_EDID target(EdidBase() + CeaBlock());
    {
        CLASS_EDID source(EdidBase() + DisplayIdBlock() + DisplayIdBlock());
        // The assignment replaces the target's CEA object with the source's two DisplayID objects,
        // which must outlive the source leaving scope.
        target = source;
    }
    QCOMPARE(target.GetExtensions().size(), 2);
    QCOMPARE(target.GetDisplayIDExtensions().at(1)->GetExtensionType(), DISPLAY_ID_EXT);
    // A copy travels through the meta-type system (queued signals).
    const QMetaType type = QMetaType::fromType<CLASS_EDID>();
    // QMetaType::create with a source pointer copy-constructs a new object, as a queued connection
    // does; the copy must hold the same extension pointers.
    void* copy = type.create(&target);
    QVERIFY(copy != nullptr);
    QCOMPARE(static_cast<CLASS_EDID*>(copy)->GetExtensions(), target.GetExtensions());
    // destroy runs the destructor and frees the copy; the target keeps using its shared objects
    // afterwards.
    type.destroy(copy);
}

void TST_EDID_CLASS::ExtensionCountFromRawData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("checkSize");
    QTest::addColumn<int>("count");
    const QByteArray two = Patched(EdidBase(), "126=01") + CeaBlock();
    const QByteArray twoClaimingTwo = Patched(EdidBase(), "126=02") + CeaBlock();
    // 100 bytes hold no complete block, so the count is 0 with or without the size check.
    QTest::newRow("100 bytes") << QByteArray(100, char(1)) << false << 0;
    // Without the check, the value of byte 126 is returned as stored; with it, the count is kept
    // only when that many blocks follow.
    QTest::newRow("256 bytes, 1") << two << false << 1;
    QTest::newRow("256 bytes, 1, checked") << two << true << 1;
    QTest::newRow("256 bytes, 2") << twoClaimingTwo << false << 2;
    // 256 bytes hold one extension block, so a declared count of 2 fails the size check and gives
    // 0.
    QTest::newRow("256 bytes, 2, checked") << twoClaimingTwo << true << 0;
}

void TST_EDID_CLASS::ExtensionCountFromRawData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, checkSize);
    QFETCH(int, count);
    QCOMPARE(int(CLASS_EDID::GetExtensionCountFromRawData(bytes, checkSize)), count);
}

void TST_EDID_CLASS::SetExtensionCountMendsChecksum()
{
    // The base block with a broken checksum is invalid, unlike every other setter row.
    CLASS_EDID edid(BrokenChecksum(EdidBase()));
    QVERIFY(!edid.IsValid());
    QVERIFY(!edid.IsChecksumCorrect());
    // SetExtensionCount is not guarded: on an EDID that failed its checksum it still writes byte
    // 126 and recomputes byte 127, so the bytes equal the valid base with a count of 2.
    edid.SetExtensionCount(2);
    QCOMPARE(RawData(edid), Patched(EdidBase(), "126=02"));
    QVERIFY(edid.IsChecksumCorrect());
    // ComputeChecksum returns the value byte 127 must hold for the block's bytes to sum to 0
    // modulo 256.
    QCOMPARE(edid.ComputeChecksum(), Byte(RawData(edid).at(127)));
}

// ---------------------------------------------------------------------------
// Rules shared by the field operations
// ---------------------------------------------------------------------------

void TST_EDID_CLASS::InvalidEdidGuard_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<EdidOperation>("operation");
    // Each row is named after the operation's function, and InvalidEdidGuard matches that name
    // against the trace prefix.
    auto row = [](const char* function, EdidOperation operation)
    { QTest::newRow(function) << QString::fromLatin1(function) << operation; };
    row("SetManufacturerId", [](CLASS_EDID& e) { e.SetManufacturerId("XYZ"); });
    row("SetProductId", [](CLASS_EDID& e) { e.SetProductId("ABCD"); });
    // Getter rows also assert the fallback value returned on an invalid EDID: an empty serial
    // here, date type 2, a null version and false for the boolean checks.
    row("GetProductSerialNumber", [](CLASS_EDID& e) { QVERIFY(e.GetProductSerialNumber().isEmpty()); });
    row("SetProductSerialNumber", [](CLASS_EDID& e) { e.SetProductSerialNumber("1"); });
    row("GetWeekAndYearOfManufactureOrModelYear",
        [](CLASS_EDID& e) { QCOMPARE(e.GetWeekAndYearOfManufactureOrModelYear().dateType, 2); });
    row("SetWeekAndYearOfManufactureOrModelYear",
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear(CLASS_EDID::T_MANUFACTURE_DATE{1, 3, 2000});
        });
    row("GetVersionAndRevision", [](CLASS_EDID& e) { QVERIFY(e.GetVersionAndRevision().isNull()); });
    row("SetVersionAndRevision", [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1, 3)); });
    row("IsInterfaceDigital", [](CLASS_EDID& e) { QVERIFY(!e.IsInterfaceDigital()); });
    row("SetInterfaceDigital", [](CLASS_EDID& e) { e.SetInterfaceDigital(false); });
    row("GetAnalogVideoInputDefinition",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_ANALOG_VIDEO_INPUT input;
            QVERIFY(!e.GetAnalogVideoInputDefinition(input));
        });
    row("SetAnalogVideoInputDefinition",
        [](CLASS_EDID& e) { e.SetAnalogVideoInputDefinition(CLASS_EDID::T_ANALOG_VIDEO_INPUT()); });
    row("GetDigitalVideoInputDefinition",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_DIGITAL_VIDEO_INPUT input;
            QVERIFY(!e.GetDigitalVideoInputDefinition(input));
        });
    row("SetDigitalVideoInputDefinition",
        [](CLASS_EDID& e) { e.SetDigitalVideoInputDefinition(CLASS_EDID::T_DIGITAL_VIDEO_INPUT()); });
    row("GetScreenInfoType",
        [](CLASS_EDID& e) { QCOMPARE(e.GetScreenInfoType(), CLASS_EDID::SCREEN_INFO_INVALID_EDID); });
    row("GetHorizontalAndVerticalScreenSize",
        [](CLASS_EDID& e)
        {
            // Preset to 7 so the check below proves a refused read leaves the output array
            // untouched.
            DWord sizes[2] = {7, 7};
            QVERIFY(!e.GetHorizontalAndVerticalScreenSize(sizes));
            QCOMPARE(sizes[0], DWord(7));
        });
    row("SetHorizontalAndVerticalScreenSize",
        [](CLASS_EDID& e)
        {
            const SDWord sizes[2] = {60, 40};
            e.SetHorizontalAndVerticalScreenSize(sizes);
        });
    row("GetAspectRatio",
        [](CLASS_EDID& e)
        {
            float ratio = 0.0f;
            QVERIFY(!e.GetAspectRatio(ratio));
        });
    row("SetAspectRatio", [](CLASS_EDID& e) { e.SetAspectRatio(1.6f, true); });
    row("GetGammaValue",
        [](CLASS_EDID& e)
        {
            float gamma = 0.0f;
            QVERIFY(!e.GetGammaValue(gamma));
        });
    row("SetGammaValue", [](CLASS_EDID& e) { e.SetGammaValue(2.5f); });
    row("GetFeatureSupport",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_FEATURE_SUPPORT features;
            QVERIFY(!e.GetFeatureSupport(features));
        });
    row("SetFeatureSupport", [](CLASS_EDID& e) { e.SetFeatureSupport(CLASS_EDID::T_FEATURE_SUPPORT()); });
    row("GetDetailledTimingDescriptor",
        [](CLASS_EDID& e)
        {
            T_DETAILED_TIMING timing;
            QVERIFY(!e.GetDetailledTimingDescriptor(timing, 0));
            // The record's format keeps its default H active of 0 after a refused read.
            QCOMPARE(timing.format.hActive, Word(0));
        });
    row("SetDetailledTimingDescriptor",
        [](CLASS_EDID& e)
        {
            T_DETAILED_TIMING timing;
            timing.format = Format1080p();
            e.SetDetailledTimingDescriptor(timing, 1);
        });
    row("GetCeaExtensions", [](CLASS_EDID& e) { QVERIFY(e.GetCeaExtensions().isEmpty()); });
    row("GetDisplayIDExtensions", [](CLASS_EDID& e) { QVERIFY(e.GetDisplayIDExtensions().isEmpty()); });
}

void TST_EDID_CLASS::InvalidEdidGuard()
{
    QFETCH(QString, function);
    QFETCH(EdidOperation, operation);
    // A broken checksum makes the EDID invalid; the bytes are kept so the end of the test can
    // prove nothing was written.
    const QByteArray bytes = BrokenChecksum(EdidBase());
    CLASS_EDID edid(bytes);
    // Created after construction, so only the operation's own traces are captured.
    TraceCapture capture;
    operation(edid);
    // Exactly one trace, and it must be the guard's text from the function named in the row.
    QCOMPARE(capture.Texts(), QStringList{INVALID_EDID});
    QVERIFY2(capture.Messages().first().startsWith(EDID_SOURCE + function + QStringLiteral("() Line ")),
             qPrintable(capture.Dump()));
    // A refused operation changes no byte, including the checksum.
    QCOMPARE(RawData(edid), bytes);
}

void TST_EDID_CLASS::InvalidEdidNameGetters()
{
    CLASS_EDID edid(BrokenChecksum(EdidBase()));
    TraceCapture capture;
    // These name and format getters return empty or false on an invalid EDID without emitting the
    // INVALID_EDID trace that the guarded operations produce.
    QVERIFY(edid.GetManufacturerName().isEmpty());
    QVERIFY(edid.GetProductCodeString().isEmpty());
    QVERIFY(edid.GetPreferredFormatName().isEmpty());
    QVERIFY(!edid.IsPreferredFormatDefined());
    // The slot check still inspects the bytes: slot 0 of the base holds a timing, so it answers
    // true even on an invalid EDID.
    QVERIFY(edid.IsDetailedTimingDescriptor(0));
    QCOMPARE(capture.Count(), 0);
}

void TST_EDID_CLASS::Setters_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<EdidOperation>("operation");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("trace");

    const QByteArray base = EdidBase();
    const QByteArray rev3 = EdidBase(3);
    // Byte 20 with bit 7 clear marks an analog input; the base holds A5, a digital input.
    const QByteArray analog = Patched(base, "20=7F");
    // Accepted rows expect the given result bytes and no trace.
    auto accepted = [](const char* name, const QByteArray& from, EdidOperation operation,
                       const QByteArray& to) { QTest::newRow(name) << from << operation << to << QString(); };
    // Refused rows expect the starting bytes unchanged and exactly the given trace.
    auto refused = [](const char* name, const QByteArray& from, EdidOperation operation, const char* trace)
    { QTest::newRow(name) << from << operation << from << QString::fromLatin1(trace); };

    // Identity
    accepted(
        "manufacturer abc", Patched(base, "8=00 9=00"), [](CLASS_EDID& e) { e.SetManufacturerId("abc"); },
        base);
    // Each letter is stored as its code minus 0x40 in five bits, so '1' (0x31) wraps to 17 = 'Q'.
    // A = 1, B = 2 and Q = 17 pack as (1 << 10) | (2 << 5) | 17 = 0x0451, high byte first.
    accepted(
        "manufacturer AB1 reads ABQ", base, [](CLASS_EDID& e) { e.SetManufacturerId("AB1"); },
        Patched(base, "8=04 9=51"));
    // Byte 8 bit 7, above the letters: its own setter; SetManufacturerId clears it.
    accepted(
        "manufacturer reserved bit set", base, [](CLASS_EDID& e) { e.SetManufacturerIdReservedBit(true); },
        Patched(base, "8=84"));
    accepted(
        "manufacturer reserved bit cleared", Patched(base, "8=84"),
        [](CLASS_EDID& e) { e.SetManufacturerIdReservedBit(false); }, base);
    accepted(
        "manufacturer reserved bit set twice", Patched(base, "8=84"),
        [](CLASS_EDID& e) { e.SetManufacturerIdReservedBit(true); }, Patched(base, "8=84"));
    accepted(
        "manufacturer ID clears the reserved bit", Patched(base, "8=84"),
        [](CLASS_EDID& e) { e.SetManufacturerId("ABC"); }, base);
    // Only three-letter IDs are accepted; four letters or an empty string are refused with the
    // bytes unchanged.
    refused(
        "manufacturer of four letters", base, [](CLASS_EDID& e) { e.SetManufacturerId("ABCD"); },
        "Wrong manufacturer name format");
    refused(
        "manufacturer empty", base, [](CLASS_EDID& e) { e.SetManufacturerId(""); },
        "Wrong manufacturer name format");
    // The four hex digits are stored low byte first: "ABCD" gives byte 10 = CD and byte 11 = AB.
    accepted(
        "product ABCD", base, [](CLASS_EDID& e) { e.SetProductId("ABCD"); }, Patched(base, "10=CD 11=AB"));
    refused(
        "product 12G4 is not hexadecimal", base, [](CLASS_EDID& e) { e.SetProductId("12G4"); },
        "The product ID must be composed of four hexadecimal characters");
    refused(
        "product of three characters", base, [](CLASS_EDID& e) { e.SetProductId("123"); },
        "The product ID must be composed of four hexadecimal characters");
    // The serial is stored little-endian over bytes 12-15, and an empty string stores 0.
    accepted(
        "serial DEADBEEF", base, [](CLASS_EDID& e) { e.SetProductSerialNumber("DEADBEEF"); },
        Patched(base, "12=EF 13=BE 14=AD 15=DE"));
    accepted(
        "serial empty stores 0", base, [](CLASS_EDID& e) { e.SetProductSerialNumber(""); },
        Patched(base, "12=00 13=00 14=00 15=00"));
    refused(
        "serial XYZ", base, [](CLASS_EDID& e) { e.SetProductSerialNumber("XYZ"); },
        "The serial number must be a hexadecimal number of at most 32 bits");
    // Nine hex digits exceed 32 bits, so the serial is refused.
    refused(
        "serial above 32 bits", base, [](CLASS_EDID& e) { e.SetProductSerialNumber("123456789"); },
        "The serial number must be a hexadecimal number of at most 32 bits");
    // The date record is {dateType, week, year}: type 1 is a week of manufacture, type 0 a model
    // year with week 255, and type 2 a reserved week. Byte 17 holds year - 1990, so 2023 gives 33
    // = 0x21 and 2245 gives 255.
    accepted(
        "week 0 of 2023", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({1, 0, 2023});
        },
        Patched(base, "16=00 17=21"));
    accepted(
        "model year 2022", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({0, 255, 2022});
        },
        Patched(base, "16=FF 17=20"));
    accepted(
        "year 1990", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({1, 54, 1990});
        },
        Patched(base, "16=36 17=00"));
    accepted(
        "year 2245", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({0, 255, 2245});
        },
        Patched(base, "16=FF 17=FF"));
    refused(
        "week 55", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({1, 55, 2023});
        },
        "The value of week should be between 1 and 54");
    refused(
        "negative week", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({1, -1, 2023});
        },
        "The value of week should be between 1 and 54");
    refused(
        "model year with week 12", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({0, 12, 2023});
        },
        "The value of week should be 0xFF if it is the model year");
    // With type 2, reserved weeks 55 to 254 are written as given; weeks 54 and 255 are refused for
    // that type.
    accepted(
        "reserved week 55", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({2, 55, 2023});
        },
        Patched(base, "16=37 17=21"));
    accepted(
        "reserved week 254", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({2, 254, 2023});
        },
        Patched(base, "16=FE 17=21"));
    refused(
        "reserved week type with week 54", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({2, 54, 2023});
        },
        "A reserved week value must be between 55 and 254");
    refused(
        "reserved week type with week 255", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({2, 255, 2023});
        },
        "A reserved week value must be between 55 and 254");
    refused(
        "reserved week with year 2246", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({2, 60, 2246});
        },
        "The year should be between 1990 and 2245");
    // Only types 0 to 2 pass the type check.
    refused(
        "date type 3", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({3, 60, 2023});
        },
        "Error detected in manufacter info type");
    refused(
        "year 1989", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({1, 3, 1989});
        },
        "The year should be between 1990 and 2245");
    refused(
        "year 2246", base,
        [](CLASS_EDID& e) {
            e.SetWeekAndYearOfManufactureOrModelYear({0, 255, 2246});
        },
        "The year should be between 1990 and 2245");
    // The base is EDID 1.4, so writing 1.3 changes only byte 19; 1.0 and a bare 1 both write
    // revision 0.
    accepted(
        "version 1.3", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1, 3)); }, rev3);
    accepted(
        "version 1.0", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1, 0)); },
        EdidBase(0));
    accepted(
        "version 1 has revision 0", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1)); },
        EdidBase(0));
    // Only the first two segments are used, so 1.4.9 writes 1.4.
    accepted(
        "third segment ignored", rev3,
        [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1, 4, 9)); }, base);
    // The setter accepts versions 1.0 to 1.4 only, although the constructor accepts a block marked
    // 2.0.
    refused(
        "version 1.5", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(1, 5)); },
        "The version is not in range");
    refused(
        "version 2.0", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber(2, 0)); },
        "The version is not in range");
    refused(
        "empty version", base, [](CLASS_EDID& e) { e.SetVersionAndRevision(QVersionNumber()); },
        "The version is not in range");

    // Basic display parameters
    accepted(
        "digital on analog bits", analog, [](CLASS_EDID& e) { e.SetInterfaceDigital(true); },
        Patched(base, "20=FF"));
    accepted(
        "analog keeps bits 6-0", base, [](CLASS_EDID& e) { e.SetInterfaceDigital(false); },
        Patched(base, "20=25"));
    // The digital record is {colorBitDepth, interfaceType, dfpCompatible, reservedBits13}. Under
    // EDID 1.4, bits 6-4 take the depth and bits 3-0 the interface, so depth 2 with interface 6
    // gives 0x80 | 0x20 | 0x06 = A6; the DFP flag is not written.
    accepted(
        "digital reserved interface 6 kept", base,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({2, 6, true});
        },
        Patched(base, "20=A6"));
    // Interface 16 does not fit in four bits and is written as 0, while the depth is kept: A0.
    accepted(
        "digital interface 16 written as 0", base,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({2, 16, true});
        },
        Patched(base, "20=A0"));
    accepted(
        "digital 10 bits HDMI-a", base,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({3, 2, false});
        },
        Patched(base, "20=B2"));
    // Under EDID 1.3, the DFP flag goes to bit 0 and bits 6-1 come from reservedBits13, while
    // depth and interface are ignored; so {3, 5, true, 0x42} gives 0x80 | 0x42 | 0x01 = C3.
    accepted(
        "EDID 1.3 digital DFP", Patched(rev3, "20=80"),
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({3, 5, true});
        },
        Patched(rev3, "20=81"));
    accepted(
        "EDID 1.3 digital, reserved bits given back", rev3,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({3, 5, true, 0x42});
        },
        Patched(rev3, "20=C3"));
    // Under 1.4, reservedBits13 is ignored, so the result is B2, the same as for the record
    // without it.
    accepted(
        "EDID 1.4 digital, reserved bits of 1.3 not written", base,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({3, 2, false, 0x7E});
        },
        Patched(base, "20=B2"));
    accepted(
        "EDID 1.3 digital no DFP", rev3,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({3, 5, false});
        },
        Patched(rev3, "20=80"));
    // A digital definition on an analog byte 20 is refused, and the analog setter is refused on a
    // digital input in the same way.
    refused(
        "digital definition on analog input", analog,
        [](CLASS_EDID& e) {
            e.SetDigitalVideoInputDefinition({2, 5, true});
        },
        "The video input is not a digital input");
    // The analog record is {signalLevel, blankToBlackSetup, compositeSyncOnHorizontal,
    // syncOnGreen, serration, separateSync}. The level goes to bits 6-5, blank-to-black to bit 4,
    // separate sync to bit 3, composite to bit 2, sync on green to bit 1 and serration to bit 0;
    // every flag with level 3 gives 7F.
    accepted(
        "analog every flag", Patched(base, "20=00"),
        [](CLASS_EDID& e) {
            e.SetAnalogVideoInputDefinition({3, 5, true, true, true, true});
        },
        analog);
    // Level 1 with separate sync gives 0x20 | 0x08 = 28.
    accepted(
        "analog level 1, separate sync", analog,
        [](CLASS_EDID& e) {
            e.SetAnalogVideoInputDefinition({1, 0, false, false, false, true});
        },
        Patched(base, "20=28"));
    // A level of 9 does not fit in two bits and is written as 0; with serration set, byte 20
    // becomes 01.
    accepted(
        "analog unknown level written as 0", analog,
        [](CLASS_EDID& e) {
            e.SetAnalogVideoInputDefinition({9, 0, false, false, true, false});
        },
        Patched(base, "20=01"));
    refused(
        "analog definition on digital input", base,
        [](CLASS_EDID& e) {
            e.SetAnalogVideoInputDefinition({1, 0, false, false, false, false});
        },
        "The video input is not an analog input");
    // Bytes 21 and 22 take the sizes in centimetres unchanged: 50 × 31 gives 32 1F. A size of 0 ×
    // 0 reads back as undefined (ScreenInfo type 3).
    accepted(
        "screen 50 x 31", base,
        [](CLASS_EDID& e)
        {
            const SDWord sizes[2] = {50, 31};
            e.SetHorizontalAndVerticalScreenSize(sizes);
        },
        Patched(base, "21=32 22=1F"));
    accepted(
        "screen 0 x 0", base,
        [](CLASS_EDID& e)
        {
            const SDWord sizes[2] = {0, 0};
            e.SetHorizontalAndVerticalScreenSize(sizes);
        },
        Patched(base, "21=00 22=00"));
    // 300 does not fit in a byte, so the size is refused.
    refused(
        "screen 300 cm does not fit", base,
        [](CLASS_EDID& e)
        {
            const SDWord sizes[2] = {300, 20};
            e.SetHorizontalAndVerticalScreenSize(sizes);
        },
        "The screen size must be between 0 and 255 cm");
    // A landscape ratio r is stored in byte 21 as r × 100 - 99, rounded, with byte 22 = 0: 1.6
    // gives 61 = 0x3D and 1.78 gives 79 = 0x4F.
    accepted(
        "aspect 1.6 landscape", base, [](CLASS_EDID& e) { e.SetAspectRatio(1.6f, true); },
        Patched(base, "21=3D 22=00"));
    accepted(
        "aspect 1.78 rounds to 79", base, [](CLASS_EDID& e) { e.SetAspectRatio(1.78f, true); },
        Patched(base, "21=4F 22=00"));
    // A portrait ratio is stored in byte 22 from its inverse, with byte 21 = 0: 1 / 0.5618 ≈ 1.78
    // gives 79.
    accepted(
        "aspect 0.5618 portrait", base, [](CLASS_EDID& e) { e.SetAspectRatio(0.5618f, false); },
        Patched(base, "21=00 22=4F"));
    // Outside the byte's reach: 0.5 × 100 - 99 = -49 and 4.0 × 100 - 99 = 301; a portrait ratio of
    // 0 is refused as well.
    refused(
        "aspect 0.5 landscape", base, [](CLASS_EDID& e) { e.SetAspectRatio(0.5f, true); },
        "The aspect ratio is out of range");
    refused(
        "aspect 4.0 landscape", base, [](CLASS_EDID& e) { e.SetAspectRatio(4.0f, true); },
        "The aspect ratio is out of range");
    refused(
        "aspect 0 portrait", base, [](CLASS_EDID& e) { e.SetAspectRatio(0.0f, false); },
        "The aspect ratio is out of range");
    // Byte 23 holds gamma × 100 - 100, rounded: 2.2 gives 120 (0x78, the base's value), 1.8 gives
    // 80, 2.3 gives 130, 1.0 gives 0 and 3.54 gives 254.
    accepted(
        "gamma 2.2", Patched(base, "23=00"), [](CLASS_EDID& e) { e.SetGammaValue(2.2f); }, base);
    accepted(
        "gamma 1.8 rounds to 80", base, [](CLASS_EDID& e) { e.SetGammaValue(1.8f); }, Patched(base, "23=50"));
    accepted(
        "gamma 2.3 rounds to 130", base, [](CLASS_EDID& e) { e.SetGammaValue(2.3f); },
        Patched(base, "23=82"));
    accepted(
        "gamma 1.0", base, [](CLASS_EDID& e) { e.SetGammaValue(1.0f); }, Patched(base, "23=00"));
    accepted(
        "gamma 3.54", base, [](CLASS_EDID& e) { e.SetGammaValue(3.54f); }, Patched(base, "23=FE"));
    // Gammas of 3.55 and above are stored as FF, which GetGammaValue reports as defined in another
    // extension; gammas below 1.0 are refused.
    accepted(
        "gamma 3.55 given elsewhere", base, [](CLASS_EDID& e) { e.SetGammaValue(3.55f); },
        Patched(base, "23=FF"));
    accepted(
        "gamma 9 given elsewhere", base, [](CLASS_EDID& e) { e.SetGammaValue(9.0f); },
        Patched(base, "23=FF"));
    refused(
        "gamma 0.99", base, [](CLASS_EDID& e) { e.SetGammaValue(0.99f); },
        "The gamma value must be 1.00 or more");
    refused(
        "gamma 0.5", base, [](CLASS_EDID& e) { e.SetGammaValue(0.5f); },
        "The gamma value must be 1.00 or more");
    // The feature record is {standby, suspend, activeOff, displayColorType, colorEncoding,
    // sRgbDefault, preferredTimingMode, continuousFrequency}, written to bits 7, 6, 5, 4-3, 2, 1
    // and 0 of byte 24. For the digital 1.4 base, bits 4-3 take the encoding: 0xE0 | (1 << 3) |
    // 0x02 = EA.
    accepted(
        "features digital", Patched(base, "24=00"),
        [](CLASS_EDID& e) {
            e.SetFeatureSupport({true, true, true, 3, 1, false, true, false});
        },
        base);
    // An analog input takes colour type 2 and ignores encoding 1: (2 << 3) | 0x04 | 0x01 = 15.
    accepted(
        "features analog take the colour type", analog,
        [](CLASS_EDID& e) {
            e.SetFeatureSupport({false, false, false, 2, 1, true, false, true});
        },
        Patched(analog, "24=15"));
    // Encoding 4 does not fit in two bits and is written as 0.
    accepted(
        "features unknown encoding written as 0", base,
        [](CLASS_EDID& e) {
            e.SetFeatureSupport({false, false, false, 0, 4, false, false, false});
        },
        Patched(base, "24=00"));
    // Only the low byte of the count is written: 0x103 stores 03.
    accepted(
        "extension count", base, [](CLASS_EDID& e) { e.SetExtensionCount(0x103); }, Patched(base, "126=03"));
}

void TST_EDID_CLASS::Setters()
{
    QFETCH(QByteArray, base);
    QFETCH(EdidOperation, operation);
    QFETCH(QByteArray, expected);
    QFETCH(QString, trace);
    CLASS_EDID edid(base);
    // Every row starts from a valid EDID, so the invalid-EDID guard never refuses here.
    QVERIFY(edid.IsValid());
    // Created after construction, so only the operation's own traces are compared.
    TraceCapture capture;
    operation(edid);
    // Compared as hex text so that a failure shows which byte differs.
    QCOMPARE(ToHex(RawData(edid)), ToHex(expected));
    QCOMPARE(capture.Texts(), trace.isEmpty() ? QStringList() : QStringList{trace});
    // Accepted rows must leave byte 127 matching the new content; refused rows keep the original,
    // already correct checksum.
    QVERIFY(edid.IsChecksumCorrect());
}

void TST_EDID_CLASS::IdentityGetters()
{
    CLASS_EDID edid(EdidBase());
    QCOMPARE(edid.GetManufacturerName(), QStringLiteral("ABC"));
    // Code strings drop leading zeros: product 0x00AB reads "AB", and a zero product or serial
    // reads "0".
    QCOMPARE(edid.GetProductCodeString(), QStringLiteral("1234"));
    QCOMPARE(edid.GetProductSerialNumber(), QStringLiteral("12345678"));
    CLASS_EDID other(Patched(EdidBase(), "8=80 9=00 10=AB 11=00 12=00 13=00 14=00 15=00"));
    // Bit 7 of byte 8 is ignored; code 0 gives '@'.
    QCOMPARE(other.GetManufacturerName(), QStringLiteral("@@@"));
    QCOMPARE(other.GetManufacturerIdReservedBit(), true);
    QCOMPARE(edid.GetManufacturerIdReservedBit(), false);
    QCOMPARE(other.GetProductCodeString(), QStringLiteral("AB"));
    QCOMPARE(other.GetProductSerialNumber(), QStringLiteral("0"));
    CLASS_EDID high(Patched(EdidBase(), "8=7F 9=FF 10=00 11=00"));
    // A five-bit code of 31 in all three letters reads '_' ('@' + 31); with bit 7 clear, the
    // reserved bit reads false.
    QCOMPARE(high.GetManufacturerName(), QStringLiteral("___"));
    QCOMPARE(high.GetManufacturerIdReservedBit(), false);
    QCOMPARE(high.GetProductCodeString(), QStringLiteral("0"));
}

void TST_EDID_CLASS::ManufactureDate_data()
{
    QTest::addColumn<QString>("patch");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("trace");
    // Rows decode bytes 16 and 17 into {type, week, year}: FF in byte 16 means a model year (type
    // 0), 3C = 60 a reserved week (type 2, traced), and other weeks type 1; the year is 1990 +
    // byte 17, so FF gives 2245.
    QTest::newRow("week 0 of 2023") << "16=00 17=21" << 1 << 0 << 2023 << QString();
    QTest::newRow("week 54") << "16=36 17=00" << 1 << 54 << 1990 << QString();
    QTest::newRow("model year 2022") << "16=FF 17=20" << 0 << 255 << 2022 << QString();
    QTest::newRow("reserved week 60")
        << "16=3C 17=21" << 2 << 60 << 2023 << "Week of manufacture reserved: 60";
    QTest::newRow("year 2245") << "16=01 17=FF" << 1 << 1 << 2245 << QString();
}

void TST_EDID_CLASS::ManufactureDate()
{
    QFETCH(QString, patch);
    QFETCH(int, type);
    QFETCH(int, week);
    QFETCH(int, year);
    QFETCH(QString, trace);
    CLASS_EDID edid(Patched(EdidBase(), patch));
    // Created after construction, so only a trace from the date getter counts.
    TraceCapture capture;
    const CLASS_EDID::T_MANUFACTURE_DATE date = edid.GetWeekAndYearOfManufactureOrModelYear();
    QCOMPARE(date.dateType, type);
    QCOMPARE(date.week, week);
    QCOMPARE(date.year, year);
    QCOMPARE(capture.Texts(), trace.isEmpty() ? QStringList() : QStringList{trace});
}

void TST_EDID_CLASS::VersionAndRevision()
{
    CLASS_EDID edid(EdidBase(3));
    QCOMPARE(edid.GetVersionAndRevision(), QVersionNumber(1, 3));
    CLASS_EDID two(Patched(EdidBase(), "18=02 19=00"));
    QCOMPARE(two.GetVersionAndRevision(), QVersionNumber(2, 0));
}

void TST_EDID_CLASS::VideoInput_data()
{
    QTest::addColumn<int>("byte20");
    QTest::addColumn<bool>("digital");
    QTest::addColumn<QList<int>>("fields");
    // digital: bit depth, interface, dfp; analog: level, blank, composite, green, serration, separate
    QTest::addColumn<QString>("trace");
    // Both getters are called on every row, so each row expects exactly one trace: a digital row
    // expects the analog getter's refusal, and an analog row the digital getter's.
    QTest::newRow("A5 digital") << 0xA5 << true << QList<int>{2, 5, 1}
                                << "The video input is not an analog input";
    // The reserved interface values 15 and 6 are returned as stored rather than refused.
    QTest::newRow("8F reserved interface 15")
        << 0x8F << true << QList<int>{0, 15, 1} << "The video input is not an analog input";
    QTest::newRow("86 reserved interface 6")
        << 0x86 << true << QList<int>{0, 6, 1} << "The video input is not an analog input";
    QTest::newRow("80 no DFP") << 0x80 << true << QList<int>{0, 0, 0}
                               << "The video input is not an analog input";
    QTest::newRow("F0 depth 7") << 0xF0 << true << QList<int>{7, 0, 0}
                                << "The video input is not an analog input";
    QTest::newRow("7F analog") << 0x7F << false << QList<int>{3, 1, 1, 1, 1, 1}
                               << "The video input is not a digital input";
    QTest::newRow("28 analog") << 0x28 << false << QList<int>{1, 0, 0, 0, 0, 1}
                               << "The video input is not a digital input";
}

void TST_EDID_CLASS::VideoInput()
{
    QFETCH(int, byte20);
    QFETCH(bool, digital);
    QFETCH(QList<int>, fields);
    QFETCH(QString, trace);
    // Writes the row's byte as two hex digits into byte 20 of the base, leaving the 1.4 revision
    // in place.
    CLASS_EDID edid(Patched(EdidBase(), QStringLiteral("20=%1").arg(byte20, 2, 16, QLatin1Char('0'))));
    QCOMPARE(edid.IsInterfaceDigital(), digital);
    TraceCapture capture;
    // Preset to 9 so that whichever getter refuses can be shown to leave its record untouched.
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput{9, 9, false};
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analogInput{9, 9, false, false, false, false};
    QCOMPARE(edid.GetDigitalVideoInputDefinition(digitalInput), digital);
    QCOMPARE(edid.GetAnalogVideoInputDefinition(analogInput), !digital);
    QCOMPARE(capture.Texts(), QStringList{trace});
    if (digital)
    {
        QCOMPARE(
            (QList<int>{digitalInput.colorBitDepth, digitalInput.interfaceType, digitalInput.dfpCompatible}),
            fields);
        QCOMPARE(analogInput.signalLevel, 9);
    }
    else
    {
        QCOMPARE((QList<int>{analogInput.signalLevel, int(analogInput.blankToBlackSetup),
                             analogInput.compositeSyncOnHorizontal, analogInput.syncOnGreen,
                             analogInput.serration, analogInput.separateSync}),
                 fields);
        QCOMPARE(digitalInput.colorBitDepth, 9);
    }
}

void TST_EDID_CLASS::VideoInputEdid13Kept_data()
{
    QTest::addColumn<QString>("byte20");
    QTest::addColumn<bool>("dfp");
    // EDID 1.3 digital input: bit 0 is the DFP flag, bits 6-1 are reserved.
    // Read from a 1.3 block and written onto one whose byte 20 is 80.
    QTest::newRow("81 DFP") << "81" << true;
    QTest::newRow("80 no DFP") << "80" << false;
    QTest::newRow("82 bit 1") << "82" << false;
    QTest::newRow("84 bit 2") << "84" << false;
    QTest::newRow("88 bit 3") << "88" << false;
    QTest::newRow("90 bit 4") << "90" << false;
    QTest::newRow("A0 bit 5") << "A0" << false;
    QTest::newRow("C0 bit 6") << "C0" << false;
    QTest::newRow("8E bits 3-1, no DFP") << "8E" << false;
    QTest::newRow("FF all") << "FF" << true;
}

void TST_EDID_CLASS::VideoInputEdid13Kept()
{
    QFETCH(QString, byte20);
    QFETCH(bool, dfp);
    // Each row's byte 20 is loaded from a 1.3 block and read into the digital record.
    CLASS_EDID loaded(Patched(EdidBase(3), QStringLiteral("20=") + byte20));
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT input;
    QVERIFY(loaded.GetDigitalVideoInputDefinition(input));
    QCOMPARE(input.dfpCompatible, dfp);
    CLASS_EDID saved(Patched(EdidBase(3), "20=80"));
    // Writing the record onto a 1.3 block whose byte 20 is 80 must reproduce the loaded byte, so
    // bit 0 travels through the DFP flag and bits 6-1 through reservedBits13.
    saved.SetDigitalVideoInputDefinition(input);
    QCOMPARE(ToHex(RawData(saved).mid(20, 1)), byte20);
    // A 1.4 block holds no reserved bits there: its record carries none.
    CLASS_EDID edid14(Patched(EdidBase(4), QStringLiteral("20=") + byte20));
    QVERIFY(edid14.GetDigitalVideoInputDefinition(input));
    QCOMPARE(input.reservedBits13, Byte(0));
}

void TST_EDID_CLASS::ScreenInfo_data()
{
    QTest::addColumn<QString>("patch");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasSize");
    QTest::addColumn<bool>("hasRatio");
    QTest::addColumn<float>("ratio");
    // Type 0 has both bytes as centimetres; type 1 has byte 22 zero (landscape); type 2 has byte
    // 21 zero (portrait); type 3 has both zero. The portrait value 100/178 is the inverse of (79 +
    // 99) / 100.
    QTest::newRow("50 x 30 cm") << "21=32 22=1E" << 0 << true << false << 0.0f;
    QTest::newRow("landscape 1.78") << "21=4F 22=00" << 1 << false << true << 1.78f;
    QTest::newRow("portrait 100/178") << "21=00 22=4F" << 2 << false << true << float(100.0 / 178.0);
    QTest::newRow("undefined") << "21=00 22=00" << 3 << false << false << 0.0f;
}

void TST_EDID_CLASS::ScreenInfo()
{
    QFETCH(QString, patch);
    QFETCH(int, type);
    QFETCH(bool, hasSize);
    QFETCH(bool, hasRatio);
    QFETCH(float, ratio);
    CLASS_EDID edid(Patched(EdidBase(), patch));
    TraceCapture capture;
    // The size getter and the ratio getter each trace once when the bytes hold the other kind of
    // information, so the undefined row expects both traces.
    QCOMPARE(int(edid.GetScreenInfoType()), type);
    DWord sizes[2] = {0, 0};
    QCOMPARE(edid.GetHorizontalAndVerticalScreenSize(sizes), hasSize);
    float readRatio = -1.0f;
    QCOMPARE(edid.GetAspectRatio(readRatio), hasRatio);
    QStringList traces;
    if (!hasSize)
    {
        traces << QStringLiteral("The current stored informations are not the screen size");
    }
    if (!hasRatio)
    {
        traces << QStringLiteral("The current stored information are not the aspect ratio");
        QCOMPARE(readRatio, -1.0f);
    }
    else
    {
        QCOMPARE(readRatio, ratio);
        // Written back, the ratio gives the same bytes.
        edid.SetAspectRatio(readRatio, type == 1);
        QCOMPARE(RawData(edid), Patched(EdidBase(), patch));
    }
    if (hasSize)
    {
        QCOMPARE(sizes[0], DWord(50));
        QCOMPARE(sizes[1], DWord(30));
    }
    QCOMPARE(capture.Texts(), traces);
}

void TST_EDID_CLASS::Gamma_data()
{
    QTest::addColumn<int>("byte23");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<float>("gamma");
    // Byte 120 reads as (120 + 100) / 100 = 2.2.
    QTest::newRow("120") << 120 << true << 2.2f;
    QTest::newRow("80") << 80 << true << 1.8f;
    QTest::newRow("0") << 0 << true << 1.0f;
    QTest::newRow("254") << 254 << true << 3.54f;
    QTest::newRow("FF given elsewhere") << 255 << false << 0.0f;
}

void TST_EDID_CLASS::Gamma()
{
    QFETCH(int, byte23);
    QFETCH(bool, defined);
    QFETCH(float, gamma);
    const QByteArray bytes =
        Patched(EdidBase(), QStringLiteral("23=%1").arg(byte23, 2, 16, QLatin1Char('0')));
    CLASS_EDID edid(bytes);
    TraceCapture capture;
    float read = 0.0f;
    QCOMPARE(edid.GetGammaValue(read), defined);
    if (defined)
    {
        QCOMPARE(read, gamma);
        QCOMPARE(capture.Count(), 0);
    }
    else
    {
        QCOMPARE(capture.Texts(), QStringList{"Gamma value defined in another extension"});
        // 3.55 is the smallest gamma stored as FF, so writing it back restores 255.
        read = 3.55f;
    }
    // Every loaded gamma byte is written back unchanged.
    edid.SetGammaValue(read);
    QCOMPARE(RawData(edid), bytes);
}

void TST_EDID_CLASS::FeatureSupport_data()
{
    QTest::addColumn<QString>("patch");
    QTest::addColumn<QList<int>>("fields");
    // Under EDID 1.4, bits 4-3 are the encoding for a digital input (the colour type reads 0) and
    // the colour type for an analog input (the encoding reads 4). EA has bits 4-3 = 01, giving
    // encoding 1 or colour type 1.
    QTest::newRow("EA digital") << "20=A5 24=EA" << QList<int>{1, 1, 1, 0, 1, 0, 1, 0};
    QTest::newRow("EA analog") << "20=7F 24=EA" << QList<int>{1, 1, 1, 1, 4, 0, 1, 0};
    // 1F has bits 4-3 = 11 and bits 2-0 all set.
    QTest::newRow("1F digital") << "20=A5 24=1F" << QList<int>{0, 0, 0, 0, 3, 1, 1, 1};
    QTest::newRow("1F analog") << "20=00 24=1F" << QList<int>{0, 0, 0, 3, 4, 1, 1, 1};
    // Before EDID 1.4 bits 4-3 hold the colour type for a digital input too.
    QTest::newRow("EA digital 1.3") << "19=03 20=81 24=EA" << QList<int>{1, 1, 1, 1, 4, 0, 1, 0};
    QTest::newRow("1F digital 1.3") << "19=03 20=80 24=1F" << QList<int>{0, 0, 0, 3, 4, 1, 1, 1};
    QTest::newRow("1F analog 1.3") << "19=03 20=00 24=1F" << QList<int>{0, 0, 0, 3, 4, 1, 1, 1};
}

// Bits 4-3 of byte 24 come from the colour type or the encoding, after the
// kind of input and the revision; the other field of the record is ignored.
void TST_EDID_CLASS::FeatureSupportColorBits_data()
{
    QTest::addColumn<QString>("patch");
    QTest::addColumn<int>("colorType");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("byte24");
    QTest::newRow("1.4 digital: encoding 1") << "20=A5" << 2 << 1 << 0x08;
    QTest::newRow("1.4 digital: encoding 2") << "20=A5" << 1 << 2 << 0x10;
    QTest::newRow("1.4 analog: colour type 1") << "20=00" << 1 << 2 << 0x08;
    QTest::newRow("1.4 analog: colour type 2") << "20=00" << 2 << 1 << 0x10;
    QTest::newRow("1.3 digital: colour type 1") << "19=03 20=80" << 1 << 2 << 0x08;
    QTest::newRow("1.3 digital: colour type 2") << "19=03 20=80" << 2 << 1 << 0x10;
    // Colour type 3 fills both bits (0x18), and encoding 0 is ignored.
    QTest::newRow("1.3 digital: colour type 3") << "19=03 20=81" << 3 << 0 << 0x18;
    QTest::newRow("1.3 analog: colour type 2") << "19=03 20=00" << 2 << 3 << 0x10;
}

void TST_EDID_CLASS::FeatureSupportColorBits()
{
    QFETCH(QString, patch);
    QFETCH(int, colorType);
    QFETCH(int, encoding);
    QFETCH(int, byte24);
    // Byte 24 is cleared so that only bits 4-3 can come out set.
    CLASS_EDID edid(Patched(EdidBase(), patch + QStringLiteral(" 24=00")));
    CLASS_EDID::T_FEATURE_SUPPORT features;
    features.displayColorType = colorType;
    features.colorEncoding = encoding;
    edid.SetFeatureSupport(features);
    QCOMPARE(int(Byte(RawData(edid).at(24))), byte24);
}

void TST_EDID_CLASS::FeatureSupport()
{
    QFETCH(QString, patch);
    QFETCH(QList<int>, fields);
    const QByteArray bytes = Patched(EdidBase(), patch);
    CLASS_EDID edid(bytes);
    CLASS_EDID::T_FEATURE_SUPPORT f;
    QVERIFY(edid.GetFeatureSupport(f));
    QCOMPARE((QList<int>{f.standby, f.suspend, f.activeOff, f.displayColorType, f.colorEncoding,
                         f.sRgbDefault, f.preferredTimingMode, f.continuousFrequency}),
             fields);
    // Writing the decoded record back must reproduce byte 24 for both revisions and both kinds of
    // input.
    edid.SetFeatureSupport(f);
    QCOMPARE(RawData(edid), bytes);
}

// ---------------------------------------------------------------------------
// Detailed timings and the preferred format
// ---------------------------------------------------------------------------

void TST_EDID_CLASS::DetailedTimingSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isTiming");
    QTest::addColumn<QStringList>("traces");
    // A 1080p descriptor. 02 3A is 0x3A02 = 14850 × 10 kHz = 148.5 MHz; 80 with the high nibble 7
    // of 71 gives H active 0x780 = 1920, and 18 with its low nibble 1 gives H blanking 0x118 =
    // 280.
    const QByteArray timing = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E");
    QTest::newRow("timing in slot 2") << timing << 2 << true << QStringList{};
    // Zero pixel-clock bytes followed by a non-zero byte 2 are not read as a timing, and the read
    // traces the slot index.
    QTest::newRow("00 00 then a non-zero byte 2")
        << Hex("00 00 05 FC 00 41") << 3 << false
        << QStringList{"The block at: 3 is not a detailled timing descriptor"};
    // Either non-zero pixel-clock byte makes the slot a timing; the rest of the 18 bytes is zero
    // padded below.
    QTest::newRow("00 01 is a timing") << Hex("00 01") << 1 << true << QStringList{};
    QTest::newRow("01 00 is a timing") << Hex("01 00") << 1 << true << QStringList{};
    // Index 4 is past the four slots. IsDetailedTimingDescriptor and GetDetailledTimingDescriptor
    // each trace it, hence the two traces.
    QTest::newRow("slot 4 refused") << timing << 4 << false
                                    << QStringList{"Descriptor index out of range: 4",
                                                   "Descriptor index out of range: 4"};
}

void TST_EDID_CLASS::DetailedTimingSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, index);
    QFETCH(bool, isTiming);
    QFETCH(QStringList, traces);
    QByteArray bytes = EdidBase();
    // The slot is written only for an in-range index; for index 4 the base stays unchanged.
    if (index < 4)
    {
        QByteArray full = slot;
        full.append(QByteArray(18 - full.size(), '\0'));
        // Slot n starts at byte 54 + 18n, so slot 2 begins at 90 and slot 3 at 108.
        bytes = PatchedAt(bytes, 54 + 18 * index, full);
    }
    CLASS_EDID edid(bytes);
    TraceCapture capture;
    QCOMPARE(edid.IsDetailedTimingDescriptor(Byte(index)), isTiming);
    T_DETAILED_TIMING timing;
    // The sentinel 77 shows that a refused read leaves the record untouched.
    timing.hBorder = 77;
    QCOMPARE(edid.GetDetailledTimingDescriptor(timing, Byte(index)), isTiming);
    if (!isTiming)
    {
        QCOMPARE(timing.hBorder, Word(77));
    }
    else
    {
        // A decoded timing is named from the manufacturer and product code, even when it comes
        // from slot 2.
        QCOMPARE(timing.format.name, QStringLiteral("ABC1234_PREFERRED"));
    }
    QCOMPARE(capture.Texts(), traces);
    // A refused slot is not written either.
    capture.Clear();
    // Writes the record back; only the out-of-range case is checked, and it must leave every byte
    // unchanged.
    edid.SetDetailledTimingDescriptor(timing, SDWord(index));
    if (index >= 4)
    {
        QCOMPARE(capture.Texts(), QStringList{"Descriptor index out of range: 4"});
        QCOMPARE(RawData(edid), bytes);
    }
}

void TST_EDID_CLASS::DetailedTimingRoundTrip()
{
    CLASS_EDID edid(EdidBase());
    T_DETAILED_TIMING timing;
    QVERIFY(edid.GetDetailledTimingDescriptor(timing, 0));
    // Slot 0 of the base, written to slot 3 at byte 108, must reproduce the 18 bytes of the 1080p
    // descriptor exactly.
    edid.SetDetailledTimingDescriptor(timing, 3);
    QCOMPARE(RawData(edid),
             PatchedAt(EdidBase(), 108, Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")));

    // A value that does not fit is refused: no byte changes, the checksum included.
    TraceCapture capture;
    const QByteArray before = RawData(edid);
    // A clock of 0 is refused; a zero clock in bytes 0-1 is also what marks a slot as not a timing
    // in DetailedTimingSlots.
    timing.format.pixelClock = 0;
    edid.SetDetailledTimingDescriptor(timing, 1);
    QCOMPARE(RawData(edid), before);
    QCOMPARE(capture.Texts(), QStringList{"Pixel clock out of range for a detailed timing descriptor: 0"});
    QVERIFY(capture.Messages().first().startsWith(EDID_SOURCE + "SetDetailledTimingDescriptor() Line "));
    capture.Clear();
    // A negative index is refused by the same range check, again without writing.
    edid.SetDetailledTimingDescriptor(timing, -1);
    QCOMPARE(capture.Texts(), QStringList{"Descriptor index out of range: -1"});
    QCOMPARE(RawData(edid), before);
}

void TST_EDID_CLASS::PreferredTiming()
{
    // Created before construction: a valid preferred timing must produce no trace at all.
    TraceCapture capture;
    CLASS_EDID edid(EdidBase());
    QCOMPARE(capture.Count(), 0);
    QVERIFY(edid.IsPreferredFormatDefined());
    // The display name is built from the size and rate, while GetPreferredFormat().name carries
    // the descriptor's own name.
    QCOMPARE(edid.GetPreferredFormatName(), QStringLiteral("1920x1080 60Hz"));
    QCOMPARE(edid.GetPreferredFormat().name, QStringLiteral("ABC1234_PREFERRED"));
    QCOMPARE(edid.GetPreferredFormat().pixelClock, QWord(148500000));
    QCOMPARE(edid.GetPreferredFormat().hTotal, Word(2200));
}

void TST_EDID_CLASS::PreferredTimingMissing()
{
    TraceCapture capture;
    // Slot 0 holds a display descriptor tagged FC instead of a timing. The EDID stays valid, but
    // the constructor traces both the failed slot read and the failed preferred-timing lookup.
    CLASS_EDID edid(PatchedAt(EdidBase(), 54, Hex("00 00 00 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20")));
    QVERIFY(edid.IsValid());
    QCOMPARE(capture.Texts(), (QStringList{"The block at: 0 is not a detailled timing descriptor",
                                           "Unable to get the preferred detailled timing"}));
    QVERIFY(capture.Messages().at(0).contains("GetDetailledTimingDescriptor() Line"));
    QVERIFY(capture.Messages().at(1).contains("CLASS_EDID() Line"));
    QVERIFY(!edid.IsPreferredFormatDefined());
    // The preferred format keeps its default values: H active 0 and an empty name.
    QCOMPARE(edid.GetPreferredFormat().hActive, Word(0));
    QVERIFY(edid.GetPreferredFormat().name.isEmpty());
}

void TST_EDID_CLASS::SetPreferredFormat_data()
{
    QTest::addColumn<T_FORMAT_PARAMETERS>("format");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<QList<int>>("vertical"); // V active, V blanking, V front porch, V sync
    QTest::addColumn<int>("hImageSize");
    QTest::addColumn<uint>("refreshRate"); // of the descriptor as decoded

    // vertical holds the descriptor's per-field values; for 1080p the blanking is 1125 - 1080 = 45
    // and the rate is exactly 60000.
    QTest::newRow("1920x1080p") << Format1080p() << false << QList<int>{1080, 45, 4, 5} << 355 << 60000u;
    T_FORMAT_PARAMETERS sxga = Format1080p();
    sxga.hActive = 1280;
    sxga.vActive = 1024;
    sxga.hTotal = 1688;
    sxga.vTotal = 1066;
    sxga.pixelClock = 108000000;
    sxga.vFrontPorch = 1;
    sxga.vSync = 3;
    // Blanking 1066 - 1024 = 42; 108,000,000 / (1688 × 1066) ≈ 60.0197 Hz, truncated to 60019.
    QTest::newRow("1280x1024") << sxga << false << QList<int>{1024, 42, 1, 3} << 250 << 60019u;
    T_FORMAT_PARAMETERS wxga = sxga;
    wxga.hActive = 1366;
    wxga.vActive = 768;
    wxga.hTotal = 1792;
    wxga.vTotal = 798;
    wxga.pixelClock = 85500000;
    // The hImageSize column matches 200 × hActive / frame height, truncated: 1920/1080 gives 355,
    // 1280/1024 gives 250, 1366/768 gives 355 and 1024/768 gives 266.
    QTest::newRow("1366x768 no aspect code") << wxga << false << QList<int>{768, 30, 1, 3} << 355 << 59789u;
    QTest::newRow("1080i doubled fields")
        << Format1080i() << true << QList<int>{540, 22, 2, 5} << 355 << 60053u;
    QTest::newRow("1024x768i per field")
        << Format1024x768i() << true << QList<int>{384, 24, 0, 4} << 266 << 87063u;
    // A format already in per-field form: 540 active lines out of 562, with the interlaced field 0
    // but an interlaced scan type. It must give the same descriptor as the 1080i row, so the scan
    // type drives the interlace bit.
    T_FORMAT_PARAMETERS decoded = Format1080i();
    decoded.vActive = 540;
    decoded.vTotal = 562;
    decoded.vFrontPorch = 2;
    decoded.vSync = 5;
    decoded.vBackPorch = 15;
    decoded.vActive2 = 0;
    decoded.vBackPorch2 = 0;
    decoded.vFrontPorch2 = 0;
    decoded.interlaced = 0;
    decoded.scanType = SCAN_TYPE_INTERLACED_3;
    QTest::newRow("decoded interlaced timing")
        << decoded << true << QList<int>{540, 22, 2, 5} << 355 << 60053u;
}

void TST_EDID_CLASS::SetPreferredFormat()
{
    QFETCH(T_FORMAT_PARAMETERS, format);
    QFETCH(bool, interlaced);
    QFETCH(QList<int>, vertical);
    QFETCH(int, hImageSize);
    QFETCH(uint, refreshRate);
    QByteArray bytes = EdidBase() + CeaBlock();
    // The static SetPreferredFormat rewrites slot 0 of the byte array in place and returns true on
    // success; the extension block that follows must be untouched.
    QVERIFY(CLASS_EDID::SetPreferredFormat(format, bytes));
    QCOMPARE(bytes.mid(128), CeaBlock());
    CLASS_EDID edid(bytes);
    QVERIFY(edid.IsValid());
    T_DETAILED_TIMING timing;
    QVERIFY(edid.GetDetailledTimingDescriptor(timing, 0));
    QCOMPARE(timing.interlaced, interlaced);
    QCOMPARE(timing.format.hActive, format.hActive);
    QCOMPARE(timing.hBlanking, Word(format.hTotal - format.hActive));
    QCOMPARE(timing.format.hFrontPorch, format.hFrontPorch);
    QCOMPARE(timing.format.hSync, format.hSync);
    QCOMPARE(
        (QList<int>{timing.format.vActive, timing.vBlanking, timing.format.vFrontPorch, timing.format.vSync}),
        vertical);
    QCOMPARE(int(timing.hImageSize), hImageSize);
    // Every row expects a vertical image size of 200 and zero borders.
    QCOMPARE(timing.vImageSize, Word(200));
    QCOMPARE(timing.hBorder, Word(0));
    QCOMPARE(timing.vBorder, Word(0));
    QCOMPARE(timing.format.pixelClock, format.pixelClock);
    QCOMPARE(timing.format.refreshRate, DWord(refreshRate));
    // Stereo and sync type bits of the template stay.
    QCOMPARE(timing.syncType, 3);
    QCOMPARE(timing.stereoMode, 0);
}

void TST_EDID_CLASS::SetPreferredFormatBytes()
{
    // Slot 0 is a template: its non-zero clock byte makes it a timing, and byte 17 = 61 holds the
    // flags to be kept.
    QByteArray bytes =
        PatchedAt(EdidBase(), 54, Hex("01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 61"));
    QVERIFY(CLASS_EDID::SetPreferredFormat(Format1080i(), bytes));
    // 01 1D is 0x1D01 = 7425 × 10 kHz = 74.25 MHz; 1C with the high nibble 2 of 20 gives V active
    // 0x21C = 540 per field, and 16 gives 22 blanking lines. 58 2C are the H front porch 88 and
    // sync 44; 25 gives V front porch 2 and sync 5; 63 C8 10 give the image size 0x163 = 355 by
    // 0x0C8 = 200. Byte 17 goes from 61 to E7, gaining bit 7 and bits 2-1.
    QCOMPARE(ToHex(bytes.mid(54, 18)), ToHex(Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 63 C8 10 00 00 E7")));
    // The checksum byte is recomputed after slot 0 is rewritten.
    QCOMPARE(bytes, WithChecksum(bytes));
}

void TST_EDID_CLASS::SetPreferredFormatRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<T_FORMAT_PARAMETERS>("format");
    QTest::addColumn<QStringList>("traces");
    // 4096 needs 13 bits, but H active has 12 (maximum 4095).
    T_FORMAT_PARAMETERS wide = Format1080p();
    wide.hActive = 4096;
    wide.hTotal = 4400;
    T_FORMAT_PARAMETERS fast = Format1080p();
    // 655,360,000 Hz is 65536 × 10 kHz, one more than 16 bits hold.
    fast.pixelClock = 655360000;
    T_FORMAT_PARAMETERS slow = Format1080p();
    // 9999 Hz is below one 10 kHz unit and would store as 0.
    slow.pixelClock = 9999;
    T_FORMAT_PARAMETERS shortTotal = Format1080p();
    // hTotal 1900 is below hActive 1920.
    shortTotal.hTotal = 1900;
    T_FORMAT_PARAMETERS longSync = Format1080p();
    // A V sync of 64 needs 7 bits, but the field has 6 (maximum 63).
    longSync.vSync = 64;
    longSync.vTotal = 1200;
    QTest::newRow("H active 4096") << EdidBase() << wide
                                   << QStringList{
                                          "H active does not fit in a detailed timing descriptor: 4096"};
    QTest::newRow("655.36 MHz")
        << EdidBase() << fast
        << QStringList{"Pixel clock out of range for a detailed timing descriptor: 655360000"};
    QTest::newRow("clock below 10 kHz")
        << EdidBase() << slow
        << QStringList{"Pixel clock out of range for a detailed timing descriptor: 9999"};
    QTest::newRow("total below active")
        << EdidBase() << shortTotal << QStringList{"The totals of the format are below its active size"};
    QTest::newRow("V sync 64") << EdidBase() << longSync
                               << QStringList{"V sync does not fit in a detailed timing descriptor: 64"};
    // A wrong header or a short array is refused without any trace.
    QTest::newRow("wrong header") << Patched(EdidBase(), "1=00") << Format1080p() << QStringList{};
    QTest::newRow("short bytes") << EdidBase().left(127) << Format1080p() << QStringList{};
    // 127 bytes that would pass the tests when read as zero padded.
    QByteArray zeroChecksum = EdidBase();
    // Adding the checksum value c to byte 125 makes the sum c while byte 127 still holds c, so a
    // checksum byte of 0 balances the block. Cutting off byte 127 then leaves 127 bytes that read
    // as a valid zero-padded EDID.
    zeroChecksum[125] = char(Byte(zeroChecksum.at(125)) + Byte(zeroChecksum.at(127)));
    QVERIFY(WithChecksum(zeroChecksum).at(127) == 0);
    QVERIFY(CLASS_EDID(zeroChecksum.left(127)).IsValid());
    // SetPreferredFormat still refuses these 127 bytes, although the constructor accepts them.
    QTest::newRow("127 bytes that parse") << zeroChecksum.left(127) << Format1080p() << QStringList{};
}

void TST_EDID_CLASS::SetPreferredFormatRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(T_FORMAT_PARAMETERS, format);
    QFETCH(QStringList, traces);
    // Kept to prove that a refusal writes nothing into the caller's array.
    const QByteArray before = bytes;
    TraceCapture capture;
    QVERIFY(!CLASS_EDID::SetPreferredFormat(format, bytes));
    QCOMPARE(bytes, before);
    QCOMPARE(capture.Texts(), traces);
}

void TST_EDID_CLASS::SetPreferredFormatEveryTableRow_data()
{
    QTest::addColumn<T_FORMAT_PARAMETERS>("format");
    QTest::addColumn<int>("frameHeight");
    // The DMT table holds an interlaced format per field, the other tables
    // doubled (vActive is the frame's).
    auto addTable = [](const char* table, const T_FORMAT_TABLE& rows, bool perField)
    {
        for (int row = 0; row < rows.size(); ++row)
        {
            const T_FORMAT_PARAMETERS& f = rows[row];
            // For example, the DMT 1024x768i row gives 384 + 384 = 768, while a CEA interlaced row
            // already holds the frame height in vActive.
            const int height = (perField && IsInterlaced(f.scanType)) ? f.vActive + f.vActive2 : f.vActive;
            // Rows are named by table, index and format name, so a failure points at one table
            // row.
            QTest::addRow("%s %d %s", table, row, qPrintable(f.name)) << f << height;
        }
    };
    addTable("DMT", DMT_FORMAT_TABLE, true);
    addTable("CEA", CEA_FORMAT_TABLE, false);
    addTable("broadcast", BROADCAST_FORMAT_TABLE, false);
    addTable("other", OTHER_FORMAT_TABLE, false);
}

// Every format the wizard offers becomes the same timing in slot 0: the same
// active frame, interlace and field rate; or it is refused because a value does
// not fit a descriptor.
void TST_EDID_CLASS::SetPreferredFormatEveryTableRow()
{
    QFETCH(T_FORMAT_PARAMETERS, format);
    QFETCH(int, frameHeight);
    QByteArray bytes = EdidBase();
    TraceCapture capture;
    // A refused row must leave the bytes untouched and trace exactly one message about a value
    // that does not fit or is out of range.
    if (!CLASS_EDID::SetPreferredFormat(format, bytes))
    {
        QCOMPARE(bytes, EdidBase());
        QCOMPARE(capture.Count(), 1);
        QVERIFY2(capture.Texts().first().contains(QStringLiteral("does not fit")) ||
                     capture.Texts().first().contains(QStringLiteral("out of range")),
                 qPrintable(capture.Dump()));
        return;
    }
    CLASS_EDID edid(bytes);
    T_DETAILED_TIMING timing;
    QVERIFY(edid.GetDetailledTimingDescriptor(timing, 0));
    const bool interlaced = IsInterlaced(format.scanType);
    QCOMPARE(timing.interlaced, interlaced);
    QCOMPARE(timing.format.hActive, format.hActive);
    QCOMPARE(timing.format.hTotal, format.hTotal);
    // The descriptor holds the clock in 10 kHz units, truncated: 25,175,000 Hz reads back as
    // 25,170,000.
    QCOMPARE(timing.format.pixelClock, format.pixelClock / 10000 * 10000);
    // An interlaced descriptor counts the lines of one field (an odd frame
    // height loses its half line).
    QCOMPARE(interlaced ? 2 * timing.format.vActive : int(timing.format.vActive),
             frameHeight & ~int(interlaced));
    // The descriptor holds whole lines per field: its field rate is within
    // half a line of the row's.
    const double rate = double(timing.format.refreshRate);
    // The allowed difference is the row's rate divided by the descriptor's vTotal: 60000 mHz with
    // 562 lines allows about 106 mHz.
    QVERIFY2(qAbs(rate - double(format.refreshRate)) <=
                 double(format.refreshRate) / double(timing.format.vTotal),
             qPrintable(QStringLiteral("%1 mHz for %2 mHz").arg(rate).arg(format.refreshRate)));
}

// Builds a QCoreApplication without a GUI and runs every private slot, each with its data rows.
QTEST_GUILESS_MAIN(TST_EDID_CLASS)
#include "tst_EDID_Class.moc"
