// The display descriptor host and the descriptor block selector, and the
// construction of every base-block descriptor editor they hold.

#include <memory>

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAlphanumericDataStringWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorManagementWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtFormatWizard.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtTimingsCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDummyDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingIIIWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductNameWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductSerialNumberWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"

namespace
{
// The loader's part: shows descriptor position of edid in the host, the way
// the advanced mode fills it (the EDID version first).
void LoadDescriptor(CLASS_EDID& edid, Byte position, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    host.SetEdid14Enabled(edid.GetVersionAndRevision() == QVersionNumber(1, 4));
    if (edid.IsDetailedTimingDescriptor(position))
    {
        T_DETAILED_TIMING timing;
        edid.GetDetailledTimingDescriptor(timing, position);
        host.SetDetailedTimingSelected(true);
        host.SetDetailedTiming(timing);
        return;
    }
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    edid.GetDescriptorType(position, type);
    bool decoded = false;
    QString text;
    switch (type)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        if ((decoded = edid.GetDisplayProductSerialNumber(text, position)))
            host.SetSerialNumber(text);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        if ((decoded = edid.GetAlphanumericDataStringDescriptor(text, position)))
            host.SetDataString(text);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
    {
        CLASS_EDID::T_RANGE_LIMITS limits;
        if ((decoded = edid.GetDisplayRangeLimits(limits, position)))
            host.SetRangeLimits(limits);
        break;
    }
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        if ((decoded = edid.GetDisplayProductName(text, position)))
            host.SetProductName(text);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
    {
        QList<CLASS_EDID::T_COLOR_POINT> points;
        if ((decoded = edid.GetColorPoint(points, position)))
            host.SetColorPointData(points);
        break;
    }
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
    {
        QList<CLASS_EDID::T_STANDARD_TIMING> timings;
        if ((decoded = edid.GetAdditionnalStandardTimings(timings, position)))
            host.SetStandardTimings(timings);
        break;
    }
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
    {
        CLASS_EDID::T_COLOR_MANAGEMENT data;
        if ((decoded = edid.GetColorManagementData(data, position)))
            host.SetColorManagement(data);
        break;
    }
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
    {
        QList<CLASS_EDID::T_CVT_CODE> codes;
        if ((decoded = edid.GetCvt3ByteCodeDescriptor(codes, position)))
            host.SetCvtTimingCodes(codes);
        break;
    }
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
    {
        QBitArray bits;
        if ((decoded = edid.GetEstablishedTimings3(bits, position)))
            host.SetEstablishedTimingsIII(bits);
        break;
    }
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        if ((decoded = edid.GetDummyDescriptor(text, position)))
            host.SetDummyDescriptor(text);
        break;
    default:
        break;
    }
    if (decoded)
    {
        host.SetDetailedTimingSelected(false);
        host.SetDisplayDescriptorType(type);
    }
    else
    {
        // A kind no editor covers, or one whose getter refuses: kept as is.
        QByteArray bytes;
        edid.GetDescriptorBytes(bytes, position);
        host.SetUnknownDescriptor(bytes);
    }
}

// Why a descriptor that does not come back unchanged differs, when the
// reason is one the program accepts; empty otherwise.
QString KnownException(const QByteArray& original, const QByteArray& back, int revision)
{
    auto at = [](const QByteArray& b, int i) { return Byte(b.at(i)); };
    auto sameUpTo = [&](int end) { return original.left(end) == back.left(end); };
    const bool display = at(original, 0) == 0 && at(original, 1) == 0;
    if (!display)
    {
        // Stereo code 1 (bit 0 alone) is a plain display and reads as 0.
        if (sameUpTo(17) && (at(original, 17) & 0x61u) == 0x01u && at(back, 17) == (at(original, 17) & 0xFEu))
            return QStringLiteral("detailed timing: stereo code 1 read back as 0 (byte 17 bit 0 cleared)");
        return QString();
    }
    const Byte tag = at(original, 3);
    if (tag == 0xFC || tag == 0xFE || tag == 0xFF)
    {
        // The text and its line feed are kept; the data model fills what
        // follows the line feed with blanks.
        const int lineFeed = original.indexOf('\n', 5);
        if (lineFeed >= 5 && sameUpTo(lineFeed + 1) &&
            back.mid(lineFeed + 1) == QByteArray(17 - lineFeed, ' '))
            return QStringLiteral("text descriptor: bytes after the line feed written as blanks");
        return QString();
    }
    if (tag == 0xFD)
    {
        const Byte support = at(original, 10);
        // Without a secondary curve or CVT data bytes 11-17 are written as
        // a line feed and blanks.
        const QByteArray padding = QByteArray("\n      ");
        if (sameUpTo(11) && (support == 0x00 || support == 0x01) && back.mid(11) == padding)
            return QStringLiteral("range limits: padding of bytes 11-17 written as line feed and blanks");
        // A support code this EDID version does not define reads as default
        // GTF (01 in EDID 1.3, or a code no version has).
        const bool undefined = (support == 0x01 && revision < 4) ||
                               (support != 0x00 && support != 0x01 && support != 0x02 && support != 0x04);
        if (sameUpTo(10) && undefined && at(back, 10) == 0x00 && back.mid(11) == padding)
            return QStringLiteral(
                "range limits: support code undefined for the EDID version written as default GTF");
        return QString();
    }
    if (tag == 0x10 && original.left(4) == back.left(4) && original.mid(5) == back.mid(5))
        return QStringLiteral("dummy descriptor: reserved byte 4 written as 0");
    return QString();
}

