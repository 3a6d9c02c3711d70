#pragma once

#include <QMetaType>
#include <QObject>

namespace Tessaly {

/// The services of this run, each under exactly one type: its class or an interface.
class ServiceLocator
{
public:
    /// `type` is the fully qualified C++ name. A later registration replaces an earlier one.
    static void Bind(const QByteArray& type, QObject* instance);

    template <class T>
    static void Bind(QObject* instance)
    {
        Bind(NameOf<T>(), instance);
    }

    /// Null when nothing is registered or the service was destroyed; std::bad_cast when it is no T.
    template <class T>
    static T* Get()
    {
        QObject* service = Find(NameOf<T>());
        return service ? &dynamic_cast<T&>(*service) : nullptr;
    }

private:
    template <class T>
    static QByteArray NameOf()
    {
        // By way of the pointer, which asks nothing of the type.
        return QByteArray(QMetaType::fromType<T*>().name()).chopped(1);
    }

    static QObject* Find(const QByteArray& type);
};

} // namespace Tessaly
