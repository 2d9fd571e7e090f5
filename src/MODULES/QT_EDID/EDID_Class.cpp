/*
 * Parses a raw EDID byte array and gives field-level read and write access to its 128-byte base
 * block. The constructor copies the first block into a fixed buffer, checks version, header and
 * checksum, then turns each later whole block into an extension object by its tag byte and
 * collects error lines. Getters decode bytes 8-24 and the descriptor slots; each setter writes its
 * bytes and then rewrites the checksum in byte 127. Copies share one list of extension objects.
 * SetPreferredFormat works on a caller's raw array instead, rewriting descriptor slot 0 and the
 * checksum in place.
 */
#include "MODULES/QT_EDID/EDID_Class.h"

#include <cmath>
#include <cstring>

#include <QMap>
#include <QStringList>

#include "MODULES/QT_EDID/EDID_ClassPrivate.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Extension block tag to its kind; a tag not in the table is UNKNOWN_EXT.
const QMap<Byte, T_EXTENSION_TYPE>& ExtensionTagTable()
{
    // Built once on first use and then only read, so each lookup is a map search with no setup
    // cost.
    static const QMap<Byte, T_EXTENSION_TYPE> table = {
        {0x02, CEA_EXT},        {0x10, VTB_EXT},   {0x40, DI_EXT},          {0x50, LS_EXT},
        {0x70, DISPLAY_ID_EXT}, {0xF0, BLOCK_MAP}, {0xFF, MANUFACTURER_EXT}};
    return table;
}

T_EXTENSION_TYPE ExtensionTypeFromTag(Byte tag)
{
    // An unlisted tag such as 0x01 yields UNKNOWN_EXT and falls to the default branch of the
    // constructor's switch.
    return ExtensionTagTable().value(tag, UNKNOWN_EXT);
}

// The list of extension objects shared by an EDID and its copies: the last
// holder deletes the objects through their virtual destructor.
std::shared_ptr<QList<CLASS_ABSTRACT_EXTENSION*>> MakeExtensionList()
{
    // The custom deleter runs only when the last CLASS_EDID copy drops the list, so extension
    // pointers handed out by the getters stay usable only while some copy is alive.
    return std::shared_ptr<QList<CLASS_ABSTRACT_EXTENSION*>>(new QList<CLASS_ABSTRACT_EXTENSION*>(),
                                                             [](QList<CLASS_ABSTRACT_EXTENSION*>* list)
                                                             {
                                                                 qDeleteAll(*list);
                                                                 delete list;
                                                             });
}

// Codes of byte 20 and byte 24 map to the same number; a code beyond the
// table reads as the table's "missing" value, and a value without a code is
// written as code 0.
SDWord ReadCode(DWord code, DWord tableSize, SDWord missing)
{
    // For example, ReadCode(5, 4, 4) gives 4, while ReadCode(2, 4, 4) gives 2.
    return code < tableSize ? SDWord(code) : missing;
}

DWord WriteCode(SDWord value, DWord tableSize)
{
    // A negative or too-large value becomes code 0; for example WriteCode(-1, 4) gives 0 and
    // WriteCode(7, 8) gives 7.
    return (value >= 0 && DWord(value) < tableSize) ? DWord(value) : 0u;
}

// Two bits (6-5 of byte 20) give four signal level codes.
constexpr DWord SIGNAL_LEVEL_CODES = 4;
// Three bits (6-4 of a digital byte 20) give eight colour depth codes.
constexpr DWord COLOR_BIT_DEPTH_CODES = 8;
// Bits 3-0 of a digital input: codes 6-15 are reserved and are read and
// written as themselves, so a loaded reserved interface comes back.
constexpr DWord INTERFACE_CODES = 16;
// Two bits (4-3 of byte 24) give four display colour types.
constexpr DWord DISPLAY_COLOR_TYPE_CODES = 4;
// Two bits (4-3 of byte 24) give four colour encodings.
constexpr DWord COLOR_ENCODING_CODES = 4;

// Byte 24 bits 4-3 hold the supported colour encodings for a digital input
// from EDID 1.4 on, and the display colour type otherwise (an analog input,
// or any input of an earlier revision).
bool ColorBitsAreEncodings(const Byte* baseBlock)
{
    // For example, byte 20 = 0xA5 with revision byte 19 = 4 gives true; the same input with
    // revision 3 gives false.
    return (baseBlock[20] & 0x80u) != 0 && baseBlock[19] >= 4;
}

// Horizontal image size (mm) written for a preferred format, by aspect code.
constexpr Word PREFERRED_H_IMAGE_SIZE[9] = {250, 266, 320, 333, 355, 379, 466, 474, 355};
// Every preferred format gets this vertical size; only the horizontal size varies with the aspect
// code.
constexpr Word PREFERRED_V_IMAGE_SIZE = 200;
} // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

