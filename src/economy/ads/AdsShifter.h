#pragma once

#include "economy/ads/AdsPlaces.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Tessaly::Ads {

/// Keeps a panel inside the safe area of a tall screen and clear of the banner: the panel spans its parent's
/// width, and its top and bottom follow the banner whenever the ads service says that the banner moved.
class AdsShifter : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The panel that is fitted; its parent stands for the screen.
    Q_PROPERTY(QQuickItem* globalRect MEMBER _globalRect NOTIFY globalRectChanged FINAL)

public:
    /// The panel's lower and upper edge, as fractions of the screen's height counted from its bottom.
    struct Anchors
    {
        double bottom = 0;
        double top = 1;

        bool operator==(const Anchors&) const = default;
    };

    /// On a screen 1.8 times as tall as wide or taller the panel keeps to the height that the safe area
    /// leaves at the screen's own proportions, centred; a banner then pushes in the edge it sits on.
    static Anchors Fit(QSizeF screen, QRectF safeArea, const std::optional<BannerOffsets>& banner);

    void UpdateRect();

signals:
    void globalRectChanged();

protected:
    void OnActivated() override;
    void OnDeactivated() override { _retry.Stop(); }

private:
    void Subscribe();

    QQuickItem* _globalRect = nullptr;
    Engine::TaskHandle _retry;
};

} // namespace Tessaly::Ads
