#ifndef KIT_CODECONTROLS_H
#define KIT_CODECONTROLS_H

// Controls that show a field's code, and the rule for a loaded code a
// control cannot show: it is kept and given back unchanged until the user
// changes that control. Nothing is silently replaced by a default, a -1 or
// a clamped value.

#include <functional>
#include <initializer_list>
#include <optional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QList>
#include <QObject>
#include <QSpinBox>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// One item of a code combo or one radio of a code group.
typedef struct _KIT_CODE_ITEM
{
    int code;
    QString text;
} T_KIT_CODE_ITEM;

// A combo box whose items carry codes (item data, Qt::UserRole). A code
// with no item is shown as an extra item "Reserved (n)" (or the text the
// reservedText function gives) that carries the code, so reading the combo
// gives it back until the user picks another item; then the extra item is
// gone, so the code cannot come back.
class CLASS_KIT_CODE_COMBO : public QObject
{
    Q_OBJECT

public:
    // Fills the combo with the items; the helper is a Qt child of the combo.
    CLASS_KIT_CODE_COMBO(QComboBox* combo, const QList<T_KIT_CODE_ITEM>& items);

    QComboBox* Combo() const { return combo; }
    // The code of the current item; fallback when there is none.
    int GetCode(int fallback = 0) const;
    // Makes the item of the code current, adding the reserved item when none
    // carries it; a reserved item added for an earlier code is removed.
    // Returns true when a regular item carries the code.
    bool SetCode(int code);
    // The text of the extra item for a code no item carries.
    void SetReservedText(const std::function<QString(int)>& reservedText);
    // Index of the item carrying the code, -1 when none.
    int IndexOfCode(int code) const;

private:
    bool IsAddedItem(int index) const;
    // Removes every added item except the current one.
    void RemoveAddedItems();

    QComboBox* combo;
    std::function<QString(int)> reservedText;
};

// Exclusive radio buttons that carry codes. A code no radio carries leaves
// every radio unchecked and is kept: GetCode gives it back until the user
// checks a radio.
class CLASS_KIT_CODE_RADIOS : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_KIT_CODE_RADIOS(QObject* parent);

    // Adds a radio with its code (the radio's owner stays its Qt parent).
    void Add(QAbstractButton* radio, int code);
    QAbstractButton* Radio(int code) const;
    QList<QAbstractButton*> Radios() const { return radios; }
    QButtonGroup* Group() const { return group; }

    // The checked radio's code, else the kept code, else fallback.
    int GetCode(int fallback) const;
    // True when a radio is checked or a code is kept.
    bool HasCode() const;
    // Checks the radio of the code; a code of no radio unchecks all and is
    // kept. Returns true when a radio carries the code.
    bool SetCode(int code);
    // Unchecks all radios and forgets the kept code.
    void Clear();

signals:
    // A radio was checked (by the user or by SetCode).
    void SIGNAL_CodeChanged(int code);

private:
    QButtonGroup* group;
    QList<QAbstractButton*> radios;
    QList<int> codes;
    std::optional<int> keptCode;
};

// A spin box for a field whose range may be wider than the spin's: a loaded
// value the spin cannot show is kept (the spin shows the nearest value) and
// given back until the user changes the spin.
class CLASS_KIT_KEPT_SPIN : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_KIT_KEPT_SPIN(QSpinBox* spin);

    QSpinBox* Spin() const { return spin; }
    void SetValue(qint64 value);
    qint64 GetValue() const;
    bool IsKept() const { return kept.has_value(); }

private:
    QSpinBox* spin;
    std::optional<qint64> kept;
    bool setting = false;
};

// The same for a double spin box (values compared at its decimals).
class CLASS_KIT_KEPT_DOUBLE_SPIN : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_KIT_KEPT_DOUBLE_SPIN(QDoubleSpinBox* spin);

    QDoubleSpinBox* Spin() const { return spin; }
    void SetValue(double value);
    double GetValue() const;
    bool IsKept() const { return kept.has_value(); }

private:
    QDoubleSpinBox* spin;
    std::optional<double> kept;
    bool setting = false;
};

#endif // KIT_CODECONTROLS_H
