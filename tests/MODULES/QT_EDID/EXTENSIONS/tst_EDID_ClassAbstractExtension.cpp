/*
 * Checks the checksum getter and error code of CLASS_ABSTRACT_EXTENSION through
 * CLASS_TEST_EXTENSION, a subclass whose validity and error code each test sets directly. For a
 * valid extension GetChecksum is expected to return the last input byte, whatever the length, and
 * 0 for empty input. An invalid one returns -1 and leaves exactly one trace that names the source
 * file and function and ends in "Invalid block.".
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassAbstractExtension.h"
#include "TraceCapture.h"
#include "TestData.h"

namespace
{
// A minimal kind of extension whose validity the test decides.
class CLASS_TEST_EXTENSION : public CLASS_ABSTRACT_EXTENSION
{
public:
    // valid and errorCode are overwritten after the base constructor has run, so the getters
    // report exactly what each row asks for.
    CLASS_TEST_EXTENSION(const QByteArray& data, Bool isValid, SDWord code) : CLASS_ABSTRACT_EXTENSION(data)
    {
        valid = isValid;
        errorCode = code;
    }
    T_EXTENSION_TYPE GetExtensionType() override { return UNKNOWN_EXT; }
    Bool CheckValidity() override { return valid; }
};
} // namespace

class TST_EDID_CLASS_ABSTRACT_EXTENSION : public QObject
{
    Q_OBJECT

private slots:
    void ChecksumByteIsLastInputByte_data();
    void ChecksumByteIsLastInputByte();
    void InvalidChecksumTraces();
};

void TST_EDID_CLASS_ABSTRACT_EXTENSION::ChecksumByteIsLastInputByte_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("checksum");
    QByteArray block(128, '\0');
    block[127] = char(0xA5);
    QTest::newRow("128 bytes") << block << 0xA5;
    QByteArray longer = block + QByteArray(1, char(0x11));
    QTest::newRow("129 bytes, last byte") << longer << 0x11;
    // Empty input still counts as valid here and gives checksum 0.
    QTest::newRow("empty input") << QByteArray() << 0;
}

void TST_EDID_CLASS_ABSTRACT_EXTENSION::ChecksumByteIsLastInputByte()
{
    QFETCH(QByteArray, data);
    QFETCH(int, checksum);
    CLASS_TEST_EXTENSION extension(data, true, 0);
    QCOMPARE(extension.GetChecksum(), checksum);
    QCOMPARE(extension.GetErrorCode(), 0);
}

void TST_EDID_CLASS_ABSTRACT_EXTENSION::InvalidChecksumTraces()
{
    // Collects the traces emitted while the extension below is built and queried.
    TraceCapture traces;
    CLASS_TEST_EXTENSION extension(QByteArray(128, '\0'), false,
                                   CLASS_ABSTRACT_EXTENSION::EXTENSION_ERROR_TAG);
    QCOMPARE(extension.GetChecksum(), -1);
    // EXTENSION_ERROR_TAG, passed in above, is expected to equal 2.
    QCOMPARE(extension.GetErrorCode(), 2);
    QCOMPARE(traces.Count(), 1);
    QVERIFY2(traces.Messages().first().startsWith(QStringLiteral(
                 "MODULES\\QT_EDID\\EXTENSIONS\\EDID_ClassAbstractExtension.cpp GetChecksum() Line ")),
             qPrintable(traces.Dump()));
    QVERIFY(traces.Messages().first().endsWith(QStringLiteral(" Invalid block.")));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_ABSTRACT_EXTENSION)
#include "tst_EDID_ClassAbstractExtension.moc"
