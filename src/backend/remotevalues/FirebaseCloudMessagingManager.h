#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::FirebaseSDK {

/// Writes the arrival of the push token and of push messages to the console.
class FirebaseCloudMessagingManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;

private:
    void Init();
};

} // namespace Tessaly::FirebaseSDK
