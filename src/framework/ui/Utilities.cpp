/*
 * Collects stateless helpers for times, colours, hashes, item searches and the state of Google
 * Play services. Each can be called alone; only the last one goes through a platform service.
 */
#include "framework/ui/Utilities.h"

#include "platform/IAndroidBridge.h"
#include "platform/Services.h"

#include <QCryptographicHash>
#include <QQuickItem>
#include <QTime>

#include <cmath>

namespace Tessaly::Utils {

QString DateTimeFormat::SecondsToTime(int seconds)
{
    // Negative input counts as 0. The hours are dropped, not turned into minutes: 3725 gives
    // "02:05".
    return QTime(0, 0).addSecs(std::max(seconds, 0)).toString("mm:ss");
}

QString DateTimeFormat::SecondsToTimeHMS(int seconds)
{
    // QTime wraps at midnight, so 90061 seconds, a day and 01:01:01, give "01:01:01".
    return QTime(0, 0).addSecs(std::max(seconds, 0)).toString("HH:mm:ss");
}

QColor ColorUtility::ColorLerp(const QColor& startColor, const QColor& endColor, float value)
{
    // Takes a getter of QColor and blends what it returns for both colours: 0.2 and 0.6 at 1.5
    // give 0.8.
    const auto blend = [&](auto channel) {
        return std::lerp((startColor.*channel)(), (endColor.*channel)(), value);
    };
    // QColor has room beyond 0 to 1 in its colour channels only.
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            std::clamp(blend(&QColor::alphaF), 0.0F, 1.0F));
}

QString HashString::Hash(const QString& text)
{
    QByteArray ascii = text.toLatin1();
    // Bytes above 127 become question marks, so "é" and "ü" have the same hash. The cast is needed
    // because char is unsigned on some platforms.
    std::ranges::replace_if(
        ascii, [](char byte) { return static_cast<signed char>(byte) < 0; }, '?');
    return QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper();
}

QList<QQuickItem*> TagChildsFinder::Find(const QQuickItem* parent, const QString& tag)
{
    QList<QQuickItem*> list;
    // The parent itself is not tested and must not be null. A match comes before the matches below
    // it, and the search goes on beneath it.
    for (QQuickItem* child : parent->childItems()) {
        if (child->property("tag") == tag)
            list.append(child);
        list.append(Find(child, tag));
    }
    return list;
}

GooglePlayServicesState::State GooglePlayServicesState::GetPlayServicesState()
{
    static const QMap<int, State> states{{0, State::Available},      {1, State::Service_missing},
                                         {2, State::UpdateRequired}, {3, State::ServiceDisabled},
                                         {9, State::Invalid},        {18, State::Updating}};
    const QVariant code = Platform::Get<Platform::IAndroidBridge>().CallStatic(
        "com.google.android.gms.common.GoogleApiAvailability", "isGooglePlayServicesAvailable");
    // No answer and a code outside the table, such as 7, both give Null, which IsAvaliable treats
    // as not available.
    return code.isValid() ? states.value(code.toInt(), State::Null) : State::Null;
}

bool GooglePlayServicesState::IsAvaliable()
{
    return GetPlayServicesState() == State::Available;
}

} // namespace Tessaly::Utils
