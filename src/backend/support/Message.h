#pragma once

#include <QString>

#include <vector>

namespace Tessaly::UI::Stitch::Support {

/// A message from the support team to the player.
struct Message
{
    int Id = 0;
    bool Read = false;
    QString Title;
    QString Body;
    QString Date;
};

/// The player's messages. The team answers by mail, so there are none.
inline std::vector<Message> ReadMessages()
{
    return {};
}

} // namespace Tessaly::UI::Stitch::Support
