#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <future>
#include <memory>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Engine {

/// The game's window and the canvas in it. Templates are laid out in canvas units, of which a phone has
/// about 540 by 960; the canvas is scaled to fill the window, which stands for the device's screen.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSize screenSize READ ScreenSize NOTIFY screenChanged FINAL)
    Q_PROPERTY(QRectF safeArea READ SafeArea NOTIFY screenChanged FINAL)
    Q_PROPERTY(double canvasScale READ CanvasScale NOTIFY screenChanged FINAL)

public:
    /// Starts a run of the engine, which ends with this object. There is one at a time. The first template
    /// begins to load at once.
    Stage(const QString& dataFolder, QSize screenSize, const QString& firstTemplate = {});
    ~Stage() override;

    static Stage& Instance();
    static Stage* create(QQmlEngine*, QJSEngine*) { return &Instance(); }

    QQmlEngine* QmlEngine() const { return _qmlEngine.get(); }
    QQuickWindow* Window() const { return _window.get(); }

    QQuickItem* Canvas() const { return _canvas; }
    /// From back to front: the scene, what outlasts scenes, and the sheets and ads of the platform.
    QQuickItem* SceneLayer() const { return _sceneLayer; }
    QQuickItem* PersistentLayer() const { return _persistentLayer; }
    QQuickItem* SystemLayer() const { return _systemLayer; }

    /// In window pixels, like the positions of Input.
    QSize ScreenSize() const;
    double HeightToWidth() const;
    /// Window pixels to an inch of the phone or tablet that the window stands for.
    double Dpi() const;
    /// The part of the window that the platform leaves to the game.
    QRectF SafeArea() const;
    void SetSafeMargins(const QMarginsF& margins);

    /// Drops what the window's renderer keeps for drawing, which it gathers again for the next frame, and
    /// gives the heap's free memory back to the system. For when a large screen has gone.
    void ReleaseRendering();

    /// Whether the changes of a frame wait for the frame that the renderer is still drawing, as Qt's render
    /// loop has it. When they do not, the main thread goes on meanwhile and the changes are taken once that
    /// frame is on screen: for a screen whose next frame may wait while the main thread has more urgent
    /// work, as a renderer that compiles its shaders on their first use can take half a second over one
    /// frame. They wait by default, which keeps the renderer busiest.
    void SetChangesWaitForFrames(bool wait);

    /// Window pixels to a canvas unit.
    double CanvasScale() const;
    /// At 0 the canvas keeps its width on every screen, at 1 its height; other values blend the two.
    void SetCanvasMatch(double match);

signals:
    void screenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* AddLayer();
    void FitCanvas();
    /// True when the window's update is put off until the frame in hand is on screen.
    bool HoldsUpdate();

    static constexpr qint64 kNotDrawing = -1;

    inline static Stage* _instance = nullptr;

    // The fonts and the picture formats load on a thread of their own while the window is made.
    std::future<void> _preparing;
    std::unique_ptr<QQmlEngine> _qmlEngine;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas = nullptr;
    QQuickItem* _sceneLayer = nullptr;
    QQuickItem* _persistentLayer = nullptr;
    QQuickItem* _systemLayer = nullptr;
    QMarginsF _safeMargins;
    double _match = 0.5;
    bool _changesWaitForFrames = true;
    // Written by the render thread: when it began to draw the frame in hand, in milliseconds of the clock.
    std::atomic<qint64> _drawingSince = kNotDrawing;
    std::atomic<bool> _updateHeld = false;
};

} // namespace Engine
