#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickRenderControl>
#include <QQuickWindow>

/// A window that is never shown and draws only when asked, into a picture.
class OffscreenCanvas
{
public:
    explicit OffscreenCanvas(QSize size);
    ~OffscreenCanvas();
    Q_DISABLE_COPY_MOVE(OffscreenCanvas)

    /// It draws the items below this one, and does not own them.
    QQuickItem* Root() const { return _window->contentItem(); }
    /// Upright and opaque; null when the graphics driver cannot draw off screen.
    QImage Render();

private:
    bool Initialize();

    // They go while the driver is held.
    std::unique_ptr<QOpenGLContext> _context;
    std::unique_ptr<QOffscreenSurface> _surface;
    std::unique_ptr<QQuickRenderControl> _control;
    std::unique_ptr<QQuickWindow> _window;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
    bool _ready = false;
    /// The last picture, until an item changes.
    QImage _unchanged;
};
