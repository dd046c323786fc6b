#pragma once
// The scene-flow hub. It announces the first valid scene once, then every valid scene load,
// and runs a pre-unload step before any scene it loads over or unloads: that is when modules
// that keep state (the save registry above all) write it out.
//
// A scene is valid when its name is not empty, or always inside the editor. Loads made on the
// engine's scene manager directly are still announced, but get no pre-unload step; in
// development builds a dialog then reports the unload, one frame later.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneParameters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Vorn {

class SceneLoader {
public:
    SceneLoader() = delete;

    // ---- Events
    // Raised at most once per process, before the first LoadedSceneAction.
    static engine::Event<>& LoadedFirstValidSceneAction();
    static engine::Event<engine::Scene>& LoadedSceneAction();
    // The scene is about to go away; raised at most once per scene until the engine reports
    // its unload.
    static engine::Event<engine::Scene>& PreUnloadSceneAction();

    static bool HasLoadedValidScene();
    // Scenes whose pre-unload step has run and whose unload the engine has not yet reported.
    static const std::vector<engine::Scene>& ScenesFlaggedPreDestroy();

    // ---- Loading. A single-mode load runs the pre-unload step for every loaded scene first.
    static void LoadScene(std::string_view sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static engine::Scene LoadScene(std::string_view sceneName, engine::LoadSceneParameters parameters);
    static void LoadScene(int sceneBuildIndex, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static engine::Scene LoadScene(int sceneBuildIndex, engine::LoadSceneParameters parameters);

    using Operation = std::shared_ptr<engine::AsyncOperation>;
    static Operation LoadSceneAsync(std::string_view sceneName,
                                    engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static Operation LoadSceneAsync(std::string_view sceneName, engine::LoadSceneParameters parameters);
    static Operation LoadSceneAsync(int sceneBuildIndex, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static Operation LoadSceneAsync(int sceneBuildIndex, engine::LoadSceneParameters parameters);

    // ---- Unloading: the pre-unload step for that one scene, then the engine's unload.
    static Operation UnloadSceneAsync(engine::Scene scene,
                                      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None);
    static Operation UnloadSceneAsync(int sceneBuildIndex,
                                      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None);
    static Operation UnloadSceneAsync(std::string_view sceneName,
                                      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None);

    // The pre-unload step for one scene, for code that unloads scenes by other means.
    static void OnBeforeSceneUnload(engine::Scene scene);

    // Load initialiser: follows the engine's scene-loaded and scene-unloaded notifications.
    static void Initialize();
};

}  // namespace Vorn
