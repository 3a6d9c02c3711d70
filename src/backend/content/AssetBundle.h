#pragma once

#include "engine/scene/Template.h"

#include <QHash>

#include <optional>

/// Templates that the backend describes, as data and never as code: each asset fills the `texts` and
/// `pictures` of a built-in template from a folder "Bundle". docs/BACKEND.md has the format.
class AssetBundle
{
public:
    /// Nothing when the bytes are not a bundle, or any asset asks for what a bundle may not have.
    static std::optional<AssetBundle> Parse(const QByteArray& bytes);

    Engine::Template LoadAsset(const QString& name) const { return _prefabs.value(name); }

private:
    QHash<QString, Engine::Template> _prefabs;
};
