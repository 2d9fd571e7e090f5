// The display descriptor host and the descriptor block selector, and the
// construction of every base-block descriptor editor they hold.

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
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

// Type of the steps hostEdits_data stores per row: each one acts on a host. Q_DECLARE_METATYPE
// lets a QTest data column hold it and QFETCH read it back.
typedef std::function<void(CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET&)> HostAction;
Q_DECLARE_METATYPE(HostAction)

namespace
{
// The loader's part: shows descriptor position of edid in the host, the way
// the advanced mode fills it (the EDID version first).
void LoadDescriptor(CLASS_EDID& edid, Byte position, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    // The version flag is set before any data. A 1.3 host moves a shown CVT or Established III
    // kind to Unused when the flag turns off, but keeps one set after it (hostSwitchToEdid13), so
    // this order keeps a 1.3 file's descriptor. Only exactly 1.4 counts as 1.4.
    host.SetEdid14Enabled(edid.GetVersionAndRevision() == QVersionNumber(1, 4));
    // A detailed timing returns here without any loaded bytes. SaveDescriptor then writes it from
    // the timing editor alone.
    if (edid.IsDetailedTimingDescriptor(position))
    {
        T_DETAILED_TIMING timing;
        edid.GetDetailledTimingDescriptor(timing, position);
        host.SetDetailedTimingSelected(true);
        host.SetDetailedTiming(timing);
        return;
    }
    // Starts as UNKNOWN_DESCRIPTOR, so a type GetDescriptorType does not write falls to the
    // default branch and is kept as unknown bytes.
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    edid.GetDescriptorType(position, type);
    // Stays false for kinds with no editor and for any getter that returns false. Both cases end
    // in SetUnknownDescriptor below.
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
    // The slot's 18 raw bytes are needed on both branches: as loaded bytes for a decoded kind, or
    // as the unknown descriptor otherwise.
    QByteArray bytes;
    edid.GetDescriptorBytes(bytes, position);
    if (decoded)
    {
        // Display mode first, then the kind, so the kind's editor is the one shown. The loaded
        // bytes follow the kind, matching the existing note that they last only while the kind
        // stays.
        host.SetDetailedTimingSelected(false);
        host.SetDisplayDescriptorType(type);
        // Held for the save while the kind stays.
        host.SetLoadedDescriptor(bytes);
    }
    else
    {
        // A kind no editor covers, or one whose getter refuses: kept as is.
        host.SetUnknownDescriptor(bytes);
    }
}

// Why a descriptor that does not come back unchanged differs, when the
// reason is one the program accepts; empty otherwise.
QString KnownException(const QByteArray& original, const QByteArray& back)
{
    // at reads a byte as unsigned. sameUpTo compares the first end bytes of the original and the
    // saved descriptor.
    auto at = [](const QByteArray& b, int i) { return Byte(b.at(i)); };
    auto sameUpTo = [&](int end) { return original.left(end) == back.left(end); };
    // Zero in bytes 0 and 1 marks a display descriptor. Any other value is read as a detailed
    // timing's pixel clock.
    const bool display = at(original, 0) == 0 && at(original, 1) == 0;
    if (!display)
    {
        // Stereo code 1 (bit 0 alone) is a plain display and reads as 0.
        if (sameUpTo(17) && (at(original, 17) & 0x61u) == 0x01u && at(back, 17) == (at(original, 17) & 0xFEu))
            return QStringLiteral("detailed timing: stereo code 1 read back as 0 (byte 17 bit 0 cleared)");
        // Any other difference in a detailed timing is not an accepted one, so the corpus row
        // fails.
        return QString();
    }
    // FC, FE and FF are the product name, data string and serial number tags, as the rows of
    // hostDescriptors_data show.
    const Byte tag = at(original, 3);
    if (tag == 0xFC || tag == 0xFE || tag == 0xFF)
    {
        // The text and its line feed are kept; the data model fills what
        // follows the line feed with blanks.
        const int lineFeed = original.indexOf('\n', 5);
        // lineFeed >= 5 also rules out -1, a text with no line feed, which has no accepted
        // difference.
        if (lineFeed >= 5 && sameUpTo(lineFeed + 1) &&
            back.mid(lineFeed + 1) == QByteArray(17 - lineFeed, ' '))
            return QStringLiteral("text descriptor: bytes after the line feed written as blanks");
        return QString();
    }
    // Every other display tag must come back byte for byte.
    return QString();
}

// The assembler's part for an edited slot: writes what the host shows into
// position of edid; a display descriptor of the kind it was loaded as is
// written over its loaded bytes.
void SaveDescriptor(const CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host, Byte position, CLASS_EDID& edid)
{
    // The order matters. A detailed timing wins over everything; held unknown bytes come next;
    // only then are the loaded bytes and the kind's setter used.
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
    // Loaded bytes go in first, so bytes the kind's setter does not write keep their loaded
    // values; hostEdits shows reserved bytes 2 and 4 kept this way. The list is empty once the
    // user picks another kind, which is why hostUnusedSlot gets 18 zeros.
    const QByteArray loaded = host.GetLoadedDescriptor();
    if (!loaded.isEmpty())
    {
        edid.SetDescriptorBytes(loaded, position);
    }
    // Kind -1 (a new host with no kind) and 10 (Unused) take the default branch. The slot then
    // keeps only what was written above.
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
    void hostNewState();
    void hostKindEditors_data();
    void hostKindEditors();
    void hostTabOrder();
    void hostEdid14Flag();
    void hostSwitchToEdid13();
    void hostUnknownDescriptor();
    void hostForwarders();
    void hostDescriptors_data();
    void hostDescriptors();
    void hostEdits_data();
    void hostEdits();
    void hostUnusedSlot();
    void hostRangeLimitsEdid13();
    void selector();
    void corpusRoundTrip_data();
    void corpusRoundTrip();
    void cleanupTestCase();

private:
    // Count of corpus descriptors per accepted difference text from KnownException, plus invalid
    // files. Printed by cleanupTestCase.
    QMap<QString, int> exceptions;
    int descriptorCount = 0;
    // Counts each corpus descriptor under the host's state after loading: -1 detailed timing, 99
    // unknown bytes, otherwise the kind id.
    QMap<int, int> kinds; // -1 detailed timing, 99 held unknown descriptor
    // One host per slot 0-3, built on first use and kept across corpus rows. Each file therefore
    // loads into a host that still holds the previous file's state.
    std::unique_ptr<CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET> hosts[4];
};

// One row per editor class. The class name is both the row name and the value checked against the
// meta-object.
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

// Each editor is built with a parent so ownership can be checked. A name with no branch leaves
// editor null and fails the QVERIFY. Pump runs queued work before deletion. Deleting a child
// removes it from its parent, so the parent's destructor does not delete it again, and the
// QPointer shows it is gone.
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
    // Guards against a class name added to the data rows without a matching branch above.
    QVERIFY(editor != nullptr);
    // The style sheet selects editors by their class names.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QCOMPARE(editor->parent(), &parent);
    // Any queued calls the editor posted while being built run here, while it is still alive.
    Pump();
    QPointer<QWidget> guard(editor);
    delete editor;
    QVERIFY(guard.isNull());
}

