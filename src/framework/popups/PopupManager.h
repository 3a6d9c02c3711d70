#pragma once

#include "engine/scene/Template.h"
#include "framework/popups/Popup.h"
#include "framework/popups/PopupShow.h"

#include <QSet>

namespace Tessaly::Popups {

/// The stack of framework popups: shows one at a time and returns to the one below when it closes.
/// It has nothing to do with the game's window queue, PopUpManager.
class PopupManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The names of the templates that may be shown. A popup's id is its template's name.
    Q_PROPERTY(QStringList basePopups MEMBER _basePopups NOTIFY settingsChanged FINAL)
    /// Whether game time stands still while a popup is open.
    Q_PROPERTY(bool controlTimeScale MEMBER _controlTimeScale NOTIFY settingsChanged FINAL)

public:
    Engine::Template GetPopupPrefab(const QString& id) const;
    /// A new popup that is not showing yet, or null for an unknown id.
    Popup* GetPopup(const QString& id);

    /// Answers the popup that now shows, or null when it was refused.
    Popup* ShowPopup(const QString& id, PopupShow option, const QVariantList& optionalParams = {});
    Popup* ShowPopup(Popup* popup, PopupShow option, const QVariantList& optionalParams = {});

    void CloseCurrentPopup();
    void ClosePopup(const QString& id);
    void CloseAllPopups();

    bool IsPopupShowing() const { return _current; }
    bool IsPopupShowing(const QString& id) const { return _current && _current->PopupID == id; }
    bool IsPopupWasShowed(const QString& id) const { return _showedPopups.contains(id); }
    Popup* GetCurrentPopup() const { return _current; }
    int GetOpenPopusCount() const { return static_cast<int>(_popups.size()); }

signals:
    void PopupOpenedEvent();
    void PopupsAllClosedEvent();
    void settingsChanged();

protected:
    void OnCreated() override;

private:
    void Push(Popup* popup);
    void OnOnePopupClosed(Popup* popup);

    QStringList _basePopups;
    bool _controlTimeScale = false;
    /// Null, or the top of the stack.
    Popup* _current = nullptr;
    /// Bottom first. A popup leaves it when it closes or is destroyed.
    std::vector<Popup*> _popups;
    QSet<QString> _showedPopups;
};

} // namespace Tessaly::Popups
