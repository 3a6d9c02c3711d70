#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Popups {

class PopupManager;

class PopupOverlayEvents : public QObject
{
    Q_OBJECT

signals:
    void OnClick();
};

/// Dims the screen behind the popups and tells them when it is pressed.
class PopupOverlay : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dimming MEMBER _dimming NOTIFY dimmingChanged FINAL)

public:
    static PopupOverlayEvents* Events();

    Q_INVOKABLE void OnPointerDown();

signals:
    void dimmingChanged();

protected:
    void OnFirstFrame() override;

private:
    void Refresh();

    Engine::Ref<PopupManager> _popupManager;
    bool _dimming = false;
};

} // namespace Tessaly::Popups
