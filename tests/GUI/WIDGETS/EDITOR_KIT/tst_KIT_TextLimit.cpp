// The UTF-8 byte limit of text fields: what is cut, where the cursor goes.

#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_TextLimit.h"

class TestTextLimit : public QObject
{
    Q_OBJECT

private slots:
    void cut_data();
    void cut();
    void edits();
};

void TestTextLimit::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    QTest::newRow("within the limit") << QStringLiteral("abc") << 3 << 3 << QStringLiteral("abc") << 3;
    QTest::newRow("typed at the end") << QStringLiteral("abcd") << 4 << 3 << QStringLiteral("abc") << 3;
    QTest::newRow("typed in the middle") << QStringLiteral("abXcd") << 3 << 4 << QStringLiteral("abcd") << 2;
    // "é" takes two bytes: three of them are six bytes.
    QTest::newRow("two-byte characters")
        << QStringLiteral("\u00e9\u00e9\u00e9") << 3 << 5 << QStringLiteral("\u00e9\u00e9") << 2;
    // A character outside the BMP (4 bytes, a surrogate pair) goes whole.
    QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600") << 3 << 4 << QStringLiteral("a") << 1;
    // Nothing before the cursor: the end goes.
    QTest::newRow("cursor at the start") << QStringLiteral("abcdef") << 0 << 4 << QStringLiteral("abcd") << 0;
    QTest::newRow("limit 0") << QStringLiteral("ab") << 2 << 0 << QString() << 0;
}

void TestTextLimit::cut()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    const bool changed = KitCutUtf8(text, cursor, maxBytes);
    QCOMPARE(text, expected);
    QCOMPARE(cursor, expectedCursor);
    QCOMPARE(changed, QString::fromLatin1(QTest::currentDataTag()) != QStringLiteral("within the limit"));
    QVERIFY(text.toUtf8().size() <= maxBytes);
}

void TestTextLimit::edits()
{
    QTextEdit textEdit;
    textEdit.setPlainText(QStringLiteral("<b>12345</b>"));
    QTextCursor textCursor = textEdit.textCursor();
    textCursor.setPosition(5);
    textEdit.setTextCursor(textCursor);
    QVERIFY(KitLimitUtf8Length(&textEdit, 10));
    // The two characters before the cursor go; the text stays plain (no
    // markup is interpreted).
    QCOMPARE(textEdit.toPlainText(), QStringLiteral("<b>345</b>"));
    QCOMPARE(textEdit.textCursor().position(), 3);
    QVERIFY(!KitLimitUtf8Length(&textEdit, 10));

    QLineEdit lineEdit;
    lineEdit.setText(QStringLiteral("\u00e9\u00e9\u00e9\u00e9"));
    lineEdit.setCursorPosition(4);
    QVERIFY(KitLimitUtf8Length(&lineEdit, 5));
    QCOMPARE(lineEdit.text(), QStringLiteral("\u00e9\u00e9"));
    QCOMPARE(lineEdit.cursorPosition(), 2);
}

QTEST_MAIN(TestTextLimit)
#include "tst_KIT_TextLimit.moc"
