/*
 * Scrolls a long list with a small set of real elements that are bound to new data as the root
 * moves. InitList comes first, since it empties the list and fixes how many real elements there
 * may be; AddElement then records sizes by layer and lengthens the root. UpdateScroll works out
 * which layer should come first, asking GetDataAction for more when the known ones run out, and
 * MoveTo recycles elements from one end to the other. Bind places an element and fills it through
 * SetElementAction.
 */
#include "framework/lists/ProjectScrollListBehaviour.h"

#include <cmath>

namespace Tessaly::UI {

int ProjectScrollListBehaviour::InitList(QSizeF elementSize)
{
    ClearList();
    ViewportLength = IsHorizontal ? TransformViewport->width() : TransformViewport->height();
    BaseElementSize = IsHorizontal ? elementSize.width() : elementSize.height();
    RealElementWidth = IsHorizontal ? elementSize.height() : elementSize.width();
    const double pitch = ElementDistance + BaseElementSize;
    // One layer more than fits is kept for those cut at the edges: a viewport of 500 and a pitch
    // of 110 give 5 + 1 layers, so 12 elements at two per layer.
    const int layersInView = pitch > 0 ? static_cast<int>(std::ceil(ViewportLength / pitch)) : 0;
    RealElementsCountMax = ElementsPerLayer * (layersInView + 1);
    SetRootPosition(-StartRootPosition);
    return RealElementsCountMax;
}

void ProjectScrollListBehaviour::ClearList()
{
    for (QQuickItem* element : std::exchange(ListRealElements, {}))
        Engine::Destroy(element);
    ListLayerSizes.clear();
    ElementsCount = ElementsIndex = 0;
    RealElementsTop = 0;
    SetRootLength(2 * Margin);
}

void ProjectScrollListBehaviour::AddElement(double elementSize)
{
    if (ElementsCount % ElementsPerLayer == 0) {
        SetRootLength(RootLength() + NoEdgeDistance() + elementSize);
        ListLayerSizes.push_back(elementSize);
    } else if (elementSize > ListLayerSizes.back()) {
        // A layer is as long as its largest element, so the root grows by the difference only:
        // from 100 to 130 adds 30.
        SetRootLength(RootLength() + elementSize - std::exchange(ListLayerSizes.back(), elementSize));
    }

    const int place = ElementsCount++ - ElementsIndex;
    if (place == RealElementsCount() && place < RealElementsCountMax) {
        if (QQuickItem* element = ElementTemplate.Instantiate(TransformElementRoot))
            ListRealElements.append(element);
    }
    if (place < RealElementsCount())
        Bind(place);
}

void ProjectScrollListBehaviour::RemoveElement(int index, bool updateScroll)
{
    if (index < 0 || index >= ElementsCount)
        return;
    // A layer goes only when the remaining elements fill whole layers: with two per layer, going
    // from 5 to 4 frees one, from 4 to 3 none.
    if (--ElementsCount % ElementsPerLayer == 0) {
        const auto layer = ListLayerSizes.begin() + GetElementLayer(index);
        SetRootLength(RootLength() - *layer - NoEdgeDistance());
        ListLayerSizes.erase(layer);
    }

    SetRootPosition(-StartRootPosition);
    // Puts index 0 at place 0, so that places and indices agree in the loop below. That loop runs
    // one past the new count, to hide the element that was last.
    MoveTo(0, 0);
    // What came after the removed element has moved up.
    for (int place = index; place < std::min(ElementsCount + 1, RealElementsCount()); ++place)
        Bind(place);
    if (updateScroll)
        UpdateScroll();
}

QQuickItem* ProjectScrollListBehaviour::GetElementIfExists(int index) const
{
    return index < ElementsCount ? ListRealElements.value(index - ElementsIndex) : nullptr;
}

int ProjectScrollListBehaviour::GetElementIndex(QQuickItem* element) const
{
    const auto place = static_cast<int>(ListRealElements.indexOf(element));
    return place >= 0 && element->isVisible() ? ElementsIndex + place : -1;
}

void ProjectScrollListBehaviour::ResetScroll()
{
    for (int place = 0; place < RealElementsCount(); ++place)
        Bind(place);
}

void ProjectScrollListBehaviour::UpdateScroll()
{
    if (ListRealElements.isEmpty())
        return;
    int first = GetElementLayer(ElementsIndex);
    double top = RealElementsTop;
    const double origin = RootPosition() + Margin;
    const auto realLayers = [this] { return GetElementLayer(RealElementsCount() - 1) + 1; };

    // The layer before ends one distance ahead of the first real one; if that end lies inside the
    // viewport, the layer is needed.
    while (first > 0 && origin + top - ElementDistance > 0)
        top -= Span(--first, 1);
    // Without a margin, real layers of 660 with the root at -200 end at 460, short of a viewport
    // of 500, so the first layer of 110 is passed over and the end moves to 570.
    while (origin + top + Span(first, realLayers()) < ViewportLength) {
        // A data action that reports success but adds nothing must end the loop, which would
        // otherwise not stop.
        const int known = ElementsCount;
        if (first + realLayers() < LayerCount())
            top += Span(first++, 1);
        else if (!GetDataAction || !GetDataAction() || ElementsCount == known)
            break;
    }
    MoveTo(first, top);
}

void ProjectScrollListBehaviour::ScrollToStart()
{
    SetRootPosition(-StartRootPosition);
    UpdateScroll();
}

void ProjectScrollListBehaviour::ScrollToEnd()
{
    if (RootLength() > ViewportLength)
        SetRootPosition(ViewportLength - RootLength());
    UpdateScroll();
}

void ProjectScrollListBehaviour::Search(const QString& text)
{
    // A new text within the delay replaces the one that waits, so only the last is searched for.
    _search.Stop();
    _search = StartRoutine(SearchLater(text));
}

double ProjectScrollListBehaviour::RootPosition() const
{
    return IsHorizontal ? TransformElementRoot->x() : TransformElementRoot->y();
}

void ProjectScrollListBehaviour::SetRootPosition(double position)
{
    if (IsHorizontal)
        TransformElementRoot->setX(position);
    else
        TransformElementRoot->setY(position);
}

double ProjectScrollListBehaviour::RootLength() const
{
    return IsHorizontal ? TransformElementRoot->width() : TransformElementRoot->height();
}

// Takes the text by value, since a reference could dangle while the routine waits.
Engine::Routine ProjectScrollListBehaviour::SearchLater(QString text)
{
    co_await Engine::Seconds(SearchDelay);
    if (SearchAction)
        SearchAction(text);
}

void ProjectScrollListBehaviour::SetRootLength(double length)
{
    if (IsHorizontal)
        TransformElementRoot->setWidth(length);
    else
        TransformElementRoot->setHeight(length);
}

double ProjectScrollListBehaviour::Span(int firstLayer, int layers) const
{
    double span = 0;
    for (int layer = firstLayer; layer < std::min(firstLayer + layers, LayerCount()); ++layer)
        span += ListLayerSizes[layer] + ElementDistance;
    return span;
}

void ProjectScrollListBehaviour::MoveTo(int layer, double top)
{
    // From index 0 with 12 real elements, a shift of 2 rotates the first two to the end, and
    // places 10 and 11 are bound to indices 12 and 13. A shift of 12 or more binds all of them
    // anew.
    const int shift = layer * ElementsPerLayer - ElementsIndex;
    ElementsIndex += shift;
    RealElementsTop = top;

    // Only the elements that change ends get new data.
    const int count = RealElementsCount();
    const int moved = std::min(std::abs(shift), count);
    std::ranges::rotate(ListRealElements, ListRealElements.begin() + (shift > 0 ? moved : count - moved));
    for (int i = 0; i < moved; ++i)
        Bind(shift > 0 ? count - moved + i : i);
}

void ProjectScrollListBehaviour::Bind(int place)
{
    QQuickItem* element = ListRealElements[place];
    const int index = ElementsIndex + place;
    const double along =
        Margin + RealElementsTop + Span(GetElementLayer(ElementsIndex), GetElementLayer(place));
    const double across = Margin + (RealElementWidth + ElementDistance) * (index % ElementsPerLayer);
    element->setPosition(IsHorizontal ? QPointF(along, across) : QPointF(across, along));
    // Past the last element the action is not called and the item is hidden; it is hidden too when
    // the action returns false.
    element->setVisible(index < ElementsCount && SetElementAction && SetElementAction(index, element));
}

} // namespace Tessaly::UI
