#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/saves/ISaveable.h"

namespace Tessaly::Saves {

/// Writes the framework services' state into one file whenever the app is paused, and hands each service
/// its entry back.
class SaveManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    static QString SaveFilePath();

    /// Takes a QObject that is an ISaveable. Of two with one id, only the first is written.
    template <std::derived_from<ISaveable> Service>
    void Register(Service* saveable)
    {
        Add({saveable, saveable});
    }

    void Save();
    /// The entry as it was when the file was first read in this run, or null.
    Engine::Json LoadSave(const QString& saveId);
    Engine::Json LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
    void DeleteSaveData();

protected:
    void OnFirstFrame() override;
    void OnAppPaused(bool paused) override;

private:
    struct Registration
    {
        Engine::Ref<QObject> owner;
        const ISaveable* saveable;
    };

    void Add(const Registration& registration);

    std::vector<Registration> _saveables;
    Engine::Json _loadedSave;
};

} // namespace Tessaly::Saves
