#pragma once

#include "platform/IAudio.h"
#include "platform/desktop/sound/Mixer.h"

namespace Platform {

/// Sound through the Mixer. Whether a source is playing follows the engine's real time and the clip's
/// length, so the game behaves alike with a sound device and without.
class DesktopAudio : public IAudio
{
public:
    std::unique_ptr<IAudioSource> MakeSource() override;
    void Preload(const QString& clip) override;

private:
    class Source;

    /// In seconds; 0 when there is no such clip.
    double LengthOf(const QString& clip);

    Mixer _mixer;
    QHash<QString, double> _lengths;
    int _channelsMade = 0;
};

} // namespace Platform
