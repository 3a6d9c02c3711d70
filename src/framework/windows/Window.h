#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::UI {

/// A closable panel outside the window queue. The back key puts it in its template's state "Close", whose
/// animation ends by calling Closed.
class Window : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ClosablePanel)

public:
    std::function<void()> onClose;

    Q_INVOKABLE void Close()
    {
        if (onClose)
            onClose();
    }

    virtual void OnCancel()
    {
        setState(kCloseState);
        Close();
    }

    Q_INVOKABLE void Closed() { setVisible(false); }

    bool OnBackKey() override
    {
        if (state() != kCloseState)
            OnCancel();
        return true;
    }

protected:
    void OnActivated() override { setState({}); }

private:
    static constexpr const char* kCloseState = "Close";
};

} // namespace Tessaly::UI
