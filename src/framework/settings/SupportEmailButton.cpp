/*
 * Lets the base class handle the click first, then composes a mail from the address and theme set
 * on the button and the device's details. The device identifier passes through Masked before it
 * enters the text.
 */
#include "framework/settings/SupportEmailButton.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/settings/EmailUtil.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Tessaly::Support {

void SupportEmailButton::OnButtonClick()
{
    ButtonClickListener::OnButtonClick();
    const auto& device = Platform::Get<Platform::IDevice>();
    EmailUtil::SendEmail(
        SupportEmail, MailTheme,
        Engine::Format("\n \n \n{0} \n  device model:{1} \n os:{2} version:\n{3} \n udid:{4}",
                       Engine::App::ProductName(), device.Model(), device.OperatingSystem(),
                       Engine::App::Version(), Engine::Console::Masked(device.UniqueIdentifier())));
}

} // namespace Tessaly::Support
