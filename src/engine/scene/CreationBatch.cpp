#include "engine/scene/CreationBatch.h"

#include "engine/scene/Behaviour.h"

namespace Engine {

CreationBatch::CreationBatch() : _outer(std::exchange(_current, this)) {}

CreationBatch::~CreationBatch()
{
    _current = _outer;

    // A list delegate that is still being made in the background begins by itself when it is complete.
    for (const QPointer<Behaviour>& member : _members) {
        if (member && member->isComponentComplete())
            member->Create();
    }
    for (const QPointer<Behaviour>& member : _members) {
        if (member) {
            member->_batched = false;
            member->RefreshActive();
        }
    }
}

bool CreationBatch::Join(Behaviour* behaviour)
{
    if (_current)
        _current->_members.emplace_back(behaviour);
    return _current != nullptr;
}

} // namespace Engine
