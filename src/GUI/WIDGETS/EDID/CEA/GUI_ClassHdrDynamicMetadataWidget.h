#ifndef GUI_CLASSHDRDYNAMICMETADATAWIDGET_H
#define GUI_CLASSHDRDYNAMICMETADATAWIDGET_H

// Editor of an HDR Dynamic Metadata Data Block: one page per supported
// metadata type (type, support-flags byte, optional field bytes), one page
// shown at a time, picked by number; Add and Delete. The entries never take
// more than the 30 bytes the block's length field leaves them.

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;

class CLASS_HDR_DYNAMIC_METADATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_HDR_DYNAMIC_METADATA_WIDGET(QWidget* parent);
    ~CLASS_HDR_DYNAMIC_METADATA_WIDGET() override;

    void InitWidget() override;

    // Deletes every row and empties the selector; emits nothing.
    void ClearAllWidgets();
    void GetHdrDynamicMetadata(QList<CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA>& list);
    void SetHdrDynamicMetadata(const QList<CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA>& list);

    // Bytes of entries the block holds: 31 payload bytes less the extended tag.
    static constexpr int MAX_ENTRY_BYTES = 30;
    // Optional field bytes a row lets the user type.
    static constexpr int MAX_TYPED_FIELD_BYTES = 13;

public slots:
    void SLOT_CreateSupportedHdrType();
    void SLOT_DeleteSupportedHdrType();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);

private:
    struct T_ROW
    {
        QWidget* page = nullptr;
        QComboBox* typeCombo = nullptr;
        QLineEdit* flagsEdit = nullptr;
        QLineEdit* fieldsEdit = nullptr;
        // The type last accepted, to step back from a refused change.
        int acceptedType = 0;
    };

    QWidget* CreateRow();
    // Bytes the row takes in the block: length byte, type code, flags
    // byte unless type 3, optional bytes.
    static int EntryBytes(int type, int fieldBytes);
    int RowBytes(const T_ROW& row) const;
    // Bytes of every row but the one at skip (-1: every row).
    int BytesOfRowsExcept(int skip) const;
    int IndexOfRow(const QWidget* page) const;
    void OnRowTypeChanged(QWidget* page, int type);

    QVBoxLayout* contentBox;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QList<T_ROW> rows;
    CLASS_KIT_PAGE_LIST* pageList;
    // Set while a list of records is shown: rows are made without the
    // byte check, the records being read from a block that held them.
    bool loading = false;
};

#endif // GUI_CLASSHDRDYNAMICMETADATAWIDGET_H
