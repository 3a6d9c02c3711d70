#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace Tessaly::ObjectPool {

/// For an item, or a direct child of one, that must forget its state when it returns to the pool.
class IObjectPoolReusable
{
public:
    virtual ~IObjectPoolReusable() = default;

    virtual void ClearForReuse() = 0;
};

/// The scene's pool that remembers which template each item that it hands out came from.
class ObjectPool : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpawningPool)
    Q_PROPERTY(StartupPoolMode startupPoolMode MEMBER _startupPoolMode FINAL)
    /// Entries such as { prefab: "Spark", size: 8 }.
    Q_PROPERTY(QVariantList startupPools MEMBER _startupPools FINAL)
    /// The templates whose items are recycled when a scene starts loading.
    Q_PROPERTY(QStringList returnInPoolOnSceneLoading MEMBER _returnInPoolOnSceneLoading FINAL)

public:
    using Template = Engine::Template;
    using Items = QList<QQuickItem*>;

    enum StartupPoolMode { WhenCreated, AtFirstFrame, CallManually };
    Q_ENUM(StartupPoolMode)

    ObjectPool();

    /// Makes one in the scene when there is none.
    static ObjectPool& instance();

    Q_INVOKABLE static void CreateStartupPools();
    /// Nothing for a template that has a pool.
    static void CreatePool(const Template& prefab, int initialPoolSize = 0);

    /// An idle or a new item, shown. Without a parent it goes into the scene.
    static QQuickItem* Spawn(const Template& prefab, QQuickItem* parent = nullptr, QPointF position = {},
                             double rotation = 0);
    static QQuickItem* NewObject(const Template& prefab, QQuickItem* parent, QPointF position,
                                 double rotation);

    /// An item that was not spawned here is destroyed.
    static void Recycle(QQuickItem* item);
    static void Recycle(QQuickItem* item, const Template& prefab);
    static void RecycleAll(const Template& prefab);
    static void RecycleAll();

    static bool IsSpawned(const QQuickItem* item);
    static int CountPooled(const Template& prefab) { return static_cast<int>(GetPooled(prefab).size()); }
    static int CountSpawned(const Template& prefab) { return static_cast<int>(GetSpawned(prefab).size()); }
    static int CountAllPooled();
    /// The items follow those of `list` with `appendList`, and replace them without.
    static Items GetPooled(const Template& prefab, Items list = {}, bool appendList = false);
    static Items GetSpawned(const Template& prefab, Items list = {}, bool appendList = false);

    static void DestroyPooled(const Template& prefab);
    static void DestroyAll(const Template& prefab);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    struct Entry
    {
        Engine::Ref<QQuickItem> item;
        Template prefab;
    };
    using Entries = std::vector<Entry>;

    static Items Select(const Entries& entries, const Template& prefab, Items list, bool appendList);
    void Forget(const QQuickItem* item);
    QQuickItem* HandOut(QQuickItem* item, const Template& prefab, QQuickItem* parent, QPointF position,
                        double rotation);

    inline static Engine::Ref<ObjectPool> _instance;

    StartupPoolMode _startupPoolMode = WhenCreated;
    QVariantList _startupPools;
    QStringList _returnInPoolOnSceneLoading;
    bool _startupPoolsCreated = false;

    QSet<QString> _pools;
    Entries _pooledObjects;
    Entries _spawnedObjects;
    QQuickItem* _shelf;
};

/// The short forms of the pool's operations, which are its own with their default arguments.
using ObjectPoolExtensions = ObjectPool;

} // namespace Tessaly::ObjectPool
