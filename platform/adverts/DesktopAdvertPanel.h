#pragma once
// The desktop stand-in's full-screen advert: a panel over everything the game shows, with a
// countdown of a few seconds and a button to close it from the start ("Skip" during the
// countdown, "Close" after it). It lives in the persistent scene, so a scene load does not end
// it. Closing tells whether the countdown had ended; the panel then takes itself off the screen.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "platform/adverts/DesktopWatchMode.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace platform::adverts {

class DesktopAdvertPanel {
public:
    // The canvas's sorting order: above the game's canvases and the loading screen.
    static constexpr int SortingOrder = 30000;

    using ClosedAction = std::function<void(bool countdownEnded)>;

    DesktopAdvertPanel(const std::string& title, double seconds, DesktopWatchMode watchMode, ClosedAction closed);
    DesktopAdvertPanel(const DesktopAdvertPanel&) = delete;
    DesktopAdvertPanel& operator=(const DesktopAdvertPanel&) = delete;
    // Takes a panel that is still open off the screen without telling anyone.
    ~DesktopAdvertPanel();

    // As the player's tap on the button; a closed panel ignores it.
    void Close();
    bool IsOpen() const { return open; }
    bool CountdownEnded() const { return remaining <= 0; }

    // Null once the panel is closed.
    engine::GameObject* Root() const { return root.Get(); }
    engine::Button* CloseButton() const { return closeButton.Get(); }

private:
    void Build(const std::string& title);
    void Tick();
    void ShowCountdown();

    double remaining;
    DesktopWatchMode watchMode;
    ClosedAction closed;
    bool open = true;
    engine::WeakRef<engine::GameObject> root;
    engine::WeakRef<engine::Text> countdownText;
    engine::WeakRef<engine::Text> buttonText;
    engine::WeakRef<engine::Button> closeButton;
    engine::EventHandle tick;
};

}  // namespace platform::adverts
