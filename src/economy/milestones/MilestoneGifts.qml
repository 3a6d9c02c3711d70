import Brimlow.Economy

// The gifts at 20, 40, 60, 80 and 100 percent of a pattern.
LevelProgressRewardConfig {
    baseRewards: [
        { RewardId: "Coins", RewardCount: 10 },
        { RewardId: "Shields", RewardCount: 1 },
        { RewardId: "Cleaners", RewardCount: 1 },
        { RewardId: "Bombs", RewardCount: 1 },
        { RewardId: "Coins", RewardCount: 30 }
    ]
}
