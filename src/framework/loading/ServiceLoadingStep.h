#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Loading {

/// A step that a ServiceLoader waits for, though never for longer than its time limit.
class ServiceLoadingStep : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoCompleteEventOnStart MEMBER _autoCompleteEventOnStart FINAL)
    /// In real seconds; 0 for none.
    Q_PROPERTY(double initTimelimit MEMBER _secondsLeft FINAL)

public:
    std::function<void()> OnCompleted;

    /// Only the first call counts.
    Q_INVOKABLE void CompleteStep();
    Q_INVOKABLE void CompleteStep(const QString& /*reason*/) { CompleteStep(); }
    bool IsCompleted() const { return _completed; }

protected:
    void OnFrame() override;

private:
    bool _autoCompleteEventOnStart = false;
    double _secondsLeft = 5;
    bool _completed = false;
};

} // namespace Tessaly::Loading
