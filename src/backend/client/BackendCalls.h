#pragma once

#include "platform/IBackend.h"
#include "platform/Services.h"

// What the files of the backend client share.

inline Platform::IBackend& Backend()
{
    return Platform::Get<Platform::IBackend>();
}

/// A toast of the length that all failures of the backend have.
void ShowFailure(const QString& text);
void ShowConnectionProblems();

/// Calls a callback that may be empty.
template <class Callback, class... Arguments>
void CallIfSet(const Callback& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}
