// The Audio Data Block editor and its sub-form: the list of sub-forms (add,
// delete, limit, switch, signals), the groups each of the 24 formats
// enables, the fields each format gives back, and set -> get of records as
// the data model reads them, with the bytes the data model then writes.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDetailsWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

// Drives the audio editor and its sub-form through their public calls and through child widgets,
// which the helpers find by caption, text or type, and checks what comes back. Sad builds records,
// and Describe flattens a record into one string for comparison. WrittenSads hands records to the
// data model's AddAudioDataBlock and cuts out the block's payload bytes; ReadSads goes the other
// way, from descriptor bytes to the records the data model reads. Tests call Pump after a change
// before looking at the widgets. Each _data slot fills a table of rows, and its partner slot runs
// once per row, fetching the columns by name.
typedef CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR T_SAD;
// The list type both GetAudioData and SetAudioData of the editor take, and the one the data
// model's AddAudioDataBlock and GetAudioData use.
typedef QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR> T_SAD_LIST;
// Registers the record with Qt's meta-type system so it can be a QFETCH column in the data-driven
// tests below.
Q_DECLARE_METATYPE(T_SAD)

namespace
{
// Builds a bit array of the given size where bit i is bit i of mask; bits of mask at or above size
// are dropped, so Bits(3, 0xD) gives bits 0 and 2 set.
QBitArray Bits(int size, quint32 mask)
{
    QBitArray bits(size);
    for (int i = 0; i < size; ++i)
    {
        bits.setBit(i, ((mask >> i) & 1u) != 0);
    }
    return bits;
}

// Inverse of Bits for the short arrays used here (at most 7 bits): Bits(7, 0x56) comes back as
// 0x56.
quint32 Mask(const QBitArray& bits)
{
    quint32 mask = 0;
    for (int i = 0; i < bits.size(); ++i)
    {
        if (bits.testBit(i))
        {
            mask |= 1u << i;
        }
    }
    return mask;
}

// Builds a record with bit arrays of sizes 7, 3 and 2, the sizes newEditor shows the editor
// returns, so Describe strings of built and returned records line up field by field.
T_SAD Sad(DWord format, SDWord channels, quint32 rates, quint32 depths = 0, SDWord bitRate = 0,
          SDWord value = 0, SDWord profile = 0, quint32 aac = 0, bool mps = false)
{
    T_SAD sad;
    sad.format = format;
    sad.maxChannels = channels;
    sad.sampleRates = Bits(7, rates);
    sad.bitDepths = Bits(3, depths);
    sad.maxBitRate = bitRate;
    sad.formatDependentValue = value;
    sad.profile = profile;
    sad.aacFrameLengths = Bits(2, aac);
    sad.mpegSurround = mps;
    return sad;
}

// One string per record, so a failed QCOMPARE prints every field at once; sample rates print in
// hex, for example 0x7F as "7f", and the other masks print in decimal.
QString Describe(const T_SAD& sad)
{
    return QStringLiteral("format %1 ch %2 rates %3 depths %4 rate %5 value %6 profile %7 aac %8 mps %9")
        .arg(sad.format)
        .arg(sad.maxChannels)
        .arg(Mask(sad.sampleRates), 0, 16)
        .arg(Mask(sad.bitDepths))
        .arg(sad.maxBitRate)
        .arg(sad.formatDependentValue)
        .arg(sad.profile)
        .arg(Mask(sad.aacFrameLengths))
        .arg(sad.mpegSurround);
}

// findChildren searches all descendants in child order; the tests take that order as the order of
// the selector's entries.
QList<CLASS_AUDIO_DETAILS_WIDGET*> SubForms(CLASS_AUDIO_DATA_WIDGETS& editor)
{
    return editor.findChildren<CLASS_AUDIO_DETAILS_WIDGET*>();
}

QStringList SelectorTexts(CLASS_AUDIO_DATA_WIDGETS& editor)
{
    // The selector is looked up among direct children only, because each sub-form holds its own
    // "Audio Format: " combo box deeper in the tree; a recursive search could return one of those
    // instead.
    QComboBox* selector = editor.findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList texts;
    for (int i = 0; i < selector->count(); ++i)
    {
        texts.append(selector->itemText(i));
    }
    return texts;
}

QComboBox* Selector(CLASS_AUDIO_DATA_WIDGETS& editor)
{
    return editor.findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
}

// Index of the one visible sub-form, -1 when none or several.
int VisibleSubForm(CLASS_AUDIO_DATA_WIDGETS& editor)
{
    // Starts at -1 so that an editor with no sub-forms reports -1.
    int visible = -1;
    const QList<CLASS_AUDIO_DETAILS_WIDGET*> forms = SubForms(editor);
    for (int i = 0; i < forms.size(); ++i)
    {
        // isHidden reads the widget's own hidden flag, so it tells the shown sub-form apart even
        // though the editor itself is never shown; isVisible would be false for all of them.
        if (!forms.at(i)->isHidden())
        {
            if (visible >= 0)
            {
                // A second visible sub-form makes the result -1, so a test expecting one index
                // fails when two forms show at once.
                return -1;
            }
            visible = i;
        }
    }
    return visible;
}

QByteArray WrittenSads(const T_SAD_LIST& list)
{
    // A blank extension block: byte 2 is 4, so the detailed timing offset falls straight after the
    // four header bytes and the block holds no data blocks before AddAudioDataBlock runs.
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    if (!extension.AddAudioDataBlock(list))
    {
        // An empty result marks a list the data model refused; a size check such as the 30 in
        // addUpToLimit then fails.
        return QByteArray();
    }
    QByteArray raw;
    extension.GetRawData(raw);
    // Byte 4 is the header of the added block, with its length in the low 5 bits: for three
    // descriptors it holds 9, and mid(5, 9) returns just their bytes.
    return raw.mid(5, static_cast<Byte>(raw.at(4)) & 0x1F);
}

// Every control of the sub-form set to a non-default state.
void FillControls(CLASS_AUDIO_DETAILS_WIDGET& form)
{
    // Checking every box, including those of disabled groups, tests which fields the getter reads
    // for a format rather than which controls the user could reach.
    for (QCheckBox* check : form.findChildren<QCheckBox*>())
    {
        check->setChecked(true);
    }
    // Values chosen apart from both the defaults and the sentinel 99 of getterFields; 640 is a
    // multiple of 8, so the bit rate spin keeps it as set.
    FindByCaption<QSpinBox>(&form, "Max Number Of Channels: ")->setValue(6);
    FindByCaption<QSpinBox>(&form, "Maximum Bit Rate: ")->setValue(640);
    FindByCaption<QSpinBox>(&form, "Value: ")->setValue(5);
    FindByCaption<QSpinBox>(&form, "Profile: ")->setValue(3);
}
} // namespace

