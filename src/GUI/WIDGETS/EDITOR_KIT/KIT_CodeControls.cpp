#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"

#include <cmath>

#include <QSignalBlocker>

// ---------------------------------------------------------------------------
// Code combo

CLASS_KIT_CODE_COMBO::CLASS_KIT_CODE_COMBO(QComboBox* combo, const QList<T_KIT_CODE_ITEM>& items)
    : QObject(combo), combo(combo)
{
    for (const T_KIT_CODE_ITEM& item : items)
    {
        combo->addItem(item.text, item.code);
    }
    // Once another item is chosen, the item added for a code no item carries
    // is gone: the code cannot be picked again. It stands last, so the rows
    // of the other items do not move.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                if (index >= 0 && !IsAddedItem(index))
                {
                    RemoveAddedItems();
                }
            });
}

bool CLASS_KIT_CODE_COMBO::IsAddedItem(int index) const
{
    return combo->itemData(index, Qt::UserRole + 1).toBool();
}

void CLASS_KIT_CODE_COMBO::RemoveAddedItems()
{
    // The current item stays the same, only its row may move: that is not a
    // change of the user's choice, so no signal is sent for it.
    const QSignalBlocker blocker(combo);
    for (int i = combo->count() - 1; i >= 0; --i)
    {
        if (i != combo->currentIndex() && IsAddedItem(i))
        {
            combo->removeItem(i);
        }
    }
}

int CLASS_KIT_CODE_COMBO::IndexOfCode(int code) const
{
    for (int i = 0; i < combo->count(); ++i)
    {
        const QVariant data = combo->itemData(i);
        if (data.isValid() && data.toInt() == code)
        {
            return i;
        }
    }
    return -1;
}

int CLASS_KIT_CODE_COMBO::GetCode(int fallback) const
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : fallback;
}

void CLASS_KIT_CODE_COMBO::SetReservedText(const std::function<QString(int)>& text)
{
    reservedText = text;
}

bool CLASS_KIT_CODE_COMBO::SetCode(int code)
{
    int index = IndexOfCode(code);
    const bool regular = index >= 0 && !IsAddedItem(index);
    if (index < 0)
    {
        // A code no item carries: an item of its own, marked as added, so
        // the code is shown and read back unchanged.
        const QString text = reservedText ? reservedText(code) : QStringLiteral("Reserved (%1)").arg(code);
        combo->addItem(text, code);
        index = combo->count() - 1;
        combo->setItemData(index, true, Qt::UserRole + 1);
    }
    combo->setCurrentIndex(index);
    // An item added for an earlier code is gone once a code no longer needs
    // it.
    RemoveAddedItems();
    return regular;
}

// ---------------------------------------------------------------------------
// Code radios

CLASS_KIT_CODE_RADIOS::CLASS_KIT_CODE_RADIOS(QObject* parent) : QObject(parent), group(new QButtonGroup(this))
{
    group->setExclusive(true);
    connect(group, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton* button, bool checked)
            {
                if (!checked)
                {
                    return;
                }
                keptCode.reset();
                const int index = radios.indexOf(button);
                if (index >= 0)
                {
                    emit SIGNAL_CodeChanged(codes.at(index));
                }
            });
}

void CLASS_KIT_CODE_RADIOS::Add(QAbstractButton* radio, int code)
{
    radios.append(radio);
    codes.append(code);
    group->addButton(radio);
}

QAbstractButton* CLASS_KIT_CODE_RADIOS::Radio(int code) const
{
    const int index = codes.indexOf(code);
    return index >= 0 ? radios.at(index) : nullptr;
}

int CLASS_KIT_CODE_RADIOS::GetCode(int fallback) const
{
    for (int i = 0; i < radios.size(); ++i)
    {
        if (radios.at(i)->isChecked())
        {
            return codes.at(i);
        }
    }
    return keptCode.value_or(fallback);
}

bool CLASS_KIT_CODE_RADIOS::HasCode() const
{
    if (keptCode.has_value())
    {
        return true;
    }
    for (QAbstractButton* radio : radios)
    {
        if (radio->isChecked())
        {
            return true;
        }
    }
    return false;
}

void CLASS_KIT_CODE_RADIOS::Clear()
{
    // An exclusive group never lets its last checked button go: open it
    // for the moment.
    group->setExclusive(false);
    for (QAbstractButton* radio : radios)
    {
        radio->setChecked(false);
    }
    group->setExclusive(true);
    keptCode.reset();
}

bool CLASS_KIT_CODE_RADIOS::SetCode(int code)
{
    QAbstractButton* radio = Radio(code);
    if (radio == nullptr)
    {
        Clear();
        keptCode = code;
        return false;
    }
    radio->setChecked(true);
    keptCode.reset();
    return true;
}

// ---------------------------------------------------------------------------
// Kept spins

CLASS_KIT_KEPT_SPIN::CLASS_KIT_KEPT_SPIN(QSpinBox* spin) : QObject(spin), spin(spin)
{
    connect(spin, &QSpinBox::valueChanged, this,
            [this](int)
            {
                if (!setting)
                {
                    kept.reset();
                }
            });
}

void CLASS_KIT_KEPT_SPIN::SetValue(qint64 value)
{
    setting = true;
    if (value < spin->minimum() || value > spin->maximum())
    {
        kept = value;
        spin->setValue(static_cast<int>(qBound(qint64(spin->minimum()), value, qint64(spin->maximum()))));
    }
    else
    {
        kept.reset();
        spin->setValue(static_cast<int>(value));
    }
    setting = false;
}

qint64 CLASS_KIT_KEPT_SPIN::GetValue() const
{
    return kept.has_value() ? *kept : spin->value();
}

CLASS_KIT_KEPT_DOUBLE_SPIN::CLASS_KIT_KEPT_DOUBLE_SPIN(QDoubleSpinBox* spin) : QObject(spin), spin(spin)
{
    connect(spin, &QDoubleSpinBox::valueChanged, this,
            [this](double)
            {
                if (!setting)
                {
                    kept.reset();
                }
            });
}

void CLASS_KIT_KEPT_DOUBLE_SPIN::SetValue(double value)
{
    setting = true;
    // A value the spin would round to another step is kept as well, so
    // that reading it back gives the very value that was loaded.
    const double scale = std::pow(10.0, spin->decimals());
    const bool outside = value < spin->minimum() || value > spin->maximum();
    const bool finer =
        std::fabs(std::round(value * scale) / scale - value) > 1e-12 * std::max(1.0, std::fabs(value));
    spin->setValue(value);
    if (outside || finer)
    {
        kept = value;
    }
    else
    {
        kept.reset();
    }
    setting = false;
}

double CLASS_KIT_KEPT_DOUBLE_SPIN::GetValue() const
{
    return kept.has_value() ? *kept : spin->value();
}
