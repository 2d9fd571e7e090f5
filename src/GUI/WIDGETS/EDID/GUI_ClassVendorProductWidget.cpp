/*
 * Edits the vendor and product fields as texts plus a date record. While the user types, a
 * character validator limits each text field; once editing finishes, a field check judges the
 * whole text and replaces a refused one with its reset text. The Model Year checkbox drives the
 * week field, and SLOT_ModelYearChanged rewrites the week text, so the week must be written after
 * the check state. The loaded reserved bit of the manufacturer ID is kept beside the text it came
 * with and is dropped on the user's first edit of that field.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"

#include <QByteArray>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// A decimal integer within the range of int; anything else reads as 0.
int ReadDecimal(const QString& text)
{
    bool ok = false;
    // toInt fails on an empty text, on any non-digit and on values beyond int, so "", "12a" and
    // "99999999999" all give 0, which both range checks below refuse.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// A week byte above 54 other than 0xFF: a reserved week.
bool IsReservedWeek(int week)
{
    // Example: 55 and 254 are reserved, while 54 and 255 are not; 0 is not reserved here either,
    // although the week check refuses it.
    return week > 54 && week < 255;
}

QString PadFront(const QString& text, int length)
{
    // Short texts get zeros in front, e.g. "1A" padded to 4 gives "001A"; a text already at or
    // beyond the length comes back unchanged and is never cut.
    return text.size() >= length ? text : QString(length - text.size(), QLatin1Char('0')) + text;
}

T_KIT_FIELD_CHECK MakeCheck(std::function<bool(const QString&)> accept, const char* title, const char* text,
                            const char* resetText)
{
    T_KIT_FIELD_CHECK check;
    check.accept = std::move(accept);
    check.icon = QMessageBox::Information;
    check.title = QString::fromUtf8(title);
    check.text = QString::fromUtf8(text);
    check.resetText = QString::fromUtf8(resetText);
    return check;
}

const T_KIT_FIELD_CHECK& ManufacturerIdCheck()
{
    static const T_KIT_FIELD_CHECK check =
        MakeCheck([](const QString& text) { return text.size() == 3; }, "Manufacturer ID Error",
                  "Manufacter ID must contains 3 characters.", "AAA");
    return check;
}

const T_KIT_FIELD_CHECK& ProductIdCheck()
{
    static const T_KIT_FIELD_CHECK check =
        MakeCheck([](const QString& text) { return text.size() == 4; }, "Product ID Error",
                  "Product ID must contains 4 characters.", "0000");
    return check;
}

// Example: "ABCDEF" makes 3 bytes and is refused; "1234567" makes 4 (01 23 45 67) and passes.
const T_KIT_FIELD_CHECK& SerialNumberCheck()
{
    // Digits pair from the end of the text, so 7 or 8 digits make 4 bytes.
    static const T_KIT_FIELD_CHECK check = MakeCheck(
        [](const QString& text) { return QByteArray::fromHex(text.toUtf8()).size() == 4; },
        "Serial Number Error", "Serial Number must be hex string of 4 bytes, ex: AB 54 FF 00.", "00000000");
    return check;
}

const T_KIT_FIELD_CHECK& YearCheck()
{
    // Byte 17 holds the year minus 1990.
    static const T_KIT_FIELD_CHECK check = MakeCheck(
        [](const QString& text)
        {
            const int year = ReadDecimal(text);
            // 2245 is 1990 plus 255, the largest offset the byte can hold; an empty text reads as
            // 0 and is refused, and the reset text "1990" is offset 0.
            return year >= 1990 && year <= 2245;
        },
        "Year Error", "Year must be between 1990 and 2245.", "1990");
    return check;
}

const T_KIT_FIELD_CHECK& WeekCheck()
{
    static const T_KIT_FIELD_CHECK check = MakeCheck(
        [](const QString& text)
        {
            const int week = ReadDecimal(text);
            // 255 is the model-year value SLOT_ModelYearChanged writes; 0 and 55-254 are refused,
            // so the reserved weeks that GetManufactureDate keeps can only come from a load.
            return (week >= 1 && week <= 54) || week == 255;
        },
        "Week Error", "Week must be between 1 and 54 or 255.", "1");
    return check;
}
} // namespace

CLASS_VENDOR_PRODUCT_WIDGET::CLASS_VENDOR_PRODUCT_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), innerGrid(nullptr), manufacturerIdEdit(nullptr),
      productIdEdit(nullptr), serialNumberEdit(nullptr), modelYearCheck(nullptr), yearEdit(nullptr),
      weekEdit(nullptr), manufacturerReservedBit(false)
{
    // The qualified call runs this class's InitWidget, which starts with the base InitWidget that
    // provides mainLayout.
    CLASS_VENDOR_PRODUCT_WIDGET::InitWidget();
}

CLASS_VENDOR_PRODUCT_WIDGET::~CLASS_VENDOR_PRODUCT_WIDGET() = default;

void CLASS_VENDOR_PRODUCT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    innerGrid->setHorizontalSpacing(12);
    innerGrid->setVerticalSpacing(12);
    innerGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(innerGrid, 1, 0, 1, 4);

    // Each pattern admits every text from empty up to the full length: it
    // limits the characters while typing; the checks judge the whole text.
    const auto makeEdit = [this](const char* text, const char* pattern, const char* toolTip)
    {
        QLineEdit* edit = new QLineEdit(QString::fromUtf8(text));
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString::fromUtf8(pattern)), this));
        edit->setToolTip(QString::fromUtf8(toolTip));
        return edit;
    };
    manufacturerIdEdit = makeEdit("AAA", "[A-Z]{0,3}", "3 letters ISA PNPID.");
    productIdEdit = makeEdit("0000", "[0-9A-F]{0,4}", "4 hexadecimal characters ID product code.");
    // Unlike the product ID, the serial number also takes lower-case hex digits; GetSerialNumber
    // returns the text as typed.
    serialNumberEdit = makeEdit("00000000", "[0-9A-Fa-f]{0,8}", "32 bits serial number.");
    modelYearCheck = new QCheckBox();
    modelYearCheck->setChecked(true);
    modelYearCheck->setToolTip(QStringLiteral("Year is used as model year."));
    yearEdit = makeEdit("1990", "[0-9]{0,4}", "Manufacture or model year.");
    weekEdit = makeEdit("255", "[0-9]{0,3}", "Manufacture week.");

    KitAddCaptionRow(innerGrid, 0, QStringLiteral("Manufacturer ID: "), manufacturerIdEdit);
    KitAddCaptionRow(innerGrid, 1, QStringLiteral("Product ID: "), productIdEdit);
    KitAddCaptionRow(innerGrid, 2, QStringLiteral("Serial Number: "), serialNumberEdit);
    KitAddCaptionRow(innerGrid, 3, QStringLiteral("Model Year"), modelYearCheck);
    KitAddCaptionRow(innerGrid, 4, QStringLiteral("Year: "), yearEdit);
    KitAddCaptionRow(innerGrid, 5, QStringLiteral("Week: "), weekEdit);

    SLOT_ModelYearChanged();

    // QLineEdit emits editingFinished only for a text its validator accepts, which is why each
    // pattern also accepts short texts: otherwise a text such as "AB" would never reach its check.
    KitQueued(manufacturerIdEdit, &QLineEdit::editingFinished, this,
              &CLASS_VENDOR_PRODUCT_WIDGET::CheckManufacturerId);
    // The user's edit of the manufacturer ID lets the loaded reserved bit go.
    connect(manufacturerIdEdit, &QLineEdit::textEdited, this, [this] { manufacturerReservedBit = false; });
    KitQueued(productIdEdit, &QLineEdit::editingFinished, this, &CLASS_VENDOR_PRODUCT_WIDGET::CheckProductId);
    KitQueued(serialNumberEdit, &QLineEdit::editingFinished, this,
              &CLASS_VENDOR_PRODUCT_WIDGET::CheckSerialNumber);
    KitQueued(yearEdit, &QLineEdit::editingFinished, this, &CLASS_VENDOR_PRODUCT_WIDGET::CheckYear);
    KitQueued(weekEdit, &QLineEdit::editingFinished, this, &CLASS_VENDOR_PRODUCT_WIDGET::CheckWeek);
    KitQueued(modelYearCheck, &QCheckBox::clicked, this, &CLASS_VENDOR_PRODUCT_WIDGET::SLOT_ModelYearChanged);
}

QString CLASS_VENDOR_PRODUCT_WIDGET::GetManufacturerId() const
{
    return manufacturerIdEdit->text();
}

void CLASS_VENDOR_PRODUCT_WIDGET::SetManufacturerId(const QString& id)
{
    manufacturerIdEdit->setText(id);
}

bool CLASS_VENDOR_PRODUCT_WIDGET::GetManufacturerIdReservedBit() const
{
    // Both tests are needed: the flag catches the user's edits, and the text comparison catches a
    // later SetManufacturerId with another ID, which leaves the flag alone.
    return manufacturerReservedBit && manufacturerIdEdit->text() == manufacturerReservedBitId;
}

void CLASS_VENDOR_PRODUCT_WIDGET::SetManufacturerIdReservedBit(bool set)
{
    manufacturerReservedBit = set;
    // This captures the current text, so SetManufacturerId must come first; in the other order the
    // bit is tied to the previous ID and reads as false.
    manufacturerReservedBitId = manufacturerIdEdit->text();
}

QString CLASS_VENDOR_PRODUCT_WIDGET::GetProductId() const
{
    return productIdEdit->text();
}

void CLASS_VENDOR_PRODUCT_WIDGET::SetProductId(const QString& id)
{
    productIdEdit->setText(PadFront(id, 4));
}

QString CLASS_VENDOR_PRODUCT_WIDGET::GetSerialNumber() const
{
    return serialNumberEdit->text();
}

void CLASS_VENDOR_PRODUCT_WIDGET::SetSerialNumber(const QString& serial)
{
    serialNumberEdit->setText(PadFront(serial, 8));
}

CLASS_EDID::T_MANUFACTURE_DATE CLASS_VENDOR_PRODUCT_WIDGET::GetManufactureDate() const
{
    CLASS_EDID::T_MANUFACTURE_DATE date;
    date.week = ReadDecimal(weekEdit->text());
    date.year = ReadDecimal(yearEdit->text());
    if (modelYearCheck->isChecked())
    {
        date.dateType = 0;
    }
    else
    {
        // A reserved week loaded from a file stays what it was; the user can
        // only enter weeks 1-54 or 255 (the week check resets anything else).
        date.dateType = IsReservedWeek(date.week) ? 2 : 1;
    }
    return date;
}

void CLASS_VENDOR_PRODUCT_WIDGET::SetManufactureDate(const CLASS_EDID::T_MANUFACTURE_DATE& date)
{
    // setChecked emits no clicked signal, so the slot is called directly, and it must run before
    // the week is written because it overwrites the week text.
    modelYearCheck->setChecked(date.dateType == 0);
    SLOT_ModelYearChanged();
    yearEdit->setText(QString::number(date.year));
    weekEdit->setText(QString::number(date.week));
}

void CLASS_VENDOR_PRODUCT_WIDGET::SLOT_ModelYearChanged()
{
    // A model year is stored with the week byte 0xFF.
    const bool modelYear = modelYearCheck->isChecked();
    weekEdit->setEnabled(!modelYear);
    // Each call resets the week, so unchecking Model Year after a load shows week 1 rather than
    // the loaded week.
    weekEdit->setText(modelYear ? QStringLiteral("255") : QStringLiteral("1"));
}

bool CLASS_VENDOR_PRODUCT_WIDGET::CheckManufacturerId()
{
    return KitRunFieldCheck(this, manufacturerIdEdit, ManufacturerIdCheck());
}

bool CLASS_VENDOR_PRODUCT_WIDGET::CheckProductId()
{
    return KitRunFieldCheck(this, productIdEdit, ProductIdCheck());
}

bool CLASS_VENDOR_PRODUCT_WIDGET::CheckSerialNumber()
{
    return KitRunFieldCheck(this, serialNumberEdit, SerialNumberCheck());
}

bool CLASS_VENDOR_PRODUCT_WIDGET::CheckYear()
{
    return KitRunFieldCheck(this, yearEdit, YearCheck());
}

bool CLASS_VENDOR_PRODUCT_WIDGET::CheckWeek()
{
    return KitRunFieldCheck(this, weekEdit, WeekCheck());
}
