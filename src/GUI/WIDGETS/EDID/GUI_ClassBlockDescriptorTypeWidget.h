#ifndef GUI_CLASSBLOCKDESCRIPTORTYPEWIDGET_H
#define GUI_CLASSBLOCKDESCRIPTORTYPEWIDGET_H

// Host of one of the base block's four 18-byte descriptor slots: "Detailed
// Timing" or "Display" with one of eleven display descriptor kinds, one
// sub-editor per kind of which only the chosen one is visible, and a getter
// and a setter per kind that forward to its sub-editor.
//
// The display descriptor kinds' sub-editors are built when first needed (the
// kind is shown, set or read): a slot uses one kind, and building the ten
// for each of the four slots would make most of the base-block pane. A
// sub-editor built later takes its place in the layout and the tab order as
// if it had been built with the host; until then it reads as a new one.
//
// A display descriptor of a kind no editor covers (manufacturer-specific
// tags 00h-0Fh, reserved tags) is held as its 18 bytes and given back
// unchanged until the user chooses another kind.

#include <QAbstractButton>
#include <QBitArray>
#include <QButtonGroup>
#include <QByteArray>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_DETAILED_TIMING_WIDGET;
class CLASS_PRODUCT_SERIAL_NUMBER_WIDGET;
class CLASS_ALPHANUMERIC_DATA_STRING_WIDGET;
class CLASS_RANGE_LIMITS_WIDGET;
class CLASS_PRODUCT_NAME_WIDGET;
class CLASS_COLOR_POINT_DATA_WIDGET;
class CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET;
class CLASS_COLOR_MANAGEMENT_WIDGET;
class CLASS_CVT_TIMINGS_CODE_WIDGET;
class CLASS_ESTABLISHED_TIMING_III_WIDGET;
class CLASS_DUMMY_DESCRIPTOR_WIDGET;

class CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    // blockIndex: the slot 0-3 the host stands for.
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(const QString& title, int blockIndex, QWidget* parent);
    ~CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET() override;

    void InitWidget() override;

    Bool IsDetailedTimingSelected() const;
    void SetDetailedTimingSelected(Bool isDetailedTiming);
    // The checked kind (ids of CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE); 10 while
    // an unknown descriptor is held; -1 when no kind is checked.
    int GetDisplayDescriptorType() const;
    // Checks the kind radio of the id; an id of no radio changes nothing.
    void SetDisplayDescriptorType(int id);
    // Stores the EDID 1.4 flag. The three kinds only EDID 1.4 defines are
    // enabled only while "Display" is checked and the flag is true. When the
    // EDID turns 1.3 while this host holds such a kind, the host moves to
    // "Unused" and the user is told (one message for every host moved at
    // once). The range limits editor takes the version's limits; the user
    // is told when that changed what a slot showing them holds.
    void SetEdid14Enabled(Bool isEdid14);
    // Disables (true) or enables (false) the "Display" radio.
    void DisableDisplayDescriptor(Bool disable);

    // An unknown display descriptor: its 18 bytes are kept and given back by
    // GetUnknownDescriptor until the user or a setter chooses a kind. 18
    // zero bytes (what an unused slot is written as) choose "Unused" instead.
    void SetUnknownDescriptor(const QByteArray& descriptor);
    Bool HasUnknownDescriptor() const;
    // The held 18 bytes; empty when none is held.
    QByteArray GetUnknownDescriptor() const;

    // The 18 bytes a display descriptor of a known kind was loaded from, held
    // for the save: given back while the host still shows the kind checked
    // when they were set (else empty). While the editor still gives what they
    // decode to, they are written back as they were (padding and reserved
    // bytes no control shows included).
    void SetLoadedDescriptor(const QByteArray& descriptor);
    QByteArray GetLoadedDescriptor() const;

    // Forwarders to the sub-editors; a getter reads its sub-editor whether or
    // not its kind is chosen.
    T_DETAILED_TIMING GetDetailedTiming() const;
    void SetDetailedTiming(const T_DETAILED_TIMING& timing);
    QString GetSerialNumber() const;
    void SetSerialNumber(const QString& text);
    QString GetDataString() const;
    void SetDataString(const QString& text);
    CLASS_EDID::T_RANGE_LIMITS GetRangeLimits() const;
    void SetRangeLimits(const CLASS_EDID::T_RANGE_LIMITS& limits);
    QString GetProductName() const;
    void SetProductName(const QString& text);
    QList<CLASS_EDID::T_COLOR_POINT> GetColorPointData() const;
    void SetColorPointData(const QList<CLASS_EDID::T_COLOR_POINT>& points);
    QList<CLASS_EDID::T_STANDARD_TIMING> GetStandardTimings() const;
    void SetStandardTimings(const QList<CLASS_EDID::T_STANDARD_TIMING>& timings);
    CLASS_EDID::T_COLOR_MANAGEMENT GetColorManagement() const;
    void SetColorManagement(CLASS_EDID::T_COLOR_MANAGEMENT data);
    QList<CLASS_EDID::T_CVT_CODE> GetCvtTimingCodes() const;
    void SetCvtTimingCodes(const QList<CLASS_EDID::T_CVT_CODE>& codes);
    QBitArray GetEstablishedTimingsIII() const;
    void SetEstablishedTimingsIII(const QBitArray& timings);
    QString GetDummyDescriptor() const;
    void SetDummyDescriptor(const QString& data);

private:
    void OnBlockKindToggled(QAbstractButton* button, bool checked);
    void OnDescriptorTypeToggled(QAbstractButton* button, bool checked);
    // The kind radios' enabled states from "Display" and the 1.4 flag.
    void UpdateKindRadios();
    // Shows the sub-editor of the checked choice, hides the others.
    void UpdateVisibleEditor();
    static bool IsEdid14Kind(int id);
    // The sub-editor of kind id 0-9, built on first use.
    CLASS_ABSTRACT_EDID_WIDGET* KindEditor(int id) const;
    // Moves the widgets of the kind editor just built to their place in the
    // tab order.
    void PlaceInTabOrder(int id) const;
    template <class EDITOR> EDITOR* KindEditorAs(int id) const
    {
        return static_cast<EDITOR*>(KindEditor(id));
    }

    int blockIndex;
    Bool isEdid14;
    QByteArray unknownDescriptor;
    QByteArray loadedDescriptor;
    int loadedKind;
    QHBoxLayout* boxLayout;
    QRadioButton* detailedTimingRadio;
    QRadioButton* displayRadio;
    QButtonGroup* blockKindGroup;
    QList<QRadioButton*> kindRadios;
    QButtonGroup* kindGroup;
    QLabel* unknownLabel;
    CLASS_DETAILED_TIMING_WIDGET* detailedTimingEditor;
    // The kind editors by kind id 0-9 (none for "Unused"); null until built.
    mutable QList<CLASS_ABSTRACT_EDID_WIDGET*> kindEditors;
};

#endif // GUI_CLASSBLOCKDESCRIPTORTYPEWIDGET_H
