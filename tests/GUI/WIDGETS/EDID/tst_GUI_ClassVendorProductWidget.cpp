// The vendor and product editor: padding setters, the manufacture date
// record with the model-year coupling and the reserved week, and the five
// checks that run when the user leaves a field.

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"

// Holds the order dateType, week, year, the same order DateOf builds.
typedef QList<int> T_DATE; // type, week, year

class TestVendorProductWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void textSetters_data();
    void textSetters();
    void manufactureDate_data();
    void manufactureDate();
    void modelYearClicks();
    void fieldChecks_data();
    void fieldChecks();
    void manufacturerReservedBit();
    void typedRefusedSetsBack_data();
    void typedRefusedSetsBack();
};

namespace
{
// Takes the caption as UTF-8 and gives back the line edit labelled with it.
QLineEdit* Edit(QWidget* editor, const char* caption)
{
    return FindByCaption<QLineEdit>(editor, QString::fromUtf8(caption));
}

// The check box is found by its caption, "Model Year".
QCheckBox* ModelYear(QWidget* editor)
{
    return FindByCaption<QCheckBox>(editor, QStringLiteral("Model Year"));
}

// A list of three ints lets QCOMPARE print all three fields on a mismatch.
T_DATE DateOf(const CLASS_EDID::T_MANUFACTURE_DATE& date)
{
    return {date.dateType, date.week, date.year};
}
} // namespace

// Pins a fresh editor: AAA, 0000, 00000000, and the model-year date of type 0 with week 255 and
// year 1990, with the week field disabled.
void TestVendorProductWidget::newEditor()
{
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_VENDOR_PRODUCT_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Vendor & Product ID"));
    QCOMPARE(editor.GetManufacturerId(), QStringLiteral("AAA"));
    QCOMPARE(editor.GetProductId(), QStringLiteral("0000"));
    QCOMPARE(editor.GetSerialNumber(), QStringLiteral("00000000"));
    // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE(DateOf(editor.GetManufactureDate()), (T_DATE{0, 255, 1990}));
    QCOMPARE(Edit(&editor, "Year: ")->text(), QStringLiteral("1990"));
    QCOMPARE(Edit(&editor, "Week: ")->text(), QStringLiteral("255"));
    QVERIFY(!Edit(&editor, "Week: ")->isEnabled());
    QVERIFY(ModelYear(&editor)->isChecked());
    QCOMPARE(Edit(&editor, "Manufacturer ID: ")->toolTip(), QStringLiteral("3 letters ISA PNPID."));
    QCOMPARE(Edit(&editor, "Product ID: ")->toolTip(),
             QStringLiteral("4 hexadecimal characters ID product code."));
    QCOMPARE(Edit(&editor, "Serial Number: ")->toolTip(), QStringLiteral("32 bits serial number."));
    QCOMPARE(ModelYear(&editor)->toolTip(), QStringLiteral("Year is used as model year."));
    QCOMPARE(Edit(&editor, "Year: ")->toolTip(), QStringLiteral("Manufacture or model year."));
    QCOMPARE(Edit(&editor, "Week: ")->toolTip(), QStringLiteral("Manufacture week."));
}

// shown is what the getter returns after the setter: the product is padded on the left with zeros
// to 4, the serial to 8, and the manufacturer is not padded.
void TestVendorProductWidget::textSetters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product 1A padded") << "product"
                                       << "1A"
                                       << "001A";
    QTest::newRow("product empty padded") << "product"
                                          << ""
                                          << "0000";
    // Padding only lengthens: five characters stay five.
    QTest::newRow("product 12345 unchanged") << "product"
                                             << "12345"
                                             << "12345";
    QTest::newRow("serial ABC padded") << "serial"
                                       << "ABC"
                                       << "00000ABC";
    QTest::newRow("serial 8 digits unchanged") << "serial"
                                               << "DEADBEEF"
                                               << "DEADBEEF";
    // The setter keeps two letters and @@@, which the typed checks in fieldChecks would refuse.
    QTest::newRow("manufacturer of two letters unchanged") << "manufacturer"
                                                           << "AB"
                                                           << "AB";
    QTest::newRow("manufacturer @@@ unchanged") << "manufacturer"
                                                << "@@@"
                                                << "@@@";
}

