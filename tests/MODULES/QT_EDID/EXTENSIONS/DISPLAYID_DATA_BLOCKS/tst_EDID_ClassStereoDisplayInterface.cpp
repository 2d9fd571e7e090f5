#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "TestData.h"

class TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Encode_data();
    void Encode();
    void MethodParameters();
};

void TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("mirroring");
    QTest::addColumn<QString>("codes");      // "type/count:code,code;..."
    QTest::addColumn<QByteArray>("written"); // UpdateRawData without edits

    const QByteArray example = Hex("10 40 05 02 03 01 41 01");
    QTest::newRow("dual interface with one CEA code")
        << example << true << 1 << 3 << 1 << 0 << "1/1:1" << example;
    const QByteArray mirrored = Hex("10 01 03 02 03 05");
    QTest::newRow("mirroring 2") << mirrored << true << 0 << 3 << 1 << 2 << "" << mirrored;
    const QByteArray pixel = Hex("10 C1 0D 09 02 01 02 03 04 05 06 07 08 02 10 20");
    QTest::newRow("pixel interleaved, only listed timings")
        << pixel << true << 3 << 2 << 0 << 0 << "0/2:16,32" << pixel;
    const QByteArray multiView = Hex("10 40 08 03 04 02 05 81 07 00 00");
    QTest::newRow("multi-view, two descriptors")
        << multiView << true << 1 << 4 << 0 << 0 << "2/1:7;0/0:;0/0:" << multiView;
    // Read as loaded, then written with the length that its method calls for,
    // so that the descriptors written are the ones read again.
    QTest::newRow("descriptors shifted by a wrong method length")
        << Hex("10 40 05 01 03 01 41 01") << true << 1 << 3 << 1 << 0
        << "0/1:65;0/1:" << Hex("10 40 07 02 03 01 01 41 01 00");
    QTest::newRow("method data length 1 for one parameter")
        << Hex("10 40 03 01 00 01") << true << 1 << 0 << 1 << 0 << "0/1:" << Hex("10 40 05 02 00 01 01 00");
    QTest::newRow("that block read again is written unchanged")
        << Hex("10 40 05 02 00 01 01 00") << true << 1 << 0 << 1 << 0 << "0/1:0"
        << Hex("10 40 05 02 00 01 01 00");
    QTest::newRow("descriptor codes past the payload")
        << Hex("10 40 06 02 03 01 45 01 02") << true << 1 << 3 << 1 << 0 << "1/5:1,2"
        << Hex("10 40 09 02 03 01 45 01 02 00 00 00");
    QTest::newRow("parameters past the data") << Hex("10 00 0A 09 02 AA") << true << 0 << 2 << 0 << 0 << ""
                                              << Hex("10 00 0A 09 02 AA 00 00 00 00 00 00 00");
    QTest::newRow("tag 0x0F is refused") << Hex("0F 40 05 02 03 01 41 01") << false << 0 << 0 << 0 << 0 << ""
                                         << Hex("0F 40 05 02 03 01 41 01");
}

void TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(int, support);
    QFETCH(int, method);
    QFETCH(int, first);
    QFETCH(int, mirroring);
    QFETCH(QString, codes);
    QFETCH(QByteArray, written);

    CLASS_STEREO_DISPlAY_INTERFACE stereo(block);
    QCOMPARE(stereo.IsValid(), valid);
    const T_STEREO_DISPLAY_INTERFACE_DATA data = stereo.GetStereoDisplayInterfaceData();
    QCOMPARE(data.timingSupport, support);
    QCOMPARE(data.methodCode, method);
    QCOMPARE(data.firstParameter, first);
    QCOMPARE(data.mirroring, mirroring);
    QStringList groups;
    for (int i = 0; i < data.codeTypes.size(); ++i)
    {
        QStringList list;
        for (SDWord code : data.codes.value(i))
        {
            list.append(QString::number(code));
        }
        groups.append(QString::number(data.codeTypes.at(i)) + QLatin1Char('/') +
                      QString::number(data.codeCounts.value(i)) + QLatin1Char(':') +
                      list.join(QLatin1Char(',')));
    }
    QCOMPARE(groups.join(QLatin1Char(';')), codes);
    if (valid)
    {
        stereo.UpdateRawData();
    }
    QCOMPARE(ToHex(stereo.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE::Encode_data()
{
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("methodLength");
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("codesPresent");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("method 255 writes no parameter")
        << 1 << 1 << 255 << true << Hex("10 78 05 01 FF 42 01 02");
    QTest::newRow("method length follows the method, not the record")
        << 1 << 7 << 3 << true << Hex("10 78 06 02 03 01 42 01 02");
    QTest::newRow("timing support 0 writes no descriptor")
        << 0 << 2 << 0 << false << Hex("10 38 03 02 00 01");
    QTest::newRow("method 4: two parameters") << 3 << 3 << 4 << true << Hex("10 F8 07 03 04 05 06 42 01 02");
    QTest::newRow("method 2: pattern padded to 8 bytes")
        << 2 << 9 << 2 << false << Hex("10 B8 0A 09 02 AA BB 00 00 00 00 00 00");
}

void TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE::Encode()
{
    QFETCH(int, support);
    QFETCH(int, methodLength);
    QFETCH(int, method);
    QFETCH(bool, codesPresent);
    QFETCH(QByteArray, written);

    // Loaded with descriptors (revision 0, bits 5-3 set), then given a new
    // record: the timing support replaces bits 7-6, the reserved bits 5-3
    // stay.
    CLASS_STEREO_DISPlAY_INTERFACE stereo(Hex("10 78 05 02 03 01 41 01"));
    T_STEREO_DISPLAY_INTERFACE_DATA data;
    data.timingSupport = support;
    data.methodDataLength = methodLength;
    data.methodCode = method;
    data.firstParameter = 1;
    data.numberOfViews = 5;
    data.interleavingCode = 6;
    data.pixelPattern = Hex("AA BB");
    data.timingCodesPresent = codesPresent;
    data.codeTypes = {1};
    data.codeCounts = {2};
    data.codes = {{1, 2}};
    stereo.SetStereoDisplayInterfaceData(data);
    stereo.UpdateRawData();
    QCOMPARE(ToHex(stereo.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE::MethodParameters()
{
    CLASS_STEREO_DISPlAY_INTERFACE stereo;
    QCOMPARE(int(stereo.GetRevision()), 1);
    QCOMPARE(stereo.GetInterfaceMethodParameters(), QWord(0));
    stereo.SetInterfaceMethodParameters(Q_UINT64_C(0x0807060504030201));
    T_STEREO_DISPLAY_INTERFACE_DATA data;
    data.methodCode = 6; // no parameters of its own: the stored ones stay
    data.methodDataLength = 9;
    stereo.SetStereoDisplayInterfaceData(data);
    stereo.UpdateRawData();
    QCOMPARE(stereo.GetInterfaceMethodParameters(), Q_UINT64_C(0x0807060504030201));
    // No parameter is written for method 6, so its data length is 1.
    QCOMPARE(ToHex(stereo.GetRawData()), QStringLiteral("10 01 02 01 06"));
    data.methodCode = 2;
    data.pixelPattern = Hex("11 22 33 44 55 66 77 88");
    stereo.SetStereoDisplayInterfaceData(data);
    stereo.UpdateRawData();
    QCOMPARE(stereo.GetInterfaceMethodParameters(), Q_UINT64_C(0x8877665544332211));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_STEREO_DISPLAY_INTERFACE)
#include "tst_EDID_ClassStereoDisplayInterface.moc"
