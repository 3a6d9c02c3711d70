#pragma once

#include "engine/scene/Behaviour.h"

/// The root of a template that shows the player; what it shows is bound in the template.
class UserView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
};
