/*
 * Walks through two lists of template names, first the synchronous steps and then the asynchronous
 * ones, and ends with the completion signals. Each stride makes one step and passes the next
 * stride to GoOn, which runs it at once or leaves it in _ready for OnFrame. The progress bar
 * listens to the synchronous strides only.
 */
#include "framework/loading/ServiceLoader.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "framework/loading/ServiceLoadingStep.h"

namespace Console = Engine::Console;
using Engine::Template;

namespace Tessaly::Loading {

void ServiceLoader::OnFirstFrame()
{
    Console::Info("ServiceLoader: Start");
    _startedAt = Engine::Time::RealNow();
    NextSyncLoadingStep();
}

void ServiceLoader::OnFrame()
{
    // Emptied before the call, because the stride may store its successor in _ready; clearing it
    // afterwards would lose that and stall the loading.
    if (const Stride next = std::exchange(_ready, nullptr))
        (this->*next)();
}

void ServiceLoader::NextSyncLoadingStep()
{
    const int count = static_cast<int>(_syncLoadingSteps.size());
    // The index starts at -1, so the first stride reports 0. The last one reports step equal to
    // count, with nothing left to make.
    emit OnSyncStepLoadingEvent(++_syncLoadingStep, count);
    if (_syncLoadingStep >= count) {
        Console::Info("ServiceLoader: SyncLoadingSteps completed");
        return NextAsyncLoadingStep();
    }

    const QString name = _syncLoadingSteps[_syncLoadingStep];
    LogStep("NextSyncLoadingStep", _syncLoadingStep, name);
    auto* step = Template::Find(name).Instantiate<ServiceLoadingStep>(this);
    // A step that completed while it was being made will not call back, so it must not be waited
    // for. A name that yields no ServiceLoadingStep is passed over too.
    if (step && !step->IsCompleted())
        step->OnCompleted = [this] { GoOn(&ServiceLoader::NextSyncLoadingStep); };
    else
        GoOn(&ServiceLoader::NextSyncLoadingStep);
}

void ServiceLoader::NextAsyncLoadingStep()
{
    const int count = static_cast<int>(_asyncLoadingSteps.size());
    emit OnAsyncStepLoadingEvent(++_asyncLoadingStep, count);
    if (_asyncLoadingStep >= count) {
        Console::Info("ServiceLoader: finalActions");
        emit OnLoadingCompletedEvent();
        emit finalActions();
        return;
    }

    const QString name = _asyncLoadingSteps[_asyncLoadingStep];
    LogStep("Loading", _asyncLoadingStep, name);
    Template::Find(name).Instantiate(this);
    GoOn(&ServiceLoader::NextAsyncLoadingStep);
}

void ServiceLoader::GoOn(Stride next)
{
    if (_forceLoading)
        (this->*next)();
    else
        _ready = next;
}

void ServiceLoader::LogStep(const QString& kind, int step, const QString& name) const
{
    Console::Info(Engine::Format("ServiceLoader: {0}: {1} on {2:.3f} {3}", kind, step,
                                 Engine::Time::RealNow() - _startedAt, name));
}

void ServiceLoaderProgressBar::OnCreated()
{
    const auto* loader = Engine::FindInParents<ServiceLoader>(this);
    if (!loader)
        return;
    connect(loader, &ServiceLoader::OnSyncStepLoadingEvent, this, [this](int step, int count) {
        // Four steps give 0, 0.25, 0.5, 0.75 and 1; an empty list gives 1 at once.
        _progress = count > 0 ? static_cast<double>(step) / count : 1;
        emit progressChanged();
    });
}

} // namespace Tessaly::Loading
