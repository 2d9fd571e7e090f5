/*
 * Helpers the tests share for EDID bytes: hex text to bytes and back, the corpus folder and its
 * .bin files, the shard named by the environment, file reading, and the checksum of a 128-byte
 * block. WithChecksum pads and seals a block, and ValidBaseBlock13 uses it to give a base block
 * whose checksum is correct.
 */
#include "TestData.h"

#include <QDir>
#include <QFile>

QByteArray Hex(const char* text)
{
    QByteArray compact;
    // Whitespace is dropped so the hex may be split into groups and lines. Any other character
    // that is not hex is left to fromHex, which skips it.
    for (const char* c = text; *c; ++c)
    {
        if (*c != ' ' && *c != '\n' && *c != '\t' && *c != '\r')
        {
            compact.append(*c);
        }
    }
    return QByteArray::fromHex(compact);
}

QString ToHex(const QByteArray& bytes)
{
    // Space-separated and upper case, e.g. the bytes 0x0a 0xff give "0A FF".
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString CorpusDir()
{
    // A run can point the tests at another folder (or at a missing one, to
    // check that the corpus tests skip without it).
    const QString chosen = qEnvironmentVariable("DEZA_CORPUS_DIR");
    return chosen.isEmpty() ? QStringLiteral(DEZA_CORPUS_DIR) : chosen;
}

QStringList CorpusFiles()
{
    QDir dir(CorpusDir());
    QStringList files;
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
    {
        if (name.endsWith(QLatin1String(".bin")))
        {
            files.append(dir.absoluteFilePath(name));
        }
    }
    return files;
}

T_SHARD ShardFromEnvironment()
{
    T_SHARD shard;
    // DEZA_SHARD is read as index/count, e.g. "1/4" gives index 1 of 4. An unset variable, a
    // missing slash or a count of 0 or below keeps the defaults of T_SHARD.
    const QList<QByteArray> parts = qgetenv("DEZA_SHARD").split('/');
    if (parts.size() == 2 && parts.at(1).toInt() > 0)
    {
        shard.index = parts.at(0).toInt();
        shard.count = parts.at(1).toInt();
    }
    return shard;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        // A file that cannot be opened gives empty bytes, the same as an empty file.
        return QByteArray();
    }
    return file.readAll();
}

QByteArray WithChecksum(QByteArray block)
{
    // Short blocks are padded with zeros to 128 bytes. A longer block keeps its extra bytes, and
    // only byte 127 is overwritten.
    if (block.size() < 128)
    {
        block.append(QByteArray(128 - block.size(), '\0'));
    }
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += static_cast<unsigned char>(block.at(i));
    }
    // Byte 127 makes the sum of bytes 0 to 127 a multiple of 256. For example, a sum of 0x1F3
    // (0xF3 mod 256) gives 0x0D, and a sum that is already a multiple gives 0 rather than 256
    // because of the outer % 256.
    block[127] = static_cast<char>((256 - (sum % 256)) % 256);
    return block;
}

QByteArray ValidBaseBlock13()
{
    // The checksum is recomputed, so the last byte written here is replaced.
    return WithChecksum(Hex("00 FF FF FF FF FF FF 00 4C 2D FF 06 00 00 00 00"
                            "0B 11 01 03 68 2F 1A 78 2A EE 91 A3 54 4C 99 26"
                            "0F 50 54 BF EF 80 71 4F 81 00 81 40 81 80 95 00"
                            "95 0F A9 40 B3 00 21 39 90 30 62 1A 27 40 68 B0"
                            "36 00 DA 0B 11 00 00 1C 00 00 00 FD 00 38 4B 1E"
                            "51 0E 00 0A 20 20 20 20 20 20 00 00 00 FC 00 53"
                            "79 6E 63 4D 61 73 74 65 72 0A 20 20 00 00 00 FF"
                            "00 48 39 58 51 37 30 30 30 30 36 0A 20 20 00 00"));
}
