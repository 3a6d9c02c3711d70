/*
 * Reuses items per template and records each as either idle or handed out. Spawn takes an idle
 * item or makes one, and HandOut records, places and shows it; Recycle reverses this and puts it
 * on a hidden shelf. The static calls share one pool, which instance() finds in the scene or
 * creates. Records may outlive their items, so lookups skip null ones and Forget sweeps them out.
 */
#include "framework/pools/SpawningPool.h"

#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "framework/loading/ISceneLoadingHandler.h"
#include "framework/services/ServiceLocator.h"

namespace Console = Engine::Console;

namespace Tessaly::ObjectPool {
namespace {

constexpr const char* kNothingToRecycle = "ObjectPool: there is nothing to recycle";

// Falls back to the stage's scene layer while no scene is active.
QQuickItem* SceneRoot()
{
    QQuickItem* root = Engine::Scenes::Instance().ActiveRoot();
    return root ? root : Engine::Stage::Instance().SceneLayer();
}

void ClearForReuse(QQuickItem* item)
{
    // Reaches the item and its direct children, but nothing deeper.
    for (QObject* component : QObjectList{item} + item->children()) {
        if (auto* reusable = dynamic_cast<IObjectPoolReusable*>(component))
            reusable->ClearForReuse();
    }
}

} // namespace

ObjectPool::ObjectPool() : _shelf(new QQuickItem(this))
{
    _shelf->setVisible(false);
}

ObjectPool& ObjectPool::instance()
{
    if (!_instance) {
        auto* inScene = Engine::FindInChildren<ObjectPool>(SceneRoot());
        _instance = Engine::IsAlive(inScene) ? inScene : Engine::Spawn<ObjectPool>(SceneRoot());
        _instance->setObjectName("ObjectPool");
    }
    return *_instance.operator->();
}

void ObjectPool::CreateStartupPools()
{
    // The flag is set before the work, so the pools are made once, whichever start mode or caller
    // comes first.
    if (std::exchange(instance()._startupPoolsCreated, true))
        return;
    for (const QVariant& entry : std::as_const(instance()._startupPools)) {
        const QVariantMap startupPool = entry.toMap();
        CreatePool(Template::Find(startupPool["prefab"].toString()), startupPool["size"].toInt());
    }
}

void ObjectPool::CreatePool(const Template& prefab, int initialPoolSize)
{
    ObjectPool& pool = instance();
    // The name marks a template as known. A later call for it adds nothing, even with a larger
    // size.
    if (!prefab || pool._pools.contains(prefab.Name()))
        return;
    pool._pools.insert(prefab.Name());
    for (int made = 0; made < initialPoolSize; ++made)
        pool._pooledObjects.push_back({prefab.Instantiate(pool._shelf), prefab});
}

QQuickItem* ObjectPool::Spawn(const Template& prefab, QQuickItem* parent, QPointF position, double rotation)
{
    if (!prefab) {
        Console::Error("ObjectPool: Prefab is null!");
        return nullptr;
    }
    // Gives the idle item that was recorded first, or null when there is none.
    if (QQuickItem* idle = GetPooled(prefab).value(0))
        return instance().HandOut(idle, prefab, parent, position, rotation);
    // For a template not seen before, this puts one item on the shelf and NewObject makes a second
    // to hand out. For a known one it does nothing.
    CreatePool(prefab, 1);
    return NewObject(prefab, parent, position, rotation);
}

QQuickItem* ObjectPool::NewObject(const Template& prefab, QQuickItem* parent, QPointF position,
                                  double rotation)
{
    QQuickItem* item = prefab.Instantiate(instance()._shelf);
    if (!item) {
        Console::Error("ObjectPool:NewObject Prefab is null!");
        return nullptr;
    }
    return instance().HandOut(item, prefab, parent, position, rotation);
}

void ObjectPool::Recycle(QQuickItem* item)
{
    if (!Engine::IsAlive(item))
        return Console::Warning(kNothingToRecycle);
    for (const Entry& entry : instance()._spawnedObjects) {
        // The template is copied because the other Recycle erases this entry, which would leave a
        // reference to its prefab dangling. Returning at once also matters, since the loop's
        // iterators are no longer valid.
        if (entry.item == item)
            return Recycle(item, Template(entry.prefab));
    }
    // Whatever is not recorded as handed out is destroyed, and that includes an item already idle
    // on the shelf.
    Engine::Destroy(item);
}

void ObjectPool::Recycle(QQuickItem* item, const Template& prefab)
{
    if (!Engine::IsAlive(item) || !prefab)
        return Console::Warning(kNothingToRecycle);
    ObjectPool& pool = instance();
    CreatePool(prefab);
    // Removing the old records first leaves the item with exactly one, even if it is recycled
    // twice with its template.
    pool.Forget(item);
    pool._pooledObjects.push_back({item, prefab});
    ClearForReuse(item);
    item->setVisible(false);
    Engine::Reparent(item, pool._shelf);
}

void ObjectPool::RecycleAll(const Template& prefab)
{
    // GetSpawned returns a list of its own, so Recycle may change the records during the loop.
    for (QQuickItem* item : GetSpawned(prefab))
        Recycle(item, prefab);
}

void ObjectPool::RecycleAll()
{
    // Walks a copy, since each Recycle erases from the real list.
    for (const Entry& entry : Entries(instance()._spawnedObjects)) {
        if (entry.item)
            Recycle(entry.item, entry.prefab);
    }
}

bool ObjectPool::IsSpawned(const QQuickItem* item)
{
    return item && std::ranges::any_of(instance()._spawnedObjects,
                                       [item](const Entry& entry) { return entry.item == item; });
}

int ObjectPool::CountAllPooled()
{
    return static_cast<int>(std::ranges::count_if(instance()._pooledObjects,
                                                  [](const Entry& entry) { return entry.item != nullptr; }));
}

ObjectPool::Items ObjectPool::GetPooled(const Template& prefab, Items list, bool appendList)
{
    return Select(instance()._pooledObjects, prefab, std::move(list), appendList);
}

ObjectPool::Items ObjectPool::GetSpawned(const Template& prefab, Items list, bool appendList)
{
    return Select(instance()._spawnedObjects, prefab, std::move(list), appendList);
}

void ObjectPool::DestroyPooled(const Template& prefab)
{
    // The records stay behind; Select passes over those whose item is null until Forget erases
    // them.
    for (QQuickItem* item : GetPooled(prefab))
        Engine::Destroy(item);
}

void ObjectPool::DestroyAll(const Template& prefab)
{
    // Recycling first moves the items in use to the idle list, so the next call destroys them too.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void ObjectPool::OnCreated()
{
    // A pool placed in the scene takes over here, before any startup pools are made through
    // instance().
    _instance = this;
    if (_startupPoolMode == WhenCreated)
        CreateStartupPools();
}

void ObjectPool::OnFirstFrame()
{
    if (_startupPoolMode == AtFirstFrame)
        CreateStartupPools();
    if (auto* sceneLoadingHandler = ServiceLocator::Get<SceneLoading::ISceneLoadingHandler>()) {
        // Load begin is announced before the load starts, so the listed templates' items leave the
        // old scene for the shelf in time.
        sceneLoadingHandler->AddLoadBeginEvent(this, [this] {
            for (const QString& name : std::as_const(_returnInPoolOnSceneLoading))
                RecycleAll(Template::Find(name));
        });
    }
}

ObjectPool::Items ObjectPool::Select(const Entries& entries, const Template& prefab, Items list,
                                     bool appendList)
{
    // Without appendList, whatever the caller passed in is discarded.
    if (!appendList)
        list.clear();
    for (const Entry& entry : entries) {
        if (entry.prefab == prefab && entry.item)
            list.append(entry.item);
    }
    return list;
}

void ObjectPool::Forget(const QQuickItem* item)
{
    // Goes through both lists, so an item is never recorded as idle and handed out together.
    for (Entries* entries : {&_pooledObjects, &_spawnedObjects})
        std::erase_if(*entries, [item](const Entry& entry) { return !entry.item || entry.item == item; });
}

QQuickItem* ObjectPool::HandOut(QQuickItem* item, const Template& prefab, QQuickItem* parent,
                                QPointF position, double rotation)
{
    Forget(item);
    _spawnedObjects.push_back({item, prefab});
    item->setPosition(position);
    item->setRotation(rotation);
    Engine::Reparent(item, parent ? parent : SceneRoot());
    // Shown last, once its position, rotation and parent are set.
    item->setVisible(true);
    return item;
}

} // namespace Tessaly::ObjectPool
