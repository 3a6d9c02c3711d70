#pragma once

#include "framework/tabs/TabManager.h"
#include "game/records/Category.h"

namespace Tessaly::Stitch::UI {

/// Gives each category of the catalogue a page.
class CategoryTabView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabManager* tabManager MEMBER _tabManager NOTIFY changed FINAL)

public:
    void UpdateCategories();
    void SetElement(int index, QQuickItem* page);

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    TabManager* _tabManager = nullptr;
    /// What the tabs were built from.
    std::vector<Category> _categories;
    /// The pages that wait to be filled until they first show.
    QHash<QQuickItem*, QMetaObject::Connection> _waitingPages;
};

} // namespace Tessaly::Stitch::UI
