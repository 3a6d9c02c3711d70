#pragma once

namespace Platform {

/// How a task of a remote service ended.
enum class TaskEnd { Completed, Canceled, Faulted };

} // namespace Platform
