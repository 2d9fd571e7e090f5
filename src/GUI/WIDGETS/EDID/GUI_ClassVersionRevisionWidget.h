#ifndef GUI_CLASSVERSIONREVISIONWIDGET_H
#define GUI_CLASSVERSIONREVISIONWIDGET_H

// Editor of the EDID structure version and revision (bytes 18-19): version 1,
// revision 3 or 4. The revision decides what other editors offer, so the
// editor does not switch on its own: a click on the other revision asks for
// it with SIGNAL_VersionChanged, the base-block pane confirms (or not) and
// answers through SLOT_UpdateButtonId. The editor keeps the id of the
// revision in force: 0 for "3", 1 for "4".

#include <QButtonGroup>
#include <QGridLayout>
#include <QString>
#include <QVersionNumber>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VERSION_REVISION_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_VERSION_REVISION_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_VERSION_REVISION_WIDGET() override;

    void InitWidget() override;

    // 1.3 when the radio "3" is checked, 1.4 otherwise.
    QVersionNumber GetVersion() const;
    // Checks "3" for a second segment of 3 and "4" for anything else; the id
    // in force stays and nothing is emitted.
    void SetVersion(const QVersionNumber& version);

signals:
    // A request to switch to revision version (3 or 4); onLoading marks a
    // switch made by loading an EDID, which the pane applies without asking.
    void SIGNAL_VersionChanged(SDWord version, Bool onLoading = false);

public slots:
    // Nothing when buttonId is the id in force; otherwise asks for revision
    // 4 (non-zero id) or 3 (id 0) and, while loading, takes the id at once.
    void SLOT_ChangeVersion(SDWord buttonId, Bool onLoading = false);
    // The pane's answer: true toggles the id in force, false changes nothing.
    void SLOT_UpdateButtonId(Bool versionChanged);

private:
    // A click on a revision radio (queued): asks for the revision when it is
    // not the one in force, without changing the id in force.
    void OnRevisionClicked(int id);

    QGridLayout* innerGrid;
    QButtonGroup* revisionGroup;
    SDWord currentButtonId;
};

#endif // GUI_CLASSVERSIONREVISIONWIDGET_H
