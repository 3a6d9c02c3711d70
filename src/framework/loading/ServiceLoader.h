#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Loading {

/// Makes a list of templates as its children, one after another. It waits for each synchronous step, a
/// ServiceLoadingStep, to complete; the asynchronous ones it only makes.
class ServiceLoader : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Goes on at once instead of in the next frame.
    Q_PROPERTY(bool forceLoading MEMBER _forceLoading FINAL)
    Q_PROPERTY(QStringList syncLoadingSteps MEMBER _syncLoadingSteps FINAL)
    Q_PROPERTY(QStringList asyncLoadingSteps MEMBER _asyncLoadingSteps FINAL)

signals:
    void OnSyncStepLoadingEvent(int step, int count);
    void OnAsyncStepLoadingEvent(int step, int count);
    void OnLoadingCompletedEvent();
    void finalActions();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using Stride = void (ServiceLoader::*)();

    void NextSyncLoadingStep();
    void NextAsyncLoadingStep();
    void GoOn(Stride next);
    void LogStep(const QString& kind, int step, const QString& name) const;

    bool _forceLoading = false;
    QStringList _syncLoadingSteps;
    QStringList _asyncLoadingSteps;
    int _syncLoadingStep = -1;
    int _asyncLoadingStep = -1;
    Stride _ready = nullptr;
    double _startedAt = 0;
};

/// How far the ServiceLoader that is its parent has come, for a bar to show.
class ServiceLoaderProgressBar : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged FINAL)

signals:
    void progressChanged();

protected:
    void OnCreated() override;

private:
    double _progress = 0;
};

} // namespace Tessaly::Loading
