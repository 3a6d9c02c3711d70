#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// Tells the tab host when the old tab has animated out.
class LobbyStoreOutBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// How far that animation has played, from 0 to 1; the template binds it.
    Q_PROPERTY(double normalizedTime MEMBER _normalizedTime NOTIFY normalizedTimeChanged FINAL)

signals:
    void normalizedTimeChanged();

protected:
    void OnFrame() override;

private:
    double _normalizedTime = 0;
};

} // namespace Tessaly::Stitch::UI
