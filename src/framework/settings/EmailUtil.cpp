/*
 * Builds a mailto link and hands it to the platform's link opener.
 */
#include "framework/settings/EmailUtil.h"

#include "platform/ILinkOpener.h"
#include "platform/Services.h"

#include <QUrl>

namespace Tessaly::Support::EmailUtil {

void SendEmail(const QString& email, const QString& subject, const QString& body)
{
    // Escaping keeps each part in its field: an "&" in the subject becomes "%26" and does not
    // begin a new one.
    Platform::Get<Platform::ILinkOpener>().Open("mailto:" + QUrl::toPercentEncoding(email, "@") +
                                                "?subject=" + MyEscapeURL(subject) +
                                                "&body=" + MyEscapeURL(body));
}

QString MyEscapeURL(const QString& url)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(url));
}

} // namespace Tessaly::Support::EmailUtil
