#pragma once
// The device's window manager for alerts on this machine, on the main thread. The UI thread
// puts the alerts it shows in Window(); at each frame the main thread turns them into modal
// panels in the UI model (AlertPanelLayout), each one above every canvas of the app and above
// the alerts already shown, and kept across scene loads. A button press closes its alert and
// then runs the button's listener on the UI thread, as the platform does. Only the buttons
// close an alert: the app builds none that a tap outside or the back key may cancel.
//
// While any alert shows it holds the app's focus (Application::SetSystemWindowShown) and the
// back key (Input::SetBackKeyCaptured), so the screens under it never see the key.

#include <memory>
#include <vector>

#include "platform/android/AlertDialog.h"
#include "platform/android/AlertWindow.h"

namespace engine {
class GameObject;
}

namespace platform::android {

class AlertPanels {
public:
    AlertPanels() = delete;

    // Made on first use, with the per-frame step that takes what it holds.
    static std::shared_ptr<AlertWindow> Window();

    // The alerts on screen, lowest first.
    static std::vector<std::shared_ptr<const AlertDialog>> Showing();
    // Presses button `which` of the top alert, as a tap on it does. False when no alert shows
    // or the top one has no such button.
    static bool PressTop(int which);
    // The panel of the top alert, for tools that tap it from outside; null when none shows.
    static engine::GameObject* TopPanel();
};

}  // namespace platform::android
