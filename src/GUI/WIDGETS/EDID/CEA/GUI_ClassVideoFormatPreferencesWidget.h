#ifndef GUI_CLASSVIDEOFORMATPREFERENCESWIDGET_H
#define GUI_CLASSVIDEOFORMATPREFERENCESWIDGET_H

// Editor of one video format preference data block (extended tag 13): one
// page per short video reference, naming either a CTA-861 format by its VIC
// or a detailed timing descriptor by its number. A code the format table
// lacks is kept and written back unchanged.

#include <QBitArray>
#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;

class CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET() override;

    void InitWidget() override;

    // Appends to vics and dtdIndexes; isDtd is replaced (one bit per page).
    void GetVideoFormatPreferences(QList<T_FORMAT_PARAMETERS>& vics, QList<SDWord>& dtdIndexes,
                                   QBitArray& isDtd);
    // Adds one page per bit of isDtd that still has its entry.
    void SetVideoFormatPreferences(const QList<T_FORMAT_PARAMETERS>& vics, const QList<SDWord>& dtdIndexes,
                                   const QBitArray& isDtd);

public slots:
    void SLOT_CreateSvrWidget();
    void SLOT_DeleteSvrWidget();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);
    void SLOT_ChangeSvrType();

private:
    typedef struct _SVR_PAGE
    {
        QWidget* container;
        QRadioButton* vicRadioButton;
        QRadioButton* dtdRadioButton;
        QComboBox* formatComboBox;
        QSpinBox* dtdIndexSpinBox;
    } T_SVR_PAGE;

    QVBoxLayout* rowArea;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QList<T_SVR_PAGE> pages;
    CLASS_KIT_PAGE_LIST* pageList;
};

#endif // GUI_CLASSVIDEOFORMATPREFERENCESWIDGET_H
