#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

// Finding, moving and destroying the items of the scene.

namespace Engine {

/// Ends an item and all below it: behaviours are deactivated and their tasks stop now, and the items are
/// deleted at the end of the frame. With `lingerSeconds` they stay drawn that long, deaf to input, so
/// that they can animate out (see Behaviour::leaving).
void Destroy(QQuickItem* item, double lingerSeconds = 0);

/// False for null and for an item that was destroyed and only awaits deletion.
bool IsAlive(const QObject* object);

/// Deletes the destroyed items whose time has come. The frame loop calls it.
void DeleteDestroyed();

/// Makes `parent` both show and own the item.
void Reparent(QQuickItem* item, QQuickItem* parent);
void BringToFront(QQuickItem* item);
/// Makes the item follow its parent's size.
void FillParent(QQuickItem* item);

/// The first visible item of a tree that `accepts`, searching from what is drawn on top to what is beneath.
QQuickItem* FindFrontmost(QQuickItem* root, const std::function<bool(QQuickItem*)>& accepts);

/// The item itself or its nearest ancestor of a type.
template <class T>
T* FindInParents(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (T* found = qobject_cast<T*>(item))
            return found;
    }
    return nullptr;
}

/// The item itself or its first descendant of a type, depth first.
template <class T>
T* FindInChildren(QQuickItem* item)
{
    if (!item)
        return nullptr;
    if (T* found = qobject_cast<T*>(item))
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (T* found = FindInChildren<T>(child))
            return found;
    }
    return nullptr;
}

/// A pointer that does not own its object and reads as null from the moment the object is destroyed.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : _object(object) {}

    T* Get() const { return IsAlive(_object) ? static_cast<T*>(_object.data()) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(_object.data()); }

private:
    QPointer<QObject> _object;
};

/// Ties a callback that outlives the frame to its owner: once the owner is gone, calling it does nothing.
template <class Callback>
auto Guarded(QObject* owner, Callback callback)
{
    return [owner = Ref<QObject>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine
