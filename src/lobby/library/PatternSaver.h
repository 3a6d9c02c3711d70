#pragma once

#include "game/records/PatternData.h"
#include "game/records/PatternHistory.h"
#include "game/records/PatternMeta.h"
#include "game/records/ProgressData.h"

#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <map>
#include <optional>

namespace Tessaly::Stitch::UI {

/// The names of the files in a pattern's folder.
namespace PatternFiles {
inline constexpr const char* kMeta = "Meta";
inline constexpr const char* kData = "Data";
/// A second copy of an imported pattern's cells, which nothing else could make again.
inline constexpr const char* kDataCopy = "Data.copy";
inline constexpr const char* kProgress = "Progress";
inline constexpr const char* kHistory = "History";
inline constexpr const char* kPreview = "Preview";
} // namespace PatternFiles

/// Writes and deletes the player's work on patterns, in the order asked. A null record is left as it is.
/// A record that cannot be written, as on a full disk, is kept and written again before each later save
/// and at RetryUnsaved, until a write succeeds or the file is removed.
class PatternSaver
{
public:
    /// Told on the context's thread when saving begins to fail (true) and when all is saved again.
    using FailingHandler = std::function<void(bool failing)>;

    PatternSaver() { _writer.setMaxThreadCount(1); }
    /// A write under way uses the members below the pool.
    ~PatternSaver() { _writer.waitForDone(); }
    PatternSaver(const PatternSaver&) = delete;
    PatternSaver& operator=(const PatternSaver&) = delete;

    void SetFailingHandler(QObject* context, FailingHandler handler);

    /// Returns when the files are written.
    void Save(const PatternMeta& meta, const PatternHistory* history = nullptr,
              const ProgressData* progress = nullptr);
    /// Writes copies on another thread, since a large pattern would cost a stroke its frame. A newer call
    /// takes the place of one that has not begun, so Save a pattern before turning to another.
    void SaveInBackground(const PatternMeta& meta, const PatternHistory& history,
                          const ProgressData& progress);
    /// Writes a pattern's cells, as built from its picture, and keeps them like the rest when that fails.
    void SaveData(int patternId, const PatternData& data);
    void Remove(int patternId, const QString& fileName);
    /// Writes again what earlier saves could not, and returns when that is done.
    void RetryUnsaved();
    bool HasUnsaved() const;

private:
    struct Unsaved
    {
        std::optional<PatternMeta> meta;
        std::optional<PatternHistory> history;
        std::optional<ProgressData> progress;
        std::optional<PatternData> data;
    };

    /// Retries what is unsaved but not about to be written anew, then writes the records.
    void Write(const PatternMeta* meta, const PatternHistory* history, const ProgressData* progress);
    template <class T>
    void WriteOne(int patternId, const T& record, const char* fileName, std::optional<T> Unsaved::*slot);
    void TellWhetherFailing();

    QThreadPool _writer;
    mutable QMutex _mutex;
    std::map<int, Unsaved> _unsaved;
    bool _toldFailing = false;
    QPointer<QObject> _context;
    FailingHandler _onFailing;
};

} // namespace Tessaly::Stitch::UI
