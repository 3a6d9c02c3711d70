#pragma once

#include "engine/core/PerRun.h"
#include "framework/audio/SoundsTypes.h"
#include "framework/services/Module.h"
#include "platform/IAudio.h"

/// The game's sound: effects, which never overlap, and music, which cross-fades. Silent before Init.
class AudioManager : public Module
{
    Q_OBJECT
    QML_ELEMENT
    /// Volume per second of game time.
    Q_PROPERTY(double ambientChangeSpeed MEMBER _ambientChangeSpeed FINAL)
    Q_PROPERTY(bool defaultSoundEnabled MEMBER _defaultSoundEnabled FINAL)
    Q_PROPERTY(bool defaultMusicEnabled MEMBER _defaultMusicEnabled FINAL)

public:
    inline static Engine::Ref<AudioManager> Instance;
    inline static Engine::PerRun<bool> SoundEnabled{true};
    inline static Engine::PerRun<bool> MusicEnabled{true};

    void Init() override;

    static void PlayMusic(MusicTypes musicType);
    /// Dropped while another effect is playing.
    static void PlayFx(SoundsTypes soundType);
    static void MuteSounds(bool state);
    /// Switching the music on starts the menu's, wherever the player is.
    static void MuteMusic(bool state);

    /// A control's click. It waits for the end of the frame, so that it gives way to any effect that the
    /// control sets off.
    Q_INVOKABLE void PlayClick() { _clickPending = true; }

protected:
    void OnFrame() override;
    void OnFrameEnd() override;
    void OnAppPaused(bool paused) override;

private:
    void StartMusic(MusicTypes musicType);
    Platform::IAudioSource* ChannelToFadeIn() const;
    void StopMusicExcept(const Platform::IAudioSource* kept);

    double _ambientChangeSpeed = 1;
    bool _defaultSoundEnabled = true;
    bool _defaultMusicEnabled = true;

    std::vector<std::unique_ptr<Platform::IAudioSource>> _musicSources;
    std::unique_ptr<Platform::IAudioSource> _efxSource;
    Platform::IAudioSource* _mainSource = nullptr;
    bool _transition = false;
    bool _clickPending = false;
};
