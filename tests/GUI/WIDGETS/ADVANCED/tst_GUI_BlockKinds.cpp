// The block kind tables of the advanced mode: names, lookups both ways,
// DisplayID tags.

#include <QSet>
#include <QtTest>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"

// Checks the block kind tables of the advanced mode for base EDID, CEA and DisplayID blocks: their
// sizes, uniqueness, name lookup by kind, kind lookup by name, the name lists used to add blocks,
// and the DisplayID kind-to-tag mapping in both directions. Names are compared exactly as the
// tables spell them, so case, hyphens, plurals and trailing blanks all matter. A name that matches
// nothing returns kind 0, the same value as the first entry of each table. A kind outside a table
// yields an empty name, and the tag lookups answer -1.
class TestBlockKinds : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreCompleteAndUnique();
    void names_data();
    void names();
    void kindOfName_data();
    void kindOfName();
    void addBlockLists();
    void displayIdTags_data();
    void displayIdTags();
};

void TestBlockKinds::tablesAreCompleteAndUnique()
{
    // The tables hold ten, twenty and twenty-three entries, and the set sizes below equal these
    // counts, so no two kinds share a name.
    QCOMPARE(GUI_EDID_BLOCK_NAMES.size(), 10);
    QCOMPARE(GUI_CEA_BLOCK_NAMES.size(), 20);
    QCOMPARE(GUI_DISPLAY_ID_BLOCK_NAMES.size(), 23);
    QCOMPARE(QSet<QString>(GUI_EDID_BLOCK_NAMES.begin(), GUI_EDID_BLOCK_NAMES.end()).size(), 10);
    QCOMPARE(QSet<QString>(GUI_CEA_BLOCK_NAMES.begin(), GUI_CEA_BLOCK_NAMES.end()).size(), 20);
    QCOMPARE(QSet<QString>(GUI_DISPLAY_ID_BLOCK_NAMES.begin(), GUI_DISPLAY_ID_BLOCK_NAMES.end()).size(), 23);
    // Contiguous from 0.
    QCOMPARE(GUI_EDID_BLOCK_NAMES.lastKey(), GUI_EDID_DETAILED_DESCRIPTORS);
    QCOMPARE(GUI_CEA_BLOCK_NAMES.lastKey(), GUI_CEA_DETAILED_TIMING_DESCRIPTOR);
    QCOMPARE(GUI_DISPLAY_ID_BLOCK_NAMES.lastKey(), GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA);
}

void TestBlockKinds::names_data()
{
    QTest::addColumn<int>("table"); // 0 base, 1 CEA, 2 DisplayID
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The rows pin exact spellings, including those the row names call out.
    QTest::newRow("base 0") << 0 << 0 << "Vendor & Product ID";
    QTest::newRow("base 4 typo") << 0 << 4 << "Display Tranfert Characteristics";
    QTest::newRow("base 6") << 0 << 6 << "Display x, y Chromaticity";
    QTest::newRow("base 7") << 0 << 7 << "Established Timing I & II";
    QTest::newRow("base 8 plural") << 0 << 8 << "Standard Timings";
    QTest::newRow("base 9 singular") << 0 << 9 << "Detailed Descriptor";
    // One past the last kind yields an empty string, as does -1 in the CEA table.
    QTest::newRow("base none") << 0 << 10 << "";
    QTest::newRow("cea header") << 1 << 0 << "Header";
    QTest::newRow("cea 5 hyphen") << 1 << 5 << "Vendor-Specific";
    QTest::newRow("cea 9") << 1 << 9 << "YCbCr 4:2:0 Capability Map";
    QTest::newRow("cea 17") << 1 << 17 << "HDMI 1.4b Vendor Specific";
    QTest::newRow("cea 19") << 1 << 19 << "Detailed Timing Descriptor";
    QTest::newRow("cea none") << 1 << 20 << "";
    QTest::newRow("cea negative") << 1 << -1 << "";
    QTest::newRow("did header") << 2 << 0 << "Header";
    QTest::newRow("did 17") << 2 << 17 << "Stereo Display Interface";
    QTest::newRow("did 18") << 2 << 18 << "Timing Type V";
    QTest::newRow("did 19") << 2 << 19 << "Tiled Display Topology";
    QTest::newRow("did 20") << 2 << 20 << "Timing Type VI";
    QTest::newRow("did 21") << 2 << 21 << "Vendor Specific";
    QTest::newRow("did 22") << 2 << 22 << "Additional CEA Data";
}