// The descriptors of an Audio Data Block as the data model reads them.
T_SAD_LIST ReadSads(const QByteArray& sads)
{
    // Unlike WrittenSads, the audio block is placed by hand so that the bytes under test are
    // exactly what the data model parses.
    QByteArray raw(128, '\0');
    raw[0] = 0x02;
    raw[1] = 0x03;
    // The timing offset follows the 4 header bytes, the 1 block header byte and the descriptors:
    // three bytes give 8.
    raw[2] = static_cast<char>(5 + sads.size());
    // 0x20 is tag 1 in the top three bits; the count goes in the low five bits, so three bytes
    // give 0x23 and the payload must stay under 32 bytes.
    raw[4] = static_cast<char>(0x20 | sads.size());
    raw.replace(5, sads.size(), sads);
    const CLASS_EXTENSION_CEA_861 loaded(WithChecksum(raw));
    return loaded.GetAudioData(0);
}

// Each slot is one test; the _data slots only build rows for the slot of the same name.
class TestAudioDataWidgets : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void subFormControls();
    void addUpToLimit();
    void deleteSecondOfThree();
    void deleteOnly();
    void setAudioData();
    void enableTable_data();
    void enableTable();
    void getterFields_data();
    void getterFields();
    void setThenGet_data();
    void setThenGet();
    void formatPickedByUser_data();
    void formatPickedByUser();
    void boxesShowWhatIsWritten_data();
    void boxesShowWhatIsWritten();
    void typedValues_data();
    void typedValues();
};

void TestAudioDataWidgets::newEditor()
{
    // A fresh editor must already hold one blank sub-form, numbered "1" in the selector and shown.
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    Pump();
    QCOMPARE(SubForms(editor).size(), 1);
    QCOMPARE(SelectorTexts(editor), QStringList{"1"});
    QCOMPARE(VisibleSubForm(editor), 0);
    // The list starts with two records to show that GetAudioData replaces its contents instead of
    // appending to them.
    T_SAD_LIST list{Sad(2, 2, 1), Sad(3, 2, 1)};
    editor.GetAudioData(list);
    QCOMPARE(list.size(), 1);
    // The blank record has format 0 and 1 channel, the minimum of the channel spin, with every
    // other field zero.
    QCOMPARE(Describe(list.at(0)), Describe(Sad(0, 1, 0)));
    QCOMPARE(list.at(0).sampleRates.size(), 7);
    QCOMPARE(list.at(0).bitDepths.size(), 3);
    QCOMPARE(list.at(0).aacFrameLengths.size(), 2);
}

