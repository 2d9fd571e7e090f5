#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"

#include <cmath>

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// C-locale conversion; 0 for an empty or unparsable text.
double CoordinateValue(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}
} // namespace

CLASS_CHROMACITY_WIDGET::CLASS_CHROMACITY_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), sectionGrid(nullptr), redXEdit(nullptr), redYEdit(nullptr),
      greenXEdit(nullptr), greenYEdit(nullptr), blueXEdit(nullptr), blueYEdit(nullptr), whiteXEdit(nullptr),
      whiteYEdit(nullptr)
{
    CLASS_CHROMACITY_WIDGET::InitWidget();
}

CLASS_CHROMACITY_WIDGET::~CLASS_CHROMACITY_WIDGET() = default;

void CLASS_CHROMACITY_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    sectionGrid = new QGridLayout();
    sectionGrid->setVerticalSpacing(12);
    sectionGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(sectionGrid, 1, 0, 1, 8);

    // One or more zeros, any one character, one to four digits; or nothing.
    QRegularExpressionValidator* validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0]+.[0-9]{1,4}|^$")), this);

    struct
    {
        const char* caption;
        QLineEdit** edit;
        int grid; // 0 the x column, 1 the y column
        int row;
        const char* toolTip;
    } const rows[8] = {
        // The x column is built first, then the y column: Tab goes down the
        // x column, then down the y column.
        {"Red x: ", &redXEdit, 0, 0, "Red x chromacity (0.000 - 0.999)"},
        {"Green x: ", &greenXEdit, 0, 1, "Green x chromacity (0.000 - 0.999)"},
        {"Blue x: ", &blueXEdit, 0, 2, "Blue x chromacity (0.000 - 0.999)"},
        {"White x: ", &whiteXEdit, 0, 3, "White x chromacity (0.000 - 0.999)"},
        {"Red y: ", &redYEdit, 1, 0, "Red y chromacity (0.000 - 0.999)"},
        {"Green y: ", &greenYEdit, 1, 1, "Green y chromacity (0.000 - 0.999)"},
        {"Blue y: ", &blueYEdit, 1, 2, "Blue y chromacity (0.000 - 0.999)"},
        {"White y: ", &whiteYEdit, 1, 3, "White y chromacity (0.000 - 0.999)"},
    };
    QGridLayout* grids[2];
    for (int g = 0; g < 2; ++g)
    {
        grids[g] = new QGridLayout();
        grids[g]->setVerticalSpacing(12);
        grids[g]->setContentsMargins(12, 12, 12, 12);
        sectionGrid->addLayout(grids[g], 0, 4 * g, 1, 4);
    }
    for (const auto& row : rows)
    {
        QLineEdit* edit = new QLineEdit();
        edit->setMaxLength(6);
        edit->setValidator(validator);
        edit->setText(QStringLiteral("0.000"));
        edit->setToolTip(QString::fromLatin1(row.toolTip));
        KitAddCaptionRow(grids[row.grid], row.row, QString::fromLatin1(row.caption), edit);
        *row.edit = edit;
        KitQueued(edit, &QLineEdit::editingFinished, this, &CLASS_CHROMACITY_WIDGET::CheckCoordinate);
    }
}

CLASS_EDID::T_CHROMATICITY CLASS_CHROMACITY_WIDGET::GetChromaticity() const
{
    CLASS_EDID::T_CHROMATICITY c;
    c.redX = CoordinateValue(redXEdit->text());
    c.redY = CoordinateValue(redYEdit->text());
    c.greenX = CoordinateValue(greenXEdit->text());
    c.greenY = CoordinateValue(greenYEdit->text());
    c.blueX = CoordinateValue(blueXEdit->text());
    c.blueY = CoordinateValue(blueYEdit->text());
    c.whiteX = CoordinateValue(whiteXEdit->text());
    c.whiteY = CoordinateValue(whiteYEdit->text());
    return c;
}

void CLASS_CHROMACITY_WIDGET::SetChromaticity(const CLASS_EDID::T_CHROMATICITY& c)
{
    // The edits keep six characters: 0.640625 shows 0.6406, within half a
    // step of the 10-bit code.
    const double values[8] = {c.redX, c.redY, c.greenX, c.greenY, c.blueX, c.blueY, c.whiteX, c.whiteY};
    QLineEdit* edits[8] = {redXEdit,  redYEdit,  greenXEdit, greenYEdit,
                           blueXEdit, blueYEdit, whiteXEdit, whiteYEdit};
    for (int i = 0; i < 8; ++i)
    {
        edits[i]->setText(QString::number(values[i], 'g', 6));
    }
}

void CLASS_CHROMACITY_WIDGET::CheckCoordinate()
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(sender());
    if (edit == nullptr)
    {
        return;
    }
    const double value = CoordinateValue(edit->text());
    if (value > 0.9999)
    {
        // Set back to what the field held before the user's typing.
        const QString before = KitTextBeforeEdit(
            edit, [](const QString& text) { return CoordinateValue(text) <= 0.9999; },
            QStringLiteral("0.000"));
        DialogsTell(this, QMessageBox::Information, QStringLiteral("Value incorrect"),
                    QStringLiteral("Value must be between 0.000 and 0.999."));
        edit->setText(before);
        return;
    }
    if (value == 0.0)
    {
        edit->setText(QStringLiteral("0.000"));
        return;
    }
    // A coordinate is stored as a 10-bit code (units of 1/1024): a typed
    // value is shown as the code it is written as.
    const double code = qMin(std::round(value * 1024.0), 1023.0);
    const QString shown = QString::number(code / 1024.0, 'g', 6).left(edit->maxLength());
    if (shown != edit->text())
    {
        edit->setText(shown);
    }
    KitAcceptFieldText(edit);
}
