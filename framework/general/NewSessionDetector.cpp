/*
 * Decides when a play session begins, from the first valid scene and from the length of focus
 * losses. The first session is announced inside the scene-loaded callback, so listeners must
 * subscribe before that to hear it. One second later HandleFocus starts to follow the focus: a
 * loss stores the time, and a return compares it with the present.
 */
#include "framework/general/NewSessionDetector.h"

#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/time/Clock.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/TimeCallbackHandler.h"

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
    // The flag guards a return with no recorded loss, when appLoseFocusTime holds no real moment
    // and the difference means nothing. TotalMinutes keeps fractions, so 29.9 minutes away do not
    // count and 30.0 do.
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

void NewSessionDetector::ListenToFocusAfterOneSecond() {
    TimeCallbackHandler::CallbackAfterTimeType(
        1.0f, [] { BehaviourEventBroadcaster::ApplicationFocusAction().Add(HandleFocus); }, true, true);
}

}  // namespace Vorn::General
