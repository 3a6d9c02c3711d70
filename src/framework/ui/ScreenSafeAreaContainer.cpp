/*
 * Keeps the item on the safe area by computing its geometry anew whenever the screen or the
 * parent's size changes. OnCreated subscribes to the stage and itemChange to the current parent.
 * Both lead to ApplySafeArea.
 */
#include "framework/ui/ScreenSafeAreaContainer.h"

#include "engine/scene/Stage.h"

namespace Tessaly::UIGeneric {

void ScreenSafeAreaContainer::OnCreated()
{
    connect(&Engine::Stage::Instance(), &Engine::Stage::screenChanged, this,
            &ScreenSafeAreaContainer::ApplySafeArea);
    ApplySafeArea();
}

void ScreenSafeAreaContainer::itemChange(ItemChange change, const ItemChangeData& data)
{
    Behaviour::itemChange(change, data);
    if (change != ItemParentHasChanged || !data.item)
        return;
    // The previous parent is let go first, so it no longer triggers updates and a return to the
    // same parent does not connect twice.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        if (_followed)
            disconnect(_followed, resized, this, &ScreenSafeAreaContainer::ApplySafeArea);
        connect(data.item, resized, this, &ScreenSafeAreaContainer::ApplySafeArea);
    }
    _followed = data.item;
    ApplySafeArea();
}

void ScreenSafeAreaContainer::ApplySafeArea()
{
    if (!parentItem())
        return;
    const Engine::Stage& stage = Engine::Stage::Instance();
    // On a screen 2000 wide, a safe area from 100 to 1900 becomes 50 to 950 in a parent 1000 wide.
    const QRectF area = QTransform::fromScale(parentItem()->width() / stage.ScreenSize().width(),
                                              parentItem()->height() / stage.ScreenSize().height())
                            .mapRect(stage.SafeArea());
    setPosition(area.topLeft());
    setSize(area.size());
}

} // namespace Tessaly::UIGeneric
