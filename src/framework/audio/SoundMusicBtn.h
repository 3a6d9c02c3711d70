#pragma once

#include "engine/scene/Behaviour.h"

/// The two switches for sounds and music, for a pair of toggles to show and flip.
class SoundMusicBtn : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soundBtnState READ SoundBtnState NOTIFY changed FINAL)
    Q_PROPERTY(bool musicBtnState READ MusicBtnState NOTIFY changed FINAL)

public:
    bool SoundBtnState() const;
    bool MusicBtnState() const;

    Q_INVOKABLE void MuteSounds();
    Q_INVOKABLE void MuteMusic();

signals:
    void changed();

protected:
    void OnActivated() override { emit changed(); }
};
