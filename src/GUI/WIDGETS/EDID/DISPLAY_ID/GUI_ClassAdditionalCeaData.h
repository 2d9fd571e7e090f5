#ifndef GUI_CLASSADDITIONALCEADATA_H
#define GUI_CLASSADDITIONALCEADATA_H

// Editor of a DisplayID block of CTA-861 data blocks: the payload as
// hexadecimal text, kept as opaque bytes.

#include <QGridLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"

class CLASS_ADDITIONAL_CEA_DATA_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                      public T_KIT_DISPLAYID_FRAME<CLASS_ADDITIONAL_CEA_DATA_BLOCKS>
{
    Q_OBJECT

public:
    enum
    {
        // 248 bytes, the largest DisplayID payload.
        MAX_HEX_DIGITS = 496
    };

    CLASS_ADDITIONAL_CEA_DATA_GUI(CLASS_ADDITIONAL_CEA_DATA_BLOCKS* block, QWidget* parent = nullptr);
    ~CLASS_ADDITIONAL_CEA_DATA_GUI() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateAdditionalCeaData(CLASS_ADDITIONAL_CEA_DATA_BLOCKS* additionalCeaData);
    void SaveCurrentConfiguration();

private:
    QLineEdit* payloadEdit;
    QGridLayout* editorGrid = nullptr;
};

#endif // GUI_CLASSADDITIONALCEADATA_H
