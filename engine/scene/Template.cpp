/*
 * Builds an object tree by running a template's builder on a new root, behind the exception guard.
 */
#include "engine/scene/Template.h"

#include "engine/scene/detail/Guard.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

GameObject* Instantiate(const Template& from, GameObject* parent) {
    // Awake and OnEnable wait for this scope to end; inside another build, the outermost scope
    // delivers them.
    detail::BuildScope scope;
    GameObject* root = GameObject::Create(from.name, parent);
    detail::Guard(
        [&] {
            if (from.build) from.build(*root);
        },
        [&] { return "the builder of template '" + from.name + "'"; });
    return root;
}

}  // namespace engine