CLASS_EDID::CLASS_EDID(const QByteArray& edid)
    : referenceHeader{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, baseBlock{},
      extensions(MakeExtensionList()), preferredTiming(), valid(false), errors()
{
    // A shorter input reads as if padded with zeros, so it fails the version test.
    const qsizetype count = qMin<qsizetype>(edid.size(), EDID_BLOCK_SIZE);
    // An empty input copies nothing and leaves the buffer all zero, so byte 18 is zero and the
    // version test below rejects it.
    if (count > 0)
    {
        std::memcpy(baseBlock, edid.constData(), static_cast<size_t>(count));
    }

    // Tested before the header, so a short or empty input reports the version error, not the
    // header error.
    if (baseBlock[18] == 0 || baseBlock[19] == 0xFF)
    {
        errors = QStringLiteral("This version revision isn't supported.");
        return;
    }
    // Compares the first eight bytes against the fixed header pattern.
    if (std::memcmp(baseBlock, referenceHeader, sizeof(referenceHeader)) != 0)
    {
        errors = QStringLiteral("Mandatory Header is incorrect.");
        return;
    }
    // Compares byte 127 with the value computed from bytes 0-126.
    if (!IsChecksumCorrect())
    {
        errors = QStringLiteral("Checksum incorrect.");
        return;
    }
    // Set before the extensions are read: a third block map can still clear it, but extension
    // objects with errors only add lines to the error text.
    valid = true;

    // Every whole 128-byte piece after the base block is an extension block,
    // whatever byte 126 says; a shorter trailing piece is ignored. Pieces
    // after the declared count that only repeat the declared EDID are a copy
    // (many dump tools read past the end of the display's memory): they are
    // not read.
    QStringList errorLines;
    // Number of block maps accepted so far; the third one and any later one make the object
    // invalid.
    SDWord blockMapCount = 0;
    // For example, 512 bytes with byte 126 = 1 declare two blocks; if blocks 2 and 3 equal blocks
    // 0 and 1, two are repeated and blockCount becomes 4 - 2 = 2, giving one extension read.
    repeatedBlocks = CountRepeatedBlocks(edid);
    const qsizetype blockCount = edid.size() / EDID_BLOCK_SIZE - repeatedBlocks;
    extensionBlocksRead = blockCount > 1 ? static_cast<SDWord>(blockCount - 1) : 0;
    for (qsizetype k = 1; k < blockCount; ++k)
    {
        const QByteArray block = edid.mid(k * EDID_BLOCK_SIZE, EDID_BLOCK_SIZE);
        const qsizetype position = k - 1;
        // The raw tag of every piece read is kept, including kinds that get no object.
        extensionTags.append(block.at(0));
        const T_EXTENSION_TYPE type = ExtensionTypeFromTag(static_cast<Byte>(block.at(0)));
        // "<kind in hexadecimal>)", the end of the traces below.
        auto code = [type]() { return QString::number(int(type), 16) + QLatin1Char(')'); };
        switch (type)
        {
        case CEA_EXT:
            extensions->append(new CLASS_EXTENSION_CEA_861(block));
            break;
        case DISPLAY_ID_EXT:
            extensions->append(new CLASS_EXTENSION_DISPLAY_ID(block));
            break;
        case VTB_EXT:
            TRACE_ERROR(QStringLiteral("Unsupported extension yet (VTB_EXT, code 0x") + code());
            break;
        case DI_EXT:
            TRACE_ERROR(QStringLiteral("Unsupported extension yet (DI_EXT, code 0x") + code());
            break;
        case LS_EXT:
            TRACE_ERROR(QStringLiteral("Unsupported extension yet (LS_EXT, code 0x") + code());
            break;
        case BLOCK_MAP:
            // The first two block maps are only traced; from the third on, validity is cleared and
            // the error line is added once however many follow.
            if (blockMapCount >= 2)
            {
                valid = false;
                TRACE_ERROR(QStringLiteral("Maximum number of bloc map in EDID exceeded"));
                if (!errorLines.contains(QStringLiteral("Maximum number of bloc map in EDID exceeded")))
                {
                    errorLines.append(QStringLiteral("Maximum number of bloc map in EDID exceeded"));
                }
            }
            else
            {
                TRACE_ERROR(QStringLiteral("Unsupported extension yet (BLOCK_MAP, code 0x") + code());
                ++blockMapCount;
            }
            break;
        default: // MANUFACTURER_EXT, UNKNOWN_EXT
            // Only pieces within the count declared in byte 126 are traced. With byte 126 = 1,
            // piece 1 (position 0) is traced and piece 2 (position 1) is not.
            if (position < baseBlock[126])
            {
                TRACE_ERROR(QStringLiteral("Unsupported extension yet (code 0x") + code());
            }
            break;
        }
    }

    // One line per invalid extension object; the object stays in the list.
    for (CLASS_ABSTRACT_EXTENSION* extension : std::as_const(*extensions))
    {
        // Valid objects add nothing; an invalid one stays in the list and adds one line below.
        if (extension->IsValid())
        {
            continue;
        }
        // Only CEA and DisplayID objects enter the list in this file, so one of the two prefixes
        // is always chosen.
        QString prefix;
        if (extension->GetExtensionType() == CEA_EXT)
        {
            prefix = QStringLiteral("CEA Extension. ");
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            prefix = QStringLiteral("Display Id Extension. ");
        }
        switch (extension->GetErrorCode())
        {
        case CLASS_ABSTRACT_EXTENSION::EXTENSION_ERROR_SIZE:
            errorLines.append(prefix + QStringLiteral("Size is incorrect."));
            break;
        case CLASS_ABSTRACT_EXTENSION::EXTENSION_ERROR_CHECKSUM:
            errorLines.append(prefix + QStringLiteral("Checksum incorrect."));
            break;
        case CLASS_ABSTRACT_EXTENSION::EXTENSION_ERROR_TAG:
            errorLines.append(prefix + QStringLiteral("Tag is incorrect."));
            break;
        case CLASS_ABSTRACT_EXTENSION::EXTENSION_ERROR_REVISION:
            errorLines.append(prefix + QStringLiteral("This version revision isn't supported."));
            break;
        // Any other error code adds no line.
        default:
            break;
        }
    }
    // The lines are joined with newlines, so several extension errors read as one multi-line text.
    errors = errorLines.join(QLatin1Char('\n'));

    // The preferred timing is the detailed timing of slot 0.
    if (valid && !GetDetailledTimingDescriptor(preferredTiming, 0))
    {
        // A failure is only traced: validity is not cleared and preferredTiming keeps its initial
        // value.
        TRACE_ERROR(QStringLiteral("Unable to get the preferred detailled timing"));
    }
}

// The defaulted copy copies the base block array by value but shares the extension list through
// the shared pointer, so base-block edits on one copy do not reach another.
CLASS_EDID::CLASS_EDID(const CLASS_EDID& other) = default;
CLASS_EDID& CLASS_EDID::operator=(const CLASS_EDID& other) = default;
CLASS_EDID::~CLASS_EDID() = default;

// ---------------------------------------------------------------------------
// The object as a whole
// ---------------------------------------------------------------------------

SDWord CLASS_EDID::GetNumberOfExtensionBlocksRead() const
{
    // Counts pieces after the base block that were read, with repeated copies left out.
    return extensionBlocksRead;
}

QByteArray CLASS_EDID::GetExtensionTags() const
{
    // One tag byte per piece read, in block order.
    return extensionTags;
}

SDWord CLASS_EDID::GetNumberOfRepeatedBlocks() const
{
    return repeatedBlocks;
}

SDWord CLASS_EDID::CountRepeatedBlocks(const QByteArray& edid)
{
    // Integer division drops a trailing partial piece; fewer than two whole blocks can hold no
    // repeat.
    const qsizetype blockCount = edid.size() / EDID_BLOCK_SIZE;
    if (blockCount < 2)
    {
        return 0;
    }
    // Uses byte 126 of the raw input. With byte 126 = 0 the declared EDID is one block, and every
    // later block must equal block 0 (k % 1 is 0).
    const qsizetype declared = 1 + static_cast<Byte>(edid.at(126));
    if (blockCount <= declared)
    {
        return 0;
    }
    // All-or-nothing: one block that differs from its counterpart in the declared EDID makes the
    // whole tail count as real data.
    for (qsizetype k = declared; k < blockCount; ++k)
    {
        const char* block = edid.constData() + k * EDID_BLOCK_SIZE;
        const char* original = edid.constData() + (k % declared) * EDID_BLOCK_SIZE;
        if (std::memcmp(block, original, EDID_BLOCK_SIZE) != 0)
        {
            return 0;
        }
    }
    // For example, 384 bytes with byte 126 = 0 whose blocks 1 and 2 both equal block 0 give 3 - 1
    // = 2.
    return static_cast<SDWord>(blockCount - declared);
}

Bool CLASS_EDID::IsValid() const
{
    return valid;
}

const QString& CLASS_EDID::GetErrors() const
{
    return errors;
}

QList<CLASS_ABSTRACT_EXTENSION*> CLASS_EDID::GetExtensions() const
{
    // Returns a copy of the pointer list; the objects themselves stay owned by the shared list.
    return *extensions;
}

QList<CLASS_EXTENSION_CEA_861*> CLASS_EDID::GetCeaExtensions() const
{
    QList<CLASS_EXTENSION_CEA_861*> list;
    EDID_RETURN_IF_INVALID(list);
    for (CLASS_ABSTRACT_EXTENSION* extension : std::as_const(*extensions))
    {
        if (extension->GetExtensionType() == CEA_EXT)
        {
            // The type check just above is what lets this downcast hold.
            list.append(static_cast<CLASS_EXTENSION_CEA_861*>(extension));
        }
    }
    return list;
}

QList<CLASS_EXTENSION_DISPLAY_ID*> CLASS_EDID::GetDisplayIDExtensions() const
{
    QList<CLASS_EXTENSION_DISPLAY_ID*> list;
    EDID_RETURN_IF_INVALID(list);
    for (CLASS_ABSTRACT_EXTENSION* extension : std::as_const(*extensions))
    {
        if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            list.append(static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension));
        }
    }
    return list;
}