void TestAudioDataWidgets::subFormControls()
{
    CLASS_AUDIO_DETAILS_WIDGET form(nullptr);
    QComboBox* format = FindByCaption<QComboBox>(&form, "Audio Format: ");
    QVERIFY(format != nullptr);
    // The 24 entries are in format-code order: the tests select format n by index n.
    QCOMPARE(format->count(), 24);
    QCOMPARE(format->itemText(0), QStringLiteral("Refer to Stream Header"));
    QCOMPARE(format->itemText(18), QStringLiteral("DRA"));
    QCOMPARE(format->itemText(19), QStringLiteral("MPEG-4 HE AAC + MPEG Surround"));
    QCOMPARE(format->itemText(23), QStringLiteral("L-PCM 3D"));
    QSpinBox* channels = FindByCaption<QSpinBox>(&form, "Max Number Of Channels: ");
    QCOMPARE(channels->minimum(), 1);
    QCOMPARE(channels->maximum(), 8);
    QSpinBox* rate = FindByCaption<QSpinBox>(&form, "Maximum Bit Rate: ");
    // Bit rates are held in units of 8 kbit/s, so 2040 is 255 × 8 and the step of 8 moves one
    // unit.
    QCOMPARE(rate->maximum(), 2040);
    QCOMPARE(rate->singleStep(), 8);
    QCOMPARE(rate->toolTip(), QStringLiteral("0 - 2040 kbps"));
    // The maximum of 255 lets formats such as MAT carry a full byte, as the "mat value 255" row of
    // setThenGet writes.
    QCOMPARE(FindByCaption<QSpinBox>(&form, "Value: ")->maximum(), 255);
    QCOMPARE(FindByCaption<QSpinBox>(&form, "Value: ")->toolTip(), QStringLiteral("0 - 7"));
    QCOMPARE(FindByCaption<QSpinBox>(&form, "Profile: ")->maximum(), 7);
    for (const char* text : {"32kHz", "44kHz", "48kHz", "88kHz", "96kHz", "176kHz", "192kHz", "16Bits",
                             "20Bits", "24Bits", "960", "1024", "MPS"})
    {
        QVERIFY2(FindByText<QCheckBox>(&form, text) != nullptr, text);
    }

    // L-PCM 3D counts up to 32 channels.
    format->setCurrentIndex(23);
    Pump();
    QCOMPARE(channels->maximum(), 32);
    channels->setValue(20);
    // Going back to an 8-channel format lowers the maximum, and QSpinBox clamps the value of 20
    // down to the new maximum of 8.
    format->setCurrentIndex(1);
    Pump();
    QCOMPARE(channels->maximum(), 8);
    QCOMPARE(channels->value(), 8);
}

void TestAudioDataWidgets::addUpToLimit()
{
    // The responder lives for the whole test, and its messages list holds the title and text of
    // each message the editor shows.
    DialogResponder dialogs;
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QPushButton* add = FindByText<QPushButton>(&editor, "Add");
    // Nine clicks on top of the initial sub-form reach the limit of 10, each emitting one change
    // signal.
    for (int i = 0; i < 9; ++i)
    {
        add->click();
    }
    Pump();
    QCOMPARE(changed.count(), 9);
    QCOMPARE(SubForms(editor).size(), 10);
    QCOMPARE(SelectorTexts(editor), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The newest sub-form becomes both the current selector entry and the only one shown.
    QCOMPARE(Selector(editor)->currentIndex(), 9);
    QCOMPARE(VisibleSubForm(editor), 9);
    QVERIFY(dialogs.messages.isEmpty());

    // The eleventh add is refused: no new sub-form, no change signal, and one message instead.
    add->click();
    Pump();
    QCOMPARE(changed.count(), 9);
    QCOMPARE(SubForms(editor).size(), 10);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Audio Details"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("An Audio Data Block holds at most 10 short audio descriptors."));
    T_SAD_LIST list;
    editor.GetAudioData(list);
    // Ten descriptors of 3 bytes each give 30 payload bytes, which still fit the 5-bit length
    // field of the block header.
    QCOMPARE(WrittenSads(list).size(), 30);

    // The selector picks the sub-form to show.
    Selector(editor)->setCurrentIndex(4);
    Pump();
    QCOMPARE(VisibleSubForm(editor), 4);
}

void TestAudioDataWidgets::deleteSecondOfThree()
{
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    editor.SetAudioData({Sad(1, 2, 1), Sad(2, 6, 4, 0, 640), Sad(7, 6, 4, 0, 1536)});
    Pump();
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The second record, the 640 kbps AC-3 one, is made current so that Delete removes it.
    Selector(editor)->setCurrentIndex(1);
    Pump();
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(SelectorTexts(editor), (QStringList{"1", "2"}));
    // After a delete the selection falls back to the first entry, and the remaining entries are
    // renumbered from 1.
    QCOMPARE(Selector(editor)->currentIndex(), 0);
    QCOMPARE(VisibleSubForm(editor), 0);
    T_SAD_LIST list;
    editor.GetAudioData(list);
    QCOMPARE(list.size(), 2);
    // The records before and after the deleted one keep their order and fields, such as the 1536
    // kbps bit rate of the DTS record.
    QCOMPARE(list.at(0).format, DWord(1));
    QCOMPARE(list.at(1).format, DWord(7));
    QCOMPARE(list.at(1).maxBitRate, 1536);
}

void TestAudioDataWidgets::deleteOnly()
{
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Deleting the only sub-form leaves the editor empty, and GetAudioData then clears the list it
    // is given.
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(SubForms(editor).size(), 0);
    QVERIFY(SelectorTexts(editor).isEmpty());
    T_SAD_LIST list{Sad(1, 2, 1)};
    editor.GetAudioData(list);
    QVERIFY(list.isEmpty());
    // Delete with none does nothing; Add numbers from 1 again.
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 1);
    FindByText<QPushButton>(&editor, "Add")->click();
    Pump();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(SelectorTexts(editor), QStringList{"1"});
}

