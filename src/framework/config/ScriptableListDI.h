#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Record.h"
#include "framework/config/ConfigAsset.h"

/// A configuration asset of many records. In remote configuration its name holds a list of keys, separated
/// by commas, and each of those holds one record.
template <class T>
class ScriptableListDI
{
public:
    /// Each record under its own JSON text.
    using Map = Engine::OrderedMap<QString, T>;

    ScriptableListDI(const QString& name, ScriptableSaveOption option)
        : saveOption(option), onChanged(EventScriptable::Named(name)), _name(name)
    {
    }

    const Map& DictData()
    {
        if (saveOption == ScriptableSaveOption::ConfigFireBase && !_initted)
            Load();
        return _dictData;
    }

    void SetDictData(const Map& map)
    {
        if (&map == &_dictData)
            return;
        _dictData = map;
        ListData.clear();
        for (const auto& entry : map)
            ListData.push_back(entry.second);
        onChanged.Raise();
    }

    void Load()
    {
        const std::optional<QString> keys = ConfigAsset::RemoteValue(_name);
        if (!keys)
            return;
        Map map;
        for (const QString& key : keys->split(',', Qt::SkipEmptyParts)) {
            const QString text = ConfigAsset::RemoteValue(key).value_or(QString());
            if (const std::optional<T> record = Engine::FromJsonText<T>(text.toUtf8()))
                map.Set(text, *record);
        }
        // Before the handlers run, since they read the map.
        _initted = true;
        SetDictData(map);
        onChanged.Raise();
    }

    ScriptableSaveOption saveOption;
    std::vector<T> ListData;
    EventScriptable& onChanged;

private:
    QString _name;
    Map _dictData;
    bool _initted = false;
};
