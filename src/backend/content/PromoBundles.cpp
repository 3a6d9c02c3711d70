#include "backend/content/PromoBundles.h"

#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "engine/time/Time.h"

using namespace Engine;
using Platform::BackendReply;

namespace {

const char* const kFolder = "Data/Promos";
/// After longer than this the player has moved on, and a window would take them by surprise.
constexpr double kPromptSeconds = 1;

} // namespace

Template PromoBundles::Get(const QString& code, const QString& assetName,
                           std::function<void()> delayedResponse)
{
    if (!BundleFile::IsValidCode(code))
        return {};
    BundleData& data = _assetsLoaded[code];
    if (data.bundle)
        return data.bundle->LoadAsset(assetName);
    if (!std::exchange(data.isLoading, true)) {
        _timeLoadStart = Time::Now();
        BundleFile(kFolder, code)
            .Locate([this, code, answer = std::move(delayedResponse)](const BackendReply& reply) {
                Located(code, reply, answer);
            });
    }
    return {};
}

void PromoBundles::Located(const QString& code, const BackendReply& location,
                           const std::function<void()>& delayedResponse)
{
    const BundleFile file(kFolder, code);
    const bool usesCopy = location.HasErrors() || file.IsCurrent(location);
    const std::optional<AssetBundle> copy = usesCopy ? file.Load() : std::nullopt;
    _assetsLoaded.insert(code, {.bundle = copy});
    if (copy)
        CallIfSet(delayedResponse);

    if (location.HasErrors()) {
        GLOBAL::Log(location.ErrorsText());
    } else if (!copy) {
        file.Download(location, [this, code, delayedResponse](std::optional<AssetBundle> bundle) {
            if (!bundle)
                return;
            _assetsLoaded[code].bundle = std::move(bundle);
            if (Time::Now() - _timeLoadStart < kPromptSeconds)
                CallIfSet(delayedResponse);
        });
    }
}
