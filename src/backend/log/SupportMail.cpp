#include "backend/log/SupportMail.h"

#include "backend/client/BackendCalls.h"
#include "backend/client/GSServer.h"
#include "platform/ILinkOpener.h"

void ComposeSupportMail(const QString& email, const QString& subject, const QString& body)
{
    GSServer::SendLog();
    const QString stage = Backend().IsPreview() ? "\n Development" : "";
    Platform::Get<Platform::ILinkOpener>().Open("mailto:" + QUrl::toPercentEncoding(email, "@") +
                                                "?subject=" + QUrl::toPercentEncoding(subject + stage) +
                                                "&body=" + QUrl::toPercentEncoding(body));
}
