#pragma once

#include "engine/core/PerRun.h"

#include <QtGlobal>

#include <memory>
#include <typeinfo>

/// The device's services, each behind an interface. The app provides them at its start.
namespace Platform {

namespace Detail {
template <class Interface>
inline Engine::PerRun<std::unique_ptr<Interface>> service;
}

/// Makes an implementation the one that Get answers, for this run.
template <class Interface, class Implementation, class... Arguments>
Implementation& Provide(Arguments&&... arguments)
{
    auto implementation = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& provided = *implementation;
    *Detail::service<Interface> = std::move(implementation);
    return provided;
}

template <class Interface>
Interface& Get()
{
    const std::unique_ptr<Interface>& service = *Detail::service<Interface>;
    if (!service)
        qFatal("No service was provided for %s", typeid(Interface).name());
    return *service;
}

} // namespace Platform
