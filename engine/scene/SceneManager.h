#pragma once
// Scenes and the build list. A scene is built in code by its builder; loads and unloads that
// are asked for run in the load phase of the next frame (see engine/loop/FrameLoop.h).
//
// A single-mode load runs, in this order:
//   OnDisable, then OnDestroy, of every object of the loaded scenes (the persistent scene stays)
//   SceneUnloaded for each of those scenes, in load order
//   the load initialisers, before the first scene only (Runtime::RunLoadInitialisers)
//   the builder; the new scene becomes the active one: ActiveSceneChanged(old, new)
//   Awake and OnEnable of the new scene's objects
//   SceneLoaded(scene, Single)
//   Start of those objects, in the start phase of the same frame, before their first Update
// An additive load skips the first two steps and does not change the active scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct SceneDef {
    std::string name;
    std::function<void(Scene&)> build;
};

class SceneManager {
public:
    // ---- Build list: index 0 is the first scene the player loads.
    static void SetBuildList(std::vector<SceneDef> scenes);
    static void AddToBuildList(std::string name, std::function<void(Scene&)> build);
    static int BuildListCount();
    // -1 when the build list has no such scene.
    static int BuildIndexOf(std::string_view name);

    // ---- Loading. An unknown name or index is logged and gives an invalid scene / nullptr.
    // The returned scene is valid at once and loaded in the next frame.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Refused (error line, nullptr) for a scene that is not loaded, for the persistent scene
    // and for the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // ---- Loaded scenes, in load order; the persistent scene is not among them.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetActiveScene();
    // The scene must be loaded; false otherwise.
    static bool SetActiveScene(Scene scene);
    // Where objects kept across scene loads live; always loaded, never in the list above.
    static Scene PersistentScene();
    // Changes whenever an object or component is added, removed or moved, a scene is loaded or
    // unloaded, or another scene becomes active: a search that found nothing stays true until then.
    static std::uint64_t TreeVersion();
    // Moves a root object to another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    // ---- Notifications
    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();

    // Runs the loads and unloads asked for so far; the frame loop calls it.
    static void ProcessRequests();
};

}  // namespace engine
