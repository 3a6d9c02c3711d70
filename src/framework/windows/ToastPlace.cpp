#include "framework/windows/ToastPlace.h"

#include "framework/ui/ControlUtils.h"

#include <QQuickItem>

#include <cmath>
#include <compare>
#include <limits>
#include <optional>
#include <vector>

namespace ToastPlace {
namespace {

/// The space kept between a toast and a control.
constexpr double kClearance = 8;
constexpr double kStep = 4;
/// A control this many times as tall as the toast, such as a card in a list, can still be read and pressed
/// beside it, so a toast may lie over it.
constexpr double kSurfaceHeights = 2;

bool IsControl(const QQuickItem* item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") ||
           item->inherits("QQuickTextInput");
}

/// A window's card: a toast that lies across it hides what the window says.
bool IsWindowCard(const QQuickItem* item)
{
    return item->objectName() == QLatin1String("windowCard");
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

/// What a toast covers: first the controls that a finger reaches, then the cards of windows, in scene units.
struct Cover
{
    double controls = 0;
    double windows = 0;

    bool IsNone() const { return controls <= 0 && windows <= 0; }
    auto operator<=>(const Cover&) const = default;
};

class Controls
{
public:
    Controls(QQuickItem* root, double toastHeight)
        : _root(root), _surfaceHeight(kSurfaceHeights * (toastHeight + 2 * kClearance))
    {
        Gather(root, root->mapRectToScene(root->boundingRect()));
    }

    Cover Covered(const QRectF& rectangle)
    {
        Cover cover;
        for (Control& control : _controls) {
            const QRectF covered = rectangle & control.shown;
            if (covered.isEmpty())
                continue;
            // Asked only here, since it is slow: whether a window or anything else lies over it.
            if (!control.reachable)
                control.reachable = Tessaly::UI::ControlUtils::RaycastHitObject(_root, control.item,
                                                                                control.shown.center(), true);
            if (*control.reachable)
                cover.controls += covered.width() * covered.height();
        }
        for (const QRectF& card : _cards) {
            const QRectF covered = rectangle & card;
            cover.windows += covered.width() * covered.height();
        }
        return cover;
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
            if (const QRectF shown = ShownPart(item, window);
                !shown.isEmpty() && shown.height() < _surfaceHeight)
                _controls.push_back({item, shown, std::nullopt});
            return;
        }
        if (IsWindowCard(item)) {
            if (const QRectF shown = ShownPart(item, window); !shown.isEmpty())
                _cards.push_back(shown);
        }
        for (const QQuickItem* child : item->childItems())
            Gather(child, window);
    }

    QQuickItem* _root;
    double _surfaceHeight;
    std::vector<Control> _controls;
    std::vector<QRectF> _cards;
};

} // namespace

double FindTop(QQuickItem* root, const QRectF& place, double wantedTop, const QRectF& room)
{
    Controls controls(root, root->mapRectToScene(place).height());
    const auto covered = [&](double top) {
        QRectF toast = place;
        toast.moveTop(top);
        return controls.Covered(
            root->mapRectToScene(toast.adjusted(-kClearance, -kClearance, kClearance, kClearance)));
    };
    if (covered(place.top()).IsNone())
        return place.top();

    const double highest = room.top();
    const double lowest = std::max(highest, room.bottom() - place.height());
    const double wanted = std::clamp(wantedTop, highest, lowest);
    double best = wanted;
    const double infinity = std::numeric_limits<double>::infinity();
    Cover least{infinity, infinity};
    // Outwards from the wanted top, a step down and then a step up.
    for (int step = 0; !least.IsNone(); ++step) {
        const double offset = std::ceil(step / 2.0) * kStep * (step % 2 == 0 ? -1 : 1);
        if (std::abs(offset) > lowest - highest)
            break;
        const double top = wanted + offset;
        if (top < highest || top > lowest)
            continue;
        if (const Cover area = covered(top); area < least) {
            best = top;
            least = area;
        }
    }
    return best;
}

} // namespace ToastPlace
