/*
 * Builds one tab per category and fills each page as late as it can. MenuController's update
 * signal leads to UpdateCategories, which sorts the categories and has the tab manager create the
 * tabs; the manager hands each page to SetElement. The page in view is filled there, while the
 * others wait in _waitingPages for their first show.
 */
#include "lobby/tabs/CategoryTabView.h"

#include "engine/core/Console.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/CategoryView.h"

namespace Tessaly::Stitch::UI {

void CategoryTabView::UpdateCategories()
{
    std::vector<Category> categories;
    for (const auto& [id, category] : MenuController::instance->GetCategories())
        categories.push_back(category);
    // Stable, so categories with equal OrderId stay in the order the controller lists them.
    std::ranges::stable_sort(categories, {}, &Category::OrderId);
    // Compares the sequence of Ids alone: the same Ids in the same order keep the existing tabs
    // and pages.
    if (std::ranges::equal(categories, _categories, {}, &Category::Id, &Category::Id))
        return;

    // Must precede CreateTabs, whose callback looks up its category in _categories by index.
    _categories = std::move(categories);
    QStringList names;
    for (const Category& category : _categories)
        names.append(category.Name);
    _tabManager->CreateTabs(names, [this](int index, QQuickItem* page) { SetElement(index, page); });
}

void CategoryTabView::SetElement(int index, QQuickItem* page)
{
    auto* list = qobject_cast<CategoryView*>(page);
    if (!list || index < 0 || index >= std::ssize(_categories))
        return;
    // Drops an earlier wait of this page, which could fill it with another category. For a page
    // that was not waiting, take gives an empty connection and disconnect does nothing.
    disconnect(_waitingPages.take(list));
    // Only the page in view is filled at once, so that the lobby's first frame waits for no other.
    if (index == _tabManager->CurrentTab()) {
        list->InitializeCategory(_categories[index]);
        return;
    }
    _waitingPages.insert(
        list, connect(list, &QQuickItem::visibleChanged, this, [this, list, category = _categories[index]] {
            // The signal also fires when the page hides.
            if (!list->isVisible())
                return;
            // Ends the wait before filling, so a later show does not fill the page again.
            disconnect(_waitingPages.take(list));
            list->InitializeCategory(category);
        }));
}

void CategoryTabView::OnCreated()
{
    const MenuController* controller = MenuController::instance;
    if (!controller) {
        Engine::Console::Warning("No menu controller");
        Engine::Destroy(this);
        return;
    }
    connect(controller, &MenuController::OnCategoryUpdated, this, &CategoryTabView::UpdateCategories);
}

} // namespace Tessaly::Stitch::UI
