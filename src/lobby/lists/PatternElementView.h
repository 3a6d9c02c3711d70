/*
 * Declares a clickable tile with a picture, four icons and a panel that bounces, driven from C++
 * and drawn by QML. Mouse events go through the virtual OnPointerDown and OnPointerUp, and _hold
 * ties the two together as the handle of the running hold routine. The properties share the
 * changed signal, so one setter makes QML read them all again.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// A tile that tells a tap from a hold.
class PatternElementView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// What bounces on a click, and what shows the picture.
    Q_PROPERTY(QQuickItem* panel MEMBER _transformPanel NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* previewItem MEMBER _transformPreview NOTIFY changed FINAL)
    Q_PROPERTY(double holdDelay MEMBER _holdDelay NOTIFY changed FINAL)
    Q_PROPERTY(double animButtonScale MEMBER _animButtonScale NOTIFY changed FINAL)
    Q_PROPERTY(double animButtonDuration MEMBER _animButtonDuration NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* preview READ Preview NOTIFY changed FINAL)
    Q_PROPERTY(bool newIcon MEMBER _newIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool payIcon MEMBER _payIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool inProgressIcon MEMBER _inProgressIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool completeIcon MEMBER _completeIcon NOTIFY changed FINAL)

public:
    explicit PatternElementView(QQuickItem* parent = nullptr);

    virtual void OnPointerDown();
    virtual void OnPointerUp();
    void PatternClick(bool isHold);

    /// The panel keeps its shape.
    void SetSize(double width);
    void SetPreviewImage(Engine::TexturePtr picture);
    void ActiveNewIcon(bool active) { Set(_newIcon, active); }
    void ActivePayIcon(bool active) { Set(_payIcon, active); }
    void ActiveInProgressIcon(bool active) { Set(_inProgressIcon, active); }
    void ActiveCompleteIcon(bool active) { Set(_completeIcon, active); }

    // Borrowed from _preview, so count on it only until SetPreviewImage replaces the picture.
    Engine::Texture* Preview() const { return _preview.get(); }
    /// Where the picture is in the window.
    QRectF ImageRect() const { return _transformPreview->mapRectToScene(_transformPreview->boundingRect()); }

    /// A tile in a list that is moving takes no click.
    std::function<bool()> IsMovingFunc;
    std::function<void(bool isHold)> PatternClickAction;

signals:
    void changed();

protected:
    // The base handler would ignore the press; leaving it out keeps the event accepted, so the
    // release comes to this tile too.
    void mousePressEvent(QMouseEvent*) override { OnPointerDown(); }
    void mouseReleaseEvent(QMouseEvent*) override { OnPointerUp(); }
    // When another item, such as a flickable, takes the mouse over, no release follows, so the
    // hold must end here or it would click during the scroll.
    void mouseUngrabEvent() override { _hold.Stop(); }

private:
    Engine::Routine DetectHold();
    void Set(bool& icon, bool active);

    // Falling back to the tile itself keeps both pointers usable when QML names no part.
    QQuickItem* _transformPanel = this;
    QQuickItem* _transformPreview = this;
    double _holdDelay = 0.5;
    double _animButtonScale = 0.95;
    double _animButtonDuration = 0.07;
    Engine::TexturePtr _preview;
    bool _newIcon = false;
    bool _payIcon = false;
    bool _inProgressIcon = false;
    bool _completeIcon = false;
    Engine::TaskHandle _hold;
};

} // namespace Tessaly::Stitch::UI
