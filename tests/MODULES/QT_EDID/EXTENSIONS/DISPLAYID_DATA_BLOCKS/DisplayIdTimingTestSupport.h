#ifndef DISPLAYIDTIMINGTESTSUPPORT_H
#define DISPLAYIDTIMINGTESTSUPPORT_H

// Fixture builders and checks shared by the tests of the DisplayID timing
// blocks (Type I to VI). The checks are templates over the block class; each
// is the last statement of the test that calls it, so a failing comparison
// ends that test as it would inline. T_TIMING comparisons print through the
// calling test's toString(const T_TIMING&).

#include <QtTest>

#include "MODULES/QT_TYPES/TYPES_Global.h"
#include "TestData.h"

// A whole data block: tag, header byte 1, the payload length (modulo 256),
// then the payload.
inline QByteArray DataBlock(Byte tag, Byte byte1, const QByteArray& payload)
{
    QByteArray block;
    block.append(char(tag));
    block.append(char(byte1));
    block.append(char(payload.size() & 0xFF));
    return block + payload;
}

// Every byte of a descriptor.
template <typename DESCRIPTOR> QByteArray DescriptorBytes(const DESCRIPTOR& descriptor)
{
    return QByteArray(reinterpret_cast<const char*>(descriptor.bytes), int(sizeof(descriptor.bytes)));
}

// The sizes of a detailed timing (Type I, II, VI), horizontal then vertical:
// active, sync width, front porch, back porch.
template <typename TIMING>
void SetDetailedSizes(TIMING& timing, SDWord hActive, SDWord hSyncWidth, SDWord hFrontPorch,
                      SDWord hBackPorch, SDWord vActive, SDWord vSyncWidth, SDWord vFrontPorch,
                      SDWord vBackPorch)
{
    timing.hActive = hActive;
    timing.hSyncWidth = hSyncWidth;
    timing.hFrontPorch = hFrontPorch;
    timing.hBackPorch = hBackPorch;
    timing.vActive = vActive;
    timing.vSyncWidth = vSyncWidth;
    timing.vFrontPorch = vFrontPorch;
    timing.vBackPorch = vBackPorch;
}

// "H active/sync/front/back V active/sync/front/back pol V<0|1> H<0|1>" of a
// detailed timing, for failure messages.
template <typename TIMING> QString DetailedSizesText(const TIMING& timing)
{
    return QStringLiteral("H %1/%2/%3/%4 V %5/%6/%7/%8 pol V%9 H%10")
        .arg(timing.hActive)
        .arg(timing.hSyncWidth)
        .arg(timing.hFrontPorch)
        .arg(timing.hBackPorch)
        .arg(timing.vActive)
        .arg(timing.vSyncWidth)
        .arg(timing.vFrontPorch)
        .arg(timing.vBackPorch)
        .arg(timing.vSyncPositive)
        .arg(timing.hSyncPositive);
}

// A block holding one descriptor is valid and decodes it to timing.
template <typename BLOCK>
void VerifySingleTiming(const QByteArray& data, const typename BLOCK::T_TIMING& timing)
{
    BLOCK block(data);
    QVERIFY(block.IsValid());
    QCOMPARE(block.GetTimings().size(), 1);
    QCOMPARE(block.GetTimings().first(), timing);
}

// The timing encodes to exactly these descriptor bytes.
template <typename BLOCK>
void VerifyEncoding(const typename BLOCK::T_TIMING& timing, const QByteArray& descriptor)
{
    BLOCK block;
    QCOMPARE(ToHex(DescriptorBytes(block.EncodeTimingDescriptor(timing))), ToHex(descriptor));
}

// A block of another tag is invalid, has no timings and keeps its bytes.
template <typename BLOCK> void VerifyWrongTag(const QByteArray& data)
{
    BLOCK block(data);
    QVERIFY(!block.IsValid());
    QVERIFY(block.GetTimings().isEmpty());
    QCOMPARE(block.GetRawData(), data);
}

// Decoding data gives this many timings; rebuilding the raw bytes from them
// gives expected.
template <typename BLOCK> void VerifyRebuild(const QByteArray& data, int timings, const QByteArray& expected)
{
    BLOCK block(data);
    QCOMPARE(block.GetTimings().size(), timings);
    block.UpdateRawData();
    QCOMPARE(ToHex(block.GetRawData()), ToHex(expected));
}

// A block built without data has its tag and default revision and no raw
// bytes; UpdateRawData without timings writes the bare header.
template <typename BLOCK> void VerifyEmptyDefaultBlock(Byte tag, Byte revision, const QByteArray& header)
{
    BLOCK block;
    QCOMPARE(block.GetTag(), tag);
    QCOMPARE(block.GetRevision(), revision);
    QVERIFY(block.GetRawData().isEmpty());
    block.UpdateRawData();
    QCOMPARE(block.GetRawData(), header);
}

#endif // DISPLAYIDTIMINGTESTSUPPORT_H
