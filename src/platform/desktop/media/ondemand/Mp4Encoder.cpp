// Encodes frames as H.264 into an MP4 file without sound, on the caller's thread.
#include "platform/desktop/media/ondemand/MediaFunctions.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <stdexcept>

namespace Platform {
namespace {

/// More would take the cores that draw the frames.
constexpr int kEncoderThreads = 2;

// FFmpeg reports failure as a negative status. Zero and above is success, such as the number of
// rows that sws_scale returns, so this fits every call here that gives a status.
void Check(int status)
{
    if (status >= 0)
        return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(status, reason.data(), reason.size());
    throw std::runtime_error(reason.data());
}

// For calls that report failure by returning null. An FFmpeg allocation fails for want of memory,
// hence the default reason.
template <class T>
T* Checked(T* made, int failure = AVERROR(ENOMEM))
{
    Check(made ? 0 : failure);
    return made;
}

/// The colour planes have half the resolution.
int EvenSide(int side)
{
    // 1081 becomes 1080. A side of 1 would become 0, so it is raised to 2.
    return std::max(2, side - side % 2);
}

// Owns what FFmpeg allocates. As a finished member of Mp4Encoder it is destroyed even when that
// constructor throws halfway, so each pointer starts as null and the destructor copes with any
// that were not reached.
struct Codec
{
    Codec() = default;
    Q_DISABLE_COPY_MOVE(Codec)

    ~Codec()
    {
        sws_freeContext(converter);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        // Unlike the calls around it, this one reads through the pointer. After Finish the inner
        // pointer is null and closing does nothing.
        if (file)
            avio_closep(&file->pb);
        avformat_free_context(file);
    }

    // Has to come before OpenFile, which copies the time base and the parameters of the opened
    // codec into the stream.
    void OpenCodec(const VideoFormat& format)
    {
        const AVCodec* h264 = Checked(avcodec_find_encoder(AV_CODEC_ID_H264), AVERROR_ENCODER_NOT_FOUND);
        codec = Checked(avcodec_alloc_context3(h264));
        codec->width = EvenSide(format.size.width());
        codec->height = EvenSide(format.size.height());
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // What the converter makes; unless it is said, players assume another for a picture this large.
        codec->colorspace = AVCOL_SPC_SMPTE170M;
        codec->color_range = AVCOL_RANGE_MPEG;
        // One tick is one frame, so a frame's number serves as its time: at 30 frames a second,
        // number 45 is shown at 1.5 seconds.
        codec->time_base = {1, format.frameRate};
        codec->framerate = {format.frameRate, 1};
        codec->bit_rate = format.bitsPerSecond;
        // Counted in frames: a keyframe every 2 seconds at 30 frames a second gives 60.
        codec->gop_size = format.keyframeSeconds * format.frameRate;
        codec->max_b_frames = 0;
        codec->thread_count = kEncoderThreads;
        // MP4 keeps the codec's parameter sets in the file's header, not among the frames. It must
        // be set before the codec is opened.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(codec->priv_data, "preset", "superfast", 0);
        Check(avcodec_open2(codec, h264, nullptr));

        packet = Checked(av_packet_alloc());
        frame = Checked(av_frame_alloc());
        frame->format = codec->pix_fmt;
        frame->width = codec->width;
        frame->height = codec->height;
        Check(av_frame_get_buffer(frame, 0));
    }

    void OpenFile(const QByteArray& path)
    {
        Check(avformat_alloc_output_context2(&file, nullptr, "mp4", path));
        stream = Checked(avformat_new_stream(file, nullptr));
        stream->time_base = codec->time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, codec));
        // The index goes first, so that the video plays while it downloads.
        Check(av_opt_set(file->priv_data, "movflags", "faststart", 0));
        Check(avio_open(&file->pb, path, AVIO_FLAG_WRITE));
        // This may replace the stream's time base with one that suits the format, which is why
        // Encode converts every packet's times.
        Check(avformat_write_header(file, nullptr));
    }

    /// Null flushes the encoder.
    void Encode(const AVFrame* next) const
    {
        Check(avcodec_send_frame(codec, next));
        while (true) {
            const int status = avcodec_receive_packet(codec, packet);
            // The encoder wants another frame before it gives more, or has been flushed and is
            // empty. Neither is a failure: one frame may yield no packet, and a flush several.
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
                return;
            Check(status);
            // Set in the codec's ticks, so it must precede the conversion. If the stream counts in
            // 1/15360 of a second, frame 45 at 30 a second moves to 23040 and the duration to 512.
            packet->duration = 1;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            // Takes over the packet's data and leaves it blank, ready for the next turn of the
            // loop.
            Check(av_interleaved_write_frame(file, packet));
        }
    }

    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* converter = nullptr;
};

class Mp4Encoder : public MediaLibrary::Encoder
{
public:
    Mp4Encoder(const QString& path, const VideoFormat& format)
    {
        av_log_set_level(AV_LOG_ERROR);
        _encoder.OpenCodec(format);
        // With the protocol spelled out, a colon in the path is not mistaken for the end of a
        // protocol's name.
        _encoder.OpenFile("file:" + QFile::encodeName(path));
    }

    void Write(const QImage& picture, qint64 number) override;
    void Finish() override;

private:
    Codec _encoder;
};

void Mp4Encoder::Write(const QImage& picture, qint64 number)
{
    // Its bytes lie in the order red, green, blue, unused, which is what the converter reads as
    // RGBA. The copy must live until sws_scale has read it.
    const QImage source = picture.convertToFormat(QImage::Format_RGBX8888);
    AVFrame* frame = _encoder.frame;
    SwsContext*& converter = _encoder.converter;
    // Reuses the converter while the sizes stay the same and replaces it when the picture's size
    // changes. The picture is stretched to the video's size, whatever its proportions.
    converter =
        sws_getCachedContext(converter, source.width(), source.height(), AV_PIX_FMT_RGBA, frame->width,
                             frame->height, _encoder.codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold the buffer of the frame before; in that case the frame gets a new
    // one, so that the earlier picture is not overwritten.
    Check(av_frame_make_writable(frame));
    const std::array<const uchar*, 4> planes = {source.constBits()};
    const std::array<int, 4> strides = {static_cast<int>(source.bytesPerLine())};
    Check(sws_scale(Checked(converter), planes.data(), strides.data(), 0, source.height(), frame->data,
                    frame->linesize));
    // Numbers must rise. One that was skipped leaves a gap in time, so the frames after it keep
    // their places.
    frame->pts = number;
    _encoder.Encode(frame);
}

// The order matters: the encoder's last packets must be in the file before the trailer writes the
// index, and closing comes last. Closing here rather than in the destructor lets a failed write be
// reported.
void Mp4Encoder::Finish()
{
    _encoder.Encode(nullptr);
    Check(av_write_trailer(_encoder.file));
    Check(avio_closep(&_encoder.file->pb));
}

} // namespace

std::unique_ptr<MediaLibrary::Encoder> OpenMp4(const QString& path, const VideoFormat& format)
{
    return std::make_unique<Mp4Encoder>(path, format);
}

} // namespace Platform
