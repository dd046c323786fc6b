/*
 * Loads, unloads and switches scenes through records and requests kept in the scene registry. The
 * public load and unload calls only check their arguments and queue a request; the work happens
 * when ProcessRequests takes the queue and passes each entry to RunLoad or RunUnload. A load's
 * record moves from the waiting list to the loaded list, and on unload through the unloading list
 * before it is freed. Changing the active scene is the exception, as it takes effect at once.
 * Event handlers and scene builders run inside a guard.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/detail/Guard.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

using detail::SceneRecord;
using detail::SceneRegistry;
using detail::SceneRequest;

namespace {

SceneRegistry& Registry() { return SceneRegistry::Get(); }

bool IsInBuildList(int buildIndex) { return buildIndex >= 0 && buildIndex < SceneManager::BuildListCount(); }

int ResolveName(std::string_view name) {
    // The error is logged here, so callers only test for a negative index.
    int index = SceneManager::BuildIndexOf(name);
    if (index < 0) Log::Error("Scene '" + std::string(name) + "' is not in the build list");
    return index;
}

bool CheckIndex(int buildIndex) {
    if (IsInBuildList(buildIndex)) return true;
    Log::Error("Build index " + std::to_string(buildIndex) + " is not in the build list (" +
               std::to_string(SceneManager::BuildListCount()) + " scenes)");
    return false;
}

// Needs a valid build index, as the list is indexed unchecked. The record gets its handle now, so
// the caller holds a Scene before anything is loaded, and the request finds the record again by
// that handle. Queueing the same build index twice gives two records with different handles.
Scene QueueLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation) {
    auto& registry = Registry();
    auto record = std::make_unique<SceneRecord>();
    record->handle = registry.nextHandle++;
    record->name = registry.buildList[buildIndex].name;
    record->buildIndex = buildIndex;
    Scene scene(record->handle);
    registry.waiting.push_back(std::move(record));
    registry.requests.push_back({SceneRequest::Kind::Load, scene.Handle(), mode, std::move(operation)});
    return scene;
}

void ChangeActive(Scene scene) {
    auto& registry = Registry();
    Scene previous(registry.activeHandle);
    // Stored before the event, so a handler that calls GetActiveScene already gets the new scene.
    // Choosing the scene that is already active raises no event.
    registry.activeHandle = scene.Handle();
    if (previous == scene) return;
    registry.TreeChanged();
    detail::Guard([&] { registry.activeSceneChanged.Invoke(previous, scene); },
                  [] { return "an active-scene-changed handler"; });
}

// Tears the scenes down, frees their objects and announces each one, in the given order.
void UnloadScenes(const std::vector<int>& handles) {
    auto& registry = Registry();
    // The roots of all the scenes go into one teardown before any are freed, so objects of one
    // scene still exist while another's are torn down. Each handle must name a scene that Find
    // resolves.
    std::vector<GameObject*> roots;
    for (int handle : handles)
        for (const auto& root : registry.Find(handle)->roots) roots.push_back(root.get());
    detail::Lifecycle::Teardown(roots);

    for (int handle : handles) {
        auto it = std::find_if(registry.loaded.begin(), registry.loaded.end(),
                               [handle](const auto& r) { return r->handle == handle; });
        (*it)->isLoaded = false;
        (*it)->roots.clear();
        // The record outlives its objects: it waits in the unloading list, with its roots already
        // cleared, until the handlers below have run.
        registry.unloading.push_back(std::move(*it));
        registry.loaded.erase(it);
    }
    registry.TreeChanged();
    // Announced only after every scene has left the loaded list, so the first handler call already
    // sees all of them gone.
    for (int handle : handles)
        detail::Guard([&] { registry.sceneUnloaded.Invoke(Scene(handle)); }, [] { return "a scene-unloaded handler"; });
    registry.unloading.clear();
}

void Build(SceneRecord& record) {
    auto& registry = Registry();
    Scene scene(record.handle);
    // Lives to the end of the function, so buildingHandle is set and cleared again within this
    // scope.
    detail::BuildScope scope;
    registry.buildingHandle = record.handle;
    detail::Guard(
        [&] {
            // Checked again because SetBuildList may have put a shorter list in place since the
            // load was queued. A scene without a builder simply stays empty.
            if (!IsInBuildList(record.buildIndex)) return;
            const auto& def = registry.buildList[record.buildIndex];
            if (def.build) def.build(scene);
        },
        [&] { return "the builder of scene '" + record.name + "'"; });
    // Reached even when the builder throws, because the guard keeps the exception in; a handle
    // left set would still name this scene as the one being built.
    registry.buildingHandle = 0;
}

void RunLoad(const SceneRequest& request) {
    auto& registry = Registry();
    auto it = std::find_if(registry.waiting.begin(), registry.waiting.end(),
                           [&](const auto& r) { return r->handle == request.handle; });
    if (it == registry.waiting.end()) return;
    std::unique_ptr<SceneRecord> owned = std::move(*it);
    registry.waiting.erase(it);

    // The handles are copied first, since UnloadScenes erases from the loaded list. Until the new
    // record is added below, that list is empty, so scene-unloaded handlers see a SceneCount of 0.
    if (request.mode == LoadSceneMode::Single) {
        std::vector<int> old;
        for (const auto& r : registry.loaded) old.push_back(r->handle);
        UnloadScenes(old);
    }
    Runtime::Current().RunLoadInitialisers();

    owned->isLoaded = true;
    // The reference stays good after the move, which hands over the pointer and leaves the record
    // where it is.
    SceneRecord& record = *owned;
    registry.loaded.push_back(std::move(owned));
    registry.TreeChanged();
    Scene scene(record.handle);
    // An additive load takes over as active scene only if the present one can no longer be found.
    // This comes before Build, so the builder already sees the new active scene.
    if (request.mode == LoadSceneMode::Single || !registry.Find(registry.activeHandle)) ChangeActive(scene);
    Build(record);
    // Raised after Build, so handlers find the objects the builder made.
    detail::Guard([&] { registry.sceneLoaded.Invoke(scene, request.mode); }, [] { return "a scene-loaded handler"; });
}

void RunUnload(const SceneRequest& request) {
    auto& registry = Registry();
    SceneRecord* record = registry.Find(request.handle);
    if (!record || record == registry.persistent.get()) return;
    // Repeats the check of UnloadSceneAsync, because an earlier request may have changed the
    // count. With two scenes loaded and an unload queued for each, both pass there, but the second
    // is refused here.
    if (registry.loaded.size() <= 1) {
        Log::Error("Scene '" + record->name + "' was not unloaded: it is the last loaded scene");
        return;
    }
    UnloadScenes({request.handle});
    // Falls back to the scene loaded longest. The test follows the unload, so a choice made by a
    // scene-unloaded handler is kept.
    if (registry.activeHandle == request.handle) ChangeActive(Scene(registry.loaded.front()->handle));
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneDef> scenes) { Registry().buildList = std::move(scenes); }

void SceneManager::AddToBuildList(std::string name, std::function<void(Scene&)> build) {
    Registry().buildList.push_back({std::move(name), std::move(build)});
}

int SceneManager::BuildListCount() { return static_cast<int>(Registry().buildList.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = Registry().buildList;
    // With duplicate names the lowest index wins; later entries can be loaded only by index.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = ResolveName(name);
    return index < 0 ? Scene() : QueueLoad(index, mode, nullptr);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return CheckIndex(buildIndex) ? QueueLoad(buildIndex, mode, nullptr) : Scene();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = ResolveName(name);
    return index < 0 ? nullptr : LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!CheckIndex(buildIndex)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    QueueLoad(buildIndex, mode, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto& registry = Registry();
    SceneRecord* record = registry.Find(scene.Handle());
    // These checks reflect the moment of the call and return null instead of an operation;
    // RunUnload decides again when the request's turn comes.
    if (!record || !record->isLoaded) {
        Log::Error("Scene '" + scene.Name() + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    if (record == registry.persistent.get()) {
        Log::Error("The persistent scene cannot be unloaded");
        return nullptr;
    }
    if (registry.loaded.size() <= 1) {
        Log::Error("Scene '" + record->name + "' cannot be unloaded: it is the last loaded scene");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The load mode only fills the field, as RunUnload does not read it.
    registry.requests.push_back({SceneRequest::Kind::Unload, scene.Handle(), LoadSceneMode::Single, operation});
    return operation;
}

int SceneManager::SceneCount() { return static_cast<int>(Registry().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Registry().loaded;
    // Out of range gives a default Scene with handle 0, as do the failed lookups below.
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[index]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Searches loaded scenes only, so neither a load still waiting nor the persistent scene is
    // found. If a scene is loaded twice, the earlier one is returned.
    for (const auto& record : Registry().loaded)
        if (record->name == name) return Scene(record->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& record : Registry().loaded)
        if (record->buildIndex == buildIndex) return Scene(record->handle);
    return Scene();
}

Scene SceneManager::GetActiveScene() { return Scene(Registry().activeHandle); }

std::uint64_t SceneManager::TreeVersion() { return Registry().TreeVersion(); }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& registry = Registry();
    SceneRecord* record = registry.Find(scene.Handle());
    if (!record || record == registry.persistent.get()) {
        Log::Error("Scene '" + scene.Name() + "' cannot be made active: it is not loaded");
        return false;
    }
    // Still returns true when the scene was already active, though no event is raised then.
    ChangeActive(scene);
    return true;
}

Scene SceneManager::PersistentScene() { return Scene(Registry().Persistent().handle); }

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (!object) return;
    auto& registry = Registry();
    SceneRecord* record = registry.Find(scene.Handle());
    // A child must be detached with SetParent first, since only roots sit in a scene's own list.
    if (object->GetParent() || !record) {
        Log::Error("'" + object->Name() + "' was not moved: only root objects move, to a loaded scene");
        return;
    }
    registry.MoveRoot(*object, *record);
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Registry().sceneLoaded; }
Event<Scene>& SceneManager::SceneUnloaded() { return Registry().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() { return Registry().activeSceneChanged; }

void SceneManager::ProcessRequests() {
    // Takes the whole queue first, so a load requested by a handler or builder during this pass
    // waits for the next call and cannot disturb the loop.
    auto requests = std::exchange(Registry().requests, {});
    for (const auto& request : requests) {
        if (request.kind == SceneRequest::Kind::Load)
            RunLoad(request);
        else
            RunUnload(request);
        // Completed after the scene events, and also when the request turned out to have nothing
        // to do. Loads made with LoadScene carry no operation.
        if (request.operation)
            detail::Guard([&] { request.operation->Complete(); }, [] { return "a scene operation handler"; });
    }
}

}  // namespace engine
