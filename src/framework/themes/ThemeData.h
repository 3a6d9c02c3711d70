#pragma once

#include <QColor>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What a scene tells SkinsManager about its themes.

namespace Tessaly::Skins {

/// Names one place in every theme's list of items, and says which kind of item stands there.
class ItemId : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeItemId)
    Q_PROPERTY(QString themeId MEMBER id NOTIFY changed FINAL)
    Q_PROPERTY(Type type MEMBER type NOTIFY changed FINAL)

public:
    enum class Type { Color, Image, Prefab };
    Q_ENUM(Type)

    QString id;
    Type type = Type::Color;

signals:
    void changed();
};

/// A colour, a picture or a template's name.
class ThemeItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed FINAL)
    Q_PROPERTY(QUrl image MEMBER image NOTIFY changed FINAL)
    Q_PROPERTY(QString prefab MEMBER prefab NOTIFY changed FINAL)

public:
    QColor color = Qt::white;
    QUrl image;
    QString prefab;

signals:
    void changed();
};

/// One item for each of the manager's ids, in their order.
class Theme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Skin)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed FINAL)
    Q_PROPERTY(QUrl listItemImage MEMBER listItemImage NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked MEMBER isLocked NOTIFY changed FINAL)
    Q_PROPERTY(int coinsToUnlock MEMBER coinsToUnlock NOTIFY changed FINAL)
    Q_PROPERTY(QQmlListProperty<Tessaly::Skins::ThemeItem> themeItems READ ThemeItemsList CONSTANT FINAL)

public:
    QString name;
    QUrl listItemImage;
    bool isLocked = false;
    int coinsToUnlock = 0;
    QList<ThemeItem*> themeItems;

signals:
    void changed();

private:
    QQmlListProperty<ThemeItem> ThemeItemsList() { return {this, &themeItems}; }
};

} // namespace Tessaly::Skins
