#ifndef GUI_CLASSSPEAKERALLOCATIONWIDGET_H
#define GUI_CLASSSPEAKERALLOCATIONWIDGET_H

// Editor of a Speaker Allocation Data Block: twenty speaker flags and the
// four reserved bits after them exchanged as a fixed array; element k is bit
// k of the three payload bytes.

#include <array>

#include <QCheckBox>
#include <QGridLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_SPEAKER_ALLOCATION_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    static constexpr std::size_t SPEAKER_COUNT = 20;
    static constexpr std::size_t FLAG_COUNT = 24;
    typedef std::array<Bool, FLAG_COUNT> T_FLAGS;

    explicit CLASS_SPEAKER_ALLOCATION_WIDGET(QWidget* parent);
    ~CLASS_SPEAKER_ALLOCATION_WIDGET() override;

    void InitWidget() override;

    void GetSpeakerAllocation(T_FLAGS& speakerAllocation);
    void SetSpeakerAllocation(const T_FLAGS& speakerAllocation);

private:
    QGridLayout* innerGrid;
    std::array<QCheckBox*, SPEAKER_COUNT> speakerChecks;
    // Flags 20-23 as loaded: reserved, no check shows them.
    std::array<Bool, FLAG_COUNT - SPEAKER_COUNT> reservedFlags{};
};

#endif // GUI_CLASSSPEAKERALLOCATIONWIDGET_H
