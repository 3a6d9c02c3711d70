#include "framework/config/ConfigAsset.h"

#include "backend/client/GSServer.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <QScopedValueRollback>

using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
using Engine::Json;

namespace {

Json ReadJsonFile(const QString& path)
{
    return Json::Parse(Engine::Files::Read(path).value_or(QByteArray())).value_or(Json());
}

QString LocalPath(const QString& name)
{
    return Engine::App::DataFolder() + "/LocalScriptable/" + name + ".json";
}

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
        return LoadFromLocal();
    case ScriptableSaveOption::ConfigFireBase:
        return LoadFromRemote();
    case ScriptableSaveOption::ConfigGamesparks:
        return LoadFromBackend();
    }
}

void ConfigAsset::LoadFromLocal()
{
    _localRead = Take(ReadJsonFile(LocalPath(_name)));
    if (_localRead)
        RaiseChanged();
}

void ConfigAsset::Save() const
{
    std::ignore = Engine::Files::Write(LocalPath(_name), Held().Dump());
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
    const bool loaded = saveOption == ScriptableSaveOption::LocalSave && _localRead;
    if (SaveAndLoad && !loaded && !_raising)
        Load();
}

void ConfigAsset::AfterWrite()
{
    if (SaveAndLoad) {
        Save();
        _localRead = true;
    }
    RaiseChanged();
}

void ConfigAsset::LoadFromRemote()
{
    const QString text = RemoteValue(_name).value_or(QString());
    if (!text.isEmpty())
        TakeFromSource(Json::Parse(text.toUtf8()).value_or(Json()));
}

void ConfigAsset::LoadFromBackend()
{
    // Every read comes here, so without a session the held value is kept in silence.
    if (GSServer::instance && GSServer::instance->CheckedConnection())
        TakeFromSource(GSServer::GetPropertyJson(GS_ConfigSetName, _name, [this] { Load(); }));
}

void ConfigAsset::TakeFromSource(const Json& json)
{
    if (!json.IsNull() && json == _lastFromSource)
        return;
    if (!Take(json)) {
        Engine::Console::Warning(_name + " value returned null");
        return;
    }
    _lastFromSource = json;
    AfterWrite();
}

void ConfigAsset::RaiseChanged()
{
    const QScopedValueRollback raising(_raising, true);
    onChanged.Raise();
}
