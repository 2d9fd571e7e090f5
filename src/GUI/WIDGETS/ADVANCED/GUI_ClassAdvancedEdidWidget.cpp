#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QVersionNumber>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// Id of the "Unused" kind of a descriptor host.
const int DESCRIPTOR_UNUSED = 10;
} // namespace

CLASS_ADVANCED_EDID_WIDGET::CLASS_ADVANCED_EDID_WIDGET(QWidget* parent)
    : QWidget(parent), layout(new QVBoxLayout()), versionWidget(nullptr), vendorProductWidget(nullptr),
      videoInputWidget(nullptr), screenSizeWidget(nullptr), gammaWidget(nullptr),
      featureSupportWidget(nullptr), chromaticityWidget(nullptr), establishedTimingWidget(nullptr),
      standardTimingsPage(nullptr), descriptorsPage(nullptr), blockDescriptorWidget(nullptr)
{
    InitWidget();
}

CLASS_ADVANCED_EDID_WIDGET::~CLASS_ADVANCED_EDID_WIDGET() = default;

void CLASS_ADVANCED_EDID_WIDGET::InitWidget()
{
    // The version editor first, then the vendor editor, then kinds 2 to 7.
    versionWidget = new CLASS_VERSION_REVISION_WIDGET(GetEdidBlockName(GUI_EDID_VERSION_REVISION), this);
    vendorProductWidget = new CLASS_VENDOR_PRODUCT_WIDGET(GetEdidBlockName(GUI_EDID_VENDOR_PRODUCT_ID), this);
    videoInputWidget =
        new CLASS_VIDEO_INPUT_DEF_WIDGET(GetEdidBlockName(GUI_EDID_VIDEO_INPUT_DEFINITION), this);
    screenSizeWidget = new CLASS_SCREEN_SIZE_WIDGET(GetEdidBlockName(GUI_EDID_SCREEN_SIZE), this);
    gammaWidget =
        new CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET(GetEdidBlockName(GUI_EDID_TRANSFER_CHARACTERISTICS), this);
    featureSupportWidget = new CLASS_FEATURE_SUPPORT_WIDGET(GetEdidBlockName(GUI_EDID_FEATURE_SUPPORT), this);
    chromaticityWidget = new CLASS_CHROMACITY_WIDGET(GetEdidBlockName(GUI_EDID_CHROMATICITY), this);
    establishedTimingWidget =
        new CLASS_ESTABLISHED_TIMING_I_II(GetEdidBlockName(GUI_EDID_ESTABLISHED_TIMINGS), this);

    // Standard timings: a title over eight editors, four per row.
    standardTimingsPage = new QFrame(this);
    auto* standardGrid = new QGridLayout(standardTimingsPage);
    standardGrid->setVerticalSpacing(12);
    standardGrid->setHorizontalSpacing(12);
    standardGrid->setContentsMargins(0, 0, 0, 0);
    auto* standardTitle = new QLabel(QStringLiteral("Standard Timings"));
    standardTitle->setStyleSheet(QString::fromLatin1(KitStyle::TITLE));
    standardGrid->addWidget(standardTitle, 0, 0, 1, 12);
    for (int k = 0; k < 8; ++k)
    {
        auto* editor = new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(QStringLiteral("Standard Timing "),
                                                                   static_cast<uint>(k), standardTimingsPage);
        standardTimingWidgets.insert(k, editor);
        standardGrid->addWidget(editor, 1 + k / 4, 3 * (k % 4), 1, 3);
    }

    // Detailed descriptors: the selector over the four hosts.
    descriptorsPage = new QFrame(this);
    auto* descriptorsLayout = new QVBoxLayout(descriptorsPage);
    blockDescriptorWidget =
        new CLASS_BLOCK_DESCRIPTOR_WIDGET(QStringLiteral("Block Descriptor"), descriptorsPage);
    descriptorsLayout->addWidget(blockDescriptorWidget, 0, Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < 4; ++k)
    {
        auto* host = new CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(QStringLiteral("Block Descriptor Type"), k,
                                                            descriptorsPage);
        if (k == 0)
        {
            host->SetDetailedTimingSelected(true);
        }
        else
        {
            host->SetDetailedTimingSelected(false);
            host->SetDisplayDescriptorType(DESCRIPTOR_UNUSED);
        }
        blockDescriptorTypeWidgets.insert(k, host);
        descriptorsLayout->addWidget(host, 0, Qt::AlignLeft | Qt::AlignTop);
    }

    ShowBlockDescriptor(0);

    connect(blockDescriptorWidget, &CLASS_BLOCK_DESCRIPTOR_WIDGET::SIGNAL_BlockIndexChanged, this,
            &CLASS_ADVANCED_EDID_WIDGET::ShowBlockDescriptor, Qt::QueuedConnection);
    connect(versionWidget, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged, this,
            &CLASS_ADVANCED_EDID_WIDGET::SLOT_VersionChanged, Qt::QueuedConnection);
    connect(this, &CLASS_ADVANCED_EDID_WIDGET::SIGNAL_ChangeVersionResponse, versionWidget,
            &CLASS_VERSION_REVISION_WIDGET::SLOT_UpdateButtonId, Qt::QueuedConnection);
    connect(videoInputWidget, &CLASS_VIDEO_INPUT_DEF_WIDGET::SIGNAL_ChangeDisplayMode, this,
            &CLASS_ADVANCED_EDID_WIDGET::SLOT_DisplayModeChanged, Qt::QueuedConnection);

    const QList<QWidget*> pageWidgets = {
        vendorProductWidget, versionWidget,        videoInputWidget,   screenSizeWidget,
        gammaWidget,         featureSupportWidget, chromaticityWidget, establishedTimingWidget,
        standardTimingsPage, descriptorsPage};
    for (QWidget* page : pageWidgets)
    {
        layout->addWidget(page, 0, Qt::AlignTop);
        pages.append(page);
    }
    ShowPage(0);
    layout->setContentsMargins(12, 12, 12, 12);
    setLayout(layout);
}

