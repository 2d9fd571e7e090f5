#ifndef GUI_CLASSTIMINGDATAWIDGET_H
#define GUI_CLASSTIMINGDATAWIDGET_H

// The form of one timing of a DisplayID timing block (a page of the timing
// list editors). Its layout depends on the timing type given at
// construction: 0 Type I, 1 Type II, 2 Type III, 4 Type V, 5 Type VI; any
// other value gives the Type I layout. The page holds no model record: the
// owning editor fills and reads its controls.

#include <QButtonGroup>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_TIMING_DATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_TIMING_DATA_WIDGET(const QString& title, int timingType, QWidget* parent = nullptr);
    ~CLASS_TIMING_DATA_WIDGET() override;

    int GetTimingType() const;
    // Stores the number only; the layout stays the one built.
    void SetTimingType(int timingType);
    bool IsInterlaced() const;
    void SetInterlaced(bool interlaced);
    bool IsPreferred() const;
    void SetPreferred(bool preferred);
    // The T_ASPECT_RATIO code of the aspect combo's current text.
    int GetAspectRatio() const;
    void SetAspectRatio(int code);
    int GetStereoMode() const;
    void SetStereoMode(int mode);
    bool IsReducedBlanking() const;
    void SetReducedBlanking(bool reducedBlanking);
    bool IsFractionalRate() const;
    void SetFractionalRate(bool fractionalRate);
    bool HasAdditionalInfo() const;
    void SetAdditionalInfo(bool additionalInfo);
    bool GetHPolarity() const;
    bool GetVPolarity() const;
    void SetHPolarity(bool positive);
    void SetVPolarity(bool positive);
    // The Type V timing formula: 0 checks "Reduced Blanking V2", any other
    // leaves it unchecked. A formula other than 0 and 1 is kept and given back
    // until the check changes; from then on the check gives 0 or 1, also when
    // it is set back as it was.
    void SetTimingFormula(int formula);
    int GetTimingFormula() const;
    // Bytes of this timing's descriptor in a Type VI block: 17 with the
    // "More Info" extras, else 14.
    int Type6DescriptorSize() const;

    // The spin boxes the owning editor reads and sets directly (null where the
    // layout has none).
    QDoubleSpinBox* PixelClockSpin() const { return pixelClockSpin; }
    QSpinBox* HorizontalActiveSpin() const { return horizontalActiveSpin; }
    QSpinBox* HorizontalBlankSpin() const { return horizontalBlankSpin; }
    QSpinBox* HorizontalFrontPorchSpin() const { return horizontalFrontPorchSpin; }
    QSpinBox* HorizontalSyncWidthSpin() const { return horizontalSyncWidthSpin; }
    QSpinBox* VerticalActiveSpin() const { return verticalActiveSpin; }
    QSpinBox* VerticalBlankSpin() const { return verticalBlankSpin; }
    QSpinBox* VerticalFrontPorchSpin() const { return verticalFrontPorchSpin; }
    QSpinBox* VerticalSyncWidthSpin() const { return verticalSyncWidthSpin; }
    QSpinBox* RefreshRateSpin() const { return refreshRateSpin; }
    QSpinBox* AspectMultiplierSpin() const { return aspectMultiplierSpin; }
    QSpinBox* VerticalImageBaseSizeSpin() const { return verticalImageBaseSizeSpin; }
    QSpinBox* SizeMultiplierSpin() const { return sizeMultiplierSpin; }
    QComboBox* AspectRatioCombo() const { return aspectRatioCombo; }
    QCheckBox* ReducedBlankingCheck() const { return reducedBlankingCheck; }

    // Bytes of the page's timing that no control shows (reserved bits and
    // codes): the page carries them from the load to the write.
    QByteArray GetKeptBytes() const { return keptBytes; }
    void SetKeptBytes(const QByteArray& bytes) { keptBytes = bytes; }
    // The bits (mask) of kept byte index that hold a code the control shows
    // only as another value (a reserved aspect code shown as "Not Defined"):
    // they are dropped as soon as the control changes, and stay dropped when
    // it is set back. Call it once the control shows the loaded value.
    void DropKeptBitsWhenChanged(QComboBox* combo, int index, Byte mask);
    void DropKeptBitsWhenChanged(QAbstractButton* button, int index, Byte mask);

public slots:
    void SLOT_ManageAdditionalType6Widgets(SDWord checkState);

private:
    QByteArray keptBytes;
    void InitTimingWidget(int type);
    void CreateTimingControls(int layout);
    void CreatePolarityButtons();
    void SetPolarityButtonStyle(QPushButton* button);
    void LayOutTypeI();
    void LayOutTypeII();
    void LayOutTypeIII();
    void LayOutTypeV();
    void LayOutTypeVI();
    QLabel* AddRow(int row, int side, const QString& caption, QWidget* control);
    void AddPolarityRows(int row);

    QGridLayout* pageGrid;
    int timingType;
    QCheckBox* interlacedCheck = nullptr;
    QCheckBox* preferredCheck = nullptr;
    QComboBox* aspectRatioCombo = nullptr;
    QComboBox* stereoCombo = nullptr;
    QCheckBox* reducedBlankingCheck = nullptr;
    QCheckBox* fractionalRateCheck = nullptr;
    QDoubleSpinBox* pixelClockSpin = nullptr;
    QSpinBox* horizontalActiveSpin = nullptr;
    QSpinBox* horizontalBlankSpin = nullptr;
    QSpinBox* horizontalFrontPorchSpin = nullptr;
    QSpinBox* horizontalSyncWidthSpin = nullptr;
    QSpinBox* verticalActiveSpin = nullptr;
    QSpinBox* verticalBlankSpin = nullptr;
    QSpinBox* verticalFrontPorchSpin = nullptr;
    QSpinBox* verticalSyncWidthSpin = nullptr;
    QSpinBox* refreshRateSpin = nullptr;
    QPushButton* verticalPlusButton = nullptr;
    QPushButton* verticalMinusButton = nullptr;
    bool verticalPolarity = false;
    QPushButton* horizontalPlusButton = nullptr;
    QPushButton* horizontalMinusButton = nullptr;
    bool horizontalPolarity = false;
    QButtonGroup* verticalPolarityGroup = nullptr;
    QButtonGroup* horizontalPolarityGroup = nullptr;
    QHBoxLayout* horizontalPolarityRow = nullptr;
    QHBoxLayout* verticalPolarityRow = nullptr;
    QCheckBox* additionalInfoCheck = nullptr;
    QSpinBox* aspectMultiplierSpin = nullptr;
    QSpinBox* verticalImageBaseSizeSpin = nullptr;
    QSpinBox* sizeMultiplierSpin = nullptr;
    QLabel* aspectMultiplierLabel = nullptr;
    QLabel* verticalImageBaseSizeLabel = nullptr;
    QLabel* sizeMultiplierLabel = nullptr;
    // Shows the aspect codes; a code the combo has no text for gets an item
    // of its own.
    CLASS_KIT_CODE_COMBO* aspectCodes = nullptr;
    // A loaded Type V formula other than 0 and 1, until the check changes.
    int keptFormula = -1;
    void DropKeptBits(int index, Byte mask);
};

#endif // GUI_CLASSTIMINGDATAWIDGET_H
