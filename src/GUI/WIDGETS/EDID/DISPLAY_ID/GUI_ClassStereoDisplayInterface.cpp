/*
 * Edits a DisplayID Stereo Display Interface block through three parts: a timing support combo, a
 * method combo whose choice rebuilds a box of method parameters, and, for support values 1 and 3,
 * a box of timing code groups, each with a code type, a format picker and a code list. PayloadSize
 * counts the block's bytes from shownParameterBytes and the groups, and each add is checked
 * against it before it runs. SLOT_UpdateStereoDisplayInterface fills the controls with loading
 * set. SaveCurrentConfiguration packs them into T_STEREO_DISPLAY_INTERFACE_DATA, plus a QWord of
 * parameter bytes with the lowest byte first. Rebuilding a box deletes it and sets the pointers to
 * its controls to null.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Icons.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// Payload bytes a DisplayID data block may carry.
const int PAYLOAD_LIMIT = 248;
// A code group's count has 5 bits.
const int MAX_CODES_PER_GROUP = 31;
// The method combo's last regular item stands for this method code.
const int PROPRIETARY_METHOD = 255;
// The combo index of "Proprietary" in StereoInterfaceMethodNames, the eighth of its eight names;
// MethodBoxName and ShowMethodParameters work with this index, not with code 255.
const int PROPRIETARY_INDEX = 7;

// Method codes 0 to 5, each equal to its combo index; the "Reserved" item at index 6 is given code
// 6.
enum
{
    METHOD_FIELD_SEQUENTIAL = 0,
    METHOD_SIDE_BY_SIDE = 1,
    METHOD_PIXEL_INTERLEAVED = 2,
    METHOD_DUAL_INTERFACE = 3,
    METHOD_MULTI_VIEW = 4,
    METHOD_STACKED_FRAME = 5
};

// The index of a name is its timing support value; ShowTimingCodeArea and SaveCurrentConfiguration
// treat only 1 and 3 as carrying timing codes.
const QStringList& StereoTimingSupportNames()
{
    static const QStringList names = {
        QStringLiteral("3D capability"),
        QStringLiteral("3D capability & Timing Code listed as part of this block"),
        QStringLiteral("All listed timing in any of timing block"),
        QStringLiteral("Only Timing Code listed as part of this block")};
    return names;
}

const QStringList& StereoInterfaceMethodNames()
{
    static const QStringList names = {QStringLiteral("Field Sequential Stereo"),
                                      QStringLiteral("Side-by-side Stereo"),
                                      QStringLiteral("Pixel Interleaved Stereo"),
                                      QStringLiteral("Dual Interface, Left and Right Separate"),
                                      QStringLiteral("Multi-view"),
                                      QStringLiteral("Stacked Frame Stereo"),
                                      QStringLiteral("Reserved"),
                                      QStringLiteral("Proprietary")};
    return names;
}

// The index of each name is its mirroring code, 0 to 3, as ShowMethodParameters builds the combo.
const QStringList& StereoMirroringNames()
{
    static const QStringList names = {QStringLiteral("no mirroring"), QStringLiteral("left/right mirrored"),
                                      QStringLiteral("top/bottom mirrored"), QStringLiteral("Reserved")};
    return names;
}

// The index of each name is a group's code type; SaveCurrentConfiguration stores the combo index
// as the type, and a load masks the type to two bits before choosing it.
const QStringList& StereoTimingCodeTypeNames()
{
    static const QStringList names = {QStringLiteral("DMT Timing"), QStringLiteral("CEA Timing"),
                                      QStringLiteral("HDMI Timing"), QStringLiteral("Reserved")};
    return names;
}

// The name of a method in its parameter box's title, by method combo index.
QString MethodBoxName(int methodIndex)
{
    // Takes a combo index, so index 6 and any index beyond 7 fall to the default and are named
    // "Reserved".
    switch (methodIndex)
    {
    case METHOD_FIELD_SEQUENTIAL:
        return QStringLiteral("Field Sequential");
    case METHOD_SIDE_BY_SIDE:
        return QStringLiteral("Side-by-side");
    case METHOD_PIXEL_INTERLEAVED:
        return QStringLiteral("Pixel Interleaved");
    case METHOD_DUAL_INTERFACE:
        return QStringLiteral("Dual Interface, Left and Right Separate");
    case METHOD_MULTI_VIEW:
        return QStringLiteral("Multi-view");
    case METHOD_STACKED_FRAME:
        return QStringLiteral("Stacked Frame");
    case PROPRIETARY_INDEX:
        return QStringLiteral("Proprietary");
    default:
        return QStringLiteral("Reserved");
    }
}

// Takes byte index bytes up from the low end; for parameters 0x0302, index 0 gives 0x02 and index
// 1 gives 0x03.
int ByteOf(QWord parameters, int index)
{
    return static_cast<int>((parameters >> (8 * index)) & 0xFF);
}
} // namespace

CLASS_STEREO_DISPLAY_INTERFACE_GUI::CLASS_STEREO_DISPLAY_INTERFACE_GUI(CLASS_STEREO_DISPlAY_INTERFACE* block,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Stereo Display Interface"), parent),
      T_KIT_DISPLAYID_FRAME(block), timingSupportCombo(new QComboBox()), methodCombo(new QComboBox())
{
    InitWidget();
    InitBlockWidget();
}

CLASS_STEREO_DISPLAY_INTERFACE_GUI::~CLASS_STEREO_DISPLAY_INTERFACE_GUI() = default;

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::InitBlockWidget()
{
    // ShowMethodParameters and ShowTimingCodeArea insert their boxes at positions 2 and 3 of this
    // layout, which count on the three grids being added here in this order.
    mainBlockLayout = new QVBoxLayout();
    QGridLayout* revisionGrid = new QGridLayout();
    AddHeaderRows(revisionGrid, 1, false);
    mainBlockLayout->addLayout(revisionGrid);
    QGridLayout* supportGrid = new QGridLayout();
    KitAddCaptionRow(supportGrid, 0, QStringLiteral("3D Stereo Timing Support"), timingSupportCombo);
    mainBlockLayout->addLayout(supportGrid);
    QGridLayout* methodGrid = new QGridLayout();
    KitAddCaptionRow(methodGrid, 0, QStringLiteral("Stereo Interface Method Code"), methodCombo);
    mainBlockLayout->addLayout(methodGrid);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);

    timingSupportCombo->addItems(StereoTimingSupportNames());
    QList<T_KIT_CODE_ITEM> methods;
    for (int index = 0; index < StereoInterfaceMethodNames().size(); ++index)
    {
        // Every item but "Proprietary" keeps its index as its code, so the list maps 0 to 6
        // straight through and 7 to 255.
        methods.append({index == PROPRIETARY_INDEX ? PROPRIETARY_METHOD : index,
                        StereoInterfaceMethodNames().at(index)});
    }
    methodCodes = new CLASS_KIT_CODE_COMBO(methodCombo, methods);
    methodCombo->setCurrentIndex(0);

    // These run before the connections below, so building the first parameter box and leaving out
    // the timing code box emit nothing.
    ShowMethodParameters(0);
    ShowTimingCodeArea(0);

    // Direct: a load that changes them rebuilds the boxes before it fills
    // them. A change by the user that changes the block's size is told.
    connect(timingSupportCombo, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                // For example, going from support 1 with two groups of three codes each to support
                // 0 removes both groups, so the size drops by 8 bytes and the change is told.
                const int before = PayloadSize();
                ShowTimingCodeArea(index);
                if (!loading && PayloadSize() != before)
                    emit SIGNAL_ConfigurationChanged();
            });
    connect(methodCombo, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                const int before = PayloadSize();
                ShowMethodParameters(index);
                if (!loading && PayloadSize() != before)
                    emit SIGNAL_ConfigurationChanged();
            });
}

// Returns the code behind the chosen item, so "Proprietary" gives 255 rather than its index 7.
int CLASS_STEREO_DISPLAY_INTERFACE_GUI::MethodCode() const
{
    return methodCodes->GetCode(0);
}

int CLASS_STEREO_DISPLAY_INTERFACE_GUI::PayloadSize() const
{
    // Method byte count, method code, its parameters, then one byte per code
    // group and one per code.
    int size = 2 + shownParameterBytes;
    for (const T_TIMING_CODE_GROUP& group : groups)
        size += 1 + static_cast<int>(group.codes.size());
    return size;
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::Refuse(const QString& reason)
{
    // Shows a warning with this widget's title and changes nothing; each add that goes over a
    // limit calls it before returning.
    DialogsTell(window(), QMessageBox::Warning, GetTitle(), reason);
}

// Must be called after the new parameterBox exists, since the radio group is created with that box
// as its parent; the first radio stands for code 0 and the second for code 1.
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::AddEyeRadios(QVBoxLayout* layout, const QString& first,
                                                      const QString& second, int checkedCode)
{
    firstRadio = new QRadioButton(first);
    secondRadio = new QRadioButton(second);
    eyeRadios = new CLASS_KIT_CODE_RADIOS(parameterBox);
    eyeRadios->Add(firstRadio, 0);
    eyeRadios->Add(secondRadio, 1);
    eyeRadios->SetCode(checkedCode);
    layout->addWidget(firstRadio);
    layout->addWidget(secondRadio);
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::ShowMethodParameters(int methodIndex)
{
    // The old box is taken out of the layout and hidden at once, then deleted later, so the
    // controls inside it stay alive until control returns to the event loop.
    if (parameterBox != nullptr)
    {
        mainBlockLayout->removeWidget(parameterBox);
        parameterBox->hide();
        parameterBox->deleteLater();
    }
    // The controls of the previous method go with its box.
    firstRadio = nullptr;
    secondRadio = nullptr;
    eyeRadios = nullptr;
    mirroringCombo = nullptr;
    mirroringCodes = nullptr;
    numberOfViewsSpin = nullptr;
    interleavingSpin = nullptr;
    keptViews = nullptr;
    pixelPatternSpins.clear();

    parameterBox = new QGroupBox(QStringLiteral("Stereo Interface Method : ") + MethodBoxName(methodIndex));
    auto* layout = new QVBoxLayout(parameterBox);
    switch (methodIndex)
    {
    case METHOD_FIELD_SEQUENTIAL:
        AddEyeRadios(layout, QStringLiteral("Transmission on a right-eye image"),
                     QStringLiteral("Transmission on a left-eye image"), 0);
        break;
    case METHOD_SIDE_BY_SIDE:
        AddEyeRadios(layout, QStringLiteral("Left Half represent right eye view"),
                     QStringLiteral("Left Half represent left eye view"), 0);
        break;
    case METHOD_STACKED_FRAME:
        AddEyeRadios(layout, QStringLiteral("Top Half represent right eye view"),
                     QStringLiteral("Top Half represent left eye view"), 0);
        break;
    case METHOD_DUAL_INTERFACE:
    {
        AddEyeRadios(layout, QStringLiteral("Carries the Right-eye view"),
                     QStringLiteral("Carries the Left-eye view"), 1);
        // Dual interface is the only method with two controls: the eye radios, which default to
        // the second radio (code 1), and the mirroring combo.
        mirroringCombo = new QComboBox();
        QList<T_KIT_CODE_ITEM> items;
        for (int code = 0; code < StereoMirroringNames().size(); ++code)
            items.append({code, StereoMirroringNames().at(code)});
        mirroringCodes = new CLASS_KIT_CODE_COMBO(mirroringCombo, items);
        mirroringCombo->setCurrentIndex(0);
        layout->addWidget(mirroringCombo);
        break;
    }
    case METHOD_MULTI_VIEW:
    {
        auto* grid = new QGridLayout();
        numberOfViewsSpin = new QSpinBox();
        // At least 2 views; the tooltip repeats the range.
        numberOfViewsSpin->setRange(2, 255);
        numberOfViewsSpin->setToolTip(QStringLiteral("Should be between (2 - 255)"));
        interleavingSpin = new QSpinBox();
        interleavingSpin->setRange(0, 255);
        interleavingSpin->setToolTip(QStringLiteral("Should be between (0 - 255)"));
        KitAddCaptionRow(grid, 0, QStringLiteral("Number of views"), numberOfViewsSpin);
        KitAddCaptionRow(grid, 1, QStringLiteral("Interleaving Method Code"), interleavingSpin);
        layout->addLayout(grid);
        // Load and save go through keptViews rather than reading or setting the spin directly.
        keptViews = new CLASS_KIT_KEPT_SPIN(numberOfViewsSpin);
        break;
    }
    case METHOD_PIXEL_INTERLEAVED:
    {
        layout->addWidget(new QLabel(QStringLiteral("Left-eye/Right-eye image pixel")));
        auto* grid = new QGridLayout();
        grid->setSpacing(8);
        // One spin per parameter byte: spin i, in column i, is byte i of the QWord that
        // SaveCurrentConfiguration builds.
        for (int i = 0; i < 8; ++i)
        {
            auto* spin = new QSpinBox();
            spin->setRange(0, 255);
            grid->addWidget(spin, 0, i);
            pixelPatternSpins.append(spin);
        }
        layout->addLayout(grid);
        break;
    }
    case PROPRIETARY_INDEX:
        layout->addWidget(new QLabel(QStringLiteral("Proprietary")));
        break;
    default:
        layout->addWidget(new QLabel(QStringLiteral("Reserved")));
        break;
    }
    // Below the timing support row, above the "Timing codes" box.
    mainBlockLayout->insertWidget(2, parameterBox);
    // The byte count comes from the item's code, so the "Proprietary" item at index 7 is counted
    // as method 255. An item without valid data counts as 0 bytes. The combo lambdas compare
    // PayloadSize before and after this update.
    const QVariant code = methodCombo->itemData(methodIndex);
    shownParameterBytes =
        code.isValid()
            ? CLASS_STEREO_DISPlAY_INTERFACE::ParameterCount(static_cast<Byte>(code.toInt() & 0xFF))
            : 0;
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::ShowTimingCodeArea(int timingSupport)
{
    if (timingCodesBox != nullptr)
    {
        mainBlockLayout->removeWidget(timingCodesBox);
        timingCodesBox->hide();
        timingCodesBox->deleteLater();
    }
    // Cleared even when no box is built, so PayloadSize counts no groups for support values other
    // than 1 and 3.
    timingCodesBox = nullptr;
    addGroupButton = nullptr;
    groups.clear();
    groupCount = 0;
    if (timingSupport != 1 && timingSupport != 3)
        return;
    timingCodesBox = new QGroupBox(QStringLiteral("Timing codes"));
    auto* layout = new QVBoxLayout(timingCodesBox);
    addGroupButton = new QPushButton(QStringLiteral("Add"));
    layout->addWidget(addGroupButton);
    KitQueued(addGroupButton, &QPushButton::clicked, this,
              [this](bool)
              {
                  // The new group adds one count byte; with a payload of 247 the group is added
                  // and the size becomes 248, while at 248 the add is refused.
                  if (PayloadSize() + 1 > PAYLOAD_LIMIT)
                  {
                      Refuse(QStringLiteral("No room for another code group: a DisplayID data block holds at "
                                            "most %1 bytes.")
                                 .arg(PAYLOAD_LIMIT));
                      return;
                  }
                  AddTimingCodeGroup();
              });
    // The box goes right after the parameter box that ShowMethodParameters puts at position 2.
    mainBlockLayout->insertWidget(3, timingCodesBox);
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::AddTimingCodeGroup()
{
    // Nothing is added while the timing codes box is absent, that is, for support values other
    // than 1 and 3; a load checks for this by the size of groups.
    if (timingCodesBox == nullptr)
        return;
    T_TIMING_CODE_GROUP group;
    group.groupBox = new QGroupBox(QStringLiteral("Timing Code Type"));
    group.layout = new QVBoxLayout(group.groupBox);
    group.layout->setAlignment(Qt::AlignTop);
    group.codeTypeCombo = new QComboBox();
    group.codeTypeCombo->addItems(StereoTimingCodeTypeNames());
    group.formatCombo = new QComboBox();
    group.codeList = new QListWidget();
    group.addButton =
        new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/add.svg")), QStringLiteral("Add"));
    group.deleteCodeButton = new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/delete.svg")),
                                             QStringLiteral("Delete"));
    group.deleteGroupButton = new QPushButton(KitSmallButtonIcon(QStringLiteral(":/css_icons/delete.svg")),
                                              QStringLiteral("Delete"));
    auto* buttonRow = new QHBoxLayout();
    buttonRow->addWidget(group.addButton);
    buttonRow->addWidget(group.deleteCodeButton);
    group.layout->addWidget(group.codeTypeCombo);
    group.layout->addWidget(group.formatCombo);
    group.layout->addWidget(group.codeList);
    group.layout->addLayout(buttonRow);
    group.layout->addWidget(group.deleteGroupButton);
    group.layout->addStretch();
    // groupNumber equals the group's position in groups, since the group is appended just below;
    // RemoveGroup renumbers the groups to keep this true.
    group.groupNumber = groupCount++;

    KitQueued(group.addButton, &QPushButton::clicked, this,
              &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_AddFormatTiming);
    KitQueued(group.deleteCodeButton, &QPushButton::clicked, this,
              &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_DeleteFormatTiming);
    KitEnableWithCurrentRow(group.deleteCodeButton, group.codeList);
    QGroupBox* box = group.groupBox;
    // The lambda holds the box rather than an index, because indices shift when an earlier group
    // is removed.
    KitQueued(group.deleteGroupButton, &QPushButton::clicked, this, [this, box](bool) { RemoveGroup(box); });
    // Direct: a load sets the code type and then adds the codes.
    connect(group.codeTypeCombo, &QComboBox::currentIndexChanged, this,
            [this, box](int codeType) { ChangeGroupCodeType(box, codeType); });

    groups.append(group);
    // Called after the append, because FillFormatCombo rejects a group number that is not yet in
    // groups.
    FillFormatCombo(group.groupNumber, 0);
    timingCodesBox->layout()->addWidget(box);
    // Told on every added group, including each one a load adds.
    emit SIGNAL_ConfigurationChanged();
}

// The group is found by its box, for the same reason the button lambda holds the box.
void CLASS_STEREO_DISPLAY_INTERFACE_GUI::RemoveGroup(QGroupBox* groupBox)
{
    for (int i = 0; i < groups.size(); ++i)
    {
        if (groups.at(i).groupBox != groupBox)
            continue;
        groupBox->hide();
        groupBox->deleteLater();
        groups.removeAt(i);
        // Removing group 1 of three moves the old group 2 to index 1, so its number becomes 1.
        for (int k = i; k < groups.size(); ++k)
            groups[k].groupNumber = k;
        --groupCount;
        emit SIGNAL_ConfigurationChanged();
        return;
    }
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::ChangeGroupCodeType(QGroupBox* groupBox, int codeType)
{
    for (T_TIMING_CODE_GROUP& group : groups)
    {
        if (group.groupBox != groupBox)
            continue;
        // A new code type makes the listed codes meaningless, so the list is emptied before the
        // format combo is refilled for the new type.
        const int removed = KitClearTimingCodes(Rows(group));
        FillFormatCombo(group.groupNumber, codeType);
        // Emptying the group shortens the block.
        if (removed > 0 && !loading)
            emit SIGNAL_ConfigurationChanged();
        return;
    }
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::FillFormatCombo(int groupNumber, int codeType)
{
    // Refuses numbers outside groups, for example a group still being built.
    if (groupNumber < 0 || groupNumber >= groups.size())
        return;
    KitFillTimingCodeFormats(groups[groupNumber].formatCombo, codeType, KIT_CEA_ALL_ROWS);
}

T_KIT_TIMING_CODE_ROWS CLASS_STEREO_DISPLAY_INTERFACE_GUI::Rows(T_TIMING_CODE_GROUP& group)
{
    // The pointers refer into the element held in groups, and each caller uses the rows at once,
    // while the group is still there.
    return T_KIT_TIMING_CODE_ROWS{group.codeList, &group.codes, &group.codeItems};
}

// The pointer to member chooses which button field to compare, so one search serves the add and
// the delete slots. It gives -1 for a null sender, such as a direct call, or for a button in no
// group.
int CLASS_STEREO_DISPLAY_INTERFACE_GUI::GroupOfSender(QObject* sender,
                                                      QPushButton* T_TIMING_CODE_GROUP::*button) const
{
    for (int i = 0; i < groups.size(); ++i)
    {
        if (sender != nullptr && groups.at(i).*button == sender)
            return i;
    }
    return -1;
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::AddSpecificFormat(SDWord timingIndex, SDWord formatCode,
                                                           SDWord formatType)
{
    // timingIndex is a position in groups; out of range, nothing is added.
    if (timingIndex < 0 || timingIndex >= groups.size())
        return;
    T_TIMING_CODE_GROUP& group = groups[timingIndex];
    // A code the tables lack is listed as reserved and kept.
    KitAppendTimingCode(Rows(group), formatCode, KitTimingCodeName(formatCode, formatType, KIT_CEA_ALL_ROWS));
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_AddFormatTiming()
{
    const int index = GroupOfSender(sender(), &T_TIMING_CODE_GROUP::addButton);
    if (index < 0)
        return;
    T_TIMING_CODE_GROUP& group = groups[index];
    const int code = KitCodeOfChosenFormat(group.formatCombo, group.codeTypeCombo->currentIndex());
    // A negative code adds nothing.
    if (code < 0)
        return;
    // The count limit is checked first: a group with 31 codes is refused even when the block still
    // has room.
    if (group.codes.size() >= MAX_CODES_PER_GROUP)
    {
        Refuse(QStringLiteral("No room for another timing code: a code group holds at most %1 codes.")
                   .arg(MAX_CODES_PER_GROUP));
        return;
    }
    // The new code adds one byte to the payload.
    if (PayloadSize() + 1 > PAYLOAD_LIMIT)
    {
        Refuse(
            QStringLiteral("No room for another timing code: a DisplayID data block holds at most %1 bytes.")
                .arg(PAYLOAD_LIMIT));
        return;
    }
    KitAppendTimingCode(Rows(group), code, group.formatCombo->currentText());
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_DeleteFormatTiming()
{
    const int index = GroupOfSender(sender(), &T_TIMING_CODE_GROUP::deleteCodeButton);
    if (index < 0)
        return;
    if (KitDeleteCurrentTimingCode(Rows(groups[index])))
        emit SIGNAL_ConfigurationChanged();
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_UpdateStereoDisplayInterface(
    CLASS_STEREO_DISPlAY_INTERFACE* stereoDisplayInterface)
{
    if (!HoldForLoad(stereoDisplayInterface))
        return;
    // While this is set, the combo lambdas and ChangeGroupCodeType rebuild the boxes but emit
    // nothing.
    loading = true;
    const T_STEREO_DISPLAY_INTERFACE_DATA data = stereoDisplayInterface->GetStereoDisplayInterfaceData();
    // The support combo's lambda runs only if the index changes. Either way the timing code area
    // is rebuilt explicitly below when codes are present.
    timingSupportCombo->setCurrentIndex(data.timingSupport & 0x03);
    // 255 selects "Proprietary"; a code without an item gets one of its own.
    methodCodes->SetCode(data.methodCode);

    const QWord parameters = stereoDisplayInterface->GetInterfaceMethodParameters();
    // The switch relies on the parameter box having been built for this same code, so the pointers
    // it uses are set.
    switch (data.methodCode)
    {
    case METHOD_PIXEL_INTERLEAVED:
        for (int i = 0; i < pixelPatternSpins.size(); ++i)
            pixelPatternSpins.at(i)->setValue(ByteOf(parameters, i));
        break;
    case METHOD_DUAL_INTERFACE:
        // Bit 0 the eye, the bits above it the mirroring.
        eyeRadios->SetCode(ByteOf(parameters, 0) & 0x01);
        mirroringCodes->SetCode(ByteOf(parameters, 0) >> 1);
        break;
    case METHOD_MULTI_VIEW:
        keptViews->SetValue(ByteOf(parameters, 0));
        interleavingSpin->setValue(ByteOf(parameters, 1));
        break;
    case METHOD_FIELD_SEQUENTIAL:
    case METHOD_SIDE_BY_SIDE:
    case METHOD_STACKED_FRAME:
        // 1 checks the second radio; any other value than 0 and 1 is kept.
        eyeRadios->SetCode(ByteOf(parameters, 0));
        break;
    default:
        break;
    }

    if (data.timingCodesPresent)
    {
        // Always rebuilt, even when the support index has not changed, so no group left from the
        // widget's earlier state stays.
        ShowTimingCodeArea(timingSupportCombo->currentIndex());
        for (int i = 0; i < data.codes.size(); ++i)
        {
            AddTimingCodeGroup();
            // AddTimingCodeGroup adds nothing when the support value has no timing codes box, and
            // the loop then stops.
            if (groups.size() != i + 1)
                break;
            // QList::value gives 0 when codeTypes has fewer entries than codes.
            const int codeType = data.codeTypes.value(i) & 0x03;
            // A changed index runs ChangeGroupCodeType directly, which empties and refills the
            // group. The explicit FillFormatCombo also covers type 0, which fires no change.
            groups.last().codeTypeCombo->setCurrentIndex(codeType);
            FillFormatCombo(i, codeType);
            for (SDWord code : data.codes.at(i))
                AddSpecificFormat(i, code, codeType);
        }
    }
    // Cleared before ShowHeader, so only the fill of the controls itself runs with loading set.
    loading = false;
    ShowHeader();
}

void CLASS_STEREO_DISPLAY_INTERFACE_GUI::SaveCurrentConfiguration()
{
    CLASS_STEREO_DISPlAY_INTERFACE* block = GetDataBlock();
    if (block == nullptr)
        return;
    T_STEREO_DISPLAY_INTERFACE_DATA data;
    data.timingSupport = timingSupportCombo->currentIndex();
    data.methodCode = MethodCode();
    // The length counts the method code byte along with its parameter bytes.
    data.methodDataLength =
        1 + CLASS_STEREO_DISPlAY_INTERFACE::ParameterCount(static_cast<Byte>(data.methodCode & 0xFF));
    // The pattern is eight zero bytes unless the method is pixel interleaved.
    data.pixelPattern = QByteArray(8, '\0');

    QWord parameters = 0;
    switch (data.methodCode)
    {
    case METHOD_PIXEL_INTERLEAVED:
        for (int i = 0; i < pixelPatternSpins.size(); ++i)
        {
            data.pixelPattern[i] = static_cast<char>(pixelPatternSpins.at(i)->value());
            // Spin i goes into bits 8i to 8i+7; for example, spin 2 at 0x11 sets bits 16 to 23.
            parameters |= static_cast<QWord>(pixelPatternSpins.at(i)->value() & 0xFF) << (8 * i);
        }
        break;
    case METHOD_DUAL_INTERFACE:
        data.firstParameter = eyeRadios->GetCode(1) & 0x01;
        data.mirroring = mirroringCodes->GetCode(0);
        // The reverse of the load: mirroring 2 and eye 1 give 2 * 2 + 1 = 5.
        parameters = static_cast<QWord>((data.mirroring * 2 + data.firstParameter) & 0xFF);
        break;
    case METHOD_MULTI_VIEW:
        data.numberOfViews = static_cast<SDWord>(keptViews->GetValue());
        data.interleavingCode = interleavingSpin->value();
        // Number of views in the low byte, interleaving code in the next.
        parameters = static_cast<QWord>(data.numberOfViews & 0xFF) |
                     (static_cast<QWord>(data.interleavingCode & 0xFF) << 8);
        break;
    case METHOD_FIELD_SEQUENTIAL:
    case METHOD_SIDE_BY_SIDE:
    case METHOD_STACKED_FRAME:
        data.firstParameter = eyeRadios->GetCode(0);
        parameters = static_cast<QWord>(data.firstParameter & 0xFF);
        break;
    default:
        break;
    }

    // Follows the support value rather than whether any groups exist, so support 1 with no groups
    // saves codes as present with empty lists.
    data.timingCodesPresent = data.timingSupport == 1 || data.timingSupport == 3;
    if (data.timingCodesPresent)
    {
        // Fills three parallel lists with one entry per group, in the order shown.
        for (const T_TIMING_CODE_GROUP& group : groups)
        {
            data.codeTypes.append(group.codeTypeCombo->currentIndex());
            data.codeCounts.append(static_cast<SDWord>(group.codes.size()));
            data.codes.append(group.codes);
        }
    }
    block->SetStereoDisplayInterfaceData(data);
    block->SetInterfaceMethodParameters(parameters);
    WriteHeader();
    // Runs last, after the data, the parameters and the header have all been set.
    block->UpdateRawData();
}
