/*
 * Builds the current activity lazily from a UI thread's looper and an alert window, and keeps all
 * three in the runtime's state. Later calls return the same activity until SetAlertWindow drops
 * it.
 */
#include "platform/android/AndroidPlayer.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "platform/android/AlertPanels.h"
#include "platform/android/UiThread.h"

namespace platform::android {

namespace {

// The UI thread is joined last, after the activity that posts to it.
struct AndroidPlayerState {
    std::unique_ptr<UiThread> uiThread;
    std::shared_ptr<AlertWindow> window;
    std::shared_ptr<Activity> activity;
    bool available = true;
};

AndroidPlayerState& State() { return engine::Runtime::Current().State<AndroidPlayerState>(); }

}  // namespace

std::shared_ptr<Activity> AndroidPlayer::CurrentActivity() {
    AndroidPlayerState& state = State();
    // Tested before the cached activity, so an unavailable player throws even when one was already
    // made.
    if (!state.available) throw AndroidBridgeError("the player has no current activity");
    if (state.activity) return state.activity;
    if (!state.uiThread) state.uiThread = std::make_unique<UiThread>();
    if (!state.window) state.window = AlertPanels::Window();
    state.activity = std::make_shared<Activity>(state.uiThread->GetLooper(), state.window);
    return state.activity;
}

void AndroidPlayer::SetActivityAvailable(bool available) { State().available = available; }

void AndroidPlayer::SetAlertWindow(std::shared_ptr<AlertWindow> window) {
    AndroidPlayerState& state = State();
    state.window = std::move(window);
    // The activity was built with the previous window, so it is dropped and the next
    // CurrentActivity makes one with the new window on the same UI thread.
    state.activity.reset();
}

void AndroidPlayer::WaitForUiThread() {
    const AndroidPlayerState* state = engine::Runtime::Current().FindState<AndroidPlayerState>();
    if (state && state->uiThread) state->uiThread->GetLooper()->WaitUntilIdle();
}

}  // namespace platform::android
