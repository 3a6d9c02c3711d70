/*
 * Resolves a playlist id into a list of clips and keeps one audio source playing through them,
 * returning to the first after the last. Starting, restarting and moving on all go through
 * PlayTrack, while OnFrame polls the source to notice that a clip has ended. The source is made in
 * OnCreated, so no playback call may come before that.
 */
#include "framework/audio/MusicManager.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "platform/Services.h"

namespace Tessaly::Music {
namespace {

void Report(int id, const QString& fault)
{
    Engine::Console::Error(Engine::Format("MusicController : playlist {0} {1}", id, fault));
}

QStringList ClipsOf(const MusicPlaylist& list, int id)
{
    QStringList clips;
    for (const int track : list.playlist) {
        if (track >= 0 && track < list.tracks.size())
            clips.append(list.tracks[track]);
        else
            Report(id, Engine::Format("has no track {0}", track));
    }
    return clips;
}

} // namespace

void MusicManager::StartPlaylist(int id)
{
    // The id is a position among the direct children; value() gives null for one out of range,
    // negative ids included.
    const MusicPlaylist* list = findChildren<MusicPlaylist*>(Qt::FindDirectChildrenOnly).value(id);
    if (!list)
        return Report(id, "not found");
    // Asking for the current playlist again neither restarts it nor lifts a pause.
    if (id == _playlistID)
        return;
    // The clips are gathered before any member changes, so a playlist with no usable track leaves
    // the current one playing.
    const QStringList clips = ClipsOf(*list, id);
    if (clips.isEmpty())
        return Report(id, "is empty");
    _playlistID = id;
    _clips = clips;
    RestartPlaylist();
}

void MusicManager::RestartPlaylist()
{
    _playtrack = 0;
    PlayTrack();
}

void MusicManager::PlayTrack()
{
    if (_clips.isEmpty())
        return;
    _audioSource->Play(_clips[_playtrack], false);
    Play();
}

void MusicManager::Play()
{
    _pause = false;
    _audioSource->SetPaused(false);
}

void MusicManager::Pause()
{
    _pause = true;
    _audioSource->SetPaused(true);
}

void MusicManager::OnCreated()
{
    _audioSource = Platform::Get<Platform::IAudio>().MakeSource();
}

void MusicManager::OnFirstFrame()
{
    if (_playOnAwakeID >= 0)
        StartPlaylist(_playOnAwakeID);
}

void MusicManager::OnFrame()
{
    if (_clips.isEmpty() || _pause || _audioSource->IsPlaying())
        return;
    // With three clips, index 2 moves on to (2 + 1) % 3 = 0; a single clip repeats.
    _playtrack = (_playtrack + 1) % _clips.size();
    PlayTrack();
}

} // namespace Tessaly::Music
