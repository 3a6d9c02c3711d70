#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace Tessaly::Components {

/// Feeds the time to a uniform of a ShaderEffect, which shares its uniforms with no other item.
class AnimatedMaterial : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetImage MEMBER _targetImage FINAL)
    Q_PROPERTY(QString materialProperty MEMBER _materialProperty FINAL)
    Q_PROPERTY(double animationSpeed MEMBER _animationSpeed FINAL)
    Q_PROPERTY(bool unscaledTime MEMBER _unscaledTime FINAL)

protected:
    void OnFrame() override
    {
        const double time = _unscaledTime ? Engine::Time::RealNow() : Engine::Time::Now();
        if (_targetImage && !_materialProperty.isEmpty())
            _targetImage->setProperty(qPrintable(_materialProperty), time * _animationSpeed);
    }

private:
    QPointer<QQuickItem> _targetImage;
    QString _materialProperty;
    double _animationSpeed = 1;
    bool _unscaledTime = false;
};

} // namespace Tessaly::Components
