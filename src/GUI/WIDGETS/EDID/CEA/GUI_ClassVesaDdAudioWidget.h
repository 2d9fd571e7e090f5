#ifndef GUI_CLASSVESADDAUDIOWIDGET_H
#define GUI_CLASSVESADDAUDIOWIDGET_H

// Audio section of the VESA display device block: three audio flags and the
// audio delay. A standalone form; it emits nothing.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_VESA_DD_AUDIO_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_AUDIO_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_AUDIO_WIDGET() override;

    void InitWidget() override;

    void GetVesaDdAudio(CLASS_EXTENSION_CEA_861::T_VESA_DD_AUDIO& audio);
    void SetVesaDdAudio(const CLASS_EXTENSION_CEA_861::T_VESA_DD_AUDIO& audio);

private:
    QGridLayout* gridLayout = nullptr;
    QCheckBox* audioOnVideoCheckBox = nullptr;
    QCheckBox* separateAudioCheckBox = nullptr;
    QCheckBox* audioOverrideCheckBox = nullptr;
    QLabel* audioDelayLabel = nullptr;
    QSpinBox* audioDelaySpinBox = nullptr;
};

#endif // GUI_CLASSVESADDAUDIOWIDGET_H
