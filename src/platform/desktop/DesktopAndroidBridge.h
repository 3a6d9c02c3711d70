#pragma once

#include "platform/IAndroidBridge.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace Platform {

/// Answers the calls locally, with the methods that were defined on it.
class DesktopAndroidBridge : public IAndroidBridge
{
public:
    using Method = std::function<QVariant(const QVariantList& arguments)>;

    DesktopAndroidBridge();

    QVariant CallStatic(const QString& className, const QString& method,
                        const QVariantList& arguments) override;
    /// An object is no more than its constructor's arguments, which its methods get before their own.
    QVariant New(const QString& className, const QVariantList& arguments) override;
    QVariant Call(const QVariant& object, const QString& method, const QVariantList& arguments) override;

    void Define(const QString& className, const QString& method, Method body);
    /// Delivered after the current call has returned, in order, to each such object that has the method.
    void SendMessage(const QString& objectName, const QString& method, const QString& argument);

private:
    QHash<std::pair<QString, QString>, Method> _methods;
    // Messages that are still on their way end with it.
    QObject _mailbox;
};

} // namespace Platform
