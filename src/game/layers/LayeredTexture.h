#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/PatternData.h"

/// A layer of the board that depends on the pattern alone: one texel for each cell, filled on a worker.
class LayeredTexture : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Texture* texture READ GetTexture NOTIFY textureChanged FINAL)

public:
    /// Builds the layer, now or on becoming active, in place of any that is being built.
    void GetUpdate(const PatternDataPtr& data);
    Engine::Texture* GetTexture() const { return _texture.get(); }

signals:
    void textureChanged();

protected:
    /// The texel of every cell that has this palette entry.
    virtual Engine::Color32 TexelOf(int /*colorId*/, Engine::Color32 /*color*/) const { return {}; }

    void OnActivated() override;

private:
    Engine::Routine Build(PatternDataPtr data);
    void PostProceed(Engine::TexturePtr texture);

    /// A pattern that arrived while the layer was inactive.
    PatternDataPtr _patternData;
    Engine::TexturePtr _texture;
};

/// The picture in its palette colours.
class ColorTexture : public LayeredTexture
{
    Q_OBJECT
    QML_ELEMENT

protected:
    Engine::Color32 TexelOf(int /*colorId*/, Engine::Color32 color) const override { return color; }
};

/// The picture in grey.
class GreyTexture : public LayeredTexture
{
    Q_OBJECT
    QML_ELEMENT

protected:
    Engine::Color32 TexelOf(int colorId, Engine::Color32 color) const override;
};