void TestBlockKinds::names()
{
    QFETCH(int, table);
    QFETCH(int, kind);
    QFETCH(QString, name);
    // The table column selects which getter is called.
    const QString actual = table == 0   ? GetEdidBlockName(kind)
                           : table == 1 ? GetCeaBlockName(kind)
                                        : GetDisplayIdBlockName(kind);
    QCOMPARE(actual, name);
}

void TestBlockKinds::kindOfName_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // CEA requires the hyphen, so the DisplayID spelling "Vendor Specific" is unknown there and
    // gives 0, while the DisplayID table maps the same name to 21.
    QTest::newRow("cea video") << 1 << "Video Data Block" << 1;
    QTest::newRow("cea vendor no hyphen is unknown") << 1 << "Vendor Specific" << 0;
    QTest::newRow("cea vendor video") << 1 << "Vendor-Specific Video" << 15;
    // Lookups are exact: a lower-case or blank-padded name matches nothing and yields 0.
    QTest::newRow("cea lower case") << 1 << "header" << 0;
    QTest::newRow("cea trailing blank") << 1 << "InfoFrame " << 0;
    QTest::newRow("did vendor") << 2 << "Vendor Specific" << 21;
    QTest::newRow("did type vi") << 2 << "Timing Type VI" << 20;
    QTest::newRow("did unknown") << 2 << "Timing Type VII" << 0;
    QTest::newRow("base gamma") << 0 << "Display Tranfert Characteristics" << 4;
    QTest::newRow("base unknown") << 0 << "Gamma" << 0;
}

void TestBlockKinds::kindOfName()
{
    QFETCH(int, table);
    QFETCH(QString, name);
    QFETCH(int, kind);
    const int actual = table == 0   ? int(GetEdidBlockKind(name))
                       : table == 1 ? int(GetCeaBlockKind(name))
                                    : int(GetDisplayIdBlockKind(name));
    QCOMPARE(actual, kind);
}

void TestBlockKinds::addBlockLists()
{
    // The list covers kinds 1 through 19 inclusive, which gives 19 names with the header left out.
    const QStringList cea = GetCeaBlockNames(1, 19);
    QCOMPARE(cea.size(), 19);
    QCOMPARE(cea.first(), QStringLiteral("Video Data Block"));
    QCOMPARE(cea.last(), QStringLiteral("Detailed Timing Descriptor"));
    QVERIFY(!cea.contains(QStringLiteral("Header")));
    const QStringList displayId = GetDisplayIdBlockNames(1, 22);
    QCOMPARE(displayId.size(), 22);
    // Index 17 of a list that starts at kind 1 is kind 18, Timing Type V.
    QCOMPARE(displayId.at(17), QStringLiteral("Timing Type V"));
}

void TestBlockKinds::displayIdTags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tag");
    // Kind 0, the header, and kind 23, past the table, have no tag and give -1.
    QTest::newRow("header") << 0 << -1;
    QTest::newRow("product identification") << 1 << 0x00;
    QTest::newRow("timing type i") << 4 << 0x03;
    QTest::newRow("serial number") << 11 << 0x0A;
    QTest::newRow("ascii string") << 12 << 0x0B;
    QTest::newRow("timing type vi") << 20 << 0x13;
    QTest::newRow("vendor specific") << 21 << 0x7F;
    QTest::newRow("cea data") << 22 << 0x81;
    QTest::newRow("no kind") << 23 << -1;
}

void TestBlockKinds::displayIdTags()
{
    QFETCH(int, kind);
    QFETCH(int, tag);
    QCOMPARE(GetDisplayIdBlockTag(kind), tag);
    // Every kind that has a tag must map back to itself.
    if (tag >= 0)
    {
        QCOMPARE(GetDisplayIdBlockKindOfTag(tag), kind);
    }
    // 0x14 and 0x80 are tags of no kind. These checks run on every row.
    QCOMPARE(GetDisplayIdBlockKindOfTag(0x14), -1);
    QCOMPARE(GetDisplayIdBlockKindOfTag(0x80), -1);
}

QTEST_MAIN(TestBlockKinds)
#include "tst_GUI_BlockKinds.moc"
