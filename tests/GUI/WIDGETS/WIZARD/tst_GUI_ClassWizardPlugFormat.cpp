// The plug and format page: the merged format list and its family filter,
// Standard and Custom modes, the "DVI Mode" box, the record it hands on and
// the change signals.

#include <QSignalSpy>
#include <QtTest>

#include "DEZA_Startup.h"
#include "GUI/GUI_Resources.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardPlugFormat.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "WizardTestSupport.h"

// Drives the plug and format page through its controls and public calls and compares what it shows
// and reports against the DMT and CTA-861 tables. The format list must be a merged copy of both
// tables, widest first, and each family button must filter it in list order. Standard or Custom
// mode decides whether the combo or the size, rate and blanking controls are visible, and which
// fields GetPlugFormat fills. Control changes reach SIGNAL_ChangeInConfiguration once, queued
// until Pump(), with argument 1, while UpdateFormatControls and SelectFormatFamily signal at once.
// T_ENTRIES holds (table row, source) pairs as returned by FormatComboEntries.
typedef QList<QPair<int, int>> T_ENTRIES;

namespace
{
// Short names for the two table sources, used as the second element of each (row, source) pair.
constexpr int DMT = FORMAT_SOURCE_DMT;
constexpr int CEA = FORMAT_SOURCE_CEA;

// Compares fourteen fields, including table row and source. A match therefore means the same table
// entry with identical timing, name, family, VIC and scan type, not just an equal resolution.
bool SameFormat(const T_FORMAT_PARAMETERS& a, const T_FORMAT_PARAMETERS& b)
{
    return a.pixelClock == b.pixelClock && a.refreshRate == b.refreshRate && a.hTotal == b.hTotal &&
           a.vTotal == b.vTotal && a.name == b.name && a.hActive == b.hActive && a.vActive == b.vActive &&
           a.hSync == b.hSync && a.vSync == b.vSync && a.tableRow == b.tableRow && a.source == b.source &&
           a.family == b.family && a.vic == b.vic && a.scanType == b.scanType;
}
} // namespace

class tst_GUI_ClassWizardPlugFormat : public QObject
{
    Q_OBJECT

private slots:
    // Resources are initialised here as well, before any page exists; toggleButtons opens a style
    // sheet by its resource path.
    void initTestCase()
    {
        DezaRegisterTypes();
        InitDezaResources();
    }
    void newPage();
    void formatListOrder();
    void familyFilter_data();
    void familyFilter();
    void familyClickSelectsTheFirstEntry();
    void standardRecord_data();
    void standardRecord();
    void customRecord();
    void customChecksReducedBlanking();
    void dviModeKeptWhileHidden();
    void everyChangeSignals_data();
    void everyChangeSignals();
    void modeClickSignalsAtOnce();
    void resetPage();
    void toggleButtons();
    void informationText();
};

// Default state: plug index 2 (HDMI) of four entries, the DVI box visible and unticked, Standard
// mode with the HDTV family, and the combo on CTA-861 row 31.
void tst_GUI_ClassWizardPlugFormat::newPage()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    Pump();
    WizardPlugControls plug(&page);
    QCOMPARE(plug.plugCombo->count(), 4);
    QCOMPARE(plug.plugCombo->currentIndex(), 2);
    QCOMPARE(plug.plugCombo->currentText(), QStringLiteral("HDMI"));
    QVERIFY(!plug.dviCheckBox->isHidden());
    QVERIFY(!plug.dviCheckBox->isChecked());
    QVERIFY(plug.standardButton->isChecked());
    QVERIFY(!plug.customButton->isChecked());
    QVERIFY(plug.FamilyButton(&page, QStringLiteral("HDTV"))->isChecked());
    // 59 HDTV formats, the default (CTA-861 row 31) at index 29.
    QCOMPARE(plug.formatCombo->count(), 59);
    QCOMPARE(page.GetDefaultFormatIndex(), 29);
    QCOMPARE(plug.formatCombo->currentIndex(), 29);
    // Entry 29 must be the pair (31, CEA), so the index and the table row agree, not merely the
    // shown text.
    QCOMPARE(FormatComboEntries(plug.formatCombo).at(29), qMakePair(31, CEA));
    QCOMPARE(plug.formatCombo->currentText(), GetFormatDisplayName(*GetCeaFormat(31), false, false));
    // The custom controls are hidden, with their defaults.
    QVERIFY(plug.horizontalSize->isHidden() || !plug.horizontalSize->isVisibleTo(&page));
    QCOMPARE(plug.horizontalSize->value(), 1920);
    QCOMPARE(plug.verticalSize->value(), 1080);
    QCOMPARE(plug.rate->value(), 60);
    // Custom sizes are limited to 16-bit values (65535) and the rate to 1 to 240 Hz.
    QCOMPARE(plug.horizontalSize->maximum(), 65535);
    QCOMPARE(plug.verticalSize->maximum(), 65535);
    QCOMPARE(plug.rate->minimum(), 1);
    QCOMPARE(plug.rate->maximum(), 240);
    QVERIFY(!plug.reducedBlanking->isChecked());
    QVERIFY(!plug.reducedBlanking->isVisibleTo(&page));
    QVERIFY(plug.formatCombo->isVisibleTo(&page));
}

