/*
 * Every EDID file of a corpus goes through CLASS_EDID twice. Load works out validity and the
 * expected extension kinds from the raw bytes (header, checksum, bytes 18 and 19, extension tags).
 * It then checks that the class agrees, keeps the base block as read and gives consistent getter
 * answers. RoundTrip copies every base-block field onto a fresh template through RebuildBaseBlock
 * and accepts a changed byte only when DifferenceReason explains it. The explanations are tallied
 * in a map shared by all rows and printed by cleanupTestCase once the rows are done;
 * RoundTrip_data reuses Load_data so both tests run the same files.
 */
#include <QtTest>

#include <QFileInfo>

#include "EDID_TestFixtures.h"
#include "TraceCapture.h"

// Every real EDID of the corpus builds a CLASS_EDID with its extensions,
// without a crash or a sanitizer report, and its validity follows its header,
// checksum and version.
class TST_EDID_CLASS_CORPUS : public QObject
{
    Q_OBJECT

private slots:
    void Load_data();
    void Load();
    void RoundTrip_data();
    void RoundTrip();
    void cleanupTestCase();
};

namespace
{
// Every base-block field of source read with the getters and written with
// the setters onto a zero template, in the order the editors save them.
QByteArray RebuildBaseBlock(CLASS_EDID& source)
{
    // The template holds only the fixed header and a nonzero version byte 18, the header rules
    // Load checks besides the checksum, which WithChecksum supplies.
    QByteArray templateBytes(128, '\0');
    templateBytes.replace(0, 8, Hex("00 FF FF FF FF FF FF 00"));
    templateBytes[18] = 1;
    CLASS_EDID out(WithChecksum(templateBytes));

    out.SetManufacturerId(source.GetManufacturerName());
    // The product code is left-padded to four characters, so "A1" is handed over as "00A1".
    out.SetProductId(source.GetProductCodeString().rightJustified(4, QLatin1Char('0')));
    out.SetProductSerialNumber(source.GetProductSerialNumber());
    out.SetWeekAndYearOfManufactureOrModelYear(source.GetWeekAndYearOfManufactureOrModelYear());
    out.SetVersionAndRevision(source.GetVersionAndRevision());

    float gamma = 3.55f; // 0xFF: given elsewhere
    // The getter's result is ignored, so gamma keeps its starting value whenever the getter does
    // not overwrite it.
    source.GetGammaValue(gamma);
    out.SetGammaValue(gamma);
    // The interface bit decides which of the two input definitions is read and written; the other
    // kind is never copied.
    const Bool digital = source.IsInterfaceDigital();
    out.SetInterfaceDigital(digital);
    if (digital)
    {
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT input;
        source.GetDigitalVideoInputDefinition(input);
        out.SetDigitalVideoInputDefinition(input);
    }
    else
    {
        CLASS_EDID::T_ANALOG_VIDEO_INPUT input;
        source.GetAnalogVideoInputDefinition(input);
        out.SetAnalogVideoInputDefinition(input);
    }
    const CLASS_EDID::T_SCREEN_INFO_TYPE screen = source.GetScreenInfoType();
    // Only the aspect-ratio types copy a ratio, with the landscape case passed as a flag; every
    // other type copies the two sizes instead.
    if (screen == CLASS_EDID::LANDSCAPE_ASPECT_RATIO || screen == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
    {
        float ratio = 0.0f;
        source.GetAspectRatio(ratio);
        out.SetAspectRatio(ratio, screen == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
    }
    else
    {
        DWord sizes[2] = {0, 0};
        source.GetHorizontalAndVerticalScreenSize(sizes);
        // The getter fills unsigned values while the setter takes signed ones, hence the casts.
        const SDWord written[2] = {SDWord(sizes[0]), SDWord(sizes[1])};
        out.SetHorizontalAndVerticalScreenSize(written);
    }
    CLASS_EDID::T_FEATURE_SUPPORT features;
    source.GetFeatureSupport(features);
    out.SetFeatureSupport(features);

    CLASS_EDID::T_CHROMATICITY chromaticity;
    source.GetDisplayChromacityCoordinates(chromaticity);
    out.SetDisplayChromacityCoordinates(chromaticity);
    // Indices 0 to 16 cover the established-timing flags, each copied as set or unset.
    for (SDWord index = 0; index < 17; ++index)
    {
        out.SetEstablishedTiming(index, source.IsEstablishedTimingSetted(index));
    }
    for (SDWord index = 0; index < 8; ++index)
    {
        CLASS_EDID::T_STANDARD_TIMING timing;
        source.GetStandardTimingParameters(timing, index);
        out.SetStandardTimingParameters(timing, index);
    }

    // Each of the four descriptor slots is copied either as a detailed timing, written whole and
    // then skipped past the switch, or by its display descriptor kind.
    for (Byte position = 0; position < 4; ++position)
    {
        if (source.IsDetailedTimingDescriptor(position))
        {
            T_DETAILED_TIMING timing;
            source.GetDetailledTimingDescriptor(timing, position);
            out.SetDetailledTimingDescriptor(timing, position);
            continue;
        }
        // Starting from UNKNOWN_DESCRIPTOR sends the slot to the default case if GetDescriptorType
        // leaves the type untouched.
        CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
        source.GetDescriptorType(position, type);
        QString text;
        switch (type)
        {
        case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
            if (source.GetDisplayProductSerialNumber(text, position))
                out.SetDisplayProductSerialNumber(text, position);
            break;
        case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
            if (source.GetAlphanumericDataStringDescriptor(text, position))
                out.SetAlphanumericDataStringDescriptor(text, position);
            break;
        case CLASS_EDID::DISPLAY_PRODUCT_NAME:
            if (source.GetDisplayProductName(text, position))
                out.SetDisplayProductName(text, position);
            break;
        case CLASS_EDID::DUMMY_DESCRIPTOR:
            if (source.GetDummyDescriptor(text, position))
                out.SetDummyDescriptor(text, position);
            break;
        case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        {
            CLASS_EDID::T_RANGE_LIMITS limits;
            if (source.GetDisplayRangeLimits(limits, position))
                out.SetDisplayRangeLimits(limits, position);
            break;
        }
        case CLASS_EDID::COLOR_POINT_DATA:
        {
            QList<CLASS_EDID::T_COLOR_POINT> points;
            if (source.GetColorPoint(points, position))
            {
                // The editor always hands over two points; a missing one has index 0.
                while (points.size() < 2)
                    points.append(CLASS_EDID::T_COLOR_POINT());
                out.SetColorPoint(points, position);
            }
            break;
        }
        case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        {
            QList<CLASS_EDID::T_STANDARD_TIMING> timings;
            if (source.GetAdditionnalStandardTimings(timings, position))
                out.SetAdditionnalStandardTimings(timings, position);
            break;
        }
        case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        {
            CLASS_EDID::T_COLOR_MANAGEMENT data;
            if (source.GetColorManagementData(data, position))
                out.SetColorManagementData(data, position);
            break;
        }
        case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        {
            QList<CLASS_EDID::T_CVT_CODE> codes;
            if (source.GetCvt3ByteCodeDescriptor(codes, position))
                out.SetCvt3ByteCodeDescriptor(codes, position);
            break;
        }
        case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        {
            QBitArray flags;
            if (source.GetEstablishedTimings3(flags, position))
                out.SetEstablishedTimings3(flags, position);
            break;
        }
        default: // no setter for this kind: the descriptor stays zero
            break;
        }
    }
    // Only the declared extension count from byte 126 is copied; the extension blocks themselves
    // are not rebuilt.
    out.SetExtensionCount(RawData(source).at(126));
    return RawData(out);
}
} // namespace

void TST_EDID_CLASS_CORPUS::Load_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = CorpusFiles();
    // Fails with the corpus directory in the message when 400 files or fewer are found, so an
    // empty or misplaced corpus cannot pass.
    QVERIFY2(files.size() > 400, qPrintable(CorpusDir()));
    for (const QString& path : files)
    {
        // Rows are named by file name only.
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TST_EDID_CLASS_CORPUS::Load()
{
    QFETCH(QString, path);
    const QByteArray bytes = ReadFileBytes(path);
    QByteArray base = bytes.left(128);
    // Short files are zero-padded to a full 128-byte block, which the later comparison with
    // RawData expects the class to match.
    base.append(QByteArray(128 - base.size(), '\0'));

    // The rules, worked out here from the bytes themselves.
    Byte sum = 0;
    // The byte sum wraps modulo 256, and the checksum rule asks for zero over all 128 bytes.
    for (char c : base)
    {
        sum = Byte(sum + Byte(c));
    }
    const bool baseValid = base.at(18) != 0 && Byte(base.at(19)) != 0xFF &&
                           base.left(8) == Hex("00 FF FF FF FF FF FF 00") && sum == 0;
    // Blocks past the declared count that only repeat the declared EDID
    // (block k equal to block k modulo the declared count) are a copy the
    // dump tool read past the display's memory, not extensions.
    qsizetype blocksRead = bytes.size() / 128;
    const qsizetype declared = 1 + Byte(base.at(126));
    if (blocksRead > declared)
    {
        bool copy = true;
        for (qsizetype k = declared; k < blocksRead; ++k)
        {
            // A single extra block that differs keeps all extra blocks as extensions.
            copy = copy && bytes.mid(k * 128, 128) == bytes.mid((k % declared) * 128, 128);
        }
        if (copy)
        {
            blocksRead = declared;
        }
    }
    QList<int> kinds;
    int blockMaps = 0;
    // No kinds are expected for an invalid base block. Tag 0x02 and tag 0x70 each add an expected
    // extension, 0xF0 blocks are only counted, and every other tag is skipped.
    for (qsizetype offset = 128; baseValid && offset + 128 <= blocksRead * 128; offset += 128)
    {
        const Byte tag = Byte(bytes.at(offset));
        if (tag == 0x02)
        {
            kinds.append(CEA_EXT);
        }
        else if (tag == 0x70)
        {
            kinds.append(DISPLAY_ID_EXT);
        }
        else if (tag == 0xF0)
        {
            ++blockMaps;
        }
    }

    TraceCapture capture;
    CLASS_EDID edid(bytes);
    // Three or more 0xF0 blocks make the EDID invalid even when the base block is valid.
    QCOMPARE(edid.IsValid(), baseValid && blockMaps < 3);
    QList<int> found;
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        found.append(extension->GetExtensionType());
    }
    // Extensions must appear in the same order as their blocks, with nothing extra.
    QCOMPARE(found, kinds);
    // The stored raw data is the padded base block alone, for valid and invalid EDIDs alike.
    QCOMPARE(RawData(edid), base);
    if (!edid.IsValid())
    {
        // An invalid EDID must report at least one error, and its getters are not exercised.
        QVERIFY(!edid.GetErrors().isEmpty());
        return;
    }

    // Every getter answers on a real EDID.
    QVERIFY(!edid.GetManufacturerName().isEmpty());
    QVERIFY(!edid.GetProductCodeString().isEmpty());
    QVERIFY(!edid.GetProductSerialNumber().isEmpty());
    // The result is unchecked; the call only has to run without failing.
    edid.GetWeekAndYearOfManufactureOrModelYear();
    QCOMPARE(edid.GetVersionAndRevision().majorVersion(), int(Byte(base.at(18))));
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digital;
    // Each input getter reports success exactly when the interface kind matches it.
    QCOMPARE(edid.GetDigitalVideoInputDefinition(digital), edid.IsInterfaceDigital());
    QCOMPARE(edid.GetAnalogVideoInputDefinition(analog), !edid.IsInterfaceDigital());
    DWord sizes[2];
    float value = 0.0f;
    edid.GetHorizontalAndVerticalScreenSize(sizes);
    edid.GetAspectRatio(value);
    edid.GetGammaValue(value);
    CLASS_EDID::T_FEATURE_SUPPORT features;
    QVERIFY(edid.GetFeatureSupport(features));
    for (Byte slot = 0; slot < 4; ++slot)
    {
        T_DETAILED_TIMING timing;
        // The detailed-timing getter succeeds just for slots that hold a detailed timing.
        QCOMPARE(edid.GetDetailledTimingDescriptor(timing, slot), edid.IsDetailedTimingDescriptor(slot));
    }
    // The preferred format counts as defined exactly when slot 0 holds a detailed timing.
    QCOMPARE(edid.IsPreferredFormatDefined(), edid.IsDetailedTimingDescriptor(0));
}

void TST_EDID_CLASS_CORPUS::RoundTrip_data()
{
    Load_data();
}

namespace
{
// Why a rebuilt byte may differ from the loaded one. Each reason is a
// deliberate property of the setters; any other difference fails the test.
QString DifferenceReason(const QByteArray& original, int offset)
{
    // Byte 19 is the revision that several reasons depend on.
    const Byte revision = Byte(original.at(19));
    if (offset == 20 && revision == 3 && (Byte(original.at(20)) & 0x80) != 0)
    {
        return QStringLiteral("EDID 1.3 digital input: bits 6-1 are reserved and written as 0");
    }
    // Outside the descriptor area at 54 to 125, any difference other than the one above is
    // unexplained.
    if (offset < 54 || offset > 125)
    {
        return QString();
    }
    // Offset 80 gives (80 - 54) / 18 = 1, so the descriptor starts at 72 and j is 8.
    const int start = 54 + 18 * ((offset - 54) / 18);
    const QByteArray d = original.mid(start, 18);
    const int j = offset - start;
    if (d.at(0) != 0 || d.at(1) != 0)
    {
        return QString(); // a detailed timing is written back whole
    }
    const Byte tag = Byte(d.at(3));
    // Only tag 0x10 and tags 0xF7 to 0xFF have setters; any other tag's bytes may all differ.
    if (!(tag >= 0xF7 || tag == 0x10))
    {
        return QStringLiteral(
            "descriptor kind without a setter (manufacturer tags 00-0F, other tags): left zero");
    }
    if (j == 4 && tag != 0xFD)
    {
        return QStringLiteral(
            "byte 4 of a display descriptor other than range limits is reserved, not written");
    }
    if (tag == 0xFE && j >= 5)
    {
        return QStringLiteral(
            "data string: read up to a zero byte and trimmed, written space padded without line feed");
    }
    // The search starts at byte 5 and gives -1 when there is no line feed, which the check below
    // rejects.
    const int lineFeed = int(d.indexOf(char(0x0A), 5));
    if ((tag == 0xFC || tag == 0xFF) && lineFeed >= 5 && j > lineFeed)
    {
        return QStringLiteral(
            "product name, serial number: the bytes after the line feed are written as spaces");
    }
    // For range limits, bytes 10 to 17 may always differ, and byte 4 may differ only below
    // revision 4.
    if (tag == 0xFD && (j >= 10 || (j == 4 && revision < 4)))
    {
        return QStringLiteral(
            "range limits: bytes 10-17 in the standard layout of a form the revision allows");
    }
    return QString();
}

// How many EDIDs of the corpus show each difference.
QMap<QString, int> differenceCounts;
} // namespace

void TST_EDID_CLASS_CORPUS::RoundTrip()
{
    QFETCH(QString, path);
    CLASS_EDID source(ReadFileBytes(path));
    // Invalid EDIDs are covered by Load and skipped here.
    if (!source.IsValid())
    {
        return;
    }
    const QByteArray original = RawData(source);
    const QByteArray rebuilt = RebuildBaseBlock(source);
    // The rebuilt block must already carry the checksum WithChecksum would give it.
    QCOMPARE(rebuilt, WithChecksum(rebuilt));
    QSet<QString> reasons;
    // Byte 127 is left out because the checksum follows from the other bytes.
    for (int offset = 0; offset < 127; ++offset)
    {
        if (original.at(offset) == rebuilt.at(offset))
        {
            continue;
        }
        const QString reason = DifferenceReason(original, offset);
        // The failure message shows the offset, both byte values in two-digit hex and both full
        // dumps.
        QVERIFY2(!reason.isEmpty(), qPrintable(QStringLiteral("byte %1: %2 became %3\n%4\n%5")
                                                   .arg(offset)
                                                   .arg(Byte(original.at(offset)), 2, 16, QLatin1Char('0'))
                                                   .arg(Byte(rebuilt.at(offset)), 2, 16, QLatin1Char('0'))
                                                   .arg(ToHex(original), ToHex(rebuilt))));
        // The set counts each reason once per EDID, however many bytes it explains.
        reasons.insert(reason);
    }
    for (const QString& reason : reasons)
    {
        ++differenceCounts[reason];
    }
}

void TST_EDID_CLASS_CORPUS::cleanupTestCase()
{
    // QMap iterates in key order, so the summary is sorted by reason text.
    for (auto it = differenceCounts.cbegin(); it != differenceCounts.cend(); ++it)
    {
        qInfo().noquote() << it.value() << "EDIDs:" << it.key();
    }
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_CORPUS)
#include "tst_EDID_ClassCorpus.moc"
