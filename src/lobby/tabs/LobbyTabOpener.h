#pragma once

#include "framework/tabs/AnimatedOpener.h"
#include "framework/tabs/TabOpener.h"

namespace Tessaly::Stitch::UI {

/// The button of one of the lobby's tabs.
class LobbyTabOpener : public Tessaly::UI::TabOpener
{
    Q_OBJECT
    QML_ELEMENT
    /// The lobby's title while this tab is open.
    Q_PROPERTY(QString title MEMBER Title NOTIFY titleChanged FINAL)
    /// Whether opening and closing the tab is a placement for promotions.
    Q_PROPERTY(bool showAds MEMBER ShowAds NOTIFY openerChanged FINAL)
    Q_PROPERTY(Tessaly::UI::AnimatedOpener* animatedOpener MEMBER _animatedOpener NOTIFY openerChanged FINAL)

public:
    void SetActive(bool state, std::function<void()> callback) override;

    QString Title;
    bool ShowAds = false;

signals:
    void titleChanged();

private:
    Tessaly::UI::AnimatedOpener* _animatedOpener = nullptr;
};

} // namespace Tessaly::Stitch::UI
