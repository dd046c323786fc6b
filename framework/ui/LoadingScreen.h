#pragma once
// The persistent loading screen: an overlay with a message over everything the game shows and
// under the native dialogs. Reached through LoadingScreenController; made from the template
// "Vorn/LoadingScreen" (LoadingScreenTemplate.h). While its display state is locked, display
// requests are ignored.

#include <string>

#include "framework/ui/UiCanvas.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::UI {

class LoadingScreen : public UiCanvas {
    VORN_CLASS(LoadingScreen, UiCanvas)

public:
    // The canvas's sorting order: above the game's canvases (order 0), below the native
    // dialogs' panel, which is drawn with a higher one.
    static constexpr int SortingOrder = 10000;

    // Set by the template. The overlay is what is shown and hidden; the image and the animation
    // are only its look.
    engine::GameObject* screenObject = nullptr;
    engine::Text* textLoadingMessage = nullptr;
    engine::Image* loadingImage = nullptr;
    engine::Animation* loadingAnimation = nullptr;

    // Shows or hides the overlay and sets the message (also when hiding), unless locked.
    virtual void Display(bool display, const std::string& displayMessage = "");
    virtual void OnDisplay(bool display);
    void LockCurrentDisplayState(bool lockDisplayState) { displayStateIsLocked = lockDisplayState; }
    bool DisplayStateIsLocked() const { return displayStateIsLocked; }

private:
    bool displayStateIsLocked = false;
};

}  // namespace Vorn::UI
