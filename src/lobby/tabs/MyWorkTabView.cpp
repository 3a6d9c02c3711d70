/*
 * Has a page load its data if it is a CategoryView; other pages, and null, are skipped.
 */
#include "lobby/tabs/MyWorkTabView.h"

#include "lobby/lists/CategoryView.h"

namespace Tessaly::Stitch::UI {

void MyWorkTabView::SetElement(int /*index*/, QQuickItem* page)
{
    if (auto* list = qobject_cast<CategoryView*>(page))
        list->InitializeData();
}

} // namespace Tessaly::Stitch::UI
