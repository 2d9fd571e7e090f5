#ifndef GUI_CLASSYCC420VIDEOWIDGET_H
#define GUI_CLASSYCC420VIDEOWIDGET_H

// Editor of one YCbCr 4:2:0 video data block (extended tag 14): one page per
// short video descriptor, a format of the CTA-861 table and its "Native"
// flag. Only VICs 1 to 64 can be marked native in the block: "Native" is
// disabled, and handed over clear, for a larger VIC.

#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;

class CLASS_YCC_420_VIDEO_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_YCC_420_VIDEO_WIDGET(QWidget* parent = nullptr);
    ~CLASS_YCC_420_VIDEO_WIDGET() override;

    void InitWidget() override;

    // Appends one record per page.
    void GetYcc420VideoData(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& ycc420VideoData);
    // Adds one page per record.
    void SetYcc420VideoData(const QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& ycc420VideoData);

public slots:
    void SLOT_CreateSvdWidget();
    void SLOT_DeleteSvdWidget();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);

private:
    typedef struct _SVD_PAGE
    {
        QWidget* container;
        QCheckBox* nativeCheckBox;
        QComboBox* formatComboBox;
    } T_SVD_PAGE;

    QVBoxLayout* rowArea;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QList<T_SVD_PAGE> pages;
    CLASS_KIT_PAGE_LIST* pageList;
};

#endif // GUI_CLASSYCC420VIDEOWIDGET_H