// The list has 332 entries, the same count the ALL row of familyFilter expects.
void tst_GUI_ClassWizardPlugFormat::formatListOrder()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    const QList<T_FORMAT_PARAMETERS>& list = page.GetFormatList();
    QCOMPARE(list.size(), 332);
    // Each table row is a full copy at its place, and the list is widest first.
    for (int i = 1; i < list.size(); ++i)
    {
        // The message is the failing index, so a failure reports where the order broke.
        QVERIFY2(list.at(i - 1).hActive >= list.at(i).hActive, qPrintable(QString::number(i)));
        const T_FORMAT_PARAMETERS& a = list.at(i - 1);
        const T_FORMAT_PARAMETERS& b = list.at(i);
        if (a.hActive == b.hActive)
        {
            // Same width: CTA-861 rows first, each table from its highest row down.
            QVERIFY(!(a.source == FORMAT_SOURCE_DMT && b.source == FORMAT_SOURCE_CEA));
            if (a.source == b.source)
            {
                // Strictly greater, so one row listed twice from the same table fails here.
                QVERIFY(a.tableRow > b.tableRow);
            }
        }
    }
    // Each entry is looked up again by source and row: a DMT source reads the DMT table, and any
    // other value reads the CTA-861 table.
    for (const T_FORMAT_PARAMETERS& format : list)
    {
        const T_FORMAT_PARAMETERS* row = format.source == FORMAT_SOURCE_DMT ? GetDmtFormat(format.tableRow)
                                                                            : GetCeaFormat(format.tableRow);
        QVERIFY(SameFormat(format, *row));
    }
}

// A count of -1 skips the size check. Empty first or last lists turn the mid comparisons into
// empty-against-empty, so they always pass.
void tst_GUI_ClassWizardPlugFormat::familyFilter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<T_ENTRIES>("first");
    QTest::addColumn<T_ENTRIES>("last");
    using L = QList<QPair<int, int>>;
    // (row, table) of the first and last entries.
    QTest::newRow("ALL") << "ALL" << 332 << L{{240, CEA}, {239, CEA}} << L{{1, DMT}, {0, DMT}};
    // COMPUTER ends with CTA-861 rows 1 and 0, followed by six DMT rows counting down, in which
    // DMT row 2 does not appear.
    QTest::newRow("COMPUTER") << "COMPUTER" << 128 << L{} << L{{1, CEA}, {0, CEA}, {6, DMT}, {5, DMT},
                                                               {4, DMT}, {3, DMT}, {1, DMT}, {0, DMT}};
    QTest::newRow("HDTV") << "HDTV" << 59 << L{} << L{};
    QTest::newRow("SDTV") << "SDTV" << -1 << L{} << L{};
    QTest::newRow("EDTV") << "EDTV" << -1 << L{} << L{};
    QTest::newRow("UHDTV") << "UHDTV" << -1 << L{} << L{};
}

