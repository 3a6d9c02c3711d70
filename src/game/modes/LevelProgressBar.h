#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch {

/// The open pattern's progress with a milestone at every fifth. Reaching one queues its reward window, once
/// while the pattern stays open.
class LevelProgressBar : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The window that a press opens.
    Q_PROPERTY(QString promoPrefabName MEMBER PromoPrefabName NOTIFY changed FINAL)
    /// How much of the bar is filled, up to 1; never so little that it cannot be seen.
    Q_PROPERTY(double fill READ Fill NOTIFY changed FINAL)
    Q_PROPERTY(int milestones MEMBER kMilestones CONSTANT FINAL)
    Q_PROPERTY(int milestonesReached READ MilestonesReached NOTIFY changed FINAL)

public:
    static constexpr int kMilestones = 5;

    static int GetProgress();
    void UpdateProgress();
    Q_INVOKABLE void ShowPromo() const;

    double Fill() const;
    int MilestonesReached() const { return _bakedProgress * kMilestones / 100; }

    QString PromoPrefabName;

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void Restart();

    double _updateTimer = 0;
    int _bakedProgress = 0;
    /// The most milestones that the pattern has had while open; unset until it shows any progress.
    std::optional<int> _milestonesPassed;
};

} // namespace Tessaly::Stitch
