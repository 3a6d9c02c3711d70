/*
 * Declares a snapshot of the player that QML binds to. Its properties share one change signal, so
 * a refresh writes the fields first and then announces them together.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// The profile tab: who the player is, what they have stitched and what they own.
class ProfileView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayName MEMBER _displayName NOTIFY changed FINAL)
    Q_PROPERTY(bool signedIn MEMBER _signedIn NOTIFY changed FINAL)
    Q_PROPERTY(bool dailyAvailable MEMBER _dailyAvailable NOTIFY changed FINAL)
    Q_PROPERTY(int completed MEMBER _completed NOTIFY changed FINAL)
    Q_PROPERTY(int inProgress MEMBER _inProgress NOTIFY changed FINAL)
    Q_PROPERTY(int albums MEMBER _albums NOTIFY changed FINAL)
    Q_PROPERTY(int shields MEMBER _shields NOTIFY changed FINAL)
    Q_PROPERTY(int cleaners MEMBER _cleaners NOTIFY changed FINAL)
    Q_PROPERTY(int bombs MEMBER _bombs NOTIFY changed FINAL)

public:
    /// Signs in, or out.
    Q_INVOKABLE void OnSignIn();

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void Refresh();

    QString _displayName;
    // OnFrame compares this and _dailyAvailable with the live state, so a refresh must update
    // both, or it would run again on the next frame.
    bool _signedIn = false;
    bool _dailyAvailable = false;
    // The three pattern counts keep their last values, 0 at first, while there is no
    // MenuController.
    int _completed = 0;
    int _inProgress = 0;
    int _albums = 0;
    int _shields = 0;
    int _cleaners = 0;
    int _bombs = 0;
};

} // namespace Tessaly::Stitch::UI
