#pragma once

#include "engine/scene/Behaviour.h"

/// The gift for one fifth of a pattern.
struct LevelProgressStep
{
    /// The name of a wallet currency.
    QString RewardId;
    int RewardCount = 0;
};

/// The settings of the gifts that the player gets on the way through a pattern.
class LevelProgressRewardConfig : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool featureEnabled MEMBER FeatureEnabled NOTIFY changed FINAL)
    Q_PROPERTY(int adsCancelSeconds MEMBER AdsCancelSeconds NOTIFY changed FINAL)
    /// For each step an object with the members of a LevelProgressStep.
    Q_PROPERTY(QVariantList baseRewards MEMBER _baseRewards NOTIFY changed FINAL)

public:
    inline static Engine::Ref<LevelProgressRewardConfig> Instance;

    std::vector<LevelProgressStep> GetRewards() const
    {
        std::vector<LevelProgressStep> steps;
        for (const QVariant& entry : _baseRewards) {
            const QVariantMap step = entry.toMap();
            steps.push_back({step["RewardId"].toString(), step["RewardCount"].toInt()});
        }
        return steps;
    }

    bool FeatureEnabled = true;
    /// How long the gift's window offers only the ad.
    int AdsCancelSeconds = 3;

signals:
    void changed();

protected:
    void OnCreated() override { Instance = this; }

private:
    QVariantList _baseRewards;
};
