#include "backend/network/NetworkManager.h"

#include "platform/IReachability.h"
#include "platform/Services.h"

namespace Tessaly::Network {

bool NetworkManager::CheckNetworkConnection(bool noNetworkActions)
{
    if (Platform::Get<Platform::IReachability>().IsReachable())
        return true;
    if (noNetworkActions)
        emit noNetworkOnCheck();
    return false;
}

} // namespace Tessaly::Network
