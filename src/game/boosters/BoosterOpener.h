#pragma once

#include "framework/tabs/TabOpener.h"

namespace Tessaly::Stitch {

/// Opens a tab of boosters, whose button can be pressed only while it is open.
class BoosterOpener : public Tessaly::UI::TabOpener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* btnBooster MEMBER _btnBooster NOTIFY btnBoosterChanged FINAL)

public:
    void SetActive(bool state, std::function<void()> callback) override
    {
        TabOpener::SetActive(state, std::move(callback));
        if (_btnBooster)
            _btnBooster->setEnabled(state);
    }

signals:
    void btnBoosterChanged();

private:
    QQuickItem* _btnBooster = nullptr;
};

} // namespace Tessaly::Stitch
