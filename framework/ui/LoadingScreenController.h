#pragma once
// The facade through which every module shows and hides the persistent loading screen. A caller
// that must keep it up through a longer operation (a game reset, an account switch) shows it and
// then locks it; nothing else can then hide or change it until it unlocks and hides it:
//
//   LoadingScreenController::Display(true, "Syncing Save...");
//   LoadingScreenController::LockCurrentDisplayState(true);
//   ...
//   LoadingScreenController::LockCurrentDisplayState(false);
//   LoadingScreenController::Display(false);
//
// The screen is made on the first Display, lock or LoadingScreen() call (not by IsDisplaying);
// a missing template throws there (UiController.h).

#include <string>

#include "framework/ui/LoadingScreen.h"

namespace Vorn::UI {

class LoadingScreenController {
public:
    LoadingScreenController() = delete;

    // The display state last asked for while the controller was unlocked.
    static bool IsDisplaying();
    static bool DisplayStateIsLocked();
    static UI::LoadingScreen* LoadingScreen();

    static void Display(bool display, const std::string& loadingMessage = "");
    // Locking never changes what is shown.
    static void LockCurrentDisplayState(bool lockDisplayState);
};

}  // namespace Vorn::UI
