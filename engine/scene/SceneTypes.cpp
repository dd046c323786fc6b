/*
 * Adds the scene module's classes to the type registry under "Engine." names; Object is marked
 * abstract, and Component is marked as the component root before Transform, which derives from it.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
    registry.Class<Object>("Engine.Object").Abstract();
    registry.Class<GameObject>("Engine.GameObject");
    registry.Class<Component>("Engine.Component").ComponentRoot();
    registry.Class<Transform>("Engine.Transform");
    registry.Class<Behaviour>("Engine.Behaviour");
}

}  // namespace engine
