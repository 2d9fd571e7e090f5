#ifndef GUI_CLASSVIDEODATAWIDGET_H
#define GUI_CLASSVIDEODATAWIDGET_H

// Editor of a Video Data Block: an ordered list of short video descriptors,
// each a VIC with its native flag. Formats are picked from the CEA-861
// table and added to the list; a "Native" check per entry, of which only the
// current entry's is shown.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VIDEO_DATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VIDEO_DATA_WIDGET(QWidget* parent);
    ~CLASS_VIDEO_DATA_WIDGET() override;

    // Lays out the controls and fills the format combo; run once by the
    // constructor after the frame's InitWidget.
    void InitBlockWidget();
    // Removes every entry and emits SIGNAL_ConfigurationChanged.
    void ClearList();

    // A block holds at most this many descriptors (5-bit length, one byte each).
    static constexpr int MAX_ENTRIES = 31;

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_ShowNative(QListWidgetItem* current, QListWidgetItem* previous);
    // Appends one record per entry, in row order (the list is not emptied).
    void GetVideoData(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& videoDataList);
    // Replaces the entries by one per record; emits nothing.
    void SetVideoData(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> videoDataList);

private:
    // Appends an entry; the native check starts hidden and unticked.
    QCheckBox* AppendEntry(const QString& text, const T_FORMAT_PARAMETERS& format, DWord vic);
    void RemoveAllEntries();

    QVBoxLayout* column;
    QLabel* svdLabel;
    QComboBox* formatCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* entryList;
    QList<QListWidgetItem*> entryItems;
    QList<T_FORMAT_PARAMETERS> entryFormats;
    QList<QCheckBox*> nativeChecks;
    // The VIC of each entry, kept apart from its format so that a VIC the
    // table lacks (whose format is empty) is saved with its own code.
    QList<DWord> entryVics;
};

#endif // GUI_CLASSVIDEODATAWIDGET_H