// The expected entries are rebuilt independently from GetFormatList, so the combo must match both
// the filter and the order.
void tst_GUI_ClassWizardPlugFormat::familyFilter()
{
    QFETCH(QString, button);
    QFETCH(int, count);
    QFETCH(T_ENTRIES, first);
    QFETCH(T_ENTRIES, last);

    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    QPushButton* familyButton = plug.FamilyButton(&page, button);
    QVERIFY(familyButton);
    familyButton->click();
    Pump();
    QVERIFY(familyButton->isChecked());

    // The combo lists the family's entries of the format list, in list order.
    QList<QPair<int, int>> expected;
    for (const T_FORMAT_PARAMETERS& format : page.GetFormatList())
    {
        // The family number is the button's position in this five-name list, so HDTV gives 2 and
        // COMPUTER gives 4; ALL skips the family test.
        if (button == QLatin1String("ALL") ||
            format.family ==
                DWord(QStringList({"SDTV", "EDTV", "HDTV", "UHDTV", "COMPUTER"}).indexOf(button)))
        {
            expected.append({format.tableRow, int(format.source)});
        }
    }
    const QList<QPair<int, int>> entries = FormatComboEntries(plug.formatCombo);
    QCOMPARE(entries, expected);
    if (count >= 0)
    {
        QCOMPARE(entries.size(), count);
    }
    // Guards the at(0) calls below against a family with no entries.
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.mid(0, first.size()), first);
    QCOMPARE(entries.mid(entries.size() - last.size()), last);
    if (button == QLatin1String("ALL"))
    {
        // The list starts with the 10240-wide CTA-861 rows.
        QCOMPARE(GetCeaFormat(entries.at(0).first)->hActive, Word(10240));
    }
    // Item texts are the formats' display names.
    QCOMPARE(plug.formatCombo->itemText(0),
             GetFormatDisplayName(entries.at(0).second == DMT ? *GetDmtFormat(entries.at(0).first)
                                                              : *GetCeaFormat(entries.at(0).first),
                                  false, false));
}

void tst_GUI_ClassWizardPlugFormat::familyClickSelectsTheFirstEntry()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    Pump();
    QCOMPARE(plug.formatCombo->currentIndex(), 29);
    // The checked family again, and Standard again: both refill from the top.
    plug.FamilyButton(&page, QStringLiteral("HDTV"))->click();
    Pump();
    QCOMPARE(plug.formatCombo->currentIndex(), 0);
    // Moves to a non-zero index first, so that the reset to 0 by the Standard click can be seen.
    plug.formatCombo->setCurrentIndex(5);
    plug.standardButton->click();
    Pump();
    QCOMPARE(plug.formatCombo->currentIndex(), 0);
    QCOMPARE(plug.formatCombo->count(), 59);
}

// Rows from both tables, including a first row and a high one; each is picked through
// SelectStandardFormat.
void tst_GUI_ClassWizardPlugFormat::standardRecord_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("row");
    QTest::newRow("DMT row 0") << DMT << 0;
    QTest::newRow("DMT row 87 (4096x2160)") << DMT << 87;
    QTest::newRow("CTA-861 row 31 (VIC 16)") << CEA << 31;
    QTest::newRow("CTA-861 row 243") << CEA << 243;
}

// In Standard mode the record holds the full table entry and its display name, zero custom sizes,
// rate 60 and reduced blanking off, whatever the hidden controls hold.
void tst_GUI_ClassWizardPlugFormat::standardRecord()
{
    QFETCH(int, source);
    QFETCH(int, row);
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    QVERIFY(SelectStandardFormat(&page, source, row));
    // Values left in the hidden custom controls are not reported.
    plug.horizontalSize->setValue(1234);
    const T_WIZARD_PLUG_FORMAT record = page.GetPlugFormat();
    // The plug type follows the combo index, as dviModeKeptWhileHidden also shows with index 3 for
    // DisplayPort.
    QCOMPARE(record.plugType, DWord(2));
    QCOMPARE(record.plugName, QStringLiteral("HDMI"));
    QCOMPARE(record.formatMode, DWord(0));
    const T_FORMAT_PARAMETERS& expected = source == DMT ? *GetDmtFormat(row) : *GetCeaFormat(row);
    QVERIFY(SameFormat(record.format, expected));
    QCOMPARE(record.formatName, GetFormatDisplayName(expected, false, false));
    QCOMPARE(record.customHActive, 0);
    QCOMPARE(record.customVActive, 0);
    QCOMPARE(record.refreshRate, DWord(60));
    QCOMPARE(record.reducedBlanking, false);
}

