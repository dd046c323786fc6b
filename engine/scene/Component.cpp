#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject->GetTransform(); }

const std::string& Component::Name() const { return gameObject->Name(); }

void Component::DestroyNow() {
    // Frees this component: nothing may touch it afterwards.
    std::erase_if(gameObject->components, [this](const auto& c) { return c.get() == this; });
}

}  // namespace engine
