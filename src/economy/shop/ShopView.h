#pragma once

#include "framework/windows/WindowView.h"

class ShopToggleButtonView;

/// The shop's window: its coins and boosters sections in one scroll, a button for each that follows the
/// scroll, and the placements of opening and leaving.
class ShopView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ShopToggleButtonView* boosterToggleButton MEMBER _boosterToggleButton NOTIFY settingsChanged FINAL)
    Q_PROPERTY(ShopToggleButtonView* coinsToggleButton MEMBER _coinsToggleButton NOTIFY settingsChanged FINAL)
    /// The Flickable of both sections, and the boosters section in it.
    Q_PROPERTY(QQuickItem* scrollContent MEMBER _scrollContent NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* boostersTransform MEMBER _boostersTransform NOTIFY settingsChanged FINAL)
    /// 1 while the boosters section is current, 0 for the coins.
    Q_PROPERTY(int coinsBooster MEMBER _coinsBooster NOTIFY changed FINAL)
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed FINAL)

public:
    /// A request whose data is true asks the shop to move to its boosters a moment after opening; any other
    /// opens it at its coins.
    void SetData(const CallObject& request) override;
    /// Scrolls so that the section begins at the top.
    void ScrollTo(QQuickItem* target);
    Q_INVOKABLE void StartAnim(bool open);
    Q_INVOKABLE void ChangeScrollState();
    /// For each change of the scroll position.
    Q_INVOKABLE void CheckScrollPosition();
    Q_INVOKABLE void CloseShop();

    bool OnBackKey() override;

signals:
    void settingsChanged();
    void changed();

protected:
    void OnActivated() override;
    void OnDestroyed() override;

private:
    double ContentY() const;
    /// How far the content scrolls before the boosters are current.
    double Threshold() const;
    void SetCurrent(bool boosters);
    /// The configuration may leave the boosters out of the shop.
    static bool HasBoosters();

    ShopToggleButtonView* _boosterToggleButton = nullptr;
    ShopToggleButtonView* _coinsToggleButton = nullptr;
    QQuickItem* _scrollContent = nullptr;
    QQuickItem* _boostersTransform = nullptr;
    int _coinsBooster = 0;
    bool _changeState = false;
    bool _open = false;
    QString _lastPlacemant;
};

/// One of the shop's section buttons: on while its section is current.
class ShopToggleButtonView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on MEMBER _on NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY changed FINAL)
    Q_PROPERTY(ShopView* shopView MEMBER _shopView NOTIFY changed FINAL)

public:
    /// On scrolls the shop to the button's section.
    Q_INVOKABLE void Toggle(bool on);

signals:
    void changed();

private:
    bool _on = false;
    QQuickItem* _target = nullptr;
    ShopView* _shopView = nullptr;
};

/// Tells the analytics how the shop was left, and whether its boosters were seen.
class ShopAnalytics : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* shopContent MEMBER _shopContent NOTIFY changed FINAL)
    /// The scroll beyond which the boosters count as seen.
    Q_PROPERTY(double boostersShopY MEMBER _boostersShopY NOTIFY changed FINAL)

public:
    Q_INVOKABLE void OpenedBoostersShop() { _openedBoostersShop = true; }

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    QQuickItem* _shopContent = nullptr;
    double _boostersShopY = 0;
    bool _openedBoostersShop = false;
};