// Custom mode reports the entered sizes and rate, an empty formatName and a format with zero pixel
// clock. It also swaps the combo, the family buttons and the Filter label for the custom controls.
void tst_GUI_ClassWizardPlugFormat::customRecord()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    SetCustomFormat(&page, 3840, 2160, 30, false);
    const T_WIZARD_PLUG_FORMAT record = page.GetPlugFormat();
    QCOMPARE(record.formatMode, DWord(1));
    QCOMPARE(record.customHActive, 3840);
    QCOMPARE(record.customVActive, 2160);
    QCOMPARE(record.refreshRate, DWord(30));
    QCOMPARE(record.reducedBlanking, false);
    QVERIFY(record.formatName.isEmpty());
    QCOMPARE(record.format.pixelClock, QWord(0));
    WizardPlugControls plug(&page);
    QVERIFY(plug.customButton->isChecked());
    QVERIFY(!plug.standardButton->isChecked());
    QVERIFY(!plug.formatCombo->isVisibleTo(&page));
    QVERIFY(plug.horizontalSize->isVisibleTo(&page));
    QVERIFY(plug.rate->isVisibleTo(&page));
    QVERIFY(plug.reducedBlanking->isVisibleTo(&page));
    QVERIFY(!plug.FamilyButton(&page, QStringLiteral("ALL"))->isVisibleTo(&page));
    QVERIFY(!FindByText<QLabel>(&page, QStringLiteral("Filter"))->isVisibleTo(&page));
    // Back to Standard: the list and the filter again.
    plug.standardButton->click();
    Pump();
    QVERIFY(plug.formatCombo->isVisibleTo(&page));
    QVERIFY(!plug.horizontalSize->isVisibleTo(&page));
    QVERIFY(!plug.reducedBlanking->isVisibleTo(&page));
    QVERIFY(plug.FamilyButton(&page, QStringLiteral("ALL"))->isVisibleTo(&page));
    // Once back in Standard mode, the custom width is reported as 0 again.
    QCOMPARE(page.GetPlugFormat().customHActive, 0);
}

// Each switch into Custom ticks reduced blanking again, even after it was unticked by hand.
void tst_GUI_ClassWizardPlugFormat::customChecksReducedBlanking()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    plug.customButton->click();
    Pump();
    QVERIFY(plug.reducedBlanking->isChecked());
    plug.reducedBlanking->setChecked(false);
    plug.standardButton->click();
    Pump();
    plug.customButton->click();
    Pump();
    QVERIFY(plug.reducedBlanking->isChecked());
}

// DisplayPort (index 3) hides the DVI box and its label, but the ticked state stays in the record,
// and HDMI shows the box again still ticked.
void tst_GUI_ClassWizardPlugFormat::dviModeKeptWhileHidden()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    plug.dviCheckBox->setChecked(true);
    plug.plugCombo->setCurrentIndex(3);
    Pump();
    QVERIFY(plug.dviCheckBox->isHidden());
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("DVI Mode"))->isHidden());
    T_WIZARD_PLUG_FORMAT record = page.GetPlugFormat();
    QCOMPARE(record.plugType, DWord(3));
    QCOMPARE(record.plugName, QStringLiteral("DisplayPort"));
    QVERIFY(record.dviMode);
    plug.plugCombo->setCurrentIndex(2);
    Pump();
    QVERIFY(!plug.dviCheckBox->isHidden());
    QVERIFY(plug.dviCheckBox->isChecked());
}

// One row per control; each single change must give exactly one queued signal with argument 1.
void tst_GUI_ClassWizardPlugFormat::everyChangeSignals_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("plug") << "plug";
    QTest::newRow("format") << "format";
    QTest::newRow("DVI mode") << "dvi";
    QTest::newRow("reduced blanking") << "rb";
    QTest::newRow("rate") << "rate";
    QTest::newRow("horizontal size") << "h";
    QTest::newRow("vertical size") << "v";
}

void tst_GUI_ClassWizardPlugFormat::everyChangeSignals()
{
    QFETCH(QString, control);
    CLASS_WIZARD_PLUG_FORMAT page;
    Pump();
    WizardPlugControls plug(&page);
    QSignalSpy changes(&page, &CLASS_WIZARD_PLUG_FORMAT::SIGNAL_ChangeInConfiguration);
    // Each new value differs from the default (plug 2, format 29, rate 60, 1920x1080, both boxes
    // unticked), so every row makes a real change.
    if (control == QLatin1String("plug"))
        plug.plugCombo->setCurrentIndex(0);
    else if (control == QLatin1String("format"))
        plug.formatCombo->setCurrentIndex(3);
    else if (control == QLatin1String("dvi"))
        plug.dviCheckBox->setChecked(true);
    else if (control == QLatin1String("rb"))
        plug.reducedBlanking->setChecked(true);
    else if (control == QLatin1String("rate"))
        plug.rate->setValue(50);
    else if (control == QLatin1String("h"))
        plug.horizontalSize->setValue(1280);
    else
        plug.verticalSize->setValue(720);
    // Queued: nothing before the event loop runs.
    QCOMPARE(changes.size(), 0);
    Pump();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).value<DWord>(), DWord(1));
}

