// The advanced back-end's report of what a loaded EDID holds that will not be saved as it was.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
const QString TITLE_LOAD = QStringLiteral("Open EDID");

QString ExtendedTagName(Byte extendedTag)
{
    switch (extendedTag)
    {
    case 2:
        return QStringLiteral("VESA display device");
    case 3:
        return QStringLiteral("VESA video timing");
    default:
        return QStringLiteral("extended tag %1").arg(extendedTag);
    }
}
} // namespace

namespace ADVANCED_MODE_STEPS
{
void DescribeCeaLosses(const QByteArray& raw, const QList<CEA::T_DATA_BLOCK_TAG>& tags,
                       const QList<SDWord>& kinds, SDWord number, QStringList& losses)
{
    const QString where = QStringLiteral("CEA-861 extension %1: ").arg(number);
    if (static_cast<Byte>(raw.at(1)) != 3)
    {
        losses << where +
                      QStringLiteral("revision %1 is saved as revision 3").arg(static_cast<Byte>(raw.at(1)));
    }
    const int d = static_cast<Byte>(raw.at(2));
    int listed = 0;
    for (int i = 4; i < d && i < BLOCK_SIZE - 1; ++listed)
    {
        const Byte header = static_cast<Byte>(raw.at(i));
        const int tag = header >> 5;
        const int length = header & 0x1F;
        QString name = QStringLiteral("tag %1").arg(tag);
        if (tag == CEA::CEA_TAG_EXTENDED && length > 0 && i + 1 < BLOCK_SIZE)
        {
            name = ExtendedTagName(static_cast<Byte>(raw.at(i + 1)));
        }
        else if (tag == 5)
        {
            name = QStringLiteral("VESA display transfer characteristic");
        }
        if (listed >= tags.size())
        {
            losses << where + QStringLiteral(
                                  "data block at byte %1 (%2) follows a block that ends the list and is "
                                  "left out")
                                  .arg(i)
                                  .arg(name);
        }
        else if (CeaKindOfPresentBlock(tags.at(listed), kinds.at(listed)) < 0)
        {
            losses << where + QStringLiteral("%1 block at byte %2 is left out").arg(name).arg(i);
        }
        i += 1 + length;
    }
}

void DescribeDisplayIdLosses(const QByteArray& raw, SDWord number, QStringList& losses)
{
    const QString where = QStringLiteral("DisplayID extension %1: ").arg(number);
    const Byte version = static_cast<Byte>(raw.at(1));
    if (version >> 4 != 1)
    {
        losses << where + QStringLiteral("DisplayID version %1.%2 is not edited as such")
                              .arg(version >> 4)
                              .arg(version & 0x0F);
    }
    const int end = qMin(5 + static_cast<Byte>(raw.at(2)), 126);
    for (int i = 5; i + 3 <= end;)
    {
        const Byte tag = static_cast<Byte>(raw.at(i));
        const int length = static_cast<Byte>(raw.at(i + 2));
        if (tag == 0 && length == 0 && static_cast<Byte>(raw.at(i + 1)) == 0)
        {
            break; // padding
        }
        if (GetDisplayIdBlockKindOfTag(tag) < 0)
        {
            losses << where + QStringLiteral("data block of tag 0x%1 at byte %2 is left out")
                                  .arg(tag, 2, 16, QLatin1Char('0'))
                                  .arg(i);
        }
        i += 3 + length;
    }
}
} // namespace ADVANCED_MODE_STEPS

void CLASS_BACKEND_ADVANCED_MODE::ReportLoadLosses(quint64 load)
{
    // A later load or a clear makes this report obsolete.
    if (load != loadNumber || advancedWidget.isNull())
    {
        return;
    }
    const QByteArray rebuilt = GetEdidData();
    const int ceaCount = advancedWidget->GetCeaWidgets().size();
    for (int b = 0; b * BLOCK_SIZE < loadedBytes.size(); ++b)
    {
        const QByteArray before = loadedBytes.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        const QByteArray after = rebuilt.mid(b * BLOCK_SIZE, BLOCK_SIZE);
        if (before == after)
        {
            continue;
        }
        // The checksums follow whatever changed; they are not listed.
        const Bool displayId = b > ceaCount;
        // A DisplayID section keeps its checksum right after its data
        // blocks (byte 126 for a whole data block area).
        const int sectionChecksum = displayId ? 5 + qMin<int>(static_cast<Byte>(before.at(2)), 121) : -1;
        QStringList bytes;
        for (int i = 0; i < 127; ++i)
        {
            if (i < after.size() && before.at(i) != after.at(i))
            {
                // Byte 126 of the base block is reported with the extension
                // count already.
                if ((b == 0 && i == 126) || i == sectionChecksum)
                    continue;
                bytes << QString::number(i);
            }
        }
        const QString where = b == 0      ? QStringLiteral("Base block")
                              : displayId ? QStringLiteral("DisplayID extension %1").arg(b - ceaCount)
                                          : QStringLiteral("CEA-861 extension %1").arg(b);
        if (bytes.isEmpty())
        {
            if (b != 0 || before.at(126) == after.at(126))
                loadLosses << where + QStringLiteral(": the checksum is repaired");
            continue;
        }
        loadLosses << where + QStringLiteral(": bytes %1 hold values the editors do not carry and are saved "
                                             "differently")
                                  .arg(bytes.join(QStringLiteral(", ")));
    }
    if (loadLosses.isEmpty() && loadHeld.isEmpty())
    {
        return;
    }
    QStringList parts;
    if (!loadLosses.isEmpty())
    {
        parts << QStringLiteral(
                     "Some parts of this EDID cannot be kept by the editor; they will not be saved as "
                     "they were:\n- ") +
                     loadLosses.join(QStringLiteral("\n- "));
    }
    if (!loadHeld.isEmpty())
    {
        parts << QStringLiteral(
                     "Some parts of this EDID cannot be shown whole by their editors; they are saved as "
                     "they were until you edit them:\n- ") +
                     loadHeld.join(QStringLiteral("\n- "));
    }
    DialogsTell(advancedWidget->window(), QMessageBox::Warning, TITLE_LOAD,
                parts.join(QStringLiteral("\n\n")));
}