void TestAudioDataWidgets::setAudioData()
{
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // An empty list removes even the initial sub-form and emits no change signal.
    editor.SetAudioData({});
    Pump();
    QCOMPARE(SubForms(editor).size(), 0);
    QCOMPARE(changed.count(), 0);

    editor.SetAudioData({Sad(1, 2, 7, 7), Sad(10, 8, 0x1F, 0, 0, 1), Sad(14, 2, 7, 0, 0, 0, 3)});
    // The signals are counted before Pump: one per record, emitted during the call itself.
    QCOMPARE(changed.count(), 3);
    Pump();
    QCOMPARE(SubForms(editor).size(), 3);
    // As with Add, the last record set becomes the current and shown one.
    QCOMPARE(Selector(editor)->currentIndex(), 2);
    QCOMPARE(VisibleSubForm(editor), 2);

    // A block holds at most 10: further records are left out.
    T_SAD_LIST eleven;
    for (int i = 0; i < 11; ++i)
    {
        // Channels cycle 1 to 8 and then 1, 2, 3: record nine (i = 9) has 2 channels and record
        // ten (i = 10) has 3, so a last kept record with 2 channels shows the eleventh was
        // dropped.
        eleven.append(Sad(1, i % 8 + 1, 1));
    }
    editor.SetAudioData(eleven);
    Pump();
    T_SAD_LIST back;
    editor.GetAudioData(back);
    QCOMPARE(back.size(), 10);
    QCOMPARE(back.at(9).maxChannels, 2);
}

// Controls enabled per format: the groups of the third byte, the sampling
// rate boxes the format holds (32 to 192 kHz) and the channel count. A
// "Refer to Stream Header" descriptor holds its channel count only; the
// MPEG-4 AAC formats hold the rates up to 96 kHz, AC-4 44.1, 48, 96 and
// 192 kHz; MPEG-H 3D and AC-4 hold no channel count and no MPEG Surround flag.
void TestAudioDataWidgets::enableTable_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("enabled"); // initials: D depth, R rate, V value, P profile, F frame, M mps
    QTest::addColumn<QString>("rates");   // 32, 44.1, 48, 88.2, 96, 176.4, 192 kHz
    QTest::addColumn<bool>("channels");
    // Indexed by format code; formats 19 and 20 enable both the frame length and the MPEG Surround
    // groups, and formats 0 and 18 enable none of the six groups.
    const char* table[24] = {"",  "D", "R", "R", "R", "R", "R", "R",  "R",  "V", "V", "V",
                             "V", "V", "P", "F", "F", "F", "",  "FM", "FM", "V", "V", "D"};
    for (int format = 0; format < 24; ++format)
    {
        // Rates are one character per box in column order: formats 15 to 17, 19 and 20 stop at 96
        // kHz, and AC-4 ("0110101") holds 44.1, 48, 96 and 192 kHz.
        QString rates = QStringLiteral("1111111");
        if (format == 0)
            rates = QStringLiteral("0000000");
        else if ((format >= 15 && format <= 17) || format == 19 || format == 20)
            rates = QStringLiteral("1111100");
        else if (format == 22)
            rates = QStringLiteral("0110101");
        QTest::addRow("format %d", format)
            << format << QString::fromLatin1(table[format]) << rates << (format != 21 && format != 22);
    }
}

void TestAudioDataWidgets::enableTable()
{
    QFETCH(int, format);
    QFETCH(QString, enabled);
    QFETCH(QString, rates);
    QFETCH(bool, channels);
    CLASS_AUDIO_DETAILS_WIDGET form(nullptr);
    // Start from another format so that every row sees a change.
    FindByCaption<QComboBox>(&form, "Audio Format: ")->setCurrentIndex(format == 14 ? 18 : 14);
    Pump();
    FindByCaption<QComboBox>(&form, "Audio Format: ")->setCurrentIndex(format);
    Pump();
    const QList<QPair<QString, QChar>> groups = {{"Bit Depth", 'D'},
                                                 {"Bit Rate", 'R'},
                                                 {"Audio Format Code Dependant", 'V'},
                                                 {"Profile", 'P'},
                                                 {"AAC Audio Frame Length", 'F'},
                                                 {"MPEG Surround", 'M'}};
    for (const auto& group : groups)
    {
        QGroupBox* box = FindByText<QGroupBox>(&form, group.first);
        QVERIFY(box != nullptr);
        QCOMPARE(box->isEnabled(), enabled.contains(group.second));
    }
    // The sampling frequency group stays enabled for every format, even format 0 whose boxes are
    // all disabled; only single boxes vary.
    QVERIFY(FindByText<QGroupBox>(&form, "Sampling Frequency")->isEnabled());
    const char* rateTexts[7] = {"32kHz", "44kHz", "48kHz", "88kHz", "96kHz", "176kHz", "192kHz"};
    QString shown;
    for (const char* text : rateTexts)
        shown += FindByText<QCheckBox>(&form, text)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shown, rates);
    QCOMPARE(FindByCaption<QSpinBox>(&form, "Max Number Of Channels: ")->isEnabled(), channels);
}