SDWord CLASS_EDID::GetNumberOfExtensions() const
{
    // -1 marks an invalid object. A valid one reports the number of objects built, CEA and
    // DisplayID only, not the number of pieces read.
    return valid ? SDWord(extensions->size()) : -1;
}

void CLASS_EDID::SetExtensionCount(SDWord count)
{
    // Only the low eight bits are stored, for example 258 becomes 2; the extension list itself is
    // unchanged.
    baseBlock[126] = static_cast<Byte>(DWord(count) & 0xFFu);
    UpdateChecksum();
}

void CLASS_EDID::GetRawData(QByteArray& data) const
{
    data.clear();
    // Only the 128-byte base block, with any edits made so far; extension blocks are not included.
    data.append(reinterpret_cast<const char*>(baseBlock), EDID_BLOCK_SIZE);
}

Bool CLASS_EDID::IsChecksumCorrect() const
{
    return baseBlock[127] == ComputeChecksum();
}

Byte CLASS_EDID::ComputeChecksum() const
{
    DWord sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += baseBlock[i];
    }
    // Makes all 128 bytes sum to a multiple of 256. For example, a sum of 0x1234 has low byte 0x34
    // = 52, giving 256 - 52 = 204 (0xCC); a low byte of 0 gives 0.
    return static_cast<Byte>((256u - (sum & 0xFFu)) & 0xFFu);
}

Byte CLASS_EDID::GetExtensionCountFromRawData(const QByteArray& edid, Bool checkSize)
{
    if (edid.size() < EDID_BLOCK_SIZE)
    {
        return 0;
    }
    const Byte count = static_cast<Byte>(edid.at(126));
    // With checkSize, the declared count must be below the number of whole blocks. For example,
    // 256 bytes allow count 1 (1 < 2), while count 2 returns 0.
    if (checkSize && !(qsizetype(count) < edid.size() / EDID_BLOCK_SIZE))
    {
        return 0;
    }
    return count;
}

void CLASS_EDID::UpdateChecksum()
{
    baseBlock[127] = ComputeChecksum();
}

Bool CLASS_EDID::IsPositionInRange(SDWord position)
{
    // Valid slots run from 0 to DESCRIPTOR_COUNT - 1; negative values fail as well.
    return position >= 0 && position < DESCRIPTOR_COUNT;
}

Byte* CLASS_EDID::Descriptor(Byte position)
{
    // Does no range check of its own; every caller in this file tests IsPositionInRange first.
    return baseBlock + FIRST_DESCRIPTOR_OFFSET + DETAILED_TIMING_DESCRIPTOR_SIZE * position;
}

