/*
 * Builds and shows what the user sees when a version check ends. Downloaded product data becomes
 * the announcement text: the name and version are escaped, and the address becomes a link only
 * when BuildSafeLink accepts it. A newer version found by a successful check is announced, unless
 * the check was automatic and the getter returns that same version text. The setter then records
 * the version once the box is closed. With no newer version, only a check started by the user
 * reports "no updates" or a failure. Every box goes through DialogsAsk or DialogsTell, so an
 * installed handler can answer instead of the user.
 */
#include "GUI/GUI_VersionAnnouncement.h"

#include <QCoreApplication>
#include <QUrl>

#include "GUI/GUI_Dialogs.h"

namespace
{
const QString ANNOUNCEMENT_TITLE = QStringLiteral("QV DEZA Zizovi");

// The address as it may stand between the single quotes of an href: valid,
// https, with a host, fully encoded, with no quote or markup character left.
// Empty when the text is no such address.
QString BuildSafeLink(const QString& text)
{
    // StrictMode makes the parse reject malformed input instead of correcting it, so such text
    // fails isValid below.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
    {
        return QString();
    }
    QString encoded = url.toString(QUrl::FullyEncoded);
    // The href is closed by single quotes, so a quote left in the address would end the attribute
    // early.
    encoded.replace(QLatin1Char('\''), QStringLiteral("%27"));
    // Turns characters such as "&" into entities. The rich-text parser reads "&amp;" back as "&",
    // so the link still points to the same address.
    return encoded.toHtmlEscaped();
}
} // namespace

QString BuildVersionAnnouncementText(const T_VERSION_INFO& mostRecent, Bool& isRichText)
{
    const QString versionText = mostRecent.version.toString();
    const QString link = BuildSafeLink(mostRecent.url);
    isRichText = !link.isEmpty();
    // Plain text keeps the name and version unescaped, because a box in PlainText mode shows
    // markup literally.
    if (!isRichText)
    {
        return mostRecent.productName + QStringLiteral(" v") + versionText +
               QStringLiteral(" is available on Quorvia website.");
    }
    // The rich branch escapes the downloaded name and version, so text such as "<b>" shows as
    // written instead of being read as markup.
    return mostRecent.productName.toHtmlEscaped() + QStringLiteral(" v") + versionText.toHtmlEscaped() +
           QStringLiteral(" is available on Quorvia website. Please click <a href='") + link +
           QStringLiteral("'>here</a> for more information.");
}

void AnnounceVersionCheckResult(QWidget* parent, Bool automaticCheck, Bool isSuccessfull,
                                Bool moreRecentFound, const T_VERSION_INFO& mostRecent,
                                const T_LAST_VERSION_GETTER& getLastVersionChecked,
                                const T_LAST_VERSION_SETTER& setLastVersionChecked)
{
    if (isSuccessfull && moreRecentFound)
    {
        // The same text form is compared with the remembered value and then stored, so the two
        // must stay identical for the once-only rule to hold.
        const QString versionText = mostRecent.version.toString();
        // Already announced at an earlier start.
        if (automaticCheck && getLastVersionChecked && versionText == getLastVersionChecked())
        {
            return;
        }
        Bool isRichText = false;
        T_MESSAGE_REQUEST request;
        request.parent = parent;
        request.icon = QMessageBox::Information;
        request.title = ANNOUNCEMENT_TITLE;
        request.text = BuildVersionAnnouncementText(mostRecent, isRichText);
        // The format must follow the text: RichText only when a link was built, otherwise
        // PlainText, where the unescaped name is never parsed.
        request.textFormat = isRichText ? Qt::RichText : Qt::PlainText;
        request.buttons = QMessageBox::Ok;
        DialogsAsk(request);
        // Called only after DialogsAsk returns, and for a user-started check too, so the next
        // automatic check stays quiet. Without a setter nothing is remembered.
        if (setLastVersionChecked)
        {
            setLastVersionChecked(versionText);
        }
        return;
    }
    // An automatic check that failed or found nothing shows no box.
    if (automaticCheck)
    {
        return;
    }
    // A successful check here found nothing newer; a failed one asks the user to check the
    // connection.
    const QString text = isSuccessfull
                             ? QCoreApplication::translate("CLASS_DEZA_ZIZOVI_WINDOW",
                                                           "There are currently no updates available.")
                             : QCoreApplication::translate(
                                   "CLASS_DEZA_ZIZOVI_WINDOW",
                                   "Failed to check version, please check your connection before retrying.");
    DialogsTell(parent, QMessageBox::Information, ANNOUNCEMENT_TITLE, text);
}
