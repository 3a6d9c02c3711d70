#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A rectangle to capture. A live item cannot be copied, so the target holds the recipe for its copy, which
/// is made only for a capture; it shows nothing itself.
class CaptureTarget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* copy MEMBER _copy FINAL)

public:
    /// A copy of this size in the middle of `parent`, which owns it. Null when there is no recipe.
    QQuickItem* MakeCopy(QQuickItem* parent) const;

private:
    QQmlComponent* _copy = nullptr;
};
