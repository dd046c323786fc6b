/*
 * Builds an object's path by walking up its parents and putting each name in front.
 */
#include "framework/helper/SceneObjectExtensions.h"

#include "engine/scene/GameObject.h"

namespace Vorn::Helper {

std::string SceneObjectExtensions::GetSceneObjectPath(const engine::GameObject& obj) {
    std::string path = obj.Name();
    // For C under B under A the text grows from "C" to "B/C" to "A/B/C".
    for (const engine::GameObject* ancestor = obj.GetParent(); ancestor; ancestor = ancestor->GetParent())
        path = ancestor->Name() + "/" + path;
    return path;
}

}  // namespace Vorn::Helper
