/*
 * Destroys items in two stages and holds helpers for parentage, stacking and search. Destroy ends
 * the behaviours of a tree at once and enters its root in a shared list with a due time; IsAlive
 * consults that list, and DeleteDestroyed later frees what is due.
 */
#include "engine/scene/Items.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct Grave
{
    // Reads null if the item's owner deletes it first; deleting it later then does nothing.
    QPointer<QQuickItem> item;
    double deleteAt = 0;
};

PerRun<std::vector<Grave>> graves;

void EndBehaviours(QQuickItem* item)
{
    if (auto* behaviour = qobject_cast<Behaviour*>(item))
        behaviour->End();
    for (QQuickItem* child : item->childItems())
        EndBehaviours(child);
}

} // namespace

void Destroy(QQuickItem* item, double lingerSeconds)
{
    // A second call changes nothing, so the first linger time stands.
    if (!IsAlive(item))
        return;
    EndBehaviours(item);
    graves->push_back({item, Time::RealNow() + lingerSeconds});
    item->setEnabled(false);
    if (lingerSeconds <= 0)
        item->setVisible(false);
}

bool IsAlive(const QObject* object)
{
    // EndBehaviours marks every behaviour in the tree, so the flag is enough; plain items must
    // look for a grave among their ancestors.
    if (const auto* behaviour = qobject_cast<const Behaviour*>(object))
        return !behaviour->IsLeaving();
    for (const auto* item = qobject_cast<const QQuickItem*>(object); item; item = item->parentItem()) {
        if (std::ranges::any_of(*graves, [item](const Grave& grave) { return grave.item == item; }))
            return false;
    }
    return object != nullptr;
}

void DeleteDestroyed()
{
    // A destructor may destroy further items, so the list is searched anew each time.
    const auto isDue = [](const Grave& grave) { return grave.deleteAt <= Time::RealNow(); };
    for (auto due = std::ranges::find_if(*graves, isDue); due != graves->end();
         due = std::ranges::find_if(*graves, isDue)) {
        // Copied and erased before the delete, because a destructor that calls Destroy may grow
        // the list and invalidate the iterator.
        const QPointer<QQuickItem> item = due->item;
        graves->erase(due);
        delete item;
    }
}

void Reparent(QQuickItem* item, QQuickItem* parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
}

void BringToFront(QQuickItem* item)
{
    if (!item->parentItem())
        return;
    QQuickItem* front = item->parentItem()->childItems().constLast();
    if (front != item)
        item->stackAfter(front);
}

void FillParent(QQuickItem* item)
{
    // Takes the parent of this moment, so the item must already have its parent item.
    item->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(item->parentItem()));
}

QQuickItem* FindFrontmost(QQuickItem* root, const std::function<bool(QQuickItem*)>& accepts)
{
    if (!root || !root->isVisible())
        return nullptr;
    QList<QQuickItem*> children = root->childItems();
    // Equal z keeps the child order, where later means on top: A, B, C with z 0, 1, 0 are searched
    // as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = FindFrontmost(*child, accepts))
            return found;
    }
    return accepts(root) ? root : nullptr;
}

} // namespace Engine
