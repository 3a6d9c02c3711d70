#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// A value that runs from 0 to 1 over some seconds of real time, a step each frame of the game. Qt's own
/// animations count each frame that the screen draws as one refresh, however long it took, so on a slow
/// renderer they stretch; this one ends on time however few frames are drawn. It counts from the start of
/// the frame that started it.
class Ramp : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double seconds MEMBER _seconds NOTIFY secondsChanged FINAL)
    Q_PROPERTY(double value READ Value NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool running READ IsRunning NOTIFY valueChanged FINAL)

public:
    double Value() const { return _value; }
    bool IsRunning() const { return _running; }

    /// From 0 again.
    Q_INVOKABLE void start();

signals:
    void secondsChanged();
    void valueChanged();
    void finished();

protected:
    void OnFrame() override;

private:
    double _seconds = 0.25;
    double _value = 0;
    double _startedAt = 0;
    bool _running = false;
};

} // namespace Engine