const Byte* CLASS_EDID::Descriptor(Byte position) const
{
    return baseBlock + FIRST_DESCRIPTOR_OFFSET + DETAILED_TIMING_DESCRIPTOR_SIZE * position;
}

// ---------------------------------------------------------------------------
// Identity and version (bytes 8-19)
// ---------------------------------------------------------------------------

QString CLASS_EDID::GetManufacturerName() const
{
    QString name;
    if (!valid)
    {
        return name;
    }
    // Bit 15 is the reserved bit; the three shifts take bits 14-10, 9-5 and 4-0 as five-bit
    // letters. For example, bytes 0x04 0x21 give 1, 1, 1, which reads as "AAA".
    const DWord word = (DWord(baseBlock[8]) << 8) | baseBlock[9];
    for (int shift : {10, 5, 0})
    {
        name += QChar(char16_t(64u + ((word >> shift) & 0x1Fu)));
    }
    return name;
}

void CLASS_EDID::SetManufacturerId(const QString& id)
{
    EDID_RETURN_IF_INVALID();
    if (id.size() != 3)
    {
        TRACE_ERROR(QStringLiteral("Wrong manufacturer name format"));
        return;
    }
    // Each character contributes its low five bits (A = 1 ... Z = 26).
    const QByteArray letters = id.toUpper().toUtf8();
    const DWord c0 = static_cast<Byte>(letters.at(0));
    const DWord c1 = static_cast<Byte>(letters.at(1));
    const DWord c2 = static_cast<Byte>(letters.at(2));
    // Byte 8 gets the first letter in bits 6-2 and the top two bits of the second letter in bits
    // 1-0, so bit 7, the reserved bit, is cleared. For example, "ABC" gives byte 8 = 4 and byte 9
    // = 2*32 + 3 = 0x43, which reads back as "ABC".
    baseBlock[8] = static_cast<Byte>((c0 & 0x1Fu) * 4u + ((c1 & 0x1Fu) / 8u));
    baseBlock[9] = static_cast<Byte>(((c1 & 7u) * 32u) + (c2 & 0x1Fu));
    UpdateChecksum();
}

Bool CLASS_EDID::GetManufacturerIdReservedBit() const
{
    return valid && (baseBlock[8] & 0x80u) != 0;
}

void CLASS_EDID::SetManufacturerIdReservedBit(Bool set)
{
    EDID_RETURN_IF_INVALID();
    // Touches only bit 7 and leaves the three letters unchanged.
    baseBlock[8] = static_cast<Byte>(set ? (baseBlock[8] | 0x80u) : (baseBlock[8] & 0x7Fu));
    UpdateChecksum();
}

QString CLASS_EDID::GetProductCodeString() const
{
    if (!valid)
    {
        return QString();
    }
    // Little-endian; printed without leading zeros, so bytes 0x34 0x12 give "1234" and 0x0A 0x00
    // give "A".
    const DWord code = baseBlock[10] | (DWord(baseBlock[11]) << 8);
    return QString::number(code, 16).toUpper();
}

void CLASS_EDID::SetProductId(const QString& id)
{
    EDID_RETURN_IF_INVALID();
    Bool ok = false;
    // Exactly four characters are required, so a code read back as "A" must be written as "000A".
    const DWord code = id.size() == 4 ? id.toUInt(&ok, 16) : 0u;
    if (!ok)
    {
        TRACE_ERROR(QStringLiteral("The product ID must be composed of four hexadecimal characters"));
        return;
    }
    // Stored little-endian, matching the getter.
    baseBlock[10] = static_cast<Byte>(code & 0xFFu);
    baseBlock[11] = static_cast<Byte>((code >> 8) & 0xFFu);
    UpdateChecksum();
}

QString CLASS_EDID::GetProductSerialNumber() const
{
    EDID_RETURN_IF_INVALID(QString());
    // Four bytes read little-endian into one 32-bit value.
    const DWord serial = baseBlock[12] | (DWord(baseBlock[13]) << 8) | (DWord(baseBlock[14]) << 16) |
                         (DWord(baseBlock[15]) << 24);
    return QString::number(serial, 16).toUpper();
}

