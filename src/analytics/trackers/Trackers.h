#pragma once

#include "framework/popups/ButtonClickListener.h"

// Small behaviours that report general facts about the app to the analytics hub.

namespace Tessaly::Analytics {

/// Reports the milestones of play time since the first launch.
class AnalyticsTimerTracker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// In minutes, ascending.
    Q_PROPERTY(QList<int> trackMinutePoints MEMBER _trackMinutePoints NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPaused(bool paused) override;

private:
    void CheckMilestones();
    void Store() const;

    QList<int> _trackMinutePoints{1, 3, 5, 10, 15, 20, 30, 40, 60, 120, 180};
    double _trackTimer = 0;
    double _timeFromFirstLaunch = 0;
    int _trackedMinutes = 0;
    bool _timerEnabled = false;
};

/// Reports each of the first few launches.
class SessionNumberTracker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> trackSessionsPoints MEMBER _trackSessionsPoints NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnFirstFrame() override;

private:
    QList<int> _trackSessionsPoints{1, 2, 3, 4, 5};
};

/// Reports the platform once.
class PlatformTracker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
};

/// Reports every change of scene.
class SceneTracker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
};

/// Reports the clicks of the button that it is declared in.
class ButtonClickTracker : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty stands for the button's objectName.
    Q_PROPERTY(QString buttonNameKey MEMBER _buttonNameKey NOTIFY changed FINAL)

public:
    void OnButtonClick() override;

signals:
    void changed();

private:
    QString _buttonNameKey;
};

/// Says that the build has no ad revenue service, in a scene that expects one.
class SoomlaAwaker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
};

/// Has no behaviour: ads are reported by the game's own AnalyticsManager.
class AdsEventsTracker : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaly::Analytics
