/*
 * Tells listeners when the application gains or loses focus and whether the program itself caused
 * it. SetAppFocusTriggerInfo records a trigger with its time; HandleFocus drops it if it is too
 * old at a departure, raises the user event only when no trigger is left, and raises the general
 * event in either case. Focus changes are followed only once the first valid scene has loaded.
 */
#include "framework/general/AppFocusMethodBroadcaster.h"

#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::General {

namespace {

using MethodInfo = AppFocusMethodBroadcaster::MethodInfo;

struct AppFocusState {
    MethodInfo lastMethodSet;
    float lastMethodSetTime = 0;
    engine::Event<bool, MethodInfo> onAppFocusAction;
    engine::Event<bool> onUserRequestedAppFocusAction;
};

AppFocusState& State() { return engine::Runtime::Current().State<AppFocusState>(); }

float GameTime() { return static_cast<float>(engine::Time::GameTime()); }

// A trigger is not used up: a second departure within the expiry time still counts as the
// program's own, as does one exactly at the limit.
void HandleFocus(bool focus) {
    AppFocusState& state = State();
    // Only a departure can outlive its trigger; the return reports the trigger it left with.
    if (!focus && GameTime() - state.lastMethodSetTime > AppFocusMethodBroadcaster::MethodSetExpireTime)
        state.lastMethodSet.reset();
    // Copied, so a listener of the first event that sets a new trigger does not change what the
    // second event reports.
    MethodInfo trigger = state.lastMethodSet;
    if (!trigger) state.onUserRequestedAppFocusAction.Invoke(focus);
    state.onAppFocusAction.Invoke(focus, trigger);
}

}  // namespace

void AppFocusMethodBroadcaster::SetAppFocusTriggerInfo(const std::string& triggerDescription) {
    AppFocusState& state = State();
    state.lastMethodSet = std::make_shared<const AppFocusMethodInfo>(triggerDescription);
    state.lastMethodSetTime = GameTime();
}

MethodInfo AppFocusMethodBroadcaster::LastMethodSet() { return State().lastMethodSet; }
float AppFocusMethodBroadcaster::LastMethodSetTime() { return State().lastMethodSetTime; }

engine::Event<bool, MethodInfo>& AppFocusMethodBroadcaster::OnAppFocusAction() { return State().onAppFocusAction; }
engine::Event<bool>& AppFocusMethodBroadcaster::OnUserRequestedAppFocusAction() {
    return State().onUserRequestedAppFocusAction;
}

void AppFocusMethodBroadcaster::Initialize() {
    SceneLoader::LoadedFirstValidSceneAction().Add(
        [] { BehaviourEventBroadcaster::ApplicationFocusAction().Add(HandleFocus); });
}

}  // namespace Vorn::General