// The assembler's part: writes what the host shows into position of edid.
void SaveDescriptor(const CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host, Byte position, CLASS_EDID& edid)
{
    if (host.IsDetailedTimingSelected())
    {
        edid.SetDetailledTimingDescriptor(host.GetDetailedTiming(), position);
        return;
    }
    if (host.HasUnknownDescriptor())
    {
        edid.SetDescriptorBytes(host.GetUnknownDescriptor(), position);
        return;
    }
    switch (host.GetDisplayDescriptorType())
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        edid.SetDisplayProductSerialNumber(host.GetSerialNumber(), position);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        edid.SetAlphanumericDataStringDescriptor(host.GetDataString(), position);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        edid.SetDisplayRangeLimits(host.GetRangeLimits(), position);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        edid.SetDisplayProductName(host.GetProductName(), position);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        edid.SetColorPoint(host.GetColorPointData(), position);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        edid.SetAdditionnalStandardTimings(host.GetStandardTimings(), position);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        edid.SetColorManagementData(host.GetColorManagement(), position);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        edid.SetCvt3ByteCodeDescriptor(host.GetCvtTimingCodes(), position);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        edid.SetEstablishedTimings3(host.GetEstablishedTimingsIII(), position);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        edid.SetDummyDescriptor(host.GetDummyDescriptor(), position);
        break;
    default:
        break;
    }
}
} // namespace

class TestBlockDescriptorTypeWidget : public QObject
{
    Q_OBJECT

private slots:
    void constructAndDelete_data();
    void constructAndDelete();
    void corpusRoundTrip_data();
    void corpusRoundTrip();
    void cleanupTestCase();

private:
    QMap<QString, int> exceptions;
    int descriptorCount = 0;
    QMap<int, int> kinds; // -1 detailed timing, 99 held unknown descriptor
    std::unique_ptr<CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET> hosts[4];
};

void TestBlockDescriptorTypeWidget::constructAndDelete_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    const char* classes[] = {"CLASS_DETAILED_TIMING_WIDGET",
                             "CLASS_CVT_FORMAT_WIZARD",
                             "CLASS_CHROMACITY_WIDGET",
                             "CLASS_STANDARD_TIMING_PARAMETERS_WIDGET",
                             "CLASS_RANGE_LIMITS_WIDGET",
                             "CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET",
                             "CLASS_DUMMY_DESCRIPTOR_WIDGET",
                             "CLASS_ALPHANUMERIC_DATA_STRING_WIDGET",
                             "CLASS_PRODUCT_NAME_WIDGET",
                             "CLASS_PRODUCT_SERIAL_NUMBER_WIDGET",
                             "CLASS_COLOR_MANAGEMENT_WIDGET",
                             "CLASS_COLOR_POINT_DATA_WIDGET",
                             "CLASS_COLOR_POINT_WIDGET",
                             "CLASS_CVT_TIMINGS_CODE_WIDGET",
                             "CLASS_CVT_CODE_WIDGET",
                             "CLASS_ESTABLISHED_TIMING_III_WIDGET",
                             "CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET",
                             "CLASS_BLOCK_DESCRIPTOR_WIDGET"};
    for (const char* name : classes)
    {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("Title");
    }
}

