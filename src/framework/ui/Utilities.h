#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QQuickItem;

/// Small functions that belong to no feature.
namespace Tessaly::Utils {

namespace DateTimeFormat {
/// "mm:ss", without the hours.
QString SecondsToTime(int seconds);
/// "hh:mm:ss", without the days.
QString SecondsToTimeHMS(int seconds);
} // namespace DateTimeFormat

namespace ColorUtility {
/// A value outside 0 to 1 goes beyond the two colours.
QColor ColorLerp(const QColor& startColor, const QColor& endColor, float value);
} // namespace ColorUtility

namespace HashString {
/// The MD5 digest of the text as ASCII, in upper-case hexadecimal. Not for secrets.
QString Hash(const QString& text);
} // namespace HashString

namespace TagChildsFinder {
/// The items below the parent whose `tag` property is the tag, depth first.
QList<QQuickItem*> Find(const QQuickItem* parent, const QString& tag);
} // namespace TagChildsFinder

namespace GooglePlayServicesState {
enum class State { Available, Service_missing, UpdateRequired, ServiceDisabled, Invalid, Updating, Null };

State GetPlayServicesState();
bool IsAvaliable();
} // namespace GooglePlayServicesState

} // namespace Tessaly::Utils
