/*
 * Connects single items of a scene to the active theme. On activation a behaviour registers with
 * the manager and applies its item at once; later theme changes arrive through NotifyThemeChanged,
 * which looks up the id, checks its type and hands the item to the subclass's SetTheme. Colours
 * and images are written to a property of the parent item, while the prefab variant builds a child
 * of its own.
 */
#include "framework/themes/ThemeBehaviours.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "framework/themes/SkinsManager.h"

#include <QMetaEnum>

using namespace Engine;

namespace Tessaly::Skins {
namespace {

const char* NameOf(ItemId::Type type)
{
    return QMetaEnum::fromType<ItemId::Type>().valueToKey(static_cast<int>(type));
}

} // namespace

void ThemeBehaviour::NotifyThemeChanged()
{
    if (!SkinsManager::Instance)
        return;
    const ThemeItem* item = nullptr;
    const ItemId* itemId = nullptr;
    // On either error SetTheme is not called, so the target keeps the look it had.
    if (!SkinsManager::Instance->GetThemeItem(_id, item, itemId))
        Console::Error(Format("[ThemeBehaviour] The theme id '{0}' of '{1}' is missing", _id, TargetName()));
    else if (itemId->type != ItemType())
        Console::Error(Format("[ThemeBehaviour] The theme id '{0}' has the type {1}, expected {2}", _id,
                              NameOf(itemId->type), NameOf(ItemType())));
    else
        SetTheme(*item);
}

void ThemeBehaviour::OnActivated()
{
    if (SkinsManager::Instance)
        SkinsManager::Instance->Register(this);
    NotifyThemeChanged();
}

bool ThemeBehaviour::TargetHas(const char* property) const
{
    return parentItem() && parentItem()->metaObject()->indexOfProperty(property) >= 0;
}

QString ThemeBehaviour::TargetName() const
{
    return parentItem() ? parentItem()->objectName() : objectName();
}

void ThemeBehaviour::Unregister()
{
    // Runs on deactivation and again on destruction; removing an entry that is no longer listed
    // does nothing.
    if (SkinsManager::Instance)
        SkinsManager::Instance->Unregister(this);
}

void ThemeColorBehaviour::SetTheme(const ThemeItem& item)
{
    // Setting an undeclared property would only add a dynamic one that nothing draws, hence the
    // check.
    if (TargetHas("color"))
        parentItem()->setProperty("color", item.color);
}

void ThemeImageBehaviour::SetTheme(const ThemeItem& item)
{
    if (TargetHas("source"))
        parentItem()->setProperty("source", item.image);
}

void ThemeImageBehaviour::OnCreated()
{
    if (!TargetHas("source"))
        Console::Error(Format("[ThemeImageBehaviour] '{0}' is no image", TargetName()));
}

void ThemePrefabBehaviour::SetTheme(const ThemeItem& item)
{
    // The item of the previous theme goes first, so that changes do not pile up copies.
    Destroy(_made);
    _made = Template::Find(item.prefab).Instantiate(this);
}

} // namespace Tessaly::Skins
