/*
 * Shows or hides the overlay and sets its message, skipping either one if its pointer is null; a
 * locked screen ignores the request entirely.
 */
#include "framework/ui/LoadingScreen.h"

#include "engine/ui/Text.h"

namespace Vorn::UI {

void LoadingScreen::Display(bool display, const std::string& displayMessage) {
    if (displayStateIsLocked) return;
    OnDisplay(display);
    if (textLoadingMessage) textLoadingMessage->text = displayMessage;
}

void LoadingScreen::OnDisplay(bool display) {
    if (screenObject) screenObject->SetActive(display);
}

}  // namespace Vorn::UI
