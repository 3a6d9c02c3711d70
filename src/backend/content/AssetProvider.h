#pragma once

#include "backend/content/AssetBundle.h"
#include "framework/services/Module.h"

/// Finds templates by name, in the current style first, and loads scenes.
class AssetProvider : public Module
{
    Q_OBJECT
    QML_ELEMENT

public:
    inline static Engine::Ref<AssetProvider> instance;

    void Init() override;

    /// The template tests false when there is none of that name.
    static Engine::Template GetPrefab(const QString& prefabName);

    /// The folder of templates that is tried first; empty for none.
    static QString CurrentStyle();
    /// Reloads the lobby in the new style, which the next launch takes too.
    static void SetCurrentStyle(const QString& style);
    /// The style that was chosen last, or the one that the game starts with when none was.
    static QString SavedStyle();
    /// Takes the saved style and its look, before anything has shown the look.
    static void ApplySavedStyle(QQuickItem* parent);

    /// Replaces the scene at the end of the frame.
    static void LoadScene(const QString& sceneName, const std::function<void()>& onLoadResponse = {});
    /// Loads the scene in the background and shows it once it is ready.
    Engine::Routine LoadSceneAsync(QString sceneName, std::function<void()> onLoaded);
    static double GetCurrentLoadingSceneProgress();

    /// A template from a downloaded bundle. While that is missing, `loadLocal` gives the built-in one.
    static Engine::Template GetGameObject(const QString& shortCode, const QString& AssetName, bool loadLocal);

private:
    void RefreshBundle(const QString& shortCode);

    /// An entry without a bundle has been asked for.
    QHash<QString, std::optional<AssetBundle>> _assetsLoaded;
    double _currentLoadingSceneProgress = 0;
};
