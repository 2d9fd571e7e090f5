#ifndef BACKEND_CLASSBACKENDADVANCEDMODE_H
#define BACKEND_CLASSBACKENDADVANCEDMODE_H

// The advanced mode's back-end: fills the advanced pane from an EDID or from
// the wizard's configuration, rebuilds the EDID bytes from the pane, checks
// that they fit their blocks and saves them.
//
// Every rebuild starts from fixed templates and passes every edited editor's
// values through the data model; a loaded block whose editor is not built
// yet, or is built and not edited, is written as it was loaded (opening a
// row is never an edit). Its bodies are
// spread over the sources named after this one: ...Steps (the per-kind
// steps), ...Load, ...LoadReport (what will not be saved as it was),
// ...Assembly, and the main one (space checks and save).

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardConfiguration.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ABSTRACT_EXTENSION;
class CLASS_EXTENSION_CEA_861;
class CLASS_EXTENSION_DISPLAY_ID;
class CLASS_ADVANCED_CEA_WIDGET;
class CLASS_ADVANCED_DISPLAYID_WIDGET;

class CLASS_BACKEND_ADVANCED_MODE : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_BACKEND_ADVANCED_MODE(QObject* parent = nullptr);
    ~CLASS_BACKEND_ADVANCED_MODE() override;

    // The pane every later operation reads or fills; not owned.
    void SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget);
    // Clears the pane and fills it from the EDID, used only during the call.
    // What the editors cannot carry is told to the user once, in one message
    // (see GetLoadLosses).
    void LoadEdid(const CLASS_EDID& edid);
    // The second half of LoadEdid: one extension per CEA-861 or DisplayID
    // object, with one editor per block the editors can show.
    void LoadExtensions(const QList<CLASS_ABSTRACT_EXTENSION*>& extensions);
    // Clears the given pane and fills it with what the wizard's generator
    // builds from the configuration (the caller's copy).
    void LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget, T_WIZARD_CONFIGURATION* configuration);

    // The 128-byte base block rebuilt from the base-block pane.
    QByteArray GetBaseBlockData();
    // 128 bytes per CEA-861 pane, in creation order; sets the CEA fit flag.
    // asEdited: as if every built editor had been edited.
    QByteArray GetCeaExtensionsData(Bool asEdited = false);
    // 128 bytes per DisplayID pane, in creation order; sets the DisplayID fit
    // flag.
    QByteArray GetDisplayIdExtensionsData(Bool asEdited = false);
    // The bytes rebuilt from the pane: base block, CEA-861 extensions, then
    // DisplayID extensions.
    QByteArray GetEdidData();
    // The same, with every built editor's own bytes, as if each had been
    // edited: what the editors themselves give back (for checks of the
    // editors; the blocks not built are written as loaded).
    QByteArray GetEditorsData();
    // The same with every extension's frame rebuilt from its header and
    // rows, the rows still held: what an edit of each extension writes of
    // the parts the user did not change (the load message tells how it
    // differs from GetEdidData).
    QByteArray GetRebuiltData();
    // True when every CEA-861 (DisplayID) extension fits its block and there
    // are at most four of them. Each check assembles afresh.
    Bool CheckCeaSpace();
    Bool CheckDisplayIdSpace();
    // Asks for a path and writes GetEdidData there; true only when the file
    // was written. A cancelled dialog, a refused extension or a failed write
    // give false; a failure is shown and leaves any old file as it was.
    Bool SaveEdid();

    // The parts of the last loaded EDID that will not be saved as they were,
    // one line each; empty when everything is carried.
    QStringList GetLoadLosses() const { return loadLosses; }
    // The parts of the last loaded EDID that their editors cannot show
    // whole: they are saved as they were loaded until the user edits them.
    QStringList GetLoadHeldParts() const { return loadHeld; }
    // The parts of the last loaded EDID that no editor shows (blocks without
    // an editor, an extension's revision or padding that a rebuild does not
    // write so): saved as they were until the user edits the extension
    // that holds them.
    QStringList GetLoadKeptUntilExtensionEdited() const { return loadFrame; }
    // One line when the file held the EDID more than once (a dump that read
    // past the end of the display's memory); the copy is not loaded.
    QString GetLoadCopyNote() const { return loadCopy; }

signals:
    // A file was written; its name without directory.
    void SIGNAL_ChangeFileName(QString fileName);

private:
    // LoadEdid, with or without the report of what the editors cannot carry.
    void LoadEdid(const CLASS_EDID& edid, Bool report);
    void LoadCeaExtension(CLASS_EXTENSION_CEA_861* extension, SDWord position, SDWord index, SDWord number);
    void LoadDisplayIdExtension(CLASS_EXTENSION_DISPLAY_ID* extension, SDWord position, SDWord index,
                                SDWord number);
    // How an extension is assembled: as it is saved (an extension nobody
    // edited gives the bytes it was loaded from), as an edit of it rebuilds
    // it (its frame from the header and rows, every row still held), or as
    // if every built editor had been edited.
    enum T_ASSEMBLY
    {
        ASSEMBLE_SAVED,
        ASSEMBLE_REBUILT,
        ASSEMBLE_EDITORS
    };
    // The base block; asEdited: as if every built page had been edited.
    QByteArray AssembleBase(Bool asEdited);
    QByteArray AssembleCea(CLASS_ADVANCED_CEA_WIDGET* pane, Bool& fits, T_ASSEMBLY mode);
    QByteArray AssembleDisplayId(CLASS_ADVANCED_DISPLAYID_WIDGET* pane, Bool& fits, T_ASSEMBLY mode);
    // What an edit of each loaded extension would not write as it was
    // loaded, told at the load (loadFrame).
    void DescribeRebuiltExtensions();
    // Compares what the editors give back with what the load read and tells
    // the user, once, what will not be saved as it was.
    void ReportLoadLosses(quint64 load);

    // The main widget replaces its pane with deleteLater: a pane that is
    // gone reads as null, never as a dangling pointer.
    QPointer<CLASS_ADVANCED_MODE_WIDGET> advancedWidget;
    QString savePath;
    Bool ceaFits;
    Bool displayIdFits;
    QSettings settings;
    QStringList loadLosses;
    QStringList loadHeld;
    QStringList loadFrame;
    QString loadCopy;
    // The bytes of the base block that a line of the load message already
    // tells of (version, extension count).
    QList<int> loadToldBaseBytes;
    // The loaded extensions in pane order, CEA-861 ones by their place in
    // the file, DisplayID ones by minus their place.
    QList<int> loadedExtensionNumbers;
    // The loaded bytes as the editors would save them unchanged: base block,
    // CEA-861 blocks, DisplayID blocks.
    QByteArray loadedBytes;
    quint64 loadNumber = 0;
};

#endif // BACKEND_CLASSBACKENDADVANCEDMODE_H
