#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "TestData.h"
#include "TraceCapture.h"

namespace
{
QByteArray TransferBlock(const QByteArray& payload, int headerByte1 = 0x01)
{
    return QByteArray(1, char(0x0E)) + QByteArray(1, char(headerByte1)) +
           QByteArray(1, char(payload.size())) + payload;
}

QString FourParameters(const QList<CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER>& entries)
{
    QStringList texts;
    for (const CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER& entry : entries)
    {
        texts.append(ToHex(QByteArray(reinterpret_cast<const char*>(entry.bytes), 5)));
    }
    return texts.join(QStringLiteral(" | "));
}

QString Curves(const QList<QByteArray>& curves)
{
    QStringList texts;
    for (const QByteArray& curve : curves)
    {
        texts.append(ToHex(curve));
    }
    return texts.join(QStringLiteral(" | "));
}
} // namespace

class TST_EDID_CLASS_TRANSFER_CHARACTERISTICS : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Encode_data();
    void Encode();
    void OtherTagIsRefused();
};

void TST_EDID_CLASS_TRANSFER_CHARACTERISTICS::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("fourParameterModel");
    QTest::addColumn<QString>("fourParameters");
    QTest::addColumn<QString>("curves");
    QTest::addColumn<QList<SDWord>>("counts");
    QTest::addColumn<int>("traces");
    QTest::addColumn<QByteArray>("written"); // UpdateRawData without edits

    const QByteArray fourParameter = TransferBlock(Hex("20 05 11 22 33 44 55"), 0x31);
    QTest::newRow("one four-parameter entry, number 3") << fourParameter << 3 << true << "11 22 33 44 55"
                                                        << "" << QList<SDWord>{5} << 0 << fourParameter;
    const QByteArray twoCurves = TransferBlock(Hex("C7 03 AA BB 02 CC"));
    QTest::newRow("two response curves, carried flag bits")
        << twoCurves << 0 << false << ""
        << "AA BB | CC" << QList<SDWord>{2, 1} << 0 << twoCurves;
    const QByteArray threeCurves = TransferBlock(Hex("00 02 AA 02 BB 02 CC"));
    QTest::newRow("three curves of one sample")
        << threeCurves << 0 << false << ""
        << "AA | BB | CC" << QList<SDWord>{1, 1, 1} << 0 << threeCurves;
    const QByteArray emptyCurve = TransferBlock(Hex("00 01 02 CC"));
    QTest::newRow("curve without samples") << emptyCurve << 0 << false << ""
                                           << " | CC" << QList<SDWord>{0, 1} << 0 << emptyCurve;
    QTest::newRow("count 4 in the four-parameter model: trace")
        << TransferBlock(Hex("20 04 11 22 33 44")) << 0 << true << ""
        << "" << QList<SDWord>{} << 1 << TransferBlock(Hex("20"));
    QTest::newRow("four-parameter entry past the payload")
        << TransferBlock(Hex("20 05 11 22 33")) << 0 << true << ""
        << "" << QList<SDWord>{} << 0 << TransferBlock(Hex("20"));
    // Malformed curves end the decoding without reading past the payload.
    QTest::newRow("count byte 0 ends the decoding")
        << TransferBlock(Hex("00 02 AA 00 02 BB")) << 0 << false << ""
        << "AA" << QList<SDWord>{1} << 0 << TransferBlock(Hex("00 02 AA"));
    QTest::newRow("count 0x80 past the payload") << TransferBlock(Hex("00 80 AA BB")) << 0 << false << ""
                                                 << "" << QList<SDWord>{} << 0 << TransferBlock(Hex("00"));
    QTest::newRow("length byte past the data")
        << Hex("0E 01 09 00 03 AA BB 03 CC") << 0 << false << ""
        << "AA BB" << QList<SDWord>{2} << 0 << TransferBlock(Hex("00 03 AA BB"));
    QTest::newRow("flags only") << TransferBlock(Hex("80")) << 0 << false << ""
                                << "" << QList<SDWord>{} << 0 << TransferBlock(Hex("80"));
}

