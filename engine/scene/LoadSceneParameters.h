#pragma once
// The option records of scene loads and unloads, as the framework's scene flow passes them on.
// The engine has no physics scenes, so the load mode is the only load parameter.

#include "engine/scene/SceneManager.h"

namespace engine {

struct LoadSceneParameters {
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
};

// The engine keeps no objects embedded in a scene's data, so both options unload alike.
enum class UnloadSceneOptions { None, UnloadAllEmbeddedSceneObjects };

}  // namespace engine
