/*
 * Creates the copy in two steps, so that it has its parent, size and place before completeCreate
 * finishes it.
 */
#include "lobby/capture/CaptureTarget.h"

#include "engine/scene/CreationBatch.h"
#include "engine/scene/Items.h"

QQuickItem* CaptureTarget::MakeCopy(QQuickItem* parent) const
{
    if (!_copy)
        return nullptr;
    const Engine::CreationBatch batch;
    std::unique_ptr<QObject> made(_copy->beginCreate(_copy->creationContext()));
    auto* copy = qobject_cast<QQuickItem*>(made.get());
    if (copy) {
        // The parent takes over from `made`; an object that is no item stays there and is deleted
        // on return.
        Engine::Reparent(static_cast<QQuickItem*>(made.release()), parent);
        copy->setSize(size());
        copy->setPosition(parent->boundingRect().center() - boundingRect().center());
        copy->setVisible(true);
    }
    _copy->completeCreate();
    return copy;
}
