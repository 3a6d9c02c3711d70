#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly {

/// Registers a component in the ServiceLocator when its template is made.
class ServiceBinder : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The binder's parent when it is not set.
    Q_PROPERTY(QQuickItem* bindedComponent MEMBER BindedComponent FINAL)

public:
    QQuickItem* BindedComponent = nullptr;

protected:
    void OnCreated() override;
    /// Empty when the component has no such type.
    virtual QByteArray ServiceType(const QMetaObject& component) const = 0;
};

/// Registers it under its C++ class.
class ServiceClassBinder : public Tessaly::ServiceBinder
{
    Q_OBJECT
    QML_ELEMENT

protected:
    QByteArray ServiceType(const QMetaObject& component) const override;
};

/// Registers it under the interface that its class names: Q_CLASSINFO("Interface", "Tessaly::IThing").
class ServiceInterfaceBinder : public Tessaly::ServiceBinder
{
    Q_OBJECT
    QML_ELEMENT

protected:
    QByteArray ServiceType(const QMetaObject& component) const override;
};

} // namespace Tessaly
