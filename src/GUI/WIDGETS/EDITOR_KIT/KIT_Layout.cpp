/*
 * Builds the rows the editors repeat in their layouts. KitAddRevisionFlagsRows places its spins
 * through KitAddCaptionRow, so its rows share the caption-then-control columns of the other
 * caption rows.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

#include <QHBoxLayout>

QLabel* KitAddCaptionRow(QGridLayout* grid, int row, const QString& caption, QWidget* control, int column,
                         int captionSpan, int controlSpan)
{
    QLabel* label = new QLabel(caption);
    grid->addWidget(label, row, column, 1, captionSpan);
    if (control != nullptr)
    {
        // With the default spans the caption takes columns 0-1 and the control columns 2-3.
        grid->addWidget(control, row, column + captionSpan, 1, controlSpan);
    }
    return label;
}

void KitEnableWithCurrentRow(QAbstractButton* button, QListWidget* list)
{
    // Sets the state once for the list as it is now, then follows it; currentRow is -1 while the
    // list has no current row.
    button->setEnabled(list->currentRow() >= 0);
    QObject::connect(list, &QListWidget::currentRowChanged, button,
                     [button](int row) { button->setEnabled(row >= 0); });
}

void KitAddSelectorRow(QBoxLayout* layout, const QString& caption, QWidget* selector, QWidget* addButton,
                       QWidget* deleteButton)
{
    QHBoxLayout* row = new QHBoxLayout();
    row->addWidget(new QLabel(caption));
    row->addWidget(selector);
    row->addWidget(addButton);
    row->addWidget(deleteButton);
    layout->addLayout(row);
}

QLabel* KitMakeLabel(const QString& text, const char* styleSheet)
{
    QLabel* label = new QLabel(text);
    // A null pointer and an empty text both leave the label without a style sheet.
    if (styleSheet != nullptr && styleSheet[0] != '\0')
    {
        label->setStyleSheet(QString::fromLatin1(styleSheet));
    }
    return label;
}

int KitAddRevisionFlagsRows(QGridLayout* grid, int firstRow, QSpinBox** revision, int initialRevision,
                            QSpinBox** flags)
{
    int row = firstRow;
    if (revision != nullptr)
    {
        // A spin passed in is reused; only its range, value and place are set, so a caller can
        // hand over a spin it built.
        if (*revision == nullptr)
        {
            *revision = new QSpinBox();
        }
        // Three revision bits of header byte 1.
        (*revision)->setRange(0, 7);
        (*revision)->setValue(initialRevision);
        // row++ makes the return value the row after the last one added: firstRow 0 gives 2 with
        // both rows, 1 with the revision row alone.
        KitAddCaptionRow(grid, row++, QStringLiteral("Revision"), *revision);
    }
    if (flags != nullptr)
    {
        if (*flags == nullptr)
        {
            *flags = new QSpinBox();
        }
        // Five flag bits of header byte 1.
        (*flags)->setRange(0, 31);
        (*flags)->setValue(0);
        KitAddCaptionRow(grid, row++, QStringLiteral("Flags"), *flags);
    }
    return row;
}
