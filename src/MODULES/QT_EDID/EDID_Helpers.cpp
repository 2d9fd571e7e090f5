#include "MODULES/QT_EDID/EDID_Helpers.h"

#include <cmath>
#include <limits>

#include <QFile>

double ComputeChromaticityValue(Byte high, Byte bit1, Byte bit0)
{
    const DWord code = (DWord(high) << 2) | (DWord(bit1 & 1u) << 1) | DWord(bit0 & 1u);
    return double(code) / 1024.0;
}

double ComputeCoordinateValue(Byte code)
{
    return double(static_cast<SByte>(code)) / 64.0;
}

SDWord ComputeCoordinateCode(double value)
{
    // Rounded to the nearest step (a half away from zero), so that a value
    // read from a code gives that code back.
    const double scaled = value * 64.0;
    if (std::isnan(scaled))
    {
        return 0;
    }
    if (scaled <= -2147483648.0)
    {
        return std::numeric_limits<SDWord>::min();
    }
    if (scaled >= 2147483647.0)
    {
        return std::numeric_limits<SDWord>::max();
    }
    return static_cast<SDWord>(std::lround(scaled));
}

QBitArray ConvertByteArrayToBitArray(QByteArray& bytes)
{
    QBitArray bits(bytes.size() * 8);
    for (qsizetype k = 0; k < bytes.size(); ++k)
    {
        const Byte value = static_cast<Byte>(bytes.at(k));
        for (int i = 0; i < 8; ++i)
        {
            bits.setBit(k * 8 + i, ((value >> i) & 1u) != 0);
        }
    }
    return bits;
}

QByteArray ConvertBitArrayToByteArray(const QBitArray& bits)
{
    const qsizetype size = bits.size() / 8 + ((bits.size() % 8) != 0 ? 1 : 0);
    QByteArray bytes(size, '\0');
    for (qsizetype n = 0; n < bits.size(); ++n)
    {
        if (bits.testBit(n))
        {
            bytes[n / 8] = static_cast<char>(static_cast<Byte>(bytes.at(n / 8)) | (1u << (n % 8)));
        }
    }
    return bytes;
}

QString FormatTimingName(const T_FORMAT_PARAMETERS& format)
{
    QString name = QString::number(format.hActive) + QLatin1Char('x') + QString::number(format.vActive) +
                   QLatin1Char(' ') + QString::number(format.refreshRate / 1000u);
    const DWord fraction = format.refreshRate % 1000u;
    if (fraction != 0)
    {
        name += QLatin1Char('.') + QStringLiteral("%1").arg(fraction / 10u, 2, 10, QLatin1Char('0'));
    }
    name += QLatin1String("Hz");
    return name;
}

QByteArray ReadEdidFromHexFile(const QString& path)
{
    QByteArray edid;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        return edid;
    }
    // An Intel HEX data record of 128 bytes: byte count 0x80, two address
    // bytes, the record type, 128 data bytes and the record checksum.
    constexpr qsizetype recordSize = 133;
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine();
        // The first character is the record mark ':'; fromHex skips every
        // character that is not a hexadecimal digit, the line end included.
        const QByteArray record = QByteArray::fromHex(line.mid(1));
        if (record.size() == recordSize && static_cast<Byte>(record.at(0)) == 0x80)
        {
            edid.append(record.mid(4, 128));
        }
    }
    file.close();
    return edid;
}
