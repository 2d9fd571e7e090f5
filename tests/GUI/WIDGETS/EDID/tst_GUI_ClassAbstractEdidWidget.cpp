// The editor frame and the two free helpers: format display names and the
// text-length limit of multi-line fields.

#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{
// An editor that keeps the frame's InitWidget and adds one control below it.
class CLASS_PLAIN_EDITOR : public CLASS_ABSTRACT_EDID_WIDGET
{
public:
    explicit CLASS_PLAIN_EDITOR(const QString& title, QWidget* parent = nullptr)
        : CLASS_ABSTRACT_EDID_WIDGET(title, parent)
    {
        CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
        content = new QLabel(QStringLiteral("content"));
        mainLayout->addWidget(content, 1, 0, 1, 12);
    }
    QGridLayout* Grid() const { return mainLayout; }
    QLabel* Title() const { return titleLabel; }
    QLabel* content;
};
} // namespace

class TestAbstractEdidWidget : public QObject
{
    Q_OBJECT

private slots:
    void frameLayout_data();
    void frameLayout();
    void constructorBuildsNothing();
    void deletionTakesChildren();
    void displayName_data();
    void displayName();
    void displayNameOfTableRows();
    void limitTextLength_data();
    void limitTextLength();
};

void TestAbstractEdidWidget::frameLayout_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("titled") << QStringLiteral("Vendor & Product Identification");
    QTest::newRow("empty title keeps row 0") << QString();
}

void TestAbstractEdidWidget::frameLayout()
{
    QFETCH(QString, title);
    CLASS_PLAIN_EDITOR editor(title);
    QVERIFY(editor.Grid() != nullptr);
    QCOMPARE(editor.layout(), editor.Grid());
    QCOMPARE(editor.Grid()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(editor.Grid()->horizontalSpacing(), 12);
    QCOMPARE(editor.Grid()->verticalSpacing(), 12);
    QVERIFY(editor.Title() != nullptr);
    QCOMPARE(editor.Title()->text(), title);
    QCOMPARE(editor.Title()->parentWidget(), &editor);
    QCOMPARE(editor.Title()->styleSheet(),
             QStringLiteral(
                 "QLabel {color: #FFFFFF; font-family: 'Open Sans'; font-style: normal; font-weight: 300; "
                 "font-size: 24px; line-height: 32px; padding: 0px 8px;}"));
    int row, column, rowSpan, columnSpan;
    editor.Grid()->getItemPosition(editor.Grid()->indexOf(editor.Title()), &row, &column, &rowSpan,
                                   &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 12}));
    editor.Grid()->getItemPosition(editor.Grid()->indexOf(editor.content), &row, &column, &rowSpan,
                                   &columnSpan);
    QCOMPARE(row, 1);
    QCOMPARE(editor.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(editor.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The plain editor has no meta-object of its own: it shows the frame's,
    // whose base is QWidget's.
    QCOMPARE(QString::fromLatin1(editor.metaObject()->className()),
             QStringLiteral("CLASS_ABSTRACT_EDID_WIDGET"));
    QCOMPARE(QString::fromLatin1(editor.metaObject()->superClass()->className()), QStringLiteral("QWidget"));
    QCOMPARE(editor.GetTitle(), title);
}

void TestAbstractEdidWidget::constructorBuildsNothing()
{
    class CLASS_BARE : public CLASS_ABSTRACT_EDID_WIDGET
    {
    public:
        CLASS_BARE() : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("t"), nullptr) {}
    } bare;
    QCOMPARE(bare.layout(), nullptr);
    QVERIFY(bare.findChildren<QLabel*>().isEmpty());
    // The one signal of the frame, without parameters.
    QSignalSpy spy(&bare, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    emit bare.SIGNAL_ConfigurationChanged();
    QCOMPARE(spy.count(), 1);
}

void TestAbstractEdidWidget::deletionTakesChildren()
{
    auto* editor = new CLASS_PLAIN_EDITOR(QStringLiteral("x"));
    QPointer<QLabel> title = editor->Title();
    QPointer<QLabel> content = editor->content;
    delete editor;
    QVERIFY(title.isNull());
    QVERIFY(content.isNull());
}

void TestAbstractEdidWidget::displayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<uint>("refresh");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("noAspect");
    QTest::addColumn<QString>("expected");

    QTest::newRow("named 60") << "HDTV 1080p" << 1920 << 1080 << 4 << 60000u << false << false
                              << "HDTV 1080p (16:9) 60Hz";
    QTest::newRow("named 59.94") << "HDTV 1080p" << 1920 << 1080 << 4 << 59940u << false << false
                                 << "HDTV 1080p (16:9) 59.94Hz";
    QTest::newRow("unnamed 23.976 truncates")
        << "" << 1280 << 720 << 4 << 23976u << false << false << "1280x720 (16:9) 23.97Hz";
    QTest::newRow("no aspect") << "" << 1280 << 720 << 4 << 23976u << false << true << "1280x720 23.97Hz";
    QTest::newRow("4:3") << "" << 720 << 480 << 1 << 59940u << false << false << "720x480 (4:3) 59.94Hz";
    QTest::newRow("60.005 keeps zero hundredths")
        << "" << 640 << 480 << 1 << 60005u << false << false << "640x480 (4:3) 60.00Hz";
    QTest::newRow("whole 50") << "" << 720 << 576 << 1 << 50000u << false << false << "720x576 (4:3) 50Hz";
    QTest::newRow("aspect removed from name")
        << "CEA 720p64:27" << 1280 << 720 << 7 << 64000u << false << false << "CEA 720p (64:27) 64Hz";
    QTest::newRow("aspect removed ignoring case and inside numbers")
        << "Wide 16:90 16:9 x" << 1 << 1 << 4 << 1000u << false << false << "Wide 0  x (16:9) 1Hz";
    QTest::newRow("undefined is 1:1")
        << "Odd 1:1" << 10 << 10 << 8 << 30000u << false << false << "Odd  (1:1) 30Hz";
    QTest::newRow("forced resolution")
        << "HDTV 1080p" << 1920 << 1080 << 4 << 60000u << true << true << "1920x1080 60Hz";
}

