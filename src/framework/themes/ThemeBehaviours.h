#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/themes/IThemeBehaviour.h"
#include "framework/themes/ThemeData.h"

namespace Tessaly::Skins {

/// Shows one item of the active theme on the item that it is declared in, and follows theme changes.
class ThemeBehaviour : public Engine::Behaviour, public IThemeBehaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString themeId MEMBER _id NOTIFY changed FINAL)

public:
    ~ThemeBehaviour() override { Unregister(); }

    void NotifyThemeChanged() override;

signals:
    void changed();

protected:
    virtual ItemId::Type ItemType() const = 0;
    virtual void SetTheme(const ThemeItem& item) = 0;

    void OnActivated() override;
    void OnFirstFrame() override { NotifyThemeChanged(); }
    void OnDeactivated() override { Unregister(); }

    /// Whether the themed item has the property.
    bool TargetHas(const char* property) const;
    QString TargetName() const;

private:
    void Unregister();

    QString _id;
};

/// Sets the `color` of a shape or a text.
class ThemeColorBehaviour : public Tessaly::Skins::ThemeBehaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    ItemId::Type ItemType() const override { return ItemId::Type::Color; }
    void SetTheme(const ThemeItem& item) override;
};

/// Sets the `source` of an image.
class ThemeImageBehaviour : public Tessaly::Skins::ThemeBehaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    ItemId::Type ItemType() const override { return ItemId::Type::Image; }
    void SetTheme(const ThemeItem& item) override;
    void OnCreated() override;
};

/// Holds an item made from the theme's template.
class ThemePrefabBehaviour : public Tessaly::Skins::ThemeBehaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    ItemId::Type ItemType() const override { return ItemId::Type::Prefab; }
    void SetTheme(const ThemeItem& item) override;

private:
    Engine::Ref<QQuickItem> _made;
};

} // namespace Tessaly::Skins
