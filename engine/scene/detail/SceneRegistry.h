#pragma once
// Internal state of the scene module (one per Runtime): scene records with their root
// objects, the queued scene requests, the destroy queue and the build deferral.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WeakRef.h"
#include "engine/scene/detail/FramePhase.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct SceneRequest {
    enum class Kind { Load, Unload } kind;
    int handle;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneRegistry {
    static SceneRegistry& Get();

    // A loaded scene or the persistent one.
    SceneRecord* Find(int handle);
    // Loaded, persistent, waiting for its load or being unloaded.
    SceneRecord* FindKnown(int handle);
    SceneRecord& Persistent();
    // The scene being built, else the active one, else a new unnamed scene.
    SceneRecord& TargetForNewObjects();
    SceneRecord& AddLoaded(std::string name, int buildIndex);

    void AddRoot(SceneRecord& scene, std::unique_ptr<GameObject> object);
    void MoveRoot(GameObject& root, SceneRecord& scene);
    // Every behaviour of the loaded scenes (load order) and then of the persistent scene,
    // depth first. Kept until the tree changes, so a frame's phases do not walk it again; a
    // caller holds its own snapshot, which a change during its walk leaves as it was. Frees
    // happen only at the end of the frame, so the pointers stay valid until then.
    using BehaviourList = std::shared_ptr<const std::vector<Behaviour*>>;
    BehaviourList AllBehaviours();
    // Every change to what AllBehaviours lists or its order calls this: objects made, freed,
    // re-parented or moved among their siblings, components added or removed, roots moved to
    // another scene, scenes loaded or unloaded.
    void TreeChanged() {
        behaviours.reset();
        ++treeVersion;
    }
    bool IsCurrent(const BehaviourList& list) const { return list == behaviours; }

    // For each frame phase, the positions in the current list, ascending, of the behaviours the
    // phase may call (and perhaps some it no longer may), so that the phase skips the others,
    // most of all those under inactive objects, without asking them.
    const std::vector<std::uint32_t>& PhaseCandidates(FramePhase phase) const {
        return candidates[static_cast<std::size_t>(phase)];
    }
    // Changes whenever any candidates change, so a walk over them finds its place again.
    std::uint64_t CandidatesVersion() const { return candidatesVersion; }
    // Its OnEnable was delivered: a candidate of start, update and late update.
    void BecameEnabled(const Behaviour& behaviour);
    // A routine started on it: a candidate of the routines phase.
    void StartedRoutine(const Behaviour& behaviour);
    // Drops the phase's candidates that it can no longer call.
    void ThinCandidates(FramePhase phase);
    std::uint64_t TreeVersion() const { return treeVersion; }
    // Leaves one build; the outermost releases the built objects (see BuildScope).
    void EndBuild();

    std::vector<SceneDef> buildList;
    std::vector<std::unique_ptr<SceneRecord>> loaded;
    std::vector<std::unique_ptr<SceneRecord>> waiting;    // asked for, not yet loaded
    std::vector<std::unique_ptr<SceneRecord>> unloading;  // during their unloaded notification
    std::unique_ptr<SceneRecord> persistent;
    int activeHandle = 0;
    int buildingHandle = 0;
    int nextHandle = 1;
    std::vector<SceneRequest> requests;

    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    std::vector<WeakRef<Object>> destroyQueue;

    // While a scene or template is being built, new objects wait for Awake until it is done.
    int buildDepth = 0;
    std::vector<GameObject*> builtObjects;

private:
    void AddCandidate(FramePhase phase, const Behaviour& behaviour);

    BehaviourList behaviours;  // null: to be collected again
    std::uint64_t treeVersion = 0;
    std::array<std::vector<std::uint32_t>, FramePhaseCount> candidates;  // of `behaviours`
    std::uint64_t candidatesVersion = 0;
};

// Holds back Awake/OnEnable of the objects created in its lifetime; on leaving the outermost
// one, runs them in creation order.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine::detail
