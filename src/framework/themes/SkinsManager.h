#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/saves/ISaveable.h"
#include "framework/themes/IThemeBehaviour.h"
#include "framework/themes/ThemeData.h"

namespace Tessaly::Skins {

/// The themes, which of them are unlocked and which is active. Declare it after the save manager.
class SkinsManager : public Engine::Behaviour, public Saves::ISaveable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool themesEnabled MEMBER _themesEnabled NOTIFY changed FINAL)
    /// Honoured only in development builds.
    Q_PROPERTY(bool debugUnlockAllThemes MEMBER _debugUnlockAllThemes NOTIFY changed FINAL)
    Q_PROPERTY(QQmlListProperty<Tessaly::Skins::ItemId> ids READ IdsList CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<Tessaly::Skins::Theme> themes READ ThemesList CONSTANT FINAL)

public:
    using Type = ItemId::Type;

    inline static Engine::Ref<SkinsManager> Instance;

    QString SaveId() const override { return "theme_manager"; }
    Engine::Json Save() const override;

    bool Enabled() const { return _themesEnabled; }
    const QList<Theme*>& Themes() const { return _themes; }
    int ActiveThemeIndex() const { return _activeThemeIndex; }
    /// Null only when there are no themes.
    const Theme* ActiveTheme() const { return _themes.value(_activeThemeIndex); }

    /// These ask no lock. An unknown theme keeps the active one, and the behaviours are told all the same.
    void SetActiveTheme(int index);
    void SetActiveTheme(const Theme& theme);
    void SetActiveTheme(const QString& name);

    /// False, with both null, when the id is unknown or the active theme has no item for it.
    bool GetThemeItem(const QString& id, const ThemeItem*& item, const ItemId*& itemId) const;
    const ThemeItem* GetThemeItem(const QString& id) const;
    const ThemeItem* GetThemeItem(const QString& id, const QString& skinID) const;

    /// An index that has no theme counts as locked.
    bool IsThemeLocked(int index) const;
    bool IsThemeLocked(const Theme& theme) const;
    void UnlockTheme(const Theme& theme);

    void Register(IThemeBehaviour* behaviour) { _themeBehaviours.append(behaviour); }
    void Unregister(IThemeBehaviour* behaviour) { _themeBehaviours.removeOne(behaviour); }

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    QQmlListProperty<ItemId> IdsList() { return {this, &_ids}; }
    QQmlListProperty<Theme> ThemesList() { return {this, &_themes}; }
    void LoadSave(const Engine::Json& entry);

    bool _themesEnabled = false;
    bool _debugUnlockAllThemes = false;
    QList<ItemId*> _ids;
    QList<Theme*> _themes;
    QStringList _unlockedThemes;
    QList<IThemeBehaviour*> _themeBehaviours;
    int _activeThemeIndex = 0;
};

} // namespace Tessaly::Skins
