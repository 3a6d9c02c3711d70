#pragma once

#include <QLibrary>

namespace Platform {

/// Loads one of the game's own libraries from beside the executable and finds its entry point by name; null,
/// with an error on the console that names `what`, when it cannot. The library stays loaded for as long as
/// `library` lives.
QFunctionPointer LoadBesideExecutable(QLibrary& library, const QString& fileName, const char* entry,
                                      const QString& what);

/// The table that such a library's entry point gives, loaded on the first call from any thread and kept for
/// the rest of the run; null when the library cannot be loaded.
template <class Table>
const Table* LoadTableBesideExecutable(const char* fileName, const char* entry, const char* what)
{
    // A QLibrary that goes unloads nothing.
    static QLibrary library;
    static const Table* const table = [&] {
        using Entry = const Table* (*)();
        const auto found = reinterpret_cast<Entry>(LoadBesideExecutable(library, fileName, entry, what));
        return found ? found() : nullptr;
    }();
    return table;
}

} // namespace Platform
