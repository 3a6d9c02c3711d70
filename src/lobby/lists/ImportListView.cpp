/*
 * Puts an import button ahead of the imported patterns by shifting the slots by one: the ratios
 * gain an entry at the front, and the tile in slot n takes pattern n - 1.
 */
#include "lobby/lists/ImportListView.h"

#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {

std::optional<CategoryView::Metas> ImportListView::GetPatternMetas(ContentType contentType) const
{
    if (contentType == Imported)
        return MenuController::instance->GetImportedPatterns();
    return CategoryView::GetPatternMetas(contentType);
}

std::vector<double> ImportListView::GetElementRatios(const Metas& metas) const
{
    std::vector<double> ratios = CategoryView::GetElementRatios(metas);
    ratios.insert(ratios.begin(), 1.0);
    return ratios;
}

void ImportListView::SetPatternElement(int indexInList, QQuickItem* element)
{
    if (indexInList > 0) {
        CategoryView::SetPatternElement(indexInList - 1, element);
        return;
    }
    // Slot 0 has no pattern, so its tile only lends the button its place and size.
    element->setVisible(false);
    _transformImportButton->setPosition(element->position());
    _transformImportButton->setSize(element->size());
}

} // namespace Tessaly::Stitch::UI
