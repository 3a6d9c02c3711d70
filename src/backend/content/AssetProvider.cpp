/*
 * Looks templates up in the folder of the current style and falls back to the plain name, and
 * switches scenes at once or in the background. The style lives in a per-run value that GetPrefab
 * reads, and its choice is kept in the preferences. Init must have set the instance before
 * LoadScene has an effect.
 */
#include "backend/content/AssetProvider.h"

#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"

using Engine::Template;

namespace {

const char* const kFirstStyle = "NewStyle";
const char* const kKeyForStyle = "currentStyle";

Engine::PerRun<QString> currentStyle(kFirstStyle);

} // namespace

void AssetProvider::Init()
{
    instance = this;
    Module::Init();
}

Template AssetProvider::GetPrefab(const QString& prefabName)
{
    const Template styled =
        currentStyle->isEmpty() ? Template() : Template::Find(*currentStyle + "/" + prefabName);
    return styled ? styled : Template::Find(prefabName);
}

QString AssetProvider::CurrentStyle()
{
    return *currentStyle;
}

void AssetProvider::SetCurrentStyle(const QString& style)
{
    // Set before GetPrefab, which would otherwise find the look of the previous style.
    currentStyle = style;
    // The template has done its work, choosing the theme's look, once it is made.
    if (instance)
        Engine::Destroy(GetPrefab("Style").Instantiate(instance));
    LoadScene("MenuScene");
    Engine::Preferences::SetString(kKeyForStyle, style);
}

QString AssetProvider::SavedStyle()
{
    const QString saved = Engine::Preferences::GetString(kKeyForStyle, kFirstStyle);
    // The empty style has no folder; a folder that this build lacks is no style.
    return saved.isEmpty() || Template::Find(saved + "/Style") ? saved : kFirstStyle;
}

void AssetProvider::ApplySavedStyle(QQuickItem* parent)
{
    currentStyle = SavedStyle();
    // The first style's look is the one that every run starts with.
    if (*currentStyle != kFirstStyle)
        Engine::Destroy(GetPrefab("Style").Instantiate(parent));
}

void AssetProvider::LoadScene(const QString& sceneName, const std::function<void()>& onLoadResponse)
{
    if (!instance)
        return;
    Engine::Scenes::Instance().Load(sceneName);
    // Called as soon as the load has been requested, not once the new scene is shown.
    if (onLoadResponse)
        onLoadResponse();
}

Engine::Routine AssetProvider::LoadSceneAsync(QString sceneName, std::function<void()> onLoaded)
{
    Engine::Scenes& scenes = Engine::Scenes::Instance();
    scenes.LoadAsync(sceneName, true);
    // Publishes the progress once a frame for GetCurrentLoadingSceneProgress. The loop ends
    // without storing the value that reached kLoadedProgress, so the last lower one remains.
    while (scenes.Progress() < Engine::Scenes::kLoadedProgress) {
        _currentLoadingSceneProgress = scenes.Progress();
        co_await Engine::NextFrame();
    }
    scenes.AllowActivation();
    // Gives the allowed scene a frame before onLoaded runs.
    co_await Engine::NextFrame();
    if (onLoaded)
        onLoaded();
}

double AssetProvider::GetCurrentLoadingSceneProgress()
{
    return instance ? instance->_currentLoadingSceneProgress : 0;
}
