/*
 * Writes a pattern's records to its folder and keeps a copy of each one that fails in _unsaved, by
 * pattern id. Save, SaveInBackground and RetryUnsaved go through Write, which first retries the
 * kept copies, while SaveData goes straight to WriteOne. The pool has a single thread, and the
 * calls that write or delete on the caller's own thread wait for it first, so an earlier
 * background write cannot land after theirs.
 */
#include "lobby/library/PatternSaver.h"

#include "engine/time/PendingWork.h"
#include "game/records/WorkFileWork.h"

namespace Tessaly::Stitch::UI {

void PatternSaver::SetFailingHandler(QObject* context, FailingHandler handler)
{
    _context = context;
    _onFailing = std::move(handler);
}

void PatternSaver::Save(const PatternMeta& meta, const PatternHistory* history, const ProgressData* progress)
{
    _writer.waitForDone();
    Write(&meta, history, progress);
}

void PatternSaver::SaveInBackground(const PatternMeta& meta, const PatternHistory& history,
                                    const ProgressData& progress)
{
    // Drops a queued save that has not begun; one already running finishes first. The lambda holds
    // its own copies, so the caller may go on changing the records.
    _writer.clear();
    _writer.start([this, meta, history, progress, pending = Engine::PendingWork()] {
        Write(&meta, &history, &progress);
    });
}

void PatternSaver::SaveData(int patternId, const PatternData& data)
{
    _writer.waitForDone();
    WriteOne(patternId, data, PatternFiles::kData, &Unsaved::data);
    TellWhetherFailing();
}

void PatternSaver::Remove(int patternId, const QString& fileName)
{
    // A background write still running could otherwise create the file again after its removal.
    _writer.waitForDone();
    {
        // The kept copy goes too, or the next retry would write the removed file anew.
        const QMutexLocker lock(&_mutex);
        if (const auto unsaved = _unsaved.find(patternId); unsaved != _unsaved.end()) {
            if (fileName == PatternFiles::kHistory)
                unsaved->second.history.reset();
            else if (fileName == PatternFiles::kProgress)
                unsaved->second.progress.reset();
            else if (fileName == PatternFiles::kData)
                unsaved->second.data.reset();
        }
    }
    WorkFileWork::RemoveFile(WorkFileWork::PatternFolder(patternId), fileName);
}

void PatternSaver::RetryUnsaved()
{
    _writer.waitForDone();
    Write(nullptr, nullptr, nullptr);
}

bool PatternSaver::HasUnsaved() const
{
    const QMutexLocker lock(&_mutex);
    return !_unsaved.empty();
}

void PatternSaver::Write(const PatternMeta* meta, const PatternHistory* history, const ProgressData* progress)
{
    std::map<int, Unsaved> retried;
    {
        // Works on a copy, because WriteOne locks the same non-recursive mutex and may erase
        // entries of _unsaved during the loop below.
        const QMutexLocker lock(&_mutex);
        retried = _unsaved;
    }
    if (meta) {
        // A kept record that is about to be written anew is left out of the retry. With meta and
        // history kept for pattern 7, a Save of only its meta retries the old history and then
        // writes the new meta.
        if (const auto stale = retried.find(meta->PatternId); stale != retried.end()) {
            stale->second.meta.reset();
            if (history)
                stale->second.history.reset();
            if (progress)
                stale->second.progress.reset();
        }
    }
    for (const auto& [id, unsaved] : retried) {
        if (unsaved.meta)
            WriteOne(id, *unsaved.meta, PatternFiles::kMeta, &Unsaved::meta);
        if (unsaved.history)
            WriteOne(id, *unsaved.history, PatternFiles::kHistory, &Unsaved::history);
        if (unsaved.progress)
            WriteOne(id, *unsaved.progress, PatternFiles::kProgress, &Unsaved::progress);
        if (unsaved.data)
            WriteOne(id, *unsaved.data, PatternFiles::kData, &Unsaved::data);
    }

    if (meta) {
        WriteOne(meta->PatternId, *meta, PatternFiles::kMeta, &Unsaved::meta);
        if (history)
            WriteOne(meta->PatternId, *history, PatternFiles::kHistory, &Unsaved::history);
        if (progress)
            WriteOne(meta->PatternId, *progress, PatternFiles::kProgress, &Unsaved::progress);
    }
    TellWhetherFailing();
}

template <class T>
void PatternSaver::WriteOne(int patternId, const T& record, const char* fileName,
                            std::optional<T> Unsaved::*slot)
{
    const bool written = WorkFileWork::WriteFile(record, WorkFileWork::PatternFolder(patternId), fileName);
    const QMutexLocker lock(&_mutex);
    if (!written) {
        // Takes the place of an older kept copy, so only the latest failed version of a record
        // waits.
        _unsaved[patternId].*slot = record;
        return;
    }
    const auto unsaved = _unsaved.find(patternId);
    if (unsaved == _unsaved.end())
        return;
    (unsaved->second.*slot).reset();
    const Unsaved& left = unsaved->second;
    if (!left.meta && !left.history && !left.progress && !left.data)
        _unsaved.erase(unsaved);
}

void PatternSaver::TellWhetherFailing()
{
    const QMutexLocker lock(&_mutex);
    const bool failing = !_unsaved.empty();
    // Speaks only when the state turns: three failing saves in a row give one call with true.
    if (failing == _toldFailing)
        return;
    _toldFailing = failing;
    // Queued, so the handler runs from the context's event loop and not inside this call, where
    // asking HasUnsaved would meet the held lock.
    if (_context && _onFailing)
        QMetaObject::invokeMethod(
            _context, [handler = _onFailing, failing] { handler(failing); }, Qt::QueuedConnection);
}

} // namespace Tessaly::Stitch::UI
