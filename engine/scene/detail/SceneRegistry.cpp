/*
 * Owns the scene records, picks the scene that new objects go to, and keeps a flat list of
 * behaviours for the frame phases. AllBehaviours builds that list on demand together with one
 * candidate list per phase. Candidates are positions in the flat list, so they mean something only
 * alongside the list they were built from. BecameEnabled and StartedRoutine add candidates between
 * rebuilds, ThinCandidates drops those no longer due, and candidatesVersion moves with each
 * change. BuildScope and EndBuild hold back callbacks until a tree is complete.
 */
#include "engine/scene/detail/SceneRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/detail/Lifecycle.h"

namespace engine::detail {

namespace {

SceneRecord* FindIn(const std::vector<std::unique_ptr<SceneRecord>>& records, int handle) {
    for (const auto& record : records)
        if (record->handle == handle) return record.get();
    return nullptr;
}

void CollectBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* behaviour = object.GetComponentAt(i)->AsBehaviour()) out.push_back(behaviour);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectBehaviours(*object.GetChild(i), out);
}

}  // namespace

SceneRegistry& SceneRegistry::Get() { return Runtime::Current().State<SceneRegistry>(); }

SceneRecord* SceneRegistry::Find(int handle) {
    if (persistent && persistent->handle == handle) return persistent.get();
    return FindIn(loaded, handle);
}

// Unlike Find, also covers scenes waiting to load or being unloaded, so TargetForNewObjects can
// find a scene under construction before it joins the loaded list.
SceneRecord* SceneRegistry::FindKnown(int handle) {
    if (SceneRecord* record = Find(handle)) return record;
    if (SceneRecord* record = FindIn(waiting, handle)) return record;
    return FindIn(unloading, handle);
}

SceneRecord& SceneRegistry::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<SceneRecord>();
        // Drawn from the same counter as the loaded scenes' handles, so one handle cannot name
        // both.
        persistent->handle = nextHandle++;
        persistent->name = "Persistent";
        persistent->isLoaded = true;
    }
    return *persistent;
}

SceneRecord& SceneRegistry::TargetForNewObjects() {
    if (SceneRecord* building = FindKnown(buildingHandle)) return *building;
    // Searches only the loaded list, so the persistent scene is not picked here even if its handle
    // were the active one.
    if (SceneRecord* active = FindIn(loaded, activeHandle)) return *active;
    // Objects made before any scene was loaded live in an unnamed scene, as in an empty editor.
    SceneRecord& untitled = AddLoaded("", -1);
    activeHandle = untitled.handle;
    return untitled;
}

SceneRecord& SceneRegistry::AddLoaded(std::string name, int buildIndex) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = nextHandle++;
    record->name = std::move(name);
    record->buildIndex = buildIndex;
    record->isLoaded = true;
    loaded.push_back(std::move(record));
    TreeChanged();
    // The record sits behind a unique_ptr, so this reference survives later growth of the list.
    return *loaded.back();
}

void SceneRegistry::AddRoot(SceneRecord& scene, std::unique_ptr<GameObject> object) {
    object->parent = nullptr;
    object->sceneHandle = scene.handle;
    object->RefreshHierarchyFlags();
    scene.roots.push_back(std::move(object));
    TreeChanged();
}

void SceneRegistry::MoveRoot(GameObject& root, SceneRecord& scene) {
    // Staying in the same scene keeps the root's place among its siblings and does not count as a
    // tree change.
    if (root.sceneHandle == scene.handle) return;
    AddRoot(scene, root.DetachSelf());
}

// The shared pointer keeps the vector alive for a caller that is still looping when the registry
// replaces it, but not the behaviours it points to.
SceneRegistry::BehaviourList SceneRegistry::AllBehaviours() {
    if (behaviours) return behaviours;
    auto all = std::make_shared<std::vector<Behaviour*>>();
    // Scenes in load order, the persistent one last, and parents before children: this walk fixes
    // each behaviour's position.
    for (const auto& scene : loaded)
        for (const auto& root : scene->roots) CollectBehaviours(*root, *all);
    if (persistent)
        for (const auto& root : persistent->roots) CollectBehaviours(*root, *all);
    for (auto& list : candidates) list.clear();
    for (std::uint32_t i = 0; i < all->size(); ++i) {
        Behaviour& behaviour = *(*all)[i];
        behaviour.listPosition = i;
        // Most sit under inactive objects, where no phase takes them.
        if (!Lifecycle::MayTakeAny(behaviour)) continue;
        // Positions are appended in rising order, which the binary search in AddCandidate depends
        // on.
        for (std::size_t phase = 0; phase < FramePhaseCount; ++phase)
            if (Lifecycle::MayTake(static_cast<FramePhase>(phase), behaviour)) candidates[phase].push_back(i);
    }
    ++candidatesVersion;
    behaviours = std::move(all);
    return behaviours;
}

void SceneRegistry::BecameEnabled(const Behaviour& behaviour) {
    for (FramePhase phase : {FramePhase::Start, FramePhase::Update, FramePhase::LateUpdate})
        AddCandidate(phase, behaviour);
}

void SceneRegistry::StartedRoutine(const Behaviour& behaviour) { AddCandidate(FramePhase::Routines, behaviour); }

void SceneRegistry::AddCandidate(FramePhase phase, const Behaviour& behaviour) {
    // Without a kept list the next one finds it; a behaviour not in the list is not in the tree.
    const std::uint32_t position = behaviour.listPosition;
    // listPosition may be left over from an earlier list, so the slot must be shown to hold this
    // very behaviour.
    if (!behaviours || position >= behaviours->size() || (*behaviours)[position] != &behaviour) return;
    if (!Lifecycle::MayTake(phase, behaviour)) return;
    auto& list = candidates[static_cast<std::size_t>(phase)];
    // Keeps the list sorted and free of duplicates: adding 7 to {2, 5, 9} gives {2, 5, 7, 9},
    // while adding 5 changes nothing.
    auto at = std::lower_bound(list.begin(), list.end(), position);
    if (at != list.end() && *at == position) return;
    list.insert(at, position);
    ++candidatesVersion;
}

void SceneRegistry::ThinCandidates(FramePhase phase) {
    if (!behaviours) return;
    auto& list = candidates[static_cast<std::size_t>(phase)];
    // If 5 in the Start list {2, 5, 7} has started, {2, 7} remains and the version moves; when
    // nothing is dropped, the version stays.
    if (std::erase_if(list, [&](std::uint32_t i) { return !Lifecycle::MayTake(phase, *(*behaviours)[i]); }) > 0)
        ++candidatesVersion;
}

BuildScope::BuildScope() { ++SceneRegistry::Get().buildDepth; }

void SceneRegistry::EndBuild() {
    // A builder that instantiates another template takes the depth from 1 to 2 and back to 1,
    // which returns here; only the drop to 0 delivers callbacks.
    if (--buildDepth > 0) return;
    // Emptied before any callback runs, so a build started from an Awake collects into a fresh
    // list and leaves this loop undisturbed.
    auto built = std::exchange(builtObjects, {});
    // All flags are cleared before the first sync, because an Awake may activate another object of
    // the same build, and Sync would ignore it while it was still waiting.
    for (GameObject* object : built) object->awaitingBuild = false;
    for (GameObject* object : built) Lifecycle::SyncObject(*object);
}

BuildScope::~BuildScope() { SceneRegistry::Get().EndBuild(); }

}  // namespace engine::detail