// With every control set, the fields each format writes; the others keep
// the caller's values (here the sentinel record's).
void TestAudioDataWidgets::getterFields_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<T_SAD>("expected");
    // 99 marks any field the getter leaves alone, since the form never sets it.
    const T_SAD s = Sad(99, 99, 0, 0, 99, 99, 99, 0, false); // sentinel
    // A negative argument keeps the sentinel's field; channels and rates are always replaced,
    // because the getter writes them for each format.
    auto with = [&s](DWord format, SDWord channels, quint32 rates, int depths, SDWord rate, SDWord value,
                     SDWord profile, int aac, int mps)
    {
        T_SAD sad = s;
        sad.format = format;
        sad.maxChannels = channels;
        sad.sampleRates = Bits(7, rates);
        if (depths >= 0)
            sad.bitDepths = Bits(3, static_cast<quint32>(depths));
        if (rate >= 0)
            sad.maxBitRate = rate;
        if (value >= 0)
            sad.formatDependentValue = value;
        if (profile >= 0)
            sad.profile = profile;
        if (aac >= 0)
            sad.aacFrameLengths = Bits(2, static_cast<quint32>(aac));
        if (mps >= 0)
            sad.mpegSurround = mps != 0;
        return sad;
    };
    // Format 0 writes no rates although every box is checked, and its 6 channels are still read.
    QTest::newRow("0 refer to stream") << 0 << with(0, 6, 0, 0, -1, -1, -1, -1, -1);
    QTest::newRow("1 l-pcm") << 1 << with(1, 6, 0x7F, 7, -1, -1, -1, -1, -1);
    for (int format = 2; format <= 8; ++format)
        QTest::addRow("%d bit rate", format) << format << with(format, 6, 0x7F, -1, 640, -1, -1, -1, -1);
    for (int format = 9; format <= 13; ++format)
        QTest::addRow("%d value", format) << format << with(format, 6, 0x7F, -1, -1, 5, -1, -1, -1);
    QTest::newRow("14 profile") << 14 << with(14, 6, 0x7F, -1, -1, -1, 3, -1, -1);
    for (int format = 15; format <= 17; ++format)
        QTest::addRow("%d frame lengths", format) << format << with(format, 6, 0x1F, -1, -1, -1, -1, 3, -1);
    QTest::newRow("18 dra") << 18 << with(18, 6, 0x7F, -1, -1, -1, -1, -1, -1);
    QTest::newRow("19 mps") << 19 << with(19, 6, 0x1F, -1, -1, -1, -1, 3, 1);
    QTest::newRow("20 mps") << 20 << with(20, 6, 0x1F, -1, -1, -1, -1, 3, 1);
    // MPEG-H 3D and AC-4 still return the 6 set in the disabled channel spin.
    QTest::newRow("21 mpeg-h") << 21 << with(21, 6, 0x7F, -1, -1, 5, -1, -1, -1);
    // 0x56 keeps only the AC-4 boxes (44.1, 48, 96 and 192 kHz), matching the "0110101" pattern of
    // enableTable.
    QTest::newRow("22 ac-4") << 22 << with(22, 6, 0x56, -1, -1, 5, -1, -1, -1);
    QTest::newRow("23 l-pcm 3d") << 23 << with(23, 6, 0x7F, 7, -1, -1, -1, -1, -1);
}

void TestAudioDataWidgets::getterFields()
{
    QFETCH(int, format);
    QFETCH(T_SAD, expected);
    CLASS_AUDIO_DETAILS_WIDGET form(nullptr);
    FindByCaption<QComboBox>(&form, "Audio Format: ")->setCurrentIndex(format);
    Pump();
    FillControls(form);
    // Starting from the sentinel makes any field the getter skips show up as 99 in the Describe
    // string.
    T_SAD record = Sad(99, 99, 0, 0, 99, 99, 99, 0, false);
    form.GetAudioDescriptor(record);
    QCOMPARE(Describe(record), Describe(expected));
}

