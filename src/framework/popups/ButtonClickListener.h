#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly {

/// The base of behaviours that answer a button's click. Declare one inside its button, or set `button`.
class ButtonClickListener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* button READ Button WRITE SetButton NOTIFY buttonChanged FINAL)

public:
    QQuickItem* Button() const { return _button ? _button.data() : parentItem(); }
    void SetButton(QQuickItem* button);

public slots:
    virtual void OnButtonClick() {}

signals:
    void buttonChanged();

protected:
    void OnFirstFrame() override;

private:
    QPointer<QQuickItem> _button;
};

} // namespace Tessaly
