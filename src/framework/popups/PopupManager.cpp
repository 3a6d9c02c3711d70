/*
 * Keeps a stack of popups whose last one is showing. ShowPopup refuses the newcomer, or closes or
 * hides the current popup, then pushes the new one and shows it. A popup's closed and destroyed
 * signals lead to OnOnePopupClosed, which goes through ShowPopup again to bring back the one
 * below.
 */
#include "framework/popups/PopupManager.h"

#include "engine/core/Console.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace Tessaly::Popups {

Template PopupManager::GetPopupPrefab(const QString& id) const
{
    const Template prefab = _basePopups.contains(id) ? Template::Find(id) : Template();
    if (!prefab)
        Console::Error("Popup Prefab not connected! " + id);
    return prefab.With({{"popupID", id}});
}

Popup* PopupManager::GetPopup(const QString& id)
{
    // Made invisible, so that nothing is seen before Show.
    auto* popup = GetPopupPrefab(id).With({{"visible", false}}).Instantiate<Popup>(this);
    if (popup)
        FillParent(popup);
    return popup;
}

Popup* PopupManager::ShowPopup(const QString& id, PopupShow option, const QVariantList& optionalParams)
{
    return ShowPopup(GetPopup(id), option, optionalParams);
}

Popup* PopupManager::ShowPopup(Popup* popup, PopupShow option, const QVariantList& optionalParams)
{
    if (!IsAlive(popup))
        return nullptr;
    Console::Info("PopupManager: ShowPopup " + popup->PopupID);

    if (_current && option == PopupShow::DONT_SHOW_IF_OTHERS_SHOWING) {
        popup->DestroyPopup();
        return nullptr;
    }
    // The closed signal runs OnOnePopupClosed before CloseForced returns. With A below B, and C
    // replacing B, A is shown again and then hidden, which leaves A, C.
    if (_current && option == PopupShow::REPLACE_CURRENT)
        _current->CloseForced();
    // Replacing has brought the popup below back, which must step aside again.
    if (_current && _current != popup)
        _current->Hide();
    Push(popup);

    _current = popup;
    _showedPopups.insert(popup->PopupID);
    popup->Show(optionalParams);
    emit PopupOpenedEvent();
    return popup;
}

void PopupManager::CloseCurrentPopup()
{
    Console::Info("PopupManager: CloseCurrentPopup");
    if (_current)
        _current->Close();
    else
        Console::Warning("PopupManager: CloseCurrentPopup > current is null");
}

void PopupManager::ClosePopup(const QString& id)
{
    if (IsPopupShowing(id))
        _current->Close();
}

void PopupManager::CloseAllPopups()
{
    Console::Info("PopupManager: CloseAllPopups");
    // Both are emptied before the loop, so the destroyed signals find no current popup and cannot
    // show the next one down.
    _current = nullptr;
    for (Popup* popup : std::exchange(_popups, {}))
        popup->DestroyPopup();
    emit PopupsAllClosedEvent();
}

void PopupManager::OnCreated()
{
    // Read only once, so a later change of the property has no effect.
    if (!_controlTimeScale)
        return;
    connect(this, &PopupManager::PopupOpenedEvent, this, [] { Time::SetScale(0); });
    connect(this, &PopupManager::PopupsAllClosedEvent, this, [] { Time::SetScale(1); });
}

void PopupManager::Push(Popup* popup)
{
    // A popup shown again moves to the top without being connected twice.
    const bool known = std::erase(_popups, popup) > 0;
    _popups.push_back(popup);
    if (known)
        return;
    connect(popup, &Popup::PopupClosedEvent, this, &PopupManager::OnOnePopupClosed);
    // Otherwise a popup that is destroyed without closing would keep the overlay up and time stopped.
    connect(popup, &Popup::PopupDestroyedEvent, this, [this, popup] { OnOnePopupClosed(popup); });
}

void PopupManager::OnOnePopupClosed(Popup* popup)
{
    std::erase(_popups, popup);
    // A popup that closed and is then destroyed reports twice; the second report ends here.
    if (popup != _current)
        return;
    _current = nullptr;
    if (_popups.empty())
        emit PopupsAllClosedEvent();
    else
        ShowPopup(_popups.back(), PopupShow::SHOW_PREVIOUS, _popups.back()->BakedOptionalParams);
}

} // namespace Tessaly::Popups
