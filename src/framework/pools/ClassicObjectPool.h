#pragma once

#include "engine/scene/Behaviour.h"

#include <deque>

/// Keeps the scene's idle items by template name. It leaves their own `visible` to the callers.
class ClassicObjectPool : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    ClassicObjectPool();

    /// The item that has been idle longest, or a new one; null without a pool or such a template.
    static QQuickItem* GetObject(const QString& idOrName, QQuickItem* parent = nullptr);

    template <class T>
    static T* GetObject(const QString& idOrName, QQuickItem* parent = nullptr)
    {
        return qobject_cast<T*>(GetObject(idOrName, parent));
    }

    /// Takes the item back, now or at the end of the frame. With an empty key it is destroyed.
    static void PutObject(const QString& idOrName, QQuickItem* item, bool delayed = false);

protected:
    void OnCreated() override;
    void OnFrameEnd() override;

private:
    QQuickItem* TakeIdle(const QString& key);
    void Store(const QString& key, QQuickItem* item);

    inline static Engine::Ref<ClassicObjectPool> _instance;

    QHash<QString, std::deque<Engine::Ref<QQuickItem>>> _objects;
    std::vector<std::pair<QString, Engine::Ref<QQuickItem>>> _delayed;
    QQuickItem* _hidenGO;
};