void CLASS_EDID::SetProductSerialNumber(const QString& serial)
{
    EDID_RETURN_IF_INVALID();
    DWord value = 0;
    // An empty string writes a zero serial; a value that is not hex or does not fit in 32 bits is
    // refused.
    if (!serial.isEmpty())
    {
        Bool ok = false;
        value = serial.toUInt(&ok, 16);
        if (!ok)
        {
            TRACE_ERROR(QStringLiteral("The serial number must be a hexadecimal number of at most 32 bits"));
            return;
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        baseBlock[12 + i] = static_cast<Byte>((value >> (8 * i)) & 0xFFu);
    }
    UpdateChecksum();
}

CLASS_EDID::T_MANUFACTURE_DATE CLASS_EDID::GetWeekAndYearOfManufactureOrModelYear() const
{
    T_MANUFACTURE_DATE date;
    // Set before the guard, so an early return on an invalid object carries type 2, the same as a
    // reserved week.
    date.dateType = 2;
    EDID_RETURN_IF_INVALID(date);
    date.year = SDWord(baseBlock[17]) + 1990;
    date.week = baseBlock[16];
    // Weeks 0-54 count as a week of manufacture (type 1), 0xFF marks a model year (type 0), and
    // 55-254 are reserved (type 2).
    if (baseBlock[16] <= 54)
    {
        date.dateType = 1;
    }
    else if (baseBlock[16] == 0xFF)
    {
        date.dateType = 0;
    }
    else
    {
        // A reserved week: the record keeps the raw week and the year.
        TRACE_ERROR(QStringLiteral("Week of manufacture reserved: ") + QString::number(baseBlock[16]));
    }
    return date;
}

void CLASS_EDID::SetWeekAndYearOfManufactureOrModelYear(const T_MANUFACTURE_DATE& date)
{
    EDID_RETURN_IF_INVALID();
    if (date.dateType == 0)
    {
        if (date.week != 255)
        {
            TRACE_ERROR(QStringLiteral("The value of week should be 0xFF if it is the model year"));
            return;
        }
    }
    else if (date.dateType == 1)
    {
        // The unsigned cast turns a negative week into a large value, so it is refused; week 0
        // passes.
        if (DWord(date.week) > 54u)
        {
            TRACE_ERROR(QStringLiteral("The value of week should be between 1 and 54"));
            return;
        }
    }
    else if (date.dateType == 2)
    {
        // A reserved week value, as the getter reports it, is written back
        // as it was read.
        if (date.week < 55 || date.week > 254)
        {
            TRACE_ERROR(QStringLiteral("A reserved week value must be between 55 and 254"));
            return;
        }
    }
    else
    {
        TRACE_ERROR(QStringLiteral("Error detected in manufacter info type"));
        return;
    }
    // Byte 17 holds the year minus 1990 in eight bits.
    if (date.year < 1990 || date.year > 2245)
    {
        TRACE_ERROR(QStringLiteral("The year should be between 1990 and 2245"));
        return;
    }
    baseBlock[16] = static_cast<Byte>(date.week);
    baseBlock[17] = static_cast<Byte>(date.year - 1990);
    UpdateChecksum();
}

QVersionNumber CLASS_EDID::GetVersionAndRevision() const
{
    EDID_RETURN_IF_INVALID(QVersionNumber());
    // Byte 18 is the major part and byte 19 the minor part.
    return QVersionNumber(baseBlock[18], baseBlock[19]);
}

void CLASS_EDID::SetVersionAndRevision(const QVersionNumber& version)
{
    EDID_RETURN_IF_INVALID();
    // A missing second segment means revision 0. Only version 1 with revision 0-4 passes, so "1.3"
    // writes 1 and 3 while "2.0" is refused. Changing the revision changes how bytes 20 and 24 are
    // decoded; those bytes are not rewritten here.
    const int revision = version.segmentCount() >= 2 ? version.segmentAt(1) : 0;
    if (version.segmentCount() < 1 || version.segmentAt(0) != 1 || revision < 0 || revision > 4)
    {
        TRACE_ERROR(QStringLiteral("The version is not in range"));
        return;
    }
    baseBlock[18] = 1;
    baseBlock[19] = static_cast<Byte>(revision);
    UpdateChecksum();
}

// ---------------------------------------------------------------------------
// Basic display parameters (bytes 20-24)
// ---------------------------------------------------------------------------

Bool CLASS_EDID::IsInterfaceDigital() const
{
    EDID_RETURN_IF_INVALID(false);
    return (baseBlock[20] & 0x80u) != 0;
}

void CLASS_EDID::SetInterfaceDigital(Bool digital)
{
    EDID_RETURN_IF_INVALID();
    // The other bits stay until the matching input definition is written.
    baseBlock[20] = static_cast<Byte>((baseBlock[20] & 0x7Fu) | (digital ? 0x80u : 0u));
    UpdateChecksum();
}

Bool CLASS_EDID::GetAnalogVideoInputDefinition(T_ANALOG_VIDEO_INPUT& input) const
{
    EDID_RETURN_IF_INVALID(false);
    const Byte b = baseBlock[20];
    if ((b & 0x80u) != 0)
    {
        TRACE_ERROR(QStringLiteral("The video input is not an analog input"));
        return false;
    }
    // Bits 6-5 form the level code; bits 4-0 are single flags.
    input.signalLevel = ReadCode((b >> 5) & 3u, SIGNAL_LEVEL_CODES, 4);
    input.blankToBlackSetup = (b >> 4) & 1u;
    input.separateSync = ((b >> 3) & 1u) != 0;
    input.compositeSyncOnHorizontal = ((b >> 2) & 1u) != 0;
    input.syncOnGreen = ((b >> 1) & 1u) != 0;
    input.serration = (b & 1u) != 0;
    return true;
}

void CLASS_EDID::SetAnalogVideoInputDefinition(const T_ANALOG_VIDEO_INPUT& input)
{
    EDID_RETURN_IF_INVALID();
    if ((baseBlock[20] & 0x80u) != 0)
    {
        TRACE_ERROR(QStringLiteral("The video input is not an analog input"));
        return;
    }
    // For example, level 1 with separate sync and sync on green gives (1<<5) | 0x08 | 0x02 = 0x2A;
    // bit 7 stays clear, so the input remains analog.
    baseBlock[20] =
        static_cast<Byte>((WriteCode(input.signalLevel, SIGNAL_LEVEL_CODES) << 5) |
                          (input.blankToBlackSetup != 0 ? 0x10u : 0u) | (input.separateSync ? 0x08u : 0u) |
                          (input.compositeSyncOnHorizontal ? 0x04u : 0u) | (input.syncOnGreen ? 0x02u : 0u) |
                          (input.serration ? 0x01u : 0u));
    UpdateChecksum();
}

Bool CLASS_EDID::GetDigitalVideoInputDefinition(T_DIGITAL_VIDEO_INPUT& input) const
{
    EDID_RETURN_IF_INVALID(false);
    const Byte b = baseBlock[20];
    if ((b & 0x80u) == 0)
    {
        TRACE_ERROR(QStringLiteral("The video input is not a digital input"));
        return false;
    }
    // Both codes are filled for every revision, even 1.3, where bits 6-1 also go to
    // reservedBits13.
    input.colorBitDepth = ReadCode((b >> 4) & 7u, COLOR_BIT_DEPTH_CODES, 0);
    input.interfaceType = ReadCode(b & 0x0Fu, INTERFACE_CODES, 6);
    if (baseBlock[19] == 3)
    {
        // EDID 1.3: bit 0 is the DFP flag, bits 6-1 are reserved and kept
        // as they are.
        input.dfpCompatible = (b & 0x01u) != 0;
        input.reservedBits13 = static_cast<Byte>(b & 0x7Eu);
    }
    else
    {
        // From any revision other than 3, the flag is true when the interface code is non-zero;
        // for example, 0xA5 gives interface 5 and true.
        input.dfpCompatible = (b & 0x0Fu) != 0;
        input.reservedBits13 = 0;
    }
    return true;
}

void CLASS_EDID::SetDigitalVideoInputDefinition(const T_DIGITAL_VIDEO_INPUT& input)
{
    EDID_RETURN_IF_INVALID();
    if ((baseBlock[20] & 0x80u) == 0)
    {
        TRACE_ERROR(QStringLiteral("The video input is not a digital input"));
        return;
    }
    if (baseBlock[19] == 3)
    {
        // EDID 1.3 has only the DFP flag in bit 0; bits 6-1 are reserved
        // and written as the record holds them.
        baseBlock[20] =
            static_cast<Byte>(0x80u | (input.reservedBits13 & 0x7Eu) | (input.dfpCompatible ? 1u : 0u));
    }
    else
    {
        // For example, depth 2 and interface 5 give 0x80 | 0x20 | 0x05 = 0xA5; dfpCompatible and
        // reservedBits13 are ignored on this path.
        baseBlock[20] =
            static_cast<Byte>(0x80u | (WriteCode(input.colorBitDepth, COLOR_BIT_DEPTH_CODES) << 4) |
                              WriteCode(input.interfaceType, INTERFACE_CODES));
    }
    UpdateChecksum();
}

CLASS_EDID::T_SCREEN_INFO_TYPE CLASS_EDID::GetScreenInfoType() const
{
    EDID_RETURN_IF_INVALID(SCREEN_INFO_INVALID_EDID);
    // Both bytes non-zero give a size, one non-zero gives an aspect ratio, and both zero give
    // undefined.
    const Bool horizontal = baseBlock[21] != 0;
    const Bool vertical = baseBlock[22] != 0;
    if (horizontal && vertical)
    {
        return SCREEN_SIZE;
    }
    if (horizontal)
    {
        return LANDSCAPE_ASPECT_RATIO;
    }
    if (vertical)
    {
        return PORTRAIT_ASPECT_RATIO;
    }
    return SCREEN_INFO_UNDEFINED;
}

Bool CLASS_EDID::GetHorizontalAndVerticalScreenSize(DWord sizes[2]) const
{
    EDID_RETURN_IF_INVALID(false);
    if (GetScreenInfoType() != SCREEN_SIZE)
    {
        TRACE_ERROR(QStringLiteral("The current stored informations are not the screen size"));
        return false;
    }
    // The bytes are returned as stored.
    sizes[0] = baseBlock[21];
    sizes[1] = baseBlock[22];
    return true;
}

void CLASS_EDID::SetHorizontalAndVerticalScreenSize(const SDWord sizes[2])
{
    EDID_RETURN_IF_INVALID();
    // A size beyond one byte would wrap into another size.
    if (sizes[0] < 0 || sizes[0] > 255 || sizes[1] < 0 || sizes[1] > 255)
    {
        TRACE_ERROR(QStringLiteral("The screen size must be between 0 and 255 cm"));
        return;
    }
    baseBlock[21] = static_cast<Byte>(sizes[0]);
    baseBlock[22] = static_cast<Byte>(sizes[1]);
    UpdateChecksum();
}

Bool CLASS_EDID::GetAspectRatio(float& ratio) const
{
    EDID_RETURN_IF_INVALID(false);
    switch (GetScreenInfoType())
    {
    case LANDSCAPE_ASPECT_RATIO:
        // For example, byte 21 = 79 gives (79 + 99) / 100 = 1.78.
        ratio = static_cast<float>((double(baseBlock[21]) + 99.0) / 100.0);
        return true;
    case PORTRAIT_ASPECT_RATIO:
        // For example, byte 22 = 34 gives 100 / 133 ≈ 0.752.
        ratio = static_cast<float>(100.0 / (double(baseBlock[22]) + 99.0));
        return true;
    default:
        TRACE_ERROR(QStringLiteral("The current stored information are not the aspect ratio"));
        return false;
    }
}

void CLASS_EDID::SetAspectRatio(const float& ratio, Bool landscape)
{
    EDID_RETURN_IF_INVALID();
    // Rounded to the nearest step so that a ratio read back is written back
    // to the same byte (1.78 stays 79).
    const double scaled = landscape ? double(ratio) * 100.0 : 100.0 / double(ratio);
    // The bounds make the rounded code 1..255, so the code is never 0, which would read as
    // undefined. The negated test also refuses NaN, and a portrait ratio of 0 gives infinity and
    // is refused.
    if (!(scaled >= 99.5 && scaled < 354.5))
    {
        TRACE_ERROR(QStringLiteral("The aspect ratio is out of range"));
        return;
    }
    // For example, landscape 1.78 gives 178, stored as 79; portrait 0.75 gives 100 / 0.75 ≈ 133.3,
    // rounded to 133 and stored as 34.
    const Byte code = static_cast<Byte>(std::lround(scaled) - 99);
    // Zeroing the other byte makes GetScreenInfoType report the chosen orientation.
    baseBlock[21] = landscape ? code : Byte(0);
    baseBlock[22] = landscape ? Byte(0) : code;
    UpdateChecksum();
}

Bool CLASS_EDID::GetGammaValue(float& gamma) const
{
    EDID_RETURN_IF_INVALID(false);
    // 0xFF means the gamma is stored elsewhere; any other byte gives (byte + 100) / 100, for
    // example 120 gives 2.20.
    if (baseBlock[23] == 0xFF)
    {
        TRACE_ERROR(QStringLiteral("Gamma value defined in another extension"));
        return false;
    }
    gamma = static_cast<float>((double(baseBlock[23]) + 100.0) / 100.0);
    return true;
}

void CLASS_EDID::SetGammaValue(const float& gamma)
{
    EDID_RETURN_IF_INVALID();
    Byte code = 0;
    // When EncodeGammaCode refuses the value, byte 23 is left as it was.
    if (!EncodeGammaCode(gamma, code))
    {
        TRACE_ERROR(QStringLiteral("The gamma value must be 1.00 or more"));
        return;
    }
    baseBlock[23] = code;
    UpdateChecksum();
}

Bool CLASS_EDID::GetFeatureSupport(T_FEATURE_SUPPORT& features) const
{
    EDID_RETURN_IF_INVALID(false);
    const Byte b = baseBlock[24];
    features.standby = (b & 0x80u) != 0;
    features.suspend = (b & 0x40u) != 0;
    features.activeOff = (b & 0x20u) != 0;
    // Only one of the two fields comes from the bits; the other is set to a fixed value (0 for the
    // colour type, 4 for the encoding).
    if (ColorBitsAreEncodings(baseBlock))
    {
        features.displayColorType = 0;
        features.colorEncoding = ReadCode((b >> 3) & 3u, COLOR_ENCODING_CODES, 4);
    }
    else
    {
        features.displayColorType = ReadCode((b >> 3) & 3u, DISPLAY_COLOR_TYPE_CODES, 4);
        features.colorEncoding = 4;
    }
    features.sRgbDefault = (b & 0x04u) != 0;
    features.preferredTimingMode = (b & 0x02u) != 0;
    features.continuousFrequency = (b & 0x01u) != 0;
    return true;
}

void CLASS_EDID::SetFeatureSupport(const T_FEATURE_SUPPORT& features)
{
    EDID_RETURN_IF_INVALID();
    // Only the field that matches the current interface and revision is written, so
    // SetInterfaceDigital and SetVersionAndRevision should run before this call.
    const DWord colorCode = ColorBitsAreEncodings(baseBlock)
                                ? WriteCode(features.colorEncoding, COLOR_ENCODING_CODES)
                                : WriteCode(features.displayColorType, DISPLAY_COLOR_TYPE_CODES);
    // For example, standby with code 1 and continuous frequency gives 0x80 | 0x08 | 0x01 = 0x89.
    baseBlock[24] = static_cast<Byte>(
        (features.standby ? 0x80u : 0u) | (features.suspend ? 0x40u : 0u) |
        (features.activeOff ? 0x20u : 0u) | (colorCode << 3) | (features.sRgbDefault ? 0x04u : 0u) |
        (features.preferredTimingMode ? 0x02u : 0u) | (features.continuousFrequency ? 0x01u : 0u));
    UpdateChecksum();
}

// ---------------------------------------------------------------------------
// Detailed timings and the preferred format
// ---------------------------------------------------------------------------

Bool CLASS_EDID::IsDetailedTimingDescriptor(Byte index) const
{
    // Does no validity check. Two zero first bytes (a zero pixel clock) mark a display descriptor
    // rather than a timing.
    if (!IsPositionInRange(index))
    {
        TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(index));
        return false;
    }
    const Byte* descriptor = Descriptor(index);
    return descriptor[0] != 0 || descriptor[1] != 0;
}

