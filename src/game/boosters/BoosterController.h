#pragma once

#include "game/boosters/BoosterItem.h"
#include "game/rules/StitchController.h"

#include <QMap>
#include <QQmlListProperty>

#include <set>

namespace Tessaly::Stitch {

/// The booster bar, somewhere below a StitchController: it pays for boosters through the backend, applies
/// them to the open game, and offers more of one that has run out.
class BoosterController : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Tessaly::Stitch::UI::BoosterItem> boosterButtons READ BoosterButtons FINAL)
    /// The parent of the purchase windows.
    Q_PROPERTY(QQuickItem* windowContainer MEMBER _transformWindowContainer NOTIFY settingsChanged FINAL)
    /// The debug overlay is open.
    Q_PROPERTY(bool cheatShown READ IsCheatShown NOTIFY cheatShownChanged FINAL)

public:
    /// How many offers of a double reward the purchase windows have made good.
    inline static Engine::PerRun<int> DoubleBoosterCount;

    Q_INVOKABLE void SelectBooster(Tessaly::Stitch::UI::BoosterItem* button);
    /// Applies a booster that is paid for. The amount is that of the mistakes to clear.
    void ApplyBooster(BoosterType type, bool success, int amount);
    /// Also for the game field's buttons of boosters for an ad.
    Q_INVOKABLE void OpenBoosterBuyWindow(BoosterTypes::BoosterType type);
    /// Shows the wallet on the buttons.
    void SetBoosterAmount(bool withAnimation = false);

signals:
    void settingsChanged();
    void cheatShownChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override { DoubleBoosterCount = 0; }

private:
    QQmlListProperty<UI::BoosterItem> BoosterButtons() { return {this, &_boosterButtons}; }

    /// The tutorial's boosters are free.
    bool tutorialPattern() const;
    int AmountOf(BoosterType type) const;
    /// Whether that pattern is still the one being played, as a reply must ask.
    bool IsPlaying(const PatternMetaPtr& meta) const;

    void Spend(BoosterType type);
    static bool IsCheatShown();
    void Cheat();
    void SetBombMode(bool on);
    void PixelDrawn();

    void OnBoosterActive(BoosterType type, bool active);
    void OnDetailsChanged() { SetBoosterAmount(true); }
    void SetUnstitchAllActive(const std::optional<PixelData>& lastMistake);
    void SetColorProtectedActive();

    StitchController* _controller = nullptr;
    QList<UI::BoosterItem*> _boosterButtons;
    QQuickItem* _transformWindowContainer = nullptr;
    QMap<BoosterType, Engine::Ref<QQuickItem>> _windows;

    /// The boosters whose payment the backend has not answered yet.
    std::set<BoosterType> _pending;
    /// While bombs are unanswered, the reply to an earlier one still counts them as unspent.
    int _bombsUnanswered = 0;
    int _bombsLeft = 0;
};

} // namespace Tessaly::Stitch
