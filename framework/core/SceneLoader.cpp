/*
 * Wraps the engine's scene manager so that subscribers hear of a scene before it goes away. Load
 * and unload requests first flag the affected scenes and raise the pre-unload event, then pass the
 * request to the engine, and take the new flags back if it is refused. The engine's own loaded and
 * unloaded notifications come back through HandleSceneLoaded and HandleSceneUnloaded, which raise
 * the load events and clear flags. Both directions share SceneLoaderState, and the handlers work
 * only once Initialize has added them.
 */
#include "framework/core/SceneLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/build/EnvironmentDetection.h"
#include "framework/dialog/Dialog.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/SceneHelper.h"

namespace Vorn {

namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using Operation = SceneLoader::Operation;

// A scene stands in scenesFlaggedPreDestroy from its pre-unload step until the engine reports its
// unload or refuses the request. FlagForUnload tests before adding, so a scene is listed at most
// once.
struct SceneLoaderState {
    engine::Event<> loadedFirstValidSceneAction;
    engine::Event<Scene> loadedSceneAction;
    engine::Event<Scene> preUnloadSceneAction;
    bool hasLoadedValidScene = false;
    std::vector<Scene> scenesFlaggedPreDestroy;
};

// The state is held by the current Runtime and not in a static variable, so a Runtime must exist
// before any SceneLoader call.
SceneLoaderState& State() { return engine::Runtime::Current().State<SceneLoaderState>(); }

bool IsValid(const Scene& scene) { return !scene.Name().empty() || engine::Platform::IsEditor(); }

bool IsFlagged(const Scene& scene) {
    const auto& flagged = State().scenesFlaggedPreDestroy;
    return std::find(flagged.begin(), flagged.end(), scene) != flagged.end();
}

// Does nothing when the scene is not flagged.
void Unflag(const Scene& scene) { std::erase(State().scenesFlaggedPreDestroy, scene); }

// The pre-unload step; true when it ran now (the scene was not flagged yet).
bool FlagForUnload(const Scene& scene) {
    if (IsFlagged(scene)) return false;
    // The flag is set before the event is raised, so a subscriber that requests the unload of this
    // same scene does not start the step a second time.
    State().scenesFlaggedPreDestroy.push_back(scene);
    State().preUnloadSceneAction.Invoke(scene);
    return true;
}

// Returns only the scenes flagged by this call. If A already awaits its unload and B does not, a
// single-mode load returns just B; should the engine refuse the load, B loses its flag and A keeps
// it. An additive load unloads nothing and returns an empty list.
std::vector<Scene> FlagScenesUnloadedBy(LoadSceneMode mode) {
    std::vector<Scene> flagged;
    if (mode != LoadSceneMode::Single) return flagged;
    for (const Scene& scene : General::SceneHelper::GetLoadedScenes())
        if (FlagForUnload(scene)) flagged.push_back(scene);
    return flagged;
}

// The request's return type picks the overload: a direct load reports refusal by an invalid Scene,
// an asynchronous request by a null operation.
bool Refused(const Scene& scene) { return !scene.IsValid(); }
bool Refused(const Operation& operation) { return operation == nullptr; }

// A request the engine refuses unloads nothing, so its scenes must get the step again when
// they really go; otherwise their state would not be saved then.
template <class Request>
auto WithPreUnload(std::vector<Scene> flagged, Request&& request) {
    auto result = request();
    if (Refused(result))
        for (const Scene& scene : flagged) Unflag(scene);
    return result;
}

template <class Request>
auto LoadWithPreUnload(LoadSceneMode mode, Request&& request) {
    // The flagging is evaluated as an argument, so every pre-unload subscriber has returned before
    // WithPreUnload runs the request.
    return WithPreUnload(FlagScenesUnloadedBy(mode), std::forward<Request>(request));
}

// The name is captured as a string because the callback runs after the unload notification has
// returned.
void ReportUnloadWithoutPreUnloadNextFrame(const std::string& sceneName) {
    // The callback needs its own handle to unsubscribe, but the handle exists only after Subscribe
    // returns. The shared pointer lets the callback capture the place where the handle will be
    // stored.
    auto once = std::make_shared<engine::EventHandle>();
    *once = General::BehaviourEventBroadcaster::UpdateAction().Subscribe([once, sceneName] {
        // Ends the subscription on the first update; otherwise the dialog would open again on each
        // later one.
        once->Reset();
        NativeDialog::Dialog::OpenDialog(
            "Vorn Engine Scene Load Error",
            sceneName +
                " scene was unloaded but SceneLoader couldn't perform pre unload logic. Either load/unload "
                "scenes through the SceneLoader or call SceneLoader -> OnBeforeUnloadScene() before "
                "unloading a scene",
            "OK");
    });
}

// Outside the editor, loading a scene with an empty name, then "Menu", then "Game" raises nothing
// for the first, both events for "Menu" and only loadedSceneAction for "Game".
void HandleSceneLoaded(Scene scene, LoadSceneMode) {
    if (!IsValid(scene)) return;
    SceneLoaderState& state = State();
    if (!state.hasLoadedValidScene) {
        // Set before the event is raised, so subscribers already see HasLoadedValidScene() as true
        // and a load made inside one cannot raise the first-scene event again.
        state.hasLoadedValidScene = true;
        state.loadedFirstValidSceneAction.Invoke();
    }
    state.loadedSceneAction.Invoke(scene);
}

void HandleSceneUnloaded(Scene scene) {
    SceneLoaderState& state = State();
    // Unloads that come before the first valid scene are ignored.
    if (!state.hasLoadedValidScene) return;
    // With no pre-unload subscriber nothing was missed, so nothing is reported. The flag has to be
    // read here, before Unflag below removes it.
    if (!state.preUnloadSceneAction.IsEmpty() && Build::EnvironmentDetection::IsDevelopment() && !IsFlagged(scene))
        ReportUnloadWithoutPreUnloadNextFrame(scene.Name());
    // Clearing the flag lets the scene get its pre-unload step again if it is loaded anew.
    Unflag(scene);
}

}  // namespace