// Records as the data model reads them come back unchanged, and the data
// model writes the block they came from.
void TestAudioDataWidgets::setThenGet_data()
{
    QTest::addColumn<T_SAD>("record");
    QTest::addColumn<QByteArray>("sad");
    QTest::newRow("refer to stream, 3 channels") << Sad(0, 3, 0) << QByteArray::fromHex("02 00 00");
    // The first byte is the format in bits 3 to 6 and the channel count minus one in bits 0 to 2:
    // L-PCM with 2 channels gives 1 << 3 | 1 = 0x09.
    QTest::newRow("l-pcm 2ch 32-48 16-24") << Sad(1, 2, 0x07, 0x07) << QByteArray::fromHex("09 07 07");
    QTest::newRow("l-pcm 8ch all") << Sad(1, 8, 0x7F, 0x07) << QByteArray::fromHex("0f 7f 07");
    // The bit rate byte is the rate over 8: 640 / 8 = 80 = 0x50; DTS 1536 gives 0xC0 and ATRAC
    // 2040 gives 0xFF.
    QTest::newRow("ac-3 640") << Sad(2, 6, 0x07, 0, 640) << QByteArray::fromHex("15 07 50");
    QTest::newRow("dts 1536") << Sad(7, 6, 0x06, 0, 1536) << QByteArray::fromHex("3d 06 c0");
    QTest::newRow("atrac 2040") << Sad(8, 2, 0x01, 0, 2040) << QByteArray::fromHex("41 01 ff");
    QTest::newRow("e-ac-3 value 1") << Sad(10, 8, 0x07, 0, 0, 1) << QByteArray::fromHex("57 07 01");
    QTest::newRow("dts-hd value 3") << Sad(11, 8, 0x7F, 0, 0, 3) << QByteArray::fromHex("5f 7f 03");
    QTest::newRow("mat value 255") << Sad(12, 8, 0x16, 0, 0, 255) << QByteArray::fromHex("67 16 ff");
    QTest::newRow("wma pro profile 7") << Sad(14, 2, 0x07, 0, 0, 0, 7) << QByteArray::fromHex("71 07 07");
    QTest::newRow("he aac 960") << Sad(15, 2, 0x07, 0, 0, 0, 0, 1) << QByteArray::fromHex("79 07 22");
    QTest::newRow("he aac v2 both") << Sad(16, 8, 0x07, 0, 0, 0, 0, 3) << QByteArray::fromHex("7f 07 2e");
    QTest::newRow("aac lc 1024") << Sad(17, 2, 0x1F, 0, 0, 0, 0, 2) << QByteArray::fromHex("79 1f 34");
    QTest::newRow("dra") << Sad(18, 6, 0x7F) << QByteArray::fromHex("7d 7f 38");
    QTest::newRow("he aac mps") << Sad(19, 2, 0x07, 0, 0, 0, 0, 0, true) << QByteArray::fromHex("79 07 41");
    QTest::newRow("aac lc mps 960") << Sad(20, 2, 0x07, 0, 0, 0, 0, 1, true)
                                    << QByteArray::fromHex("79 07 53");
    // MPEG-H 3D and AC-4 carry no channel count: the data model reads 0, kept.
    QTest::newRow("mpeg-h 3d") << Sad(21, 0, 0x7F, 0, 0, 5) << QByteArray::fromHex("78 7f 5d");
    QTest::newRow("ac-4") << Sad(22, 0, 0x56, 0, 0, 1) << QByteArray::fromHex("78 56 61");
    QTest::newRow("l-pcm 3d 16ch") << Sad(23, 16, 0x07, 0x05) << QByteArray::fromHex("ff 07 6d");
    QTest::newRow("l-pcm 3d 32ch") << Sad(23, 32, 0x7F, 0x07) << QByteArray::fromHex("ff ff 6f");
    QTest::newRow("l-pcm 3d 9ch") << Sad(23, 9, 0x07, 0x05) << QByteArray::fromHex("f8 07 6d");
    QTest::newRow("l-pcm 3d 17ch") << Sad(23, 17, 0x07, 0x05) << QByteArray::fromHex("78 87 6d");
    QTest::newRow("l-pcm 3d 2ch") << Sad(23, 2, 0x02, 0x01) << QByteArray::fromHex("79 02 69");
}

void TestAudioDataWidgets::setThenGet()
{
    QFETCH(T_SAD, record);
    QFETCH(QByteArray, sad);
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    // Set then get must be lossless for each row, and the bytes the data model writes from the
    // returned record must match the row's bytes.
    editor.SetAudioData({record});
    Pump();
    T_SAD_LIST back;
    editor.GetAudioData(back);
    QCOMPARE(back.size(), 1);
    QCOMPARE(Describe(back.at(0)), Describe(record));
    QCOMPARE(ToHex(WrittenSads(back)), ToHex(sad));

    // The same straight after the set, before the queued enabling ran.
    CLASS_AUDIO_DATA_WIDGETS direct(nullptr);
    // With no Pump in between, this shows the getter does not rely on the queued enabling that
    // Pump runs.
    direct.SetAudioData({record});
    // back is reused: GetAudioData replaces the earlier record, as newEditor shows.
    direct.GetAudioData(back);
    QCOMPARE(Describe(back.at(0)), Describe(record));
}

// A descriptor as the data model reads it from a block, then the user picks
// another format and touches nothing else: the descriptor is written as the
// form shows it, with the channel count the spin shows and without the bits
// the loaded format kept.
void TestAudioDataWidgets::formatPickedByUser_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("shownChannels");
    QTest::addColumn<QByteArray>("expected");
    // MPEG-H 3D and AC-4 have no channel field: the spin shows 1.
    QTest::newRow("mpeg-h 3d to l-pcm")
        << QByteArray::fromHex("23 78 7f 5d") << "L-PCM" << 1 << QByteArray::fromHex("08 7f 00");
    QTest::newRow("ac-4 to ac-3") << QByteArray::fromHex("23 78 56 62") << "AC-3" << 1
                                  << QByteArray::fromHex("10 56 00");
    QTest::newRow("mpeg-h 3d with channel bits to dts")
        << QByteArray::fromHex("23 7b 7f 5d") << "DTS" << 1 << QByteArray::fromHex("38 7f 00");
    // A reserved extension type, shown in the L-PCM layout.
    QTest::newRow("reserved extension type 9 to l-pcm")
        << QByteArray::fromHex("23 7f 07 48") << "L-PCM" << 8 << QByteArray::fromHex("0f 07 00");
    // Reserved bits of the loaded format are not carried into another one.
    QTest::newRow("l-pcm reserved bits to ac-3")
        << QByteArray::fromHex("23 89 87 ff") << "AC-3" << 2 << QByteArray::fromHex("11 07 00");
}

