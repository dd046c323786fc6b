#pragma once
// The engine's Android player class as the app reaches it: its static field "currentActivity".
// The activity, its UI thread and the window its alerts show in (AlertPanels, unless a test
// gave another) are made on first use, on the main thread, and live with the runtime.

#include <memory>
#include <stdexcept>

#include "platform/android/Activity.h"
#include "platform/android/AlertWindow.h"

namespace platform::android {

// The bridge's lookup failed, as the device's would before the player is up.
class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidPlayer {
public:
    AndroidPlayer() = delete;

    // Main thread. Throws AndroidBridgeError while there is no activity.
    static std::shared_ptr<Activity> CurrentActivity();

    // ---- For tests
    static void SetActivityAvailable(bool available);
    // Alerts shown from now on go to `window`.
    static void SetAlertWindow(std::shared_ptr<AlertWindow> window);

    // Blocks until the UI thread has run everything posted to it so far; at once when it never
    // started. Fixed-step players and tests call it so that alerts appear at the same frame in
    // every run.
    static void WaitForUiThread();
};

}  // namespace platform::android
