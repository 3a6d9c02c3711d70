#pragma once

#include <QImage>

/// A picture whose quarters tell which way up it is: "RGBY" in reading order.
inline QImage Quarters(QSize size)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::yellow);
    return picture.scaled(size);
}

/// The colours around a picture's middle in reading order, by their initials; '-' is any other.
inline QString QuartersOf(const QImage& picture)
{
    QString initials;
    for (const double y : {0.3, 0.65}) {
        for (const double x : {0.35, 0.65}) {
            const QColor color =
                picture.pixelColor(qRound(x * picture.width()), qRound(y * picture.height()));
            const auto bit = [](int channel) { return channel > 128 ? 1 : 0; };
            initials += "-BG-R-Y-"[4 * bit(color.red()) + 2 * bit(color.green()) + bit(color.blue())];
        }
    }
    return initials;
}
