#pragma once

#include "engine/scene/Template.h"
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
    /// Reloads the lobby in the new style.
    static void SetCurrentStyle(const QString& style);

    /// Replaces the scene at the end of the frame.
    static void LoadScene(const QString& sceneName, const std::function<void()>& onLoadResponse = {});
};
