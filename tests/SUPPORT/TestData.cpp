#include "TestData.h"

#include <QDir>
#include <QFile>

QByteArray Hex(const char* text)
{
    QByteArray compact;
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
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString CorpusDir()
{
    return QStringLiteral(DEZA_CORPUS_DIR);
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

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return QByteArray();
    }
    return file.readAll();
}

QByteArray WithChecksum(QByteArray block)
{
    if (block.size() < 128)
    {
        block.append(QByteArray(128 - block.size(), '\0'));
    }
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += static_cast<unsigned char>(block.at(i));
    }
    block[127] = static_cast<char>((256 - (sum % 256)) % 256);
    return block;
}
