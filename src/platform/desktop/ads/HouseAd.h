#pragma once

#include "engine/scene/Behaviour.h"

namespace Platform {

/// A house ad that fills the screen. It can be closed at any time, and counts as watched once it has run.
class HouseAd : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int creative MEMBER _creative NOTIFY changed FINAL)
    Q_PROPERTY(bool rewarded MEMBER _rewarded NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ Progress NOTIFY changed FINAL)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed FINAL)

public:
    double Progress() const { return _played / Duration(); }
    int SecondsLeft() const;
    void SetPaused(bool paused) { _paused = paused; }

    Q_INVOKABLE void Close();
    bool OnBackKey() override;

signals:
    void changed();
    void closed(bool watched);

protected:
    void OnFrame() override;

private:
    double Duration() const;

    int _creative = 0;
    bool _rewarded = false;
    bool _paused = false;
    double _played = 0;
};

} // namespace Platform
