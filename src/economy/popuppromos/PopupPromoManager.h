#pragma once

#include "engine/scene/Behaviour.h"

#include <QSet>

namespace Tessaly::Promo {

/// Which popup a placement shows.
class PromoConfig : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupPromo)
    Q_PROPERTY(QString placement MEMBER Placement NOTIFY changed FINAL)
    Q_PROPERTY(QString popup MEMBER Popup NOTIFY changed FINAL)
    Q_PROPERTY(bool oneTimeForSession MEMBER OneTimeForSession NOTIFY changed FINAL)

public:
    QString Placement;
    QString Popup;
    bool OneTimeForSession = false;

signals:
    void changed();
};

/// Shows popups of the framework's stack at named placements. The game's promotions are another matter:
/// see the PromoManager of no namespace.
class PromoManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupPromoManager)
    Q_PROPERTY(QQmlListProperty<Tessaly::Promo::PromoConfig> promoConfigs READ ConfigsList CONSTANT FINAL)

public:
    /// Shows the first of the placement's popups that is due, if any.
    Q_INVOKABLE void CheckPromo(const QString& placement);
    static bool ShowPromo(const PromoConfig& config);

protected:
    void OnFirstFrame() override { CheckPromo("loading"); }

private:
    QQmlListProperty<PromoConfig> ConfigsList() { return {this, &_promoConfigs}; }

    QList<PromoConfig*> _promoConfigs;
    QSet<const PromoConfig*> _showedInThisSession;
};

} // namespace Tessaly::Promo
