#ifndef TESTS_CEAEDITORTESTSUPPORT_H
#define TESTS_CEAEDITORTESTSUPPORT_H

// Helpers of the CTA-861 editor tests: the bytes the data model writes for a
// record, and the blocks of the real EDIDs with their original bytes.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>

#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

namespace CeaEditorTest
{
using CEA = CLASS_EXTENSION_CEA_861;

// An empty, valid extension: 02 03 04 70, zeros, checksum.
inline QByteArray TemplateBytes()
{
    QByteArray bytes(128, '\0');
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    return WithChecksum(bytes);
}

// A valid extension whose data block collection holds exactly the bytes.
inline QByteArray ExtensionWith(const QByteArray& blocks)
{
    QByteArray bytes = TemplateBytes();
    bytes[2] = static_cast<char>(4 + blocks.size());
    bytes.replace(4, blocks.size(), blocks);
    return WithChecksum(bytes);
}

// The data block collection (bytes 4 to d-1) of an empty extension after
// add has run on it; empty when add reports a failure.
inline QByteArray Written(const std::function<Bool(CEA&)>& add)
{
    CEA extension(TemplateBytes());
    if (!add(extension))
        return QByteArray();
    QByteArray raw;
    extension.GetRawData(raw);
    return raw.mid(4, static_cast<Byte>(raw.at(2)) - 4);
}

// One data block of a real EDID: where it is, its bytes (header included)
// and the extension that holds it.
struct T_CORPUS_BLOCK
{
    QString name; // "file ext n block i"
    std::shared_ptr<CEA> extension;
    SDWord index = 0;
    QByteArray bytes;
};

// Every block of a kind in the corpus: for tag 3 the OUI selects the vendor
// (-1: any but the HDMI ones); for tag 7 the extended kind selects it.
inline QList<T_CORPUS_BLOCK> CorpusBlocks(SDWord tag, SDWord ouiOrKind)
{
    QList<T_CORPUS_BLOCK> blocks;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray edidBytes = ReadFileBytes(path);
        for (int e = 1; (e + 1) * 128 <= edidBytes.size(); ++e)
        {
            const QByteArray raw = edidBytes.mid(e * 128, 128);
            if (static_cast<Byte>(raw.at(0)) != 0x02)
                continue;
            auto extension = std::make_shared<CEA>(raw);
            for (SDWord index = 0;; ++index)
            {
                SDWord offset = 0;
                SDWord length = 0;
                Bool found =
                    tag == CEA::CEA_TAG_EXTENDED
                        ? extension->IsBlockWithExtendedTagPresent(ouiOrKind, &offset, &length, index)
                        : extension->IsBlockWithTagPresent(tag, &offset, &length, ouiOrKind, index);
                if (!found)
                    break;
                // offset: the first payload byte (the extended tag byte for
                // tag 7), counted from byte 4.
                T_CORPUS_BLOCK block;
                block.name =
                    QStringLiteral("%1 ext %2 block %3").arg(QFileInfo(path).fileName()).arg(e).arg(index);
                block.extension = extension;
                block.index = index;
                block.bytes = raw.mid(offset + 3, length + 1);
                blocks.append(block);
            }
        }
    }
    return blocks;
}
} // namespace CeaEditorTest

#endif // TESTS_CEAEDITORTESTSUPPORT_H