Bool CLASS_EDID::GetDetailledTimingDescriptor(T_DETAILED_TIMING& timing, const Byte& index) const
{
    EDID_RETURN_IF_INVALID(false);
    if (!IsPositionInRange(index))
    {
        TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(index));
        return false;
    }
    const Byte* descriptor = Descriptor(index);
    if (descriptor[0] == 0 && descriptor[1] == 0)
    {
        TRACE_ERROR(QStringLiteral("The block at: ") + QString::number(index) +
                    QStringLiteral(" is not a detailled timing descriptor"));
        return false;
    }
    // The slot is known to be in range and to hold a timing at this point.
    DecodeDetailedTimingDescriptor(timing, index);
    return true;
}

void CLASS_EDID::SetDetailledTimingDescriptor(const T_DETAILED_TIMING& timing, const SDWord& index)
{
    EDID_RETURN_IF_INVALID();
    if (!IsPositionInRange(index))
    {
        TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(index));
        return;
    }
    QString refusal;
    // Nothing further is done on refusal: the checksum is not updated and the refusal text is
    // traced.
    if (!EncodeDetailedTimingBytes(timing, Descriptor(static_cast<Byte>(index)), refusal))
    {
        TRACE_ERROR(refusal);
        return;
    }
    UpdateChecksum();
}

