#pragma once

#include "engine/scene/Template.h"

#include <vector>

/// A stack of the idle items of one template.
class ObjectPool
{
public:
    ObjectPool(Engine::Template prefab, QQuickItem* parent) : _prefab(std::move(prefab)), _parent(parent) {}
    ObjectPool(const QString& templateName, QQuickItem* parent)
        : ObjectPool(Engine::Template::Find(templateName), parent)
    {
    }

    /// The item that was put last, or a new one, shown.
    QQuickItem* Get()
    {
        QQuickItem* item = nullptr;
        for (; !item && !_objects.empty(); _objects.pop_back())
            item = _objects.back();
        if (!item)
            item = _prefab.Instantiate(_parent);
        if (item)
            item->setVisible(true);
        return item;
    }

    void Put(QQuickItem* item)
    {
        item->setVisible(false);
        _objects.emplace_back(item);
    }

    void Clear()
    {
        for (QQuickItem* item : std::exchange(_objects, {}))
            Engine::Destroy(item);
    }

private:
    std::vector<Engine::Ref<QQuickItem>> _objects;
    Engine::Template _prefab;
    Engine::Ref<QQuickItem> _parent;
};
