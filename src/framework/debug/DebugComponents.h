#pragma once

#include "engine/scene/Behaviour.h"

// The small helpers of a developer: counters for a label to show, and items that only some builds have.

namespace Tessaly::Debuging {

bool IsDebugBuildOrEditor();

/// The mean frame rate of the last interval.
class DebugFPSCounter : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed FINAL)
    Q_PROPERTY(double updateInterval MEMBER _updateInterval NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnFirstFrame() override { _timeleft = _updateInterval; }
    void OnFrame() override;

private:
    QString _text;
    double _updateInterval = 0.5;
    double _accum = 0;
    int _frames = 0;
    double _timeleft = 0;
};

/// The memory that the process holds, once a second.
class DebugMemoryCounter : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnFrame() override;

private:
    static constexpr double updateInterval = 1;

    QString _text;
    double _updateTimer = 0;
};

/// Shows its parent only in debug builds and the editor.
class EnableInDebugBuild : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override { parentItem()->setVisible(IsDebugBuildOrEditor()); }
};

/// Hides its parent outside the editor.
class ShowOnlyInEditor : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
};

/// Deletes every preference when a button tells it to.
class PreferenceCleaner : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void clear();
};

/// Marks where a log is shown; it does nothing itself.
class ShowLog : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaly::Debuging
