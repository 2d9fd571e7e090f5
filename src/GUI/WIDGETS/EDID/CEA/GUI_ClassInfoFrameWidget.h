#ifndef GUI_CLASSINFOFRAMEWIDGET_H
#define GUI_CLASSINFOFRAMEWIDGET_H

// Editor of one InfoFrame data block (extended tag 32): the InfoFrame
// processing descriptor (additional VSIF count and payload) and one page per
// short InfoFrame descriptor (type, payload and, for a vendor-specific one,
// the IEEE OUI). An Add or an edit that would make the block longer than 31
// bytes is refused with a message; a vendor-specific OUI is always handed
// over as three bytes.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;
class CLASS_KIT_CODE_COMBO;

class CLASS_INFOFRAME_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_INFOFRAME_WIDGET(QWidget* parent = nullptr);
    ~CLASS_INFOFRAME_WIDGET() override;

    void InitWidget() override;

    // Appends to the record's lists.
    void GetInfoFrame(CLASS_EXTENSION_CEA_861::T_INFOFRAME& infoFrame);
    // Adds one page per descriptor.
    void SetInfoFrame(const CLASS_EXTENSION_CEA_861::T_INFOFRAME& infoFrame);

public slots:
    void SLOT_CreateSidWidget();
    void SLOT_DeleteSidWidget();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);
    void UpdateOuiVisibility();

private:
    typedef struct _SID_PAGE
    {
        QWidget* container;
        QComboBox* typeComboBox;
        QLineEdit* payloadLineEdit;
        QLineEdit* ouiLineEdit;
        QLabel* ouiLabel;
        CLASS_KIT_CODE_COMBO* typeCodes;
    } T_SID_PAGE;

    int BlockPayloadSize() const;
    void WatchSize(QLineEdit* edit);
    void WatchType(const T_SID_PAGE& page);

    QGridLayout* editorGrid;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QSpinBox* vsifCountSpinBox;
    QLineEdit* processingPayloadLineEdit;
    QList<T_SID_PAGE> pages;
    CLASS_KIT_PAGE_LIST* pageList;
    int lastPayloadSize;
    bool loading;
    // The reserved bits 4-0 of the loaded processing descriptor header; no
    // control shows them.
    int processingReserved;
};

#endif // GUI_CLASSINFOFRAMEWIDGET_H
