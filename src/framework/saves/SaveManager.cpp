/*
 * Gathers the entries of the registered services into one JSON object, writes it when the app is
 * paused, and hands entries back from a copy of the file. Saving does not touch that copy.
 */
#include "framework/saves/SaveManager.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "framework/saves/SaveText.h"

#include <QFile>

using namespace Engine;

namespace Tessaly::Saves {

QString SaveManager::SaveFilePath()
{
    return App::DataFolder() + "/save.json";
}

void SaveManager::Save()
{
    Console::Info("SaveManager Save");
    Json entries = Json::Object();
    for (const auto& [owner, saveable] : _saveables) {
        // The owner is tested first, because `saveable` points into the same object and is no
        // longer valid once that is destroyed.
        if (owner && !entries.Has(saveable->SaveId()))
            entries.Set(saveable->SaveId(), saveable->Save());
    }
    if (!Files::Write(SaveFilePath(), Utils::JSON::ConvertToJsonString(entries).toUtf8()))
        Console::Warning("SaveManager keeps the previous save");
}

Json SaveManager::LoadSave(const QString& saveId)
{
    // Without a readable file the copy stays null, and the next call tries the file again.
    if (!_loadedSave.IsObject()) {
        const QByteArray text = Files::Read(SaveFilePath()).value_or(QByteArray());
        _loadedSave = Utils::JSON::Parse(QString::fromUtf8(text));
        // Written over at the next pause, the entries of a damaged file would be lost for good.
        if (!text.isEmpty() && !_loadedSave.IsObject())
            Files::SetAside(SaveFilePath());
    }
    return _loadedSave[saveId];
}

void SaveManager::DeleteSaveData()
{
    Console::Info("SaveManager DeleteSaveData");
    QFile::remove(SaveFilePath());
    // The services stay registered, so the next pause writes a new file from their present state.
    _loadedSave = {};
}

void SaveManager::OnFirstFrame()
{
    Console::Info(SaveFilePath());
}

void SaveManager::OnAppPaused(bool paused)
{
    if (paused)
        Save();
}

void SaveManager::Add(const Registration& registration)
{
    Console::Info("SaveManager Register " + registration.saveable->SaveId());
    _saveables.push_back(registration);
}

} // namespace Tessaly::Saves