void TestBlockDescriptorTypeWidget::constructAndDelete()
{
    QFETCH(QString, className);
    QFETCH(QString, title);
    QWidget parent;
    QWidget* editor = nullptr;
    if (className == "CLASS_DETAILED_TIMING_WIDGET")
        editor = new CLASS_DETAILED_TIMING_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_FORMAT_WIZARD")
        editor = new CLASS_CVT_FORMAT_WIZARD(&parent);
    else if (className == "CLASS_CHROMACITY_WIDGET")
        editor = new CLASS_CHROMACITY_WIDGET(title, &parent);
    else if (className == "CLASS_STANDARD_TIMING_PARAMETERS_WIDGET")
        editor = new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(title, 0, &parent);
    else if (className == "CLASS_RANGE_LIMITS_WIDGET")
        editor = new CLASS_RANGE_LIMITS_WIDGET(title, &parent);
    else if (className == "CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET")
        editor = new CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET(title, &parent);
    else if (className == "CLASS_DUMMY_DESCRIPTOR_WIDGET")
        editor = new CLASS_DUMMY_DESCRIPTOR_WIDGET(title, &parent);
    else if (className == "CLASS_ALPHANUMERIC_DATA_STRING_WIDGET")
        editor = new CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(title, &parent);
    else if (className == "CLASS_PRODUCT_NAME_WIDGET")
        editor = new CLASS_PRODUCT_NAME_WIDGET(title, &parent);
    else if (className == "CLASS_PRODUCT_SERIAL_NUMBER_WIDGET")
        editor = new CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_MANAGEMENT_WIDGET")
        editor = new CLASS_COLOR_MANAGEMENT_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_POINT_DATA_WIDGET")
        editor = new CLASS_COLOR_POINT_DATA_WIDGET(title, &parent);
    else if (className == "CLASS_COLOR_POINT_WIDGET")
        editor = new CLASS_COLOR_POINT_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_TIMINGS_CODE_WIDGET")
        editor = new CLASS_CVT_TIMINGS_CODE_WIDGET(title, &parent);
    else if (className == "CLASS_CVT_CODE_WIDGET")
        editor = new CLASS_CVT_CODE_WIDGET(title, &parent);
    else if (className == "CLASS_ESTABLISHED_TIMING_III_WIDGET")
        editor = new CLASS_ESTABLISHED_TIMING_III_WIDGET(title, &parent);
    else if (className == "CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET")
        editor = new CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(title, 1, &parent);
    else if (className == "CLASS_BLOCK_DESCRIPTOR_WIDGET")
        editor = new CLASS_BLOCK_DESCRIPTOR_WIDGET(title, &parent);
    QVERIFY(editor != nullptr);
    // The style sheet selects editors by their class names.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QCOMPARE(editor->parent(), &parent);
    Pump();
    QPointer<QWidget> guard(editor);
    delete editor;
    QVERIFY(guard.isNull());
}

void TestBlockDescriptorTypeWidget::corpusRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : CorpusFiles())
    {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TestBlockDescriptorTypeWidget::corpusRoundTrip()
{
    QFETCH(QString, path);
    const QByteArray bytes = ReadFileBytes(path);
    CLASS_EDID edid(bytes);
    if (!edid.IsValid())
    {
        ++exceptions[QStringLiteral("invalid EDID, not loaded")];
        return;
    }
    for (Byte position = 0; position < 4; ++position)
    {
        // One host per slot for the whole corpus, as a pane reloads its own.
        if (hosts[position] == nullptr)
        {
            hosts[position].reset(new CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(
                QStringLiteral("Block Descriptor Type"), position, nullptr));
        }
        CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host = *hosts[position];
        LoadDescriptor(edid, position, host);
        Pump();
        // Written into an empty slot, so every byte comes from the host.
        const int offset = 54 + 18 * position;
        QByteArray emptied = bytes.left(128);
        emptied.replace(offset, 18, QByteArray(18, '\0'));
        CLASS_EDID target(WithChecksum(emptied));
        SaveDescriptor(host, position, target);
        QByteArray written;
        target.GetRawData(written);
        ++descriptorCount;
        ++kinds[host.IsDetailedTimingSelected() ? -1
                : host.HasUnknownDescriptor()   ? 99
                                                : host.GetDisplayDescriptorType()];
        const QByteArray original = bytes.mid(offset, 18);
        const QByteArray back = written.mid(offset, 18);
        if (back == original)
        {
            continue;
        }
        const QString reason = KnownException(original, back, edid.GetVersionAndRevision().minorVersion());
        if (reason.isEmpty())
        {
            QFAIL(qPrintable(QStringLiteral("slot %1: %2 came back as %3")
                                 .arg(position)
                                 .arg(ToHex(original), ToHex(back))));
        }
        ++exceptions[reason];
    }
}

void TestBlockDescriptorTypeWidget::cleanupTestCase()
{
    qInfo("%d descriptors", descriptorCount);
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
    {
        qInfo("kind %d: %d", it.key(), it.value());
    }
    for (auto it = exceptions.cbegin(); it != exceptions.cend(); ++it)
    {
        qInfo("%s: %d", qPrintable(it.key()), it.value());
    }
}

QTEST_MAIN(TestBlockDescriptorTypeWidget)
#include "tst_GUI_ClassBlockDescriptorTypeWidget.moc"
