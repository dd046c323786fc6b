#pragma once
// The platform's UI thread: a thread of its own that runs its looper's work. Ending it drops
// the work still queued and waits for the running one.

#include <memory>
#include <thread>

#include "platform/android/Looper.h"

namespace platform::android {

class UiThread {
public:
    UiThread();
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    const std::shared_ptr<Looper>& GetLooper() const { return looper; }

private:
    std::shared_ptr<Looper> looper = std::make_shared<Looper>();
    std::thread thread;
};

}  // namespace platform::android
