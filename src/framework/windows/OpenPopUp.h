#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>

/// The openers of the queued windows, for buttons and for code.
class OpenPopUp : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void OpenShop(bool openBoosterShop);
    Q_INVOKABLE static void OpenSettings();
    Q_INVOKABLE static void OpenSupport();
    Q_INVOKABLE static void OpenRateUs();
    /// Opens the explanation instead when the camera may not be used.
    Q_INVOKABLE static void OpenImport();
    Q_INVOKABLE static void OpenCameraPermission();
    Q_INVOKABLE static void OpenTutorial();
    Q_INVOKABLE static void ShowDaily();
    Q_INVOKABLE static void OpenLanguageSelect();
    /// The game's own help, in a window.
    Q_INVOKABLE static void OpenHelp();
    /// The same, with what to do once it is closed, in whichever way.
    static void OpenHelp(std::function<void()> closed);
    Q_INVOKABLE static void OpenURL(const QString& url);
};
