#pragma once
// Alerts shown through the Android bridge as an app shows them, built and shown on the UI
// thread (which is waited for), with a listener that notes every press it gets.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/android/AlertDialogBuilder.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/android/DialogInterface.h"

namespace testing_support {

class PressLog final : public platform::android::DialogInterface::OnClickListener {
public:
    struct Press {
        int which = 0;
        std::thread::id thread;
    };

    void OnClick(platform::android::DialogInterface&, int which) override {
        std::lock_guard hold(lock);
        presses.push_back({which, std::this_thread::get_id()});
    }

    // The presses so far, once the UI thread has run what it was given.
    std::vector<Press> Presses() {
        platform::android::AndroidPlayer::WaitForUiThread();
        std::lock_guard hold(lock);
        return presses;
    }

private:
    std::mutex lock;
    std::vector<Press> presses;
};

struct AlertButtonLabel {
    int which;
    std::string label;
};

inline void ShowAlert(const std::string& title, const std::string& message, std::vector<AlertButtonLabel> buttons,
                      std::shared_ptr<PressLog> log) {
    using platform::android::AlertDialogBuilder;
    auto activity = platform::android::AndroidPlayer::CurrentActivity();
    activity->RunOnUiThread([activity, title, message, buttons = std::move(buttons), log] {
        AlertDialogBuilder builder(activity);
        builder.SetCancelable(false).SetTitle(title).SetMessage(message);
        for (const AlertButtonLabel& button : buttons) {
            using platform::android::DialogInterface;
            if (button.which == DialogInterface::ButtonPositive) builder.SetPositiveButton(button.label, log);
            if (button.which == DialogInterface::ButtonNegative) builder.SetNegativeButton(button.label, log);
            if (button.which == DialogInterface::ButtonNeutral) builder.SetNeutralButton(button.label, log);
        }
        builder.Create()->Show();
    });
    platform::android::AndroidPlayer::WaitForUiThread();
}

}  // namespace testing_support
