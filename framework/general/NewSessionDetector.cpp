#include "framework/general/NewSessionDetector.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/time/Clock.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::General {

namespace {

struct NewSessionState {
    engine::Event<> detectedNewSessionAction;
    engine::DateTime appLoseFocusTime;
    bool hasSetAppLoseFocusTime = false;
};

NewSessionState& State() { return engine::Runtime::Current().State<NewSessionState>(); }

void HandleFocus(bool focus) {
    NewSessionState& state = State();
    engine::DateTime now = engine::Clock::Now();
    if (!focus) {
        state.appLoseFocusTime = now;
        state.hasSetAppLoseFocusTime = true;
        return;
    }
    // A clock set backwards gives a negative absence, hence no new session.
    double minutesAway = (now - state.appLoseFocusTime).TotalMinutes();
    if (state.hasSetAppLoseFocusTime && minutesAway >= NewSessionDetector::SessionTimeoutDurationInMinutes)
        state.detectedNewSessionAction.Invoke();
}

}  // namespace

engine::Event<>& NewSessionDetector::DetectedNewSessionAction() { return State().detectedNewSessionAction; }
engine::DateTime NewSessionDetector::AppLoseFocusTime() { return State().appLoseFocusTime; }
bool NewSessionDetector::HasSetAppLoseFocusTime() { return State().hasSetAppLoseFocusTime; }

void NewSessionDetector::Initialize() {
    SceneLoader::LoadedFirstValidSceneAction().Add([] {
        DetectedNewSessionAction().Invoke();
        ListenToFocusAfterOneSecond();
    });
}

// Stands in for the deferred-callback helper's one-second unscaled wait until that helper
// joins: counts the broadcast frames' real time.
void NewSessionDetector::ListenToFocusAfterOneSecond() {
    auto waited = std::make_shared<float>(0.0f);
    auto once = std::make_shared<engine::EventHandle>();
    *once = BehaviourEventBroadcaster::UpdateAction().Subscribe([waited, once] {
        *waited += engine::Time::UnscaledDeltaTime();
        if (*waited < 1.0f) return;
        once->Reset();
        BehaviourEventBroadcaster::ApplicationFocusAction().Add(HandleFocus);
    });
}

}  // namespace Vorn::General
