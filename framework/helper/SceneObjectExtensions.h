#pragma once
// Names that locate a scene object in its hierarchy.

#include <string>

namespace engine {
class GameObject;
}

namespace Vorn::Helper {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // "Root/Parent/Object"; a root object's path is its own name.
    static std::string GetSceneObjectPath(const engine::GameObject& obj);
};

}  // namespace Vorn::Helper