void TestAbstractEdidWidget::displayName()
{
    QFETCH(QString, name);
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(int, aspect);
    QFETCH(uint, refresh);
    QFETCH(bool, force);
    QFETCH(bool, noAspect);
    QFETCH(QString, expected);
    T_FORMAT_PARAMETERS format;
    format.name = name;
    format.hActive = static_cast<Word>(hActive);
    format.vActive = static_cast<Word>(vActive);
    format.aspectRatio = static_cast<T_ASPECT_RATIO>(aspect);
    format.refreshRate = refresh;
    QCOMPARE(GetFormatDisplayName(format, force, noAspect), expected);
}

void TestAbstractEdidWidget::displayNameOfTableRows()
{
    // VIC 16 (row of 1080p60) and VIC 2/14, which differ only in pixel
    // repetition, share a text.
    Bool found = false;
    const T_FORMAT_PARAMETERS vic16 = FindCeaFormatByVicAlternate(16, &found);
    QVERIFY(found);
    QVERIFY(GetFormatDisplayName(vic16, false, false).endsWith(QStringLiteral("(16:9) 60Hz")));
    const T_FORMAT_PARAMETERS vic2 = FindCeaFormatByVicAlternate(2, &found);
    const T_FORMAT_PARAMETERS vic14 = FindCeaFormatByVicAlternate(14, &found);
    QCOMPARE(GetFormatDisplayName(vic2, false, false), GetFormatDisplayName(vic14, false, false));
}

void TestAbstractEdidWidget::limitTextLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    QTest::newRow("within limit") << "abcd" << 2 << 4 << "abcd" << 2;
    QTest::newRow("typed at end") << "abcdX" << 5 << 4 << "abcd" << 4;
    QTest::newRow("typed in the middle") << "abXcd" << 3 << 4 << "abcd" << 2;
    QTest::newRow("paste keeps its start") << "0123456789ABC" << 13 << 5 << "01234" << 5;
    QTest::newRow("paste in the middle") << "ab12345cd" << 7 << 5 << "ab1cd" << 3;
    QTest::newRow("cursor before the excess") << "abcdefgh" << 1 << 5 << "abcde" << 5;
}

void TestAbstractEdidWidget::limitTextLength()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    QTextEdit edit;
    edit.setPlainText(text);
    QTextCursor c = edit.textCursor();
    c.setPosition(cursor);
    edit.setTextCursor(c);
    LimitTextEditLength(&edit, limit);
    QCOMPARE(edit.toPlainText(), expected);
    QCOMPARE(edit.textCursor().position(), expectedCursor);
    QVERIFY(!edit.textCursor().hasSelection());
}

QTEST_MAIN(TestAbstractEdidWidget)
#include "tst_GUI_ClassAbstractEdidWidget.moc"