// The field column picks which setter and getter pair runs.
void TestVendorProductWidget::textSetters()
{
    QFETCH(QString, field);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    DialogResponder dialogs;
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"));
    QString got;
    if (field == QLatin1String("product"))
    {
        editor.SetProductId(given);
        got = editor.GetProductId();
    }
    else if (field == QLatin1String("serial"))
    {
        editor.SetSerialNumber(given);
        got = editor.GetSerialNumber();
    }
    else
    {
        editor.SetManufacturerId(given);
        got = editor.GetManufacturerId();
    }
    QCOMPARE(got, shown);
    // A setter runs no check.
    Pump();
    QVERIFY(dialogs.messages.isEmpty());
}

// Type 0 reads as model year with the box checked and the week disabled; types 1 and 2 enable the
// week field.
void TestVendorProductWidget::manufactureDate_data()
{
    QTest::addColumn<T_DATE>("given");
    QTest::addColumn<T_DATE>("read");
    QTest::addColumn<bool>("modelYear");
    QTest::addColumn<QString>("weekText");
    QTest::newRow("model year 2021") << T_DATE{0, 255, 2021} << T_DATE{0, 255, 2021} << true << "255";
    QTest::newRow("week 12 of 2005") << T_DATE{1, 12, 2005} << T_DATE{1, 12, 2005} << false << "12";
    // The setter keeps week 0, 54, 55 and 254 as loaded, while typing 0, 55 or 254 is refused (see
    // fieldChecks).
    QTest::newRow("week 0 of 2010") << T_DATE{1, 0, 2010} << T_DATE{1, 0, 2010} << false << "0";
    QTest::newRow("week 54 of 1990") << T_DATE{1, 54, 1990} << T_DATE{1, 54, 1990} << false << "54";
    // Type 1 with week 255 leaves the box unchecked: the box follows the type, not the week.
    QTest::newRow("week 255 unchecked") << T_DATE{1, 255, 2000} << T_DATE{1, 255, 2000} << false << "255";
    // A reserved week loaded from a file comes back as it was.
    QTest::newRow("reserved week 60") << T_DATE{2, 60, 2000} << T_DATE{2, 60, 2000} << false << "60";
    QTest::newRow("reserved week 55") << T_DATE{2, 55, 2245} << T_DATE{2, 55, 2245} << false << "55";
    QTest::newRow("reserved week 254") << T_DATE{2, 254, 1990} << T_DATE{2, 254, 1990} << false << "254";
}

void TestVendorProductWidget::manufactureDate()
{
    QFETCH(T_DATE, given);
    QFETCH(T_DATE, read);
    QFETCH(bool, modelYear);
    QFETCH(QString, weekText);
    DialogResponder dialogs;
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"));
    // The aggregate order is dateType, week, year, the same order as T_DATE.
    editor.SetManufactureDate(CLASS_EDID::T_MANUFACTURE_DATE{given.at(0), given.at(1), given.at(2)});
    QCOMPARE(DateOf(editor.GetManufactureDate()), read);
    QCOMPARE(ModelYear(&editor)->isChecked(), modelYear);
    QCOMPARE(Edit(&editor, "Week: ")->isEnabled(), !modelYear);
    QCOMPARE(Edit(&editor, "Week: ")->text(), weekText);
    QCOMPARE(Edit(&editor, "Year: ")->text(), QString::number(given.at(2)));
    Pump();
    QVERIFY(dialogs.messages.isEmpty());
    // Read again after the pump, so a deferred reaction to the setter cannot change the loaded
    // date unseen.
    QCOMPARE(DateOf(editor.GetManufactureDate()), read);
}

// Unchecking model year enables the week with 1 and type 1; checking it again disables the week
// with 255 and type 0. The year 1990 is kept throughout.
void TestVendorProductWidget::modelYearClicks()
{
    DialogResponder dialogs;
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"));
    QLineEdit* week = Edit(&editor, "Week: ");
    // Starts from the default: the box is checked and the week disabled.
    ModelYear(&editor)->click();
    // The coupling runs on a later pass of the event loop.
    QVERIFY(!week->isEnabled());
    Pump();
    QVERIFY(week->isEnabled());
    QCOMPARE(week->text(), QStringLiteral("1"));
    QCOMPARE(DateOf(editor.GetManufactureDate()), (T_DATE{1, 1, 1990}));
    ModelYear(&editor)->click();
    Pump();
    QVERIFY(!week->isEnabled());
    QCOMPARE(week->text(), QStringLiteral("255"));
    QCOMPARE(DateOf(editor.GetManufactureDate()), (T_DATE{0, 255, 1990}));
    QVERIFY(dialogs.messages.isEmpty());
}

