/*
 * Stores a window's request, unpacks the promotion it may carry and reports it as shown, and
 * formats countdowns for the derived windows.
 */
#include "economy/promos/windows/PromoWindow.h"

#include "economy/promos/PromoManager.h"
#include "engine/core/Format.h"

#include <QCoreApplication>

void PromoWindow::SetData(const CallObject& request)
{
    data = request;
    // Cleared first, so a request without a promotion can't leave an earlier one for IsOfType to
    // match.
    _promoData.reset();
    if (request.data.canConvert<PromoData>()) {
        _promoData = request.data.value<PromoData>();
        PromoManager::PromoShown(*_promoData);
    }
}

QString PromoWindow::CountdownText(qint64 seconds)
{
    // 90061 seconds gives "25h 1m 1s".
    return Engine::Format(QCoreApplication::translate("Terms", "{0}h {1}m {2}s"), seconds / 3600,
                          seconds / 60 % 60, seconds % 60);
}
