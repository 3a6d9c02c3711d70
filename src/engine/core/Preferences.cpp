/*
 * Keeps the preferences as one JSON object in memory, loaded from the data folder when a function
 * first touches the store. Getters read that object and fall back when the key is missing or holds
 * another type; a change updates the object and then rewrites the whole file. EndRun drops the
 * store, so the next run reads the file again.
 */
#include "engine/core/Preferences.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"

namespace Engine::Preferences {
namespace {

struct Store
{
    Store()
    {
        const std::optional<QByteArray> text = Files::Read(path);
        // The initialisers of path and values have run before this body, so a missing or empty
        // file leaves the empty object in place.
        if (!text || text->isEmpty())
            return;
        const std::optional<Json> stored = Json::Parse(*text);
        if (stored && stored->IsObject())
            values = *stored;
        else if (Files::SetAside(path))
            Console::Warning(path + " cannot be read; starting without the preferences");
    }

    void Save() const
    {
        // A failure is on the console already, and the values still hold for this run.
        static_cast<void>(Files::Write(path, values.Dump()));
    }

    QString path = App::DataFolder() + "/preferences.json";
    Json values = Json::Object();
};

PerRun<Store> store;

void Set(const QString& key, const Json& value)
{
    // An unchanged value costs no write.
    if (store->values[key] == value)
        return;
    store->values.Set(key, value);
    store->Save();
}

} // namespace

bool Has(const QString& key)
{
    return store->values.Has(key);
}

int GetInt(const QString& key, int fallback)
{
    return store->values[key].ToInt().value_or(fallback);
}

double GetFloat(const QString& key, double fallback)
{
    return store->values[key].ToDouble().value_or(fallback);
}

QString GetString(const QString& key, const QString& fallback)
{
    return store->values[key].ToString().value_or(fallback);
}

void SetInt(const QString& key, int value)
{
    Set(key, value);
}

void SetFloat(const QString& key, double value)
{
    Set(key, value);
}

void SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

void Delete(const QString& key)
{
    // Json has no removal, so the other members go into a new object, in their order.
    Json kept = Json::Object();
    for (const QString& other : store->values.Keys()) {
        if (other != key)
            kept.Set(other, store->values[other]);
    }
    store->values = kept;
    store->Save();
}

void DeleteAll()
{
    store->values = Json::Object();
    store->Save();
}

} // namespace Engine::Preferences
