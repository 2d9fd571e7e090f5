#ifndef EDID_TESTFIXTURES_H
#define EDID_TESTFIXTURES_H

// Byte fixtures shared by the CLASS_EDID tests.

#include <functional>

#include <QByteArray>
#include <QMetaType>
#include <QStringList>

#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"

// A valid base block: manufacturer ABC, product 1234, serial 12345678, week 12
// of 2023, EDID 1.<revision>, digital input A5, 50 x 30 cm, gamma 2.20,
// features EA, standard timings unused, slot 0 the 1920x1080 60 Hz timing,
// slot 1 a product name "TEST", slots 2-3 zero, no extension.
inline QByteArray EdidBase(int revision = 4)
{
    QByteArray b(128, '\0');
    const QByteArray head = Hex("00 FF FF FF FF FF FF 00 04 43 34 12 78 56 34 12 0C 21 01");
    b.replace(0, head.size(), head);
    b[19] = char(revision);
    b.replace(20, 5, Hex("A5 32 1E 78 EA"));
    b.replace(38, 16, Hex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"));
    b.replace(54, 18, Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E"));
    b.replace(72, 18, Hex("00 00 00 FC 00 54 45 53 54 0A 20 20 20 20 20 20 20 20"));
    return WithChecksum(b);
}

// base with the given bytes replaced: "20=8F 21=00" (decimal offsets, hex
// values), then the checksum made correct again.
inline QByteArray Patched(QByteArray base, const QString& patch)
{
    const QStringList items = patch.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& item : items)
    {
        const QStringList parts = item.split(QLatin1Char('='));
        base[parts.at(0).toInt()] = char(parts.at(1).toUInt(nullptr, 16));
    }
    return WithChecksum(base);
}

// base with bytes written from offset, checksum made correct again.
inline QByteArray PatchedAt(QByteArray base, int offset, const QByteArray& bytes)
{
    base.replace(offset, bytes.size(), bytes);
    return WithChecksum(base);
}

// base with a wrong checksum (an invalid EDID).
inline QByteArray BrokenChecksum(QByteArray base)
{
    base[127] = char(base.at(127) + 1);
    return base;
}

inline QByteArray RawData(CLASS_EDID& edid)
{
    QByteArray bytes;
    edid.GetRawData(bytes);
    return bytes;
}

// A valid CTA-861 extension block without data blocks.
inline QByteArray CeaBlock()
{
    return WithChecksum(Hex("02 03 04 00"));
}

// A valid DisplayID extension block without data blocks.
inline QByteArray DisplayIdBlock()
{
    return WithChecksum(Hex("70 13 00 00 00"));
}

// A 128-byte block of the given tag.
inline QByteArray TaggedBlock(int tag)
{
    QByteArray block(128, '\0');
    block[0] = char(tag);
    return block;
}

typedef std::function<void(CLASS_EDID&)> EdidOperation;
Q_DECLARE_METATYPE(EdidOperation)

#endif // EDID_TESTFIXTURES_H
