#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>

namespace Tessaly::Stitch::UI {

/// One button of the palette.
class PaletteColor : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// What its cells show; 0 for none.
    Q_PROPERTY(int number MEMBER _number NOTIFY changed FINAL)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed FINAL)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY changed FINAL)
    Q_PROPERTY(bool done MEMBER _done NOTIFY changed FINAL)
    /// The last change is not to be animated.
    Q_PROPERTY(bool instant MEMBER _instant NOTIFY instantChanged FINAL)
    Q_PROPERTY(bool shielded MEMBER _shielded NOTIFY changed FINAL)
    /// How far the shield is from home, and its scale, while it flies.
    Q_PROPERTY(QPointF shieldOffset MEMBER _shieldOffset NOTIFY shieldMoved FINAL)
    Q_PROPERTY(double shieldScale MEMBER _shieldScale NOTIFY shieldMoved FINAL)

public:
    void SetColor(int number, const QColor& color, std::function<void()> onClick);
    Q_INVOKABLE void OnClick();
    void Selected(bool state, bool instant = false);
    void ColorDone(bool state, bool instant = false);
    /// A new shield flies in from the origin, when there is one.
    void Protected(bool state, const QQuickItem* origin);

signals:
    void changed();
    void instantChanged();
    void shieldMoved();

private:
    void Change(bool& flag, bool state, bool instant);

    int _number = 0;
    QColor _color;
    bool _selected = false;
    bool _done = false;
    bool _instant = false;
    bool _shielded = false;
    QPointF _shieldOffset;
    double _shieldScale = 1;
    std::function<void()> _onClick;
};

} // namespace Tessaly::Stitch::UI
