#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/audio/SoundsTypes.h"

/// Gives its parent sounds: when it appears, when it disappears and, if it has `clicked`, when it is clicked.
class PlaySound : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sounds::SoundsTypes enableSound MEMBER _enableSound FINAL)
    Q_PROPERTY(Sounds::SoundsTypes disableSound MEMBER _disableSound FINAL)
    Q_PROPERTY(Sounds::SoundsTypes clickSound MEMBER _clickSound FINAL)

public slots:
    void ClickSound() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    SoundsTypes _enableSound = SoundsTypes::None;
    SoundsTypes _disableSound = SoundsTypes::None;
    SoundsTypes _clickSound = SoundsTypes::None;
};
