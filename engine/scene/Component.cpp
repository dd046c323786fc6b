/*
 * Forwards name and transform lookups to the owning game object, and frees a component by erasing
 * it from that owner's list.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject->GetTransform(); }

const std::string& Component::Name() const { return gameObject->Name(); }

void Component::DestroyNow() {
    // Frees this component: nothing may touch it afterwards.
    GameObject* owner = gameObject;
    // Erasing the owning pointer deletes this component; the lambda compares addresses only.
    std::erase_if(owner->components, [this](const auto& c) { return c.get() == this; });
    detail::SceneRegistry::Get().TreeChanged();
}

}  // namespace engine
