#pragma once

#include "economy/promos/PromoData.h"
#include "framework/windows/WindowView.h"

/// The base of the windows whose request carries a promotion.
class PromoWindow : public WindowView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Keeps the request and its promotion, which now counts as shown. The message window's text, decline
    /// button and picture are left alone.
    void SetData(const CallObject& request) override;

protected:
    /// "{0}h {1}m {2}s", with the days among the hours.
    static QString CountdownText(qint64 seconds);

    bool IsOfType(PromoTypes type) const { return _promoData && _promoData->PromoType() == type; }

    std::optional<PromoData> _promoData;
};
