#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/IAudio.h"

namespace Tessaly::Music {

/// Some clips and an order to play them in.
class MusicPlaylist : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tracks MEMBER tracks FINAL)
    Q_PROPERTY(QList<int> playlist MEMBER playlist FINAL)

public:
    QStringList tracks;
    /// Indices into the tracks.
    QList<int> playlist;
};

/// Plays one of the playlists that are its children, round and round, whatever the music switch says.
class MusicManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int playOnAwakeID MEMBER _playOnAwakeID FINAL)

public:
    void StartPlaylist(int id);
    Q_INVOKABLE void StartPlaylistInstance(int id) { StartPlaylist(id); }
    Q_INVOKABLE void RestartPlaylist();
    Q_INVOKABLE void PlayTrack();
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int _playOnAwakeID = -1;
    std::unique_ptr<Platform::IAudioSource> _audioSource;
    int _playlistID = -1;
    /// The chosen playlist's clips in their order.
    QStringList _clips;
    qsizetype _playtrack = 0;
    bool _pause = false;
};

} // namespace Tessaly::Music
