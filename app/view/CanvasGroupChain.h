#pragma once
// The canvas groups at and above the object that a walk down the tree stands on, nearest first,
// kept up to date as the walk goes instead of searched for again at every object.

#include <cstddef>
#include <vector>

#include "app/view/ComponentKinds.h"
#include "engine/ui/CanvasGroup.h"

namespace app {

class CanvasGroupChain {
public:
    // The groups of everything above `object`, for a walk that starts at it.
    void StartAbove(const engine::GameObject& object, ComponentKinds& kinds);
    // Steps onto an object with these components; gives what Leave takes off again.
    std::size_t Enter(const ObjectComponents& components);
    void Leave(std::size_t entered);

    engine::CanvasGroupsAbove Groups() const { return groups; }

private:
    std::vector<const engine::CanvasGroup*> groups;
};

}  // namespace app
