/*
 * Moves or turns the parent item a little in each frame, following other items or at a constant
 * speed. Positions are converted between coordinate systems first, and turning out of the screen's
 * plane is imitated by a scaling transform that Rotator advances.
 */
#include "framework/components/Movers.h"

#include "engine/time/Time.h"

#include <QMatrix4x4>

#include <cmath>

namespace Time = Engine::Time;

namespace Tessaly::Components {
namespace {

constexpr double kFullTurn = 360;

/// Where the target is, as a position of the follower.
QPointF PositionFor(const QQuickItem& follower, const QQuickItem& target)
{
    // An item's position is relative to its own parent, and the two items may have different ones.
    return follower.parentItem()->mapFromItem(target.parentItem(), target.position());
}

} // namespace

void FollowTarget::OnFrame()
{
    if (!_target)
        return;
    QQuickItem& item = *parentItem();
    const QPointF goal = PositionFor(item, *_target);
    const auto approach = [this](double from, double to, bool followed) {
        if (_lerpTime <= 0)
            return to;
        const double elapsed = _unscaledTime ? Time::Delta() : Time::RealDelta();
        // With a lerpTime of 0.5, a frame of 0.1 s closes a fifth of the remaining gap. The cap at
        // 1 keeps a long frame from overshooting.
        return followed ? std::lerp(from, to, std::min(elapsed / _lerpTime, 1.0)) : from;
    };
    item.setPosition({approach(item.x(), goal.x(), _followX), approach(item.y(), goal.y(), _followY)});
    item.setZ(approach(item.z(), _target->z(), _followZ));
}

void FollowRotationToTarget::OnFrame()
{
    QQuickItem& item = *parentItem();
    if (_targetPosition)
        item.setPosition(PositionFor(item, *_targetPosition));
    if (!_targetRotation)
        return;
    // The remainder lies within half a turn, so the item takes the shorter way: from 10 to 300
    // degrees it is -70, not 290. At speed 5, a frame of 0.1 s then turns it by -35.
    const double difference = std::remainder(_targetRotation->rotation() - item.rotation(), kFullTurn);
    if (std::abs(difference) > _angleSnap)
        item.setRotation(item.rotation() + difference * _speed * Time::Delta());
}

/// Seen from the front, turning about an axis in the screen's plane flattens an item across that axis.
class Rotator::Tilt : public QQuickTransform
{
public:
    // The item becomes the QObject parent and so deletes the transform; Rotator keeps a plain
    // pointer.
    explicit Tilt(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

    void Turn(QPointF degrees)
    {
        _degrees += degrees;
        if (!degrees.isNull())
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(_item->boundingRect().center());
        // Moving the centre to the origin and back makes the item shrink towards its middle
        // instead of its top left corner.
        matrix->translate(centre);
        // Turning about y narrows the width: 60 degrees halves it, 90 leaves none, and beyond that
        // the negative cosine mirrors the item.
        matrix->scale(static_cast<float>(std::cos(qDegreesToRadians(_degrees.y()))),
                      static_cast<float>(std::cos(qDegreesToRadians(_degrees.x()))));
        matrix->translate(-centre);
    }

private:
    const QQuickItem* _item;
    QPointF _degrees;
};

void Rotator::OnCreated()
{
    _tilt = new Tilt(parentItem());
}

void Rotator::OnFrame()
{
    const double elapsed = _unscaledTime ? Time::RealDelta() : Time::Delta();
    parentItem()->setRotation(std::fmod(parentItem()->rotation() + _zspeed * elapsed, kFullTurn));
    _tilt->Turn(QPointF(_xspeed, _yspeed) * elapsed);
}

} // namespace Tessaly::Components
