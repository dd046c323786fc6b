#pragma once
// The alerts the UI thread has shown and the main thread has not taken yet, under one lock:
// the only state that the two threads share on the way to the screen.

#include <memory>
#include <mutex>
#include <vector>

#include "platform/android/AlertWindow.h"

namespace platform::android {

class ShownAlertQueue final : public AlertWindow {
public:
    void Add(std::shared_ptr<AlertDialog> dialog) override;
    // Main thread: everything added so far, in order.
    std::vector<std::shared_ptr<AlertDialog>> TakeAll();

private:
    std::mutex lock;
    std::vector<std::shared_ptr<AlertDialog>> shown;
};

}  // namespace platform::android