// title is empty for an accepted value; text is the full message; after is the field's text once
// the check ran.
void TestVendorProductWidget::fieldChecks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title"); // empty: accepted, no message
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    const QString idTitle = QStringLiteral("Manufacturer ID Error");
    // Message texts are compared character for character, so they must match the editor's strings
    // exactly.
    const QString idText = QStringLiteral("Manufacter ID must contains 3 characters.");
    QTest::newRow("manufacturer AB") << "Manufacturer ID: "
                                     << "AB" << idTitle << idText << "AAA";
    QTest::newRow("manufacturer empty") << "Manufacturer ID: "
                                        << "" << idTitle << idText << "AAA";
    QTest::newRow("manufacturer XYZ") << "Manufacturer ID: "
                                      << "XYZ"
                                      << ""
                                      << ""
                                      << "XYZ";
    const QString productTitle = QStringLiteral("Product ID Error");
    const QString productText = QStringLiteral("Product ID must contains 4 characters.");
    QTest::newRow("product 12") << "Product ID: "
                                << "12" << productTitle << productText << "0000";
    QTest::newRow("product 1A2B") << "Product ID: "
                                  << "1A2B"
                                  << ""
                                  << ""
                                  << "1A2B";
    const QString serialTitle = QStringLiteral("Serial Number Error");
    const QString serialText =
        QStringLiteral("Serial Number must be hex string of 4 bytes, ex: AB 54 FF 00.");
    QTest::newRow("serial 6 digits") << "Serial Number: "
                                     << "123456" << serialTitle << serialText << "00000000";
    QTest::newRow("serial empty") << "Serial Number: "
                                  << "" << serialTitle << serialText << "00000000";
    // The serial check accepts 7 and 8 hex digits and refuses 6 and empty.
    QTest::newRow("serial 7 digits") << "Serial Number: "
                                     << "1234567"
                                     << ""
                                     << ""
                                     << "1234567";
    QTest::newRow("serial 8 digits") << "Serial Number: "
                                     << "abcdef01"
                                     << ""
                                     << ""
                                     << "abcdef01";
    const QString yearTitle = QStringLiteral("Year Error");
    const QString yearText = QStringLiteral("Year must be between 1990 and 2245.");
    // The year bounds 1990 and 2245 are both accepted; one beyond either side is refused.
    QTest::newRow("year 2246") << "Year: "
                               << "2246" << yearTitle << yearText << "1990";
    QTest::newRow("year 1989") << "Year: "
                               << "1989" << yearTitle << yearText << "1990";
    QTest::newRow("year empty") << "Year: "
                                << "" << yearTitle << yearText << "1990";
    QTest::newRow("year 2245") << "Year: "
                               << "2245"
                               << ""
                               << ""
                               << "2245";
    QTest::newRow("year 1990") << "Year: "
                               << "1990"
                               << ""
                               << ""
                               << "1990";
    const QString weekTitle = QStringLiteral("Week Error");
    const QString weekText = QStringLiteral("Week must be between 1 and 54 or 255.");
    // Week 0, 55, 254 and empty are refused; 1, 54 and 255 are accepted.
    QTest::newRow("week 0") << "Week: "
                            << "0" << weekTitle << weekText << "1";
    QTest::newRow("week 55") << "Week: "
                             << "55" << weekTitle << weekText << "1";
    QTest::newRow("week 254") << "Week: "
                              << "254" << weekTitle << weekText << "1";
    QTest::newRow("week empty") << "Week: "
                                << "" << weekTitle << weekText << "1";
    QTest::newRow("week 1") << "Week: "
                            << "1"
                            << ""
                            << ""
                            << "1";
    QTest::newRow("week 54") << "Week: "
                             << "54"
                             << ""
                             << ""
                             << "54";
    QTest::newRow("week 255") << "Week: "
                              << "255"
                              << ""
                              << ""
                              << "255";
}

void TestVendorProductWidget::fieldChecks()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, after);
    DialogResponder dialogs;
    // The editor stands in a window, as in the program: the message belongs
    // to the editor.
    QWidget window;
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"), &window);
    // Type 1 with week 10 enables the week field, so a typed week is checked, and gives the week a
    // known text for the compare at the end.
    editor.SetManufactureDate(CLASS_EDID::T_MANUFACTURE_DATE{1, 10, 2000});
    QLineEdit* edit = FindByCaption<QLineEdit>(&editor, caption);
    QVERIFY(edit != nullptr);
    edit->setText(typed);
    // editingFinished is emitted by hand because setText does not emit it.
    emit edit->editingFinished();
    // The check runs on a later pass of the event loop.
    QVERIFY(dialogs.messages.isEmpty());
    Pump();
    if (title.isEmpty())
    {
        QVERIFY(dialogs.messages.isEmpty());
    }
    else
    {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, title);
        QCOMPARE(dialogs.messages.at(0).text, text);
        // The message is an information box with only an Ok button.
        QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Information);
        QCOMPARE(dialogs.messages.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(dialogs.messages.at(0).parent, static_cast<QWidget*>(&editor));
    }
    QCOMPARE(edit->text(), after);
    // The other fields keep their state.
    QCOMPARE(editor.GetManufactureDate().dateType, 1);
    // The week rows change the week text themselves, so the check is skipped for them.
    if (caption != QLatin1String("Week: "))
    {
        QCOMPARE(Edit(&editor, "Week: ")->text(), QStringLiteral("10"));
    }
}

