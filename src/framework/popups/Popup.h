#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Popups {

/// The base of the popups that PopupManager stacks. A closed popup is never shown again.
class Popup : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StackedPopup)
    Q_PROPERTY(QString popupID MEMBER PopupID NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool withoutOverlay MEMBER WithoutOverlay NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool closeByBackButton MEMBER CloseByBackButton NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool closeByBackgroundClick MEMBER CloseByBackgroundClick NOTIFY settingsChanged FINAL)
    /// The template animates out while `closing`, and then calls DestroyPopup; PopupFrame does.
    Q_PROPERTY(bool animated MEMBER _animated NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool isShow MEMBER _isShow NOTIFY isShowChanged FINAL)
    Q_PROPERTY(bool closing MEMBER _closing NOTIFY isShowChanged FINAL)

public:
    /// Subclasses read their parameters here. It runs again when the popup above this one closes.
    virtual void Show(const QVariantList& optionalParams);
    Q_INVOKABLE virtual void Close();
    /// Closes without the animation.
    virtual void CloseForced();
    /// Steps aside for another popup and stays in the stack.
    void Hide();
    Q_INVOKABLE void DestroyPopup();
    bool IsShowing() const { return _isShowing; }

    void BackgroundClick();
    bool OnBackKey() override;

    QString PopupID;
    bool WithoutOverlay = false;
    bool CloseByBackButton = true;
    bool CloseByBackgroundClick = true;
    QVariantList BakedOptionalParams;

signals:
    void PopupOpenedEvent(Tessaly::Popups::Popup* popup);
    void PopupClosedEvent(Tessaly::Popups::Popup* popup);
    void PopupDestroyedEvent();
    void settingsChanged();
    void isShowChanged();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Animate(bool isShow);

    bool _animated = false;
    bool _isShow = false;
    bool _closing = false;
    bool _isShowing = false;
};

} // namespace Tessaly::Popups