// ---- Events and state

engine::Event<>& SceneLoader::LoadedFirstValidSceneAction() { return State().loadedFirstValidSceneAction; }
engine::Event<Scene>& SceneLoader::LoadedSceneAction() { return State().loadedSceneAction; }
engine::Event<Scene>& SceneLoader::PreUnloadSceneAction() { return State().preUnloadSceneAction; }
bool SceneLoader::HasLoadedValidScene() { return State().hasLoadedValidScene; }
const std::vector<Scene>& SceneLoader::ScenesFlaggedPreDestroy() { return State().scenesFlaggedPreDestroy; }

void SceneLoader::Initialize() {
    SceneManager::SceneLoaded().Add(HandleSceneLoaded);
    SceneManager::SceneUnloaded().Add(HandleSceneUnloaded);
}

// The flag set here stays until the engine reports the unload, so a later UnloadSceneAsync or
// single-mode load does not repeat the step for this scene.
void SceneLoader::OnBeforeSceneUnload(Scene scene) { FlagForUnload(scene); }

// ---- Loading

void SceneLoader::LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    // The result is dropped here, but LoadWithPreUnload has already used it to detect a refusal.
    LoadWithPreUnload(mode, [&] { return SceneManager::LoadScene(sceneName, mode); });
}

Scene SceneLoader::LoadScene(std::string_view sceneName, engine::LoadSceneParameters parameters) {
    LoadSceneMode mode = parameters.loadSceneMode;
    return LoadWithPreUnload(mode, [&] { return SceneManager::LoadScene(sceneName, mode); });
}

void SceneLoader::LoadScene(int sceneBuildIndex, LoadSceneMode mode) {
    LoadWithPreUnload(mode, [&] { return SceneManager::LoadScene(sceneBuildIndex, mode); });
}

Scene SceneLoader::LoadScene(int sceneBuildIndex, engine::LoadSceneParameters parameters) {
    LoadSceneMode mode = parameters.loadSceneMode;
    return LoadWithPreUnload(mode, [&] { return SceneManager::LoadScene(sceneBuildIndex, mode); });
}

Operation SceneLoader::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    return LoadWithPreUnload(mode, [&] { return SceneManager::LoadSceneAsync(sceneName, mode); });
}

Operation SceneLoader::LoadSceneAsync(std::string_view sceneName, engine::LoadSceneParameters parameters) {
    return LoadSceneAsync(sceneName, parameters.loadSceneMode);
}

Operation SceneLoader::LoadSceneAsync(int sceneBuildIndex, LoadSceneMode mode) {
    return LoadWithPreUnload(mode, [&] { return SceneManager::LoadSceneAsync(sceneBuildIndex, mode); });
}

Operation SceneLoader::LoadSceneAsync(int sceneBuildIndex, engine::LoadSceneParameters parameters) {
    return LoadSceneAsync(sceneBuildIndex, parameters.loadSceneMode);
}

// ---- Unloading

Operation SceneLoader::UnloadSceneAsync(Scene scene, engine::UnloadSceneOptions) {
    // Stays empty when the scene was flagged earlier, for example by OnBeforeSceneUnload; a
    // refused unload then leaves that earlier flag in place.
    std::vector<Scene> flagged;
    if (FlagForUnload(scene)) flagged.push_back(scene);
    return WithPreUnload(std::move(flagged), [&] { return SceneManager::UnloadSceneAsync(scene); });
}

Operation SceneLoader::UnloadSceneAsync(int sceneBuildIndex, engine::UnloadSceneOptions options) {
    return UnloadSceneAsync(SceneManager::GetSceneByBuildIndex(sceneBuildIndex), options);
}

Operation SceneLoader::UnloadSceneAsync(std::string_view sceneName, engine::UnloadSceneOptions options) {
    return UnloadSceneAsync(SceneManager::GetSceneByName(sceneName), options);
}

}  // namespace Vorn
