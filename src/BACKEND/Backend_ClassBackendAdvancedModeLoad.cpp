// The advanced back-end's load: the tree and panes filled from an EDID, every block held as it was
// loaded until its editor is built.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <memory>

#include <QBitArray>
#include <QDate>
#include <QPointer>
#include <QVersionNumber>

#include <memory>
#include <QBitArray>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>
#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
// Hands the base-block pane, page by page, what fills each page from the
// loaded EDID once the page is built.
void LoadBasePages(CLASS_ADVANCED_EDID_WIDGET* pane, const std::shared_ptr<const CLASS_EDID>& loaded)
{
    // Screen size.
    pane->SetPageFill(GUI_EDID_SCREEN_SIZE,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          DWord sizes[2] = {0, 0};
                          int sizesForEditor[2] = {-1, -1};
                          float ratio = 0.0f;
                          if (edid.GetHorizontalAndVerticalScreenSize(sizes))
                          {
                              sizesForEditor[0] = static_cast<int>(sizes[0]);
                              sizesForEditor[1] = static_cast<int>(sizes[1]);
                          }
                          edid.GetAspectRatio(ratio);
                          const int screenMode = static_cast<int>(edid.GetScreenInfoType());
                          pane->GetScreenSizeWidget()->SetScreenSize(screenMode, sizesForEditor, ratio);
                      });

    // Feature support.
    pane->SetPageFill(GUI_EDID_FEATURE_SUPPORT,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          const Bool digital = edid.IsInterfaceDigital();
                          CLASS_EDID::T_FEATURE_SUPPORT features;
                          edid.GetFeatureSupport(features);
                          pane->GetFeatureSupportWidget()->SetFeatureSupport(digital, features);
                      });

    // Standard timings.
    pane->SetPageFill(GUI_EDID_STANDARD_TIMINGS,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          const auto standardTimings = pane->GetStandardTimingWidgets();
                          for (int i = 0; i < 8; ++i)
                          {
                              CLASS_EDID::T_STANDARD_TIMING timing;
                              edid.GetStandardTimingParameters(timing, i);
                              standardTimings.value(i)->SetStandardTiming(timing);
                          }
                      });

    // Vendor and product.
    pane->SetPageFill(GUI_EDID_VENDOR_PRODUCT_ID,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
                          vendor->SetManufacturerId(edid.GetManufacturerName());
                          vendor->SetManufacturerIdReservedBit(edid.GetManufacturerIdReservedBit());
                          vendor->SetProductId(edid.GetProductCodeString());
                          vendor->SetSerialNumber(edid.GetProductSerialNumber());
                          vendor->SetManufactureDate(edid.GetWeekAndYearOfManufactureOrModelYear());
                      });

    // Video input: both records are asked at the load (the getter of the
    // other kind refuses and traces why); the editor uses the matching one.
    {
        const Bool digital = loaded->IsInterfaceDigital();
        CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
        loaded->GetAnalogVideoInputDefinition(analog);
        loaded->GetDigitalVideoInputDefinition(digitalInput);
        pane->SetPageFill(
            GUI_EDID_VIDEO_INPUT_DEFINITION, [pane, digital, analog, digitalInput]()
            { pane->GetVideoInputDefWidget()->SetVideoInputDefinition(digital, analog, digitalInput); });
    }

    // Chromaticity.
    pane->SetPageFill(GUI_EDID_CHROMATICITY,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          CLASS_EDID::T_CHROMATICITY chromaticity;
                          edid.GetDisplayChromacityCoordinates(chromaticity);
                          pane->GetChromacityWidget()->SetChromaticity(chromaticity);
                      });

    // Gamma. Byte FF (defined in an extension) gives no value: the editor
    // then shows that choice.
    pane->SetPageFill(GUI_EDID_TRANSFER_CHARACTERISTICS,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          float gamma = CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION;
                          edid.GetGammaValue(gamma);
                          pane->GetDisplayTransfertCaractWidget()->SetGamma(gamma);
                      });

    // Established timings I and II.
    pane->SetPageFill(GUI_EDID_ESTABLISHED_TIMINGS,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          QBitArray established(17);
                          for (int k = 0; k < 17; ++k)
                          {
                              established.setBit(k, edid.IsEstablishedTimingSetted(k));
                          }
                          pane->GetEstablishedTimingWidget()->SetEstablishedTimings(established);
                          pane->GetEstablishedTimingWidget()->SetManufacturerTimings(
                              edid.GetManufacturerTimings());
                      });

    // Descriptors. The hosts learn the EDID's version first: a 1.3 EDID that
    // holds a descriptor of a 1.4-only kind keeps it (the later switch of
    // the pane to 1.3 then finds the hosts already there).
    pane->SetPageFill(GUI_EDID_DETAILED_DESCRIPTORS,
                      [pane, loaded]()
                      {
                          const CLASS_EDID& edid = *loaded;
                          QByteArray base;
                          edid.GetRawData(base);
                          const auto hosts = pane->GetBlockDescriptorTypeWidgets();
                          const Bool loadedIs14 = edid.GetVersionAndRevision().minorVersion() != 3;
                          for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : hosts)
                          {
                              host->SetEdid14Enabled(loadedIs14);
                          }
                          for (Byte j = 0; j < 4; ++j)
                          {
                              CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = hosts.value(j);
                              if (edid.IsDetailedTimingDescriptor(j))
                              {
                                  host->SetLoadedDescriptor(QByteArray());
                                  T_DETAILED_TIMING timing;
                                  edid.GetDetailledTimingDescriptor(timing, j);
                                  host->SetDetailedTimingSelected(true);
                                  host->SetDetailedTiming(timing);
                                  continue;
                              }
                              CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
                              edid.GetDescriptorType(j, type);
                              host->SetDetailedTimingSelected(false);
                              host->SetDisplayDescriptorType(type > CLASS_EDID::DUMMY_DESCRIPTOR
                                                                 ? CLASS_EDID::UNKNOWN_DESCRIPTOR
                                                                 : type);
                              switch (type)
                              {
                              case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
                              {
                                  QString text;
                                  edid.GetDisplayProductSerialNumber(text, j);
                                  host->SetSerialNumber(text);
                                  break;
                              }
                              case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
                              {
                                  QString text;
                                  edid.GetAlphanumericDataStringDescriptor(text, j);
                                  host->SetDataString(text);
                                  break;
                              }
                              case CLASS_EDID::DISPLAY_RANGE_LIMITS:
                              {
                                  CLASS_EDID::T_RANGE_LIMITS limits;
                                  limits.supportedAspectRatios = QBitArray(5);
                                  edid.GetDisplayRangeLimits(limits, j);
                                  host->SetRangeLimits(limits);
                                  break;
                              }
                              case CLASS_EDID::DISPLAY_PRODUCT_NAME:
                              {
                                  QString text;
                                  edid.GetDisplayProductName(text, j);
                                  host->SetProductName(text);
                                  break;
                              }
                              case CLASS_EDID::COLOR_POINT_DATA:
                              {
                                  QList<CLASS_EDID::T_COLOR_POINT> points;
                                  edid.GetColorPoint(points, j);
                                  host->SetColorPointData(points);
                                  break;
                              }
                              case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
                              {
                                  QList<CLASS_EDID::T_STANDARD_TIMING> timings;
                                  edid.GetAdditionnalStandardTimings(timings, j);
                                  host->SetStandardTimings(timings);
                                  break;
                              }
                              case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
                              {
                                  CLASS_EDID::T_COLOR_MANAGEMENT data;
                                  edid.GetColorManagementData(data, j);
                                  host->SetColorManagement(data);
                                  break;
                              }
                              case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
                              {
                                  QList<CLASS_EDID::T_CVT_CODE> codes;
                                  edid.GetCvt3ByteCodeDescriptor(codes, j);
                                  host->SetCvtTimingCodes(codes);
                                  break;
                              }
                              case CLASS_EDID::ESTABLISHED_TIMINGS_3:
                              {
                                  QBitArray flags;
                                  edid.GetEstablishedTimings3(flags, j);
                                  host->SetEstablishedTimingsIII(flags);
                                  break;
                              }
                              case CLASS_EDID::DUMMY_DESCRIPTOR:
                              {
                                  QString hex;
                                  edid.GetDummyDescriptor(hex, j);
                                  host->SetDummyDescriptor(hex);
                                  break;
                              }
                              default:
                                  // A tag no kind covers (manufacturer-specific or reserved): the
                                  // host keeps its 18 bytes unchanged.
                                  host->SetUnknownDescriptor(base.mid(54 + 18 * j, 18));
                                  break;
                              }
                              // What no control of the kind shows (reserved bytes and bits)
                              // comes back from the loaded bytes while the kind stays.
                              host->SetLoadedDescriptor(base.mid(54 + 18 * j, 18));
                          }
                      });
}
} // namespace

