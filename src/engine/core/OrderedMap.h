#pragma once

#include <QHash>

#include <utility>
#include <vector>

namespace Engine {

/// A map that enumerates in insertion order; replacing the value of a key keeps its place.
template <class Key, class Value>
class OrderedMap
{
public:
    void Set(const Key& key, Value value)
    {
        if (Value* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        _places.insert(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    /// The value of a key or null; the pointer lasts until the map next changes.
    Value* Find(const Key& key) { return Contains(key) ? &_entries[_places.value(key)].second : nullptr; }
    const Value* Find(const Key& key) const
    {
        return Contains(key) ? &_entries[_places.value(key)].second : nullptr;
    }
    bool Contains(const Key& key) const { return _places.contains(key); }

    void Remove(const Key& key)
    {
        if (!Contains(key))
            return;
        const std::size_t place = _places.take(key);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(place));
        for (std::size_t later = place; later < _entries.size(); ++later)
            _places[_entries[later].first] = later;
    }

    void Clear() { *this = {}; }
    bool IsEmpty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<Key, Value>> _entries;
    QHash<Key, std::size_t> _places;
};

} // namespace Engine