void CLASS_EDID::DecodeDetailedTimingDescriptor(T_DETAILED_TIMING& timing, const Byte& index) const
{
    if (!IsPositionInRange(index))
    {
        TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(index));
        return;
    }
    // The name is the manufacturer ID, the product code in upper-case hex and
    // "_PREFERRED" (as GetManufacturerName() + GetProductCodeString() give
    // them). It is built in one buffer: this runs for every EDID that is read.
    static const char hexDigits[] = "0123456789ABCDEF";
    QString name;
    // Three letters, up to four hex digits, and ten characters for "_PREFERRED".
    name.reserve(3 + 4 + 10);
    const DWord word = (DWord(baseBlock[8]) << 8) | baseBlock[9];
    for (int shift : {10, 5, 0})
    {
        name += QChar(char16_t(64u + ((word >> shift) & 0x1Fu)));
    }
    const DWord code = baseBlock[10] | (DWord(baseBlock[11]) << 8);
    Bool leading = true;
    for (int shift = 12; shift >= 0; shift -= 4)
    {
        const DWord digit = (code >> shift) & 0xFu;
        // Leading zeros are skipped but the last digit is always written: code 0x00A3 gives "A3"
        // and code 0 gives "0", matching QString::number(code, 16).
        if (digit != 0 || !leading || shift == 0)
        {
            name += QLatin1Char(hexDigits[digit]);
            leading = false;
        }
    }
    name += QLatin1String("_PREFERRED");
    // The slot's bytes and the built name are decoded into timing by DecodeDetailedTimingBytes.
    DecodeDetailedTimingBytes(Descriptor(index), name, timing);
}

