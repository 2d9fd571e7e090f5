/*
 * Reads and writes the transfer characteristics block through two pieces of shared state: the
 * flags byte and the entry bytes that follow it. The byte constructor splits the payload into
 * these and decodes them into the record's parallel lists, which hold one entry kind and one count
 * per entry, plus the four-parameter entries and the response curves, each list in its own order.
 * Encoding walks the kinds and counts and takes the next item of the matching list. UpdateRawData
 * encodes first and then rebuilds the raw block from the flags and the entry bytes. Flag bits 4-0
 * are never taken from the record; they come only from the bytes read or from SetFlags.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// A response curve's count byte holds its samples + 1 in one byte.
const SDWord MAX_CURVE_SAMPLES = 254;
} // namespace

// A new block has flags 0, no entry bytes and an empty record, so calling UpdateRawData alone
// writes a one-byte payload.
CLASS_TRANSFER_CHARACTERISTICS::CLASS_TRANSFER_CHARACTERISTICS() : CLASS_ABSTRACT_DATA_BLOCK(), flags(0)
{
    SetTag(TAG);
    SetRevision(1);
}

CLASS_TRANSFER_CHARACTERISTICS::CLASS_TRANSFER_CHARACTERISTICS(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), flags(0)
{
    if (GetTag() == TAG)
    {
        // Only what the payload holds: bytes after its end belong to no entry.
        const QByteArray payload = data.mid(HEADER_SIZE, GetPayloadLength());
        flags = PayloadByte(0);
        // Entries start after the flags byte; a payload of one byte or none gives no entries and
        // an empty record.
        entryBytes = payload.mid(1);
        DecodeTransferCharacteristicsData();
    }
    else
    {
        valid = false;
    }
}

CLASS_TRANSFER_CHARACTERISTICS::~CLASS_TRANSFER_CHARACTERISTICS() = default;

void CLASS_TRANSFER_CHARACTERISTICS::DecodeTransferCharacteristicsData()
{
    record.whiteFirstCurve = (flags & 0x80) != 0;
    record.individualCurves = (flags & 0x40) != 0;
    record.fourParameterModel = (flags & 0x20) != 0;
    // Header flags bit 0 is the reserved bit, so the shift leaves the block number.
    record.colorCharacteristicsNumber = GetHeaderFlags() >> 1;

    const SDWord size = static_cast<SDWord>(entryBytes.size());
    SDWord p = 0;
    while (p < size)
    {
        // The byte is read as unsigned, so counts up to 255 stay positive.
        const SDWord count = static_cast<Byte>(entryBytes.at(p));
        if (record.fourParameterModel)
        {
            if (count != FOUR_PARAMETER_COUNT)
            {
                TRACE_ERROR(QStringLiteral("Expected 5 samples."));
                break;
            }
            // A four-parameter entry needs its count byte and five more bytes: at p = 0, a list of
            // 5 bytes stops here.
            if (p + 1 + FOUR_PARAMETER_COUNT > size)
            {
                break; // the entry runs past the payload
            }
            T_FOUR_PARAMETER entry;
            for (SDWord i = 0; i < FOUR_PARAMETER_COUNT; ++i)
            {
                entry.bytes[i] = static_cast<Byte>(entryBytes.at(p + 1 + i));
            }
            record.fourParameterEntries.append(entry);
            record.entryKinds.append(char(1));
            record.counts.append(FOUR_PARAMETER_COUNT);
            p += 1 + FOUR_PARAMETER_COUNT;
        }
        else
        {
            // A count byte of 0 cannot describe a curve, and a curve must end
            // within the payload.
            if (count == 0 || p + count > size)
            {
                // The count byte counts itself: count 4 at p takes bytes p to p + 3, which is
                // three samples, and they must fit in the list.
                break;
            }
            record.responseCurves.append(entryBytes.mid(p + 1, count - 1));
            record.entryKinds.append(char(0));
            // The record keeps the number of samples, one less than the count byte; the encoder
            // adds the one back.
            record.counts.append(count - 1);
            p += count;
        }
    }
}

void CLASS_TRANSFER_CHARACTERISTICS::EncodeTransferCharacteristicsData()
{
    // Header byte 1 bit 3 (flags bit 0) is reserved and stays.
    SetHeaderFlags(static_cast<Byte>(((static_cast<DWord>(record.colorCharacteristicsNumber) * 2) & 0xFF) |
                                     (GetHeaderFlags() & 0x01)));
    // Bits 7-5 come from the record and bits 4-0 from the current flags.
    flags = static_cast<Byte>((record.whiteFirstCurve ? 0x80 : 0) | (record.individualCurves ? 0x40 : 0) |
                              (record.fourParameterModel ? 0x20 : 0) | (flags & 0x1F));
    entryBytes.clear();

    // Each kind has its own running index, so the n-th four-parameter entry in the kind list takes
    // the n-th item of fourParameterEntries, and the same holds for curves.
    SDWord nextFourParameter = 0;
    SDWord nextCurve = 0;
    // Only entries that have both a kind and a count are written; the extra items of a longer list
    // are left out.
    const SDWord entries = qMin<SDWord>(record.counts.size(), record.entryKinds.size());
    for (SDWord i = 0; i < entries; ++i)
    {
        const SDWord count = record.counts.at(i);
        if (record.entryKinds.at(i) != 0)
        {
            entryBytes.append(static_cast<char>(static_cast<DWord>(count) & 0xFF));
            // A count other than 5 ends encoding here, and no later entry is written.
            if (count != FOUR_PARAMETER_COUNT)
            {
                TRACE_ERROR(QStringLiteral("Expected 5 samples."));
                break;
            }
            T_FOUR_PARAMETER entry;
            // Without a matching item, the entry is five zero bytes.
            if (nextFourParameter < record.fourParameterEntries.size())
            {
                entry = record.fourParameterEntries.at(nextFourParameter);
            }
            ++nextFourParameter;
            entryBytes.append(reinterpret_cast<const char*>(entry.bytes), FOUR_PARAMETER_COUNT);
        }
        else
        {
            // The count byte always matches the samples written: a record
            // whose curve is shorter than its count, or longer than a count
            // byte can say, gets the samples it has.
            QByteArray samples;
            if (nextCurve < record.responseCurves.size())
            {
                samples = record.responseCurves.at(nextCurve);
            }
            ++nextCurve;
            // Example: count 10 with a six-byte curve writes six samples and count byte 7; a
            // negative count writes no samples and count byte 1.
            const SDWord written = qBound<SDWord>(0, qMin<SDWord>(count, static_cast<SDWord>(samples.size())),
                                                  MAX_CURVE_SAMPLES);
            entryBytes.append(static_cast<char>(written + 1));
            entryBytes.append(samples.left(written));
        }
    }
}

T_TRANSFER_CHARACTERISTICS_DATA CLASS_TRANSFER_CHARACTERISTICS::GetTransferCharacteristicsData() const
{
    return record;
}

void CLASS_TRANSFER_CHARACTERISTICS::SetTransferCharacteristicsData(
    const T_TRANSFER_CHARACTERISTICS_DATA& data)
{
    record = data;
}

Byte CLASS_TRANSFER_CHARACTERISTICS::GetFlags() const
{
    return flags;
}

void CLASS_TRANSFER_CHARACTERISTICS::SetFlags(const Byte* newFlags)
{
    // A null pointer leaves the flags as they are.
    if (newFlags != nullptr)
    {
        flags = *newFlags;
    }
}

void CLASS_TRANSFER_CHARACTERISTICS::UpdateRawData()
{
    // Encoding first puts the record into the flags and the entry bytes; the payload length is
    // then one more than the number of entry bytes.
    EncodeTransferCharacteristicsData();
    QByteArray payload;
    payload.append(static_cast<char>(flags));
    payload.append(entryBytes);
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
