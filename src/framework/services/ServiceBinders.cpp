#include "framework/services/ServiceBinders.h"

#include "framework/services/ServiceLocator.h"

namespace Tessaly {

void ServiceBinder::OnCreated()
{
    QQuickItem* component = BindedComponent ? BindedComponent : parentItem();
    const QByteArray type = ServiceType(*component->metaObject());
    if (type.isEmpty())
        qWarning("%s names no interface to be bound under", component->metaObject()->className());
    else
        ServiceLocator::Bind(type, component);
}

QByteArray ServiceClassBinder::ServiceType(const QMetaObject& component) const
{
    // A template that adds members derives a class of its own, which no code can ask for.
    const QMetaObject* type = &component;
    while (QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return type->className();
}

QByteArray ServiceInterfaceBinder::ServiceType(const QMetaObject& component) const
{
    const int index = component.indexOfClassInfo("Interface");
    return index < 0 ? "" : component.classInfo(index).value();
}

} // namespace Tessaly
