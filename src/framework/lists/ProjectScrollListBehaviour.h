#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace Tessaly::UI {

/// A recycling list: a fixed number of real elements lie in layers, which are rows or columns, and whole
/// layers move from one end to the other as the view scrolls. Whoever moves the root calls UpdateScroll.
class ProjectScrollListBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The content that moves, a child of the viewport.
    Q_PROPERTY(QQuickItem* elementRoot MEMBER TransformElementRoot NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* viewport MEMBER TransformViewport NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double elementDistance MEMBER ElementDistance NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double margin MEMBER Margin NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double startRootPosition MEMBER StartRootPosition NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool isHorizontal MEMBER IsHorizontal NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int elementsPerLayer MEMBER ElementsPerLayer NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double searchDelay MEMBER SearchDelay NOTIFY settingsChanged FINAL)

public:
    /// Empties the list, and answers how many real elements it will make at most.
    virtual int InitList(QSizeF elementSize);
    void ClearList();
    virtual void AddElement() { AddElement(BaseElementSize); }
    virtual void AddElement(double elementSize);
    void RemoveElement() { RemoveElement(ElementsCount - 1, false); }
    /// Also returns the list to its start.
    virtual void RemoveElement(int index, bool updateScroll);

    /// The real element that shows a data index, or null.
    virtual QQuickItem* GetElementIfExists(int index) const;
    /// -1 for an element that shows nothing.
    virtual int GetElementIndex(QQuickItem* element) const;
    int GetElementLayer(int index) const { return index / ElementsPerLayer; }
    int Count() const { return ElementsCount; }

    /// Binds every real element again.
    virtual void ResetScroll();
    Q_INVOKABLE virtual void UpdateScroll();
    Q_INVOKABLE void ScrollToStart();
    Q_INVOKABLE void ScrollToEnd();
    /// Runs SearchAction after a delay, unless another search comes first.
    Q_INVOKABLE void Search(const QString& text);

    /// Along the axis; it falls as the view scrolls forward.
    double RootPosition() const;
    void SetRootPosition(double position);
    double RootLength() const;

    /// Binds a data index to an element, and answers whether the element shows.
    std::function<bool(int, QQuickItem*)> SetElementAction;
    /// Asked when the view runs past the last layer; false when there is no more data.
    std::function<bool()> GetDataAction;
    std::function<void(const QString&)> SearchAction;
    Engine::Template ElementTemplate;

signals:
    void settingsChanged();

protected:
    QQuickItem* TransformElementRoot = nullptr;
    QQuickItem* TransformViewport = nullptr;
    double ElementDistance = 0;
    double Margin = 0;
    double StartRootPosition = 0;
    bool IsHorizontal = false;
    int ElementsPerLayer = 1;
    double SearchDelay = 0.1;

private:
    Engine::Routine SearchLater(QString text);
    void SetRootLength(double length);
    double NoEdgeDistance() const { return ElementsCount > 0 ? ElementDistance : 0; }
    int RealElementsCount() const { return static_cast<int>(ListRealElements.size()); }
    int LayerCount() const { return static_cast<int>(ListLayerSizes.size()); }
    /// The room that so many layers take, each with the gap after it.
    double Span(int firstLayer, int layers) const;
    /// Makes the real elements begin with that layer, which lies at `top`.
    void MoveTo(int layer, double top);
    /// Lays out and binds the real element at that place of their list.
    void Bind(int place);

    double ViewportLength = 0;
    double BaseElementSize = 0;
    double RealElementWidth = 0;
    /// In data order from ElementsIndex.
    QList<QQuickItem*> ListRealElements;
    std::vector<double> ListLayerSizes;
    double RealElementsTop = 0;
    int RealElementsCountMax = 0;
    int ElementsCount = 0;
    int ElementsIndex = 0;
    Engine::TaskHandle _search;
};

} // namespace Tessaly::UI