void TestVendorProductWidget::typedRefusedSetsBack_data()
{
    // loaded is the value the test sets before typing, which a refusal must give back.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed"); // replaces the whole text
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("week 101") << "Week: "
                              << "101"
                              << "Week Error"
                              << "10";
    QTest::newRow("year 1989") << "Year: "
                               << "1989"
                               << "Year Error"
                               << "2000";
    QTest::newRow("product 12") << "Product ID: "
                                << "12"
                                << "Product ID Error"
                                << "1A2B";
    QTest::newRow("manufacturer AB") << "Manufacturer ID: "
                                     << "AB"
                                     << "Manufacturer ID Error"
                                     << "DEL";
}

// A value the user types that a field refuses gives the field back what it
// held before the typing (not a fixed default, which would be written).
void TestVendorProductWidget::typedRefusedSetsBack()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, loaded);
    DialogResponder dialogs;
    QWidget window;
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product ID"), &window);
    editor.SetManufacturerId(QStringLiteral("DEL"));
    editor.SetProductId(QStringLiteral("1A2B"));
    editor.SetManufactureDate(CLASS_EDID::T_MANUFACTURE_DATE{1, 10, 2000});
    // Showing the window lets setFocus and the key clicks reach the field.
    window.show();
    QLineEdit* edit = FindByCaption<QLineEdit>(&editor, caption);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), loaded);
    edit->setFocus();
    // Selecting all makes the key clicks replace the whole text rather than add to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Confirms every typed character got into the field, so the refusal comes from the check, not
    // from the keys being blocked.
    QCOMPARE(edit->text(), typed);
    emit edit->editingFinished();
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, title);
    // The field holds the loaded value again, not a default.
    QCOMPARE(edit->text(), loaded);
}

// The loaded reserved bit above the letters is given back until the user
// edits the manufacturer ID; other fields and the setters leave it.
void TestVendorProductWidget::manufacturerReservedBit()
{
    CLASS_VENDOR_PRODUCT_WIDGET editor(QStringLiteral("Vendor & Product Identification"));
    QCOMPARE(editor.GetManufacturerIdReservedBit(), false);
    editor.SetManufacturerId(QStringLiteral("DEL"));
    // The bit is set after SetManufacturerId, because that setter drops it (see the end of this
    // test).
    editor.SetManufacturerIdReservedBit(true);
    QCOMPARE(editor.GetManufacturerIdReservedBit(), true);
    QLineEdit* product = Edit(&editor, "Product ID: ");
    product->selectAll();
    // Typing in the product field must leave the manufacturer's bit as it was.
    QTest::keyClicks(product, QStringLiteral("A02F"));
    Pump();
    QCOMPARE(editor.GetManufacturerIdReservedBit(), true);
    editor.SetManufacturerIdReservedBit(false);
    QCOMPARE(editor.GetManufacturerIdReservedBit(), false);

    // The user retypes the ID: the bit goes, even for the same letters.
    editor.SetManufacturerIdReservedBit(true);
    QLineEdit* id = Edit(&editor, "Manufacturer ID: ");
    id->selectAll();
    // Retyping the same letters by keys drops the bit, so the check is on user edits, not on a
    // change of value.
    QTest::keyClicks(id, QStringLiteral("DEL"));
    Pump();
    QCOMPARE(editor.GetManufacturerId(), QStringLiteral("DEL"));
    QCOMPARE(editor.GetManufacturerIdReservedBit(), false);

    // Another ID set without its bit (another EDID loaded) does not carry it.
    editor.SetManufacturerIdReservedBit(true);
    // SetManufacturerId clears the bit set just before.
    editor.SetManufacturerId(QStringLiteral("ABC"));
    QCOMPARE(editor.GetManufacturerIdReservedBit(), false);
}

// QTEST_MAIN supplies main and runs every private slot of this class, with each data row for the
// slots that have one.
QTEST_MAIN(TestVendorProductWidget)
#include "tst_GUI_ClassVendorProductWidget.moc"
