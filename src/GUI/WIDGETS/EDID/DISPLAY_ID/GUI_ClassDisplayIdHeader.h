#ifndef GUI_CLASSDISPLAYIDHEADER_H
#define GUI_CLASSDISPLAYIDHEADER_H

// Editor of a DisplayID section header: version and revision, display product
// type and extension count. It holds no data block: the pane sets and reads
// the three values through the accessors.

#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QVersionNumber>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_DISPLAY_ID_HEADER : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_DISPLAY_ID_HEADER(QWidget* parent = nullptr);
    ~CLASS_DISPLAY_ID_HEADER() override;

    void InitBlockWidget();

    // (version, revision), each 0-15.
    QVersionNumber GetVersion() const;
    // Segment 0 to "Version", segment 1 to "Revision" (0 when missing).
    void SetVersion(const QVersionNumber& version);
    // The product type code 0-15 (-1 when none is shown).
    int GetProductType() const;
    // Codes 8-15, which have no name, show as "Reserved (n)"; a value outside
    // 0-15 leaves no item current.
    void SetProductType(int productType);
    int GetExtensionCount() const;
    // Clamped to 0-255.
    void SetExtensionCount(int count);

private:
    QGridLayout* editorGrid;
    QComboBox* productTypeCombo;
    QSpinBox* extensionCountSpin;
    QSpinBox* versionSpin;
    QSpinBox* revisionSpin;
    CLASS_KIT_CODE_COMBO* productTypeCodes;
};

#endif // GUI_CLASSDISPLAYIDHEADER_H
