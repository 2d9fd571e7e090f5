/*
 * Tests the YCbCr 4:2:0 video data editor. Each page holds one SVD, made of a format selector with
 * at least 154 items and a "Native" check box that is enabled only for VICs 1 to 64.
 * SetYcc420VideoData builds one page per descriptor and emits ConfigurationChanged for each.
 * SLOT_CreateSvdWidget and SLOT_DeleteSvdWidget add and remove pages up to a limit of 30.
 * GetYcc420VideoData's list is written through AddYcc420VideoDataBlock and compared in hex, where
 * a native VIC has 0x80 added to its code.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// Needed so the descriptor list can be a QTest data column.
Q_DECLARE_METATYPE(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>)

namespace
{
int RowOf(Word vic)
{
    return FindCeaFormatByVicAlternate(vic, nullptr).tableRow;
}

// A descriptor as the model reads it: the listed row, or a zeroed format
// for a VIC the table lacks.
CEA::T_VIDEO_DESCRIPTOR Svd(DWord vic, bool native)
{
    CEA::T_VIDEO_DESCRIPTOR descriptor;
    descriptor.isNative = native;
    descriptor.vic = vic;
    descriptor.format = FindCeaFormatByVicAlternate(static_cast<Word>(vic), nullptr);
    return descriptor;
}

QList<CEA::T_VIDEO_DESCRIPTOR> ReadBack(CLASS_YCC_420_VIDEO_WIDGET& editor)
{
    QList<CEA::T_VIDEO_DESCRIPTOR> list;
    editor.GetYcc420VideoData(list);
    return list;
}

QString Describe(const QList<CEA::T_VIDEO_DESCRIPTOR>& list)
{
    QStringList parts;
    for (const CEA::T_VIDEO_DESCRIPTOR& d : list)
    {
        Bool found = false;
        const T_FORMAT_PARAMETERS listed = FindCeaFormatByVicAlternate(static_cast<Word>(d.vic), &found);
        // A listed VIC must keep its listed row, and any VIC must keep its code in format.vic.
        // Otherwise the text is tagged "(wrong row)", so the comparison fails.
        const bool rowRight = found ? d.format.tableRow == listed.tableRow && d.format.vic == d.vic
                                    : d.format.hActive == 0 && d.format.vic == d.vic;
        // For example, a native VIC 16 and a plain VIC 97 give "*16,97".
        parts << QStringLiteral("%1%2%3")
                     .arg(d.isNative ? "*" : "")
                     .arg(d.vic)
                     .arg(rowRight ? "" : "(wrong row)");
    }
    return parts.join(QLatin1Char(','));
}

QList<QComboBox*> FormatCombos(QWidget* editor)
{
    QList<QComboBox*> combos;
    // One format selector per page, in page order, including hidden ones.
    for (QComboBox* combo : editor->findChildren<QComboBox*>())
        if (combo->count() >= 154)
            combos.append(combo);
    return combos;
}
} // namespace

class TST_CLASS_YCC_420_VIDEO_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_YCC_420_VIDEO_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("YCbCr 4:2:0 Video Data"));
        CLASS_YCC_420_VIDEO_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    void newEditorState()
    {
        CLASS_YCC_420_VIDEO_WIDGET editor;
        const auto list = ReadBack(editor);
        QVERIFY(list.isEmpty());
        // No SVDs: a tag byte with length 1 (E1) and the extended tag 0E.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddYcc420VideoDataBlock(list); })),
                 QStringLiteral("E1 0E"));
        editor.SLOT_CreateSvdWidget();
        Pump();
        QCOMPARE(FormatCombos(&editor).size(), 1);
        QCOMPARE(FormatCombos(&editor).at(0)->count(), 154);
        // A new page starts on table row 1, not native, and reads back as VIC 1.
        QCOMPARE(FormatCombos(&editor).at(0)->currentData().toInt(), 1);
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Native"))->isChecked());
        QCOMPARE(Describe(ReadBack(editor)), QStringLiteral("1"));
    }

    // Set -> get with the SVD bytes the model writes: native VICs 1-64, the
    // listed row of a pair, VICs the table lacks kept.
    void setGet_data()
    {
        QTest::addColumn<QList<CEA::T_VIDEO_DESCRIPTOR>>("list");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("native 16, 97")
            << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(16, true), Svd(97, false)} << "*16,97"
            << "E3 0E 90 61";
        QTest::newRow("native 1 and 64")
            << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(1, true), Svd(64, true)} << "*1,*64"
            << "E3 0E 81 C0";
        QTest::newRow("193 and 219") << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(193, false), Svd(219, false)}
                                     << "193,219"
                                     << "E3 0E C1 DB";
        QTest::newRow("unknown 220 and 255 kept")
            << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(220, false), Svd(255, false)} << "220,255"
            << "E3 0E DC FF";
        // A native flag on a VIC above 64 is never handed over.
        QTest::newRow("native 65 handed over clear") << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(65, true)} << "65"
                                                     << "E2 0E 41";
    }

    void setGet()
    {
        QFETCH(QList<CEA::T_VIDEO_DESCRIPTOR>, list);
        QFETCH(QString, expected);
        QFETCH(QString, bytes);
        CLASS_YCC_420_VIDEO_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.SetYcc420VideoData(list);
        Pump();
        // One change signal per loaded page.
        QCOMPARE(changed.count(), int(list.size()));
        const auto out = ReadBack(editor);
        QCOMPARE(Describe(out), expected);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddYcc420VideoDataBlock(out); })), bytes);
    }

    // The load shows the pages; "Native" is offered only for VICs 1-64.
    void loadShows()
    {
        CLASS_YCC_420_VIDEO_WIDGET editor;
        editor.SetYcc420VideoData({Svd(16, true), Svd(97, false), Svd(230, false)});
        Pump();
        const QList<QComboBox*> combos = FormatCombos(&editor);
        QCOMPARE(combos.at(0)->currentData().toInt(), RowOf(16));
        QCOMPARE(combos.at(1)->currentData().toInt(), RowOf(97));
        // A code the table lacks shows as its own "Reserved" item instead of falling back to a
        // listed row.
        QCOMPARE(combos.at(2)->currentText(), QStringLiteral("Reserved (230)"));
        // The last loaded page is shown, and only its container is visible.
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("SVD"))->currentIndex(), 2);
        QVERIFY(!combos.at(2)->parentWidget()->isHidden());
        QVERIFY(combos.at(0)->parentWidget()->isHidden());
        // The last argument picks the n-th "Native" check box, one per page.
        QCheckBox* native0 = FindByText<QCheckBox>(&editor, QStringLiteral("Native"), 0);
        QCheckBox* native1 = FindByText<QCheckBox>(&editor, QStringLiteral("Native"), 1);
        QVERIFY(native0->isChecked());
        QVERIFY(native0->isEnabled());
        // VIC 97 is above 64, so page 1 may not be native.
        QVERIFY(!native1->isEnabled());
        // Choosing a VIC up to 64 offers "Native" again.
        combos.at(1)->setCurrentIndex(combos.at(1)->findData(RowOf(4)));
        Pump();
        QVERIFY(native1->isEnabled());
        native1->setChecked(true);
        // The page 1 box was checked only after it was enabled, and it now reads back as native 4.
        QCOMPARE(Describe(ReadBack(editor)), QStringLiteral("*16,*4,230"));
    }

    // Page limit 30; Delete of the middle page.
    void pageMechanics()
    {
        CLASS_YCC_420_VIDEO_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Delete with no page emits nothing, so all 30 signals come from the creates. The 31st
        // create is ignored.
        editor.SLOT_DeleteSvdWidget();
        for (int i = 0; i < 31; ++i)
            editor.SLOT_CreateSvdWidget();
        Pump();
        QCOMPARE(changed.count(), 30);
        QCOMPARE(ReadBack(editor).size(), 30);

        CLASS_YCC_420_VIDEO_WIDGET three;
        three.SetYcc420VideoData({Svd(1, false), Svd(2, false), Svd(3, false)});
        Pump();
        // The middle page, VIC 2, is the one deleted.
        FindByCaption<QComboBox>(&three, QStringLiteral("SVD"))->setCurrentIndex(1);
        Pump();
        QSignalSpy deleted(&three, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        FindByText<QPushButton>(&three, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(Describe(ReadBack(three)), QStringLiteral("1,3"));
        QCOMPARE(FindByCaption<QComboBox>(&three, QStringLiteral("SVD"))->count(), 2);
        // Deleting every page leaves none shown; Add then makes page "1".
        three.SLOT_DeleteSvdWidget();
        three.SLOT_DeleteSvdWidget();
        Pump();
        QCOMPARE(ReadBack(three).size(), 0);
        QCOMPARE(FindByCaption<QComboBox>(&three, QStringLiteral("SVD"))->count(), 0);
        three.SLOT_CreateSvdWidget();
        Pump();
        // Page labels start again from "1" when pages are added to an empty editor.
        QCOMPARE(FindByCaption<QComboBox>(&three, QStringLiteral("SVD"))->itemText(0), QStringLiteral("1"));
    }
};

QTEST_MAIN(TST_CLASS_YCC_420_VIDEO_WIDGET)
#include "tst_GUI_ClassYcc420VideoWidget.moc"
