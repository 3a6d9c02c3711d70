/*
 * Keeps a configuration record in step with the source that saveOption names. A read passes
 * through BeforeRead, which may call Load; the JSON found is handed to the subclass's Take, which
 * accepts or refuses it. Accepted records are announced on onChanged, and those from a remote
 * source also go to the local file while SaveAndLoad is set.
 */
#include "framework/config/ConfigAsset.h"

#include "backend/client/GSServer.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "game/records/WorkFileWork.h"

#include <QScopedValueRollback>

using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
using Engine::Json;

namespace {

constexpr const char* kLocalFolder = "LocalScriptable";

} // namespace

ConfigAsset::ConfigAsset(const QString& name, ScriptableSaveOption option)
    : saveOption(option), onChanged(EventScriptable::Named(name)), _name(name)
{
}

void ConfigAsset::Load()
{
    switch (saveOption) {
    case ScriptableSaveOption::None:
        return;
    case ScriptableSaveOption::LocalSave:
        LoadFromLocal();
        return;
    case ScriptableSaveOption::ConfigFireBase:
        return LoadFromRemote();
    case ScriptableSaveOption::ConfigGamesparks:
        return LoadFromBackend();
    }
}

bool ConfigAsset::LoadFromLocal()
{
    const std::optional<QString> text = WorkFileWork::LoadFile(kLocalFolder, _name);
    if (!text)
        return false;
    // Text that does not parse becomes a null Json, so Take judges both kinds of fault; a refused
    // file is set aside.
    _localRead = Take(Json::Parse(text->toUtf8()).value_or(Json()));
    if (_localRead)
        RaiseChanged();
    else
        WorkFileWork::SetAside(kLocalFolder, _name);
    return _localRead;
}

void ConfigAsset::Save() const
{
    WorkFileWork::WriteFile(Held().Text(), kLocalFolder, _name);
}

std::optional<QString> ConfigAsset::RemoteValue(const QString& key)
{
    if (!FirebaseRemoteConfigExtension::fetched)
        return std::nullopt;
    return FirebaseRemoteConfigExtension::GetValue(key);
}

void ConfigAsset::LoadBuiltIn()
{
    const std::optional<QByteArray> text = Engine::Files::Read(":/assets/config/" + _name + ".json");
    if (text && !Take(Json::Parse(*text).value_or(Json())))
        qWarning("The built-in value of %s is faulty", qPrintable(_name));
}

void ConfigAsset::BeforeRead()
{
    // The local file is read until it succeeds once, whereas the remote sources are asked at each
    // read.
    const bool loaded = saveOption == ScriptableSaveOption::LocalSave && _localRead;
    // A listener of onChanged may read this asset; without the _raising test that read would load
    // and could raise the event again.
    if (SaveAndLoad && !loaded && !_raising)
        Load();
}

void ConfigAsset::AfterWrite()
{
    if (SaveAndLoad) {
        Save();
        // The file now matches the held record, so a later read need not load it.
        _localRead = true;
    }
    RaiseChanged();
}

void ConfigAsset::LoadFromRemote()
{
    // Both an unfetched configuration and an empty text leave the held record alone.
    const QString text = RemoteValue(_name).value_or(QString());
    if (!text.isEmpty())
        TakeFromSource(Json::Parse(text.toUtf8()).value_or(Json()));
}

void ConfigAsset::LoadFromBackend()
{
    // Every read comes here, so without a session the held value is kept in silence.
    if (!GSServer::instance || !GSServer::instance->CheckedConnection())
        return;
    const Json json = GSServer::GetPropertyJson(GS_ConfigSetName, _name, [this] { Load(); });
    // So is a set that is on its way: it is no fault, and once it is here this asset reads again.
    if (json.IsNull() && GSServer::instance->IsLoadingConfig(GS_ConfigSetName))
        return;
    TakeFromSource(json);
}

void ConfigAsset::TakeFromSource(const Json& json)
{
    if (_lastAnswer && json == *_lastAnswer)
        return;
    // Remembered before it is judged, so a faulty answer is reported once and not at each read.
    _lastAnswer = json;
    // If a good answer is followed by a faulty one and then returns, it differs from the last
    // answer but not from the last one taken, so it is not stored or announced twice.
    if (json == _lastTaken && !json.IsNull())
        return;
    if (!Take(json)) {
        Engine::Console::Warning(_name + " value returned null");
        return;
    }
    _lastTaken = json;
    AfterWrite();
}

void ConfigAsset::RaiseChanged()
{
    // The rollback restores the former value, so a nested raise leaves the flag set for the outer
    // one.
    const QScopedValueRollback raising(_raising, true);
    onChanged.Raise();
}
