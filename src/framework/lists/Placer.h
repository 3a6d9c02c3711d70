#pragma once

#include "engine/scene/Behaviour.h"

#include <map>

/// The content of a scroll view that keeps only the tiles near the view alive, taking them from the object
/// pool and giving them back. A subclass decides where each element lies.
class Placer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Between columns, and between the elements of a column.
    Q_PROPERTY(QPointF spacing MEMBER spacing NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int leftPadding MEMBER leftPadding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int rightPadding MEMBER rightPadding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int topPadding MEMBER topPadding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int bottomPadding MEMBER bottomPadding NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool releaseOnDeactivate MEMBER _releaseOnDeactivate NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString tileTemplate MEMBER _tileTemplate NOTIFY settingsChanged FINAL)
    /// The viewport.
    Q_PROPERTY(QQuickItem* sizeReference MEMBER _sizeReference NOTIFY settingsChanged FINAL)

public:
    using SetElement = std::function<void(int index, QQuickItem* tile)>;

    /// A ratio is an element's height over its width.
    virtual void SetElementsRatios(std::vector<double> /*ratios*/, SetElement /*onElementSet*/) {}
    /// The view has moved over the content, or changed its size.
    Q_INVOKABLE void Scrolled() { _updateRequired = true; }
    /// Gives every tile back; those in view are set anew at the end of the frame.
    void Clear();

    const std::vector<QRectF>& ElementsRects() const { return _elementsRects; }
    int ShownCount() const { return static_cast<int>(_elementsShown.size()); }

signals:
    void settingsChanged();

protected:
    void SetElementsRects(std::vector<QRectF> rects);
    const QQuickItem* Viewport() const { return _sizeReference ? _sizeReference : this; }

    void OnFrameEnd() override;
    void OnDeactivated() override;

    QPointF spacing{5, 5};
    int leftPadding = 0;
    int rightPadding = 0;
    int topPadding = 0;
    int bottomPadding = 0;
    SetElement _onSetElementAction;

private:
    void Refresh();
    void Show(int index);

    bool _releaseOnDeactivate = true;
    QString _tileTemplate = "Lobby/Pattern";
    QQuickItem* _sizeReference = nullptr;

    std::vector<QRectF> _elementsRects;
    /// The elements from the top down, and the tallest one's height: a refresh looks only near the view.
    std::vector<int> _byTop;
    double _tallest = 0;
    std::map<int, QPointer<QQuickItem>> _elementsShown;
    bool _updateRequired = true;
};
