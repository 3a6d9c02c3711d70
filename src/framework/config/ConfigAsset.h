#pragma once

#include "engine/core/Json.h"
#include "framework/variables/EventScriptable.h"

/// Where a configuration asset's value comes from.
enum class ScriptableSaveOption {
    /// The built-in value, assets/config/<name>.json.
    None = 0,
    LocalSave = 1,
    ConfigFireBase = 2,
    ConfigGamesparks = 3
};

/// What ScriptableDI does whatever its record: it finds the record's JSON in its source, and stores it.
class ConfigAsset
{
public:
    virtual ~ConfigAsset() = default;
    Q_DISABLE_COPY_MOVE(ConfigAsset)

    /// The key of the record in every source.
    const QString& Name() const { return _name; }

    void Load();
    /// Takes the record last saved; false, with nothing changed, when there is none that reads.
    bool LoadFromLocal();
    void Save() const;

    /// Nothing until remote configuration has been fetched; then the key's text, which may be empty.
    static std::optional<QString> RemoteValue(const QString& key);

    ScriptableSaveOption saveOption;
    QString GS_ConfigSetName = "generalset";
    /// Whether a read goes to the source and a write to the local file.
    bool SaveAndLoad = true;
    /// The channel of the asset's name, raised whenever a new record is taken.
    EventScriptable& onChanged;

protected:
    ConfigAsset(const QString& name, ScriptableSaveOption option);

    /// Replaces the record; false, with nothing changed, when the JSON is no such record.
    virtual bool Take(const Engine::Json& json) = 0;
    virtual Engine::Json Held() const = 0;

    void LoadBuiltIn();
    void BeforeRead();
    void AfterWrite();

private:
    void LoadFromRemote();
    void LoadFromBackend();
    void TakeFromSource(const Engine::Json& json);
    void RaiseChanged();

    QString _name;
    // The remote sources are asked at each read, since their value may arrive or change at any time.
    // An answer that repeats the one before it is neither taken nor reported again.
    std::optional<Engine::Json> _lastAnswer;
    Engine::Json _lastTaken;
    bool _localRead = false;
    bool _raising = false;
};
