#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::UIGeneric {

/// Covers the same part of its parent as the safe area does of the screen. It places itself: no anchors.
class ScreenSafeAreaContainer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ApplySafeArea();

    QPointer<QQuickItem> _followed;
};

} // namespace Tessaly::UIGeneric
