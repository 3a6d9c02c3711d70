#pragma once

#include "framework/popups/ButtonClickListener.h"

namespace Tessaly::Facebook {

class FacebookManager;

/// Shows its button only in the sign-in state in which it is of use, and acts only with a network.
class FacebookButton : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual bool IsOfUse(const FacebookManager& manager) const = 0;

    void OnFirstFrame() override;
    /// Null when there is no network, which the network manager then announces.
    static FacebookManager* ManagerIfConnected();
};

class FacebookButtonLogin : public Tessaly::Facebook::FacebookButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnButtonClick() override;

protected:
    bool IsOfUse(const FacebookManager& manager) const override;
};

class FacebookButtonLogout : public Tessaly::Facebook::FacebookButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnButtonClick() override;

protected:
    bool IsOfUse(const FacebookManager& manager) const override;
};

} // namespace Tessaly::Facebook
