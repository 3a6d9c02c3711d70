/*
 * Shows only the tiles whose rectangles meet the widened view, borrowing them from the pool and
 * returning them once they fall outside. Scrolling, new rectangles and deactivation raise a flag,
 * and OnFrameEnd answers it with a single Refresh, however often it was raised during the frame.
 */
#include "framework/lists/Placer.h"

#include "engine/core/App.h"
#include "framework/pools/ClassicObjectPool.h"

#include <numeric>

namespace {

/// How far beyond the view, in views, tiles are kept, so that they are ready before they are seen.
constexpr double kViewMargin = 0.3;

} // namespace

void Placer::Clear()
{
    for (const auto& [index, tile] : std::exchange(_elementsShown, {}))
        ClassicObjectPool::PutObject(_tileTemplate, tile, true);
    _updateRequired = true;
}

void Placer::SetElementsRects(std::vector<QRectF> rects)
{
    _elementsRects = std::move(rects);
    _byTop.resize(_elementsRects.size());
    std::iota(_byTop.begin(), _byTop.end(), 0);
    std::ranges::stable_sort(_byTop, {}, [this](int index) { return _elementsRects[index].top(); });
    _tallest = 0;
    for (const QRectF& rect : _elementsRects)
        _tallest = std::max(_tallest, rect.height());
    Clear();
}

void Placer::OnFrameEnd()
{
    // Lowered before the refresh, so that a request made by the element callback during it is kept
    // for the next frame.
    if (std::exchange(_updateRequired, false))
        Refresh();
}

void Placer::OnDeactivated()
{
    _updateRequired = true;
    if (_releaseOnDeactivate && !Engine::App::IsQuitting())
        Clear();
}

void Placer::Refresh()
{
    QRectF view = mapRectFromItem(Viewport(), Viewport()->boundingRect());
    view.adjust(0, -kViewMargin * view.height(), kViewMargin * view.width(), kViewMargin * view.height());

    // Those that leave go first, so that those that come can have their tiles.
    std::erase_if(_elementsShown, [&](const auto& shown) {
        // The index still fits the rectangles, because SetElementsRects gives every tile back when
        // it replaces them.
        if (_elementsRects[shown.first].intersects(view))
            return false;
        ClassicObjectPool::PutObject(_tileTemplate, shown.second, false);
        return true;
    });

    const auto topOf = [this](int index) { return _elementsRects[index].top(); };
    // An element that reaches into the view starts at most one tallest height above it. With the
    // view's top at 1000 and a tallest height of 200, the search starts at 800.
    for (auto near = std::ranges::lower_bound(_byTop, view.top() - _tallest, {}, topOf);
         near != _byTop.end() && topOf(*near) < view.bottom(); ++near) {
        if (_elementsRects[*near].intersects(view) && !_elementsShown.contains(*near))
            Show(*near);
    }
}

void Placer::Show(int index)
{
    QQuickItem* tile = ClassicObjectPool::GetObject(_tileTemplate, this);
    // The element is not entered as shown, so the next refresh tries it again.
    if (!tile)
        return;
    tile->setVisible(true);
    tile->setPosition(_elementsRects[index].topLeft());
    tile->setSize(_elementsRects[index].size());
    _elementsShown.emplace(index, tile);
    if (_onSetElementAction)
        _onSetElementAction(index, tile);
}
