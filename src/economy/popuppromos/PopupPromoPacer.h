#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Promo {

/// Finds a moment for a popup promotion: the return to the lobby after every few finished patterns. The
/// game's own windows and ads go first, and one of them on screen lets the moment pass.
class PopupPromoPacer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// 0 turns the moments off.
    Q_PROPERTY(int everyNthPattern MEMBER _everyNthPattern NOTIFY changed FINAL)
    /// How long the lobby must stay undisturbed first.
    Q_PROPERTY(double quietSeconds MEMBER _quietSeconds NOTIFY changed FINAL)
    /// A preference whose presence ends the moments for good.
    Q_PROPERTY(QString untilPreference MEMBER _untilPreference NOTIFY changed FINAL)

signals:
    void momentCame();
    void changed();

protected:
    void OnActivated() override;

private:
    void FollowLobby();
    void OnOpenLobby();
    Engine::Routine AwaitQuiet();

    int _everyNthPattern = 0;
    double _quietSeconds = 0;
    QString _untilPreference;
    /// How many patterns were finished when the running game began.
    std::optional<int> _finishedBeforeGame;
};

} // namespace Tessaly::Promo
