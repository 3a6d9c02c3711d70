#pragma once

#include "app/Application.h"
#include "app/Options.h"
#include "engine/scene/Behaviour.h"
#include "support/ConsoleCapture.h"
#include "support/VirtualClock.h"

#include <QTemporaryDir>

#include <optional>

/// Runs the real game, in its real window and a temporary data folder, on virtual time, and plays it as a
/// person would. Items are named by their objectName; "Settings/closeButton" looks for one inside another.
/// Positions are in window pixels.
class GameDriver
{
public:
    static constexpr double kFrame = 1.0 / 60;

    GameDriver();
    ~GameDriver();

    // Running

    /// Opens the window with the platform's services and nothing on the stage, closing any run before.
    void Open();
    /// Starts the game itself in the open window.
    void Launch();
    /// Quits as closing the window does. The data folder stays, so Open and Launch make a second run.
    void Quit();
    void Resize(QSize size);

    /// Makes an item from QML text in the scene layer; QtQuick and the game's modules are imported.
    QQuickItem* Make(const QString& qml);
    template <class T>
    T* Make(const QString& qml)
    {
        return Engine::FindInChildren<T>(Make(qml));
    }
    /// Adds such a text as a template of this run.
    void AddTemplate(const QString& name, const QString& qml);

    // Time

    /// One frame, after the worker jobs and requests that are under way have ended.
    void Step(double seconds = kFrame);
    void Advance(double seconds);
    /// Steps until the condition holds; false when it does not within the time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Steps until such an item is on screen.
    [[nodiscard]] bool WaitFor(const QString& path, double seconds = 10);
    /// Sends the app to the background for that long.
    void PauseFor(qint64 seconds);
    VirtualClock& Clock() { return *_clock; }

    // Looking

    /// The frontmost visible item of that name, or null.
    QQuickItem* Find(const QString& path) const;
    template <class T>
    T* Find(const QString& path) const
    {
        return qobject_cast<T*>(Find(path));
    }
    /// The `text` of such an item; empty when there is none.
    QString TextOf(const QString& path) const;
    /// Whether a visible label reads exactly so.
    bool ShowsText(const QString& text) const;
    QImage Screenshot() const;

    // Playing

    /// Waits for the item to be on screen and at rest, and taps its centre. A missing one fails the test.
    void Press(const QString& path);
    void Tap(QPointF position);
    /// Puts exactly these fingers on the screen, pressing, moving or lifting as needed, for one frame.
    void Touch(const QList<QPointF>& fingers);
    void Drag(QPointF from, QPointF to, int frames = 12);
    void Wheel(QPointF position, int notches);
    void PressBack();

    static QPointF CentreOf(const QQuickItem* item);

    Options options;
    ConsoleCapture console;
    /// Off lets virtual time pass while a slow job or request is still under way.
    bool waitsForPendingWork = true;

private:
    QTemporaryDir _folder;
    std::optional<VirtualClock> _clock;
    std::optional<Application> _application;
    QList<QPointF> _fingers;
    int _templatesMade = 0;
};
