#pragma once
// A fake of the device's window for alerts: records every alert the UI thread shows, with the
// thread it was shown on, and presses a button from a thread of its own, as the platform
// delivers a press. Install() makes it the window of the alerts shown from then on.

#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/android/AlertDialog.h"
#include "platform/android/AlertWindow.h"
#include "platform/android/AndroidPlayer.h"

namespace testing_support {

class RecordingAlertWindow final : public platform::android::AlertWindow {
public:
    struct Shown {
        std::shared_ptr<platform::android::AlertDialog> dialog;
        std::thread::id thread;
    };

    static std::shared_ptr<RecordingAlertWindow> Install() {
        auto window = std::make_shared<RecordingAlertWindow>();
        platform::android::AndroidPlayer::SetAlertWindow(window);
        return window;
    }

    void Add(std::shared_ptr<platform::android::AlertDialog> dialog) override {
        std::lock_guard hold(lock);
        shown.push_back({std::move(dialog), std::this_thread::get_id()});
    }

    // What the UI thread has shown so far (it is waited for first).
    std::vector<Shown> Alerts() {
        platform::android::AndroidPlayer::WaitForUiThread();
        std::lock_guard hold(lock);
        return shown;
    }

    // False when there is no such alert or button. The listener has run when this returns.
    bool PressFromPlatformThread(std::size_t index, int which) {
        const std::vector<Shown> alerts = Alerts();
        if (index >= alerts.size()) return false;
        const auto button = alerts[index].dialog->FindButton(which);
        if (!button) return false;
        if (!button->listener) return true;
        std::thread platformThread([&] { button->listener->OnClick(*alerts[index].dialog, which); });
        platformThread.join();
        return true;
    }

private:
    std::mutex lock;
    std::vector<Shown> shown;
};

}  // namespace testing_support
