/*
 * Keeps one table from type name to service, filled by Bind and read by the header's Get. It does
 * not own the services: the entry of a destroyed one reads as null.
 */
#include "framework/services/ServiceLocator.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Items.h"

namespace Tessaly {
namespace {

Engine::PerRun<QHash<QByteArray, Engine::Ref<QObject>>> services;

} // namespace

void ServiceLocator::Bind(const QByteArray& type, QObject* instance)
{
    const QString action =
        services->contains(type) ? "ServiceLocator.Bind override " : "ServiceLocator.Bind new ";
    Engine::Console::Info(action + type);
    services->insert(type, instance);
}

QObject* ServiceLocator::Find(const QByteArray& type)
{
    return services->value(type);
}

} // namespace Tessaly
