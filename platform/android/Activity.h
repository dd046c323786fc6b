#pragma once
// "android.app.Activity", as far as the app uses it: work run on the UI thread, and the window
// that the dialogs made for it show in.

#include <functional>
#include <memory>

#include "platform/android/AlertWindow.h"
#include "platform/android/Looper.h"

namespace platform::android {

class Activity {
public:
    using Runnable = std::function<void()>;

    Activity(std::shared_ptr<Looper> uiLooper, std::shared_ptr<AlertWindow> window);

    // "runOnUiThread": any thread; the runnable runs later on the UI thread.
    void RunOnUiThread(Runnable runnable);

    const std::shared_ptr<Looper>& GetLooper() const { return uiLooper; }
    const std::shared_ptr<AlertWindow>& Window() const { return window; }

private:
    std::shared_ptr<Looper> uiLooper;
    std::shared_ptr<AlertWindow> window;
};

}  // namespace platform::android
