/*
 * Holds the bodies of several small, independent components. They share no state, only the two
 * helpers at the top. Most act on a single event such as activation, a click or a native message.
 */
#include "framework/ui/SmallComponents.h"

#include "engine/graphics/TextureView.h"
#include "engine/scene/Scenes.h"
#include "engine/time/FrameLoop.h"
#include "lobby/library/MenuController.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace {

void SetShown(QQuickItem* item, bool shown)
{
    // The item may have been destroyed in the meantime, for instance during DelayActivator's wait.
    if (Engine::IsAlive(item))
        item->setVisible(shown);
}

void CallWithNumber(const std::function<void(int)>& action, const QString& text)
{
    // "12" calls the action with 12; empty text, "abc" or a number too large for int is dropped.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (action && isNumber)
        action(number);
}

} // namespace

void DelayActivator::OnDeactivated()
{
    // Restores the waiting look, so the next activation starts from the loader again.
    SetShown(_loader, true);
    SetShown(_objectToActivation, false);
}

Engine::Routine DelayActivator::Activate()
{
    SetShown(_loader, false);
    co_await Engine::Seconds(_delayTime);
    SetShown(_objectToActivation, true);
}

bool InputView::OnBackKey()
{
    if (auto* controller = Engine::FindInParents<Tessaly::Stitch::UI::MenuController>(this))
        controller->BackPressed();
    // The result is the same whether or not a controller was found.
    return false;
}

void InstantiateOnScene::OnClick() const
{
    if (QQuickItem* parent = _whereToCreate ? _whereToCreate.data() : Engine::Scenes::Instance().ActiveRoot())
        Engine::Template::Find(_prefabToCreate).Instantiate(parent);
}

void Listener::onCallback(const QString& id)
{
    CallWithNumber(*action, id);
}

void Listener::onSocialCallback(const QString& id)
{
    CallWithNumber(*actionSocial, id);
}

void Tessaly::UI::MaterialCopy::OnCreated()
{
    // Copies only the texture present at creation; one that is set later stays shared.
    auto* view = qobject_cast<Engine::TextureView*>(parentItem());
    if (view && view->GetTexture())
        view->SetTexture(Engine::Texture::FromImage(view->GetTexture()->Image()).get());
}

void Tessaly::Utils::TargetFrameRate::OnFirstFrame()
{
    if (_inEditor || !Platform::Get<Platform::IDevice>().IsEditor())
        Engine::FrameLoop::Instance().SetTargetFrameRate(_targetFrameRate);
}
