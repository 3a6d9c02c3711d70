/*
 * Puts a wrapper around each source that the desktop's audio makes: the wrapper passes calls on to
 * the real source and notes in the shared owner which clips began to play and which source last
 * took each clip. The owner must outlive its sources, since they refer back to it.
 */
#pragma once

#include "platform/desktop/DesktopAudio.h"

#include <QMap>
#include <QStringList>

/// The desktop's audio, with a list of what was played.
class HeardAudio : public Platform::DesktopAudio
{
public:
    struct Source : Platform::IAudioSource
    {
        Source(HeardAudio& owner, std::unique_ptr<IAudioSource> source)
            : audio(owner), real(std::move(source))
        {
        }

        void Play(const QString& clip, bool loop) override
        {
            real->Play(clip, loop);
            // A clip that the real source did not start stays out of the list.
            if (real->IsPlaying())
                audio.played.append(clip);
            audio.sources[clip] = this;
        }
        void SetPaused(bool paused) override { real->SetPaused(paused); }
        void Stop() override { real->Stop(); }
        bool IsPlaying() const override { return real->IsPlaying(); }
        double Volume() const override { return real->Volume(); }
        void SetVolume(double volume) override { real->SetVolume(volume); }

        HeardAudio& audio;
        std::unique_ptr<IAudioSource> real;
    };

    std::unique_ptr<Platform::IAudioSource> MakeSource() override
    {
        return std::make_unique<Source>(*this, DesktopAudio::MakeSource());
    }
    QStringList TakePlayed() { return std::exchange(played, {}); }

    QStringList played;
    QMap<QString, Source*> sources;
};
