/*
 * Treats the front of the list as a stack: each Enter puts an object's groups there, and the
 * matching Leave takes as many off.
 */
#include "app/view/CanvasGroupChain.h"

namespace app {

void CanvasGroupChain::StartAbove(const engine::GameObject& object, ComponentKinds& kinds) {
    groups.clear();
    for (const engine::GameObject* above = object.GetParent(); above; above = above->GetParent())
        kinds.ForEach<engine::CanvasGroup>(*above, [&](const engine::CanvasGroup& group) { groups.push_back(&group); });
}

std::size_t CanvasGroupChain::Enter(const ObjectComponents& components) {
    std::size_t entered = 0;
    // Inserting at the running count keeps component order: entering an object with A and B on a
    // chain of P gives A, B, P and returns 2.
    for (const KindedComponent& component : components.All())
        if (const auto* group = component.As<engine::CanvasGroup>())
            groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(entered++), group);
    return entered;
}

// Pass the count from the latest Enter not yet left; another number would remove the wrong groups.
void CanvasGroupChain::Leave(std::size_t entered) {
    groups.erase(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(entered));
}

}  // namespace app
