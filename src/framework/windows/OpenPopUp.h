#pragma once

#include "engine/scene/Behaviour.h"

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
    Q_INVOKABLE static void OpenURL(const QString& url);
};
