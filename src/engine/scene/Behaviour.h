#pragma once

#include "engine/scene/Items.h"
#include "engine/time/Task.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Engine {

/// The base of every manager and view: an item with the game's life cycle. It is active while it is
/// visible, which takes its ancestors into account. One that draws nothing is simply an empty item.
class Behaviour : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged FINAL)
    /// Destroyed but perhaps still drawn: the cue for a closing animation.
    Q_PROPERTY(bool leaving READ IsLeaving NOTIFY leavingChanged FINAL)

public:
    explicit Behaviour(QQuickItem* parent = nullptr);
    ~Behaviour() override;

    bool IsActive() const { return _active; }
    bool IsLeaving() const { return _leaving; }

    /// Begins the life of a behaviour that was made in C++; those made from QML begin by themselves.
    void Begin();
    /// Ends its life. Call Engine::Destroy, which does this for a whole tree.
    void End();

    /// Runs the routine's first step now. It stops when this behaviour becomes inactive, and an inactive
    /// behaviour starts none.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after some game time, in a later frame. Unlike a routine it goes on while inactive.
    TaskHandle CallLater(double seconds, std::function<void()> action);

    /// Calls `apply` each frame with the eased progress, ending with exactly 1, and then `done`. It
    /// follows game time and goes on while inactive.
    TaskHandle StartTween(double seconds, const QEasingCurve& easing, std::function<void(double)> apply,
                          std::function<void()> done = {});

    /// Connects a signal until this behaviour next becomes inactive; meant for OnActivated.
    template <class Sender, class Signal, class Slot>
    void ConnectWhileActive(const Sender* sender, Signal signal, Slot slot)
    {
        if constexpr (std::is_member_function_pointer_v<Slot>) {
            using Receiver = std::remove_pointer_t<decltype(ClassOf(slot))>;
            _whileActive.push_back(connect(sender, signal, static_cast<Receiver*>(this), slot));
        } else {
            _whileActive.push_back(connect(sender, signal, this, std::move(slot)));
        }
    }

    /// The back key goes to the active behaviours from front to back until one answers true.
    virtual bool OnBackKey() { return false; }

signals:
    void isActiveChanged();
    void leavingChanged();

protected:
    /// Once, active or not, when its whole template is made and bound; in the order of the template.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFrameEnd() {}
    virtual void OnDeactivated() {}
    /// Once, from Engine::Destroy, after the last OnDeactivated.
    virtual void OnDestroyed() {}
    /// The app went to the background, is about to quit, or came back. Only while active.
    virtual void OnAppPaused(bool /*paused*/) {}

    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class CreationBatch;
    friend class FrameLoop;

    template <class Class, class Member>
    static Class* ClassOf(Member Class::*);

    void Create();
    bool ShouldBeActive() const;
    void RefreshActive();
    TaskHandle Run(Routine routine, std::vector<TaskHandle>& owned);

    bool _batched = false;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _leaving = false;
    bool _hadWindow = false;
    std::vector<TaskHandle> _routines;
    std::vector<TaskHandle> _timers;
    std::vector<QMetaObject::Connection> _whileActive;
};

/// Makes a behaviour in C++ under a parent that owns it, and begins its life.
template <class T>
T* Spawn(QQuickItem* parent)
{
    auto* behaviour = new T;
    Reparent(behaviour, parent);
    behaviour->Begin();
    return behaviour;
}

} // namespace Engine
