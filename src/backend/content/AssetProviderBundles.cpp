// The asset provider's own bundles, which are used from disk at once and refreshed now and then.
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/content/AssetProvider.h"
#include "backend/content/BundleFile.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"

using namespace Engine;

namespace {

const char* const kAssetsFolderPath = "Assets";
constexpr std::chrono::days kRefreshRate(5);
constexpr double kErrorToastSeconds = 5;

} // namespace

Template AssetProvider::GetGameObject(const QString& shortCode, const QString& AssetName, bool loadLocal)
{
    if (!instance || !BundleFile::IsValidCode(shortCode))
        return {};
    if (!instance->_assetsLoaded.contains(shortCode)) {
        const BundleFile file(kAssetsFolderPath, shortCode);
        const std::optional<AssetBundle> copy = file.Load();
        instance->_assetsLoaded.insert(shortCode, copy);
        if (!copy || std::chrono::seconds(file.SavedTime().secsTo(Time::UtcNow())) > kRefreshRate)
            instance->RefreshBundle(shortCode);
    }
    if (const std::optional<AssetBundle> bundle = instance->_assetsLoaded.value(shortCode))
        return bundle->LoadAsset(AssetName);
    return loadLocal ? Template::Find(AssetName) : Template();
}

void AssetProvider::RefreshBundle(const QString& shortCode)
{
    const auto take = Guarded(this, [this, shortCode](const std::optional<AssetBundle>& bundle) {
        if (bundle)
            _assetsLoaded.insert(shortCode, bundle);
        else
            _assetsLoaded.remove(shortCode);
    });
    const BundleFile file(kAssetsFolderPath, shortCode);
    file.Locate([file, take](const Platform::BackendReply& location) {
        if (location.HasErrors()) {
            GLOBAL::Log(location.ErrorsText());
            if (Backend().IsPreview())
                PopUpManager::ShowInfoField(location.ErrorsText(), kErrorToastSeconds);
        } else if (!file.IsCurrent(location)) {
            file.Download(location, take);
        }
    });
}
