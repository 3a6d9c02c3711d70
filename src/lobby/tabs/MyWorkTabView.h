#pragma once

#include "framework/tabs/TabManager.h"

namespace Tessaly::Stitch::UI {

/// The tab of the player's own work, whose pages the template lists.
class MyWorkTabView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabManager* tabManager MEMBER _tabManager NOTIFY changed FINAL)

public:
    static void SetElement(int index, QQuickItem* page);

signals:
    void changed();

protected:
    void OnActivated() override { _tabManager->InitTabs({}, &SetElement); }

private:
    TabManager* _tabManager = nullptr;
};

} // namespace Tessaly::Stitch::UI
