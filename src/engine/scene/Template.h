#pragma once

#include "engine/scene/Items.h"

#include <QUrl>
#include <QVariantMap>

namespace Engine {

/// A QML file that items are made from, found by name. The name is the file's path without its
/// lower-case folders: "lobby/lists/Lobby/Pattern.qml" is the template "Lobby/Pattern".
class Template
{
public:
    Template() = default;

    /// The template of that name; it tests false when there is none.
    static Template Find(const QString& name);
    /// Adds a template that is not built in, or replaces one, for this run.
    static void Add(const QString& name, const QUrl& url);

    explicit operator bool() const { return !_name.isEmpty(); }
    bool operator==(const Template&) const = default;
    const QString& Name() const { return _name; }

    /// The same template with initial values for some properties of its root.
    Template With(const QVariantMap& properties) const;

    /// Makes an item, which `parent` shows and owns. Null when there is no such template or it is faulty.
    QQuickItem* Instantiate(QQuickItem* parent) const;

    /// The same for a template whose root is a T; one with another root makes nothing.
    template <class T>
    T* Instantiate(QQuickItem* parent) const
    {
        QQuickItem* item = Instantiate(parent);
        T* typed = qobject_cast<T*>(item);
        if (!typed)
            Destroy(item);
        return typed;
    }

    /// Starts compiling the template in the background, so that making it later does not stall a frame.
    void Preload() const;
    bool IsLoading() const;

    /// Lets go of the compiled template once `made`, an item made from it, is gone, and has the engine drop
    /// what it compiled that nothing in use needs any more. For a window that shows now and then, so that its
    /// types and property caches do not stay for the rest of the run; it is compiled again when next made.
    void Release(QObject* made) const;

private:
    QString _name;
    QVariantMap _properties;
};

} // namespace Engine
