/*
 * Opens a video with FFmpeg, decodes its first stream from start to end, and keeps the frame count
 * and the first and last pictures as QImages. Each decoded frame is converted, and the latest one
 * replaces the one before.
 */
#include "support/VideoFile.h"

#include <QScopeGuard>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

QImage ToImage(const AVFrame& frame)
{
    QImage image(frame.width, frame.height, QImage::Format_RGBX8888);
    // The size is the same on both sides, so only the pixel format changes.
    SwsContext* converter =
        sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                       frame.height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
    const std::array<uchar*, 4> planes = {image.bits()};
    const std::array<int, 4> strides = {static_cast<int>(image.bytesPerLine())};
    sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    sws_freeContext(converter);
    return image;
}

} // namespace

VideoFile VideoFile::Decode(const QString& path)
{
    AVFormatContext* file = nullptr;
    AVCodecContext* decoder = avcodec_alloc_context3(nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Runs on each return, also the early one; these calls accept a null pointer, as the file is
    // when it did not open.
    const auto release = qScopeGuard([&] {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&file);
    });
    if (avformat_open_input(&file, qPrintable(path), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(file, nullptr) < 0 || file->nb_streams == 0 ||
        avcodec_parameters_to_context(decoder, file->streams[0]->codecpar) < 0 ||
        avcodec_open2(decoder, avcodec_find_decoder(decoder->codec_id), nullptr) < 0)
        return {};

    VideoFile video{.codec = decoder->codec->name,
                    .seconds = static_cast<double>(file->duration) / AV_TIME_BASE};
    // When reading ends, the body still runs once with a null packet, which tells the decoder to
    // hand out the frames it holds back; without that they would be missing from the count and
    // from lastFrame.
    for (bool more = true; more; av_packet_unref(packet)) {
        more = av_read_frame(file, packet) >= 0;
        avcodec_send_packet(decoder, more ? packet : nullptr);
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            video.lastFrame = ToImage(*frame);
            if (video.frameCount++ == 0)
                video.firstFrame = video.lastFrame;
        }
    }
    return video;
}
