#pragma once

/// How serious an entry of the diagnostics log is. The numbers are stored in the log file.
enum class LogType { Error, Assert, Warning, Log, Exception };
