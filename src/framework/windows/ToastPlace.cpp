#include "framework/windows/ToastPlace.h"

#include "framework/ui/ControlUtils.h"

#include <QQuickItem>

#include <cmath>
#include <optional>
#include <vector>

namespace ToastPlace {
namespace {

/// The space kept between a toast and a control.
constexpr double kClearance = 8;
constexpr double kStep = 4;

bool IsControl(const QQuickItem* item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickTextInput");
}

/// The part of the item that its clipping ancestors leave on screen, in scene coordinates.
QRectF ShownPart(const QQuickItem* item, const QRectF& window)
{
    QRectF shown = item->mapRectToScene(item->boundingRect()) & window;
    for (const QQuickItem* bound = item->parentItem(); bound && !shown.isEmpty();
         bound = bound->parentItem()) {
        if (bound->clip())
            shown &= bound->mapRectToScene(bound->boundingRect());
    }
    return shown;
}

class Controls
{
public:
    Controls(QQuickItem* root) : _root(root) { Gather(root, root->mapRectToScene(root->boundingRect())); }

    /// How much of the controls that a finger reaches the rectangle covers, in scene units.
    double Covered(const QRectF& rectangle)
    {
        double area = 0;
        for (Control& control : _controls) {
            const QRectF covered = rectangle & control.shown;
            if (covered.isEmpty())
                continue;
            // Asked only here, since it is slow: whether a window or anything else lies over it.
            if (!control.reachable)
                control.reachable = Tessaly::UI::ControlUtils::RaycastHitObject(_root, control.item,
                                                                                control.shown.center(), true);
            if (*control.reachable)
                area += covered.width() * covered.height();
        }
        return area;
    }

private:
    struct Control
    {
        const QQuickItem* item = nullptr;
        QRectF shown;
        std::optional<bool> reachable;
    };

    void Gather(const QQuickItem* item, const QRectF& window)
    {
        // A control that is still fading in takes presses already.
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (IsControl(item)) {
            if (const QRectF shown = ShownPart(item, window); !shown.isEmpty())
                _controls.push_back({item, shown, std::nullopt});
            return;
        }
        for (const QQuickItem* child : item->childItems())
            Gather(child, window);
    }

    QQuickItem* _root;
    std::vector<Control> _controls;
};

} // namespace

double FindTop(QQuickItem* root, const QRectF& place, double wantedTop, const QRectF& room)
{
    Controls controls(root);
    const auto covered = [&](double top) {
        QRectF toast = place;
        toast.moveTop(top);
        return controls.Covered(
            root->mapRectToScene(toast.adjusted(-kClearance, -kClearance, kClearance, kClearance)));
    };
    if (covered(place.top()) <= 0)
        return place.top();

    const double highest = room.top();
    const double lowest = std::max(highest, room.bottom() - place.height());
    const double wanted = std::clamp(wantedTop, highest, lowest);
    double best = wanted;
    double least = std::numeric_limits<double>::infinity();
    // Outwards from the wanted top, a step down and then a step up.
    for (int step = 0; least > 0; ++step) {
        const double offset = std::ceil(step / 2.0) * kStep * (step % 2 == 0 ? -1 : 1);
        if (std::abs(offset) > lowest - highest)
            break;
        const double top = wanted + offset;
        if (top < highest || top > lowest)
            continue;
        if (const double area = covered(top); area < least) {
            best = top;
            least = area;
        }
    }
    return best;
}

} // namespace ToastPlace
