/*
 * Routes engine callbacks from one component to events that live in the runtime's state, not in
 * the component. Initialize only subscribes to SceneLoader; the component is made when the first
 * valid scene loads, and a throwaway trigger object is made as valid scenes load. Since the events
 * exist apart from the component, other modules can subscribe before it is created.
 */
#include "framework/general/BehaviourEventBroadcaster.h"

#include "engine/core/Runtime.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/SceneLoader.h"

namespace Vorn::General {

namespace {

// Held per Runtime rather than in static variables, so the subscriptions and the quitting flag
// belong to the current Runtime.
struct BroadcasterState {
    engine::Event<> updateAction;
    engine::Event<> lateFrameAction;
    engine::Event<> guiPassAction;
    engine::Event<bool> applicationFocusAction;
    engine::Event<bool> applicationPauseAction;
    engine::Event<> applicationQuitAction;
    engine::Event<> sceneStartAction;
    bool isQuitting = false;
};

BroadcasterState& State() { return engine::Runtime::Current().State<BroadcasterState>(); }

void CreatePersistentBroadcaster() {
    auto* object = engine::GameObject::Create(BehaviourEventBroadcaster::StaticType().Name());
    // The broadcaster is created only once, so without this a later scene load could take it away
    // and the events would stop.
    object->KeepAcrossSceneLoads();
    object->AddComponent<BehaviourEventBroadcaster>();
}

void AddSceneStartTrigger(engine::Scene) {
    auto* object = engine::GameObject::Create();
    auto* trigger = object->AddComponent<BehaviourEventBroadcaster::SceneStartTrigger>();
    // Start waits for the next start pass, so it has not run yet when the handler is attached;
    // were it to run inside AddComponent, the invocation would find no handler.
    trigger->startAction.Add([object] {
        // The object has no use after its one start, so it asks for its own removal before the
        // scene-start handlers run.
        engine::Destroy(object);
        State().sceneStartAction.Invoke();
    });
}

}  // namespace

engine::Event<>& BehaviourEventBroadcaster::UpdateAction() { return State().updateAction; }
engine::Event<>& BehaviourEventBroadcaster::LateFrameAction() { return State().lateFrameAction; }
engine::Event<>& BehaviourEventBroadcaster::GuiPassAction() { return State().guiPassAction; }
engine::Event<bool>& BehaviourEventBroadcaster::ApplicationFocusAction() { return State().applicationFocusAction; }
engine::Event<bool>& BehaviourEventBroadcaster::ApplicationPauseAction() { return State().applicationPauseAction; }
engine::Event<>& BehaviourEventBroadcaster::ApplicationQuitAction() { return State().applicationQuitAction; }
engine::Event<>& BehaviourEventBroadcaster::SceneStartAction() { return State().sceneStartAction; }
bool BehaviourEventBroadcaster::IsQuitting() { return State().isQuitting; }

void BehaviourEventBroadcaster::Initialize() {
    SceneLoader::LoadedFirstValidSceneAction().Add(CreatePersistentBroadcaster);
    SceneLoader::LoadedSceneAction().Add(AddSceneStartTrigger);
}

void BehaviourEventBroadcaster::Update() {
    // Quitting silences the per-frame events, while focus and pause changes are passed on
    // regardless.
    if (!IsQuitting()) UpdateAction().Invoke();
}

void BehaviourEventBroadcaster::LateUpdate() {
    if (!IsQuitting()) LateFrameAction().Invoke();
}

void BehaviourEventBroadcaster::OnApplicationFocus(bool hasFocus) { ApplicationFocusAction().Invoke(hasFocus); }

void BehaviourEventBroadcaster::OnApplicationPause(bool paused) { ApplicationPauseAction().Invoke(paused); }

void BehaviourEventBroadcaster::OnApplicationQuit() {
    // Set before the event, so quit handlers that ask IsQuitting already get true.
    State().isQuitting = true;
    ApplicationQuitAction().Invoke();
}

}  // namespace Vorn::General
