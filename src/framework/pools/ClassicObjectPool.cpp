/*
 * Lends out items by template name and takes them back for reuse. The static calls work on the
 * pool that was created last. Idle items wait under an invisible parent, so they are not drawn
 * whatever their own visibility says. Items given back with a delay queue up until OnFrameEnd
 * stores them.
 */
#include "framework/pools/ClassicObjectPool.h"

#include "backend/content/AssetProvider.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"

namespace Console = Engine::Console;

ClassicObjectPool::ClassicObjectPool() : _hidenGO(new QQuickItem(this))
{
    _hidenGO->setVisible(false);
}

QQuickItem* ClassicObjectPool::GetObject(const QString& idOrName, QQuickItem* parent)
{
    if (!_instance || idOrName.isEmpty()) {
        Console::Info(
            Engine::Format("object pool ins:{0} and {1}", _instance ? "ClassicObjectPool" : "", idOrName));
        return nullptr;
    }
    QQuickItem* item = _instance->TakeIdle(idOrName);
    // A new item begins under the hidden parent and, like an idle one, stays there if the caller
    // names no parent.
    if (!item)
        item = AssetProvider::GetPrefab(idOrName).Instantiate(_instance->_hidenGO);
    if (!item)
        Console::Info("no object: " + idOrName);
    else if (parent)
        Engine::Reparent(item, parent);
    return item;
}

void ClassicObjectPool::PutObject(const QString& idOrName, QQuickItem* item, bool delayed)
{
    if (!_instance || Engine::App::IsQuitting())
        return;
    // Only an active pool queues a delayed item; an inactive one destroys it.
    if (!delayed)
        _instance->Store(idOrName, item);
    else if (_instance->IsActive())
        _instance->_delayed.emplace_back(idOrName, item);
    else
        Engine::Destroy(item);
}

void ClassicObjectPool::OnCreated()
{
    _instance = this;
}

void ClassicObjectPool::OnFrameEnd()
{
    // The queue is detached first, so an item that is put back during the loop waits for the next
    // frame end and does not disturb the iteration.
    for (const auto& [key, item] : std::exchange(_delayed, {}))
        Store(key, item);
}

QQuickItem* ClassicObjectPool::TakeIdle(const QString& key)
{
    auto& idle = _objects[key];
    QQuickItem* item = nullptr;
    // The step after the body also removes the entry just taken. Entries whose item is gone come
    // out as null and are dropped on the way.
    for (; !item && !idle.empty(); idle.pop_front())
        item = idle.front();
    return item;
}

void ClassicObjectPool::Store(const QString& key, QQuickItem* item)
{
    // A queued item may have been destroyed before the frame ended.
    if (!Engine::IsAlive(item))
        return;
    if (key.isEmpty()) {
        Console::Info("empty key");
        Engine::Destroy(item);
        return;
    }
    // An item that is given back twice must not be handed to two callers.
    auto& idle = _objects[key];
    if (std::ranges::none_of(idle, [item](const auto& held) { return held.operator->() == item; }))
        idle.emplace_back(item);
    Engine::Reparent(item, _hidenGO);
}
