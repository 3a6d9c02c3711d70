#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::UI::Stitch {

/// The state of an on/off button, for a Toggle to show. It stores nothing and controls nothing by itself.
class ToggleButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ IsEnabled WRITE SetIsEnabled NOTIFY changed FINAL)

public:
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool on)
    {
        if (std::exchange(_isEnabled, on) != on)
            emit changed();
    }

    Q_INVOKABLE void OnToggle() { SetIsEnabled(!_isEnabled); }

signals:
    void changed();

private:
    bool _isEnabled = true;
};

} // namespace Tessaly::UI::Stitch
