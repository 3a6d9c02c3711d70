#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Network {

/// Checks for a network before something that needs one.
class NetworkManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// With `noNetworkActions`, a missing network is also announced to the scene.
    bool CheckNetworkConnection(bool noNetworkActions);

signals:
    void noNetworkOnCheck();
};

} // namespace Tessaly::Network