QString CLASS_EDID::GetPreferredFormatName() const
{
    // Empty for an invalid object; otherwise the name comes from the format decoded at
    // construction.
    return valid ? FormatTimingName(preferredTiming.format) : QString();
}

const T_FORMAT_PARAMETERS& CLASS_EDID::GetPreferredFormat() const
{
    // Returned even for an invalid object, with whatever preferredTiming holds.
    return preferredTiming.format;
}

Bool CLASS_EDID::IsPreferredFormatDefined() const
{
    const T_FORMAT_PARAMETERS& format = preferredTiming.format;
    // Needs non-zero active sizes and a clock above 9999 in the record's units.
    return format.hActive != 0 && format.vActive != 0 && format.pixelClock > 9999u;
}

Bool CLASS_EDID::SetPreferredFormat(const T_FORMAT_PARAMETERS& format, QByteArray& edid)
{
    // Fewer than 128 bytes hold no whole base block to patch.
    if (edid.size() < EDID_BLOCK_SIZE)
    {
        return false;
    }
    // Parsing applies the version, header, checksum and block-map tests to the whole array before
    // anything is patched.
    CLASS_EDID parsed(edid);
    if (!parsed.IsValid())
    {
        return false;
    }

    // The descriptor holds the lines of one field for an interlaced timing.
    // A record holds them either doubled (each set counts its field twice, so
    // the two sums make twice the total, as in the CEA-861 rows), or per
    // field (the two sums make the total), or, with no second set, as one
    // field already (a timing decoded from a descriptor).
    const Bool interlaced = IsInterlaced(format.scanType);
    const SDWord vTotal = format.vTotal;
    SDWord vActive = format.vActive;
    SDWord vBlanking = vTotal - SDWord(format.vActive);
    SDWord vFrontPorch = format.vFrontPorch;
    SDWord vSync = format.vSync;
    SDWord frameHeight = format.vActive;
    if (interlaced)
    {
        // Example of a doubled record: vActive 1080, front porch 4, sync 10, back porch 31 in both
        // fields give 1125 each. The sum 2250 equals 2 * 1125, so the descriptor gets 540 lines,
        // blanking (1125 - 1080) / 2 = 22, front porch 2 and sync 5.
        const SDWord firstField =
            SDWord(format.vSync) + format.vBackPorch + format.vActive + format.vFrontPorch;
        const SDWord secondField =
            SDWord(format.vSync) + format.vBackPorch2 + format.vActive2 + format.vFrontPorch2;
        if (format.vActive2 == 0)
        {
            frameHeight = 2 * SDWord(format.vActive);
        }
        else if (firstField + secondField == 2 * vTotal)
        {
            vActive = format.vActive / 2;
            vBlanking = (vTotal - SDWord(format.vActive)) / 2;
            vFrontPorch = format.vFrontPorch / 2;
            vSync = format.vSync / 2;
        }
        else
        {
            // Example of a per-field record: fields of 540 and 540 with vTotal 1125 give blanking
            // (1125 - 1080) / 2 = 22 and a frame height of 1080.
            vBlanking = (vTotal - SDWord(format.vActive) - SDWord(format.vActive2)) / 2;
            frameHeight = SDWord(format.vActive) + format.vActive2;
        }
    }
    const SDWord hBlanking = SDWord(format.hTotal) - SDWord(format.hActive);
    // Negative blanking would wrap when cast to DWord, so it is refused here.
    if (hBlanking < 0 || vBlanking < 0)
    {
        TRACE_ERROR(QStringLiteral("The totals of the format are below its active size"));
        return false;
    }

    T_DETAILED_TIMING_FIELDS fields;
    fields.pixelClock = format.pixelClock;
    fields.hActive = format.hActive;
    fields.hBlanking = DWord(hBlanking);
    fields.vActive = DWord(vActive);
    fields.vBlanking = DWord(vBlanking);
    fields.hFrontPorch = format.hFrontPorch;
    fields.hSync = format.hSync;
    fields.vFrontPorch = DWord(vFrontPorch);
    fields.vSync = DWord(vSync);
    // The frame height is used only to choose the aspect index, capped so it fits a Word; an index
    // outside 0..8 uses entry 8.
    const int aspect =
        GetAspectRatioIndex(format.hActive, static_cast<Word>(qMin(frameHeight, 0xFFFF)), false);
    fields.hImageSize = PREFERRED_H_IMAGE_SIZE[(aspect >= 0 && aspect <= 8) ? aspect : 8];
    fields.vImageSize = PREFERRED_V_IMAGE_SIZE;
    fields.hBorder = 0;
    fields.vBorder = 0;

    Byte block[EDID_BLOCK_SIZE];
    // Works on a local copy, so a refused pack leaves the caller's array untouched.
    std::memcpy(block, edid.constData(), EDID_BLOCK_SIZE);
    // Slot 0, the preferred timing slot.
    Byte* descriptor = block + FIRST_DESCRIPTOR_OFFSET;
    QString refusal;
    if (!PackDetailedTimingFields(fields, descriptor, refusal))
    {
        TRACE_ERROR(refusal);
        return false;
    }
    // Stereo and sync type bits keep their values.
    descriptor[17] =
        static_cast<Byte>((descriptor[17] & 0x79u) | (interlaced ? 0x80u : 0u) |
                          ((format.vSyncPositive & 1u) << 2) | ((format.hSyncPositive & 1u) << 1));

    // Same rule as ComputeChecksum, applied here to the copy because no CLASS_EDID buffer is
    // involved.
    DWord sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += block[i];
    }
    block[127] = static_cast<Byte>((256u - (sum & 0xFFu)) & 0xFFu);
    // Only the first 128 bytes are replaced; extension blocks keep their bytes.
    std::memcpy(edid.data(), block, EDID_BLOCK_SIZE);
    return true;
}
