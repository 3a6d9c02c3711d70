/*
 * Keeps the list of themes, the active index and the names of unlocked themes, and tells
 * registered behaviours when a theme is set. The setters by object and by name resolve to an index
 * and share one path. An item is found by position: the place of its id in the id list is its
 * place in the theme's own list. On creation the manager publishes itself, registers with the save
 * manager and restores its state through the same setter.
 */
#include "framework/themes/SkinsManager.h"

#include "engine/core/App.h"
#include "engine/core/Record.h"
#include "framework/saves/SaveManager.h"
#include "framework/services/ServiceLocator.h"

using Engine::Json;

namespace Tessaly::Skins {
namespace {

constexpr auto kActiveThemeKey = "active_theme_index";
constexpr auto kUnlockedThemesKey = "unlocked_themes";

/// The place of the last entry whose `key` is `wanted`, or -1.
template <class T>
int LastIndexOf(const QList<T*>& list, QString T::*key, const QString& wanted)
{
    // An empty list starts at -1, so the loop never reads an entry.
    int index = static_cast<int>(list.size()) - 1;
    while (index >= 0 && list[index]->*key != wanted)
        --index;
    return index;
}

} // namespace

Json SkinsManager::Save() const
{
    // The active theme is stored by position and the unlocks by name. Reordering the themes
    // therefore changes which one an existing save selects, but not which ones are unlocked.
    return Json::Object(
        {{kActiveThemeKey, _activeThemeIndex}, {kUnlockedThemesKey, Engine::ToJson(_unlockedThemes)}});
}

void SkinsManager::SetActiveTheme(int index)
{
    // An index outside the list, such as the -1 of a failed lookup, gives null here and leaves the
    // active theme alone.
    if (_themes.value(index))
        _activeThemeIndex = index;
    // A behaviour that replaces its template registers and unregisters others on the way.
    for (IThemeBehaviour* behaviour : QList(_themeBehaviours)) {
        // The loop walks a copy, so an entry may have left the live list, and even been deleted,
        // since the copy was made. Only its address is compared before the call.
        if (_themeBehaviours.contains(behaviour))
            behaviour->NotifyThemeChanged();
    }
}

void SkinsManager::SetActiveTheme(const Theme& theme)
{
    SetActiveTheme(static_cast<int>(_themes.indexOf(&theme)));
}

void SkinsManager::SetActiveTheme(const QString& name)
{
    SetActiveTheme(LastIndexOf(_themes, &Theme::name, name));
}

bool SkinsManager::GetThemeItem(const QString& id, const ThemeItem*& item, const ItemId*& itemId) const
{
    const auto found = std::ranges::find(_ids, id, &ItemId::id);
    const bool known = found != _ids.end() && ActiveTheme();
    // An id at place 2 reads the theme's item 2; a theme with a shorter list gives null.
    item = known ? ActiveTheme()->themeItems.value(found - _ids.begin()) : nullptr;
    itemId = item ? *found : nullptr;
    return item;
}

const ThemeItem* SkinsManager::GetThemeItem(const QString& id) const
{
    const ThemeItem* item = nullptr;
    const ItemId* itemId = nullptr;
    GetThemeItem(id, item, itemId);
    return item;
}

const ThemeItem* SkinsManager::GetThemeItem(const QString& id, const QString& skinID) const
{
    const Theme* theme = _themes.value(LastIndexOf(_themes, &Theme::name, skinID));
    // A failed lookup of either name passes -1 to value(), which gives null rather than an
    // out-of-range read.
    return theme ? theme->themeItems.value(LastIndexOf(_ids, &ItemId::id, id)) : nullptr;
}

bool SkinsManager::IsThemeLocked(int index) const
{
    const Theme* theme = _themes.value(index);
    return !theme || IsThemeLocked(*theme);
}

bool SkinsManager::IsThemeLocked(const Theme& theme) const
{
    if (_debugUnlockAllThemes && Engine::App::IsDebugBuild())
        return false;
    return theme.isLocked && !_unlockedThemes.contains(theme.name);
}

void SkinsManager::UnlockTheme(const Theme& theme)
{
    if (!_unlockedThemes.contains(theme.name))
        _unlockedThemes.append(theme.name);
}

void SkinsManager::OnCreated()
{
    // Set first, because behaviours reach the manager through it, also when LoadSave notifies
    // them.
    Instance = this;
    if (auto* saveManager = ServiceLocator::Get<Saves::SaveManager>()) {
        saveManager->Register(this);
        LoadSave(saveManager->LoadSave(*this));
    }
}

void SkinsManager::LoadSave(const Json& entry)
{
    // A missing or non-numeric index falls back to 0.
    SetActiveTheme(entry[kActiveThemeKey].ToInt().value_or(0));
    for (const Json& item : entry[kUnlockedThemesKey].Items()) {
        if (const std::optional<QString> name = item.ToString())
            _unlockedThemes.append(*name);
    }
    // Loaded names are appended to those already held, so a name can occur twice until here.
    _unlockedThemes.removeDuplicates();
}

} // namespace Tessaly::Skins
