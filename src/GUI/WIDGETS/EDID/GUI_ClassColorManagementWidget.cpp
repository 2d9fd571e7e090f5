/*
 * Builds an editor for six colour management coefficients and copies them to and from a
 * CLASS_EDID::T_COLOR_MANAGEMENT record. The constructor runs InitWidget, which lays out one spin
 * box per coefficient and stores each in its member. GetColorManagement and SetColorManagement
 * then read or fill those six spins field by field, so InitWidget must have run before either is
 * called.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassColorManagementWidget.h"

#include <QLabel>

CLASS_COLOR_MANAGEMENT_WIDGET::CLASS_COLOR_MANAGEMENT_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), grid(nullptr), redA3Spin(nullptr), redA2Spin(nullptr),
      greenA3Spin(nullptr), greenA2Spin(nullptr), blueA3Spin(nullptr), blueA2Spin(nullptr)
{
    // Qualified so that this class's own setup runs, creating the spins that the getter and setter
    // dereference without checks.
    CLASS_COLOR_MANAGEMENT_WIDGET::InitWidget();
}

CLASS_COLOR_MANAGEMENT_WIDGET::~CLASS_COLOR_MANAGEMENT_WIDGET() = default;

void CLASS_COLOR_MANAGEMENT_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    grid = new QGridLayout();
    mainLayout->addLayout(grid, 1, 0, 1, 12);
    // Row 0 holds a3 and row 1 holds a2; columns 0, 2 and 4 take the red, green and blue captions,
    // with each spin one column to the right. For example, green a2 puts its label at (1, 2) and
    // its spin at (1, 3).
    struct
    {
        QSpinBox** spin;
        const char* caption;
        int row;
        int column;
        const char* toolTip;
    } const cells[6] = {
        {&redA3Spin, "Red a3: ", 0, 0, "Red a3 polynomial coefficient"},
        {&redA2Spin, "Red a2: ", 1, 0, "Red a2 polynomial coefficient"},
        {&greenA3Spin, "Green a3: ", 0, 2, "Green a3 polynomial coefficient"},
        {&greenA2Spin, "Green a2: ", 1, 2, "Green a2 polynomial coefficient"},
        {&blueA3Spin, "Blue a3: ", 0, 4, "Blue a3 polynomial coefficient"},
        {&blueA2Spin, "Blue a2: ", 1, 4, "Blue a2 polynomial coefficient"},
    };
    for (const auto& cell : cells)
    {
        QSpinBox* spin = new QSpinBox();
        // Each coefficient is a 16-bit word.
        spin->setRange(0, 65535);
        spin->setToolTip(QString::fromLatin1(cell.toolTip));
        grid->addWidget(new QLabel(QString::fromLatin1(cell.caption)), cell.row, cell.column);
        grid->addWidget(spin, cell.row, cell.column + 1);
        *cell.spin = spin;
    }
}

// Reads each spin, whose range is 0..65535, into the matching field.
CLASS_EDID::T_COLOR_MANAGEMENT CLASS_COLOR_MANAGEMENT_WIDGET::GetColorManagement() const
{
    CLASS_EDID::T_COLOR_MANAGEMENT data;
    data.redA3 = static_cast<Word>(redA3Spin->value());
    data.redA2 = static_cast<Word>(redA2Spin->value());
    data.greenA3 = static_cast<Word>(greenA3Spin->value());
    data.greenA2 = static_cast<Word>(greenA2Spin->value());
    data.blueA3 = static_cast<Word>(blueA3Spin->value());
    data.blueA2 = static_cast<Word>(blueA2Spin->value());
    return data;
}

void CLASS_COLOR_MANAGEMENT_WIDGET::SetColorManagement(const CLASS_EDID::T_COLOR_MANAGEMENT& data)
{
    redA3Spin->setValue(data.redA3);
    redA2Spin->setValue(data.redA2);
    greenA3Spin->setValue(data.greenA3);
    greenA2Spin->setValue(data.greenA2);
    blueA3Spin->setValue(data.blueA3);
    blueA2Spin->setValue(data.blueA2);
}
