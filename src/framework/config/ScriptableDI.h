#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Record.h"
#include "framework/config/ConfigAsset.h"

/// A configuration asset: one record that starts as the built-in value and follows its source.
///
///     class ShopGameConfig : public ScriptableDI<ShopConfig>
///     {
///     public:
///         ShopGameConfig() : ScriptableDI("ShopGameConfig", ScriptableSaveOption::ConfigGamesparks) {}
///         static ShopGameConfig& Instance() { return PerRunInstance<ShopGameConfig>(); }
///     };
template <class T>
class ScriptableDI : public ConfigAsset
{
public:
    ScriptableDI(const QString& name, ScriptableSaveOption option) : ConfigAsset(name, option)
    {
        LoadBuiltIn();
    }

    /// The reference lasts for the run; a new record is written over the old one.
    const T& Value()
    {
        BeforeRead();
        return _value;
    }

    void SetValue(const T& value)
    {
        if (&value == &_value)
            return;
        _value = value;
        AfterWrite();
    }

protected:
    template <class Asset>
    static Asset& PerRunInstance()
    {
        static Engine::PerRun<Asset> asset;
        return *asset;
    }

private:
    bool Take(const Engine::Json& json) final
    {
        return Engine::Detail::Take(Engine::FromJson<T>(json), _value);
    }
    Engine::Json Held() const final { return Engine::ToJson(_value); }

    T _value{};
};
