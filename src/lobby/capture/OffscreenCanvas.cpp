/*
 * Draws a Qt Quick scene into a texture of its own OpenGL context and reads the pixels back as an
 * image. The constructor sizes the window and has Initialize tie context, texture and scene
 * together; Render then draws on request. A finished picture is kept until the render control
 * reports a change, so asking again for a still scene costs no drawing. Setting up, drawing and
 * tearing down each take a driver turn first.
 */
#include "lobby/capture/OffscreenCanvas.h"

#include "engine/core/Console.h"
#include "engine/graphics/DriverTurns.h"

#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderTarget>

OffscreenCanvas::OffscreenCanvas(QSize size)
    : _context(std::make_unique<QOpenGLContext>()), _surface(std::make_unique<QOffscreenSurface>()),
      _control(std::make_unique<QQuickRenderControl>()),
      _window(std::make_unique<QQuickWindow>(_control.get()))
{
    // Initialize reads the texture's size from the window, so the window is sized before it runs.
    _window->resize(size);
    _window->contentItem()->setSize(size);
    for (const auto change : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
        QObject::connect(_control.get(), change, [this] { _unchanged = {}; });
    {
        const Engine::DriverTurns::Turn turn = Engine::DriverTurns::Take();
        // Without a turn Initialize is skipped and _ready stays false, which makes Render answer
        // null.
        _ready = turn && Initialize();
    }
    if (!_ready)
        Engine::Console::Error("The graphics driver cannot draw off screen");
}

OffscreenCanvas::~OffscreenCanvas()
{
    const Engine::DriverTurns::Turn turn = Engine::DriverTurns::Take();
    // The items give up their textures now, while the context that holds them is still there.
    if (_ready && _context->makeCurrent(_surface.get()))
        _control->invalidate();
    // Left to themselves, the members would go in reverse order of declaration, the window before
    // its control, and only after the local turn had ended.
    _control.reset();
    _window.reset();
    _context.reset();
    _surface.reset();
}

bool OffscreenCanvas::Initialize()
{
    if (!_context->create())
        return false;
    _surface->setFormat(_context->format());
    _surface->create();
    if (!_context->makeCurrent(_surface.get()))
        return false;

    // Both end with the context, which shares nothing.
    QOpenGLFunctions* gl = _context->functions();
    gl->glGenTextures(1, &_texture);
    gl->glBindTexture(GL_TEXTURE_2D, _texture);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _window->width(), _window->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    gl->glGenFramebuffers(1, &_framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    _window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(_context.get()));
    _window->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(_texture, _window->size()));
    return _control->initialize();
}

QImage OffscreenCanvas::Render()
{
    // One exit serves two cases: the kept picture, or a canvas that never became ready, whose
    // _unchanged is still null.
    if (!_unchanged.isNull() || !_ready)
        return _unchanged;
    const Engine::DriverTurns::Turn turn = Engine::DriverTurns::Take();
    if (!turn || !_context->makeCurrent(_surface.get()))
        return {};
    _control->polishItems();
    _control->beginFrame();
    _control->sync();
    _control->render();
    _control->endFrame();

    // Four bytes a pixel keep the rows free of padding, as glReadPixels packs them: 3 pixels make
    // 12 bytes.
    QImage picture(_window->size(), QImage::Format_RGBX8888);
    QOpenGLFunctions* gl = _context->functions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl->glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    _context->doneCurrent();
    // OpenGL hands over the bottom row first, while QImage starts at the top.
    picture.mirror();
    return _unchanged = picture;
}
