#ifndef GUI_CLASSWIZARDVIDEOSETTINGS_H
#define GUI_CLASSWIZARDVIDEOSETTINGS_H

// Page 2 of the wizard, "Video Settings": pixel encoding, colour space, HDR
// and 3D, and the bandwidth check of the chosen format in that encoding.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageRecords.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_WIZARD_VIDEO_SETTINGS : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_WIZARD_VIDEO_SETTINGS(QWidget* parent = nullptr);

    void InitWidget();
    T_WIZARD_VIDEO_SETTINGS GetVideoSettings();
    // Shows the information icon exactly while the text is not empty.
    void SetInformationText(QString text);
    // "RGB 10-Bit", BT.709, no HDR, no 3D.
    void ResetPage();
    // 3D and the YCbCr 4:2:0 encodings are told for the preferred format's
    // CTA-861 short video descriptor: offered only for a CTA-861 format.
    // Not offered, the 3D box is unchecked and disabled and the 4:2:0
    // entries are disabled (a current 4:2:0 entry stays until the user
    // picks another one).
    void OfferCeaFormatChoices(Bool offered);
    QString GetInformationText() const { return informationLabel->text(); }

signals:
    void SIGNAL_ChangeInConfiguration(DWord pageType);

public slots:
    void SLOT_ColorSpaceChanged(SDWord buttonId);
    // True when the format fits the plug's interface in the chosen encoding.
    Bool SLOT_UpdatePixelEncodingList(const T_FORMAT_PARAMETERS* formatParam, SDWord interfaceType);
    void SetStyleSheetButton(QPushButton* button);

private:
    QGridLayout* grid;
    QComboBox* encodingCombo;
    QButtonGroup* colorSpaceButtons;
    QCheckBox* hdrCheckBox;
    QCheckBox* threeDCheckBox;
    QLabel* informationIcon;
    QLabel* informationLabel;
};

#endif // GUI_CLASSWIZARDVIDEOSETTINGS_H
