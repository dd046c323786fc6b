#pragma once
// Restarts the game at its first scene so that every scene object reads the saved state anew,
// optionally after wiping all local data (and marking the cloud copy to be replaced by it),
// optionally behind the loading screen:
//
//   ResetGameHandler::ResetGame(false, ResetGameDisplayOptions(3, "Syncing Save..."));
//
// With the loading screen it is shown and locked, then the reset waits the duration in real
// time (so also while the time scale is 0). The first scene is loaded in single mode, so every
// loaded scene's pre-unload step runs first; onComplete runs right after the load is asked for,
// before the first scene's objects exist. Once the next valid scene has loaded, the loading
// screen is unlocked and hidden. The framework modules are not set up again: the first valid
// scene was announced long ago.

#include <functional>
#include <optional>

#include "framework/general/ResetGameDisplayOptions.h"

namespace Vorn::General {

class ResetGameHandler {
public:
    ResetGameHandler() = delete;

    using Action = std::function<void()>;

    static void ResetGame(bool wipeData, std::optional<ResetGameDisplayOptions> resetGameDisplayOptions = std::nullopt,
                          Action onComplete = {});

private:
    static void Restart(bool wipeData, bool withLoadingScreen, const Action& onComplete);
    static void HideLoadingScreenAtNextScene(bool withLoadingScreen);
};

}  // namespace Vorn::General
