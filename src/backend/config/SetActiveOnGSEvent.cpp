/*
 * Applies the ShowBoosterShop setting to a list of items that QML fills through callbacks working
 * directly on _objects.
 */
#include "backend/config/SetActiveOnGSEvent.h"

#include "backend/config/GeneralGameConfig.h"

void SetActiveOnGSEvent::OnActivated()
{
    const bool shown = GeneralGameConfig::Instance().Value().ShowBoosterShop;
    for (QQuickItem* object : _objects) {
        // The entry tests false once its item has been destroyed.
        if (object)
            object->setVisible(shown);
    }
}

// A list of plain pointers would keep an object that has been destroyed.
QQmlListProperty<QQuickItem> SetActiveOnGSEvent::ObjectsToSetActive()
{
    using List = QQmlListProperty<QQuickItem>;
    static constexpr auto objects = [](List * list) -> auto&
    {
        // The data pointer is the &_objects passed below; decltype keeps the cast in step with the
        // member's type.
        return *static_cast<decltype(_objects)*>(list->data);
    };
    return {this,
            &_objects,
            [](List* list, QQuickItem* object) { objects(list).emplace_back(object); },
            [](List* list) -> qsizetype { return std::ssize(objects(list)); },
            [](List* list, qsizetype index) { return objects(list)[static_cast<std::size_t>(index)].Get(); },
            [](List* list) { objects(list).clear(); }};
}
