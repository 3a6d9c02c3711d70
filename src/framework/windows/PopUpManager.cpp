/*
 * Keeps the requests for windows in a static queue and builds one window at a time from them,
 * highest priority first. ShowAlert files a request and calls Show, which takes requests out until
 * one has a template; closing a window calls Show again, so the queue moves on by itself. A
 * template that has to be fetched files its request anew when it arrives. The toast is separate
 * from the queue: it is placed and timed frame by frame.
 */
#include "framework/windows/PopUpManager.h"

#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/content/AssetProvider.h"
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/ToastPlace.h"
#include "framework/windows/WindowView.h"
#include "game/input/ZoomAndMove.h"

namespace {

constexpr int kHighestPriority = 3;
constexpr double kEaseOutSeconds = 0.25;
/// The toast stands this far above the foot of the screen, clear of the lobby's tab bar and the game's
/// palette, unless a control is there.
constexpr double kToastFootClearance = 190;
constexpr double kToastMargin = 16;
/// What is under a new toast may still move for as long, such as a window that eases in with it. Placing it
/// is too slow to go on every frame after.
constexpr double kToastSettleSeconds = 0.4;
constexpr SoundsTypes kPopupApearSound = SoundsTypes::show_window;
constexpr SoundsTypes kPopupDisapearSound = SoundsTypes::remove_4;

// Holds waiting requests only; the one on screen has already been taken out. Requests filed while
// there is no manager stay here until a later Show.
Engine::PerRun<Engine::OrderedMap<QString, CallObject>> alertList;
/// The key of the window opened last.
Engine::PerRun<QString> lastMessage;

/// Takes the first request of the highest priority out of the queue.
CallObject TakeNextRequest()
{
    const auto priority = [](const auto& entry) { return entry.second.priority; };
    // The queue must not be empty here, since the result is dereferenced unchecked. Among equals
    // max_element gives the first: priorities 0, 2, 2 yield the second entry. The request is
    // copied before its entry goes.
    CallObject request = std::ranges::max_element(*alertList, {}, priority)->second;
    alertList->Remove(request.key);
    return request;
}

} // namespace

void PopUpManager::ShowAlert(PopUpType popUpType, const QString& key, bool useLocalizer, const QString& text,
                             int priority, std::function<void()> agree, std::function<void()> cancel,
                             QVariant data)
{
    if (key.isEmpty())
        return;
    // Priorities outside the range are pulled in, so 7 counts as 3 and -1 as 0.
    alertList->Set(key, {popUpType, key, useLocalizer, text, std::move(agree), std::move(cancel),
                         std::clamp(priority, 0, kHighestPriority), std::move(data)});
    Show();
}

void PopUpManager::Show()
{
    // While a window is being built, its own requests only join the queue; opening one here would
    // nest a second Open inside the first.
    if (!instance || instance->_opening)
        return;
    // With no window held, the flag must not go on blocking the queue.
    if (!instance->_currentPop)
        instance->_showing = false;

    // A request without a template is logged and dropped, and the next one gets its turn in the
    // same call.
    while (!instance->_showing && !alertList->IsEmpty()) {
        const CallObject request = TakeNextRequest();
        if (const Engine::Template prefab = FindTemplate(request))
            return instance->Open(prefab, request);
        GLOBAL::Log(Engine::Format("Popup missed {0}", ToString(request.popupType)));
    }
}

void PopUpManager::Close()
{
    if (!instance)
        return;
    // Cleared by hand, because the window is still held while it eases out and Show would
    // otherwise open nothing.
    instance->_showing = false;
    // The shown request left the queue when it was opened, so this drops one filed under the same
    // key in the meantime.
    alertList->Remove(*lastMessage);
    Engine::Destroy(instance->_currentPop, kEaseOutSeconds);
    Tessaly::UI::ZoomAndMove::CanTouch = true;
    AudioManager::PlayFx(kPopupDisapearSound);
    Show();
}

