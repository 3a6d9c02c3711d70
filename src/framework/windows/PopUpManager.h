#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "framework/windows/CallObject.h"

class WindowView;

/// The queue of the game's windows, which it shows one at a time as its children, and the toast.
class PopUpManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The toast; it is moved in front of everything on the stage.
    Q_PROPERTY(QQuickItem* infoField MEMBER _infoField FINAL)
    Q_PROPERTY(QString infoText MEMBER _infoText NOTIFY infoFieldChanged FINAL)
    Q_PROPERTY(bool activeInfoField MEMBER _activeInfoField NOTIFY infoFieldChanged FINAL)
    /// Where the toast stands, in the stage's units: clear of every control that can be pressed.
    Q_PROPERTY(double infoFieldTop MEMBER _infoFieldTop NOTIFY infoFieldPlaced FINAL)

public:
    inline static Engine::Ref<PopUpManager> instance;

    /// Queues a window. A request under the same key is replaced; the highest priority, 0 to 3, goes first.
    static void ShowAlert(PopUpType popUpType, const QString& key, bool useLocalizer, const QString& text,
                          int priority = 0, std::function<void()> agree = {},
                          std::function<void()> cancel = {}, QVariant data = {});
    /// Opens the next window unless one is on screen.
    static void Show();
    /// Closes the window on screen, running none of its actions, and opens the next.
    static void Close();
    /// Takes back a request that is out of date, whether it waits or is on screen.
    static void Withdraw(const QString& key);
    static bool IsShowing();

    /// Logs the text and shows it as a toast for some seconds of game time.
    static void ShowInfoField(const QString& text, double time2show);

signals:
    void infoFieldChanged();
    void infoFieldPlaced();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    static Engine::Template FindTemplate(const CallObject& request);
    void Open(const Engine::Template& prefab, const CallObject& request);
    /// Anew, it stands where it would like to unless that covers a control; else it stays unless it does.
    void PlaceInfoField(bool anew);

    bool _showing = false;
    bool _opening = false;
    Engine::Ref<WindowView> _currentPop;

    QQuickItem* _infoField = nullptr;
    QString _infoText;
    bool _activeInfoField = false;
    double _infoFieldTop = 0;
    double _settling = 0;
    double _timer = 0;
};
