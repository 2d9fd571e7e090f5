#ifndef GUI_CLASSVIDEOCAPABILITYWIDGET_H
#define GUI_CLASSVIDEOCAPABILITYWIDGET_H

// Editor of one video capability data block (extended tag 0): the
// quantization range flags QY and QS and the three over/underscan codes of
// the preferred, IT and CE formats. The block has a fixed size, so the
// editor never emits SIGNAL_ConfigurationChanged.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_VIDEO_CAPABILITY_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VIDEO_CAPABILITY_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VIDEO_CAPABILITY_WIDGET() override;

    void InitWidget() override;

    void GetVideoCapability(CLASS_EXTENSION_CEA_861::T_VIDEO_CAPABILITY& videoCapability);
    void SetVideoCapability(const CLASS_EXTENSION_CEA_861::T_VIDEO_CAPABILITY& videoCapability);

private:
    QGridLayout* gridLayout;
    QLabel* qyLabel;
    QLabel* qsLabel;
    QLabel* ptLabel;
    QLabel* itLabel;
    QLabel* ceLabel;
    QCheckBox* qyCheckBox;
    QCheckBox* qsCheckBox;
    QComboBox* ptComboBox;
    QComboBox* itComboBox;
    QComboBox* ceComboBox;
};

#endif // GUI_CLASSVIDEOCAPABILITYWIDGET_H