void TestAudioDataWidgets::formatPickedByUser()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, format);
    QFETCH(int, shownChannels);
    QFETCH(QByteArray, expected);
    QByteArray raw(128, '\0');
    raw[0] = 0x02;
    raw[1] = 0x03;
    // Here the block header is part of the row's bytes, so the timing offset is 4 plus their
    // count: four bytes give 8.
    raw[2] = static_cast<char>(4 + block.size());
    raw.replace(4, block.size(), block);
    const CLASS_EXTENSION_CEA_861 loaded(WithChecksum(raw));
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    editor.SetAudioData(loaded.GetAudioData(0));
    Pump();
    // The editor holds one sub-form, the one built from the single loaded descriptor.
    CLASS_AUDIO_DETAILS_WIDGET* form = editor.findChild<CLASS_AUDIO_DETAILS_WIDGET*>();
    QVERIFY(form != nullptr);
    QComboBox* combo = FindByCaption<QComboBox>(form, "Audio Format: ");
    QSpinBox* channels = FindByCaption<QSpinBox>(form, "Max Number Of Channels: ");
    QVERIFY(combo != nullptr && channels != nullptr);
    // The spin is checked before and after the change: picking a format must not alter the channel
    // count the user sees.
    QCOMPARE(channels->value(), shownChannels);
    const int index = combo->findText(format);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    Pump();
    QCOMPARE(channels->value(), shownChannels);
    T_SAD_LIST back;
    editor.GetAudioData(back);
    QCOMPARE(ToHex(WrittenSads(back)), ToHex(expected));
}

// A sampling rate or bit depth box that the format does not hold is
// disabled, and shows what the descriptor carries in its place: a click on
// it changes nothing. Each format from a descriptor without rates or depths
// with every box clicked, and descriptors whose reserved bits sit where a
// box is.
void TestAudioDataWidgets::boxesShowWhatIsWritten_data()
{
    QTest::addColumn<QByteArray>("sad");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("rates");  // 32, 44.1, 48, 88.2, 96, 176.4, 192 kHz shown ticked
    QTest::addColumn<QString>("depths"); // 16, 20, 24 bits shown ticked
    const QStringList every = {"32kHz",  "44kHz",  "48kHz",  "88kHz",  "96kHz",
                               "176kHz", "192kHz", "16Bits", "20Bits", "24Bits"};
    QTest::newRow("refer to stream header, 32 kHz clicked")
        << QByteArray::fromHex("010000") << QStringList{"32kHz"} << QByteArray::fromHex("010000") << "0000000"
        << "000";
    QTest::newRow("refer to stream header, 16 bits clicked")
        << QByteArray::fromHex("010000") << QStringList{"16Bits"} << QByteArray::fromHex("010000")
        << "0000000"
        << "000";
    QTest::newRow("MPEG-4 HE AAC, 176.4 kHz clicked")
        << QByteArray::fromHex("7f1f20") << QStringList{"176kHz"} << QByteArray::fromHex("7f1f20")
        << "1111100"
        << "000";
    QTest::newRow("MPEG-4 HE AAC, 192 kHz clicked") << QByteArray::fromHex("7f1f20") << QStringList{"192kHz"}
                                                    << QByteArray::fromHex("7f1f20") << "1111100"
                                                    << "000";
    const struct
    {
        const char* name;
        const char* sad;
        const char* expected;
        const char* rates;
        const char* depths;
    } formats[] = {{"0 refer to stream header", "010000", "010000", "0000000", "000"},
                   {"1 l-pcm", "090000", "097f07", "1111111", "111"},
                   {"2 ac-3", "150050", "157f50", "1111111", "000"},
                   {"3 mpeg-1", "190050", "197f50", "1111111", "000"},
                   {"4 mp3", "210050", "217f50", "1111111", "000"},
                   {"5 mpeg2", "290050", "297f50", "1111111", "000"},
                   {"6 aac lc", "310050", "317f50", "1111111", "000"},
                   {"7 dts", "3d00c0", "3d7fc0", "1111111", "000"},
                   {"8 atrac", "4100ff", "417fff", "1111111", "000"},
                   {"9 one bit audio", "490001", "497f01", "1111111", "000"},
                   {"10 enhanced ac-3", "570001", "577f01", "1111111", "000"},
                   {"11 dts-hd", "5f0003", "5f7f03", "1111111", "000"},
                   {"12 mat", "6700ff", "677fff", "1111111", "000"},
                   {"13 dst", "690001", "697f01", "1111111", "000"},
                   {"14 wma pro", "710007", "717f07", "1111111", "000"},
                   {"15 mpeg-4 he aac", "790022", "791f22", "1111100", "000"},
                   {"16 mpeg-4 he aac v2", "7f002e", "7f1f2e", "1111100", "000"},
                   {"17 mpeg-4 aac lc", "790034", "791f34", "1111100", "000"},
                   {"18 dra", "7d0038", "7d7f38", "1111111", "000"},
                   {"19 he aac + mpeg surround", "790041", "791f41", "1111100", "000"},
                   {"20 aac lc + mpeg surround", "790053", "791f53", "1111100", "000"},
                   {"21 mpeg-h 3d", "78005d", "787f5d", "1111111", "000"},
                   {"22 ac-4", "780061", "785661", "0110101", "000"},
                   {"23 l-pcm 3d", "ff0068", "ff7f6f", "1111111", "111"},
                   {"reserved extension type 9", "7f0048", "7f7f4f", "1111111", "111"}};
    for (const auto& format : formats)
    {
        QTest::addRow("%s, every box clicked", format.name)
            << QByteArray::fromHex(format.sad) << every << QByteArray::fromHex(format.expected)
            << QString::fromLatin1(format.rates) << QString::fromLatin1(format.depths);
    }
    QTest::newRow("refer to stream header, reserved bits under the boxes")
        << QByteArray::fromHex("010502") << every << QByteArray::fromHex("010502") << "1010000"
        << "010";
    QTest::newRow("MPEG-4 HE AAC, reserved rate bits 5-6")
        << QByteArray::fromHex("796720") << QStringList{"176kHz"} << QByteArray::fromHex("796720")
        << "1110011"
        << "000";
    QTest::newRow("AC-4, reserved rate bits")
        << QByteArray::fromHex("78a961") << QStringList{"32kHz", "44kHz"} << QByteArray::fromHex("78ab61")
        << "1101010"
        << "000";
}

