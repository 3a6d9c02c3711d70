#include "backend/content/AssetProvider.h"

#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"

using Engine::Template;

namespace {

Engine::PerRun<QString> currentStyle("NewStyle");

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
    currentStyle = style;
    // The template has done its work, choosing the theme's look, once it is made.
    if (instance)
        Engine::Destroy(GetPrefab("Style").Instantiate(instance));
    LoadScene("MenuScene");
    Engine::Preferences::SetString("currentStyle", style);
}

void AssetProvider::LoadScene(const QString& sceneName, const std::function<void()>& onLoadResponse)
{
    if (!instance)
        return;
    Engine::Scenes::Instance().Load(sceneName);
    if (onLoadResponse)
        onLoadResponse();
}

Engine::Routine AssetProvider::LoadSceneAsync(QString sceneName, std::function<void()> onLoaded)
{
    Engine::Scenes& scenes = Engine::Scenes::Instance();
    scenes.LoadAsync(sceneName, true);
    while (scenes.Progress() < Engine::Scenes::kLoadedProgress) {
        _currentLoadingSceneProgress = scenes.Progress();
        co_await Engine::NextFrame();
    }
    scenes.AllowActivation();
    co_await Engine::NextFrame();
    if (onLoaded)
        onLoaded();
}

double AssetProvider::GetCurrentLoadingSceneProgress()
{
    return instance ? instance->_currentLoadingSceneProgress : 0;
}
