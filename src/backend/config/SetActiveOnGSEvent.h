#pragma once

#include "engine/scene/Behaviour.h"

#include <QQmlListProperty>

/// Each time it becomes active, it shows its objects if the configuration has a booster shop, else hides
/// them.
class SetActiveOnGSEvent : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectsToSetActive READ ObjectsToSetActive FINAL)

protected:
    void OnActivated() override;

private:
    QQmlListProperty<QQuickItem> ObjectsToSetActive();

    std::vector<Engine::Ref<QQuickItem>> _objects;
};
