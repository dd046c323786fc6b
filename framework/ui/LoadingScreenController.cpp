/*
 * Forwards each request to the one LoadingScreen and mirrors its outcome in flags kept in the
 * current Runtime's state, so the flags can be read without making the screen.
 */
#include "framework/ui/LoadingScreenController.h"

#include "engine/core/Runtime.h"
#include "framework/ui/UiController.h"

namespace Vorn::UI {

namespace {

struct LoadingScreenControllerState {
    bool isDisplaying = false;
    bool displayStateIsLocked = false;
};

LoadingScreenControllerState& State() { return engine::Runtime::Current().State<LoadingScreenControllerState>(); }

}  // namespace

bool LoadingScreenController::IsDisplaying() { return State().isDisplaying; }

bool LoadingScreenController::DisplayStateIsLocked() { return State().displayStateIsLocked; }

UI::LoadingScreen* LoadingScreenController::LoadingScreen() { return UiController::GetUiCanvas<UI::LoadingScreen>(); }

void LoadingScreenController::Display(bool display, const std::string& loadingMessage) {
    // The screen goes first: if it cannot be made, the exception leaves the flags as they were.
    // After Display(true) and a lock, Display(false) changes neither the screen nor isDisplaying.
    LoadingScreen()->Display(display, loadingMessage);
    if (!State().displayStateIsLocked) State().isDisplaying = display;
}

void LoadingScreenController::LockCurrentDisplayState(bool lockDisplayState) {
    LoadingScreen()->LockCurrentDisplayState(lockDisplayState);
    State().displayStateIsLocked = lockDisplayState;
}

}  // namespace Vorn::UI
