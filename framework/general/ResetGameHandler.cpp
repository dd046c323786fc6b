/*
 * Turns a reset request into a load of scene 0, either at once or from a timed callback after the
 * loading screen has been shown. Both paths end in Restart, whose flag tells the scene handler
 * whether there is a screen to unlock and hide.
 */
#include "framework/general/ResetGameHandler.h"

#include <memory>

#include "framework/core/SceneLoader.h"
#include "framework/general/TimeCallbackHandler.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/LoadingScreenController.h"

namespace Vorn::General {

using UI::LoadingScreenController;

void ResetGameHandler::ResetGame(bool wipeData, std::optional<ResetGameDisplayOptions> resetGameDisplayOptions,
                                 Action onComplete) {
    if (!resetGameDisplayOptions || resetGameDisplayOptions->DisplayLoadingDuration() <= 0)
        return Restart(wipeData, false, onComplete);
    LoadingScreenController::Display(true, resetGameDisplayOptions->DisplayLoadingMessage());
    LoadingScreenController::LockCurrentDisplayState(true);
    TimeCallbackHandler::CallbackAfterUnscaledTime(
        resetGameDisplayOptions->DisplayLoadingDuration(),
        [wipeData, onComplete = std::move(onComplete)] { Restart(wipeData, true, onComplete); }, true);
}

void ResetGameHandler::Restart(bool wipeData, bool withLoadingScreen, const Action& onComplete) {
    if (wipeData) Save::SaveManager::ResetLocalAndCloud();
    // Subscribed before the load is requested, so the handler cannot miss the scene it waits for.
    HideLoadingScreenAtNextScene(withLoadingScreen);
    SceneLoader::LoadScene(0);
    if (onComplete) onComplete();
}

// A one-shot handler: it removes itself at the next valid scene, with or without the screen.
void ResetGameHandler::HideLoadingScreenAtNextScene(bool withLoadingScreen) {
    // The lambda has to reset a handle that exists only once Subscribe has returned, so both share
    // a heap-allocated handle that is filled in afterwards.
    auto subscription = std::make_shared<engine::EventHandle>();
    *subscription = SceneLoader::LoadedSceneAction().Subscribe([subscription, withLoadingScreen](engine::Scene) {
        if (withLoadingScreen) {
            LoadingScreenController::LockCurrentDisplayState(false);
            LoadingScreenController::Display(false, "");
        }
        subscription->Reset();
    });
}

}  // namespace Vorn::General
