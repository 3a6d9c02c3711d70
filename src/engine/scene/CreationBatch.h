#pragma once

#include <QPointer>

#include <vector>

namespace Engine {

class Behaviour;

/// Holds back the behaviours of a template until all of it is made. When the batch ends they are all
/// created, and then all activated, in the order in which the template lists them.
class CreationBatch
{
public:
    CreationBatch();
    ~CreationBatch();
    Q_DISABLE_COPY_MOVE(CreationBatch)

    /// False when no template is being made.
    static bool Join(Behaviour* behaviour);

private:
    inline static CreationBatch* _current = nullptr;

    CreationBatch* _outer;
    std::vector<QPointer<Behaviour>> _members;
};

} // namespace Engine
