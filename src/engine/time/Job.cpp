/*
 * Hands work to Qt's global thread pool and follows it with a completion callback.
 */
#include "engine/time/Job.h"

#include "engine/core/Console.h"
#include "engine/time/PendingWork.h"

#include <QThreadPool>

namespace Engine {

void Detail::RunOnWorker(std::function<void()> work, std::function<void()> finish)
{
    QThreadPool::globalInstance()->start(
        [work = std::move(work), finish = std::move(finish), pending = PendingWork()] {
            try {
                work();
            } catch (const std::exception& error) {
                Console::Error(QString("A worker job failed: ") + error.what());
            }
            // Reached after a caught exception too, so a failed job still becomes done, with no
            // result.
            finish();
        });
}

} // namespace Engine
