#pragma once

#include <QString>

#include <vector>

/// The game-wide settings: prices, links, versions, switches and periods.
struct GeneralConfig
{
    QString ShareText;
    QString shareHashTag;
    QString shareSubject;
    QString FaqUrl;
    QString FanUrl;
    QString SupportEmail;
    QString GRPR_text;
    bool ShowGDPR = false;
    QString RateUsIos;
    QString StoreIos;
    QString MinVersion;
    /// The latest version, or "Banned" for an account that may not play.
    QString AvailableVersion;
    int CompleteReward = 0;
    int ShareReward = 0;
    bool ShowRewardWindow = false;
    int BombPrice = 1000;
    int BombAmount = 10;
    int ShieldPrice = 25;
    int UnstitchPrice = 100;
    int UnstitchAdPrice = 1;
    int BombAdAmount = 1;
    int ShieldAdAmount = 10;
    int UnstitchAdAmount = 10;
    /// In coins, for a small and for a large import.
    std::vector<int> ImportPrices = {500, 1200};
    int BombSize = 12;
    bool IphoneXBar = true;
    int IphoneXBarStyle = 1;
    bool SkinButton = false;
    bool IosNotifOpenEvent = false;
    bool Mediation = false;
    int FpsInLobby = 0;
    int FpsInGameField = 0;
    /// Holds the launch of a returning player until they sign in.
    bool LoginFB = false;
    bool ShowBoosterShop = false;
    int WelcomeBonusCoinsAmount = 0;
    bool ShowTutorial = false;
    bool PatternsForAds = false;
    bool StitchAnimationEnabled = false;
    /// In seconds, like the other two periods below.
    float PromoBtnUpdateTime = 0;
    bool RewardBoosterBtns = false;
    float RewardBtnUpdateTime = 0;
    float InterstitialTimer = 0;
    bool EnableDoubleBooster = false;
    int DoubleBoosterLimit = 0;
    /// Minutes of pause after which the game reconnects and reloads the lobby.
    int ReloadPauseTime = 0;

    /// Whether the app's own version is lower than this one.
    static bool OurLesssThan(const QString& version1);
    /// Compares part by part as numbers; 1.2 is lower than 1.2.0, and nothing is lower than an empty text.
    static bool IsLower(const QString& version, const QString& other);

    static void Fields(auto& self, auto&& field)
    {
        field("ShareText", self.ShareText);
        field("shareHashTag", self.shareHashTag);
        field("shareSubject", self.shareSubject);
        field("FaqUrl", self.FaqUrl);
        field("FanUrl", self.FanUrl);
        field("SupportEmail", self.SupportEmail);
        field("GRPR_text", self.GRPR_text);
        field("ShowGDPR", self.ShowGDPR);
        field("RateUsIos", self.RateUsIos);
        field("StoreIos", self.StoreIos);
        field("MinVersion", self.MinVersion);
        field("AvailableVersion", self.AvailableVersion);
        field("CompleteReward", self.CompleteReward);
        field("ShareReward", self.ShareReward);
        field("ShowRewardWindow", self.ShowRewardWindow);
        field("BombPrice", self.BombPrice);
        field("BombAmount", self.BombAmount);
        field("ShieldPrice", self.ShieldPrice);
        field("UnstitchPrice", self.UnstitchPrice);
        field("UnstitchAdPrice", self.UnstitchAdPrice);
        field("BombAdAmount", self.BombAdAmount);
        field("ShieldAdAmount", self.ShieldAdAmount);
        field("UnstitchAdAmount", self.UnstitchAdAmount);
        field("ImportPrices", self.ImportPrices);
        field("BombSize", self.BombSize);
        field("IphoneXBar", self.IphoneXBar);
        field("IphoneXBarStyle", self.IphoneXBarStyle);
        field("SkinButton", self.SkinButton);
        field("IosNotifOpenEvent", self.IosNotifOpenEvent);
        field("Mediation", self.Mediation);
        field("FpsInLobby", self.FpsInLobby);
        field("FpsInGameField", self.FpsInGameField);
        field("LoginFB", self.LoginFB);
        field("ShowBoosterShop", self.ShowBoosterShop);
        field("WelcomeBonusCoinsAmount", self.WelcomeBonusCoinsAmount);
        field("ShowTutorial", self.ShowTutorial);
        field("PatternsForAds", self.PatternsForAds);
        field("StitchAnimationEnabled", self.StitchAnimationEnabled);
        field("PromoBtnUpdateTime", self.PromoBtnUpdateTime);
        field("RewardBoosterBtns", self.RewardBoosterBtns);
        field("RewardBtnUpdateTime", self.RewardBtnUpdateTime);
        field("InterstitialTimer", self.InterstitialTimer);
        field("EnableDoubleBooster", self.EnableDoubleBooster);
        field("DoubleBoosterLimit", self.DoubleBoosterLimit);
        field("ReloadPauseTime", self.ReloadPauseTime);
    }
};
