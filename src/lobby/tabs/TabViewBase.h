#pragma once

#include "framework/tabs/TabOpener.h"

namespace Tessaly::Stitch::UI {

/// Keeps one of a set of tabs open, starting with the first.
class TabViewBase : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tessaly::UI::TabOpener* firstTab MEMBER FirstTab NOTIFY firstTabChanged FINAL)

public:
    Q_INVOKABLE virtual void OpenTab(Tessaly::UI::TabOpener* opener);

    Tessaly::UI::TabOpener* FirstTab = nullptr;
    Tessaly::UI::TabOpener* CurrentTab = nullptr;

signals:
    void firstTabChanged();

protected:
    void OnActivated() override;
};

} // namespace Tessaly::Stitch::UI
