/*
 * Answers calls to Java classes from a table of C++ functions, keyed by class and method name.
 * Call unpacks an object made by New and goes through the same lookup as CallStatic. SendMessage
 * works the other way: it queues a message, and Deliver later hands it to the scene objects of
 * that name.
 */
#include "platform/desktop/DesktopAndroidBridge.h"

#include "engine/core/Console.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/time/PendingWork.h"

namespace Platform {
namespace {

constexpr int kPlayServicesAvailable = 0;

void Deliver(const QString& objectName, const QByteArray& method, const QString& argument)
{
    const QList<QObject*> named = Engine::Stage::Instance().Canvas()->findChildren<QObject*>(objectName);
    for (const auto& receiver : std::vector<Engine::Ref<QObject>>(named.begin(), named.end())) {
        // Only a method that takes exactly one QString matches: "OnToken" is looked up as
        // "OnToken(QString)".
        if (receiver && receiver->metaObject()->indexOfMethod(method + "(QString)") >= 0)
            QMetaObject::invokeMethod(receiver, method, Q_ARG(QString, argument));
    }
}

} // namespace

DesktopAndroidBridge::DesktopAndroidBridge()
{
    // What depends on these services has a desktop form of its own.
    Define("com.google.android.gms.common.GoogleApiAvailability", "isGooglePlayServicesAvailable",
           [](const QVariantList&) { return kPlayServicesAvailable; });
}

QVariant DesktopAndroidBridge::CallStatic(const QString& className, const QString& method,
                                          const QVariantList& arguments)
{
    // An undefined method yields an empty function, which tests false here.
    if (const Method body = _methods.value({className, method}))
        return body(arguments);
    Engine::Console::Error("There is no Android method " + className + "." + method);
    return {};
}

QVariant DesktopAndroidBridge::New(const QString& className, const QVariantList& arguments)
{
    // New("a.B", {7}) gives ["a.B", 7]. Call with "run" and {true} then runs the method "run" of
    // "a.B" with [7, true].
    return QVariantList{className} + arguments;
}

QVariant DesktopAndroidBridge::Call(const QVariant& object, const QString& method,
                                    const QVariantList& arguments)
{
    const QVariantList made = object.toList();
    return CallStatic(made.value(0).toString(), method, made.mid(1) + arguments);
}

void DesktopAndroidBridge::Define(const QString& className, const QString& method, Method body)
{
    _methods[{className, method}] = std::move(body);
}

void DesktopAndroidBridge::SendMessage(const QString& objectName, const QString& method,
                                       const QString& argument)
{
    // The receivers are looked up on delivery, so an object that appears in the meantime is found
    // too.
    QMetaObject::invokeMethod(
        &_mailbox, [=, pending = Engine::PendingWork()] { Deliver(objectName, method.toLatin1(), argument); },
        Qt::QueuedConnection);
}

} // namespace Platform
