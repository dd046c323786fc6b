/*
 * Enters the Animator and Animation components in the type registry under their "Engine." names.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
    registry.Class<Animator>("Engine.Animator");
    registry.Class<Animation>("Engine.Animation");
}

}  // namespace engine
