#pragma once

#include <QObject>

namespace Boot {
Q_NAMESPACE

/// How far the launch has come. It ends in BadVersion or in Done.
enum class LaunchStages {
    None,
    GeneralModulesInitStarted,
    GeneralModulesInitted,
    Segmentated,
    ConfigsUpdated,
    ExtraModulesInitted,
    BadVersion,
    Done,
};
Q_ENUM_NS(LaunchStages)

} // namespace Boot

using Boot::LaunchStages;
