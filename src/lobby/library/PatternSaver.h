#pragma once

#include "game/records/PatternHistory.h"
#include "game/records/PatternMeta.h"
#include "game/records/ProgressData.h"

#include <QThreadPool>

namespace Tessaly::Stitch::UI {

/// The names of the files in a pattern's folder.
namespace PatternFiles {
inline constexpr const char* kMeta = "Meta";
inline constexpr const char* kData = "Data";
inline constexpr const char* kProgress = "Progress";
inline constexpr const char* kHistory = "History";
inline constexpr const char* kPreview = "Preview";
} // namespace PatternFiles

/// Writes and deletes the player's work on patterns, in the order asked. A null record is left as it is.
class PatternSaver
{
public:
    PatternSaver() { _writer.setMaxThreadCount(1); }

    /// Returns when the files are written.
    void Save(const PatternMeta& meta, const PatternHistory* history = nullptr,
              const ProgressData* progress = nullptr);
    /// Writes copies on another thread, since a large pattern would cost a stroke its frame. A newer call
    /// takes the place of one that has not begun, so Save a pattern before turning to another.
    void SaveInBackground(const PatternMeta& meta, const PatternHistory& history,
                          const ProgressData& progress);
    void Remove(int patternId, const QString& fileName);

private:
    QThreadPool _writer;
};

} // namespace Tessaly::Stitch::UI
