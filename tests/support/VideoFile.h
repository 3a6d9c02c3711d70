#pragma once

#include <QImage>

/// What a player finds in a video file.
struct VideoFile
{
    /// Decodes all of it. A file that does not open has no frames.
    static VideoFile Decode(const QString& path);

    QString codec;
    double seconds = 0;
    int frameCount = 0;
    QImage firstFrame;
    QImage lastFrame;
};