void TST_EDID_CLASS_TRANSFER_CHARACTERISTICS::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(int, number);
    QFETCH(bool, fourParameterModel);
    QFETCH(QString, fourParameters);
    QFETCH(QString, curves);
    QFETCH(QList<SDWord>, counts);
    QFETCH(int, traces);
    QFETCH(QByteArray, written);

    TraceCapture capture;
    CLASS_TRANSFER_CHARACTERISTICS transfer(block);
    QVERIFY(transfer.IsValid());
    QCOMPARE(capture.CountContaining(QStringLiteral("DecodeTransferCharacteristicsData() Line")), traces);
    if (traces > 0)
    {
        QCOMPARE(capture.Texts().first(), QStringLiteral("Expected 5 samples."));
        QVERIFY(capture.Messages().first().startsWith(QStringLiteral(
            "MODULES\\QT_EDID\\EXTENSIONS\\DISPLAYID_DATA_BLOCKS\\EDID_ClassTransferCharacteristics.cpp ")));
    }
    const T_TRANSFER_CHARACTERISTICS_DATA data = transfer.GetTransferCharacteristicsData();
    QCOMPARE(data.colorCharacteristicsNumber, number);
    QCOMPARE(data.fourParameterModel, fourParameterModel);
    QCOMPARE(FourParameters(data.fourParameterEntries), fourParameters);
    QCOMPARE(Curves(data.responseCurves), curves);
    QCOMPARE(data.counts, counts);
    QCOMPARE(data.entryKinds.size(), counts.size());
    transfer.UpdateRawData();
    QCOMPARE(ToHex(transfer.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_TRANSFER_CHARACTERISTICS::Encode_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("fourParameterModel");
    QTest::addColumn<QByteArray>("kinds");
    QTest::addColumn<QList<SDWord>>("counts");
    QTest::addColumn<QList<QByteArray>>("curves");
    QTest::addColumn<int>("traces");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("one curve of two samples, number 3")
        << 3 << false << Hex("00") << QList<SDWord>{2} << QList<QByteArray>{Hex("AA BB")} << 0
        << TransferBlock(Hex("00 03 AA BB"), 0x31);
    QTest::newRow("empty curve then CC")
        << 0 << false << Hex("00 00") << QList<SDWord>{0, 1} << QList<QByteArray>{QByteArray(), Hex("CC")}
        << 0 << TransferBlock(Hex("00 01 02 CC"));
    QTest::newRow("four-parameter entry")
        << 15 << true << Hex("01") << QList<SDWord>{5} << QList<QByteArray>{} << 0
        << TransferBlock(Hex("20 05 01 02 03 04 05"), 0xF1);
    QTest::newRow("four-parameter count 4: trace, ends with the count byte")
        << 0 << true << Hex("01 01") << QList<SDWord>{4, 5} << QList<QByteArray>{} << 1
        << TransferBlock(Hex("20 04"));
    QTest::newRow("curve shorter than its count writes what it has")
        << 0 << false << Hex("00") << QList<SDWord>{3} << QList<QByteArray>{Hex("AA")} << 0
        << TransferBlock(Hex("00 02 AA"));
    QTest::newRow("more counts than kinds")
        << 0 << false << Hex("00") << QList<SDWord>{1, 1} << QList<QByteArray>{Hex("AA"), Hex("BB")} << 0
        << TransferBlock(Hex("00 02 AA"));
}

void TST_EDID_CLASS_TRANSFER_CHARACTERISTICS::Encode()
{
    QFETCH(int, number);
    QFETCH(bool, fourParameterModel);
    QFETCH(QByteArray, kinds);
    QFETCH(QList<SDWord>, counts);
    QFETCH(QList<QByteArray>, curves);
    QFETCH(int, traces);
    QFETCH(QByteArray, written);

    CLASS_TRANSFER_CHARACTERISTICS transfer;
    QCOMPARE(int(transfer.GetRevision()), 1);
    T_TRANSFER_CHARACTERISTICS_DATA data;
    data.colorCharacteristicsNumber = number;
    data.fourParameterModel = fourParameterModel;
    data.entryKinds = kinds;
    data.counts = counts;
    data.responseCurves = curves;
    CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER entry;
    for (int i = 0; i < 5; ++i)
    {
        entry.bytes[i] = Byte(i + 1);
    }
    data.fourParameterEntries = {entry, entry};
    transfer.SetTransferCharacteristicsData(data);
    TraceCapture capture;
    transfer.UpdateRawData();
    QCOMPARE(capture.CountContaining(QStringLiteral("EncodeTransferCharacteristicsData() Line")), traces);
    QCOMPARE(ToHex(transfer.GetRawData()), ToHex(written));
    transfer.UpdateRawData();
    QCOMPARE(ToHex(transfer.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_TRANSFER_CHARACTERISTICS::OtherTagIsRefused()
{
    CLASS_TRANSFER_CHARACTERISTICS transfer(Hex("0F 00 03 00 02 AA"));
    QVERIFY(!transfer.IsValid());
    QVERIFY(transfer.GetTransferCharacteristicsData().responseCurves.isEmpty());
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_TRANSFER_CHARACTERISTICS)
#include "tst_EDID_ClassTransferCharacteristics.moc"
