#pragma once

#include "engine/core/Console.h"
#include "framework/windows/WindowView.h"
#include "platform/ISystemSettings.h"
#include "platform/Services.h"

/// Explains why the game wants the camera and the gallery, and leads to the page that allows them.
class CameraPermissionView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Confirm() override
    {
        if (!Platform::Get<Platform::ISystemSettings>().OpenAppDetails())
            Engine::Console::Error("The app's settings page could not be opened");
        WindowView::Confirm();
    }
};
