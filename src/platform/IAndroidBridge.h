#pragma once

#include <QVariant>

namespace Platform {

/// Calls into Android classes by name; the bridge supplies the current activity where one is taken.
/// A class answers later by message: the stage's object of a given objectName has its invokable method of
/// a given name called with one QString, on the main thread.
class IAndroidBridge
{
public:
    virtual ~IAndroidBridge() = default;

    /// The method's result; an invalid value when it has none or there is no such method.
    virtual QVariant CallStatic(const QString& className, const QString& method,
                                const QVariantList& arguments = {}) = 0;

    /// Makes an object, and answers the handle that Call takes.
    virtual QVariant New(const QString& className, const QVariantList& arguments = {}) = 0;
    virtual QVariant Call(const QVariant& object, const QString& method,
                          const QVariantList& arguments = {}) = 0;
};

} // namespace Platform
