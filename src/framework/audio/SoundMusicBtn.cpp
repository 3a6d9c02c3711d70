/*
 * Reads and flips AudioManager's two switches, holding no state of its own.
 */
#include "framework/audio/SoundMusicBtn.h"

#include "framework/audio/AudioManager.h"

bool SoundMusicBtn::SoundBtnState() const
{
    return *AudioManager::SoundEnabled;
}

bool SoundMusicBtn::MusicBtnState() const
{
    return *AudioManager::MusicEnabled;
}

void SoundMusicBtn::MuteSounds()
{
    // The enabled state serves as the mute argument: sounds that are on pass true and are muted.
    AudioManager::MuteSounds(SoundBtnState());
    emit changed();
}

void SoundMusicBtn::MuteMusic()
{
    AudioManager::MuteMusic(MusicBtnState());
    emit changed();
}