void PopUpManager::Withdraw(const QString& key)
{
    alertList->Remove(key);
    // The last key outlives its window, so the key alone does not prove that the window is still
    // up.
    if (IsShowing() && *lastMessage == key)
        Close();
}

bool PopUpManager::IsShowing()
{
    return instance && instance->_showing;
}

void PopUpManager::ShowInfoField(const QString& text, double time2show)
{
    GLOBAL::Log(text);
    if (!instance || text.isEmpty() || !instance->_infoField)
        return;
    instance->_infoField->setParentItem(Engine::Stage::Instance().Canvas());
    Engine::BringToFront(instance->_infoField);
    instance->_infoText = text;
    instance->_timer = time2show;
    instance->_activeInfoField = true;
    emit instance->infoFieldChanged();
    // Placed after the new text is announced, since the place depends on the toast's height.
    instance->PlaceInfoField(true);
    instance->_settling = kToastSettleSeconds;
}

void PopUpManager::PlaceInfoField(bool anew)
{
    const Engine::Stage& stage = Engine::Stage::Instance();
    const QRectF room(stage.SafeArea().topLeft() / stage.CanvasScale(),
                      stage.SafeArea().size() / stage.CanvasScale());
    // With the room ending at 1000 and a toast 50 high, the wanted top is 1000 - 190 - 50 = 760.
    const double wanted = room.bottom() - kToastFootClearance - _infoField->height();
    const QRectF place({_infoField->x(), anew ? wanted : _infoFieldTop}, _infoField->size());
    const double top =
        ToastPlace::FindTop(stage.Canvas(), place, wanted, room.adjusted(0, kToastMargin, 0, -kToastMargin));
    if (std::exchange(_infoFieldTop, top) != top)
        emit infoFieldPlaced();
}

void PopUpManager::OnCreated()
{
    instance = this;
}

void PopUpManager::OnFrame()
{
    if (!_activeInfoField)
        return;
    // Settling runs on real time and the toast's life on game time, so a change of game speed
    // affects only the latter.
    if (_settling > 0) {
        _settling -= Engine::Time::RealDelta();
        PlaceInfoField(false);
    }
    _timer -= Engine::Time::Delta();
    if (_timer < 0) {
        _activeInfoField = false;
        emit infoFieldChanged();
    }
}

void PopUpManager::OnDeactivated()
{
    _showing = false;
}

Engine::Template PopUpManager::FindTemplate(const CallObject& request)
{
    for (const QString& name : {ToString(request.popupType), request.key}) {
        if (Engine::Template prefab = AssetProvider::GetPrefab(name))
            return prefab;
    }
    // Promos share one type, so their bundle goes by the request's key instead.
    const QString bundle = request.popupType == PopUpType::Promo ? request.key : ToString(request.popupType);
    // Runs later with its own copy of the request. If a window is showing by then, the request is
    // not filed again.
    return GSServer::GetAssetBundle(bundle, request.key, [request] {
        if (IsShowing())
            return;
        alertList->Set(request.key, request);
        Show();
    });
}

void PopUpManager::Open(const Engine::Template& prefab, const CallObject& request)
{
    Engine::BringToFront(this);
    // The former window may still be easing out; it goes now, without the delay.
    Engine::Destroy(_currentPop);
    lastMessage = request.key;

    // A window may file further requests while it is being made.
    _opening = true;
    QQuickItem* window = prefab.Instantiate(this);
    _opening = false;
    if (!window)
        return Show();
    // Most windows show a few times in a run at most.
    prefab.Release(window);

    Engine::FillParent(window);
    _showing = true;
    // Stays off until Close turns it on again.
    Tessaly::UI::ZoomAndMove::CanTouch = false;
    // Null when the template's root is no WindowView; such a window gets neither the sound nor the
    // request.
    _currentPop = qobject_cast<WindowView*>(window);
    if (_currentPop) {
        AudioManager::PlayFx(kPopupApearSound);
        _currentPop->SetData(request);
    }
}
