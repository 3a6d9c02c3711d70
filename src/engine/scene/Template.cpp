/*
 * Maps template names to QML files and makes items from them, keeping the compiled component of a
 * name for reuse. The index is filled from the built-in resources when it is constructed, and Add
 * can change it afterwards. Preload and Instantiate both fill the component cache through Load,
 * while Add, Release and a failed Instantiate take entries out of it.
 */
#include "engine/scene/Template.h"

#include "engine/core/PerRun.h"
#include "engine/scene/CreationBatch.h"
#include "engine/scene/Stage.h"
#include "engine/time/PendingWork.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Engine {
namespace {

const QString kModulesRoot = ":/qt/qml/Brimlow/";

struct Index
{
    Index()
    {
        QDirIterator files(kModulesRoot, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // For "lobby/lists/Lobby/Pattern" the first removal drops "lobby" and the second
            // "lists", which leaves "Lobby/Pattern".
            QStringList parts = path.mid(kModulesRoot.size()).chopped(qstrlen(".qml")).split('/');
            parts.removeFirst(); // the module's folder
            parts.removeIf([](const QString& part) { return part.front().isLower(); });
            const QString name = parts.join('/');
            if (urls.contains(name))
                qWarning("Two templates are named %s", qPrintable(name));
            // On a duplicate name the file found last wins.
            urls.insert(name, QUrl("qrc" + path));
        }
    }

    QMap<QString, QUrl> urls;
    // Owned by the QML engine.
    QHash<QString, QQmlComponent*> components;
};

PerRun<Index> templates;

QQmlComponent* Load(const QString& name, QQmlComponent::CompilationMode mode)
{
    QQmlEngine* engine = Stage::Instance().QmlEngine();
    auto* component = new QQmlComponent(engine, templates->urls.value(name), mode, engine);
    templates->components.insert(name, component);
    return component;
}

} // namespace

Template Template::Find(const QString& name)
{
    Template found;
    if (templates->urls.contains(name))
        found._name = name;
    return found;
}

void Template::Add(const QString& name, const QUrl& url)
{
    templates->urls.insert(name, url);
    // A component compiled from the old URL must not serve the new one; the next use loads again.
    templates->components.remove(name);
}

Template Template::With(const QVariantMap& properties) const
{
    Template filled = *this;
    filled._properties.insert(properties);
    return filled;
}

QQuickItem* Template::Instantiate(QQuickItem* parent) const
{
    if (!*this)
        return nullptr;
    QQmlComponent* component = templates->components.value(_name);
    // A background load still under way is not waited for: a second component, loaded
    // synchronously if possible, takes its place in the cache.
    if (!component || component->isLoading())
        component = Load(_name, QQmlComponent::PreferSynchronous);

    const CreationBatch batch;
    // Creating in two stages puts the initial properties and the parent in place before
    // Component.onCompleted runs.
    QObject* object =
        component->isReady() ? component->beginCreate(component->engine()->rootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        component->setInitialProperties(item, _properties);
        Reparent(item, parent);
    }
    if (object)
        component->completeCreate();
    if (item && !component->isError())
        return item;

    qWarning("Cannot make the template %s: %s", qPrintable(_name), qPrintable(component->errorString()));
    // Forgotten, so that the next attempt loads the file again instead of meeting the same error.
    templates->components.remove(_name);
    delete object;
    return nullptr;
}

void Template::Preload() const
{
    if (!*this || templates->components.contains(_name))
        return;
    QQmlComponent* component = Load(_name, QQmlComponent::Asynchronous);
    // The connection's functor holds the PendingWork, and the single shot drops it once loading
    // succeeds or fails.
    if (component->isLoading())
        QObject::connect(
            component, &QQmlComponent::statusChanged, component, [pending = PendingWork()] {},
            Qt::SingleShotConnection);
}

void Template::Release(QObject* made) const
{
    if (!*this || !made)
        return;
    // Queued, so that it runs once the item's destructor has let go of the types it used.
    QObject::connect(
        made, &QObject::destroyed, Stage::Instance().QmlEngine(),
        [name = _name] {
            QQmlComponent* component = templates->components.value(name);
            if (!component || component->isLoading())
                return;
            templates->components.remove(name);
            // Deleted before the trim, which spares types that a component still refers to.
            delete component;
            Stage::Instance().QmlEngine()->trimComponentCache();
        },
        Qt::QueuedConnection);
}

bool Template::IsLoading() const
{
    const QQmlComponent* component = templates->components.value(_name);
    return component && component->isLoading();
}

} // namespace Engine