void CLASS_ADVANCED_EDID_WIDGET::ShowPage(SDWord page)
{
    if (page < 0 || page >= pages.size())
    {
        return;
    }
    for (QWidget* widget : pages)
    {
        widget->hide();
    }
    pages.at(page)->show();
}

void CLASS_ADVANCED_EDID_WIDGET::SLOT_ChangeWidget(SDWord currentWidgetIndex)
{
    ShowPage(currentWidgetIndex);
}

void CLASS_ADVANCED_EDID_WIDGET::ShowBlockDescriptor(SDWord blockDescriptorIndex)
{
    if (!blockDescriptorTypeWidgets.contains(blockDescriptorIndex))
    {
        return;
    }
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : blockDescriptorTypeWidgets)
    {
        host->hide();
    }
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = blockDescriptorTypeWidgets.value(blockDescriptorIndex);
    // The first descriptor can only be a detailed timing.
    host->DisableDisplayDescriptor(blockDescriptorIndex == 0);
    host->show();
}

void CLASS_ADVANCED_EDID_WIDGET::SLOT_VersionChanged(SDWord newVersion, Bool onLoading)
{
    if (onLoading)
    {
        // The back-end has already checked the radio of the loaded version.
        const Bool changed = newVersion != versionWidget->GetVersion().minorVersion();
        emit SIGNAL_ChangeVersionResponse(changed);
    }
    else
    {
        T_MESSAGE_REQUEST request;
        request.parent = this;
        request.icon = QMessageBox::Question;
        request.title = QStringLiteral("QV DEZA Zizovi");
        request.text = tr("Are you sure you want to switch EDID version ?");
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::NoButton;
        if (DialogsAsk(request) == QMessageBox::No)
        {
            // The radio goes back to the version in force.
            versionWidget->SetVersion(newVersion == 3 ? QVersionNumber(1, 4) : QVersionNumber(1, 3));
            emit SIGNAL_ChangeVersionResponse(false);
            return;
        }
        emit SIGNAL_ChangeVersionResponse(true);
    }
    ApplyVersion(newVersion);
}

void CLASS_ADVANCED_EDID_WIDGET::ApplyVersion(SDWord newVersion)
{
    if (newVersion != 3 && newVersion != 4)
    {
        return;
    }
    const Bool is14 = newVersion == 4;
    videoInputWidget->SetEdid14(is14);
    featureSupportWidget->SetEdid14(is14);
    // Every host keeps the version, also one that shows a detailed timing
    // now: its 1.4-only kinds must follow when the user switches it to
    // "Display" later.
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : blockDescriptorTypeWidgets)
    {
        host->SetEdid14Enabled(is14);
    }
}

void CLASS_ADVANCED_EDID_WIDGET::SLOT_DisplayModeChanged(Bool isDigital)
{
    featureSupportWidget->SetDigital(isDigital);
}