// ---------------------------------------------------------------------------
// Loading

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid)
{
    LoadEdid(edid, true);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid, Bool report)
{
    ++loadNumber; // a pending load report no longer applies
    loadLosses.clear();
    if (advancedWidget.isNull())
    {
        return;
    }
    advancedWidget->ClearAll();
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();
    QByteArray base;
    edid.GetRawData(base);
    // Each page is filled when it is built, from a copy of the EDID (which
    // shares its extensions); until then the loaded bytes stand for it. The
    // pages of an EDID the model refuses are built and filled at once.
    pane->SetLoadedBlock(base);
    LoadBasePages(pane, std::make_shared<const CLASS_EDID>(edid));
    if (!edid.IsValid())
    {
        pane->GetPages();
    }

    // Version last: 1.3 switches the editors without a question.
    const QVersionNumber version = edid.GetVersionAndRevision();
    CLASS_VERSION_REVISION_WIDGET* versionWidget = pane->GetVersionRevisionWidget();
    versionWidget->SetVersion(version);
    versionWidget->SLOT_ChangeVersion(version.minorVersion() == 3 ? 0 : 1, true);
    // A base block of version 1.0 to 1.2 is saved as 1.4, which reads the
    // feature byte differently: its page is built now, to write it as 1.4.
    if (!version.isNull() && version.minorVersion() < 3)
    {
        pane->PreparePage(GUI_EDID_FEATURE_SUPPORT);
    }
    const QString savedVersion = version.minorVersion() == 3 ? QStringLiteral("1.3") : QStringLiteral("1.4");
    // An invalid EDID gives no version (its getters refuse): the file's
    // bytes 18 and 19 name the version that is lost.
    const QVersionNumber fileVersion =
        version.isNull() ? QVersionNumber(static_cast<Byte>(base.at(18)), static_cast<Byte>(base.at(19)))
                         : version;
    if (fileVersion.toString() != savedVersion)
    {
        loadLosses << QStringLiteral("Base block: EDID version %1 is saved as version %2")
                          .arg(fileVersion.toString(), savedVersion);
    }

    // Extension blocks the model does not hold (neither CEA-861 nor DisplayID).
    const int declared = static_cast<Byte>(base.at(126));
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    const int read = edid.GetNumberOfExtensionBlocksRead();
    if (read > extensions.size())
    {
        loadLosses << QStringLiteral(
                          "%1 extension block(s) of other kinds than CEA-861 and DisplayID are left out")
                          .arg(read - extensions.size());
    }
    if (declared != extensions.size())
    {
        loadLosses << QStringLiteral(
                          "Base block: the extension count %1 is saved as %2, the number of extensions "
                          "kept")
                          .arg(declared)
                          .arg(extensions.size());
    }
    LoadExtensions(extensions);

    // What the editors will give back is compared with what was loaded once
    // the queued slots of the load have run (two passes deep); then the user
    // is told, in one message, what will not be saved as it was.
    loadedBytes = base;
    QByteArray displayIdBytes;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        QByteArray raw;
        if (extension->GetExtensionType() == CEA_EXT)
        {
            static_cast<CLASS_EXTENSION_CEA_861*>(extension)->GetRawData(raw);
            loadedBytes.append(raw);
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension)->GetRawData(raw);
            displayIdBytes.append(raw);
        }
    }
    loadedBytes.append(displayIdBytes);
    if (!report)
    {
        return;
    }
    const quint64 load = loadNumber;
    QMetaObject::invokeMethod(
        this,
        [this, load]()
        {
            QMetaObject::invokeMethod(
                this, [this, load]() { ReportLoadLosses(load); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadExtensions(const QList<CLASS_ABSTRACT_EXTENSION*>& extensions)
{
    if (advancedWidget.isNull())
    {
        return;
    }
    SDWord position = 1;
    SDWord ceaIndex = 0;
    SDWord displayIdIndex = 0;
    Bool displayIdSeen = false;
    Bool reordered = false;
    SDWord number = 1;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        switch (extension->GetExtensionType())
        {
        case CEA_EXT:
            reordered = reordered || displayIdSeen;
            LoadCeaExtension(static_cast<CLASS_EXTENSION_CEA_861*>(extension), position, ceaIndex, number);
            ++ceaIndex;
            ++position;
            break;
        case DISPLAY_ID_EXT:
            displayIdSeen = true;
            LoadDisplayIdExtension(static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension), position,
                                   displayIdIndex, number);
            ++displayIdIndex;
            ++position;
            break;
        default:
            break;
        }
        ++number;
    }
    // The loaded rows became current without their editors being built: the
    // pane on show builds the editor of its current row now, the others
    // when they are shown.
    for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
    {
        pane->SLOT_ChangeWidget(pane->GetCurrentRow());
    }
    for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
    {
        pane->SLOT_ChangeWidget(pane->GetCurrentRow());
    }
    if (reordered)
    {
        loadLosses << QStringLiteral(
            "The extensions are saved in another order: every CEA-861 extension comes "
            "before the DisplayID extensions");
    }
}

void CLASS_BACKEND_ADVANCED_MODE::LoadCeaExtension(CLASS_EXTENSION_CEA_861* extension, SDWord position,
                                                   SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateCeaExtension();
    CLASS_ADVANCED_CEA_WIDGET* pane = advancedWidget->GetCeaWidgets().at(index);

    CEA::T_MONITOR_SUPPORT support;
    extension->GetMonitorSupport(support);
    pane->GetHeaderWidget()->SetMonitorSupport(support);

    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    extension->GetPresentBlocks(tags, kinds);
    QByteArray raw;
    extension->GetRawData(raw);
    if (!extension->IsValid())
    {
        loadLosses
            << QStringLiteral("CEA-861 extension %1 is invalid: its data blocks are left out").arg(number);
    }
    else
    {
        DescribeCeaLosses(raw, tags, kinds, number, loadLosses);
    }

    // Each block is held as it was loaded until its editor is first needed:
    // the editor is filled from a copy of the extension, the assembly writes
    // the block's own bytes.
    const auto model = std::make_shared<const CLASS_EXTENSION_CEA_861>(raw);
    const QList<QByteArray> blockBytes = CeaDataBlockBytes(raw, static_cast<int>(tags.size()));
    SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
    for (int i = 0; i < tags.size(); ++i)
    {
        const SDWord kind = CeaKindOfPresentBlock(tags.at(i), kinds.at(i));
        if (kind < 0)
        {
            continue;
        }
        const SDWord n = counts[kind]++;
        const QByteArray bytes = blockBytes.value(i);
        advancedWidget->AddLoadedCeaBlock(
            position, index, static_cast<T_GUI_CEA_BLOCKS>(kind),
            [model, kind, n](CLASS_ABSTRACT_EDID_WIDGET* editor) { CEA_STEPS[kind].load(*model, n, editor); },
            [bytes](CEA& extension)
            {
                // As the adders do, the checksum follows the insertion.
                extension.InsertData(static_cast<SDWord>(bytes.size()), bytes.constData());
                extension.UpdateChecksum();
                return Bool(true);
            });
    }

    if (extension->GetNumberOfDetailedTimings() > 0)
    {
        QList<T_DETAILED_TIMING> timings;
        extension->GetDetailedTimingDescriptor(timings);
        for (const T_DETAILED_TIMING& timing : timings)
        {
            advancedWidget->AddLoadedCeaBlock(
                position, index, GUI_CEA_DETAILED_TIMING_DESCRIPTOR,
                [timing](CLASS_ABSTRACT_EDID_WIDGET* editor)
                { As<CLASS_DETAILED_TIMING_WIDGET>(editor)->SetDetailedTiming(timing); },
                [timing](CEA& extension) { return extension.AddDetailedTimingDescriptor(timing); });
        }
    }
    // Display descriptors in the detailed timing area stay in their place.
    pane->SetDescriptorsAfterDetailedTimings(extension->GetDescriptorsAfterDetailedTimings());
}

void CLASS_BACKEND_ADVANCED_MODE::LoadDisplayIdExtension(CLASS_EXTENSION_DISPLAY_ID* extension,
                                                         SDWord position, SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateDisplayIdExtension();
    CLASS_ADVANCED_DISPLAYID_WIDGET* pane = advancedWidget->GetDisplayIdWidgets().at(index);

    CLASS_DISPLAY_ID_HEADER* header = pane->GetHeaderWidget();
    // The raw code 0-15: the enumerated type folds codes 7-15 into one.
    header->SetProductType(extension->IsValid()
                               ? static_cast<int>(extension->GetProductTypeCode())
                               : static_cast<int>(CLASS_EXTENSION_DISPLAY_ID::PRODUCT_INVALID));
    header->SetExtensionCount(extension->GetExtensionCount());
    header->SetVersion(extension->GetExtensionVersionAndRevision());

    QByteArray raw;
    extension->GetRawData(raw);
    DescribeDisplayIdLosses(raw, number, loadLosses);
    pane->setProperty(LOADED_SECTION_PROPERTY, raw);

    // Each block is held as its loaded bytes until its editor is first
    // needed: the editor then gets a block of its own made from them, and
    // until then the assembly takes a new copy of them (the EDID object and
    // its blocks are gone when the load returns).
    for (CLASS_ABSTRACT_DATA_BLOCK* block : extension->GetDataBlocks())
    {
        if (block == nullptr)
        {
            continue;
        }
        const SDWord kind = GetDisplayIdBlockKindOfTag(block->GetTag());
        if (kind < 0)
        {
            continue;
        }
        const QByteArray bytes = block->GetRawData();
        const T_DISPLAY_ID_STEPS& steps = DISPLAY_ID_STEPS_TABLE[kind];
        advancedWidget->AddLoadedDisplayIdBlock(
            position, index, static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind),
            [&steps, bytes](CLASS_ABSTRACT_EDID_WIDGET* editor) { steps.load(bytes, editor); },
            [&steps, bytes]() { return steps.copy(bytes); });
    }
}

void CLASS_BACKEND_ADVANCED_MODE::LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget,
                                                 T_WIZARD_CONFIGURATION* configuration)
{
    this->advancedWidget = advancedWidget;
    if (advancedWidget == nullptr || configuration == nullptr)
    {
        return;
    }
    // The panes show exactly what the wizard would save: its generator's
    // bytes, spread over the editors by the loader. Nothing of them is lost,
    // so no load message is due.
    const CLASS_EDID edid(CLASS_BACKEND_WIZARD_MODE::GetEdidData(*configuration, QDate::currentDate()));
    LoadEdid(edid, false);
}
