/*
 * Completes a step once, on request, by its flag or when its time runs out, and then tells whoever
 * set OnCompleted.
 */
#include "framework/loading/ServiceLoadingStep.h"

#include "engine/time/Time.h"
#include "framework/components/CountDown.h"

namespace Tessaly::Loading {

void ServiceLoadingStep::CompleteStep()
{
    if (std::exchange(_completed, true))
        return;
    if (const auto onCompleted = std::exchange(OnCompleted, {}))
        onCompleted();
}

void ServiceLoadingStep::OnFrame()
{
    if (_autoCompleteEventOnStart || Components::CountDown(_secondsLeft, Engine::Time::RealDelta()))
        CompleteStep();
}

} // namespace Tessaly::Loading