void TestAudioDataWidgets::boxesShowWhatIsWritten()
{
    QFETCH(QByteArray, sad);
    QFETCH(QStringList, clicks);
    QFETCH(QByteArray, expected);
    QFETCH(QString, rates);
    QFETCH(QString, depths);
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    // The editor is loaded from the records the data model reads from the row's bytes, so the
    // row's reserved bits reach the form.
    editor.SetAudioData(ReadSads(sad));
    Pump();
    CLASS_AUDIO_DETAILS_WIDGET* form = editor.findChild<CLASS_AUDIO_DETAILS_WIDGET*>();
    QVERIFY(form != nullptr);
    for (const QString& text : clicks)
    {
        // Pump after each click lets any queued update run before the next box is clicked.
        FindByText<QCheckBox>(form, text)->click();
        Pump();
    }
    T_SAD_LIST back;
    editor.GetAudioData(back);
    // The write comes before the box checks: the bytes must come from the state the boxes show.
    QCOMPARE(ToHex(WrittenSads(back)), ToHex(expected));
    const char* rateTexts[7] = {"32kHz", "44kHz", "48kHz", "88kHz", "96kHz", "176kHz", "192kHz"};
    QString shownRates;
    for (const char* text : rateTexts)
        shownRates += FindByText<QCheckBox>(form, text)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shownRates, rates);
    QString shownDepths;
    for (const char* text : {"16Bits", "20Bits", "24Bits"})
        shownDepths += FindByText<QCheckBox>(form, text)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(shownDepths, depths);
}

// A typed value is what is written: the bit rate is held in units of 8 kbit/s
// (a typed rate is taken as the nearest multiple of 8 when the edit ends),
// and the value of MPEG-H 3D and AC-4 has three bits (0 to 7).
void TestAudioDataWidgets::typedValues_data()
{
    QTest::addColumn<QByteArray>("sad");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("expected");
    // 100 lies halfway between 96 and 104 and is taken up to 104, written as 104 / 8 = 13 = 0x0D.
    QTest::newRow("AC-3 bit rate 100") << QByteArray::fromHex("150750") << "Maximum Bit Rate: "
                                       << "100" << 104 << QByteArray::fromHex("15070d");
    // 1539 is nearest 1536, so the byte stays 0xC0; 2039 is nearest 2040, which gives 0xFF.
    QTest::newRow("DTS bit rate 1539") << QByteArray::fromHex("3d06c0") << "Maximum Bit Rate: "
                                       << "1539" << 1536 << QByteArray::fromHex("3d06c0");
    QTest::newRow("AC-3 bit rate 2039") << QByteArray::fromHex("150750") << "Maximum Bit Rate: "
                                        << "2039" << 2040 << QByteArray::fromHex("1507ff");
    // The spin keeps the value within 0 to 7, so the shown 5 is the loaded value and the bytes
    // come out unchanged; the AC-4 row likewise keeps its loaded 1.
    QTest::newRow("MPEG-H 3D value 9 refused") << QByteArray::fromHex("787f5d") << "Value: "
                                               << "9" << 5 << QByteArray::fromHex("787f5d");
    QTest::newRow("AC-4 value 12 refused") << QByteArray::fromHex("785661") << "Value: "
                                           << "12" << 1 << QByteArray::fromHex("785661");
}

void TestAudioDataWidgets::typedValues()
{
    QFETCH(QByteArray, sad);
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(QByteArray, expected);
    CLASS_AUDIO_DATA_WIDGETS editor(nullptr);
    editor.SetAudioData(ReadSads(sad));
    Pump();
    CLASS_AUDIO_DETAILS_WIDGET* form = editor.findChild<CLASS_AUDIO_DETAILS_WIDGET*>();
    QSpinBox* spin = FindByCaption<QSpinBox>(form, caption);
    // Only an enabled spin takes typed input, so each row uses a format that holds the field.
    QVERIFY(spin != nullptr && spin->isEnabled());
    // Selecting all first makes the typed characters replace the current text instead of adding to
    // it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Return ends the edit, the point at which the typed bit rate is taken as the nearest multiple
    // of 8.
    QTest::keyClick(spin, Qt::Key_Return);
    Pump();
    QCOMPARE(spin->value(), shown);
    T_SAD_LIST back;
    editor.GetAudioData(back);
    QCOMPARE(ToHex(WrittenSads(back)), ToHex(expected));
}

// Expands to the main function that creates the application and runs the slots; the generated moc
// file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAudioDataWidgets)
#include "tst_GUI_ClassAudioDataWidgets.moc"