namespace
{
// Radio captions indexed by kind id 0-10. The ids are the CLASS_EDID descriptor type values, since
// LoadDescriptor passes its type straight to SetDisplayDescriptorType.
const QStringList KIND_TEXTS = {"Serial Number",
                                "Data String",
                                "Range Limits",
                                "Product Name",
                                "Color Point Data",
                                "Standard Timings",
                                "Color Management",
                                "CVT Timing Codes",
                                "Established T. III",
                                "Dummy Descriptor",
                                "Unused"};
// The sub-editor class of each kind id; none for "Unused".
const char* const KIND_EDITORS[10] = {
    "CLASS_PRODUCT_SERIAL_NUMBER_WIDGET",  "CLASS_ALPHANUMERIC_DATA_STRING_WIDGET",
    "CLASS_RANGE_LIMITS_WIDGET",           "CLASS_PRODUCT_NAME_WIDGET",
    "CLASS_COLOR_POINT_DATA_WIDGET",       "CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET",
    "CLASS_COLOR_MANAGEMENT_WIDGET",       "CLASS_CVT_TIMINGS_CODE_WIDGET",
    "CLASS_ESTABLISHED_TIMING_III_WIDGET", "CLASS_DUMMY_DESCRIPTOR_WIDGET"};
// The title each kind's sub-editor shows.
const QStringList KIND_TITLES = {"Display Serial Number",
                                 "Data String",
                                 "Display Range Limits && Additionnal Timings",
                                 "Product Name",
                                 "Color Point Data",
                                 "Standard Timing",
                                 "Color Management Data - Polynomial Coefficients",
                                 "CVT Timings Codes",
                                 "Established Timing III",
                                 "Dummy Descriptor"};

// The host's visible sub-editor; null when none or several are visible.
CLASS_ABSTRACT_EDID_WIDGET* VisibleEditor(CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    // Only direct children are scanned, so editors nested inside a sub-editor are not counted.
    // isHidden is used because the host is never shown on screen, where isVisible would be false
    // for every child.
    CLASS_ABSTRACT_EDID_WIDGET* visible = nullptr;
    for (CLASS_ABSTRACT_EDID_WIDGET* editor :
         host.findChildren<CLASS_ABSTRACT_EDID_WIDGET*>(Qt::FindDirectChildrenOnly))
    {
        if (editor->isHidden())
            continue;
        // A second unhidden editor makes the answer null. The title checks then fail rather than
        // read the wrong editor.
        if (visible != nullptr)
            return nullptr;
        visible = editor;
    }
    return visible;
}

// The title of an editor: the label in row 0 of its grid.
QString EditorTitle(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    // Relies on the frame putting its title label at row 0, column 0, which frameLayout checks.
    // Any missing layout, item or label gives an empty string.
    auto* grid = qobject_cast<QGridLayout*>(editor != nullptr ? editor->layout() : nullptr);
    QLayoutItem* item = grid != nullptr ? grid->itemAtPosition(0, 0) : nullptr;
    auto* label = qobject_cast<QLabel*>(item != nullptr ? item->widget() : nullptr);
    return label != nullptr ? label->text() : QString();
}

// The class names of the host's visible sub-editors.
QStringList VisibleEditors(CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    // Same filter as VisibleEditor, but returns every unhidden editor's class name in findChildren
    // order. An empty list means no editor is shown.
    QStringList names;
    for (CLASS_ABSTRACT_EDID_WIDGET* editor :
         host.findChildren<CLASS_ABSTRACT_EDID_WIDGET*>(Qt::FindDirectChildrenOnly))
        if (!editor->isHidden())
            names.append(QString::fromLatin1(editor->metaObject()->className()));
    return names;
}

// Kind ids, ascending, whose radio is enabled. FindByText must find each caption in KIND_TEXTS.
QList<int> EnabledKinds(CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    QList<int> ids;
    for (int id = 0; id < KIND_TEXTS.size(); ++id)
        if (FindByText<QRadioButton>(&host, KIND_TEXTS.at(id))->isEnabled())
            ids.append(id);
    return ids;
}

// The label shown while the host holds a descriptor no editor covers, found by its text.
QLabel* UnknownLabel(CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
{
    return FindByText<QLabel>(&host, "Manufacturer / unknown descriptor (kept unchanged)");
}

// An EDID of the given revision whose descriptor 2 holds the bytes.
QByteArray EdidWith(int revision, const QByteArray& descriptor)
{
    // Only the header, version 1.revision, a detailed timing in slot 0, and the given descriptor
    // at offset 90 (54 + 2 × 18, slot 2) are set. Everything else is zero, and the tests compare
    // bytes 90-107 only.
    QByteArray b(128, '\0');
    b.replace(0, 8, Hex("00 FF FF FF FF FF FF 00"));
    b[18] = 1;
    b[19] = char(revision);
    b.replace(54, 18, Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E"));
    b.replace(54 + 36, 18, descriptor);
    return WithChecksum(b);
}
} // namespace

// A new host shows "Detailed Timing" with no kind (-1). No kind radio is enabled, since the kinds
// need "Display" checked. DisableDisplayDescriptor turns the "Display" radio off and back on.
void TestBlockDescriptorTypeWidget::hostNewState()
{
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 0, nullptr);
    QVERIFY(host.IsDetailedTimingSelected());
    QCOMPARE(host.GetDisplayDescriptorType(), -1);
    QVERIFY(!host.HasUnknownDescriptor());
    QVERIFY(host.GetUnknownDescriptor().isEmpty());
    QCOMPARE(EnabledKinds(host), QList<int>());
    QCOMPARE(VisibleEditors(host), QStringList({"CLASS_DETAILED_TIMING_WIDGET"}));
    QVERIFY(UnknownLabel(host)->isHidden());
    QCOMPARE(FindByText<QRadioButton>(&host, "Detailed Timing")->toolTip(),
             QStringLiteral("Detailed Timing Block Descriptor"));
    QCOMPARE(FindByText<QRadioButton>(&host, "Dummy Descriptor")->toolTip(),
             QStringLiteral(
                 "Block used to indicate that the descriptor space is unused. All Bytes should be filled "
                 "with '00h'"));
    // The detailed timing editor's title; the kinds' editors' titles are
    // checked where each kind is shown (hostKindEditors).
    QCOMPARE(EditorTitle(VisibleEditor(host)), QStringLiteral("Detailed Timing"));
    host.DisableDisplayDescriptor(true);
    QVERIFY(!FindByText<QRadioButton>(&host, "Display")->isEnabled());
    host.DisableDisplayDescriptor(false);
    QVERIFY(FindByText<QRadioButton>(&host, "Display")->isEnabled());
}

// Eleven rows, ids 0-10. Id 10 ("Unused") has no editor.
void TestBlockDescriptorTypeWidget::hostKindEditors_data()
{
    QTest::addColumn<int>("id");
    for (int id = 0; id <= 10; ++id)
        QTest::newRow(qPrintable(KIND_TEXTS.at(id))) << id;
}

// Kind 2 is shown first, so each row moves from one shown editor to another; row 2 sets the same
// kind twice. A fresh host enables all 11 kinds once "Display" is checked, so its default is EDID
// 1.4.
void TestBlockDescriptorTypeWidget::hostKindEditors()
{
    QFETCH(int, id);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    host.SetDetailedTimingSelected(false);
    Pump();
    // "Display" with no kind checked shows no editor.
    QCOMPARE(VisibleEditors(host), QStringList());
    QCOMPARE(EnabledKinds(host).size(), 11);
    host.SetDisplayDescriptorType(2);
    Pump();
    host.SetDisplayDescriptorType(id);
    Pump();
    QCOMPARE(host.GetDisplayDescriptorType(), id);
    QCOMPARE(VisibleEditors(host), id < 10 ? QStringList({KIND_EDITORS[id]}) : QStringList());
    if (id < 10)
        QCOMPARE(EditorTitle(VisibleEditor(host)), KIND_TITLES.at(id));
    // No radio with these ids: nothing changes.
    host.SetDisplayDescriptorType(11);
    // -1 is tried with 11: neither is a kind, and the earlier id must remain.
    host.SetDisplayDescriptorType(-1);
    Pump();
    QCOMPARE(host.GetDisplayDescriptorType(), id);
    // Back to the detailed timing: its editor alone, the kinds disabled.
    FindByText<QRadioButton>(&host, "Detailed Timing")->click();
    Pump();
    QCOMPARE(VisibleEditors(host), QStringList({"CLASS_DETAILED_TIMING_WIDGET"}));
    QCOMPARE(EnabledKinds(host), QList<int>());
}

void TestBlockDescriptorTypeWidget::hostTabOrder()
{
    // Kinds chosen out of their order, and one only read. Along the tab
    // order, from the last kind radio round to it again, the widgets that
    // take focus in the sub-editors come by sub-editor, each sub-editor
    // once: the detailed timing editor, then the kinds' editors in kind
    // order.
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    // "Display" must be checked before SetDisplayDescriptorType can show the chosen kinds'
    // editors.
    host.SetDetailedTimingSelected(false);
    Pump();
    for (int id : {8, 2, 9})
    {
        host.SetDisplayDescriptorType(id);
        Pump();
    }
    (void)host.GetSerialNumber();
    QStringList owners;
    // The walk follows nextInFocusChain until it is back at the "Unused" radio. The 10000-step cap
    // ends an endless loop, and the QCOMPARE(widget, start) below then fails.
    QWidget* start = FindByText<QRadioButton>(&host, "Unused");
    QWidget* widget = start->nextInFocusChain();
    for (int steps = 0; widget != start && steps < 10000; ++steps, widget = widget->nextInFocusChain())
    {
        // The sub-editor (a direct child of the host) the widget belongs to.
        QWidget* owner = widget;
        // Climbs from the widget to its ancestor that is a direct child of the host. The result is
        // null for widgets outside the host.
        while (owner != nullptr && owner->parentWidget() != &host)
            owner = owner->parentWidget();
        // Widgets that take no focus, and those owned by the host itself (its radios) or by no
        // host child, are skipped.
        if (widget->focusPolicy() == Qt::NoFocus ||
            qobject_cast<CLASS_ABSTRACT_EDID_WIDGET*>(owner) == nullptr)
            continue;
        const QString name = QString::fromLatin1(owner->metaObject()->className());
        // Only changes of owner are recorded. A sub-editor whose widgets are split by another's
        // would appear twice and fail the compare.
        if (owners.isEmpty() || owners.last() != name)
            owners << name;
    }
    QCOMPARE(widget, start);
    // Kind 0's editor is present though only its getter was called. Kinds never chosen nor read
    // are absent, and the order is kind order, not the 8, 2, 9 order of choice.
    QCOMPARE(owners, QStringList({"CLASS_DETAILED_TIMING_WIDGET", KIND_EDITORS[0], KIND_EDITORS[2],
                                  KIND_EDITORS[8], KIND_EDITORS[9]}));
}

// With the flag off, kinds 6, 7 and 8 (Color Management, CVT Timing Codes, Established T. III) are
// disabled. While "Detailed Timing" is checked, every kind stays disabled whatever the flag.
void TestBlockDescriptorTypeWidget::hostEdid14Flag()
{
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    // The flag is kept whatever the host shows; the kinds stay disabled
    // while "Detailed Timing" is checked.
    host.SetEdid14Enabled(false);
    QCOMPARE(EnabledKinds(host), QList<int>());
    host.SetDetailedTimingSelected(false);
    Pump();
    QCOMPARE(EnabledKinds(host), QList<int>({0, 1, 2, 3, 4, 5, 9, 10}));
    host.SetEdid14Enabled(true);
    QCOMPARE(EnabledKinds(host).size(), 11);
    host.SetEdid14Enabled(false);
    QCOMPARE(EnabledKinds(host), QList<int>({0, 1, 2, 3, 4, 5, 9, 10}));
    host.SetDetailedTimingSelected(true);
    Pump();
    QCOMPARE(EnabledKinds(host), QList<int>());
    host.SetEdid14Enabled(true);
    QCOMPARE(EnabledKinds(host), QList<int>());
}

// Three hosts hold 1.4-only kinds (7, 8, and 6 beneath a detailed timing) and one holds kind 3.
// DialogResponder collects the message requests so their number and titles can be checked.
void TestBlockDescriptorTypeWidget::hostSwitchToEdid13()
{
    DialogResponder dialogs;
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET cvt(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET established(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET name(QStringLiteral("Block Descriptor Type"), 3, nullptr);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET timing(QStringLiteral("Block Descriptor Type"), 0, nullptr);
    cvt.SetDetailedTimingSelected(false);
    cvt.SetDisplayDescriptorType(7);
    established.SetDetailedTimingSelected(false);
    established.SetDisplayDescriptorType(8);
    name.SetDetailedTimingSelected(false);
    name.SetDisplayDescriptorType(3);
    // A host that shows its detailed timing with a 1.4-only kind beneath.
    timing.SetDetailedTimingSelected(false);
    timing.SetDisplayDescriptorType(6);
    timing.SetDetailedTimingSelected(true);
    // The kinds are settled before the flag changes, so the switch sees each host's chosen kind.
    Pump();
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : {&cvt, &established, &name, &timing})
        host->SetEdid14Enabled(false);
    Pump();
    // Kinds 7 and 8 become 10 (Unused) and the CVT host shows no editor. The product name (3) is
    // not 1.4-only and stays.
    QCOMPARE(cvt.GetDisplayDescriptorType(), 10);
    QCOMPARE(established.GetDisplayDescriptorType(), 10);
    QCOMPARE(name.GetDisplayDescriptorType(), 3);
    // A hidden 1.4-only kind is moved as well, while the host keeps showing its detailed timing.
    QCOMPARE(timing.GetDisplayDescriptorType(), 10);
    QVERIFY(timing.IsDetailedTimingSelected());
    QCOMPARE(VisibleEditors(cvt), QStringList());
    // One message for the hosts moved at once.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Descriptor changed"));
    // Telling again that the EDID is 1.3 moves nothing and says nothing.
    cvt.SetEdid14Enabled(false);
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    // A 1.3 EDID loaded with such a descriptor keeps it (set after the flag).
    cvt.SetDisplayDescriptorType(7);
    Pump();
    QCOMPARE(cvt.GetDisplayDescriptorType(), 7);
    QCOMPARE(VisibleEditors(cvt), QStringList({"CLASS_CVT_TIMINGS_CODE_WIDGET"}));
    // The CVT kind set after the flag keeps its editor shown, but its radio stays disabled, so the
    // user cannot pick it again.
    QVERIFY(!FindByText<QRadioButton>(&cvt, "CVT Timing Codes")->isEnabled());
}

// Bytes with tag 0F are held as unknown. A 17-byte array is refused since a descriptor has 18
// bytes.
void TestBlockDescriptorTypeWidget::hostUnknownDescriptor()
{
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    const QByteArray manufacturer = Hex("00 00 00 0F 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D");
    // Kind 3 is set first, so the check below that the type is 10 shows the unknown bytes override
    // it.
    host.SetDisplayDescriptorType(3);
    host.SetUnknownDescriptor(manufacturer.left(17)); // not a descriptor: refused
    QVERIFY(!host.HasUnknownDescriptor());
    host.SetUnknownDescriptor(manufacturer);
    Pump();
    QVERIFY(!host.IsDetailedTimingSelected());
    QVERIFY(host.HasUnknownDescriptor());
    QCOMPARE(host.GetUnknownDescriptor(), manufacturer);
    // While unknown bytes are held, the type reads 10, no kind radio is checked, no editor shows,
    // and the label does.
    QCOMPARE(host.GetDisplayDescriptorType(), 10);
    QCOMPARE(VisibleEditors(host), QStringList());
    QVERIFY(!UnknownLabel(host)->isHidden());
    for (const QString& text : KIND_TEXTS)
        QVERIFY(!FindByText<QRadioButton>(&host, text)->isChecked());
    // Going to the detailed timing and back keeps it.
    FindByText<QRadioButton>(&host, "Detailed Timing")->click();
    Pump();
    QVERIFY(UnknownLabel(host)->isHidden());
    FindByText<QRadioButton>(&host, "Display")->click();
    Pump();
    QCOMPARE(host.GetUnknownDescriptor(), manufacturer);
    // The user's choice of a kind replaces it.
    FindByText<QRadioButton>(&host, "Unused")->click();
    Pump();
    QVERIFY(!host.HasUnknownDescriptor());
    QVERIFY(host.GetUnknownDescriptor().isEmpty());
    QCOMPARE(host.GetDisplayDescriptorType(), 10);
    QVERIFY(UnknownLabel(host)->isHidden());
    // And so does a setter's.
    host.SetUnknownDescriptor(manufacturer);
    host.SetDisplayDescriptorType(9);
    Pump();
    QVERIFY(!host.HasUnknownDescriptor());
    QCOMPARE(VisibleEditors(host), QStringList({"CLASS_DUMMY_DESCRIPTOR_WIDGET"}));
}

// Each setter fills its editor directly, even with "Detailed Timing" checked. Each getter must
// give back the fields set.
void TestBlockDescriptorTypeWidget::hostForwarders()
{
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    // Every getter reads its editor whether or not its kind is chosen.
    host.SetSerialNumber(QStringLiteral("SN-1234"));
    host.SetDataString(QStringLiteral("STARRY"));
    host.SetProductName(QStringLiteral("X Y"));
    host.SetDummyDescriptor(QStringLiteral("ab"));
    QCOMPARE(host.GetSerialNumber(), QStringLiteral("SN-1234"));
    QCOMPARE(host.GetDataString(), QStringLiteral("STARRY"));
    QCOMPARE(host.GetProductName(), QStringLiteral("X Y"));
    QCOMPARE(host.GetDummyDescriptor(), QStringLiteral("ab"));
    CLASS_EDID::T_RANGE_LIMITS limits;
    limits.maxPixelClock = 170;
    limits.gtfJ = 200;
    host.SetRangeLimits(limits);
    QCOMPARE(host.GetRangeLimits().maxPixelClock, Word(170));
    QCOMPARE(host.GetRangeLimits().gtfJ, Word(200));
    CLASS_EDID::T_COLOR_POINT point;
    point.whitePointIndex = 3;
    point.x = 0.3125;
    point.gamma = 2.2f;
    host.SetColorPointData({point});
    // One point set gives two back. The editor holds two colour points, and the second keeps white
    // point index 0.
    QCOMPARE(host.GetColorPointData().size(), 2);
    QCOMPARE(host.GetColorPointData().at(0).whitePointIndex, Byte(3));
    QCOMPARE(host.GetColorPointData().at(1).whitePointIndex, Byte(0));
    // Six standard timings and four CVT codes are passed. The checks read entries 5 and 2, so the
    // editors take lists of those lengths.
    QList<CLASS_EDID::T_STANDARD_TIMING> timings(6);
    timings[5].used = true;
    timings[5].hActive = 1920;
    timings[5].refreshRate = 60;
    timings[5].aspectRatio = ASPECT_16_9;
    host.SetStandardTimings(timings);
    QCOMPARE(host.GetStandardTimings().at(5).hActive, DWord(1920));
    CLASS_EDID::T_COLOR_MANAGEMENT management;
    management.blueA2 = 65535;
    host.SetColorManagement(management);
    QCOMPARE(host.GetColorManagement().blueA2, Word(65535));
    QList<CLASS_EDID::T_CVT_CODE> codes(4);
    codes[2].addressableLines = 1080;
    host.SetCvtTimingCodes(codes);
    QCOMPARE(host.GetCvtTimingCodes().at(2).addressableLines, Word(1080));
    // 44 bits, the size of the "all" row in hostDescriptors_data. Bit 43 is the last one.
    QBitArray bits(44);
    bits.setBit(43);
    host.SetEstablishedTimingsIII(bits);
    QCOMPARE(host.GetEstablishedTimingsIII(), bits);
    T_DETAILED_TIMING timing;
    timing.format.pixelClock = 148500000;
    timing.format.hActive = 1920;
    timing.syncType = 2;
    host.SetDetailedTiming(timing);
    QCOMPARE(host.GetDetailedTiming().format.hActive, Word(1920));
    QCOMPARE(host.GetDetailedTiming().syncType, 2);
}

// Each row is a revision and the 18 bytes of slot 2. The row names give what each tests, and each
// must come back unchanged through the host.
void TestBlockDescriptorTypeWidget::hostDescriptors_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("descriptor");
    auto row = [](const char* name, int revision, const char* hex)
    { QTest::newRow(name) << revision << Hex(hex); };
    row("serial number with its line feed", 4, "00 00 00 FF 00 53 4E 2D 31 0A 20 20 20 20 20 20 20 20");
    row("serial number Latin-1 and zero bytes", 3, "00 00 00 FF 00 E9 41 00 00 00 00 00 00 00 00 00 00 00");
    row("data string", 4, "00 00 00 FE 00 42 31 37 33 52 54 4E 30 33 2E 30 20 0A");
    row("data string with zero bytes", 4, "00 00 00 FE 00 53 54 41 00 00 00 00 00 00 00 00 00 00");
    row("product name", 3, "00 00 00 FC 00 44 45 4C 4C 20 55 32 37 0A 20 20 20 20");
    row("product name Latin-1", 4, "00 00 00 FC 00 C9 63 72 61 6E 0A 20 20 20 20 20 20 20");
    row("range limits default GTF", 3, "00 00 00 FD 00 38 4C 1E 53 11 00 0A 20 20 20 20 20 20");
    row("range limits secondary GTF", 3, "00 00 00 FD 00 38 4C 1E 53 11 02 00 28 80 E8 03 FF C8");
    row("range limits only, 1.4 offsets", 4, "00 00 00 FD 0F 01 FF 02 FF FF 01 0A 20 20 20 20 20 20");
    row("range limits CVT", 4, "00 00 00 FD 00 30 4B 1E 53 11 04 11 FD 50 F8 38 F0 3C");
    for (int bit = 0; bit < 8; ++bit)
    {
        // Bytes 14 (aspects, bits 7-3), 15 (preferred, blanking) and 16
        // (scaling) of the CVT form, one bit at a time.
        const Byte masks[3] = {0xF8, 0xF8, 0xF0};
        for (int k = 0; k < 3; ++k)
        {
            if (((masks[k] >> bit) & 1u) == 0)
                continue;
            QByteArray d = Hex("00 00 00 FD 00 30 4B 1E 53 11 04 11 00 50 00 00 00 3C");
            // The whole byte is replaced, so each row has exactly one of its bits set.
            d[14 + k] = char(1u << bit);
            QTest::newRow(qPrintable(QStringLiteral("range limits CVT byte %1 bit %2").arg(14 + k).arg(bit)))
                << 4 << d;
        }
    }
    row("colour point, two points", 4, "00 00 00 FB 00 01 0C 50 54 78 02 05 4F 55 FF 0A 20 20");
    row("colour point, one point", 4, "00 00 00 FB 00 01 0F 50 54 78 00 00 00 00 00 0A 20 20");
    row("colour point, none", 4, "00 00 00 FB 00 00 00 00 00 00 00 00 00 00 00 0A 20 20");
    // Bits 0-3 of byte 6, the byte after the first white point index, one at a time.
    for (int bit = 0; bit < 4; ++bit)
    {
        QByteArray d = Hex("00 00 00 FB 00 01 00 50 54 78 00 00 00 00 00 0A 20 20");
        d[6] = char(1u << bit);
        QTest::newRow(qPrintable(QStringLiteral("colour point low bits, bit %1").arg(bit))) << 4 << d;
    }
    row("standard timings", 4, "00 00 00 FA 00 D1 C0 81 80 A9 40 01 01 B3 00 71 4F 0A");
    row("colour management", 4, "00 00 00 F9 00 03 01 00 FF FF 34 12 00 80 FE FF 00 00");
    row("CVT codes", 4, "00 00 00 F8 00 01 1C 3C 68 E7 20 2A 00 00 00 FF 70 1F");
    // CVT codes start at byte 6, so code byte 2 is d[8] (bits 0-6) and code byte 1 is d[7] (bits
    // 2-7).
    for (int bit = 0; bit < 7; ++bit)
    {
        QByteArray d = Hex("00 00 00 F8 00 01 1C 34 00 00 00 00 00 00 00 00 00 00");
        d[8] = char(1u << bit);
        QTest::newRow(qPrintable(QStringLiteral("CVT code byte 2 bit %1").arg(bit))) << 4 << d;
    }
    for (int bit = 2; bit < 8; ++bit)
    {
        QByteArray d = Hex("00 00 00 F8 00 01 1C 00 00 00 00 00 00 00 00 00 00 00");
        d[7] = char(1u << bit);
        QTest::newRow(qPrintable(QStringLiteral("CVT code byte 1 bit %1").arg(bit))) << 4 << d;
    }
    // FF FF FF FF FF F0 sets 44 bits, the size the Established Timing III editor holds.
    row("established timings III, all", 4, "00 00 00 F7 00 0A FF FF FF FF FF F0 00 00 00 00 00 00");
    // Every seventh bit from 0 to 42, seven rows. Bit 0 is the top bit of byte 6. Traced: bit 14
    // gives d[7] = 80h >> 6 = 02h.
    for (int bit = 0; bit < 44; bit += 7)
    {
        QByteArray d = Hex("00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 00");
        d[6 + bit / 8] = char(0x80u >> (bit % 8));
        QTest::newRow(qPrintable(QStringLiteral("established timings III bit %1").arg(bit))) << 4 << d;
    }
    // A 1.3 EDID with a 1.4-only kind: LoadDescriptor sets the flag first, so the kind is kept.
    row("established timings III in an EDID 1.3", 3, "00 00 00 F7 00 0A 80 00 00 00 00 00 00 00 00 00 00 00");
    row("dummy", 4, "00 00 00 10 00 00 01 02 03 04 05 06 07 08 09 0A 0B FF");
    // Tags 00 and 11 and a non-zero byte 2 cover descriptors outside the usual kinds. The last row
    // is a detailed timing, not a display descriptor.
    row("manufacturer tag 00", 4, "00 00 00 00 00 4D 46 47 20 44 41 54 41 00 01 02 03 04");
    row("reserved tag 11", 3, "00 00 00 11 00 FF EE DD CC BB AA 99 88 77 66 55 44 33");
    row("header byte 2 not zero", 4, "00 00 01 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20");
    row("detailed timing, interlaced analog", 3, "01 1D 80 18 71 1C 16 20 58 2C 25 00 C4 8E 21 08 04 86");
}

void TestBlockDescriptorTypeWidget::hostDescriptors()
{
    // Model getter -> host setter -> host getter -> model setter: the same
    // 18 bytes.
    QFETCH(int, revision);
    // The target's slot 2 is zeroed, so every byte compared comes from the host. ToHex turns a
    // mismatch into readable text in the failure message.
    QFETCH(QByteArray, descriptor);
    CLASS_EDID edid(EdidWith(revision, descriptor));
    QVERIFY(edid.IsValid());
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    LoadDescriptor(edid, 2, host);
    Pump();
    QByteArray emptied = EdidWith(revision, QByteArray(18, '\0'));
    CLASS_EDID target(emptied);
    SaveDescriptor(host, 2, target);
    QByteArray written;
    target.GetRawData(written);
    QCOMPARE(ToHex(written.mid(90, 18)), ToHex(descriptor));
}

// Each row holds a revision, the loaded bytes, a user action, the bytes expected after the save,
// and the titles of the messages expected in order.
void TestBlockDescriptorTypeWidget::hostEdits_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<HostAction>("action");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("messages"); // their titles
    auto row = [](const char* name, int revision, const char* hex, const HostAction& action,
                  const char* expected, const QStringList& messages = QStringList())
    { QTest::newRow(name) << revision << Hex(hex) << action << Hex(expected) << messages; };
    // What the user does, on the controls themselves.
    auto typeAtEnd = [](const char* caption, const char* text)
    {
        // The action moves the cursor to the end, then types through key events, as a user would.
        return HostAction(
            [caption, text](CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
            {
                QLineEdit* edit = FindByCaption<QLineEdit>(&host, QString::fromLatin1(caption));
                QVERIFY(edit != nullptr);
                // false moves the cursor without selecting, so the keys append rather than
                // replace.
                edit->end(false);
                QTest::keyClicks(edit, QString::fromLatin1(text));
            });
    };
    auto typeOver = [](const char* caption, int from, int length, const char* text)
    {
        return HostAction(
            [caption, from, length, text](CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
            {
                QLineEdit* edit = FindByCaption<QLineEdit>(&host, QString::fromLatin1(caption));
                QVERIFY(edit != nullptr);
                // A length below 0 selects from `from` to the end. With an empty text, Delete
                // removes the selection; otherwise typing replaces it.
                edit->setSelection(from, length < 0 ? edit->text().size() : length);
                if (*text == '\0')
                    QTest::keyClick(edit, Qt::Key_Delete);
                else
                    QTest::keyClicks(edit, QString::fromLatin1(text));
            });
    };
    // setValue changes the spin box directly. occurrence picks among controls that share a
    // caption.
    auto spinTo = [](const char* caption, int value, int occurrence = 0)
    {
        return HostAction(
            [caption, value, occurrence](CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
            {
                QSpinBox* spin = FindByCaption<QSpinBox>(&host, QString::fromLatin1(caption), occurrence);
                QVERIFY(spin != nullptr);
                spin->setValue(value);
            });
    };
    // This goes through the typing path: select all, type, Return to commit. Values a control
    // checks on entry are tested this way.
    auto typeInSpin = [](const char* caption, const char* text, int occurrence = 0)
    {
        return HostAction(
            [caption, text, occurrence](CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
            {
                QSpinBox* spin = FindByCaption<QSpinBox>(&host, QString::fromLatin1(caption), occurrence);
                QVERIFY(spin != nullptr);
                spin->selectAll();
                QTest::keyClicks(spin, QString::fromLatin1(text));
                QTest::keyClick(spin, Qt::Key_Return);
            });
    };
    // Runs the first action, then Pump so its queued effects settle before the second one.
    auto both = [](const HostAction& first, const HostAction& second)
    {
        return HostAction(
            [first, second](CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET& host)
            {
                first(host);
                Pump();
                second(host);
            });
    };

    // Texts: the reserved bytes 2 and 4 stay, whatever they hold.
    row("product name with byte 2 = 01, D typed", 4, "00 00 01 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20",
        typeAtEnd("Display Product Name: ", "D"), "00 00 01 FC 00 41 42 43 44 0A 20 20 20 20 20 20 20 20");
    row("serial number, 2 typed", 4, "00 00 00 FF 00 53 4E 31 0A 20 20 20 20 20 20 20 20 20",
        typeAtEnd("Display Product Serial Number: ", "2"),
        "00 00 00 FF 00 53 4E 31 32 0A 20 20 20 20 20 20 20 20");
    row("serial number with byte 2 = 20, 2 typed", 4, "00 00 20 FF 00 53 4E 31 0A 20 20 20 20 20 20 20 20 20",
        typeAtEnd("Display Product Serial Number: ", "2"),
        "00 00 20 FF 00 53 4E 31 32 0A 20 20 20 20 20 20 20 20");

    // Range limits: every value a control takes is written, or refused
    // with a message and set back.
    const char* gtf = "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    // EDID 1.3 has no rate offsets, so a max V of 300 is written as FF, the largest byte.
    row("range limits 1.3, max V spun to 300", 3, gtf, spinTo("Max V. Rate (Hz): ", 300),
        "00 00 00 FD 00 32 FF 1E 53 11 00 0A 20 20 20 20 20 20");
    // 300 as min V would exceed the max V of 75. It is refused with "V. Rate Error" and the bytes
    // stay as loaded.
    row("range limits 1.4, min V 300 typed with max V 75", 4, gtf, typeInSpin("Min V. Rate (Hz): ", "300"),
        gtf, {"V. Rate Error"});
    // The loaded max V is 2Dh (45) plus the 255 offset flagged in byte 4, 300 in all. Min V 300 is
    // taken (byte 4 becomes 03, byte 5 2D). Typing 75 as max V is then refused, so both stay 300.
    row("range limits 1.4, max V 75 typed with min V 300", 4,
        "00 00 00 FD 02 32 2D 1E 53 11 00 0A 20 20 20 20 20 20",
        both(spinTo("Min V. Rate (Hz): ", 300), typeInSpin("Max V. Rate (Hz): ", "75")),
        "00 00 00 FD 03 2D 2D 1E 53 11 00 0A 20 20 20 20 20 20", {"V. Rate Error"});
    // Min H 256 needs an offset. Byte 4 becomes 0Ch, setting both horizontal offsets, so min H is
    // written 01 and max H 255 as 00. Max V 241 fits a byte and is written F1.
    row("range limits 1.4, max V 241 and min H 256", 4,
        "00 00 00 FD 00 01 F0 FF FF 6A 01 0A 20 20 20 20 20 20",
        both(spinTo("Max V. Rate (Hz): ", 241), spinTo("Min H. Rate (kHz): ", 256)),
        "00 00 00 FD 0C 01 F1 01 00 6A 01 0A 20 20 20 20 20 20");
    // In 1.3, byte 4 (0F) is kept as loaded and min V 51 is written plainly as 33h.
    row("range limits 1.3 byte 4 = 0F, min V 51", 3, "00 00 00 FD 0F 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
        spinTo("Min V. Rate (Hz): ", 51), "00 00 00 FD 0F 33 4B 1E 53 11 00 0A 20 20 20 20 20 20");
    // The byte holds the clock in 10 MHz steps, so 541 typed is written as 54 (36h).
    row("range limits clock 541 typed", 4, gtf, typeInSpin("Max Pixel Clk (MHz): ", "541"),
        "00 00 00 FD 00 32 4B 1E 53 36 00 0A 20 20 20 20 20 20");

    // Dummy: what the field shows is written, zeros after it.
    const char* dummy = "00 00 00 10 00 11 22 33 44 55 66 77 88 99 AA BB CC DD";
    // Clearing the whole field, or leaving only 00 in it, zeros every data byte. Deleting the last
    // digit turns the last byte DD into D0, while bytes 2 and 4 keep 01 and 02.
    row("dummy cleared", 4, dummy, typeOver("Data (Hex): ", 0, -1, ""),
        "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    row("dummy cleared, 00 typed", 4, dummy, typeOver("Data (Hex): ", 0, -1, "00"),
        "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    row("dummy with bytes 2 and 4 set, last digit cleared", 4,
        "00 00 01 10 02 11 22 33 44 55 66 77 88 99 AA BB CC DD", typeOver("Data (Hex): ", 25, 1, ""),
        "00 00 01 10 02 11 22 33 44 55 66 77 88 99 AA BB CC D0");

    // Colour point.
    const char* point = "00 00 00 FB 00 01 05 4F 55 78 02 F5 4F 55 6E 0A 20 20";
    // Setting the second point's white point index to 0 clears only byte 10. Its other bytes stay
    // as loaded.
    row("colour point, second set to not used", 4, point, spinTo("White Point Index: ", 0, 1),
        "00 00 00 FB 00 01 05 4F 55 78 00 F5 4F 55 6E 0A 20 20");
}

void TestBlockDescriptorTypeWidget::hostEdits()
{
    // Loaded, one user action, saved the way an edited slot is saved.
    QFETCH(int, revision);
    QFETCH(QByteArray, descriptor);
    QFETCH(HostAction, action);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, messages);
    // Created before the host, so every message the action raises is recorded.
    DialogResponder dialogs;
    CLASS_EDID edid(EdidWith(revision, descriptor));
    QVERIFY(edid.IsValid());
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    LoadDescriptor(edid, 2, host);
    Pump();
    action(host);
    Pump();
    // Saved into an emptied slot, as in hostDescriptors, so the loaded bytes reach the target only
    // through the host.
    CLASS_EDID target(EdidWith(revision, QByteArray(18, '\0')));
    SaveDescriptor(host, 2, target);
    QByteArray written;
    target.GetRawData(written);
    QCOMPARE(ToHex(written.mid(90, 18)), ToHex(expected));
    QStringList titles;
    for (const T_MESSAGE_REQUEST& message : dialogs.messages)
        titles << message.title;
    // Titles are compared in order. A row with no messages expects none at all.
    QCOMPARE(titles, messages);
}

void TestBlockDescriptorTypeWidget::hostUnusedSlot()
{
    // A slot the user sets to "Unused" is written as 18 zero bytes and
    // reopens as "Unused".
    CLASS_EDID edid(EdidWith(4, Hex("00 00 00 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20")));
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET host(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    LoadDescriptor(edid, 2, host);
    Pump();
    // Picking Unused drops the loaded product name bytes. Otherwise SaveDescriptor would write
    // them back over the zeros.
    FindByText<QRadioButton>(&host, "Unused")->click();
    Pump();
    CLASS_EDID target(EdidWith(4, QByteArray(18, '\0')));
    SaveDescriptor(host, 2, target);
    QByteArray written;
    target.GetRawData(written);
    QCOMPARE(ToHex(written.mid(90, 18)), ToHex(QByteArray(18, '\0')));

    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET reopened(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    // 18 zero bytes load as the Unused kind, not as a detailed timing or as unknown bytes.
    LoadDescriptor(target, 2, reopened);
    Pump();
    QVERIFY(!reopened.IsDetailedTimingSelected());
    QVERIFY(!reopened.HasUnknownDescriptor());
    QCOMPARE(reopened.GetDisplayDescriptorType(), 10);
    QVERIFY(FindByText<QRadioButton>(&reopened, "Unused")->isChecked());
    QVERIFY(UnknownLabel(reopened)->isHidden());
    QCOMPARE(VisibleEditors(reopened), QStringList());
    // Saved again: still 18 zero bytes.
    CLASS_EDID again(EdidWith(4, QByteArray(18, '\0')));
    SaveDescriptor(reopened, 2, again);
    again.GetRawData(written);
    QCOMPARE(ToHex(written.mid(90, 18)), ToHex(QByteArray(18, '\0')));
}

// Max V 300 and timing support 3 do not fit EDID 1.3. Switching to 1.3 sets them to 255 and 0 in
// the "shown" and "beneath" hosts, and leaves the "within" host's values as they are.
void TestBlockDescriptorTypeWidget::hostRangeLimitsEdid13()
{
    DialogResponder dialogs;
    CLASS_EDID::T_RANGE_LIMITS limits;
    limits.minVerticalRate = 48;
    limits.maxVerticalRate = 300;
    limits.maxHorizontalRate = 83;
    limits.videoTimingSupport = 3;
    // One host shows its range limits, one a detailed timing with range
    // limits beneath, one range limits EDID 1.3 holds.
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET shown(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET beneath(QStringLiteral("Block Descriptor Type"), 2, nullptr);
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET within(QStringLiteral("Block Descriptor Type"), 3, nullptr);
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : {&shown, &beneath, &within})
    {
        host->SetDetailedTimingSelected(false);
        host->SetDisplayDescriptorType(CLASS_EDID::DISPLAY_RANGE_LIMITS);
        host->SetRangeLimits(limits);
    }
    // A copy with max V 75 and timing support 1, both within what EDID 1.3 holds.
    CLASS_EDID::T_RANGE_LIMITS small = limits;
    small.maxVerticalRate = 75;
    small.videoTimingSupport = 1;
    within.SetRangeLimits(small);
    // Only after the range limits are set does "beneath" go back to its detailed timing, with
    // range limits under it.
    beneath.SetDetailedTimingSelected(true);
    Pump();
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : {&shown, &beneath, &within})
        host->SetEdid14Enabled(false);
    Pump();
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : {&shown, &beneath})
    {
        QCOMPARE(host->GetRangeLimits().maxVerticalRate, Word(255));
        QCOMPARE(host->GetRangeLimits().videoTimingSupport, 0);
    }
    QCOMPARE(within.GetRangeLimits().maxVerticalRate, Word(75));
    QCOMPARE(within.GetRangeLimits().videoTimingSupport, 1);
    // One message, for the slot that shows what changed.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Range limits changed"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("EDID 1.3 holds no rate above 255 and no Range Limits Only or CVT Support timing "
                            "support: the range limits now hold the nearest values EDID 1.3 can."));
    // A range limits editor built while the EDID is 1.3 has its limits.
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET later(QStringLiteral("Block Descriptor Type"), 1, nullptr);
    // The flag is set before the limits here. The values are cut on entry and no further message
    // is raised.
    later.SetEdid14Enabled(false);
    later.SetRangeLimits(limits);
    QCOMPARE(later.GetRangeLimits().maxVerticalRate, Word(255));
    QCOMPARE(dialogs.messages.size(), 1);
}

// Block 1 starts checked and nothing is emitted before a click. Clicks emit the block index from 0
// (Block 3 gives 2) through the event loop, even when the clicked block is already checked.
void TestBlockDescriptorTypeWidget::selector()
{
    CLASS_BLOCK_DESCRIPTOR_WIDGET selector(QStringLiteral("Block Descriptor"), nullptr);
    QSignalSpy spy(&selector, &CLASS_BLOCK_DESCRIPTOR_WIDGET::SIGNAL_BlockIndexChanged);
    QVERIFY(FindByText<QRadioButton>(&selector, "Block 1")->isChecked());
    QCOMPARE(FindByText<QRadioButton>(&selector, "Block 1")->toolTip(),
             QStringLiteral("Note: This block must be a Detailed Timing Descriptor."));
    Pump();
    QCOMPARE(spy.count(), 0);
    FindByText<QRadioButton>(&selector, "Block 3")->click();
    QCOMPARE(spy.count(), 0); // queued
    Pump();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    FindByText<QRadioButton>(&selector, "Block 3")->click();
    Pump();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    FindByText<QRadioButton>(&selector, "Block 4")->click();
    Pump();
    QCOMPARE(spy.at(2).at(0).toInt(), 3);
    // A change by program emits nothing.
    FindByText<QRadioButton>(&selector, "Block 2")->setChecked(true);
    Pump();
    QCOMPARE(spy.count(), 3);
}

// One row per corpus file, named after the file.
void TestBlockDescriptorTypeWidget::corpusRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : CorpusFiles())
    {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

// Each valid file is loaded slot by slot into the kept hosts, saved into a copy whose slot is
// zeroed, and compared with the original. Any difference needs a reason KnownException accepts,
// and an invalid file is counted and skipped.
void TestBlockDescriptorTypeWidget::corpusRoundTrip()
{
    QFETCH(QString, path);
    // A host that held range limits beyond EDID 1.3 tells so when the next
    // EDID is 1.3.
    DialogResponder dialogs;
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
        // Only the base block is kept. WithChecksum fixes byte 127 after the slot is zeroed,
        // before CLASS_EDID reads the bytes.
        QByteArray emptied = bytes.left(128);
        emptied.replace(offset, 18, QByteArray(18, '\0'));
        CLASS_EDID target(WithChecksum(emptied));
        SaveDescriptor(host, position, target);
        QByteArray written;
        target.GetRawData(written);
        ++descriptorCount;
        // The detailed timing check comes first, then held unknown bytes, then the kind id. A slot
        // is counted once under the first state that applies.
        ++kinds[host.IsDetailedTimingSelected() ? -1
                : host.HasUnknownDescriptor()   ? 99
                                                : host.GetDisplayDescriptorType()];
        const QByteArray original = bytes.mid(offset, 18);
        const QByteArray back = written.mid(offset, 18);
        if (back == original)
        {
            continue;
        }
        const QString reason = KnownException(original, back);
        if (reason.isEmpty())
        {
            // QFAIL ends this row, so the remaining slots of the file are not checked.
            QFAIL(qPrintable(QStringLiteral("slot %1: %2 came back as %3")
                                 .arg(position)
                                 .arg(ToHex(original), ToHex(back))));
        }
        ++exceptions[reason];
    }
}

// Runs once after every row. QMap walks its keys in ascending order, so kinds print from -1 up to
// 99.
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