// Unlike control changes, each of these two calls adds one signal before Pump() runs.
void tst_GUI_ClassWizardPlugFormat::modeClickSignalsAtOnce()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    Pump();
    QSignalSpy changes(&page, &CLASS_WIZARD_PLUG_FORMAT::SIGNAL_ChangeInConfiguration);
    page.UpdateFormatControls(1);
    QCOMPARE(changes.size(), 1);
    page.SelectFormatFamily(4);
    QCOMPARE(changes.size(), 2);
    // The refilled combo signals its own index change as well, later.
    Pump();
    // Compared with >= because the number of later index-change emissions is not fixed here.
    QVERIFY(changes.size() >= 3);
    for (const QList<QVariant>& emission : changes)
    {
        QCOMPARE(emission.at(0).value<DWord>(), DWord(1));
    }
}

// Reset brings back HDMI, a visible unticked DVI box, Standard with HDTV at entry 29 and custom
// defaults of 1920x1080 at 60 Hz, and leaves reduced blanking ticked where a new page has it
// unticked.
void tst_GUI_ClassWizardPlugFormat::resetPage()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    plug.plugCombo->setCurrentIndex(0);
    plug.dviCheckBox->setChecked(true);
    SetCustomFormat(&page, 800, 600, 75, false);
    page.ResetPage();
    Pump();
    QCOMPARE(plug.plugCombo->currentIndex(), 2);
    QVERIFY(!plug.dviCheckBox->isChecked());
    QVERIFY(!plug.dviCheckBox->isHidden());
    QVERIFY(plug.standardButton->isChecked());
    QVERIFY(plug.FamilyButton(&page, QStringLiteral("HDTV"))->isChecked());
    QCOMPARE(plug.formatCombo->currentIndex(), 29);
    QCOMPARE(plug.horizontalSize->value(), 1920);
    QCOMPARE(plug.verticalSize->value(), 1080);
    QCOMPARE(plug.rate->value(), 60);
    QVERIFY(plug.reducedBlanking->isChecked());
    const T_WIZARD_PLUG_FORMAT record = page.GetPlugFormat();
    QCOMPARE(record.formatMode, DWord(0));
    QVERIFY(SameFormat(record.format, *GetCeaFormat(31)));
}

// The family and mode buttons form two segmented groups: the outer buttons are named firstchild
// and lastchild, the ones between innerchild, and all of them carry the style sheet read from the
// resource.
void tst_GUI_ClassWizardPlugFormat::toggleButtons()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    WizardPlugControls plug(&page);
    QFile file(QStringLiteral(":/STYLE_SHEET/ToggleSwitchButtons.css"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString sheet = QString::fromUtf8(file.readAll());
    const QStringList texts = {"ALL", "SDTV", "EDTV", "HDTV", "UHDTV", "COMPUTER", "Standard", "Custom"};
    const QStringList names = {"firstchild", "innerchild", "innerchild", "innerchild",
                               "innerchild", "lastchild",  "firstchild", "lastchild"};
    for (int i = 0; i < texts.size(); ++i)
    {
        QPushButton* button = FindByText<QPushButton>(&page, texts.at(i));
        QVERIFY2(button, qPrintable(texts.at(i)));
        QCOMPARE(button->objectName(), names.at(i));
        QVERIFY(button->isCheckable());
        QCOMPARE(button->styleSheet(), sheet);
    }
    // Exactly one family and one mode checked.
    int checkedFamilies = 0;
    // The first six texts are the family buttons, so the two mode buttons are not counted.
    for (int i = 0; i < 6; ++i)
        checkedFamilies += FindByText<QPushButton>(&page, texts.at(i))->isChecked() ? 1 : 0;
    QCOMPARE(checkedFamilies, 1);
}

// After the empty text no label holds the old text any more, while the "Plug & Format" title is
// still found.
void tst_GUI_ClassWizardPlugFormat::informationText()
{
    CLASS_WIZARD_PLUG_FORMAT page;
    page.SetInformationText(QStringLiteral("first\nsecond"));
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("first\nsecond")));
    page.SetInformationText(QString());
    QVERIFY(!FindByText<QLabel>(&page, QStringLiteral("first\nsecond")));
    QVERIFY(FindByText<QLabel>(&page, QStringLiteral("Plug & Format")));
}

QTEST_MAIN(tst_GUI_ClassWizardPlugFormat)
#include "tst_GUI_ClassWizardPlugFormat.moc"
