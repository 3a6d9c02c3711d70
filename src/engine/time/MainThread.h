#pragma once

#include "engine/scene/Stage.h"

#include <QCoreApplication>
#include <QPointer>

namespace Engine {

/// Makes a callback safe to call from any thread: it runs on the main thread, at once when that is the
/// caller's, and not at all once this run has ended. Make it on the main thread.
template <class Callback>
auto OnMainThread(Callback callback)
{
    return [run = QPointer<Stage>(&Stage::Instance()),
            callback = std::move(callback)](const auto&... arguments) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [run, callback, arguments...] {
            if (run)
                callback(arguments...);
        });
    };
}

} // namespace Engine
