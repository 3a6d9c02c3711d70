#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tessaly::Stitch::UI {

/// One class of pattern by size, as a tile's badge shows it.
class DifficultyType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName MEMBER FullName NOTIFY changed FINAL)
    Q_PROPERTY(QColor color MEMBER Color NOTIFY changed FINAL)
    /// It holds for patterns with fewer cells than this.
    Q_PROPERTY(int maxArea MEMBER MaxArea NOTIFY changed FINAL)
    /// The name of the reward's picture.
    Q_PROPERTY(QString icon MEMBER Icon NOTIFY changed FINAL)
    Q_PROPERTY(int rewardAmount MEMBER RewardAmount NOTIFY changed FINAL)

public:
    QString FullName;
    QColor Color = Qt::transparent;
    int MaxArea = std::numeric_limits<int>::max();
    QString Icon;
    int RewardAmount = 0;

signals:
    void changed();
};

} // namespace Tessaly::Stitch::UI
