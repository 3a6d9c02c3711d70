/*
 * Plays clips on numbered mixer channels, and tells by the clock, not by the mixer, whether they
 * still play. A source works out its end time from the length in the Ogg file; Play, SetPaused and
 * Stop adjust that time and pass the command on. Sources refer back to the DesktopAudio that made
 * them, so it must outlive them.
 */
#include "platform/desktop/DesktopAudio.h"

#include "engine/core/Files.h"
#include "engine/time/Time.h"

#include <QtEndian>

namespace Platform {
namespace {

QString PathOf(const QString& clip)
{
    return ":/assets/sounds/" + clip + ".ogg";
}

/// The number of samples, which the last page gives, over the rate in the identification header.
double OggVorbisLength(const QByteArray& file)
{
    // Before the rate come 7 bytes of packet type and "vorbis", 4 of version and 1 of channel
    // count.
    constexpr int kRateOffset = 12;
    constexpr int kSamplesOffset = 6;
    const qsizetype header = file.indexOf("\1vorbis");
    const qsizetype lastPage = file.lastIndexOf("OggS");
    // These bounds keep both reads below inside the file.
    if (header < 0 || lastPage < header + kRateOffset ||
        file.size() - lastPage < kSamplesOffset + qsizetype{sizeof(qint64)})
        return 0;
    const auto rate = qFromLittleEndian<quint32>(file.data() + header + kRateOffset);
    const auto samples = qFromLittleEndian<qint64>(file.data() + lastPage + kSamplesOffset);
    return rate > 0 ? static_cast<double>(samples) / rate : 0;
}

} // namespace

class DesktopAudio::Source : public IAudioSource
{
public:
    Source(DesktopAudio& audio, int channel) : _audio(audio), _channel(channel) {}
    ~Source() override { Source::Stop(); }
    Q_DISABLE_COPY_MOVE(Source)

    void Play(const QString& clip, bool loop) override
    {
        Stop();
        const double length = _audio.LengthOf(clip);
        if (length <= 0)
            return;
        _endsAt = loop ? qInf() : Engine::Time::RealNow() + length;
        _audio._mixer.Play(_channel, PathOf(clip), loop, _volume);
    }

    void SetPaused(bool paused) override
    {
        // A second pause would overwrite the time of the first, and a resume without a pause would
        // read an empty optional.
        if (!IsPlaying() || paused == _pausedAt.has_value())
            return;
        // A 3 s clip started at 10 ends at 13; paused at 11 and resumed at 16, it ends at 18.
        if (paused)
            _pausedAt = Engine::Time::RealNow();
        else
            _endsAt += Engine::Time::RealNow() - *std::exchange(_pausedAt, std::nullopt);
        _audio._mixer.SetPaused(_channel, paused);
    }

    void Stop() override
    {
        if (IsPlaying())
            _audio._mixer.Stop(_channel);
        _endsAt = 0;
        _pausedAt.reset();
    }

    // During a pause its start stands in for the current time, so a paused source still counts as
    // playing.
    bool IsPlaying() const override { return _pausedAt.value_or(Engine::Time::RealNow()) < _endsAt; }

    double Volume() const override { return _volume; }

    void SetVolume(double volume) override
    {
        _volume = std::clamp(volume, 0.0, 1.0);
        if (IsPlaying())
            _audio._mixer.SetVolume(_channel, _volume);
    }

private:
    DesktopAudio& _audio;
    int _channel;
    double _volume = 1;
    double _endsAt = 0;
    std::optional<double> _pausedAt;
};

std::unique_ptr<IAudioSource> DesktopAudio::MakeSource()
{
    return std::make_unique<Source>(*this, _channelsMade++);
}

void DesktopAudio::Preload(const QString& clip)
{
    if (LengthOf(clip) > 0)
        _mixer.Load(PathOf(clip));
}

double DesktopAudio::LengthOf(const QString& clip)
{
    // A missing clip is remembered as 0, so its file is not looked for again.
    if (!_lengths.contains(clip))
        _lengths.insert(clip, OggVorbisLength(Engine::Files::Read(PathOf(clip)).value_or(QByteArray())));
    return _lengths.value(clip);
}

} // namespace Platform
