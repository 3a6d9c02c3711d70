/*
 * Plays music over a small set of channels with a cross-fade, and sound effects through one
 * source. StartMusic picks a channel and starts it silent, then OnFrame shifts the volumes until
 * the new channel is full and the others are stopped. Init has to run first, since the static
 * calls play nothing until it has set Instance.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "platform/Services.h"

#include <QMetaEnum>

namespace Preferences = Engine::Preferences;
using Platform::IAudioSource;

namespace {

constexpr const char* kKeyForSounds = "SoundEnabled";
constexpr const char* kKeyForMusics = "MusicEnabled";
constexpr int kMusicChannels = 2;

template <class Type>
QString ClipOf(Type type)
{
    return QMetaEnum::fromType<Type>().valueToKey(static_cast<int>(type));
}

} // namespace

void AudioManager::Init()
{
    SoundEnabled = Preferences::GetInt(kKeyForSounds, _defaultSoundEnabled ? 1 : 0) == 1;
    MusicEnabled = Preferences::GetInt(kKeyForMusics, _defaultMusicEnabled ? 1 : 0) == 1;

    auto& audio = Platform::Get<Platform::IAudio>();
    _efxSource = audio.MakeSource();
    // Tops up to the channel count, so a repeated Init adds none.
    while (_musicSources.size() < kMusicChannels)
        _musicSources.push_back(audio.MakeSource());
    // Decoding it later would interrupt the music that is playing.
    if (*MusicEnabled)
        audio.Preload(ClipOf(MusicTypes::InGame));

    Instance = this;
    PlayMusic(MusicTypes::Menu);
    Module::Init();
}

void AudioManager::PlayMusic(MusicTypes musicType)
{
    if (Instance)
        Instance->StartMusic(musicType);
}

void AudioManager::PlayFx(SoundsTypes soundType)
{
    // An effect is dropped, not queued, while another still plays.
    if (Instance && *SoundEnabled && !Instance->_efxSource->IsPlaying())
        Instance->_efxSource->Play(ClipOf(soundType), false);
}

void AudioManager::MuteSounds(bool state)
{
    SoundEnabled = !state;
    if (Instance)
        Preferences::SetInt(kKeyForSounds, state ? 0 : 1);
}

void AudioManager::MuteMusic(bool state)
{
    MusicEnabled = !state;
    if (Instance)
        Preferences::SetInt(kKeyForMusics, state ? 0 : 1);
    // When muting, this stops the music, because StartMusic checks MusicEnabled first.
    PlayMusic(MusicTypes::Menu);
}

void AudioManager::OnFrame()
{
    if (!_transition)
        return;
    // Game time, so the fade halts at time scale 0; at a speed of 0.5 and scale 1 it takes about
    // two seconds.
    const double step = Engine::Time::Delta() * _ambientChangeSpeed;
    for (const auto& source : _musicSources)
        source->SetVolume(source->Volume() + (source.get() == _mainSource ? step : -step));
    if (_mainSource->Volume() >= 1) {
        _transition = false;
        StopMusicExcept(_mainSource);
    }
}

void AudioManager::OnFrameEnd()
{
    // However often the flag was set during the frame, at most one click plays.
    if (std::exchange(_clickPending, false))
        PlayFx(SoundsTypes::Click_1);
}

void AudioManager::OnAppPaused(bool paused)
{
    for (const auto& source : _musicSources)
        source->SetPaused(paused);
}

void AudioManager::StartMusic(MusicTypes musicType)
{
    if (!*MusicEnabled) {
        StopMusicExcept(nullptr);
        return;
    }
    _mainSource = ChannelToFadeIn();
    _mainSource->SetVolume(0);
    _mainSource->Play(ClipOf(musicType), true);
    _transition = true;
}

IAudioSource* AudioManager::ChannelToFadeIn() const
{
    // An idle channel ranks at -1, below a playing one, so it is taken first; with both busy at
    // 0.3 and 0.7, the one at 0.3 is cut off.
    const auto loudness = [](const auto& source) { return source->IsPlaying() ? source->Volume() : -1; };
    return std::ranges::min_element(_musicSources, {}, loudness)->get();
}

void AudioManager::StopMusicExcept(const IAudioSource* kept)
{
    for (const auto& source : _musicSources) {
        if (source.get() != kept)
            source->Stop();
    }
}
