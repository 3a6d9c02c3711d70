#include "backend/links/DynamicLinkConfig.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/Format.h"
#include "engine/time/MainThread.h"
#include "platform/IDynamicLinks.h"
#include "platform/Services.h"

using namespace Platform;

namespace {

LinkComponents ComponentsOf(const DynamicLinkConfigFirebase& config, const QString& query)
{
    QUrl link(config.defaultLink);
    link.setQuery(query);
    return {.link = link.toString(QUrl::FullyEncoded),
            .domainUriPrefix = config.kDynamicLinksDomain,
            .android = {config.androidBundleId, config.fallbackLinkAndroid},
            .ios = {config.iosBundleId, config.customScheme, config.iosStoreId, config.fallbackLinkIos},
            .preview = {config.Title, config.text, config.imageUrl}};
}

} // namespace

void DynamicLinkConfig::CreateLink(const QString& query, LinkAction response)
{
    const auto finish = [response = std::move(response)](const ShortLinkResult& result) {
        if (result.end == TaskEnd::Canceled) {
            GLOBAL::Log("Short link creation canceled");
            return;
        }
        if (result.end == TaskEnd::Faulted) {
            GLOBAL::Log(Engine::Format("Short link creation failed {0}", result.error));
            return;
        }
        GLOBAL::Log(Engine::Format("Generated short link {0}", result.url));
        if (!result.warnings.isEmpty())
            GLOBAL::Log("Warnings:");
        for (const QString& warning : result.warnings)
            GLOBAL::Log("  " + warning);
        if (response)
            response(result.url);
    };
    Get<IDynamicLinks>().GetShortLink(ComponentsOf(Value(), query), Engine::OnMainThread(finish));
}

void DynamicLinkConfig::AddLink(const QString& receivedLink)
{
    if (!_receivedDynamicLink.contains(receivedLink))
        _receivedDynamicLink.append(receivedLink);
    if (OnLinkReceived)
        OnLinkReceived(receivedLink);
}
