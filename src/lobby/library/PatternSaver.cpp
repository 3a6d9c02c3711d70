#include "lobby/library/PatternSaver.h"

#include "engine/time/PendingWork.h"
#include "game/records/WorkFileWork.h"

namespace Tessaly::Stitch::UI {
namespace {

void Write(const PatternMeta& meta, const PatternHistory* history, const ProgressData* progress)
{
    const QString folder = WorkFileWork::PatternFolder(meta.PatternId);
    WorkFileWork::WriteFile(meta, folder, PatternFiles::kMeta);
    if (history)
        WorkFileWork::WriteFile(*history, folder, PatternFiles::kHistory);
    if (progress)
        WorkFileWork::WriteFile(*progress, folder, PatternFiles::kProgress);
}

} // namespace

void PatternSaver::Save(const PatternMeta& meta, const PatternHistory* history, const ProgressData* progress)
{
    _writer.waitForDone();
    Write(meta, history, progress);
}

void PatternSaver::SaveInBackground(const PatternMeta& meta, const PatternHistory& history,
                                    const ProgressData& progress)
{
    _writer.clear();
    _writer.start(
        [meta, history, progress, pending = Engine::PendingWork()] { Write(meta, &history, &progress); });
}

void PatternSaver::Remove(int patternId, const QString& fileName)
{
    _writer.waitForDone();
    WorkFileWork::RemoveFile(WorkFileWork::PatternFolder(patternId), fileName);
}

} // namespace Tessaly::Stitch::UI
