#pragma once

#include "framework/windows/WindowView.h"

namespace Tessaly::UI::Stitch {

/// The settings window: help, the fan page, the support mail, the invitation, the style and the sign-in.
class SettingsView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed FINAL)
    Q_PROPERTY(bool signedIn MEMBER _signedIn NOTIFY changed FINAL)
    /// The style is the empty one.
    Q_PROPERTY(bool plainStyle READ IsPlainStyle NOTIFY changed FINAL)
    Q_PROPERTY(QString userId READ UserId NOTIFY changed FINAL)

public:
    /// Uploads the diagnostics log and opens the device's mail composer.
    static void SendEmail(const QString& email, const QString& subject, const QString& body,
                          std::function<void()> uploadEnded = {});
    static QString MyEscapeURL(const QString& url);
    static QString getSegmentAbbreviation(const QString& segmentName);

    /// Opens the help page in the device's browser, or else in the game.
    Q_INVOKABLE void Help();
    Q_INVOKABLE static void OpenFanPage();
    Q_INVOKABLE static void SendToSupport();
    Q_INVOKABLE void Invite();
    void Share() const;
    Q_INVOKABLE void ChangeStyle();
    /// Signs out a player who is signed in.
    Q_INVOKABLE static void SignIn();

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    static bool IsPlainStyle();
    static QString UserId();

    bool _open = false;
    bool _signedIn = false;
    QString _link;
};

} // namespace Tessaly::UI::Stitch
